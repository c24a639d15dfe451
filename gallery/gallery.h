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

// A set of pages or scenes of one program; each source file of the gallery registers its own.
struct Scenes {
  Scenes(const char* program, std::function<void(Album&)> render);
};

}  // namespace gallery
