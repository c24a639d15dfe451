// What the launcher's tests share: a student's moves through the menus and a starter that
// records what it is asked to start.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include "launcher/avt1.h"
#include "launcher/avt2.h"
#include "launcher/avt3.h"
#include "launcher/avt4.h"
#include "launcher/program.h"

namespace korvath::testing {

// Starts nothing; remembers every path it was given and answers as told.
struct RecordingStarter {
  QStringList started;
  bool succeeds = true;
  Starter starter() {
    return [this](const QString& path, QString* error) {
      started << path;
      if (!succeeds && error) *error = QStringLiteral("not found");
      return succeeds;
    };
  }
};

// A student's click on a row: the platform switches the option button on, which runs its
// handler. False when the student could not reach the row.
inline bool choose(Menu& menu, int row) {
  forms::OptionButton* option = menu.option(row);
  return option && option->click();
}

// Opens a menu from the title screen with the buttons a student presses: 2 and 4 behind the
// doors, 3 through row 6 of the menu of works.
inline Menu& openMenu(Program& program, int menu) {
  if (menu == 4) {
    program.avt1().Cmd2->click();
    return program.avt4();
  }
  program.avt1().Cmd1->click();
  if (menu == 3) {
    choose(program.avt2(), Avt2::kOpensAvt3);
    program.avt2().Cmd1->click();
    return program.avt3();
  }
  return program.avt2();
}

// The row numbers that are on.
inline QList<int> rowsOn(const Menu& menu) {
  QList<int> on;
  for (const Row& row : menu.rows())
    if (menu.option(row.number)->value()) on << row.number;
  return on;
}

}  // namespace korvath::testing
