/*
 * Sets up the electric-drive and sensor menu: a heading, five option rows, and the start and back
 * buttons. Start builds the folder, takes the selected row's file and runs it. Back returns to the
 * title screen.
 */
#include "launcher/avt4.h"

#include "launcher/avt1.h"
#include "launcher/program.h"

namespace korvath {

namespace {

// Every row has a file, so any selected row can start a program. Rows 2 and 5 carry their own
// fonts, and row 2 is 735 twips tall against 495 for the others.
std::vector<Row> rowTable() {
  const forms::FontSpec large{forms::kSansSerif, 13.5, true};
  return {
      {1,
       "Opt1",
       {480, 1800, 4935, 495},
       large,
       QColor(0, 64, 0),
       QStringLiteral("Основы    электропривода"),
       QStringLiteral("Oskerin.exe")},
      {2,
       "Opt2",
       {480, 3120, 9735, 735},
       forms::FontSpec{forms::kSansSerif, 12, true},
       QColor(0, 0, 255),
       QStringLiteral("Исследование двигателей постоянного тока в режиме динамического торможения."),
       QStringLiteral("Nuvelt.exe")},
      {3,
       "Opt3",
       {480, 4320, 3255, 495},
       large,
       QColor(64, 0, 64),
       QStringLiteral("Датчики    ч.1"),
       QStringLiteral("Brisca1.exe")},
      {4,
       "Opt4",
       {480, 5280, 3375, 495},
       large,
       QColor(192, 0, 192),
       QStringLiteral("Датчики    ч.2"),
       QStringLiteral("Brisca2.exe")},
      {5,
       "Opt5",
       {480, 6240, 5415, 495},
       forms::FontSpec{forms::kSansSerif, 18, true},
       QColor(0, 64, 0),
       QStringLiteral("Исследование  датчиков."),
       QStringLiteral("Fennow.exe")},
  };
}

}  // namespace

Avt4::Avt4(Program& program) : Menu(program, QStringLiteral("Avt4")) {
  Label1 = add<forms::Label>("Label1", forms::Twips{120, 120, 10935, 495},
                             QStringLiteral("Лабораторные работы и основные сведения из теории."),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(255, 0, 0);
  // The heading takes the screen's background, so only its red text shows.
  Label1->backColor = backColor();
  Label1->refresh();
  addRows(rowTable());
  const forms::FontSpec buttons{forms::kSansSerif, 9.75, true, true};
  Cmd1 = add<forms::Button>("Cmd1", forms::Twips{2640, 7680, 2535, 495}, QStringLiteral("П  У  С  К"), buttons);
  Cmd1->onClick = [this] { Cmd1_Click(); };
  Cmd2 = add<forms::Button>("Cmd2", forms::Twips{6480, 7680, 2535, 495}, QStringLiteral("В О З В Р А Т"), buttons);
  Cmd2->onClick = [this] { Cmd2_Click(); };
}

void Avt4::Cmd1_Click() {
  // Same order as Avt3: Put first, then the row's file. A NomRab that matches no row starts
  // nothing.
  buildPut();
  if (!selectImaPr()) return;
  startImaPr();
}

// Back to the title screen.
void Avt4::Cmd2_Click() { go(program_.avt1()); }

}  // namespace korvath
