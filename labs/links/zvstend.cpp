/*
 * Builds the title screen of the links laboratory on the shell's title layout: the title art, a
 * dark red strip and a red author label near the bottom left. Clicking the strip prints a
 * three-line author credit from the top left corner, each line in its own colour.
 */
#include "labs/links/zvstend.h"

#include "labs/links/pictures.h"
#include "labs/links/program.h"
#include "shell/layout1.h"
#include "shell/title_art.h"

namespace quorrel {

ZVstend::ZVstend(Program& program)
    : shell::TitulList(program,
                       design::screen("ZVstend", {18.96001, 13.59001}, QColor(255, 0, 0),
                                      QStringLiteral("Динамические звенья и их характеристики.")),
                       shell::layout1::titleDesign()) {
  setPicture(pictures::titleArt());
  // In twips, the strip starts at top 8160 and is 135 high, just below the author label, which
  // spans 7800 to 8055.
  Picture1 = add<forms::PictureBox>("Picture1", forms::Twips{120, 8160, 1095, 135});
  Picture1->setBorder(false);
  Picture1->setBackColor(QColor(128, 0, 0));
  Picture1->onClick = [this] { Picture1_Click(); };
  Label1 = add<forms::Label>("Label1", forms::Twips{120, 7800, 1335, 255}, QStringLiteral("А.В.Соколов"),
                             shell::kAuthorFace);
  Label1->backColor = QColor(255, 0, 0);
  Label1->refresh();
}

void ZVstend::Picture1_Click() {
  CurrentX = 50;
  CurrentY = 3;
  setFontSize(16);
  ForeColor = QColor(0, 0, 220);
  print(QStringLiteral("Автор программы:"));
  ForeColor = QColor(0, 0, 0);
  // Each line sets CurrentX back to 50. Only the first line sets CurrentY, so the later lines
  // follow on below it.
  CurrentX = 50;
  print(QStringLiteral("Соколов Андрей Викторович,"));
  ForeColor = QColor(0, 224, 0);
  CurrentX = 50;
  print(QStringLiteral("доцент кафедры автоматики и управления"));
}

}  // namespace quorrel
