// Malvoret's quiz: every question with its right and a wrong answer judged, clicked as a student
// clicks them.
#include "gallery/gallery.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sn1v.h"

namespace gallery {

namespace {

void quiz(Album& album) {
  malvoret::Program program;
  forms::Window& window = program.window();
  // Straight to the first question through the lab contents.
  course_test::Student(program).openLabPage(program.plan().quizFirst);

  malvoret::Sn1v& quiz = program.sn1v();
  for (int page = program.plan().quizFirst; page <= program.plan().quizLast && window.top() == &quiz; ++page) {
    album.snap(window, QStringLiteral("quiz-%1").arg(page));
    const int right = quiz.rightAnswer(page);
    quiz.answer(right)->click();
    album.snap(window, QStringLiteral("quiz-%1-right").arg(page));
    quiz.answer(3)->click();  // right on no page
    album.snap(window, QStringLiteral("quiz-%1-wrong").arg(page));
    quiz.arrows.forward->click();
  }
}

const Scenes kQuiz("Malvoret", quiz);

}  // namespace

}  // namespace gallery
