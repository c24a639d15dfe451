#include "labs/phase/sunl1.h"

#include "forms/numbers.h"
#include "labs/phase/manual_pictures.h"
#include "labs/phase/module.h"
#include "labs/phase/program.h"
#include "labs/phase/second_layout.h"

namespace derivon {

namespace {

// The manual's colours.
const QColor kBlack(0, 0, 0);
const QColor kRed220(220, 0, 0), kRed200(200, 0, 0), kRed240(240, 0, 0);
const QColor kBlue220(0, 0, 220), kBlue200(0, 0, 200), kBlue250(0, 0, 250), kBlue255(0, 0, 255), kBlue180(0, 0, 180);
const QColor kNavy(0, 0, 128), kSteel(0, 64, 128);
const QColor kGreen180(0, 180, 0), kGreen190(0, 190, 0), kGreen170(0, 170, 0), kSeaGreen(0, 194, 104);
const QColor kMossGreen(64, 128, 64);
const QColor kMagenta(255, 0, 255), kPink(255, 0, 128);
const QColor kPurple200(200, 0, 200), kPurple220(220, 0, 200), kPlum(128, 0, 128);

// The gains of tables 2 and 3: 1, 2, then 4 to 10 in steps of 2, in the columns j = 1 to 6.
int gainOfColumn(int j) { return j <= 2 ? j : 2 * (j - 1); }

}  // namespace

Sunl1::Sunl1(Program& program)
    : shell::LabStran(program,
                      phase::screenDesign(QStringLiteral("Sunl1"), phase::kPageScale, design::kPageBack,
                                          design::kCaption),
                      phase::pictArrows(6285, 1320, 735, 0, 615, 600, 735)) {
  auto picture = [this](const QString& name, const QImage& image) {
    forms::Image* control = add<forms::Image>(name, 0, 0, image);
    control->setVisible(false);
    return control;
  };
  r_KL = picture("r_KL", manual_pictures::rKl());
  r_KN = picture("r_KN", manual_pictures::rKn());
  r_Kraz = picture("r_Kraz", manual_pictures::rKraz());
  regos = picture("regos", manual_pictures::regos());
  r_kpu = picture("r_kpu", manual_pictures::rKpu());
  r_lup = picture("r_lup", manual_pictures::rLup());
  virag2 = picture("virag2", manual_pictures::virag2());
  zn1 = picture("zn1", manual_pictures::zn1());
}

void Sunl1::Stranl(shell::Page page) {
  // The page frame: "стр." and the number, further right for one digit. Italic and underline
  // are left as the last page left them (off).
  shell::printPageNumber(*this, page < 10 ? 180 : 177, page, true);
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
    case 15: page15(); break;
    case 16: page16(); break;
    case 17: page17(); break;
    case 18: page18(); break;
    case 21: page21(); break;
    default: break;  // a page of another screen: the frame only
  }
}

void Sunl1::Skrit() {
  for (forms::Image* picture : {virag2, r_KL, r_KN, regos, r_Kraz, r_lup, r_kpu, zn1}) picture->setVisible(false);
}

// ---- Drawing helpers ----

void Sunl1::style(double points, bool bold, bool italic, bool underline, const QColor& color) {
  setFontSize(points);
  setBold(bold);
  setItalic(italic);
  setUnderline(underline);
  ForeColor = color;
}

void Sunl1::heading(const QColor& color, double points, double x, double y, const QString& text) {
  style(points, true, true, true, color);
  CurrentX = x;
  CurrentY = y;
  print(text);
}

void Sunl1::lines(std::initializer_list<QString> texts) {
  for (const QString& text : texts) print(text);
}

void Sunl1::linesAt(std::initializer_list<std::pair<double, QString>> texts) {
  for (const auto& [x, text] : texts) {
    CurrentX = x;
    print(text);
  }
}

void Sunl1::run(const QColor& color, const QString& text) {
  ForeColor = color;
  printOn(text);
}

void Sunl1::runEnd(const QColor& color, const QString& text) {
  ForeColor = color;
  print(text);
}

void Sunl1::place(forms::Image* picture, double left, double top) {
  picture->move(left, top);
  picture->setVisible(true);
}

void Sunl1::inLine(forms::Image* picture, double dx, double dy) {
  place(picture, CurrentX + dx, CurrentY + dy);
  CurrentX = picture->Left() + picture->Width() + 1;
}

void Sunl1::numberAt(double x, double y, int n) { textAt(x, y, forms::plainNumber(n)); }

void Sunl1::textAt(double x, double y, const QString& text) {
  CurrentX = x;
  CurrentY = y;
  print(text);
}

// ---- Pages ----

// The title page of the work and its goal.
void Sunl1::page1() {
  heading(kBlue220, 28, 31, 8, " Лабораторная  работа");
  print("");

  style(24, true, false, false, kRed220);
  CurrentY = 40;
  linesAt({{51, "ИССЛЕДОВАНИЕ"}, {33, "НЕЛИНЕЙНОЙ  СИСТЕМЫ"}, {46, "АВТОМАТИЧЕСКОГО"}, {51, "РЕГУЛИРОВАНИЯ"}});

  style(18, true, false, false, kGreen180);
  CurrentX = 5;
  CurrentY = 110;
  printOn("Цель  работы:   ");

  style(14, true, false, false, kBlack);
  CurrentY = 112;
  linesAt({{65, "углубить и расширить знания"},
           {68, "по следующим разделам курса"},
           {68, "теории автоматического управления:"}});
  ForeColor = kBlue220;
  linesAt({{65, "1) основные понятия метода"},
           {77, "фазовой плоскости;"},
           {65, "2) фазовые портреты нелинейных"},
           {77, "систем."}});
}

// What the stand is made of; the next page shows it.
void Sunl1::page3() {
  heading(kPurple200, 18, 2, 7, "1.  Описание виртуального лабораторного");
  CurrentX = 50;
  print("стенда.");
  print("");

  style(14, false, false, false, kBlack);
  CurrentX = 5;
  lines({"Общий вид виртуального лабораторного стенда показан на",
         " следующей странице. Стенд предназначен для исследования",
         " нелинейной системы автоматического регулирования и содержит:",
         "",
         " - объект  регулирования;",
         " - нелинейный  элемент;",
         " - усилитель;",
         " - задающее  устройство;",
         " - осциллограф;",
         " - вольтметр;",
         " - кнопку  выбора  режима."});

  style(14, false, true, false, kGreen190);
  CurrentY = 175;
  linesAt({{55, "На следующей станице только изображение"}, {55, "виртуального лабораторного стенда."}});
  ForeColor = kBlack;
  setItalic(false);
}

// The plant and the amplifier.
void Sunl1::page5() {
  heading(kRed220, 18, 2, 1, "Объект  регулирования.");

  style(14, false, false, false, kBlack);
  CurrentX = 5;
  lines({"Объект регулирования представляет собой последовательное",
         " соединение апериодического звена первого порядка",
         " и интегрирующего звена."});
  run(kBlack, " Выходными  сигналами  объекта  являются  выходная  величина  ");
  runEnd(kBlue255, "x");
  run(kBlack, " и  производная  от  выходной  величины   ");
  runEnd(kBlue255, "dx/dt.");

  heading(kRed220, 18, 2, CurrentY, "Усилитель.");

  style(14, false, false, false, kBlack);
  CurrentX = 5;
  lines({"Усилитель сравнивает напряжение задающего устройства",
         " с выходной величиной объекта и усиливает их разность",
         " с коэффициентом усиления Ку, который можно устанавливать",
         " от 1 до 10. Для этого нужно щелкнуть мышью по кнопке",
         " < Установка Ку >: откроется окно со списком значений.",
         " Кнопками прокрутки окна выбрать нужное значение и",
         " щелкнуть мышью по этому числу - его поле окрасится",
         " в темный цвет. Затем нажать кнопку < возврат >: окно",
         " закроется, а установленное значение коэффициента",
         " усиления появится в окне усилителя."});
  CurrentX = 45;
  print("Ку устанавливается в режиме < Исходное положение >.");
}

// The nonlinear element.
void Sunl1::page6() {
  heading(kRed220, 18, 2, 5, "Нелинейный  элемент.");
  print("");

  style(14, false, false, false, kBlack);
  CurrentX = 7;
  lines({"Нелинейный элемент может иметь восемь различных",
         " характеристик, то есть на стенде можно установить восемь",
         " нелинейных элементов. Номер установленного элемента",
         " показывается в небольшом окне нелинейного элемента."});

  ForeColor = kSeaGreen;
  print(" Нелинейный элемент устанавливается в режиме");
  printOn(" < Исходное  положение >.   ");
  ForeColor = kBlue250;
  lines({"Для этого нужно",
         " щелкнуть мышью по кнопке < Установка НЭ >: откроется окно",
         " со списком номеров элементов от 1 до 8. Кнопками прокрутки",
         " окна выбрать номер нужного элемента и щелкнуть мышью по",
         " этому номеру - его поле окрасится в темный цвет.",
         " Затем нажать кнопку < возврат >: окно закроется, а номер",
         " установленного элемента появится в окне нелинейного",
         " элемента. Вольтметр показывает напряжение на выходе",
         " нелинейного элемента."});
  ForeColor = kBlack;
}

// The setting device: slider, arrow keys and sign switch.
void Sunl1::page7() {
  heading(kRed220, 18, 2, 5, "Задающее  устройство.");
  print("");

  style(14, false, false, false, kBlack);
  CurrentX = 7;
  lines({"Задающее устройство служит для установки напряжения,",
         " подаваемого на вход системы. Напряжение изменяется",
         " от 0 до 10 В перемещением движка регулятора при нажатой",
         " левой кнопке мыши; новое значение устанавливается, когда",
         " кнопка мыши отпущена. Шаг установки напряжения 0,1 В.",
         " Для точной установки напряжения следует щелкнуть мышью",
         " по движку регулятора, а затем"});
  printOn(" использовать  клавиши    ");
  inLine(r_KL, 0, 0);
  print(".   Величина  установленного  напря-");
  lines({" жения отображается на индикаторе задающего устройства.",
         " Полярность напряжения можно изменить на обратную."});
  printOn(" Для  этого  служит  переключатель  знака   ");
  inLine(r_KN, 0, 2);
  print(".");
  lines({" Чтобы изменить знак напряжения, нужно щелкнуть мышью",
         " по переключателю знака; при отрицательном напряжении",
         " перед его значением на индикаторе появляется знак минус."});
}

// The oscilloscope, its buttons and the phase view.
void Sunl1::page8() {
  heading(kGreen170, 18, 2, 2, "Осциллограф.");

  style(12, true, false, false, kBlack);
  CurrentX = 7;
  lines({"Осциллограф служит для наблюдения процессов в системе.",
         " Он имеет вертикальный вход Y и горизонтальный вход X;",
         " на экран осциллографа нанесена масштабная сетка.",
         " Под экраном на панели осциллографа расположены кнопки",
         " управления:"});

  // Each button on a line of its own, its caption beside it.
  inLine(r_Kraz, 2, 1);
  print("    кнопка управления разверткой ;");
  inLine(regos, 2, 1);
  print("  кнопка управления  режимом развертки ;");
  inLine(r_kpu, 2, 2);
  print("         кнопка запуска развертки в ждущем режиме ;");
  inLine(r_lup, 2, 1);
  print("        кнопка изменения масштаба изображения .");

  style(10, false, false, false, kBlack);
  print(" Каждая кнопка срабатывает при щелчке левой кнопкой мыши по ее изображению.");

  style(12, true, false, false, kBlack);
  lines({" Кнопка управления разверткой включает и выключает развертку",
         " осциллографа. Нажатое положение кнопки соответствует",
         " выключенной развертке."});
  ForeColor = kRed220;
  lines({" При выключенной развертке осциллограф показывает фазовые",
         " траектории системы: на горизонтальный вход X подается",
         " выходная величина объекта x, а на вертикальный вход Y -"});
  printOn(" ее производная dx/dt.");
  runEnd(kMagenta, " В левом");
  print(" нижнем углу экрана изображается линия, длина которой равна 10 В.");
  ForeColor = kBlue220;
  print(" При включенной развертке на экране осциллографа наблюдаются");
  CurrentX = 45;
  print("переходные процессы в системе.");
}

// The time view and the two sweep modes.
void Sunl1::page9() {
  CurrentY = 9;
  style(12, true, false, false, kBlue220);
  lines({" При включенной развертке выходная величина объекта подается",
         " на вертикальный вход Y осциллографа; горизонтальный вход X",
         " при этом не используется. Выходную величину рисует луч",
         " белого цвета, нулевой уровень отмечает линия желтого цвета.",
         " Вдоль нижнего края экрана наносятся отметки времени,",
         " интервал между отметками равен одной секунде; по ним"});
  printOn(" определяется время процессов.");
  runEnd(kMagenta, "  В левом  верхнем  углу экрана изображается");
  print(" линия, длина которой равна 10 В.");

  ForeColor = kPink;
  lines({" Развертка может работать в двух режимах: непрерывном и ждущем.",
         " В непрерывном режиме, когда лучи доходят до правого края",
         " экрана, экран очищается и лучи продолжают движение от его",
         " левого края; работа системы при этом не прерывается."});
  ForeColor = kBlack;
  lines({" В ждущем режиме, когда лучи доходят до правого края экрана,",
         " развертка и работа системы останавливаются. Щелчок по кнопке",
         " запуска развертки очищает экран и продолжает процесс:",
         " лучи снова идут от левого края экрана."});
  ForeColor = kMossGreen;
  lines({" Включенный режим развертки показывают светодиоды * непр *",
         " и * ждущ *: светится светодиод включенного режима."});

  style(14, true, false, false, kRed240);
  print(" Развертка  осциллографа  включается  в  режиме  <РАБОТА>.");
  ForeColor = kBlack;
}

// The stand's two modes; the initial position.
void Sunl1::page10() {
  style(14, false, false, false, kBlack);
  print(" Лабораторный стенд может находиться в одном из двух");
  printOn(" режимах :    ");
  run(kBlue200, " Исходное  положение ");
  run(kBlack, "  и  ");
  run(kRed200, "  Работа ");
  runEnd(kBlack, ".");

  lines({"",
         " Кнопка < Выбор режима > расположена в верхней части экрана",
         " стенда. Над ней в небольшом окне показывается название",
         " включенного режима. Каждый щелчок мышью по кнопке",
         " переключает стенд из одного режима в другой. При входе",
         " на стенд включается режим Исходное положение.",
         ""});

  run(kBlack, " Режим  ");
  runEnd(kBlue200, " Исходное  положение.");
  ForeColor = kBlack;
  lines({" В этом режиме устанавливаются коэффициент усиления",
         " усилителя и нелинейный элемент, включается или",
         " выключается развертка осциллографа и задается напряжение",
         " на входе системы."});
  ForeColor = kGreen170;
  lines({" В этом же режиме снимаются характеристики нелинейных",
         " элементов: вольтметр показывает напряжение на выходе элемента."});
  ForeColor = kBlack;
}

// The work mode and the variants.
void Sunl1::page11() {
  style(14, false, false, false, kBlack);
  run(kBlack, " Режим  ");
  runEnd(kRed200, " Работа. ");

  ForeColor = kBlack;
  lines({" В этом режиме производится исследование системы: на экране",
         " осциллографа наблюдаются ее фазовые траектории или",
         " переходные процессы. Во время работы напряжение задающего",
         " устройства можно изменять.",
         ""});
  ForeColor = kNavy;
  lines({" Стенд позволяет исследовать систему при 50 различных",
         " сочетаниях параметров нелинейных элементов - ширины зоны",
         " и уровня выходного сигнала. Каждое сочетание составляет",
         " один из вариантов лабораторной работы, пронумерованных",
         " от 1 до 50. Номер варианта выбирается перед началом",
         " исследования."});
  ForeColor = kBlack;
}

// The task.
void Sunl1::page12() {
  heading(kPurple220, 18, 2, 5, "2.   ЗАДАНИЕ.");

  style(14, false, false, false, kBlack);
  lines({" 1. Снять характеристики нелинейных элементов, заданных",
         "     вариантом (таблица 1 на следующей странице).",
         " 2. По результатам измерений построить характеристики",
         "     нелинейных элементов.",
         " 3. Получить фазовые траектории системы с каждым из этих",
         "     элементов при коэффициенте усиления Ку = 1.",
         " 4. Исследовать влияние коэффициента усиления линейной части",
         "     на процессы в одноконтурной системе с этими элементами,",
         "     записывая результаты в таблицы 2 и 3.",
         " 5. Если переходные процессы затухают, построить зависимости",
         "     перерегулирования и времени регулирования от коэффициента",
         "     усиления линейной части системы:"});
  place(virag2, CurrentX + 9, CurrentY);
  print("");
  lines({"   Если в системе возникают автоколебания, построить",
         " зависимость амплитуды автоколебаний от коэффициента усиления"});
  CurrentX = 45;
  print("      линейной  части  системы    А = f(Ку).");
}

// The three tables of results.
void Sunl1::page13() {
  style(14, false, false, false, kBlack);
  DrawWidth = 2;
  table1();
  table2();
  table3();
}

// Table 1: the elements of each variant.
void Sunl1::table1() {
  box(5, 25, 195, 67, kBlack);
  line(5, 45, 195, 45, kBlack);
  textAt(7, 30, "Вариант");
  textAt(7, 47, "Нелинейные");
  textAt(7, 54, "элементы");
  for (int k = 1; k <= 5; ++k) {
    line(15 + 30 * k, 25, 15 + 30 * k, 67, kBlack);
    numberAt(28 + 30 * k, 30, k);
  }
  textAt(140, 13, "Таблица  1.");
  textAt(50, 50, "1, 2, 4");
  textAt(80, 50, "6, 3, 5");
  textAt(110, 50, "8, 1, 2");
  textAt(140, 50, "2, 5, 1");
  textAt(170, 50, "7, 2, 5");
}

// Table 2: overshoot and settling time by gain, left empty for the results.
void Sunl1::table2() {
  textAt(140, 73, "Таблица  2.");
  box(5, 85, 180, 127, kBlack);
  line(5, 99, 180, 99, kBlack);
  line(5, 113, 180, 113, kBlack);
  for (int j = 0; j <= 7; ++j) {
    const int x = 5 + 25 * j;
    line(x, 85, x, 127, kBlack);
    if (j == 0) {
      textAt(15, 87, "Ку");
      place(zn1, 15, 103);
      textAt(zn1->Left() + zn1->Width(), 101, " ,%");
      textAt(15, 115, "tр, c");
    } else if (j <= 6) {
      numberAt(x + 10, 87, gainOfColumn(j));
    }
  }
}

// Table 3: the amplitude of self-oscillations by gain.
void Sunl1::table3() {
  textAt(140, 133, "Таблица  3.");
  box(5, 145, 180, 173, kBlack);
  line(5, 159, 180, 159, kBlack);
  for (int j = 0; j <= 7; ++j) {
    const int x = 5 + 25 * j;
    line(x, 145, x, 173, kBlack);
    if (j == 0) {
      textAt(13, 147, "Ку");
      textAt(13, 161, "А, в");
    } else if (j <= 6) {
      numberAt(x + 10, 147, gainOfColumn(j));
    }
  }
}

// Preparation.
void Sunl1::page14() {
  heading(kPurple200, 18, 2, 7, "3.  Подготовка  к  выполнению  лабораторной");
  CurrentX = 50;
  print("работы.");
  print("");

  style(14, false, false, false, kBlack);
  CurrentX = 5;
  lines({"Перед выполнением лабораторной работы необходимо изучить",
         " следующие разделы курса  << Теория"});
  printOn(" автоматического  управления >>:   ");
  ForeColor = kBlue220;
  lines({"уравнения нелинейных",
         " систем и нелинейных элементов; фазовая плоскость; предельный",
         " цикл; автоколебания; простейшие релейные системы;",
         " многолистная фазовая плоскость; устойчивость равновесия",
         " и переходные процессы в релейных системах."});
  ForeColor = kBlack;
}

// The procedure: the first item of the task.
void Sunl1::page15() {
  heading(kPurple200, 18, 2, 7, "4.  Порядок  выполнения  лабораторной  работы.");
  style(14, false, false, false, kPlum);
  CurrentX = 2;
  print(" Выполнение  первого  пункта  задания.");

  ForeColor = kBlack;
  lines({" В режиме < Исходное положение > установить нелинейный",
         " элемент, заданный вариантом, и коэффициент усиления Ку = 1.",
         " Движком задающего устройства плавно увеличивать входное",
         " напряжение от 0 до +10 В, а затем уменьшать его до 0 В,",
         " записывая через каждые 0,5 В показания вольтметра -",
         " напряжение на выходе нелинейного элемента. Затем",
         " переключателем знака изменить полярность напряжения и",
         " повторить измерения, изменяя напряжение от 0 до -10 В",
         " и обратно до 0 В. Таким образом, входное напряжение",
         " изменяется по циклу 0, +10, 0, -10, 0 В, что позволяет",
         " обнаружить неоднозначность (гистерезис) характеристики.",
         " Так же снять характеристики остальных нелинейных элементов",
         " варианта. По результатам измерений построить (второй пункт",
         " задания) характеристики всех исследованных нелинейных"});
  CurrentX = 45;
  print("элементов.");
}

// The procedure: the third item, the phase trajectories.
void Sunl1::page16() {
  style(14, false, false, false, kPlum);
  CurrentX = 2;
  CurrentY = 7;
  print(" Выполнение  третьего  пункта  задания.");
  print("");

  ForeColor = kBlack;
  lines({" В режиме < Исходное положение > установить нелинейный",
         " элемент, заданный вариантом, и коэффициент усиления Ку = 1.",
         " Для релейных элементов без зоны нечувствительности",
         " установить входное напряжение 0 В, для остальных элементов -",
         " напряжение, превышающее зону нечувствительности.",
         " Убедиться, что развертка осциллографа выключена: кнопка",
         " управления разверткой должна быть в нажатом положении.",
         " Кнопкой выбора режима перевести стенд в режим < РАБОТА >.",
         " На экране осциллографа наблюдать движение изображающей",
         " точки по фазовой траектории.",
         " Размер изображения можно изменять кнопкой изменения",
         " масштаба: каждое нажатие увеличивает масштаб, а после",
         " наибольшего снова устанавливается наименьший. Масштаб",
         " выбрать так, чтобы траектория была хорошо видна."});
}

// The third item continued; the fourth item, the transients.
void Sunl1::page17() {
  style(14, false, false, false, kBlack);
  lines({" Зарисовать полученную фазовую траекторию, при необходимости",
         " в нескольких масштабах (при нажатии кнопки изменения",
         " масштаба экран очищается, и траектория продолжается",
         " от текущей точки). Получив фазовые траектории системы",
         " с первым элементом, перевести стенд в режим",
         " < Исходное положение >, установить следующий элемент",
         " и зарисовать фазовые траектории системы с ним.",
         ""});

  runEnd(kPlum, " Выполнение  четвертого  пункта  задания.");
  print("");

  ForeColor = kBlack;
  lines({" В режиме < Исходное положение > установить нелинейный элемент,",
         " коэффициент усиления Ку = 1 и входное напряжение. Кнопкой",
         " управления разверткой включить развертку осциллографа,",
         " кнопкой управления режимом развертки выбрать ждущий режим.",
         " Перевести стенд в режим < РАБОТА > и наблюдать на экране",
         " осциллографа переходный процесс в системе."});
}

// The fourth item continued; on to the keypad.
void Sunl1::page18() {
  style(14, false, false, false, kBlack);
  lines({" Если переходный процесс затухает и система приходит",
         " в равновесие, определить по осциллограмме перерегулирование",
         " и время регулирования и записать их в таблицу 2.",
         " Если после окончания переходного процесса в системе",
         " устанавливаются автоколебания, определить их амплитуду",
         " и записать ее в таблицу 3.",
         " Затем перевести стенд в режим < Исходное положение >,",
         " установить следующее значение коэффициента усиления",
         " из таблиц и повторить опыт.",
         ""});
  ForeColor = kSteel;
  lines({" На следующей странице выбрать номер варианта",
         " и приступить к исследованию."});
  ForeColor = kBlack;
}

// The contents of the report.
void Sunl1::page21() {
  heading(kPurple200, 18, 2, 7, "5.  Содержание   отчета");
  print("");

  style(14, false, false, false, kBlue180);
  CurrentX = 2;
  print(" Отчет  должен  содержать :");

  ForeColor = kBlack;
  lines({" 1. Структурную схему исследуемой системы.",
         " 2. Характеристики исследованных нелинейных элементов.",
         " 3. Фазовые траектории системы с исследованными",
         "     нелинейными элементами."});
  printOn(" 4. Зависимости  перерегулирования  ");
  place(zn1, CurrentX, CurrentY + 3);
  CurrentX = zn1->Left() + 4;
  print(",  времени  регулирования  tp");
  lines({"     и амплитуды автоколебаний А от коэффициента усиления",
         "     линейной части системы.",
         " 5. Выводы о влиянии коэффициента усиления линейной части",
         "     на процессы в нелинейной системе."});
}

}  // namespace derivon
