/*
 * Holds the menus' shared behaviour: the option rows and their matching buttons, and the selected
 * row number that clicks update. It also holds the start path, which joins a row's file to the
 * start folder and passes the result to Program::run.
 */
#include "launcher/menu.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>

#include "forms/text.h"
#include "launcher/program.h"
#include "launcher/start.h"
#include "shell/layout1.h"

namespace korvath {

forms::ScreenDesign screenDesign(const QString& name) {
  // The client area of the first layout, measured in twips, on the toolkit's grey.
  return shell::layout1::screenDesign(name, {1.0, 1.0}, QColor(192, 192, 192), kCaption);
}

Menu::Menu(Program& program, const QString& name)
    : forms::Screen(program.window(), screenDesign(name)), program_(program) {}

void Menu::addRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  // options_ grows in step with rows_, so index i in one matches index i in the other; option
  // relies on this.
  for (const Row& row : rows_) {
    auto* button = add<forms::OptionButton>(row.control, row.place, row.caption, row.font);
    button->setColors(row.color, backColor());
    const int number = row.number;
    button->onClick = [this, number] { Opt_Click(number); };
    options_.push_back(button);
  }
}

forms::OptionButton* Menu::option(int number) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].number == number) return options_[i];
  return nullptr;
}

void Menu::Form_Load() {
  // Row 1 must exist, because option returns nullptr for a missing number; all three menus have a
  // row 1.
  option(1)->setValue(true);
  NomRab = 1;
}

void Menu::Opt_Click(int number) {
  // Only the button that turns on updates NomRab.
  if (option(number)->value()) NomRab = static_cast<std::int16_t>(number);
}

bool Menu::selectImaPr() {
  for (const Row& row : rows_) {
    if (row.number != NomRab) continue;
    if (row.file.isEmpty()) return false;
    ImaPr = row.file;
    return true;
  }
  return false;
}

void Menu::buildPut() { Put = startFolder(program_.folder()); }

void Menu::startImaPr() { program_.run(commandLine(Put, ImaPr)); }

void Menu::go(forms::Screen& target) {
  target.Show();
  Hide();
}

}  // namespace korvath
