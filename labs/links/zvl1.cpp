#include "labs/links/zvl1.h"

#include "forms/numeric.h"
#include "labs/links/manual_pictures.h"
#include "labs/links/program.h"
#include "shell/arrows_set.h"
#include "shell/layout1.h"

namespace quorrel {

namespace {

// The manual's colours.
const QColor kBlack(0, 0, 0);
const QColor kGreen190(0, 190, 0), kGreen180(0, 180, 0), kGreen176(0, 176, 0), kGreen160(0, 160, 0),
    kGreen150(0, 150, 0), kGreen144(0, 144, 0);
const QColor kRed220(220, 0, 0), kRed208(208, 0, 0), kRed192(192, 0, 0), kRed160(160, 0, 0);
const QColor kDarkRed(176, 0, 0);
const QColor kBlue220(0, 0, 220), kBlue208(0, 0, 208), kBlue180(0, 0, 180), kBlue176(0, 0, 176);
const QColor kPurple200(200, 0, 200), kPurple220(220, 0, 200), kPurple160(160, 0, 160);
const QColor kTeal(0, 160, 160);

}  // namespace

Zvl1::Zvl1(Program& program)
    : shell::LabStran(program, design::pageScreen("Zvl1"), shell::layout1::bottomArrows("Com", 120, 720)), program_(program) {
  Zveno = hiddenPicture("Zveno", manual_pictures::zveno());
  Gener = hiddenPicture("Gener", manual_pictures::gener());
  Oscl = hiddenPicture("Oscl", manual_pictures::oscl());
  for (int i = 0; i < int(PF.size()); ++i)
    PF[i] = hiddenPicture(QStringLiteral("PF(%1)").arg(i), manual_pictures::pf(i));
  r_KL = hiddenPicture("r_KL", manual_pictures::rKl());
}

void Zvl1::Stranl(shell::Page page) {
  // The page frame: "стр." and the number, further right for one digit.
  setItalic(false);
  setUnderline(false);
  shell::printPageNumber(*this, page < 10 ? 230 : 225, page, true);
  switch (page) {
    case 1: page1(); break;
    case 3: page3(); break;
    case 5: page5(); break;
    case 6: page6(); break;
    case 7: page7(); break;
    case 8: page8(); break;
    case 9: page9(); break;
    case 10: page10(); break;
    case 11: page11(); break;
    case 12: page12(); break;
    case 13: page13(); break;
    case 14: page14(); break;
    case 17: page17(); break;
    default: break;  // not a page of the manual: the frame only
  }
}

void Zvl1::Skrit() {
  for (forms::Image* formula : PF) formula->setVisible(false);
  Gener->setVisible(false);
  Oscl->setVisible(false);
  Zveno->setVisible(false);
  r_KL->setVisible(false);
}

// ---- Drawing helpers ----

double Zvl1::pictureWithColumn(forms::Image* picture, double left, double gap) {
  place(picture, left, CurrentY);
  const double x1 = forms::roundHalfEven(picture->Left() + picture->Width() + gap);
  CurrentX = x1;
  CurrentY = forms::roundHalfEven(picture->Top());
  return x1;
}

// ---- Pages ----

// The title page of the work and its aims.
void Zvl1::page1() {
  heading(kGreen190, 20, 58, 8, " Лабораторная  работа");
  print(QString());

  setItalic(false);
  ForeColor = kRed220;
  setFontSize(24);
  CurrentX = 63;
  CurrentY = 32;
  print("ИССЛЕДОВАНИЕ");
  CurrentX = 37;
  print("ДИНАМИЧЕСКИХ  ЗВЕНЬЕВ");
  print("");

  ForeColor = kBlue220;
  setFontSize(18);
  CurrentX = 33;
  print("ОПРЕДЕЛЕНИЕ  ПАРАМЕТРОВ  ЗВЕНЬЕВ");
  CurrentX = 35;
  print("ПО  ВРЕМЕННЫМ  ХАРАКТЕРИСТИКАМ");

  ForeColor = kGreen180;
  setUnderline(false);
  CurrentX = 5;
  CurrentY = 125;
  printOn("Цель  работы:   ");

  ForeColor = kBlack;
  setFontSize(16);
  CurrentX = 65;
  CurrentY = 127;
  print("углубить и расширить знания");
  linesAt(68, {"по следующим разделам курса", "теории автоматического управления:"});

  ForeColor = kBlue220;
  linesAt(65, {"1) понятия переходной и импульсной", "    переходной функций;", "2) динамические звенья и их",
               "    временные характеристики."});
  regular(kBlack, 16);
}

// What the stand contains; the next page shows it.
void Zvl1::page3() {
  heading(kPurple200, 20, 2, 10, "1.  Описание виртуального лабораторного стенда.");
  print(QString());
  regular(kBlack, 16);
  CurrentX = 10;
  lines({"Общий вид виртуального лабораторного стенда показан",
         " на следующей странице. В состав стенда входят:",
         "    - генератор пробных сигналов;",
         "    - исследуемое звено с изменяемой передаточной функцией;",
         "    - двухлучевой осциллограф;",
         "    - кнопки управления режимами работы стенда."});

  ForeColor = kGreen150;
  setItalic(true);
  setUnderline(true);
  CurrentX = 2;
  CurrentY = 175;
  print("На следующей станице только изображение виртуального лабораторного стенда.");
  regular(kBlack, 16);
}

// The link under study and the first six links of the list.
void Zvl1::page5() {
  heading(kRed220, 20, 2, 1, "Исследуемое звено.");
  print(QString());
  regular(kBlack, 20);
  const double x1 = pictureWithColumn(Zveno, 10, 10);
  setFontSize(14);
  linesAt(x1, {"Исследуемое звено представляет собой", "устройство с изменяемой передаточной",
               "функцией. Нужное звено устанавливается"});
  CurrentX = x1;
  printOn("нажатием  клавиши ");
  runEnd(kBlue220, "   < Установка звена >.");

  ForeColor = kDarkRed;
  print("");
  CurrentX = x1;
  print("Могут быть установлены следующие звенья:");

  ForeColor = kBlack;
  print("");
  lines({" 1. безынерционное звено   W(p) = K;", "", " 2. апериодическое звено первого порядка  W(p) = K/(1+Tp);",
         ""});
  printOn(" 3. апериодическое звено второго порядка ");
  placeHere(PF[0]);
  lines({"", ""});
  printOn(" 4. колебательное звено  ");
  placeHere(PF[1]);
  lines({"", ""});
  printOn(" 5. консервативное звено  ");
  placeHere(PF[2]);
  lines({"", ""});
  print(" 6. интегрирующее звено  W(p) = K/p ;");
}

// The rest of the list.
void Zvl1::page6() {
  regular(kBlack, 14);
  lines({" 7. интегрирующее звено с замедлением   W(p) = K/p(1 + Tp) ;", "",
         " 8.  изодромное    W(p) = K(1 + Tp)/p ;", "",
         "  9.   идеальное  дифференцирующее  звено    W(p) = Kp ;", "",
         "  10.   реальное  дифференцирующее  звено    W(p) = Kp/(1 + Tp) ;", ""});
  printOn("  11.   звено  чистого  запаздывания   ");
  placeHere(PF[3]);
  print("");

  ForeColor = kBlue176;
  lines({"", " Значения параметров звеньев - коэффициентов передачи и постоянных времени,",
         " устанавливаются в зависимости от выбранного варианта лабораторной работы."});
  ForeColor = kBlack;
}

// The signal generator.
void Zvl1::page7() {
  heading(kRed220, 20, 2, 1, "Генератор пробных сигналов.");
  print(QString());
  regular(kBlack, 20);
  const double x1 = pictureWithColumn(Gener, 10, 10);
  setFontSize(14);
  linesAt(x1, {"Генератор формирует напряжение, которое", "подается на вход исследуемого звена.",
               "Генератор может формировать ступенчатое", "или импульсное напряжение. Вид сигнала",
               "задается состоянием кнопок, расположенных", "слева от изображений сигналов."});

  lines({"  Кнопка включается щелчком мыши по ней; включенная кнопка окрашена",
         " в красный цвет. При положении кнопок, показанном на рисунке, генератор",
         " будет формировать ступенчатое напряжение.",
         "  Величина напряжения устанавливается перемещением движка регулятора",
         " при нажатой левой кнопке мыши. Для точной установки напряжения",
         " следует щелкнуть мышью по движку регулятора, а затем"});
  printOn("   использовать  клавиши    ");
  placeHere(r_KL);
  CurrentX = r_KL->Left() + r_KL->Width() + 1;
  print(".");
  lines({"  Величина  установленного  напряжения  отображается  на  индикаторе генератора.",
         "  Величина  импульсного  напряжения  в  10  раз  больше,  чем  ступенчатого."});
}

// The oscilloscope.
void Zvl1::page8() {
  heading(kRed220, 18, 2, 2, "Осциллограф.");
  print(QString());
  regular(kBlack, 18);
  const double x1 = pictureWithColumn(Oscl, 2, 5);
  setFontSize(14);
  linesAt(x1, {"Осциллограф служит для наблюдения", "временных характеристик звеньев.",
               "Осциллограф двухлучевой, с памятью:", "кривые сохраняются на экране до",
               "конца развертки. На экран нанесена", "масштабная сетка.",
               "На первый вход осциллографа подается", "напряжение с входа исследуемого",
               "звена, на второй вход - напряжение", "с выхода звена. Входное напряжение",
               "рисует луч пурпурного цвета, выходное -", "луч белого цвета."});

  print(" Нулевой уровень напряжения отмечает линия, которую рисует светло-зеленый луч.");
  printOn(" Развертка осциллографа  включается  в  режиме  ");
  run(kBlue176, "[ Работа ] ");
  runEnd(kBlack, " при нажатии кнопки ");
  runEnd(kRed160, " < Пуск. >");
  ForeColor = kBlack;
  lines({" Вдоль нижнего края экрана желтым лучом наносятся отметки времени.",
         " Интервал  между  метками  равен  одной  секунде.",
         " Выключение развертки осциллографа происходит при нажатии на кнопку  "});
  run(kGreen160, "  < Останов >");
  run(kBlack, " или  на кнопку   ");
  runEnd(kGreen160, "< Исходное положение >.");

  ForeColor = kBlack;
  CurrentX = 51;
  print(" Коэффициенты  усиления  первого  и  второго  входов  одинаковы.");
}

// The two modes; the initial position.
void Zvl1::page9() {
  regular(kBlack, 14);
  lines({"  Лабораторный стенд может находиться в одном из двух режимов:",
         "    - исходное положение;",
         "    - работа.",
         "  Кнопки включения режимов расположены в левой верхней части экрана",
         " стенда. Режим включается щелчком левой кнопки мыши по его кнопке;",
         " кнопка включенного режима окрашивается в зеленый цвет. Режим",
         " сохраняется, пока не будет включен другой.",
         ""});

  setUnderline(true);
  run(kBlack, " Режим  ");
  runEnd(kBlue208, " \" Исходное положение \".");
  ForeColor = kBlack;
  print("");
  setUnderline(false);

  lines({" Режим  исходное  положение  служит:",
         "    - для установки исследуемого звена;",
         "    - для выбора вида входного воздействия;",
         "    - для установки величины входного напряжения."});
}

// The work mode.
void Zvl1::page10() {
  const QString pusk = QStringLiteral("\"Пуск\"");
  const QString ostanov = QStringLiteral("\"Останов\"");
  regular(kBlack, 14);
  setUnderline(true);
  run(kBlack, " Режим  ");
  runEnd(kGreen176, " \"Работа\".");
  ForeColor = kBlack;
  print("");
  setUnderline(false);

  print("  В этом режиме производится исследование звеньев.");
  run(kBlack, "  При нажатии кнопки ");
  run(kPurple160, pusk);
  runEnd(kBlack, " на вход звена подается ступенчатое или");
  lines({" импульсное напряжение генератора и одновременно включается развертка",
         " осциллографа."});
  run(kBlack, "  Кнопка ");
  run(kPurple160, pusk);
  runEnd(kBlack, " нажимается щелчком левой кнопки мыши по ее изображению.");
  run(kBlack, " Перед нажатием кнопки ");
  run(kPurple160, pusk);
  runEnd(kBlack, " стенд должен быть переведен в режим работы.");
  run(kBlack, "  Кнопка ");
  run(kRed208, ostanov);
  runEnd(kBlack, " служит для остановки процесса в нужный момент");
  run(kBlack, " времени: при нажатии кнопки ");
  run(kRed208, ostanov);
  runEnd(kBlack, " развертка осциллографа");
  print(" выключается, а полученные кривые остаются на экране.");
  run(kBlack, "  Кнопка ");
  run(kRed208, ostanov);
  runEnd(kBlack, " нажимается так же, щелчком мыши по ее изображению.");
  lines({" После остановки процесс можно продолжить с того же места, повторно",
         " запустив его."});

  ForeColor = kTeal;
  lines({"", "  Стенд позволяет исследовать звенья при 50 различных сочетаниях их",
         " параметров. Каждое сочетание составляет один из вариантов лабораторной",
         " работы, пронумерованных от 1 до 50; номер варианта выбирается перед",
         " началом исследования."});
  ForeColor = kBlack;
}

// The task.
void Zvl1::page11() {
  heading(kPurple220, 18, 2, 5, "2.   ЗАДАНИЕ.");
  regular(kBlack, 14);
  lines({"",
         " 1. Исследовать звенья при ступенчатом входном воздействии: получить",
         "     кривые переходных процессов на выходе звеньев.",
         "",
         " 2. По полученным кривым построить переходные характеристики",
         "     звеньев.",
         "",
         " 3. Определить по переходным характеристикам параметры звеньев и",
         "     записать их передаточные функции с найденными значениями.",
         "",
         " 4. По переходным характеристикам построить импульсные переходные",
         "     характеристики звеньев.",
         "",
         " 5. Исследовать звенья при импульсном входном воздействии: получить",
         "     кривые процессов на выходе звеньев.",
         "",
         " 6. Сформулировать выводы о динамических свойствах исследованных",
         "     звеньев."});
}

// Preparation.
void Zvl1::page12() {
  heading(kPurple200, 18, 2, 7, "3.  Подготовка  к  выполнению  лабораторной");
  CurrentX = 50;
  print("работы.");
  print("");

  regular(kBlack, 14);
  ForeColor = kBlue208;
  CurrentX = 5;
  lines({"Перед выполнением работы необходимо изучить следующие разделы",
         " курса «Теория автоматического управления»:"});
  ForeColor = kRed208;
  lines({"    - переходная и импульсная переходная функции;",
         "    - динамические звенья и их характеристики."});

  ForeColor = kBlack;
  lines({"",
         " 1. Записать передаточные функции интегрирующего, апериодического,",
         "     колебательного, консервативного, безынерционного, изодромного,",
         "     идеального и реального дифференцирующих звеньев и звена запаздывания.",
         "",
         " 2. Построить качественно переходные и импульсные переходные",
         "     характеристики этих звеньев.",
         "",
         " 3. Уяснить, как по переходной характеристике звена определяются",
         "     его параметры."});
}

// The procedure, the first point of the task.
void Zvl1::page13() {
  heading(kPurple200, 18, 2, 7, "4.  Порядок  выполнения  лабораторной  работы.");
  print(QString());
  regular(kBlack, 14);
  CurrentX = 2;
  print(" Когда стенд открывается после выбора варианта, он находится в режиме");
  run(kBlack, " ");
  run(kBlue176, "[ Исходное  положение ].");
  runEnd(kBlack, " Первым исследуется безынерционное звено: его");
  lines({" передаточная функция W(p) = K показана в окне исследуемого звена.",
         " Генератор установлен на ступенчатое воздействие, напряжение на его",
         " выходе равно нулю.",
         ""});

  ForeColor = kGreen144;
  setUnderline(true);
  print(" Выполнение  первого  пункта  задания.");
  ForeColor = kBlack;
  setUnderline(false);
  print("");

  const QString rabota = QStringLiteral("\" Работа \"");
  const QString pusk = QStringLiteral("\" Пуск \"");
  const QString ostanov = QStringLiteral("\" Останов \"");
  run(kBlack, "  В режиме ");
  run(kBlue176, "[ Исходное  положение ]");
  runEnd(kBlack, " движком генератора установить величину");
  run(kBlack, " ступенчатого напряжения. Щелчком по кнопке ");
  runEnd(kRed192, rabota);
  run(kBlack, " перевести стенд в режим ");
  runEnd(kBlue176, "[ Работа ].");
  run(kBlack, "  Нажать кнопку ");
  run(kRed192, pusk);
  runEnd(kBlack, " и наблюдать на экране осциллографа переходный");
  print(" процесс на выходе звена. Кривая не должна доходить до верхнего края");
  run(kBlack, " экрана; иначе следует перевести стенд в режим");
  runEnd(kBlue176, " [ Исходное  положение ]");
  ForeColor = kBlack;
  lines({" и, уменьшив входное напряжение, повторить опыт.",
         "  Полученную кривую зарисовать или скопировать вместе с отметками",
         " времени и линией нулевого уровня."});
  run(kBlack, "  Щелчком по кнопке ");
  run(kRed192, ostanov);
  runEnd(kBlack, " развертку можно выключить в нужный момент");
  run(kBlack, " времени, чтобы рассмотреть кривую; повторное нажатие кнопки ");
  runEnd(kRed192, pusk);
  runEnd(kBlack, " продолжает процесс.");
}

// The procedure, the other points of the task.
void Zvl1::page14() {
  regular(kBlack, 14);
  CurrentX = 2;
  CurrentY = 7;
  printOn(" Закончив  исследование  звена,  переводят  стенд  в режим ");
  runEnd(kBlue176, "[Исходное  положение].");
  runEnd(kBlack, " Устанавливают  следующее  звено  и  повторяют  исследование.");
  print("");

  ForeColor = kGreen144;
  setUnderline(true);
  print(" Выполнение  второго,  третьего  и  четвертого  пунктов  задания.");
  ForeColor = kBlack;
  setUnderline(false);
  print("");
  lines({"  По полученным кривым построить переходные характеристики звеньев h(t).",
         " По ним определить коэффициенты передачи и постоянные времени звеньев;",
         " время отсчитывается по отметкам времени на экране осциллографа.",
         "  Записать передаточные функции звеньев с найденными значениями",
         " параметров. Дифференцируя переходные характеристики, построить",
         " импульсные переходные характеристики звеньев w(t) = dh(t)/dt.",
         ""});

  ForeColor = kGreen144;
  setUnderline(true);
  print(" Выполнение  пятого  пункта  задания.");
  ForeColor = kBlack;
  setUnderline(false);
  print("");
  run(kBlack, "  В режиме ");
  run(kBlue176, "[Исходное положение]");
  runEnd(kBlack, " включить на генераторе кнопку");
  run(kBlack, " ");
  run(kRed192, "\"импульсное воздействие\"");
  runEnd(kBlack, " - кнопку рядом с изображением импульса.");
  lines({"  Далее действовать так же, как при ступенчатом воздействии:",
         " наблюдать процессы на выходе звеньев, зарисовывать или копировать",
         " полученные кривые.",
         ""});

  ForeColor = kPurple160;
  print(" В выводах следует объяснить, чем отличаются импульсные переходные");
  linesAt(55, {"характеристики звеньев от их реакций", "на импульсное входное воздействие."});
  ForeColor = kBlack;
}

// The contents of the report.
void Zvl1::page17() {
  heading(kPurple200, 18, 2, 7, "5.  Содержание   отчета");
  print(QString());
  regular(kBlack, 16);
  ForeColor = kBlue180;
  CurrentX = 2;
  print(" Отчет  должен  содержать :");
  regular(kBlack, 14);
  lines({"",
         " 1. Записи и рисунки, выполненные при подготовке к работе.",
         " 2. Кривые переходных процессов в звеньях при ступенчатом воздействии.",
         " 3. Переходные характеристики звеньев.",
         " 4. Передаточные функции звеньев с найденными значениями параметров.",
         " 5. Импульсные переходные характеристики звеньев.",
         " 6. Кривые процессов в звеньях при импульсном воздействии.",
         " 7. Выводы о динамических свойствах исследованных звеньев."});
}

}  // namespace quorrel
