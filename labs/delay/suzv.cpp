#include "labs/delay/suzv.h"

#include "labs/delay/module.h"
#include "labs/delay/program.h"
#include "labs/delay/quiz_pictures.h"

namespace wendolt {

namespace {

constexpr int kFirstPage = 22;
// The right button of each question, pages 22..26.
constexpr std::array<int, 5> kKey{3, 1, 2, 4, 3};

// This quiz's answer frame and buttons.
layout2::QuizPlaces quizPlaces() {
  layout2::QuizPlaces places;
  places.frame = {120, 1200, 4935, 4815};
  places.answerTops = {480, 1560, 2640, 3720};
  places.answer = {120, 0, 4695, 975};
  return places;
}

// The picture answers over the buttons' left part; their hidden sources lie there too.
std::array<forms::Twips, 4> picturePlaces() {
  const QSize answer = quiz_pictures::kAnswerSize;
  std::array<forms::Twips, 4> places;
  for (int k = 1; k <= 4; ++k)
    places[k - 1] = {120, quizPlaces().answerTops[k - 1], answer.width() * 15.0, answer.height() * 15.0};
  return places;
}

}  // namespace

Suzv::Suzv(Program& program)
    : layout2::PictureAnswerQuiz(
          program,
          layout2::screenDesign(QStringLiteral("Suzv"), layout2::kPageScale, design::kPageBack, design::kQuizCaption),
          layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735), picturePlaces(), quizPlaces()) {
  const auto sources = [this](const QString& name, QImage (*picture)(int)) {
    return addPictureSources(name, picturePlaces(), {picture(1), picture(2), picture(3), picture(4)});
  };
  otv2_1 = sources(QStringLiteral("otv2_1"), quiz_pictures::otv2_1);
  otv3 = sources(QStringLiteral("otv3"), quiz_pictures::otv3);

  // The explanation pictures in the result panel, each on its own ground.
  vopr1 = hiddenPictureBox("vopr1", {5520, 4680, 3495, 495}, quiz_pictures::vopr1());
  vopr2 = hiddenPictureBox("vopr2", {6000, 3120, 2655, 735}, quiz_pictures::vopr2());
  vopr3 = hiddenPictureBox("vopr3", {6120, 3840, 2415, 1935}, quiz_pictures::vopr3());
  vopr4 = hiddenPictureBox("vopr4", {6840, 4320, 2295, 1575}, quiz_pictures::vopr4());
  vopr1->setBackColor(QColor(255, 255, 192));
  vopr2->setBackColor(QColor(255, 255, 192));
  vopr3->setBackColor(QColor(255, 255, 128));
  vopr4->setBackColor(QColor(255, 255, 128));
}

int Suzv::rightAnswer(shell::Page page) const {
  const int* right = shell::entryOfPage(kKey, kFirstPage, page);
  return right ? *right : 0;
}

void Suzv::Strankv(shell::Page page) {
  // Every page starts without pictures, also where the quiz is entered from another screen:
  // pictures left shown when the quiz was last left would otherwise stand over its new page.
  hidePictureAnswers();
  hideExplanationPictures();
  printPageFrame(page);
  question(page);
}

void Suzv::otveti() { explanation(m().NStrL); }

void Suzv::Oshist() {
  layout2::PictureAnswerQuiz::Oshist();
  hideExplanationPictures();
}

void Suzv::hideExplanationPictures() {
  for (forms::PictureBox* picture : {vopr1, vopr2, vopr3, vopr4}) picture->setVisible(false);
}

}  // namespace wendolt
