/*
 * The passages shared by the second layout's manuals, printed through the page class's type,
 * colour and cursor helpers. Stranl prints the page frame before the program's page, so every page
 * gets its number, including those printPage leaves blank. Several passages reset ForeColor or
 * italics at their end, and the text a program prints next depends on that state, so keep those
 * resets when editing.
 */
#include "labs/layout2/manual.h"

#include "shell/page_frame.h"

namespace layout2 {

void Manual::Stranl(shell::Page page) {
  printPageFrame(page);
  printPage(page);
}

// Two-digit numbers start further left: page 9 prints at x 180, page 10 at 177.
void Manual::printPageFrame(shell::Page page) { shell::printPageNumber(*this, page < 10 ? 180 : 177, page, true); }

void Manual::printTitlePage(Lines topic, Lines goal, Lines subjects) {
  heading(QColor(0, 0, 220), 28, 31, 8, " Лабораторная  работа");
  print("");

  typeStyle(24, true, false, false, QColor(220, 0, 0));
  // The topic's lines start at y 40, under the 28-point heading.
  CurrentY = 40;
  linesAt(topic);

  typeStyle(18, true, false, false, QColor(0, 180, 0));
  CurrentX = 5;
  CurrentY = 110;
  printOn("Цель  работы:   ");

  typeStyle(14, true, false, false, QColor(0, 0, 0));
  // The goal's first line starts at y 112, two units under the label at 110, because its type is
  // 14 point rather than the label's 18.
  CurrentY = 112;
  linesAt(goal);
  // The subjects keep the goal's bold 14-point type; only the colour changes to blue.
  ForeColor = QColor(0, 0, 220);
  linesAt(subjects);
}

void Manual::printDescriptionHeading() {
  heading(QColor(200, 0, 200), 18, 2, 7, "1.  Описание виртуального лабораторного");
  CurrentX = 50;
  print("стенда.");
  print("");
}

void Manual::printPreparationHeading() {
  heading(QColor(200, 0, 200), 18, 2, 7, "3.  Подготовка  к  выполнению  лабораторной");
  CurrentX = 50;
  print("работы.");
  print("");
}

void Manual::printProcedureHeading() {
  printProcedureTitle();
  printFirstItemTitle();
}

void Manual::printProcedureTitle() {
  heading(QColor(200, 0, 200), 18, 2, 7, "4.  Порядок  выполнения  лабораторной  работы.");
}

void Manual::printFirstItemTitle() {
  regular(QColor(128, 0, 128), 14);
  CurrentX = 2;
  print(" Выполнение  первого  пункта  задания.");
  // Black again, so the text after the purple title is black.
  ForeColor = QColor(0, 0, 0);
}

void Manual::printReportHeading() {
  heading(QColor(200, 0, 200), 18, 2, 7, "5.  Содержание   отчета");
  print("");
  regular(QColor(0, 0, 180), 14);
  CurrentX = 2;
  print(" Отчет  должен  содержать :");
  ForeColor = QColor(0, 0, 0);
}

void Manual::printStandOnNextPage() {
  typeStyle(14, false, true, false, QColor(0, 190, 0));
  CurrentY = 175;
  linesAt({{55, "На следующей странице только изображение"}, {55, "виртуального лабораторного стенда."}});
  // Only italics are turned off; the green 14-point type stays for whatever prints next.
  setItalic(false);
}

void Manual::printPlantOutputs() {
  run(QColor(0, 0, 0), " Выходными  сигналами  объекта  являются  выходная  величина  ");
  runEnd(QColor(0, 0, 255), "x");
  run(QColor(0, 0, 0), " и  производная  от  выходной  величины   ");
  runEnd(QColor(0, 0, 255), "dx/dt.");
}

void Manual::printArrowKeysInLine(forms::Image* arrowKeys) {
  printOn(" использовать  клавиши    ");
  // The arrow-key picture sits in the running line between the two texts. The line ends mid-word
  // ("напря-"), so the caller's next line must carry on that word.
  placeInLine(arrowKeys, 0, 0);
  print(".   Величина  установленного  напря-");
}

void Manual::printSignSwitchInLine(forms::Image* signSwitch) {
  printOn(" Для  этого  служит  переключатель  знака   ");
  placeInLine(signSwitch, 0, 2);
  print(".");
}

void Manual::printOscilloscopeButtons(forms::Image* sweepSwitch, forms::Image* sweepMode, forms::Image* start,
                                      forms::Image* scale) {
  placeInLine(sweepSwitch, 2, 1);
  print("    кнопка управления разверткой ;");
  placeInLine(sweepMode, 2, 1);
  print("  кнопка управления  режимом развертки ;");
  placeInLine(start, 2, 2);
  print("         кнопка запуска развертки в ждущем режиме ;");
  placeInLine(scale, 2, 1);
  print("        кнопка изменения масштаба изображения .");
}

void Manual::printScaleBarOfPhaseView() {
  runEnd(QColor(255, 0, 255), " В левом");
  print(" нижнем углу экрана изображается линия, длина которой равна 10 В.");
  // Blue is left on purpose for the line that follows this passage.
  ForeColor = QColor(0, 0, 220);
}

void Manual::printScaleBarOfTimeView() {
  runEnd(QColor(255, 0, 255), "  В левом  верхнем  углу экрана изображается");
  print(" линия, длина которой равна 10 В.");
}

void Manual::printSweepInWorkMode() {
  typeStyle(14, true, false, false, QColor(240, 0, 0));
  print(" Развертка  осциллографа  включается  в  режиме  <РАБОТА>.");
  // The next passage starts in black; the bold 14-point type stays.
  ForeColor = QColor(0, 0, 0);
}

void Manual::printTwoModes() {
  run(QColor(0, 0, 0), " режимах :    ");
  run(QColor(0, 0, 200), " Исходное  положение ");
  run(QColor(0, 0, 0), "  и  ");
  run(QColor(200, 0, 0), "  Работа ");
  runEnd(QColor(0, 0, 0), ".");
}

void Manual::printSetupModeHeading() {
  run(QColor(0, 0, 0), " Режим  ");
  runEnd(QColor(0, 0, 200), " Исходное  положение.");
  ForeColor = QColor(0, 0, 0);
}

void Manual::printWorkModeHeading() {
  run(QColor(0, 0, 0), " Режим  ");
  runEnd(QColor(200, 0, 0), " Работа. ");
  ForeColor = QColor(0, 0, 0);
}

}  // namespace layout2
