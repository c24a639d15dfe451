// Derivon's quiz: every question with a right and a wrong answer judged, clicked as a student
// clicks them (on the picture pages the right answer on its picture, the wrong one on a button).
#include "gallery/gallery.h"
#include "labs/phase/program.h"
#include "labs/phase/sn1v.h"
#include "labs/phase/sun1.h"
#include "labs/phase/sun1ogl.h"
#include "labs/phase/sunl1.h"

namespace gallery {

namespace {

void quiz(Album& album) {
  derivon::Program program;
  forms::Window& window = program.window();
  // Straight to the first question through the lab contents.
  course_test::Student(program).openLabPage(program.plan().quizFirst);

  derivon::Sn1v& quiz = program.sn1v();
  for (int page = 22; page <= 26 && window.top() == &quiz; ++page) {
    album.snap(window, QStringLiteral("quiz-%1").arg(page));
    const int right = quiz.rightAnswer(page);
    const int wrong = right % 4 + 1;
    if (quiz.Pictur[right]->visible())
      quiz.Pictur[right]->click();
    else
      quiz.answer(right)->click();
    album.snap(window, QStringLiteral("quiz-%1-right").arg(page));
    quiz.answer(wrong)->click();
    album.snap(window, QStringLiteral("quiz-%1-wrong").arg(page));
    quiz.arrows.forward->click();
  }
}

const Scenes kQuiz("Derivon", quiz);

}  // namespace

}  // namespace gallery
