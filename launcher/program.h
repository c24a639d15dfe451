// Korvath, the course launcher: its four screens on one window, each created the first time it
// is used, and the start of the course's programs from the launcher's folder.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <memory>

#include "forms/screen.h"
#include "launcher/start.h"

namespace korvath {

class Avt1;
class Avt2;
class Avt3;
class Avt4;

// The caption of every screen of the launcher.
inline const QString kCaption = QStringLiteral("автоматика и электропривод");

class Program {
 public:
  // The launcher in the folder of its program file, starting programs through the platform.
  Program();
  // The launcher as if its program file lay in `folder`, starting programs with `starter`.
  Program(QString folder, Starter starter);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  forms::Window& window() { return *window_; }
  const QString& folder() const { return folder_; }

  // Opens the course on the title screen.
  void start();

  Avt1& avt1();
  Avt2& avt2();
  Avt3& avt3();
  Avt4& avt4();

  // Starts the program file at `path` and leaves it alone. When it cannot be started, a message
  // on the launcher's window names the file; the launcher stays where it is.
  bool run(const QString& path);
  // The message of the last failed start, null before the first one.
  QMessageBox* failureMessage() const { return failure_; }

 private:
  void reportFailure(const QString& path);

  QString folder_;
  Starter starter_;
  std::unique_ptr<forms::Window> window_;
  forms::Lazy<Avt1> avt1_;
  forms::Lazy<Avt2> avt2_;
  forms::Lazy<Avt3> avt3_;
  forms::Lazy<Avt4> avt4_;
  QPointer<QMessageBox> failure_;  // owned by the window
};

}  // namespace korvath
