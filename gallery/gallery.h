// The gallery: every page and named scene of a program, written as PNG files.
#pragma once

#include <QDir>
#include <QString>
#include <functional>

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

// Every page of both books of a program, paged through with the arrows as a student would: the
// title ("title"), the lab side from page 1 past the last quiz page ("lab-NN"; on the keypad
// variant 07 typed, "keypad-variant-07"; on each quiz page answer 1 clicked, "quiz-N-answer-1"),
// then the theory contents ("theory-contents") and every theory page ("theory-NN").
void everyPage(Album& album, shell::Course& course);

// A set of pages or scenes of one program; each source file of the gallery registers its own.
struct Scenes {
  Scenes(const char* program, std::function<void(Album&)> render);
};

}  // namespace gallery
