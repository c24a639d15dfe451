/*
 * Builds the title screen on the title picture and sends its two buttons to the two menus of
 * works. Clicking the small uncaptioned Label2 prints the author credit onto the screen. Each
 * button shows its menu before it hides the title, the same order that Menu::go keeps.
 */
#include "launcher/avt1.h"

#include "launcher/avt2.h"
#include "launcher/avt4.h"
#include "launcher/menu.h"
#include "launcher/pictures.h"
#include "launcher/program.h"

namespace korvath {

namespace {
// Starts from the shared screen design, then sets its own scale and a red ground that is the same
// red as the title picture's ground.
forms::ScreenDesign titleDesign() {
  forms::ScreenDesign d = screenDesign(QStringLiteral("Avt1"));
  d.scale = {94.80035, 67.95004};
  d.backColor = QColor(255, 0, 0);
  return d;
}
}  // namespace

Avt1::Avt1(Program& program) : forms::Screen(program.window(), titleDesign()), program_(program) {
  setPicture(pictures::title());
  const forms::FontSpec doors{forms::kSansSerif, 13.5, true};
  Cmd1 = add<forms::Button>("Cmd1", forms::Twips{1560, 4440, 3135, 975}, QStringLiteral("ОСНОВЫ   АВТОМАТИКИ"), doors);
  Cmd1->onClick = [this] { Cmd1_Click(); };
  Cmd2 =
      add<forms::Button>("Cmd2", forms::Twips{1560, 5640, 3135, 975}, QStringLiteral("ОСНОВЫ   ЭЛЕКТРОПРИВОДА"), doors);
  Cmd2->onClick = [this] { Cmd2_Click(); };

  Label1 = add<forms::Label>("Label1", forms::Twips{240, 7800, 1335, 375}, QStringLiteral("В.И.Орлов"),
                             forms::FontSpec{forms::kSansSerif, 12, true});
  Label1->backColor = QColor(255, 0, 0);
  Label1->refresh();
  // Label2 gets no caption: it is a narrow dark-red strip whose only job is to take the click.
  Label2 = add<forms::Label>("Label2", forms::Twips{240, 8160, 1215, 135});
  Label2->backColor = QColor(192, 0, 0);
  Label2->refresh();
  Label2->onClick = [this] { Label2_Click(); };
}

void Avt1::Cmd1_Click() {
  program_.avt2().Show();
  Hide();
}

void Avt1::Cmd2_Click() {
  program_.avt4().Show();
  Hide();
}

// Each line is placed with CurrentX reset to 50, and only the first line sets CurrentY.
void Avt1::Label2_Click() {
  setFontSize(16);
  CurrentX = 50;
  CurrentY = 3;
  ForeColor = QColor(0, 0, 220);
  print(QStringLiteral("Автор программы:"));
  CurrentX = 50;
  ForeColor = QColor(0, 0, 0);
  print(QStringLiteral("Орлов Владимир Иванович,"));
  CurrentX = 50;
  ForeColor = QColor(0, 224, 0);
  print(QStringLiteral("доцент кафедры автоматики и электропривода"));
}

}  // namespace korvath
