/*
 * Sets up the menu of works: a heading, twelve option rows from rowTable, and the start and back
 * buttons. The start button first checks for the row that opens the extremal-regulation menu. Only
 * for other rows does it pick the row's file, build the start folder and run the program. The back
 * button returns to the title screen through Menu::go.
 */
#include "launcher/avt2.h"

#include "launcher/avt1.h"
#include "launcher/avt3.h"
#include "launcher/program.h"

namespace korvath {

namespace {

// Rows are listed by the digit in their control names, not in screen order. Row 12 sits at top
// 3360, between rows 4 and 5, and row 7 sits at 4680, above row 6 at 5400. Row 6 has no file,
// which matches kOpensAvt3.
std::vector<Row> rowTable() {
  const forms::FontSpec f{forms::kSansSerif, 9.75, true};
  return {
      {1,
       "Opt1",
       {120, 720, 10575, 495},
       f,
       QColor(0, 0, 255),
       QStringLiteral("Исследование систем автоматического управления скоростью двигателя: разомкнутой, "
                      "управления по возмущению, замкнутой, комбинированной."),
       QStringLiteral("Pombex1.Exe")},
      {2,
       "Opt2",
       {120, 1440, 11415, 495},
       f,
       QColor(0, 128, 0),
       QStringLiteral("Исследование статической  и астатической  систем автоматического регулирования "
                      "скорости электродвигателя постоянного тока.  "),
       QStringLiteral("Pombex2.Exe")},
      {3,
       "Opt3",
       {120, 2160, 9255, 255},
       f,
       QColor(64, 64, 0),
       QStringLiteral("Исследование системы стабилизации.  Исследование следящей системы."),
       QStringLiteral("Pombex3.Exe")},
      {4,
       "Opt4",
       {120, 2640, 10335, 495},
       f,
       QColor(192, 0, 192),
       QStringLiteral("Структурные схемы.   Временные и частотные характеристики.    Типовые звенья САР.       "
                      "Расчет АФХ на компьютере."),
       QStringLiteral("Pombex4.Exe")},
      {5,
       "Opt5",
       {120, 3960, 10335, 495},
       f,
       QColor(0, 128, 0),
       QStringLiteral("Устойчивость САР.  Критерии устойчивости. Стабилизация САР. Построение областей "
                      "устойчивости."),
       QStringLiteral("Pombex5.Exe")},
      {6,
       "Opt6",
       {120, 5400, 8175, 375},
       f,
       QColor(0, 0, 128),
       QStringLiteral("Исследование систем экстремального регулирования с микроЭВМ."),
       QString()},
      {7,
       "Opt7",
       {120, 4680, 11295, 495},
       f,
       QColor(128, 64, 64),
       QStringLiteral("Исследование систем автоматического управления методом математического моделирования."),
       QStringLiteral("Tralvex.Exe")},
      {8,
       "Opt8",
       {120, 5880, 9255, 375},
       f,
       QColor(255, 0, 0),
       QStringLiteral("Исследование системы автоматического регулирования  с  запаздыванием."),
       QStringLiteral("Wendolt.Exe")},
      {9,
       "Opt9",
       {120, 6360, 4575, 375},
       f,
       QColor(0, 0, 0),
       QStringLiteral("Исследование   нелинейной    САР."),
       QStringLiteral("Derivon.Exe")},
      {10,
       "Opt10",
       {120, 6840, 7455, 375},
       f,
       QColor(192, 0, 192),
       QStringLiteral("Исследование скользящих режимов работы нелинейной САР."),
       QStringLiteral("Malvoret.Exe")},
      {11,
       "Opt11",
       {120, 7320, 6255, 375},
       f,
       QColor(0, 64, 64),
       QStringLiteral("Исследование  САР  при случайных  воздействиях."),
       QStringLiteral("Jostrel.Exe")},
      // The platform's text colour.
      {12,
       "Opt12",
       {120, 3360, 6975, 375},
       f,
       QColor(0, 0, 0),
       QStringLiteral("Динамические звенья и их временные характеристики."),
       QStringLiteral("Quorrel.Exe")},
  };
}

}  // namespace

Avt2::Avt2(Program& program) : Menu(program, QStringLiteral("Avt2")) {
  Label1 = add<forms::Label>("Label1", forms::Twips{480, 120, 10815, 375},
                             QStringLiteral("Лабораторные работы и основные сведения из теории"),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(255, 0, 0);
  // The heading takes the screen's own background, so only its red text shows.
  Label1->backColor = backColor();
  Label1->refresh();
  addRows(rowTable());
  const forms::FontSpec buttons{forms::kSansSerif, 13.5, true};
  Cmd1 = add<forms::Button>("Cmd1", forms::Twips{2640, 7920, 2175, 495}, QStringLiteral("П   У   С   К"), buttons);
  Cmd1->onClick = [this] { Cmd1_Click(); };
  Cmd2 = add<forms::Button>("Cmd2", forms::Twips{6840, 7920, 2175, 495}, QStringLiteral("В О З В Р А Т"), buttons);
  Cmd2->onClick = [this] { Cmd2_Click(); };
}

void Avt2::Cmd1_Click() {
  // The row of extremal regulation opens its own menu and starts nothing.
  if (NomRab == kOpensAvt3) {
    go(program_.avt3());
    return;
  }
  // A false return leaves ImaPr and Put as they were and starts nothing.
  if (!selectImaPr()) return;
  // Put is rebuilt from the program's folder on every start, so each start uses the folder as it
  // is at that moment.
  buildPut();
  startImaPr();
}

// Back to the title: shows Avt1, then hides this menu.
void Avt2::Cmd2_Click() { go(program_.avt1()); }

}  // namespace korvath
