// The pages of the sliding-mode theory book: the simplest relay systems (2 to 7) and sliding
// modes (8 to 12). A paragraph opens with an indent of five blanks and goes on in lines that
// begin with one, so that paragraphs stand apart; the lines the design gives keep their blanks.
#include "forms/numeric.h"
#include "labs/sliding/sunt1.h"

namespace malvoret {

// Maps each theory page number, 2 to 12, to the member that draws it. Stran hands its page to this
// table, so a number without an entry draws nothing but the page number. The table is built once,
// on the first call, and shared by every Sunt1.
const shell::PageTable<Sunt1>& Sunt1::pages() {
  static const shell::PageTable<Sunt1> table{
      {2, &Sunt1::page2},   {3, &Sunt1::page3},   {4, &Sunt1::page4},   {5, &Sunt1::page5},
      {6, &Sunt1::page6},   {7, &Sunt1::page7},   {8, &Sunt1::page8},   {9, &Sunt1::page9},
      {10, &Sunt1::page10}, {11, &Sunt1::page11}, {12, &Sunt1::page12},
  };
  return table;
}

// ---- Drawing helpers ----

void Sunt1::placeHere(forms::Image* picture, double dx, double dy) { place(picture, CurrentX + dx, CurrentY + dy); }

// Moves the print position under a picture that has already been placed. For example, with Top 40
// and Height 106 the text resumes at x 1, y 148. Call it after placeHere, which leaves the print
// position where it was; without it, the next lines would run across the picture.
void Sunt1::continueBelow(const forms::Image* picture) {
  CurrentX = 1;
  CurrentY = picture->Top() + picture->Height() + 2;
}

// Each page starts with this, or with a coloured regular, because the previous page may have left
// another colour or size behind.
void Sunt1::body() { regular(QColor(0, 0, 0), 14); }

// ---- The simplest relay systems ----

// The chapter's title; two-position relays.
void Sunt1::page2() {
  heading(QColor(0, 0, 200), 24, 28, 5, " Простейшие    релейные");
  // The title's second word goes on a line of its own, moved right beneath the first.
  CurrentX = 70;
  print("системы");

  // Back to body type for the paragraph under the heading.
  body();
  lines({"     В нелинейных системах, элементы которых имеют",
         " двухпозиционные релейные характеристики (рис. 1), возможны",
         " только автоколебательные режимы или расходящиеся процессы.",
         " Выход двухпозиционного реле никогда не равен нулю, поэтому",
         " устойчивое состояние равновесия в таких системах невозможно."});
  // Figure 1 goes under the paragraph; nothing follows it on this page, so the print position is
  // not moved below it.
  placeHere(ris[1], 15, 3);
}

// Three-position relays; the loop whose trajectories the next pages build.
void Sunt1::page3() {
  body();
  lines({"     В нелинейных системах, элементы которых имеют",
         " трехпозиционные релейные характеристики (рис. 2), возможны",
         " как автоколебательные режимы, так и сходящиеся или", " расходящиеся процессы."});
  // placeHere and continueBelow come in pairs like this on pages 3 to 7, 9 and 12: the picture is
  // placed at the print position, then the text is taken past it.
  placeHere(ris[2], 40, 3);
  continueBelow(ris[2]);
  lines({"     Фазовые траектории легко построить для системы, состоящей",
         " из одного релейного элемента и линейной части в виде двух",
         " последовательно соединенных интегрирующих звеньев. Структурная",
         " схема такой системы показана на рис.3 (на следующей странице)."});
}

// The loop's equations.
void Sunt1::page4() {
  body();
  // The diagram promised at the end of page 3 opens this page, and its equations follow as
  // formul(1).
  placeHere(ris[3], 20, 3);
  continueBelow(ris[3]);
  lines({" Свободные  движения  в  системе  будут  иметь  место  при",
         " Хвх = 0.   Тогда :  E = Хвх - Х  =  - Х.     Х = - E.", " Уравнения  системы :"});
  placeHere(formul[1], 20, 3);
  continueBelow(formul[1]);
  print(" Уравнение  фазовой  траектории      dY/dX  =  F( E ) / Y.");
}

// The ideal two-position relay: closed trajectories of parabola arcs.
void Sunt1::page5() {
  body();
  lines({"     Рассмотрим идеальное двухпозиционное реле с характеристикой", " рис.1а"});
  // The relay law and its solution come as two formula pictures, one under the other, with one
  // line of text between them.
  placeHere(formul[2], 20, 3);
  continueBelow(formul[2]);
  print(" В  результате  решения  уравнений  получим");
  placeHere(formul[3], 20, 3);
  continueBelow(formul[3]);
  lines({"     Фазовые траектории - замкнутые кривые, составленные из дуг",
         " парабол (рис. 4); линией переключения служит ось ординат."});
  placeHere(ris[4], 130, 2);  // beside the lines that follow
  // The conclusion is in blue. The page ends in that colour, and page 6 resets it with body.
  ForeColor = QColor(0, 0, 220);
  // ris(4) begins 130 units right of the print position, so these lines are kept short enough to
  // stay to the left of it.
  lines({"     В такой системе возможны только", " незатухающие колебания, амплитуда",
         " которых определяется начальными", " условиями."});
}

// The ideal relay with a dead zone: the rest segment.
void Sunt1::page6() {
  body();
  lines({"     Заменим теперь нелинейный элемент", " идеальным реле с зоной нечувствительности (рис.2а):"});
  placeHere(formul[4], 20, 3);
  continueBelow(formul[4]);
  print(" В  этом  случае  в  результате  решения  уравнений  получим");
  placeHere(formul[5], 20, 3);
  continueBelow(formul[5]);
  placeHere(ris[5], 130, 2);  // beside the lines that follow
  // After placing ris(5), black 14-point type is set again for the lines beside it.
  ForeColor = QColor(0, 0, 0);
  setFontSize(14);
  lines({"     Зона нечувствительности создает", " отрезок покоя и полосу, ограниченную",
         " линиями переключения X = +a и", " X = -a; внутри полосы участки", " траекторий горизонтальны (рис. 5)."});
}

// The relay with a dead zone and hysteresis: the process diverges.
void Sunt1::page7() {
  // Opens in blue, the colour page 5 gave its conclusion about undamped oscillations.
  regular(QColor(0, 0, 220), 14);
  lines({"     Как и в предыдущем случае, вне отрезка покоя в системе",
         " возможны только незатухающие колебания, амплитуда которых", " определяется начальными условиями."});
  ForeColor = QColor(0, 0, 0);
  lines({"     Заменим теперь нелинейный элемент", " реальным реле с зоной нечувствительности и гистерезисом",
         " (рис.2б), которое включается при |E| = a, а выключается при |E| = b:"});
  placeHere(formul[6], 20, 3);
  continueBelow(formul[6]);
  placeHere(ris[6], 130, 2);  // beside the lines that follow
  // Red for the result that hysteresis makes the process diverge.
  ForeColor = QColor(220, 0, 0);
  setFontSize(14);
  lines({"     Если характеристика реле имеет", " гистерезис, процесс (рис. 6)", " расходится."});
  // Black again, so the page ends in the body colour.
  ForeColor = QColor(0, 0, 0);
}

// ---- Sliding modes ----

// The chapter's title; the loop with the derivative feedback.
void Sunt1::page8() {
  heading(QColor(0, 0, 200), 24, 28, 5, " Скользящие  режимы  работы");
  // The title's last two lines are each given their own starting x.
  CurrentX = 44;
  print("нелинейных  систем");
  CurrentX = 28;
  print("автоматического  управления.");

  body();
  lines({"     Процессы в релейной системе становятся сходящимися или",
         " амплитуда автоколебаний уменьшается, если в системе",
         " возникает скользящий режим. Скользящий режим возможен,",
         " когда нелинейный элемент переключается не по знаку одного", " лишь отклонения, а"});
  // One sentence is printed in coloured pieces: the deviation in blue, its derivative and the
  // derivative of the output in red, and the rest in black.
  run(QColor(0, 0, 0), " в  зависимости  от  величины  ");
  run(QColor(0, 0, 220), "отклонения  ");
  run(QColor(0, 0, 0), "и  её  ");
  run(QColor(220, 0, 0), "производной  ");
  runEnd(QColor(0, 0, 0), "или");
  runEnd(QColor(220, 0, 0), " производной  выходной  величины.");
  // Black is set again for the next paragraph, after the red piece.
  ForeColor = QColor(0, 0, 0);
  lines({"     Структурная схема системы, в которой возможны скользящие",
         " режимы, показана на рис.7. Кроме главной обратной связи",
         " система имеет местную обратную связь по производной", " выходной величины."});
}

// The trajectories with the derivative feedback; the relay's input.
void Sunt1::page9() {
  body();
  // Figure 7, the diagram described at the end of page 8, opens the page.
  placeHere(ris[7], 20, 3);
  continueBelow(ris[7]);
  lines({"     Если нелинейный элемент - идеальное двухпозиционное реле",
         " с характеристикой рис.1а, то уравнения фазовых траекторий", " принимают вид"});
  placeHere(formul[7], 50, 3);
  continueBelow(formul[7]);
  print(" Величина  на  входе  нелинейного  элемента");
  // Fourteen blanks set the relay-input equation in from the line above.
  print(QStringLiteral(" ").repeated(14) + "v = E - qY = Xвх - X - qY = -X - qY.");
  linesAt(55, {"Так как рассматриваем  свободное  движение", "в системе, то  Хвх = 0."});
}

// The switching line and the segment A-B.
void Sunt1::page10() {
  body();
  lines({" Переключение  реле  будет  происходить  при   v = 0.", " Уравнение  линии  переключения"});
  placeHere(ris[8], 110, 2);  // beside the lines that follow
  ForeColor = QColor(0, 0, 0);
  setFontSize(14);
  // Both equations share one indent, so Y = - 1/q X stands directly under -X - qY = 0.
  const QString indent = QStringLiteral(" ").repeated(38);
  lines({indent + "-X - qY = 0.", " Откуда", indent + "Y = - 1/q X."});
  // The short lines of these two paragraphs keep to the left of ris(8), which is placed 110 units
  // right of the print position.
  lines({"     Линия переключения - прямая,", " проходящая через начало", " координат под углом",
         " arctg(-1/q) к оси абсцисс."});
  lines({"     На этой линии выделяется", " участок   А - В."});
  lines({"     Вне участка А - В фазовая", " траектория, пересекая линию переключения, продолжается по другую",
         " ее сторону. На участке же А - В траектории с обеих сторон",
         " направлены к линии переключения: они идут навстречу друг", " другу и сходятся на ней."});
}

// Sliding along the segment: the equation of the motion.
void Sunt1::page11() {
  regular(QColor(0, 0, 220), 14);
  lines({"     Попав на участок А - В, изображающая точка не может ни",
         " покинуть его, ни остановиться на нем: она скользит вдоль",
         " линии переключения к началу координат - особой точке типа"});
  // The blue sentence ends with its term, whose first word "линией" is printed in red.
  printOn(" устойчивый узел. Поэтому участок А - В называют ");
  runEnd(QColor(220, 0, 0), " линией  ");
  print(" скольжения.");
  // Black for the equation of the motion.
  ForeColor = QColor(0, 0, 0);
  print("     Уравнение движения изображающей точки по линии скольжения:");
  // Twenty-four blanks set the equation in from the text.
  print(QStringLiteral(" ").repeated(24) + "qY + X = qdX/dt + X = 0.");
  // Green for the conclusion that the sliding motion depends only on q.
  ForeColor = QColor(0, 170, 0);
  lines({"     Как видно из уравнения, движение в скользящем режиме",
         " не зависит от параметров линейной части системы и определяется",
         " только линией переключения, то есть параметром обратной связи q."});
  ForeColor = QColor(0, 0, 0);
  lines({"     Точное движение по линии скольжения невозможно: для этого",
         " реле должно было бы переключаться мгновенно и с бесконечно",
         " большой частотой. Реальный нелинейный элемент обладает",
         " инерционностью (запаздыванием переключения), поэтому изобра-",
         " жающая точка совершает около линии скольжения колебания малой",
         " амплитуды и большой частоты, в среднем двигаясь вдоль нее."});
}

// The motion in time; what happens at the origin.
void Sunt1::page12() {
  body();
  lines({"     В скользящем режиме координата X изменяется во времени",
         " в соответствии с решением уравнения движения по линии",
         " скольжения, то есть экспоненциально, с постоянной времени,", " равной коэффициенту обратной связи q:"});
  // The exponential law is shown as formul(8), 50 units in, and the text resumes under it.
  placeHere(formul[8], 50, 3);
  continueBelow(formul[8]);
  lines({"     Если нелинейный элемент имеет характеристику вида",
         " рис. 1, то, дойдя до начала координат, изображающая точка",
         " не останавливается, а продолжает двигаться около него:",
         " в системе устанавливаются автоколебания малой амплитуды", " и большой частоты."});
  lines({"     Если нелинейный элемент имеет характеристику вида",
         " рис. 2, то изображающая точка в начале координат может",
         " остановиться, а может и продолжать двигаться около него.",
         " Соответственно в системе устанавливается либо состояние", " равновесия, либо автоколебания с"});
  // The paragraph's last line is set at x 50 rather than at the usual line start of one blank.
  CurrentX = 50;
  print(" малой  амплитудой  и  большой  частотой.");

  // The closing rule, five units below the top of the next line.
  ruleX = forms::toInt16(CurrentX + 50);
  // With CurrentY at 400, ruleY becomes 405. Both coordinates are kept in the screen's int16
  // fields ruleX and ruleY.
  ruleY = forms::toInt16(CurrentY + 5);
  DrawWidth = 3;
  // A red rule 140 units long, from ruleX to ruleX + 140 at height ruleY, closes the book.
  line(ruleX, ruleY, ruleX + 140, ruleY, QColor(255, 0, 0));
}

}  // namespace malvoret
