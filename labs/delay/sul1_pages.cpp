// The pages of the delay-system laboratory's manual: the work and its goal (1), the stand and its
// parts (3, 5 to 11), the task (12) with Table 1 (13), the preparation (14), the procedure (15 to
// 18) and the report (21). Each page is a member of Sul1 entered in the table below.
#include "labs/delay/sul1.h"

namespace wendolt {

// Maps each page number to the member that draws it: seventeen entries, pages 1, 3, 5 to 18 and
// 21, so pages 2, 4, 19 and 20 have no entry here. printPage passes the requested page and this
// screen to the table's draw.
const shell::PageTable<Sul1>& Sul1::pages() {
  // A function-local static: it is built on the first call only, every Sul1 shares it, and it
  // lives until the program ends, so the returned reference stays valid.
  static const shell::PageTable<Sul1> table{
      {1, &Sul1::page1},   {3, &Sul1::page3},   {5, &Sul1::page5},   {6, &Sul1::page6},   {7, &Sul1::page7},
      {8, &Sul1::page8},   {9, &Sul1::page9},   {10, &Sul1::page10}, {11, &Sul1::page11}, {12, &Sul1::page12},
      {13, &Sul1::page13}, {14, &Sul1::page14}, {15, &Sul1::page15}, {16, &Sul1::page16}, {17, &Sul1::page17},
      {18, &Sul1::page18}, {21, &Sul1::page21},
  };
  return table;
}

void Sul1::body(double x) {
  regular(QColor(0, 0, 0), 14);
  CurrentX = x;
}

// With the larger time constants the critical delay lies beyond the largest delay the stand sets.
void Sul1::noGrowthUpToTheLargestDelay() {
  // The note is blue. Black is set again at the end so the caller's next text is not left blue.
  // Page 17 ends with this note, and page 18 calls it and then keeps printing.
  ForeColor = QColor(0, 0, 200);
  // The 10 s here is the top of the delay range that page 5 gives: 0 to 10 s in steps of 0.5 s.
  lines({QStringLiteral(" Если и при наибольшем времени запаздывания 10 с колебания не"),
         QStringLiteral(" нарастают, запишите: критическое время запаздывания больше 10 с.")});
  ForeColor = QColor(0, 0, 0);
}

// ---- Pages ----

// The title of the work and its goal; everything bold.
void Sul1::page1() {
  // Three groups, with a number paired to each line: the title in four lines, the goal in three,
  // then the two course sections the goal names.
  printTitlePage({{23, QStringLiteral("ИССЛЕДОВАНИЕ  СИСТЕМЫ")},
                  {46, QStringLiteral("АВТОМАТИЧЕСКОГО")},
                  {51, QStringLiteral("РЕГУЛИРОВАНИЯ")},
                  {43, QStringLiteral("С   ЗАПАЗДЫВАНИЕМ")}},
                 {{65, QStringLiteral(" углубить   и   расширить   знания   по")},
                  {68, QStringLiteral("следующим  разделам  курса   Теория")},
                  {68, QStringLiteral("автоматического  управления :")}},
                 {{68, QStringLiteral(" 1)  звенья  с  запаздыванием ;")},
                  {68, QStringLiteral(" 2) системы  с  запаздыванием .")}});
  // Black again after the title page, whatever colour printTitlePage left. Some pages, such as 15
  // and 21, never set a colour themselves.
  ForeColor = QColor(0, 0, 0);
}

// What the stand contains; the next page shows it.
void Sul1::page3() {
  // The description heading comes from the shared layout; the body below it starts 5 units in.
  printDescriptionHeading();

  body(5);
  // The empty QString in the list is a blank line between the opening sentence and the list of the
  // stand's parts.
  lines({QStringLiteral("Общий вид виртуального лабораторного стенда показан на"),
         QStringLiteral(" следующей странице. Стенд для исследования системы с запаздыванием"),
         QStringLiteral(" содержит:"), QString(), QStringLiteral(" - объект  регулирования;"),
         QStringLiteral(" - регулятор;"), QStringLiteral(" - задающее  устройство;"), QStringLiteral(" - осциллограф;"),
         QStringLiteral(" - выключатель  SA;"), QStringLiteral(" - кнопку  выбора  режима.")});

  // The text says the stand is shown on the next page. Page 4 has no entry in the table above.
  printStandOnNextPage();
  // Reset to black in case printStandOnNextPage changed the colour.
  ForeColor = QColor(0, 0, 0);
}

// The object and how its delay time is set.
void Sul1::page5() {
  // The object's heading in red, then an empty print before the body starts at x 5.
  heading(QColor(220, 0, 0), 18, 2, 5, QStringLiteral("Объект  регулирования."));
  print(QString());

  body(5);
  lines({QStringLiteral("Объект регулирования представляет собой апериодическое звено"),
         QStringLiteral(" первого порядка, к которому последовательно подключено звено"),
         QStringLiteral(" чистого запаздывания с изменяемым временем запаздывания."),
         QStringLiteral(" Время запаздывания устанавливается в режиме"), QStringLiteral(" < Исходное  положение >.")});
  // The how-to for setting the delay is set off in blue. Black comes back for the closing sentence
  // on the range.
  ForeColor = QColor(0, 0, 230);
  lines({QStringLiteral("     Для установки времени запаздывания подведите курсор мыши"),
         QStringLiteral(" к кнопке <установка  времени  запаздывания> и щелкните левой"),
         QStringLiteral(" клавишей мыши. В открывшемся окне кнопками прокрутки выберите"),
         QStringLiteral(" нужное время запаздывания и зафиксируйте его, щелкнув мышью"),
         QStringLiteral(" по выбранной цифре: ее поле должно окраситься в темный цвет."),
         QStringLiteral(" Затем щелкните по кнопке < возврат >: окно закроется, и"),
         QStringLiteral(" установленное время запаздывания вступит в действие.")});
  ForeColor = QColor(0, 0, 0);
  // 0 to 10 s in steps of 0.5 s gives 21 possible delays: 0, 0.5, 1, ... 10.
  lines({QStringLiteral("     Время запаздывания можно устанавливать от 0 до 10 секунд"),
         QStringLiteral(" с шагом 0,5 секунды.")});
}

// The four regulators; setting the type and the parameters.
void Sul1::page6() {
  // Unlike pages 5 and 7, no empty print follows this heading before the body.
  heading(QColor(220, 0, 0), 18, 2, 5, QStringLiteral("Регулятор."));

  body(7);
  lines({QStringLiteral("Регулятор может быть пропорциональным (П), пропорционально-"),
         QStringLiteral(" интегральным (ПИ), пропорциональным с введением первой"),
         QStringLiteral(" производной (ПД) или интегральным (И); передаточная функция"),
         QStringLiteral(" регулятора показана в его окне. Тип и параметры устанавливаются в"),
         QStringLiteral(" режиме   < Исходное  положение >.")});
  // Each instruction has its own colour: blue for choosing the type, green for the parameters, and
  // black again at the end of the page.
  ForeColor = QColor(0, 0, 200);
  lines({QStringLiteral("     Для установки типа регулятора подведите курсор мыши к кнопке"),
         QStringLiteral(" < установка  W(p) > и щелкайте левой клавишей мыши, пока на"),
         QStringLiteral(" регуляторе не появится нужная передаточная функция.")});
  ForeColor = QColor(0, 194, 104);
  lines({QStringLiteral("     Для установки параметров регулятора подведите курсор мыши"),
         QStringLiteral(" к кнопке <установка  параметров> и щелкните левой клавишей:"),
         QStringLiteral(" откроется окно установки параметров. Параметры вступают"),
         QStringLiteral(" в действие при нажатии кнопки < возврат >, закрывающей окно."),
         QStringLiteral(" В окне кнопками прокрутки установите нужные значения пара-"),
         QStringLiteral(" метров и зафиксируйте каждое из них, щелкнув мышью по уста-"),
         QStringLiteral(" новленной цифре; при этом поле с выб-")});
  // The sentence broken at a hyphen goes on in lines that start at x 54 rather than at the body's
  // margin of 7.
  linesAt(54, {QStringLiteral(" ранной  цифрой  должно  окраситься  в  темный"), QStringLiteral("цвет.")});
  ForeColor = QColor(0, 0, 0);
}

// The setting device and the loop switch SA.
void Sul1::page7() {
  heading(QColor(220, 0, 0), 18, 2, 5, QStringLiteral("Задающее  устройство."));
  print(QString());

  body(7);
  // The last, empty entry leaves a blank line before the switch's heading.
  lines({QStringLiteral("Задающее устройство служит для установки напряжения, пода-"),
         QStringLiteral(" ваемого на вход системы регулирования. Напряжение можно"),
         QStringLiteral(" устанавливать от 0 до 10 В с шагом 1 В. Для установки напря-"),
         QStringLiteral(" жения поставьте курсор на движок задающего устройства, нажмите"),
         QStringLiteral(" левую клавишу мыши и, не отпуская ее, переместите движок"),
         QStringLiteral(" в нужное положение, после чего отпустите клавишу."),
         QStringLiteral(" Установленное напряжение отображается на индикаторе"),
         QStringLiteral(" задающего устройства."), QString()});

  // The switch's heading is drawn in place with typeStyle in green rather than by heading, and
  // starts at x 2.
  typeStyle(18, true, true, true, QColor(0, 180, 0));
  CurrentX = 2;
  print(QStringLiteral("Выключатель  SA."));
  print(QString());

  // Brings back the body's black regular type after the heading's style, before the switch's
  // paragraph.
  body(7);
  lines({QStringLiteral("Выключатель SA служит для размыкания и замыкания системы."),
         QStringLiteral(" Чтобы разомкнуть или замкнуть систему, поставьте курсор")});
  // The last two lines start at x 50, the same kind of shifted continuation as on page 6 but with
  // a different offset.
  linesAt(50, {QStringLiteral("внутрь пунктирного прямоугольника"), QStringLiteral("и щелкните левой клавишей мыши.")});
}

// The oscilloscope, its beams and the continuous sweep.
void Sul1::page8() {
  // This heading is green, where pages 5 to 7 use red.
  heading(QColor(0, 170, 0), 18, 2, 2, QStringLiteral("Осциллограф."));

  body(7);
  lines({QStringLiteral("Двухлучевой осциллограф служит для наблюдения процессов"),
         QStringLiteral(" в системе регулирования. На экран осциллографа нанесена"),
         QStringLiteral(" масштабная сетка. На первый вход осциллографа подается"),
         QStringLiteral(" напряжение задающего устройства, на второй - выходная"),
         QStringLiteral(" величина системы. Напряжение задающего устройства рисует"),
         QStringLiteral(" луч синего цвета, выходную величину системы - луч красного"),
         QStringLiteral(" цвета, а нулевой уровень отмечает луч желтого цвета."),
         QStringLiteral(" Нулевой уровень расположен на две клетки выше нижнего края экрана.")});
  // Red for the sentence on when the sweep runs, black for the two sweep modes, and orange for the
  // continuous mode. Each colour lasts only until the next assignment.
  ForeColor = QColor(240, 0, 0);
  print(QStringLiteral(" Развертка  осциллографа  включается  в  режиме  <РАБОТА>."));
  ForeColor = QColor(0, 0, 0);
  print(QStringLiteral(" Возможны  два  режима  развертки:  непрерывный  и  ждущий."));
  ForeColor = QColor(255, 128, 0);
  lines({QStringLiteral("     В непрерывном режиме, когда лучи доходят до правого края"),
         QStringLiteral(" экрана, экран очищается, а система продолжает работать:"),
         QStringLiteral(" лучи снова начинают движение от левого края экрана, и процесс"),
         QStringLiteral(" в системе при этом не прерывается.")});
  // Black again, so the page ends in the default text colour.
  ForeColor = QColor(0, 0, 0);
}

// The waiting sweep, the sweep mode key and lamps, the time marks.
void Sul1::page9() {
  // No heading: the page goes on with page 8's text on the sweep, at the same margin of 7.
  body(7);
  // Pink for the waiting mode, grey-green for the mode key and its lamps, and black for the time
  // marks.
  ForeColor = QColor(255, 0, 128);
  lines({QStringLiteral("В ждущем режиме, когда лучи доходят до правого края экрана,"),
         QStringLiteral(" развертка останавливается и процессы в системе прекращаются."),
         QStringLiteral(" Для продолжения наблюдения в этом режиме служит кнопка"),
         QStringLiteral(" < пуск >, расположенная в нижней части осциллографа."),
         QStringLiteral(" Щелчок мышью по этой кнопке запускает развертку: экран"),
         QStringLiteral(" очищается, и наблюдение продолжается с того состояния"),
         QStringLiteral(" системы, в котором она находилась в момент остановки"), QStringLiteral(" развертки.")});
  ForeColor = QColor(64, 128, 64);
  lines({QStringLiteral("     Непрерывный и ждущий режимы развертки переключаются"),
         QStringLiteral(" щелчком мыши по кнопке осциллографа < режим >. Включенный"),
         QStringLiteral(" режим развертки показывают лампочки * непр * и * ждущ *:"),
         QStringLiteral(" светится лампочка включенного режима.")});
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral("     Вдоль нижнего края экрана осциллографа наносятся отметки"),
         QStringLiteral(" времени. Интервал между отметками равен 1 секунде; по ним"),
         QStringLiteral(" определяется длительность переходного процесса в системе"),
         QStringLiteral(" (время регулирования).")});
}

// The stand's two modes; the initial position.
void Sul1::page10() {
  // The sentence keeps its own leading space at x 0. It ends in "two", and printTwoModes finishes
  // it.
  body(0);
  print(QStringLiteral(" Виртуальный  лабораторный  стенд  может  находиться  в  двух"));
  printTwoModes();
  // A blank entry at each end sets off the paragraph on the mode button.
  lines({QString(), QStringLiteral("     Кнопка выбора режима расположена в верхней части экрана"),
         QStringLiteral(" стенда. Включенный режим показывает надпись в окне над"),
         QStringLiteral(" кнопкой. Для смены режима щелкните мышью по кнопке"),
         QStringLiteral(" < выбор  режима >. При входе на стенд всегда включается"),
         QStringLiteral(" режим Исходное положение."), QString()});

  // The setup mode's heading, then what is set in that mode.
  printSetupModeHeading();
  lines({QStringLiteral(" В этом режиме устанавливаются передаточная функция"),
         QStringLiteral(" регулятора, параметры регулятора, время запаздывания"),
         QStringLiteral(" объекта и напряжение на входе системы.")});
}

// The work mode; the 50 objects.
void Sul1::page11() {
  body(0);
  // Page 10 covered the setup mode; this page opens on the work mode's heading.
  printWorkModeHeading();
  lines({QStringLiteral(" В этом режиме производится исследование системы: при"),
         QStringLiteral(" включении режима на вход системы подается напряжение"),
         QStringLiteral(" задающего устройства и запускается развертка осциллографа."),
         QStringLiteral(" Во время исследования напряжение можно изменять."), QString()});
  // Navy for the paragraph on the 50 object variants, then black again.
  ForeColor = QColor(0, 0, 128);
  lines({QStringLiteral("     Стенд позволяет исследовать систему при 50 различных сочета-"),
         QStringLiteral(" ниях параметров объекта регулирования - его коэффициента"),
         QStringLiteral(" передачи и постоянной времени. Сочетание задается перед"),
         QStringLiteral(" началом исследования: на странице выбора объекта набирается"),
         QStringLiteral(" номер объекта - один из вариантов, пронумерованных"), QStringLiteral(" от  1  до  50.")});
  ForeColor = QColor(0, 0, 0);
}

// The task, with the formula line virag1 in item 3.
void Sul1::page12() {
  // The task heading in magenta. Items 1 to 6 follow, with the formula picture at the end of item
  // 3.
  heading(QColor(220, 0, 200), 18, 2, 5, QStringLiteral("2.   ЗАДАНИЕ."));

  body(0);
  lines({QStringLiteral(" 1.  Определить  коэффициент  передачи  и  постоянную  времени"),
         QStringLiteral("       объекта  для  любого  времени  запаздывания  больше  нуля."),
         QStringLiteral(" 2.  В соответствии  с  вариантом  (таблица  1  на  следующей  стра-"),
         QStringLiteral("      нице)  исследовать  влияние  времени  запаздывания  на  качест-"),
         QStringLiteral("      во  работы  системы  регулирования  при  ступенчатом  измене-"),
         QStringLiteral("      нии  входного  воздействия."),
         QStringLiteral(" 3.   По  экспериментальным  данным  построить  зависимости  ве-"),
         QStringLiteral("       личины  перерегулирования  и  времени  регулирования  от")});
  // printOn leaves the cursor after its text on the same line. virag1 is then placed at that
  // point, one unit lower, so the formula ends the sentence of item 3.
  printOn(QStringLiteral("       величины  времени  запаздывания   "));
  place(virag1, CurrentX, CurrentY + 1);
  // An empty print ends the line that holds virag1, so item 4 starts on the next line.
  print(QString());
  lines({QStringLiteral(" 4.  Сформулировать  вывод  о  влиянии  запаздывания  на"),
         QStringLiteral("      устойчивость  и  качество  работы  системы  регулирования."),
         QStringLiteral(" 5.  Исследовать  влияние  типа  регулятора  на  устойчивость"),
         QStringLiteral("      системы  регулирования  с  запаздыванием."),
         QStringLiteral(" 6.  Сформулировать  вывод  о  влиянии  типа  регулятора  на"),
         QStringLiteral("       устойчивость  системы  с  запаздыванием.")});
}

// Table 1: the regulator of each variant and its parameters.
void Sul1::page13() {
  // Table 1 is drawn at fixed coordinates in the body's black type, with every rule DrawWidth 2
  // wide.
  body(0);
  DrawWidth = 2;
  // The outer frame runs from (5, 25) to (185, 145): 180 wide and 120 high.
  box(5, 25, 185, 145, QColor(0, 0, 0));
  // Rows are 30 high. y takes 55, 85 and 115 (145 fails the test), which gives a header row from
  // 25 to 55 and one row for each of the three variants.
  for (int y = 55; y <= 115; y += 30) line(5, y, 185, y, QColor(0, 0, 0));
  // Rules at 65 and 125 split the width into three columns, each 60 wide: variant, regulator and
  // parameters.
  line(65, 25, 65, 145, QColor(0, 0, 0));
  line(125, 25, 125, 145, QColor(0, 0, 0));

  // The caption sits at y 13, above the frame's top edge at 25.
  textAt(140, 13, QStringLiteral("Таблица  1."));
  textAt(20, 35, QStringLiteral("Вариант"));
  textAt(80, 35, QStringLiteral("Регулятор"));
  textAt(140, 35, QStringLiteral("Параметры"));
  // Each text sits inside its cell: x 25 in the first column, 67 just right of the rule at 65, and
  // 140 in the third column.
  textAt(25, 60, QStringLiteral("1"));
  textAt(67, 60, QStringLiteral("Пропорциональный"));
  textAt(140, 60, QStringLiteral("К  =  1.25"));
  // Variant 2 needs two lines, at y 87 and 97, inside its row from 85 to 115. Its number at 92
  // sits between them.
  textAt(25, 92, QStringLiteral("2"));
  textAt(67, 87, QStringLiteral("Пропорционально-"));
  textAt(67, 97, QStringLiteral("интегральный"));
  textAt(140, 87, QStringLiteral("Т1  =  0.5 с."));
  textAt(140, 97, QStringLiteral("Т2  =  3 с."));
  textAt(25, 120, QStringLiteral("3"));
  textAt(67, 120, QStringLiteral("интегральный"));
  textAt(140, 120, QStringLiteral("T   =  3 с."));
}

// What to study beforehand.
void Sul1::page14() {
  // The preparation heading from the shared layout, then the body 5 units in.
  printPreparationHeading();

  body(5);
  lines({QStringLiteral("Перед выполнением лабораторной работы необходимо изучить"),
         QStringLiteral(" следующие разделы курса  << Теория")});
  // printOn keeps the cursor on this line, so the blue list of topics starts right after the
  // colon.
  printOn(QStringLiteral(" автоматического  управления >>:   "));
  ForeColor = QColor(0, 0, 220);
  lines({QStringLiteral("звенья чистого запаздывания"),
         QStringLiteral(" и их основные динамические характеристики; устойчивость систем"),
         QStringLiteral(" с запаздыванием; критерии устойчивости Михайлова и Найквиста"),
         QStringLiteral(" для систем с запаздыванием.")});
  // Black again after the topics.
  ForeColor = QColor(0, 0, 0);
}

// The procedure for item 1: the object's step response.
void Sul1::page15() {
  // No body call on this page: the procedure text is printed in the type and colour the titles
  // leave. Each empty print separates a title from what follows it.
  printProcedureTitle();
  print(QString());
  printFirstItemTitle();
  print(QString());

  lines({QStringLiteral("     Разомкните систему выключателем SA. В режиме < Исходное"),
         QStringLiteral(" положение > установите пропорциональный закон регулирования"),
         QStringLiteral(" с коэффициентом передачи регулятора, равным 1, и любое"),
         QStringLiteral(" отличное от нуля время запаздывания. Переключите осциллограф"),
         QStringLiteral(" в ждущий режим развертки и установите на задающем устройстве"),
         QStringLiteral(" напряжение 10 В. Кнопкой < Выбор  режима > переведите стенд"),
         QStringLiteral(" в режим < Работа >. После остановки развертки зарисуйте"),
         QStringLiteral(" переходный процесс на выходе объекта и входное воздействие."),
         QStringLiteral(" Постройте переходную функцию объекта (на его вход подан"),
         QStringLiteral(" скачок 10 В) и определите по ней коэффициент передачи и"),
         QStringLiteral(" постоянную времени объекта, отсчитывая время от конца запаздывания.")});
}

// The procedure for item 2: the delay against the quality of the loop.
void Sul1::page16() {
  // The page sets its own subheading in purple regular type at (2, 7) instead of calling a title
  // helper.
  regular(QColor(128, 0, 128), 14);
  textAt(2, 7, QStringLiteral(" Выполнение  второго  пункта  задания."));
  print(QString());

  // Black for the procedure. A blue note follows on the stand stopping by itself.
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral("     Замкните систему выключателем SA. В режиме < Исходное"),
         QStringLiteral(" положение > установите регулятор и его параметры по варианту"),
         QStringLiteral(" из таблицы 1, время запаздывания, равное нулю, и напряжение"),
         QStringLiteral(" задающего устройства от 5 до 10 В. Переведите стенд в режим"),
         QStringLiteral(" < РАБОТА > и по переходному процессу определите перерегу-"),
         QStringLiteral(" лирование и время регулирования; запишите их в таблицу."),
         QStringLiteral(" Затем в режиме < Исходное положение > увеличьте время"),
         QStringLiteral(" запаздывания на одну ступень (0,5 с) и повторите опыт."),
         QStringLiteral(" Так, увеличивая время запаздывания и каждый раз определяя"),
         QStringLiteral(" перерегулирование и время регулирования, дойдите до времени"),
         QStringLiteral(" запаздывания, при котором система становится неустойчивой:"),
         QStringLiteral(" колебания в ней не затухают, а нарастают (если этого не"),
         QStringLiteral(" произойдет, - до наибольшего времени запаздывания 10 с).")});
  // Growing oscillations run out of range and the stand stops the run by itself.
  ForeColor = QColor(0, 0, 200);
  lines({QStringLiteral(" Когда нарастающие колебания становятся очень большими, стенд"),
         QStringLiteral(" останавливается сам; следующий опыт начинайте, как обычно,"),
         QStringLiteral(" из режима < Исходное  положение > (кнопка < выбор  режима >).")});
  // Black again at the end of the page.
  ForeColor = QColor(0, 0, 0);
}

// The procedure for item 5: the proportional and the integral regulator.
void Sul1::page17() {
  // The same subheading form as page 16, here for item 5.
  regular(QColor(128, 0, 128), 14);
  textAt(2, 7, QStringLiteral(" Выполнение  пятого  пункта  задания."));
  print(QString());

  // Each regulator's name is green and its steps are black. Steps а to в raise the regulator's
  // gain from small to middle to largest.
  ForeColor = QColor(0, 170, 0);
  print(QStringLiteral(" Включите   пропорциональный   регулятор."));
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral(" а) установите коэффициент передачи регулятора таким, чтобы коэф-"),
         QStringLiteral("       фициент передачи разомкнутой системы был не больше 1 (при"),
         QStringLiteral("       коэффициенте передачи объекта до 1), и, изменяя время запазды-"),
         QStringLiteral("       вания от нуля до наибольшего, наблюдайте за поведением системы;"),
         QStringLiteral(" б) установите среднее значение коэффициента передачи регу-"),
         QStringLiteral("       лятора и, увеличивая время запаздывания от нуля, найдите"),
         QStringLiteral("       критическое время запаздывания;"),
         QStringLiteral(" в) повторите опыт при наибольшем коэффициенте передачи"),
         QStringLiteral("       регулятора.")});
  ForeColor = QColor(0, 160, 0);
  print(QStringLiteral(" Включите   интегральный   регулятор."));
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral("     Найдите критическое время запаздывания при наименьшем,"),
         QStringLiteral(" среднем и наибольшем значениях постоянной времени"), QStringLiteral(" регулятора.")});
  // The integral regulator's steps end with the note for delays that never make the oscillations
  // grow.
  noGrowthUpToTheLargestDelay();
}

// The procedure for item 5 continued: the PI and the PD regulator; on to the object keypad.
void Sul1::page18() {
  // No subheading: the page opens straight on the PI regulator, going on with page 17's item 5, in
  // green.
  regular(QColor(0, 160, 0), 14);
  textAt(2, 7, QStringLiteral(" Включите   пропорционально-интегральный   регулятор."));
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral("     Найдите критическое время запаздывания при наименьшем,"),
         QStringLiteral(" среднем и наибольшем значениях постоянных времени"), QStringLiteral(" регулятора.")});
  // The same note as for the integral regulator, followed by an empty print before the PD
  // regulator.
  noGrowthUpToTheLargestDelay();
  print(QString());
  ForeColor = QColor(0, 160, 0);
  lines({QStringLiteral(" Включите   регулятор  пропорциональный  с  введением"), QStringLiteral(" производной.")});
  ForeColor = QColor(0, 0, 0);
  lines({QStringLiteral(" Выполните  опыты  аналогично  предыдущим."), QString()});
  // Dark blue line sending the reader to choose the object. Page 19 has no entry in this manual's
  // table.
  ForeColor = QColor(0, 64, 128);
  lines({QStringLiteral("  На  следующей  странице  выберите  объект  и  приступайте"),
         QStringLiteral("  к  исследованиям.")});
  ForeColor = QColor(0, 0, 0);
}

// The contents of the report.
void Sul1::page21() {
  // The report's seven items under the shared heading, printed in the type the heading leaves,
  // since no body call comes first.
  printReportHeading();
  lines({QStringLiteral(" 1. Структурную  схему  исследованной  системы."),
         QStringLiteral("  2. Переходную  функцию  объекта."),
         QStringLiteral("  3.  Значения  коэффициента  передачи  и  постоянной  времени"),
         QStringLiteral("       объекта."), QStringLiteral("  4.  Таблицы  с  результатами  измерений."),
         QStringLiteral("  5.  Зависимости  величины  перерегулирования  и  времени  регу-"),
         QStringLiteral("       лирования  от  величины  времени  запаздывания."),
         QStringLiteral("  6.  Вывод  о  влиянии  времени  запаздывания  на  устойчивость и"),
         QStringLiteral("       качество  работы  САР."),
         QStringLiteral("  7.  Вывод  о  влиянии  типа  регулятора  на  устойчивость  системы"),
         QStringLiteral("        с  запаздыванием.")});
}

}  // namespace wendolt
