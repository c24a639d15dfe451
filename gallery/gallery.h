// The gallery: every page and named scene of a program, written as PNG files.
#pragma once

#include <QDir>
#include <QString>
#include <functional>
#include <vector>

#include "forms/screen.h"
#include "shell/screens.h"
#include "tests/common/student.h"

namespace gallery {

class Album {
 public:
  Album(const QString& root, const QString& program);
  // Writes what the window shows now (its front screen) under the given name.
  void snap(forms::Window& window, const QString& name);
  int written() const { return written_; }

 private:
  QDir dir_;
  int written_ = 0;
};

// What a program's student does on the way through every page where programs differ: what else
// there is to see on the title, the number typed on the keypad and what the keypad calls it, what
// else the student sets there, and how the first answer of a quiz page is given.
struct PageTour {
  std::function<void()> onTitle;  // after "title" is taken
  int number = 7;
  const char* numberName = "variant";
  std::function<void()> onKeypad;                      // after the number is taken
  std::function<void(shell::KontrVopr&)> answerFirst;  // otvet1 clicked unless given
};

// Every page of both books of a program, paged through with the arrows as a student would: the
// title ("title"), the lab side from page 1 past the last quiz page ("lab-NN"; on the keypad the
// number typed, "keypad-variant-07"; on each quiz page answer 1 given, "quiz-N-answer-1"; the
// stand left still), then the theory contents ("theory-contents", unless the book has none) and
// every theory page ("theory-NN").
void everyPage(Album& album, shell::Course& course, const PageTour& tour = {});

// Each chapter of `items` as a student opens it from the lab contents (the title's ЛАБОРАТОРИЯ,
// then forward to the contents), or from the theory contents (the title's ТЕОРИЯ): the chapter's
// item chosen and the forward arrow taken; `arrived(item)` then sees the screen it opened.
void eachLabChapter(shell::Course& course, const std::vector<int>& items, const std::function<void(int)>& arrived);
void eachTheoryChapter(shell::Course& course, const std::vector<int>& items, const std::function<void(int)>& arrived);

// A set of pages or scenes of one program; each source file of the gallery registers its own.
struct Scenes {
  Scenes(const char* program, std::function<void(Album&)> render);
};

}  // namespace gallery
