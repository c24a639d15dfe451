/*
 * The phase-plane quiz: two page-indexed tables, one of five questions and one of their
 * explanations, plus the pictures both need. The constructor links the four picture boxes to the
 * checks of the buttons under them. It renders three sets of four portraits as hidden picture
 * sources, and the four explanation pictures as hidden images. Strankv prints a question page with
 * either text answers or one of the portrait sets, and rightAnswer reports its right answer.
 * otveti later prints the explanation of the current page, and Oshist hides the explanation
 * pictures again.
 */
#include "labs/phase/sn1v.h"

#include <QStringList>

#include "labs/phase/module.h"
#include "labs/phase/program.h"
#include "labs/phase/quiz_pictures.h"

namespace derivon {

namespace {

using pictures::Portrait;

// Page 22 is the first question's page, so pages 22 to 26 map to entries 0 to 4 of both tables.
constexpr int kFirstPage = 22;

// One question: its printed lines and either four text answers in the buttons' type size or,
// on a picture page, which source array supplies its four portraits (2: otv2_1, 3: otv3, 4: otv4).
struct Question {
  // The question text, one string per printed line; a long question is split by hand with an
  // indented continuation.
  QStringList lines;
  // Only used when pictureArray is 0: 8 points for question 1, 10 for question 5, and 0 on picture
  // pages.
  double buttonPoints;
  // Left empty on the three picture pages, where the portraits take the buttons' place.
  std::array<QString, 4> texts;
  // 0 selects text answers in Strankv; 2, 3 and 4 select otv2_1, otv3 and otv4.
  int pictureArray;
  // The 1-based number of the right answer: question 2 has 1, which is kOtv2_1[0], the stable
  // focus.
  int right;
};

// Built once, on the first call, as a function-local static, and handed out by reference for the
// rest of the run.
const std::array<Question, 5>& questions() {
  static const std::array<Question, 5> all{{
      {{QStringLiteral("1. Какая плоскость называется фазовой плоскостью ?")},
       8,
       {QStringLiteral("Фазовой плоскостью называется плоскость, в которой по горизонтальной оси откладывается "
                       "скорость изменения выходной координаты или ошибки системы, а по вертикальной оси - "
                       "выходная координата или ошибка."),
        QStringLiteral("Фазовой плоскостью называется плоскость, в которой по горизонтальной оси откладывается "
                       "выходная координата, а по вертикальной оси ошибка системы."),
        QStringLiteral("Фазовой плоскостью называется плоскость, в которой по горизонтальной оси откладывается "
                       "выходная координата или ошибка системы, а по вертикальной оси - скорость изменения "
                       "выходной координаты или ошибки."),
        QStringLiteral("Фазовой плоскостью называется плоскость, в которой по горизонтальной оси откладывается "
                       "время, а по вертикальной оси - выходная координата или ошибка системы.")},
       0,
       3},
      {{QStringLiteral("2. Какой  из  фазовых  портретов  соответствует устойчивому"), QStringLiteral("     фокусу ?")},
       0,
       {},
       2,
       1},
      {{QStringLiteral("3. Какой  из  фазовых  портретов  соответствует устойчивому"), QStringLiteral("     узлу ?")},
       0,
       {},
       3,
       2},
      {{QStringLiteral("4. Какой  из  фазовых  портретов  соответствует особой  точке"),
        QStringLiteral("     типа  центр ?")},
       0,
       {},
       4,
       4},
      {{QStringLiteral("5. Какие  фазовые  траектории  называются  предельными  циклами ?")},
       10,
       {QStringLiteral("Предельные циклы представляют собой фазовые траектории накручивающиеся на начало "
                       "координат."),
        QStringLiteral("Предельные  циклы  -  это  фазовые  траектории,  отделяющие  траектории  различных  "
                       "видов."),
        QStringLiteral("Предельные  циклы  представляют  собой  изолированные  замкнутые  кривые,  на  которые  "
                       "наматываются  или  сходят  с  них  все  остальные  соседние  траектории."),
        QStringLiteral("Предельные  циклы  -  это  замкнутые,  вложенные  друг  в  друга  фазовые  траектории.")},
       0,
       3},
  }};
  return all;
}

// Callers treat a null result as a page without a question; rightAnswer returns 0 and Strankv
// prints only the frame.
const Question* questionOfPage(int page) { return shell::entryOfPage(questions(), kFirstPage, page); }

// The portraits of the three source arrays, in the order of their answers.
constexpr std::array<Portrait, 4> kOtv2_1{Portrait::StableFocus, Portrait::UnstableFocus, Portrait::StableNode,
                                          Portrait::Centre};
// Question 3 has right answer 2, which is kOtv3[1], the stable node.
constexpr std::array<Portrait, 4> kOtv3{Portrait::UnstableFocus, Portrait::StableNode, Portrait::Centre,
                                        Portrait::UnstableNode};
// Question 4 has right answer 4, which is kOtv4[3], the centre; the saddle appears only in this
// set.
constexpr std::array<Portrait, 4> kOtv4{Portrait::UnstableNode, Portrait::UnstableFocus, Portrait::Saddle,
                                        Portrait::Centre};

// The explanation of the right answer of a page: type size, first line below the panel's top,
// the lines in black, then lines in a dark blue, and the picture Vopr shown after them (0: none).
struct Explanation {
  // The type size of every explanation line: 8 points for the centre's explanation, 10 points for
  // the rest.
  double points;
  // Handed to startExplanation together with points; its result is the left edge used for both the
  // black and the blue lines.
  double below;
  QStringList lines;
  // Filled only for the fifth entry (page 26), whose explanation has no picture.
  QStringList blueLines;
  // Entries 1 to 4 (pages 22 to 25) show Vopr(1) to Vopr(4) in turn.
  int picture;
};

// Kept parallel to questions(): entry k explains the question at entry k, and both are read with
// the same kFirstPage.
const std::array<Explanation, 5>& explanations() {
  static const std::array<Explanation, 5> all{{
      {10,
       25,
       {QStringLiteral("Фазовой плоскостью называется плоскость,"), QStringLiteral("на которой по горизонтальной оси"),
        QStringLiteral("откладывается выходная координата"), QStringLiteral("системы или ее ошибка x, а по"),
        QStringLiteral("вертикальной оси - скорость изменения"), QStringLiteral("выходной координаты или ошибки"),
        QStringLiteral("( y = dx/dt ).")},
       {},
       1},
      {10,
       30,
       {QStringLiteral("Если фазовые траектории имеют вид"), QStringLiteral("спиралей, накручивающихся на особую"),
        QStringLiteral("точку, то такая особая точка"), QStringLiteral("называется устойчивым фокусом.")},
       {},
       2},
      {10,
       30,
       {QStringLiteral("Если фазовые траектории представляют"), QStringLiteral("собой кривые параболического типа,"),
        QStringLiteral("а изображающие точки с течением"), QStringLiteral("времени неограниченно приближаются"),
        QStringLiteral("к началу координат, то особая точка"), QStringLiteral("называется устойчивым узлом.")},
       {},
       3},
      {8,
       25,
       {QStringLiteral("Особая точка типа центр - это особая точка,"),
        QStringLiteral("окруженная замкнутыми, вложенными друг в друга"), QStringLiteral("фазовыми траекториями.")},
       {},
       4},
      {10,
       25,
       {QStringLiteral("Предельные циклы - это изолированные"), QStringLiteral("замкнутые фазовые траектории, на"),
        QStringLiteral("которые наматываются или с которых"), QStringLiteral("сходят все соседние траектории.")},
       {QStringLiteral("Предельные циклы бывают устойчивыми"), QStringLiteral("и неустойчивыми. Фазовый портрет"),
        QStringLiteral("нелинейной системы может содержать"), QStringLiteral("и два предельных цикла.")},
       0},
  }};
  return all;
}

// The picture answers lie on the text buttons, in front of them.
constexpr std::array<forms::Twips, 4> kPicturePlaces{
    {{1560, 440, 1695, 975}, {1680, 1580, 1695, 975}, {1560, 2760, 1695, 975}, {1560, 3840, 1695, 975}}};

}  // namespace

// The base quiz places the picture boxes at kPicturePlaces, over the text buttons.
Sn1v::Sn1v(Program& program)
    : layout2::PictureAnswerQuiz(
          program,
          layout2::screenDesign(QStringLiteral("Sn1v"), layout2::kPageScale, design::kQuizBack, design::kCaptionStop),
          layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735), kPicturePlaces) {
  // The picture boxes are numbered 1 to 4, like the buttons; clicking one runs the same check as
  // the button under it.
  Pictur[1]->onClick = [this] { Pictur1_Click(); };
  Pictur[2]->onClick = [this] { Pictur2_Click(); };
  Pictur[3]->onClick = [this] { Pictur3_Click(); };
  Pictur[4]->onClick = [this] { Pictur4_Click(); };

  // The source pictures, hidden in the frame.
  const QSize size = pictures::kPortraitSize;
  // The portraits' pixel size times 15 in twips, so 105 by 65 pixels gives 1575 by 975 twips, the
  // height of every picture place.
  const forms::Twips corner{0, 0, size.width() * 15.0, size.height() * 15.0};
  // Renders the four portraits of one set and registers them as hidden sources under that set's
  // name, all at the same corner.
  const auto sources = [&](const QString& name, const std::array<Portrait, 4>& portraits) {
    return addPictureSources(name, {corner, corner, corner, corner},
                             {pictures::portrait(portraits[0]), pictures::portrait(portraits[1]),
                              pictures::portrait(portraits[2]), pictures::portrait(portraits[3])});
  };
  // Each of the three sets is rendered once here; Strankv only chooses which set to show.
  otv2_1 = sources(QStringLiteral("otv2_1"), kOtv2_1);
  otv3 = sources(QStringLiteral("otv3"), kOtv3);
  otv4 = sources(QStringLiteral("otv4"), kOtv4);

  // The explanation pictures, all at one place inside the result panel.
  for (int i = 1; i <= 4; ++i) {
    // All four explanation pictures share one place, at 5640, 4080 twips; otveti shows at most one
    // of them at a time.
    Vopr[i] = add<forms::Image>(QStringLiteral("Vopr(%1)").arg(i), 5640, 4080, pictures::vopr(i));
    Vopr[i]->setVisible(false);
  }
}

// Pages outside 22 to 26 give 0.
int Sn1v::rightAnswer(shell::Page page) const {
  const Question* v = questionOfPage(page);
  return v ? v->right : 0;
}

// The frame is printed even when the page has no question; Pictur[1] is hidden before it.
void Sn1v::Strankv(shell::Page page) {
  // The page frame: number, title, the result panel's heading and the instruction line.
  Pictur[1]->setVisible(false);
  printPageFrame(page);

  const Question* v = questionOfPage(page);
  if (!v) return;
  printQuestion(v->lines);
  // Text pages pass their own type size, because question 5's longer answers use 10 points where
  // question 1 uses 8.
  if (v->pictureArray == 0) {
    showTextAnswers(v->texts, v->buttonPoints);
    return;
  }
  // Any pictureArray other than 2 or 3 falls through to otv4.
  showPictureAnswers(v->pictureArray == 2 ? otv2_1 : v->pictureArray == 3 ? otv3 : otv4);
}

void Sn1v::otveti() {
  // The page comes from the module's NStrL, not from a parameter, so this must run while that is
  // still the question's page.
  const Explanation* p = shell::entryOfPage(explanations(), kFirstPage, m().NStrL);
  if (!p) return;
  const double x = startExplanation(p->below, p->points);
  linesAt(x, p->lines);
  // The blue colour is set only after all the black lines have been printed, so it affects only
  // the fifth explanation's closing lines.
  if (!p->blueLines.isEmpty()) {
    ForeColor = QColor(0, 0, 220);
    linesAt(x, p->blueLines);
  }
  // A picture number 0 shows nothing; numbers 1 to 4 index Vopr directly.
  if (p->picture > 0) Vopr[p->picture]->setVisible(true);
}

void Sn1v::Oshist() {
  // After the base clear, all four explanation pictures are hidden, whichever one otveti showed.
  layout2::PictureAnswerQuiz::Oshist();
  for (int i = 1; i <= 4; ++i) Vopr[i]->setVisible(false);
}

}  // namespace derivon
