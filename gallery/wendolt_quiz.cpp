// Wendolt's quiz: every question with its right and a wrong answer judged, as a student clicks
// them (on the picture pages on the visible part of the button), and the first question entered
// again after leaving home from an answered picture page.
#include "gallery/gallery.h"
#include "labs/delay/program.h"
#include "labs/delay/suz1.h"
#include "labs/delay/suzv.h"

namespace gallery {

namespace {

void quiz(Album& album) {
  wendolt::Program program;
  forms::Window& window = program.window();
  course_test::Student student(program);
  student.openLabPage(program.plan().quizFirst);

  wendolt::Suzv& quiz = program.suzv();
  for (int page = 22; page <= 26 && window.top() == &quiz; ++page) {
    album.snap(window, QStringLiteral("quiz-%1").arg(page));
    const int right = quiz.rightAnswer(page);
    quiz.answer(right)->click();
    album.snap(window, QStringLiteral("quiz-%1-right").arg(page));
    quiz.answer(right % 4 + 1)->click();
    album.snap(window, QStringLiteral("quiz-%1-wrong").arg(page));
    quiz.arrows.forward->click();
  }

  // Home from question 3 answered, then the quiz again from the lab contents.
  student.openLabPage(24);
  quiz.answer(2)->click();
  quiz.arrows.home->click();
  student.openLabPage(program.plan().quizFirst);
  album.snap(window, "quiz-22-again-after-home-from-24");
}

const Scenes kQuiz("Wendolt", quiz);

}  // namespace

}  // namespace gallery
