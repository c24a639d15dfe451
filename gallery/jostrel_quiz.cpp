// Jostrel's quiz: every question with its right and a wrong answer judged, clicked as a student
// clicks them.
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statvopr.h"

namespace gallery {

namespace {

void quiz(Album& album) {
  jostrel::Program program;
  forms::Window& window = program.window();
  course_test::Student(program).openLabPage(program.plan().quizFirst);

  jostrel::Statvopr& quiz = program.statvopr();
  for (int page = 22; page <= 27 && window.top() == &quiz; ++page) {
    album.snap(window, QStringLiteral("quiz-%1").arg(page));
    const int right = quiz.rightAnswer(page);
    const int wrong = right % 4 + 1;
    const auto& buttons = quiz.otvet[1]->visible() ? quiz.otvet : quiz.otvt;
    buttons[right]->click();
    album.snap(window, QStringLiteral("quiz-%1-right").arg(page));
    buttons[wrong]->click();
    album.snap(window, QStringLiteral("quiz-%1-wrong").arg(page));
    quiz.arrows.forward->click();
  }
}

const Scenes kQuiz("Jostrel", quiz);

}  // namespace

}  // namespace gallery
