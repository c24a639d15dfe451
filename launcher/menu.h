// What the three menus of works have in common: rows of option buttons of which one is on, the
// number of the selected row kept while the launcher runs, and the start of the row's program.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "forms/screen.h"

namespace korvath {

class Program;

struct Row {
  int number;       // the digit in the control's name, not the place on the screen
  QString control;  // the option button's name
  forms::Twips place;
  forms::FontSpec font;
  QColor color;
  QString caption;
  QString file;  // with its subfolder, if any; empty for a row that opens another menu
};

class Menu : public forms::Screen {
 public:
  forms::OptionButton* option(int number) const;
  const std::vector<Row>& rows() const { return rows_; }

  virtual void Cmd1_Click() = 0;  // start
  virtual void Cmd2_Click() = 0;  // back

  std::int16_t NomRab = 1;  // the selected row
  QString ImaPr;            // the selected row's file, set by the start button
  QString Put;              // the folder the programs are started from

  forms::Button* Cmd1 = nullptr;
  forms::Button* Cmd2 = nullptr;

 protected:
  Menu(Program& program, const QString& name);

  // The option buttons, added after the controls they lie over.
  void addRows(std::vector<Row> rows);
  void Form_Load() override;
  void Opt_Click(int number);

  // ImaPr := the file of row NomRab; false when the row starts no program.
  bool selectImaPr();
  void buildPut();
  // Starts Put + ImaPr; the menu stays shown whether or not the start succeeds.
  void startImaPr();
  // Every change of screen shows the target first, then hides this one.
  void go(forms::Screen& target);

  Program& program_;

 private:
  std::vector<Row> rows_;
  std::vector<forms::OptionButton*> options_;
};

// The design every screen of the launcher shares.
forms::ScreenDesign screenDesign(const QString& name);

}  // namespace korvath
