/*
 * Builds the links program's two contents screens on the shell's contents roles. labContents and
 * theoryContents each fill a ContentsDesign with the list place and font, the chapters and their
 * pages, the arrows and the page-number settings. The constructors pass these, with the page
 * screen design, to their shell bases and then add the title labels.
 */
#include "labs/links/contents.h"

#include "labs/links/program.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {

const forms::FontSpec kListFont{forms::kSansSerif, 12, true};
const forms::FontSpec kTitleFont{forms::kSansSerif, 18, true, true};

// Lab chapters map to fixed pages from 3 to 18. The arrows are layout1's bottom row with the
// prefix "Com".
shell::ContentsDesign labContents() {
  shell::ContentsDesign c;
  c.list = {1800, 960, 8295, 2460};
  c.listFont = kListFont;
  c.chapters = {
      {QStringLiteral("Описание  виртуального  лабораторного  стенда"), 3},
      {QStringLiteral("Задание"), 11},
      {QStringLiteral("Подготовка  к  выполнению  лабораторной  работы"), 12},
      {QStringLiteral("Порядок  выполнения  лабораторной  работы"), 13},
      {QStringLiteral("Лабораторная  работа"), 15},
      {QStringLiteral("Содержание  отчета"), 17},
      {QStringLiteral("Контрольные  вопросы"), 18},
  };
  c.arrows = shell::layout1::bottomArrows("Com", 120, 720);
  c.pageNumberX = 225;
  c.pageNumberBold = true;
  c.focusList = false;
  return c;
}

// Unlike the lab contents, this uses arrows named "Pict" with the extra true flag, a regular page
// number at x 227, and a list that takes the keyboard focus.
shell::ContentsDesign theoryContents() {
  shell::ContentsDesign c;
  c.list = {1920, 2280, 8055, 2760};
  c.listFont = kListFont;
  c.chapters = {
      {QStringLiteral("Типовые звенья автоматических систем."), 2},
      {QStringLiteral("Переходная функция."), 6},
      {QStringLiteral("Импульсная переходная функция."), 8},
      {QStringLiteral("Временные характеристики и передаточная функция."), 11},
      {QStringLiteral("Получение переходной характеристики звена или системы."), 14},
      {QStringLiteral("Временные характеристики позиционных звеньев."), 16},
      {QStringLiteral("Временные характеристики интегрирующих звеньев."), 22},
      {QStringLiteral("Временные характеристики дифференцирующих звеньев."), 25},
      {QStringLiteral("Экспериментальное определение параметров звеньев."), 27},
  };
  c.arrows = shell::layout1::bottomArrows("Pict", 120, 735, true);
  c.pageNumberX = 227;
  c.pageNumberBold = false;
  c.focusList = true;
  return c;
}

}  // namespace

Ogl_l::Ogl_l(Program& program) : shell::OglavLab(program, design::pageScreen("Ogl_l"), labContents()) {
  Label1 = add<forms::Label>("Label1", forms::Twips{3840, 240, 4095, 495}, QStringLiteral("О Г Л А В Л Е Н И Е"),
                             kTitleFont);
  Label1->foreColor = QColor(0, 128, 0);
  Label1->backColor = design::kPageBack;
  Label1->refresh();
}

Ogl_t::Ogl_t(Program& program) : shell::OglavTeor(program, design::pageScreen("Ogl_t"), theoryContents()) {
  // Label0 is a blue box of the same size, 240 twips right of and 120 above Label1. Label1 is
  // added after it and lies on top, so blue shows along Label1's top and right edges.
  Label0 = add<forms::Label>("Label0", forms::Twips{2280, 600, 7695, 1335});
  Label0->backColor = QColor(0, 0, 255);
  Label1 = add<forms::Label>(
      "Label1", forms::Twips{2040, 720, 7695, 1335},
      QStringLiteral("         ДИНАМИЧЕСКИЕ        ЗВЕНЬЯ                                       и     их           "
                     "                    ВРЕМЕННЫЕ          ХАРАКТЕРИСТИКИ."),
      kTitleFont);
  Label1->foreColor = QColor(192, 0, 0);
  Label1->backColor = QColor(128, 255, 128);
  Label1->refresh();
}

}  // namespace quorrel
