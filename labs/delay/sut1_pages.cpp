// The pages of the delay-system laboratory's theory book: systems with a delay and the pure delay
// link (1), their stability and the Mikhailov and Nyquist criteria (2, 3), the amplitude-phase
// characteristic with a delay (3, 4), the critical delay time found graphically (4 to 6) and the
// reading list (7). Each page is a member of Sut1 entered in the table below.
#include "labs/delay/sut1.h"

namespace wendolt {

const shell::PageTable<Sut1>& Sut1::pages() {
  static const shell::PageTable<Sut1> table{
      {1, &Sut1::page1}, {2, &Sut1::page2}, {3, &Sut1::page3}, {4, &Sut1::page4},
      {5, &Sut1::page5}, {6, &Sut1::page6}, {7, &Sut1::page7},
  };
  return table;
}

// ---- Placing the pictures ----

void Sut1::body() { regular(QColor(0, 0, 0), 14); }

void Sut1::inLine(forms::Image* picture, double down, double textFrom, double up) {
  place(picture, CurrentX, CurrentY + down);
  CurrentX = picture->Left() + textFrom;
  CurrentY = picture->Top() - up;
}

void Sut1::symbolInLine(int index, double down, double textFrom, double up) {
  imf6Index = static_cast<std::int16_t>(index);
  inLine(Imf6[imf6Index], down, textFrom, up);
}

double Sut1::display(forms::Image* picture, double left, double down) {
  place(picture, left, CurrentY + down);
  return picture->Top();
}

void Sut1::formulaNumber(double y, int n) { textAt(170, y, QStringLiteral("(  %1  )").arg(n)); }

void Sut1::figure2Caption() {
  textAt(Imf8->Left() + Imf8->Width() / 2 - 10, Imf8->Top() + Imf8->Height() + 3, QStringLiteral("Рис. 2."));
}

// ---- Pages ----

// Systems with a delay; the transfer function of the pure delay link.
void Sut1::page1() {
  typeStyle(24, true, true, true, QColor(200, 0, 0));
  CurrentX = 32;
  CurrentY = 5;
  print(QStringLiteral(" Основные  сведения  из "));
  CurrentX = 5;
  print(QStringLiteral(" теории  автоматического  управления "));
  print(QString());

  body();
  lines({QStringLiteral("     Кроме систем автоматического управления с сосредоточенными"),
         QStringLiteral(" параметрами, на практике часто встречаются системы с запаздыванием,"),
         QStringLiteral(" в которых выходная величина звена откликается на изменение вход-"),
         QStringLiteral(" ной лишь спустя некоторое время. Звенья с запаздыванием встреча-"),
         QStringLiteral(" ются в технологических конвейерных установках, в системах магнит-"),
         QStringLiteral(" ной записи и воспроизведения, в гидравлических системах."),
         QStringLiteral("     Передаточная функция звена чистого запаздывания имеет"), QStringLiteral(" вид :")});
  const double top = display(Imf1, 70, -3);
  formulaNumber(top + 5, 1);
  CurrentX = 0;
  CurrentY = top + 23;
  lines({QStringLiteral("     Звено чистого запаздывания устойчиво, но относится к неминимально-"),
         QStringLiteral(" фазовым звеньям: его фазовый сдвиг растет пропорционально частоте.")});
}

// Stability; the Mikhailov and Nyquist criteria for a system with a delay.
void Sut1::page2() {
  body();
  lines({QStringLiteral("     Условием устойчивости системы с запаздыванием, как и любой"),
         QStringLiteral(" линейной системы, является отсутствие корней характеристического"),
         QStringLiteral(" уравнения в правой полуплоскости комплексной переменной p."),
         QStringLiteral(" В этом отношении системы с запаздыванием не отличаются от обычных"),
         QStringLiteral(" линейных систем без запаздывания. Однако характеристическое уравне-")});
  printOn(QStringLiteral(" ние  для  системы  с  запаздыванием  -  "));
  runEnd(QColor(0, 0, 255), QStringLiteral(" трансцендентное."));
  ForeColor = QColor(0, 0, 0);
  print(QStringLiteral(" Поэтому к таким системам неприменимы алгебраические критерии"));
  printOn(QStringLiteral(" устойчивости.  Использование  принципа  аргумента  при   "));
  place(Imf2, CurrentX, CurrentY + 2);
  CurrentX = 1;
  CurrentY = Imf2->Top() + 10;
  print(QStringLiteral("приводит к обычной формулировке критерия Михайлова."));
  lines({QStringLiteral("     Формулировка критерия Найквиста для частотного годографа"),
         QStringLiteral(" разомкнутой системы также остается справедливой для систем"),
         QStringLiteral(" с запаздыванием. Если передаточная функция разомкнутой системы"),
         QStringLiteral(" может быть записана в виде")});
  const double top = display(Imf3, 60, 3);
  formulaNumber(top + 8, 2);
  textAt(50, top + 30, QStringLiteral("применение критерия  Найквиста для определения"));
}

// The frequency transfer function with a delay; its hodograph from that without the delay.
void Sut1::page3() {
  body();
  lines({QStringLiteral(" устойчивости более удобно. Частотная передаточная функция системы"),
         QStringLiteral(" с запаздыванием при этом записывается в виде")});
  const double top = display(Imf4, 50, 3);
  formulaNumber(top + 8, 3);
  CurrentX = 1;
  CurrentY = top + 32;
  lines({QStringLiteral("     Из выражения (3) следует, что для построения амплитудно-фазовой"),
         QStringLiteral(" характеристики системы с запаздыванием нужно построить годограф"),
         QStringLiteral(" системы без запаздывания")});
  CurrentX = 1;
  CurrentY = display(Imf5, 60, 3) + 32;
  print(QStringLiteral("и повернуть каждый вектор этого годографа по часовой стрел-"));
  printOn(QStringLiteral(" ке  на  угол   "));
  symbolInLine(1, 3, 15, 2);
  print(QStringLiteral("   ( см.  рис.1 )."));
  printOn(QStringLiteral("      При возрастании  "));
  symbolInLine(2, 2, 10, 2);
  print(QStringLiteral(" угол поворота  увеличивается.   Поскольку"));
  printOn(QStringLiteral(" при  больших  значениях   частоты,  модуль  "));
  symbolInLine(3, 2, 20, 2);
  print(QStringLiteral("  обычно  мал,"));
  linesAt(50, {QStringLiteral("то  годограф  системы  с  запаздыванием  закру-"),
               QStringLiteral("чивается  вокруг  нуля.")});
}

// Рис. 1; the critical delay time.
void Sut1::page4() {
  body();
  const double top = display(Imf7, 60, -5);
  textAt(26, top + 32, QStringLiteral("Рис. 1."));
  CurrentX = 1;
  CurrentY = top + 95;
  lines({QStringLiteral("     Так как годограф системы с запаздыванием закручивается вокруг"),
         QStringLiteral(" начала координат, устойчивость системы ухудшается: амплитудно-"),
         QStringLiteral(" фазовая характеристика с ростом запаздывания приближается к точке"),
         QStringLiteral(" ( -1; j0 ).  По амплитудно-фазовой характеристике сис-")});
  printOn(QStringLiteral(" темы  без  запаздывания   "));
  symbolInLine(3, 2, 20, 2);
  print(QStringLiteral("  можно легко  найти  критическое  время"));
  printOn(QStringLiteral(" время  запаздывания  "));
  // The text goes on a blank's width and more after the symbol: a dash reads there, a comma
  // would stand alone.
  symbolInLine(4, 3, 13, 3);
  lines({QStringLiteral("- такое время запаздывания, при котором"),
         QStringLiteral(" система выходит на границу устойчивости.")});
}

// How to find the critical delay time: steps 1 and 2 over Рис. 2.
void Sut1::page5() {
  body();
  lines({QStringLiteral("     Для определения критического времени запаздывания по ампли-"),
         QStringLiteral(" тудно-фазовой характеристике системы без запаздывания необходимо:"),
         QStringLiteral(" 1.  построить амплитудно-фазовую характеристику  системы  без"),
         QStringLiteral("      запаздывания  ( синяя кривая на рис.2 );"),
         QStringLiteral(" 2.  из точки  -1, j0  провести  дугу  единичного  радиуса  ( красная"),
         QStringLiteral("      кривая  на  рис.2 )  до  пересечения  с  амплитудно-фазовой"),
         QStringLiteral("      характеристикой;")});
  place(Imf8, 60, CurrentY + 5);
  figure2Caption();
}

// Steps 3 to 5 beside Рис. 2; the critical delay time by formula (4).
void Sut1::page6() {
  body();
  place(Imf8, 105, CurrentY + 2);
  figure2Caption();
  CurrentX = 1;
  CurrentY = 10;
  lines({QStringLiteral(" 3.  из  начала  координат  в  точку"),
         QStringLiteral("      пересечения  дуги  с  амплитуд-"), QStringLiteral("      но-фазовой  характеристикой"),
         QStringLiteral("      провести  прямую  и  измерить")});
  printOn(QStringLiteral("      угол   "));
  symbolInLine(5, 3, 6, 2);
  print(QStringLiteral(";"));
  lines({QStringLiteral(" 4.  в точке пересечения  дуги  с"), QStringLiteral("      амплитудно-фазовой  характе-"),
         QStringLiteral("      ристикой  отсчитать  значение")});
  printOn(QStringLiteral("      частоты  "));
  symbolInLine(6, 3, 10, 3);
  print(QStringLiteral(",  называемой  в"));
  print(QStringLiteral("     этом случае  критической ."));
  // Step 5 runs across the page under the figure's caption, a line lower than the column
  // beside the figure would put it.
  print(QString());
  print(QStringLiteral(" 5.   по  выражению  4   определить  критическое  время  запазды-"));
  printOn(QStringLiteral("        вания   "));
  symbolInLine(4, 3, 10, 3);
  print(QStringLiteral("."));
  const double top = display(Imf9, CurrentX + 80, 10);
  formulaNumber(top + 8, 4);
  // The angle is measured on the figure in degrees, but τкр = φ / ωкр holds with φ in radians;
  // Рис. 2 gives the example.
  CurrentX = 0;
  CurrentY = top + Imf9->Height() + 2;
  print(QStringLiteral(" Угол  φ  берется  в  радианах:  на рис. 2   φ = 120° = 2,09 рад."));
}

// The reading list.
void Sut1::page7() {
  body();
  lines({QStringLiteral("     Полные сведения о системах с запаздыванием, их анализе и синтезе"),
         QStringLiteral(" приведены в литературе по теории автоматического управления."), QStringLiteral(" Например :"),
         QStringLiteral(" 1. Бесекерский В.А., Попов Е.П. Теория систем автоматического"),
         QStringLiteral("     регулирования. - М.: Наука, 1975. - С. 152 - 163."),
         QStringLiteral(" 2. Теория автоматического управления. Ч. 1. Теория линейных систем"),
         QStringLiteral("     автоматического управления / Под ред. А.А. Воронова. - М.:"),
         QStringLiteral("     Высшая школа, 1986. - С. 205 - 213."),
         QStringLiteral(" 3. Юревич Е.И. Теория автоматического управления. - Л.: Энергия,"),
         QStringLiteral("     1975. - С. 180 - 186.")});
}

}  // namespace wendolt
