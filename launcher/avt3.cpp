/*
 * Sets up the menu of extremal-regulation and microcomputer programs: two captioned frames, each
 * holding a note, and six option rows laid over them. Every row names a program together with its
 * subfolder. Starting builds the folder, picks the selected row's file and runs it. The back
 * button returns to the menu of works.
 */
#include "launcher/avt3.h"

#include <QFontMetricsF>

#include "forms/text.h"
#include "launcher/avt2.h"
#include "launcher/program.h"

namespace korvath {

namespace {

// Rows 1 and 2 fall inside Frm1 (tops 1080 and 1680, within 480..3495) and use bold italic. Rows 3
// to 6 fall inside Frm2 (tops 4440 to 6360, within 3960..7095) and use bold. Every file carries
// its subfolder, and no row's file is empty.
std::vector<Row> rowTable() {
  const forms::FontSpec search{forms::kSansSerif, 12, true, true};
  const forms::FontSpec micro{forms::kSansSerif, 12, true};
  return {
      {1,
       "Op1",
       {600, 1080, 5655, 495},
       search,
       QColor(0, 128, 0),
       QStringLiteral("Исследование  СЭР  поиска  минимума."),
       QStringLiteral("Gaudric/Hoblin.exe")},
      {2,
       "Op2",
       {600, 1680, 5895, 495},
       search,
       QColor(0, 0, 128),
       QStringLiteral("Исследование  СЭР  поиска максимума."),
       QStringLiteral("Pellor/Quintel.exe")},
      {3,
       "Op3",
       {720, 4440, 3375, 495},
       micro,
       QColor(255, 0, 0),
       QStringLiteral("Общие сведения."),
       QStringLiteral("Dorvani/Yestil.exe")},
      {4,
       "Op4",
       {720, 5160, 3375, 495},
       micro,
       QColor(128, 0, 0),
       QStringLiteral("Микропроцессор и система команд."),
       QStringLiteral("Dorvani/Ulmo2.exe")},
      {5,
       "Op5",
       {720, 5760, 3135, 495},
       micro,
       QColor(255, 0, 255),
       QStringLiteral("МикроЭВМ."),
       QStringLiteral("Dorvani/Ulmo3.exe")},
      {6,
       "Op6",
       {720, 6360, 3135, 495},
       micro,
       QColor(128, 0, 128),
       QStringLiteral("Примеры программ."),
       QStringLiteral("Dorvani/Ulmo4.exe")},
  };
}

// A note inside a frame: a label the frame paints.
forms::Label* addNote(forms::Screen& screen, const QString& name, forms::Twips place, forms::Frame* frame,
                      const QString& text) {
  // The note is added with the frame as its parent and takes the screen's background, which is
  // also the background the frames are given.
  auto* note = screen.add<forms::Label>(name, place, text, forms::FontSpec{forms::kSansSerif, 9.75}, frame);
  note->backColor = screen.backColor();
  note->refresh();
  return note;
}

}  // namespace

Avt3::Avt3(Program& program) : Menu(program, QStringLiteral("Avt3")) {
  Frm1 = add<forms::Frame>("Frm1", forms::Twips{360, 480, 11055, 3015},
                           QStringLiteral("Система экстремального регулирования"),
                           forms::FontSpec{forms::kSansSerif, 18, true, true});
  Frm1->setColors(QColor(255, 0, 0), backColor());
  Frm2 = add<forms::Frame>("Frm2", forms::Twips{360, 3960, 11055, 3135}, QStringLiteral("микроЭВМ"),
                           forms::FontSpec{forms::kSansSerif, 13.5, true, true});
  Frm2->setColors(QColor(0, 0, 255), backColor());
  // The notes' places are smaller than their frames' tops (Label3 at 600 against Frm2 at 3960), so
  // they read as offsets within the frame.
  Label2 = addNote(
      *this, "Label2", forms::Twips{240, 1800, 10575, 1095}, Frm1,
      QStringLiteral("Для выполнения работ в полном объеме следует содержимое папок Gaudric или Pellor переписать "
                     "на дискету и загрузку программ осуществлять с дискеты.        Запуск :   Hoblin  ( Quintel ). "
                     "       min ( max ) - программы поиска минимума ( максимума ) в машинных кодах модели "
                     "микроЭВМ."));
  Label3 = addNote(
      *this, "Label3", forms::Twips{4080, 600, 6855, 1095}, Frm2,
      QStringLiteral("Для работы с моделью микроЭВМ в полном объеме следует содержимое папки  Dorvani  переписать "
                     "на дискету. Запускающие программы:  Yestil,  Ulmo2,  Ulmo3,  Ulmo4."));
  // The option buttons belong to the screen and lie over the frames.
  addRows(rowTable());
  Cmd1 = add<forms::Button>("Cmd1", forms::Twips{2640, 7560, 2895, 495}, QStringLiteral("П   У   С   К"),
                            forms::FontSpec{forms::kSansSerif, 12, true, true});
  Cmd1->onClick = [this] { Cmd1_Click(); };
  Cmd2 = add<forms::Button>("Cmd2", forms::Twips{6960, 7560, 2895, 495}, QStringLiteral("В  О  З  В  Р  А  Т"),
                            forms::FontSpec{forms::kSansSerif, 12, true});
  Cmd2->onClick = [this] { Cmd2_Click(); };
}

void Avt3::Cmd1_Click() {
  // Put is built before the selection, unlike in Avt2. Since every row has a file, selectImaPr
  // fails only when NomRab matches no row.
  buildPut();
  if (!selectImaPr()) return;
  startImaPr();
}

// Back to the menu of works, which is shown before this menu hides.
void Avt3::Cmd2_Click() { go(program_.avt2()); }

}  // namespace korvath
