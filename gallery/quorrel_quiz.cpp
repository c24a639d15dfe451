// Quorrel's quiz: every question with a right and a wrong answer judged, clicked as a student
// clicks them.
#include "gallery/gallery.h"
#include "labs/links/contents.h"
#include "labs/links/program.h"
#include "labs/links/zvl1.h"
#include "labs/links/zvstend.h"
#include "labs/links/zvvopr.h"

namespace gallery {

namespace {

void quiz(Album& album) {
  quorrel::Program program;
  forms::Window& window = program.window();
  // Straight to the first question through the lab contents.
  course_test::Student(program).openLabPage(program.plan().quizFirst);

  quorrel::ZvVopr& quiz = program.zvVopr();
  for (int page = 18; page <= 23 && window.top() == &quiz; ++page) {
    const int right = quiz.rightAnswer(page);
    const int wrong = right % 4 + 1;
    auto answer = [&](int k) -> forms::Button* { return quiz.otvt[k]->visible() ? quiz.otvt[k] : quiz.otvet[k]; };
    answer(right)->click();
    album.snap(window, QStringLiteral("quiz-%1-right").arg(page));
    answer(wrong)->click();
    album.snap(window, QStringLiteral("quiz-%1-wrong").arg(page));
    quiz.arrows.forward->click();
  }
}

const Scenes kQuiz("Quorrel", quiz);

}  // namespace

}  // namespace gallery
