/*
 * Builds the theory contents screen. The base class gets the chapter titles with their pages, the
 * list's area and the picture arrows. The constructor then colours the list and adds the topic's
 * box over a blue label that serves as its shadow.
 */
#include "labs/random/statogl_t.h"

#include "labs/random/module.h"
#include "labs/random/program.h"

namespace jostrel {

namespace {
// Each entry pairs a chapter's title with the page of the book it opens, in page order.
std::vector<shell::Chapter> chapters() {
  return {
      {QStringLiteral("Случайные функции и стохастические процессы."), 2},
      {QStringLiteral("Стационарные случайные процессы."), 4},
      {QStringLiteral("Математическое ожидание."), 5},
      {QStringLiteral("Центрированный случайный процесс ."), 7},
      {QStringLiteral("Дисперсия и среднее квадратическое отклонение."), 8},
      {QStringLiteral("Корреляционная  функция."), 9},
      {QStringLiteral("Спектральная плотность стационарных процессов."), 12},
      {QStringLiteral("Статистические характеристики САР."), 14},
  };
}
}  // namespace

Statogl_t::Statogl_t(Program& program)
    : layout2::TheoryContents(
          program,
          layout2::screenDesign(QStringLiteral("Statogl_t"), layout2::kPageScale, design::kPageBack, design::kCaption),
          chapters(), forms::Twips{720, 2280, 8055, 2940}, layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {
  List1->setColors(Qt::black, QColor(0, 255, 255));
  // The shadow lies 120 twips right of and above the topic's box.
  Label0 = add<forms::Label>("Label0", forms::Twips{1080, 600, 7695, 1335});
  Label0->backColor = QColor(0, 0, 255);
  Label0->refresh();
  // The topic label is added after its shadow and overlaps it, offset 120 twips left and down.
  Label1 = add<forms::Label>("Label1", forms::Twips{960, 720, 7695, 1335},
                             QStringLiteral("         СЛУЧАЙНЫЕ        ПРОЦЕССЫ                        В     "
                                            "АВТОМАТИЧЕСКИХ                      СИСТЕМАХ          УПРАВЛЕНИЯ."),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(192, 0, 0);
  Label1->backColor = QColor(192, 255, 255);
  Label1->refresh();
}

}  // namespace jostrel
