/*
 * Program owns one window, the folder it starts programs from, a starter, and four lazily held
 * screens. start shows the first screen. run hands a path to the starter and, only on failure,
 * fills in one shared warning box.
 */
#include "launcher/program.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include "forms/fonts.h"
#include "forms/process.h"
#include "launcher/avt1.h"
#include "launcher/avt2.h"
#include "launcher/avt3.h"
#include "launcher/avt4.h"
#include "launcher/pictures.h"

namespace korvath {

// Uses the folder of the running program file and the platform's starter. Tests reach the other
// constructor to supply both.
Program::Program() : Program(forms::programFolder(), platformStarter()) {}

Program::Program(QString folder, Starter starter)
    : folder_(std::move(folder)), starter_(std::move(starter)), window_(std::make_unique<forms::Window>()) {
  // The icon is painted by code at run time, so the launcher needs no image file.
  window_->setWindowIcon(QIcon(QPixmap::fromImage(pictures::icon())));
}

Program::~Program() {
  // The window deletes its child widgets as screens: the message, no screen, goes first.
  delete failure_.data();
}

void Program::start() { avt1().Show(); }

Avt1& Program::avt1() { return avt1_.get(*this); }
Avt2& Program::avt2() { return avt2_.get(*this); }
Avt3& Program::avt3() { return avt3_.get(*this); }
Avt4& Program::avt4() { return avt4_.get(*this); }

// The starter's reason in error goes unused. The message is chosen by checking the path again.
bool Program::run(const QString& path) {
  QString error;
  if (starter_(path, &error)) return true;
  reportFailure(path);
  return false;
}

void Program::reportFailure(const QString& path) {
  // The box is built once and reused by later failures. The QPointer turns null if the window
  // deletes it, and then the next failure builds a new one.
  if (!failure_) {
    failure_ = new QMessageBox(window_.get());
    failure_->setIcon(QMessageBox::Warning);
    failure_->setWindowTitle(kCaption);
    failure_->setStandardButtons(QMessageBox::Ok);
    failure_->button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));  // in Russian, like every other text
    failure_->setFont(forms::font(forms::kSansSerif, 9.75));
    // Window-modal and not waited for: the launcher goes on running on its menu.
    failure_->setWindowModality(Qt::WindowModal);
  }
  // A missing path or a directory gives the "not found" text. An existing file that would not
  // start gives the "not executable" text.
  const bool missing = !QFileInfo(path).isFile();
  failure_->setText(missing ? QStringLiteral("Не удалось запустить программу: файл не найден.")
                            : QStringLiteral("Не удалось запустить программу: файл не является исполняемым."));
  failure_->setInformativeText(path);
  // open() returns at once, so run returns false while the message is still showing.
  failure_->open();
}

}  // namespace korvath
