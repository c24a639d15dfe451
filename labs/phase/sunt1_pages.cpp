// The pages of the phase-plane laboratory's theory book: nonlinear systems and the ten typical
// characteristics (2 to 7), the phase plane (8 to 11), the singular points with their static
// portraits (12 to 17) and the singular lines (18 to 22).
#include <cmath>

#include "forms/numeric.h"
#include "labs/phase/module.h"
#include "labs/phase/sunt1.h"

namespace derivon {

namespace {

// Every Cyrillic literal of the pages goes through this to become a QString.
QString text(const char* s) { return QString::fromUtf8(s); }

// The captions of the ten characteristics, as the book prints them (the sixth repeats the fifth's).
const QStringList& characteristicCaption(int k) {
  // Entry 0 is empty so that k matches the printed numbers 1 to 10.
  static const std::array<QStringList, 11> captions{{
      {},
      {" 1.   Нелинейная  характеристика  с  ограниченной  амплитудой", "       выходной  величины  или   мощности."},
      {" 2.   Нелинейная  характеристика  с  зоной  нечувствительности  и",
       "       с  ограниченной  амплитудой  выходной  величины  или", "       мощности."},
      {" 3.   Нелинейная  характеристика  с  зоной  нечувствительности."},
      {" 4.   Нелинейная  характеристика  идеального  двухпозиционного", "       поляризованного  реле."},
      {" 5.   Нелинейная  характеристика  двухпозиционного  реле  с", "       гистерезисом."},
      {" 5.   Нелинейная  характеристика  двухпозиционного  реле  с", "       гистерезисом."},
      {" 7.   Нелинейная  характеристика  идеального  трехпозиционного",
       "       поляризованного  реле  с  зоной  нечувствительности."},
      {" 8.   Нелинейная  характеристика  реального   трехпозиционного",
       "       поляризованного  реле  с  зоной  нечувствительности."},
      {" 9.   Нелинейная  характеристика  вызываемая  наличием  люфта", "       или  сухого  трения  в  элементе."},
      {" 10.  Нелинейная  характеристика  нейтрального  электромагнит-", "        ного  реле  с  гистерезисом."},
  }};
  // k must lie in 1..10; it is not checked.
  return captions[k];
}

}  // namespace

const shell::PageTable<Sunt1>& Sunt1::pages() {
  // A range entry passes the page number on, so one member serves pages 4 to 7 and another serves
  // 12 to 16.
  static const shell::PageTable<Sunt1> table{
      {2, &Sunt1::page2},
      {3, &Sunt1::page3},
      {4, 7, &Sunt1::characteristicPage},
      {8, &Sunt1::page8},
      {9, &Sunt1::page9},
      {10, &Sunt1::page10},
      {11, &Sunt1::page11},
      {12, 16, &Sunt1::singularPointPage},
      {17, &Sunt1::page17},
      {18, &Sunt1::page18},
      {19, &Sunt1::page19},
      {20, &Sunt1::page20},
      {21, &Sunt1::page21},
      {22, &Sunt1::page22},
  };
  return table;
}

// ---- Pages 2 to 7: nonlinear systems and their characteristics ----

void Sunt1::page2() {
  ForeColor = QColor(200, 0, 0);
  setFontSize(24);
  setBold(true);
  setItalic(true);
  setUnderline(true);
  CurrentX = 32;
  // The title is printed in two lines; the second starts further left at x = 5.
  CurrentY = 5;
  print(text(" Основные  сведения  из "));
  CurrentX = 5;
  print(text(" теории  автоматического  управления "));

  regular(QColor(0, 0, 255), 14);
  lines({" Нелинейными системами автоматического регулирования называют",
         " системы, динамические процессы в которых описываются нелинейными", " дифференциальными уравнениями."});
  ForeColor = QColor(0, 0, 0);
  lines({" Нелинейные системы значительно разнообразнее и сложнее линейных:",
         " в них возможны процессы, которых не бывает в линейных системах.",
         " Мы будем рассматривать широко распространенный класс нелинейных",
         " систем, состоящих из линейной части с передаточной функцией W(p)",
         " и одного нелинейного элемента (НЭ) со статической характеристикой",
         " u = f(x), где  x - входная, а  u - выходная величина элемента.",
         " Структурная схема такой системы показана на рис. 1."});
  // The diagram goes 3 units below the last text line, so its place follows the length of the text
  // above.
  place(Imf1, 45, CurrentY + 3);
}

void Sunt1::rule(double y) {
  // The rule is drawn 2 wide and the width is reset to 1, so later lines and points are not drawn
  // thick.
  DrawWidth = 2;
  line(1, y, 198, y, QColor(0, 0, 240));
  DrawWidth = 1;
}

void Sunt1::characteristic(int k) {
  ForeColor = QColor(0, 0, 0);
  setFontSize(14);
  CurrentX = 1;
  // The captions start 2 units under the rule that the previous call (or the page head) drew at
  // YTek.
  CurrentY = YTek + 2;
  lines(characteristicCaption(k));
  forms::Image* picture = Imf2[k];
  // The picture hangs 2 units under the captions; characteristic 10's picture is indented 25
  // instead of 45.
  place(picture, CurrentX + (k == 10 ? 25 : 45), CurrentY + 2);
  // place must already have moved the picture, since its new Top and Height set the next rule: a
  // picture with top 40 and height 30 puts YTek at 74.
  YTek = forms::toInt16(picture->Height() + picture->Top() + 4);
  rule(YTek);
}

void Sunt1::page3() {
  setBold(true);
  setUnderline(true);
  setItalic(false);
  ForeColor = QColor(0, 170, 0);
  setFontSize(16);
  CurrentY = 2;
  print(text(" Нелинейные  элементы  и  их  характеристики."));
  setUnderline(false);
  setBold(false);
  // The first rule sits 4 units under the heading, and characteristics 1 and 2 chain downward from
  // it.
  YTek = forms::toInt16(CurrentY + 4);
  rule(YTek);
  characteristic(1);
  characteristic(2);
}

void Sunt1::characteristicPage(shell::Page page) {
  // Characteristics 3 and 4 on page 4, on to 9 and 10 on page 7.
  const int first = 2 * page - 5;
  regular(ForeColor, Font.points);
  // These pages have no heading, so the chain of rules starts at y = 12.
  YTek = 12;
  rule(YTek);
  characteristic(first);
  characteristic(first + 1);
}

// ---- Pages 8 to 11: the phase plane ----

void Sunt1::page8() {
  heading(QColor(0, 0, 255), 18, CurrentX, CurrentY, " Изображение  движений  в  фазовой  плоскости.");
  // An empty print leaves a blank line under the heading.
  print(QString());
  regular(QColor(0, 0, 0), 14);
  lines({" Среди методов исследования нелинейных систем наиболее наглядным",
         " является метод, основанный на представлении движения системы",
         " в фазовом пространстве. Он позволяет сразу увидеть всю картину",
         " возможных движений системы: устойчивые и неустойчивые равновесия,",
         " затухающие и расходящиеся колебания, автоколебания."});
  ForeColor = QColor(0, 170, 0);
  lines({" Метод фазовой плоскости применяется для исследования систем,",
         " которые описываются нелинейными дифференциальными уравнениями", " второго порядка."});
  ForeColor = QColor(220, 0, 0);
  lines({" Фазовой плоскостью называют плоскость, по оси абсцисс которой",
         " откладывается выходная координата системы (или ее ошибка)  x,",
         " а по оси ординат - скорость ее изменения, то есть производная", " y = dx/dt."});
  ForeColor = QColor(0, 0, 0);
  print(text(" Координаты   х   и   y   называют  фазовыми  координатами."));
}

void Sunt1::page9() {
  regular(QColor(0, 0, 0), 14);
  // The picture is placed on the right before the text, and the short lines that follow leave room
  // for it on their left.
  place(Ris12n, CurrentX + 92, CurrentY + 2);
  lines({" Фазовая плоскость дает", " удобный способ наглядного", " изображения движения", " системы. Время  t  на",
         " фазовой плоскости явно", " не откладывается.",
         " Оно входит косвенно:", " каждому моменту  tк  соответствуют значения  x(tк)  и  y(tк),  изображаемые"});
  // run pieces share one line in different colours; runEnd adds the last piece and ends the line.
  run(QColor(0, 0, 0), " в осях  x  и  y  точкой.  При изменении  t  ");
  run(QColor(0, 0, 220), "изображающая точка ");
  runEnd(QColor(0, 0, 0), "пере-");
  run(QColor(0, 0, 0), " мещается по ");
  run(QColor(0, 170, 0), "фазовой плоскости, ");
  runEnd(QColor(0, 0, 0), " прочерчивая на ней линию,");
  run(QColor(0, 0, 0), " называемую ");
  runEnd(QColor(220, 0, 0), " фазовой  траекторией.");
  ForeColor = QColor(0, 0, 0);
  // This picture starts 5 units above the current line, so it sits beside the next short lines.
  place(Ris13n, CurrentX + 126, CurrentY - 5);
  lines(
      {" Совокупность фазовых траекторий,", " построенных для всех или для", " некоторых начальных условий, называют"});
  runEnd(QColor(220, 0, 0), " фазовым  портретом.");
}

void Sunt1::page10() {
  heading(QColor(0, 0, 255), 18, CurrentX, CurrentY, " Свойства  фазовой  плоскости.");
  print(QString());
  regular(QColor(255, 0, 0), 14);
  lines({" 1. Через каждую точку фазовой плоскости, кроме особых точек,",
         "     проходит одна и только одна фазовая траектория.", ""});
  ForeColor = QColor(0, 170, 0);
  lines({" 2. Фазовые траектории не пересекаются между собой, так как",
         "     в каждой точке движение системы определено однозначно.", ""});
  ForeColor = QColor(128, 0, 128);
  lines({" 3. В верхней полуплоскости (y > 0) изображающая точка движется",
         "     слева направо, в нижней (y < 0) - справа налево.", ""});
  ForeColor = QColor(128, 64, 64);
  lines({" 4. Фазовые траектории пересекают ось абсцисс под прямым углом:",
         "     в правой полуплоскости - сверху вниз, в левой - снизу вверх",
         "     (в точках пересечения  dx/dt = 0  и  x  достигает экстремума)."});
  ForeColor = QColor(0, 0, 0);
}

void Sunt1::page11() {
  // The heading is pinned at y = 2 instead of the current line.
  heading(QColor(255, 0, 0), 18, CurrentX, 2, " Особые  точки  фазовой  плоскости.");
  print(QString());
  regular(QColor(0, 0, 0), 14);
  lines({" Особыми называют точки фазовой плоскости, в которых одновременно",
         " обращаются в нуль скорость  y = dx/dt  и ускорение  dy/dt. В этих",
         " точках изображающая точка неподвижна: система находится", " в состоянии равновесия.",
         " Если фазовые траектории, проходящие вблизи особой точки, сходятся",
         " к ней, то равновесие устойчиво; если они расходятся, удаляясь от",
         " особой точки, то равновесие неустойчиво. Вид траекторий вблизи",
         " особой точки определяет характер переходных процессов в системе."});
  ForeColor = QColor(0, 0, 220);
  lines({" На фазовой плоскости может быть несколько особых точек и даже",
         " целые отрезки покоя, состоящие из особых точек."});
  ForeColor = QColor(220, 0, 0);
  lines({" Поэтому для нелинейных систем говорят не об устойчивости системы",
         " в целом, как для линейных, а об устойчивости отдельных ее",
         " состояний равновесия или движений: одна и та же система может",
         " быть устойчива при малых отклонениях и неустойчива при больших."});
  ForeColor = QColor(0, 0, 0);
}

// ---- Pages 12 to 17: the singular points ----

void Sunt1::pointHeading(const char* name) {
  setBold(true);
  setItalic(true);
  setUnderline(true);
  ForeColor = QColor(0, 170, 0);
  setFontSize(18);
  CurrentY = 2;
  // printOn keeps the line open, so the point's name follows on it in red.
  printOn(text(" Особая  точка  "));
  runEnd(QColor(220, 0, 0), name);
  // Body text after the heading is blue at 14 points.
  regular(QColor(0, 0, 220), 14);
}

void Sunt1::singularPointPage(shell::Page page) {
  // Each point: its name in the heading, what the page says of it, and its static portrait.
  struct SingularPoint {
    const char* name;
    QStringList lines;
    void (Sunt1::*portrait)();
    PortraitNames names;
  };
  static const std::array<SingularPoint, 5> points{{
      {"центр.",
       {" Особую точку называют центром, если вокруг нее располагаются",
        " замкнутые фазовые траектории, вложенные одна в другую."},
       &Sunt1::Centr,
       {}},
      {"устойчивый  фокус.",
       {" Особую точку называют устойчивым фокусом, если фазовые",
        " траектории вблизи нее - спирали, которые, закручиваясь,", " неограниченно приближаются к особой точке."},
       &Sunt1::UstFokus,
       {.zero = {-6.5, 4.1}}},  // 0 below left, on the fewest turns
      {"неустойчивый  фокус.",
       {" Особую точку называют неустойчивым фокусом, если фазовые",
        " траектории вблизи нее - спирали, которые раскручиваются,", " неограниченно удаляясь от особой точки."},
       &Sunt1::NeustFokus,
       {.y = {-6, -32.9}, .zero = {-6.2, 2.8}}},  // y over the outer turn, 0 on the fewest turns
      {"устойчивый  узел.",
       {" Особую точку называют узлом, если фазовые траектории вблизи нее",
        " имеют вид кривых, подобных параболам, без витков вокруг нее.",
        " Изображающая точка, двигаясь по ним, неограниченно приближается", " к началу координат: узел устойчивый."},
       &Sunt1::UstUzel,
       {.y = {-5.7, -32.45}}},  // y off the steep trajectory
      {"неустойчивый  узел.",
       {" Особую точку называют узлом, если фазовые траектории вблизи нее",
        " имеют вид кривых, подобных параболам, без витков вокруг нее.",
        " Изображающая точка, двигаясь по ним, неограниченно удаляется", " от начала координат: узел неустойчивый."},
       &Sunt1::NeustUzel,
       // x and y off the trajectories leaving up and right; 0 on the free side, where none leave
       {.x = {32.3, -9.55}, .y = {-5.05, -28.9}, .zero = {1.1, 1}}},
  }};
  // The page table sends only pages 12 to 16 here, so the index is 0 to 4.
  const SingularPoint& point = points[page - 12];
  pointHeading(point.name);
  lines(point.lines);
  // Osi must come before the portrait: it sets XOs and YOs, from which every portrait member
  // draws.
  Osi(point.names);
  // The start frame and the demonstration's axes are drawn before the portrait; the portrait
  // member runs last.
  Vybor();
  OsiDem();
  (this->*point.portrait)();
}

void Sunt1::page17() {
  pointHeading("седло.");
  lines({" Через особую точку типа седло проходят две прямые - асимптоты",
         " фазовых траекторий. Если изображающая точка лежит точно на одной",
         " из них, она движется к началу координат апериодически. По всем",
         " остальным траекториям, подобным гиперболам, изображающая точка", " удаляется от особой точки.",
         " Седло - неустойчивое состояние равновесия: малейший толчок",
         " выводит изображающую точку на одну из уходящих траекторий, и",
         " система все дальше отклоняется от состояния"});
  // The last words stay on the open line, and the red sentence follows them.
  printOn(text(" равновесия.  "));
  runEnd(QColor(220, 0, 0), "Седло  всегда  неустойчиво.");
  ForeColor = QColor(0, 0, 220);
  // The picture is moved to x = 50 and keeps its own top.
  place(sedlo, 50, sedlo->Top());
  // Both caption lines start 4 units past the picture's right edge; the first line is level with
  // its top.
  const double right = sedlo->Left() + sedlo->Width() + 4;
  CurrentX = right;
  CurrentY = sedlo->Top();
  setFontSize(10);
  print(text(" 0 - особая  точка   седло."));
  // Size 14 and black are restored for the second caption.
  setFontSize(14);
  ForeColor = QColor(0, 0, 0);
  CurrentX = right;
  print(text(" Фазовый  портрет"));
}

// ---- Pages 18 to 22: the singular lines ----

void Sunt1::page18() {
  heading(QColor(255, 0, 0), 18, CurrentX, 2, " Особые  линии  фазовой  плоскости.");
  print(QString());
  regular(QColor(0, 0, 255), 14);
  print(text(" 1.  Отрезок  покоя."));
  ForeColor = QColor(0, 0, 0);
  // Each picture of pages 18 to 22 is placed at x = 130, and the short lines beside it are printed
  // on its left.
  place(Lin[0], 130, 30);
  lines({" Кроме особых точек, на фазовой плоскости", " могут быть целые отрезки покоя (красная",
         " линия на рисунке). Каждая точка такого", " отрезка - состояние равновесия. Фазовые",
         " траектории заканчиваются на отрезке покоя,", " и движение прекращается в той его точке,",
         " в которую пришла изображающая точка; такое равновесие устойчиво.",
         " Отрезки покоя появляются в системах, содержащих элементы с зоной",
         " нечувствительности или с сухим трением."});
}

void Sunt1::page19() {
  setBold(true);
  setItalic(true);
  setUnderline(true);
  ForeColor = QColor(0, 0, 255);
  setFontSize(16);
  CurrentY = 2;
  print(text(" 2. Предельные  циклы."));
  regular(QColor(170, 0, 0), 14);
  lines({" Предельным циклом называют изолированную замкнутую фазовую",
         " траекторию, к которой приближаются или от которой удаляются", " все соседние фазовые траектории.", ""});
  // runEnd on its own prints a whole line in its colour.
  runEnd(QColor(0, 170, 0), " 2а.   Устойчивый  предельный  цикл.");
  runEnd(QColor(0, 0, 0), "         (Красная  фазовая  траектория ).");
  // The picture goes at y = 60, under the definition and the heading of 2а.
  place(Lin[1], 130, 60);
  lines({" Начало координат здесь - неустойчивое", " равновесие: изображающая точка не может",
         " в нем остаться, и движение не прекращается.", " Фазовые траектории, начинающиеся внутри",
         " и снаружи цикла, неограниченно приближаются", " к нему, а изображающая точка, попавшая на",
         " цикл, уже не сходит с него. Устойчивый предельный цикл соответствует",
         " периодическому движению с постоянными амплитудой и частотой,",
         " которое устанавливается при любых начальных условиях, то есть"});
  run(QColor(0, 0, 0), " устойчивым  ");
  run(QColor(210, 0, 0), " автоколебаниям  ");
  runEnd(QColor(0, 0, 0), " в  системе.");
}

void Sunt1::page20() {
  regular(QColor(0, 170, 0), 14);
  print(text(" 2б.   Неустойчивый  предельный  цикл."));
  ForeColor = QColor(0, 0, 0);
  print(text("         (Черная  фазовая  траектория )."));
  print(QString());
  // Page 20 has no heading, so its picture sits higher, at y = 37.
  place(Lin[2], 130, 37);
  lines({" Начало координат здесь - устойчивое", " состояние равновесия. Неустойчивый",
         " предельный цикл служит границей области", " начальных условий, при которых переходный",
         " процесс затухает. Фазовые траектории", " удаляются от этого цикла в обе стороны:",
         " внутрь - к началу координат, наружу -", " в бесконечность. Изображающая точка может двигаться по циклу",
         " лишь теоретически: малейшее отклонение уводит ее с него.",
         " При малых начальных отклонениях в системе возникают затухающие",
         " колебания, при больших (за пределами цикла) - расходящиеся,", " и система в этом случае неустойчива."});
}

void Sunt1::page21() {
  regular(QColor(0, 170, 0), 14);
  print(text(" 2в.   Два   предельных  цикла."));
  ForeColor = QColor(0, 0, 0);
  lines({"         Устойчивый  предельный  цикл -", "         -красная  фазовая  траектория.",
         "         Неустойчивый предельный цикл -", "         -черная  фазовая  траектория .", ""});
  // The same place as on page 20, beside the lines that follow.
  place(Lin[3], 130, 37);
  lines({" Состояние равновесия в начале", " координат устойчиво при малых", " отклонениях: если изображающая точка",
         " находится внутри черного цикла,", " колебания затухают. При больших отклонениях, за пределами",
         " неустойчивого цикла, изображающая точка переходит на внешний",
         " устойчивый предельный цикл, и в системе устанавливаются",
         " автоколебания: система устойчива в малом и неустойчива в большом."});
}

void Sunt1::page22() {
  regular(QColor(0, 170, 0), 14);
  print(text(" 2г.   Особая  точка  типа  центр  и  два  седла."));
  print(QString());
  ForeColor = QColor(0, 0, 0);
  lines({" На таком фазовом портрете есть особая", " точка типа центр и два седла  С1  и  С2.",
         " Устойчивого равновесия в системе нет:", " около центра колебания не затухают."});
  // Placed after the first lines, still at y = 37, so it stands beside both paragraphs.
  place(Lin[4], 130, 37);
  ForeColor = QColor(0, 0, 210);
  lines(
      {" Фазовые траектории, отделяющие области", " устойчивых и неустойчивых движений,", " называют сепаратрисами."});
  ForeColor = QColor(0, 0, 0);
}

// ---- The static portraits of pages 12 to 16 ----

void Sunt1::Osi(const PortraitNames& names) {
  XOs = 50;
  // Every static portrait draws from this fixed origin.
  YOs = 90;
  // The horizontal axis spans 35 units each side of the origin; the vertical one spans 30.
  axes(XOs, YOs, -35, 35);
  axisName(XOs + names.x.x(), YOs + names.x.y(), 12, QStringLiteral("x"));
  axisName(XOs + names.y.x(), YOs + names.y.y(), 12, QStringLiteral("y"));
  axisName(XOs + names.zero.x(), YOs + names.zero.y(), 8, QStringLiteral("0"));
  // The caption goes 23 left and 36 below the origin, under the portrait.
  label(XOs - 23, YOs + 36, 14, text("Фазовый  портрет"));
}

void Sunt1::arrowhead(const QColor& color, double tx, double ty, double b1x, double b1y, double b2x, double b2y) {
  // Offsets are added to YOs without a sign change, so a negative y is above the origin on screen.
  line(XOs + tx, YOs + ty, XOs + b1x, YOs + b1y, color);
  lineTo(XOs + tx, YOs + ty, color);
  lineTo(XOs + b2x, YOs + b2y, color);
}

void Sunt1::portraitCaption(double dy, const char* s) {
  // dy is measured down from the origin: 28 for the centre and foci, 32 for the nodes, which reach
  // further down.
  CurrentX = XOs - 23;
  CurrentY = YOs + dy;
  setFontSize(8);
  // The point's caption is left blue at 8 points.
  ForeColor = QColor(0, 0, 255);
  print(text(s));
}

void Sunt1::Centr() {
  DrawWidth = 1;
  // Three circles of radius 10, 20 and 30 make the nested closed trajectories.
  for (int r = 10; r <= 30; r += 10) circle(XOs, YOs, r, design::kTrajectory, 0.5);
  // One arrowhead on each circle, all in the upper right, give the direction of motion.
  arrowhead(design::kTrajectory, 10, -20, 7, -22, 7, -19);
  arrowhead(design::kTrajectory, 7, -13, 4, -15, 4, -12);
  arrowhead(design::kTrajectory, 5, -6, 2, -8, 2, -5);
  portraitCaption(28, "0 - особая точка    центр");
}

namespace {

// The spirals of the foci: spiral 1 scaled by `s`, spiral 2 unscaled with the coordinates
// exchanged, both drawn segment by segment from the previous point (p, q).
struct Spiral {
  double amplitude;  // 25 stable, 3 unstable
  double growth;     // -1 stable (e^(-i/100)), +1 unstable
  double scale;      // of spiral 1
  float p, q;        // the previous point
};

}  // namespace

static void drawSpirals(Sunt1& s, Spiral spiral) {
  s.DrawWidth = 1;
  // The start point is the spiral's own point at i = 0 for the stable focus: radius 25 gives (0,
  // 25), so its first segment has zero length. The unstable one starts at (0, 0) and its first
  // segment runs out to (0, 3).
  float p = spiral.p, q = spiral.q;
  // Sch and KoorX/KoorY are members used as scratch. 201 points at i/10 radians cover 20 radians,
  // a little over three turns.
  for (s.Sch = 0; s.Sch <= 200; ++s.Sch) {
    const double i = s.Sch;
    // The stable radius falls from 25 to 25·e^-2 ≈ 3.4; the unstable one grows from 3 to 3·e^2 ≈
    // 22.2.
    const double radius = spiral.amplitude * std::exp(spiral.growth * i / 100);
    s.KoorX = forms::single(radius * std::sin(i / 10));
    s.KoorY = forms::single(radius * std::cos(i / 10));
    const double k = spiral.scale;
    // Spiral 1 subtracts y from YOs, so positive y points up. With scale 1.25 the unstable spiral
    // ends near radius 22.2·1.25 ≈ 27.7.
    s.line(s.XOs + k * p, s.YOs - k * q, s.XOs + k * s.KoorX, s.YOs - k * s.KoorY, design::kTrajectory);
    // Swapping the coordinates and adding x to YOs maps (x, y) to (y, -x): spiral 2 is the
    // unscaled spiral turned a quarter turn clockwise.
    s.line(s.XOs + double(q), s.YOs + double(p), s.XOs + double(s.KoorY), s.YOs + double(s.KoorX), design::kTrajectory);
    // The end point becomes the start of the next segment, kept in float like KoorX and KoorY.
    p = s.KoorX;
    q = s.KoorY;
  }
}

void Sunt1::UstFokus() {
  // Spiral 1 is shrunk to 0.8, so at i = 0 it starts at radius 20 while spiral 2 starts at 25.
  drawSpirals(*this, Spiral{25, -1, 0.8, 0, 25});
  arrowhead(design::kTrajectory, 24, 5, 24, 1, 26, 2);
  arrowhead(design::kTrajectory, 17, -2, 15, -6, 18, -6);
  portraitCaption(28, "0 - особая точка   устойчивый  фокус.");
}

void Sunt1::NeustFokus() {
  // Spiral 1 is enlarged to 1.25, so the two spirals start at radius 3.75 and 3.
  drawSpirals(*this, Spiral{3, 1, 1.25, 0, 0});
  arrowhead(design::kTrajectory, 19, -19, 15, -20, 16, -23);
  arrowhead(design::kTrajectory, 19, 9, 19, 5, 21, 5);
  portraitCaption(28, "0 - особая точка   неустойчивый  фокус.");
}

namespace {

// A polyline of the node portraits, offsets from the origin; two points make a straight line.
using Offsets = std::initializer_list<QPointF>;

// An arrowhead: tip, barb 1, barb 2.
struct Barbs {
  double tx, ty, b1x, b1y, b2x, b2y;
};

}  // namespace

static void nodeLines(Sunt1& s, std::initializer_list<Offsets> lines) {
  for (const Offsets& points : lines) {
    // previous points into the list being walked, which lives for the whole call. A list with one
    // point draws nothing.
    const QPointF* previous = nullptr;
    for (const QPointF& p : points) {
      if (previous)
        s.line(s.XOs + previous->x(), s.YOs + previous->y(), s.XOs + p.x(), s.YOs + p.y(), design::kTrajectory);
      previous = &p;
    }
  }
}

void Sunt1::UstUzel() {
  DrawWidth = 1;
  // The two-point lists are straight lines through the origin; the longer ones run in from the
  // edge and bend round near it.
  nodeLines(*this, {{{8, 30}, {-8, -30}},
                    {{32, 8}, {-32, -8}},
                    {{5, -30}, {13, 0}, {12, 2}, {10, 3}},
                    {{15, -30}, {23, 0}, {23, 2}, {22, 4}, {20, 6}},
                    {{-20, -30}, {20, 30}},
                    {{-30, -30}, {30, 30}},
                    {{-30, -15}, {30, 15}},
                    {{-5, 30}, {-13, 0}, {-12, -2}, {-10, -3}},
                    {{-15, 30}, {-23, 0}, {-23, -2}, {-22, -4}, {-20, -5}}});
  // The top row of tips at y = -20 has barbs above them, and the bottom row at y = 19 has barbs
  // below, so the arrows point toward the origin.
  const Barbs barbs[] = {{-5, -20, -7, -23, -5, -23}, {-13, -20, -16, -22, -14, -23}, {-20, -20, -23, -21, -21, -23},
                         {8, -20, 6, -23, 8, -23},    {18, -20, 16, -23, 18, -23},    {-18, 19, -18, 22, -16, 22},
                         {-8, 19, -8, 22, -6, 22},    {5, 19, 5, 22, 7, 22},          {13, 19, 13, 22, 16, 22},
                         {20, 19, 20, 22, 22, 21},    {21, 10, 22, 13, 24, 10},       {28, 7, 31, 6, 31, 9},
                         {-28, -7, -31, -9, -31, -6}, {-28, -14, -31, -17, -31, -13}};
  for (const Barbs& b : barbs) arrowhead(design::kTrajectory, b.tx, b.ty, b.b1x, b.b1y, b.b2x, b.b2y);
  portraitCaption(32, "0 - особая точка   устойчивый  узел.");
}

void Sunt1::NeustUzel() {
  DrawWidth = 1;
  // Mostly the stable node's lines with y negated.
  nodeLines(*this, {{{-8, 30}, {8, -30}},
                    {{-32, 8}, {32, -8}},
                    {{5, 30}, {13, 0}, {12, -2}, {10, -3}},
                    {{15, 30}, {23, 0}, {23, -2}, {22, -4}, {20, -5}},
                    {{-30, 30}, {30, -30}},
                    {{-30, 15}, {30, -15}},
                    {{-5, -30}, {-13, 0}, {-12, 2}, {-10, 3}},
                    {{-15, -30}, {-23, 0}, {-23, 2}, {-22, 4}, {-20, 5}}});
  // Tips at y = 19 have barbs above them and tips at y = -18 have barbs below, so these arrows
  // point away from the origin.
  const Barbs barbs[] = {{-5, 19, -3, 16, -5, 15},       {8, 19, 10, 17, 8, 16},       {18, 19, 20, 17, 18, 16},
                         {-19, 19, -16, 18, -18, 16},    {-26, 13, -23, 13, -24, 10},  {-29, 7, -26, 8, -27, 5},
                         {-18, -18, -20, -15, -18, -15}, {-8, -18, -10, -15, -8, -15}, {5, -18, 3, -15, 5, -15},
                         {18, -18, 15, -17, 17, -15},    {29, -14, 26, -14, 27, -11},  {29, -7, 26, -8, 26, -4}};
  for (const Barbs& b : barbs) arrowhead(design::kTrajectory, b.tx, b.ty, b.b1x, b.b1y, b.b2x, b.b2y);
  portraitCaption(32, "0 - особая точка   неустойчивый  узел.");
}

}  // namespace derivon
