// Malvoret's laboratory manual as a student pages through it: the page frame, the fixed lines as
// they stand, the stand's keys in the running text, that every page fits its screen clear of the
// arrows; and that what the pages say of the oscilloscope is what the stand draws.
#include <QRectF>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "labs/layout2/manual_keys.h"
#include "malvoret_fixture.h"
#include "tests/common/line_checks.h"

namespace malvoret_test {

namespace {

using forms::DrawOp;

constexpr course_test::PageUnits kUnits{47.4, 33.975};
const std::vector<int> kManualPages = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};

class Manual : public Malvoret {
 protected:
  malvoret::Sunl1& manual() { return program.sunl1(); }

  // Page N as the lab contents open a chapter: shown, then drawn over whatever the page before
  // left in the drawing state.
  void open(int page) {
    if (top() != &manual()) click(program.sunstab(), "Cmd1");
    ASSERT_EQ(top(), &manual());
    openManualPage(page);
  }

  std::map<std::string, forms::Image*> pictures() {
    malvoret::Sunl1& m = manual();
    return {{"r_KL", m.r_KL},   {"r_KN", m.r_KN},   {"r_Kraz", m.r_Kraz},
            {"regos", m.regos}, {"r_kpu", m.r_kpu}, {"r_lup", m.r_lup}};
  }
  std::vector<DrawOp> prints() { return course_test::recorded(manual(), DrawOp::Print); }
  std::optional<DrawOp> printed(const QString& text) { return course_test::printed(manual(), text); }
  // Every text the page printed, joined.
  QString pageText(int page) {
    open(page);
    QStringList texts;
    for (const DrawOp& op : prints()) texts << op.text;
    return texts.join(QLatin1Char('|'));
  }
};

// "стр." and the number, bold black 14 points at y 1: at x 180 below page 10, at 177 from it on,
// whatever the page before left; italic and underline end off on every page.
TEST_F(Manual, PageFrameAndTheStateEachPageLeaves) {
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    open(page);
    const std::vector<DrawOp> all = prints();
    ASSERT_GE(all.size(), 3u);
    course_test::expectPageFrame(all, kUnits, page < 10 ? 180 : 177, page, true);
    EXPECT_FALSE(manual().Font.italic || manual().Font.underline);
  }
  // A page of another screen gets the frame only.
  open(20);
  EXPECT_EQ(manual().printedTexts(), QStringList({"стр.", forms::plainNumber(20)}));
}

// The lines the manual prints as they stand, in their colour, type and place.
TEST_F(Manual, FixedLinesHaveTheirColourTypeAndPlace) {
  const QColor text(0, 0, 0);
  const std::vector<course_test::FixedText> cases = {
      {1, " Лабораторная  работа", {0, 0, 220}, 28, true, true, true, 31, 8},
      {1, "ИССЛЕДОВАНИЕ", {220, 0, 0}, 24, true, false, false, 51, 40},
      {1, "В", {220, 0, 0}, 24, true, false, false, 93, {}},
      {1, "СКОЛЬЗЯЩЕМ  РЕЖИМЕ  РАБОТЫ", {220, 0, 0}, 24, true, false, false, 13, {}},
      {1, "Цель  работы:   ", {0, 180, 0}, 18, true, false, false, 5, 110},
      {1, " углубить   и   расширить   знания   по", text, 14, true, false, false, 65, 112},
      {1, "автоматического  управления :", text, 14, true, false, false, 68, {}},
      {1, " 1)  стабилизация  релейных  САР;", {0, 0, 220}, 14, true, false, false, 65, {}},
      {1, "нелинейных  САР.", {0, 0, 220}, 14, true, false, false, 77, {}},
      {3, "1.  Описание виртуального лабораторного", {200, 0, 200}, 18, true, true, true, 2, 7},
      {3, " - элемент местной обратной связи  Кс;", text, 14, false, false, false, 0, {}},
      {3, " - выключатель  SA;", text, 14, false, false, false, 0, {}},
      {3, "На следующей странице только изображение", {0, 190, 0}, 14, false, true, false, 55, 175},
      {5, "Объект  регулирования.", {220, 0, 0}, 18, true, true, true, 2, 1},
      {5, "dx/dt.", {0, 0, 255}, 14, false, false, false, -1, {}},
      {5, "Усилитель.", {220, 0, 0}, 18, true, true, true, 2, {}},
      {6, "Нелинейный  элемент.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {6,
       " Установка  нелинейного  элемента  осуществляется  в  режиме",
       {0, 194, 104},
       14,
       false,
       false,
       false,
       0,
       {}},
      {6, "Для  установки  требуемого  нелинейно-", {0, 0, 250}, 14, false, false, false, -1, {}},
      {7, "Элемент  местной  обратной  связи.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {7, "Выключатель  SA.", {220, 0, 0}, 18, true, true, true, 2, {}},
      {7, " кнопкой  мыши  по  изображению  выключателя.", text, 14, false, false, false, 50, {}},
      {8, "Задающее  устройство.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {9, "Осциллограф.", {0, 170, 0}, 18, true, true, true, 2, 2},
      {9,
       " Все кнопки управляются щелчком левой кнопкой мыши по соответствующему изображению.",
       text,
       10,
       false,
       false,
       false,
       0,
       {}},
      {9, " В левом", {255, 0, 255}, 12, true, false, false, -1, {}},
      {9,
       " нижнем углу экрана изображается линия, длина которой равна 10 В.",
       {255, 0, 255},
       12,
       true,
       false,
       false,
       0,
       {}},
      {9, "для наблюдения переходных процессов в системе.", {0, 0, 220}, 12, true, false, false, 50, {}},
      {10,
       " наносятся  отметки  времени.   Интервал  между  метками  равен  1",
       {0, 0, 220},
       12,
       true,
       false,
       false,
       0,
       {}},
      {10, " секунде.", {0, 0, 220}, 12, true, false, false, 0, {}},
      {10, "  В левом  верхнем  углу экрана изображается", {255, 0, 255}, 12, true, false, false, -1, {}},
      {10, " линия, длина которой равна 10 В.", {255, 0, 255}, 12, true, false, false, 0, {}},
      {10, " Развертка  осциллографа  включается  в  режиме  <РАБОТА>.", {240, 0, 0}, 14, true, false, false, 0, {}},
      {11, " Виртуальный  лабораторный  стенд  может  находиться  в  двух", text, 14, false, false, false, 0, {}},
      {11, " элементов.", {0, 170, 0}, 14, false, false, false, 50, {}},
      {13, "2.   ЗАДАНИЕ.", {220, 0, 200}, 18, true, true, true, 2, 5},
      {13, "       элементами  при  Ку = 2  для  значений   Кс = 1, 5, 10.", text, 14, false, false, false, 0, {}},
      {13, "       системы  автоматического  регулирования.", text, 14, false, false, false, 0, {}},
      {14, "работы.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {14, "   релейных   системах;", {230, 0, 0}, 14, false, false, false, 0, {}},
      {15, " Выполнение  первого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, {}},
      {15, "элементов.", text, 14, false, false, false, 50, {}},
      {16, " Выполнение  третьего  пункта  задания.", {0, 180, 0}, 14, true, true, false, 2, 7},
      {16, "< Работа >  и  зарисуйте  кривую  изменения", text, 14, false, false, false, 50, {}},
      {16, " выходной  величины.", text, 14, false, false, false, 50, {}},
      {17, " Выполнение  четвертого  пункта  задания.", {0, 180, 0}, 14, true, true, false, 0, {}},
      {18, "  к  исследованиям.", {0, 128, 64}, 14, false, false, false, 0, {}},
      {21, "5.  Содержание   отчета", {200, 0, 200}, 18, true, true, true, 2, 7},
      {21, " Отчет  должен  содержать :", {0, 0, 180}, 14, false, false, false, 2, {}},
      {21, "       системы  автоматического  регулирования.", text, 14, false, false, false, 0, {}},
  };
  course_test::expectFixedTexts(cases, manual(), [this](int page) { open(page); });
}

// The stand's two modes are described where this manual puts them: the layout's passage, whose
// colours, type and runs tests/layout2 checks, on page 11 and the work mode's heading on page 12.
TEST_F(Manual, TheTwoModesStandOnTheirPages) {
  course_test::expectPrintedOnTheirPages({{11, " режимах :    "}, {11, " Исходное  положение."}, {12, " Работа. "}},
                                         manual(), [this](int page) { open(page); });
}

// No line of running text holds one word alone while its sentence runs on to the next line.
TEST_F(Manual, NoWordStandsAloneOnALine) {
  course_test::expectNoWordLeftAlone(kManualPages, manual(), [this](int page) { open(page); });
}

// The stand's keys stand in the running text: the text before a key ends where it starts (or
// the key stands 2 units from the left edge), and the text after it starts one unit right of it.
TEST_F(Manual, KeysStandInTheRunningText) {
  struct Case {
    int page;
    std::string picture;
    QString textBefore;  // the run it follows; empty: it starts the line
    QString textAfter;   // the print that follows it on the same line
    double dx, dy;       // from the print position to the picture's corner
  };
  const std::vector<Case> cases = {
      {8, "r_KL", " использовать  клавиши    ", ".   Величина  установленного  напря-", 0, 0},
      {8, "r_KN", " Для  этого  служит  переключатель  знака   ", ".", 0, 2},
      {9, "r_Kraz", "", "    кнопка управления разверткой ;", 2, 1},
      {9, "regos", "", "  кнопка управления  режимом развертки ;", 2, 1},
      {9, "r_kpu", "", "         кнопка запуска развертки в ждущем режиме ;", 2, 2},
      {9, "r_lup", "", "        кнопка изменения масштаба изображения .", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    open(c.page);
    forms::Image* picture = pictures().at(c.picture);
    EXPECT_TRUE(picture->visible());
    course_test::expectPictureInLine(manual(), kUnits, *picture, c.textBefore, c.textAfter, c.dx, c.dy);
  }
  // The keys are the stand's own: the layout's pictures of the bench's keys.
  namespace keys = layout2::manual_keys;
  EXPECT_EQ(manual().r_KN->picture(), keys::rKn());
  EXPECT_EQ(manual().r_Kraz->picture(), keys::rKraz());
  EXPECT_EQ(manual().regos->picture(), keys::regos());
  EXPECT_EQ(manual().r_kpu->picture(), keys::rKpu());
  EXPECT_EQ(manual().r_lup->picture(), keys::rLup());
}

// Every text lies on the screen, clear of the arrows, of the keys and of every other text;
// every key lies above the arrows; only page 3's note, set at x 55, runs down beside them.
TEST_F(Manual, EveryPageFitsAboveTheArrows) {
  const double right = manual().scaleWidth(), bottom = manual().scaleHeight();
  const double arrowsTop = manual().arrows.forward->Top();
  std::vector<QRectF> arrows;
  for (forms::Control* a : {manual().arrows.forward, manual().arrows.back, manual().arrows.home})
    arrows.emplace_back(a->Left(), a->Top(), a->Width(), a->Height());
  QStringList besideArrows;
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    open(page);
    const std::vector<QRectF> keys = course_test::shownPictureBoxes(pictures(), right, arrowsTop);
    std::vector<QRectF> inked;
    for (const DrawOp& op : prints()) {
      SCOPED_TRACE(op.text.toStdString());
      const QRectF r = kUnits.boxOf(op);
      EXPECT_GE(r.left(), 0);
      EXPECT_LE(r.right(), right) << "overflow " << r.right() - right;
      EXPECT_LE(r.bottom(), bottom);
      for (const QRectF& a : arrows) EXPECT_FALSE(r.intersects(a));
      if (r.bottom() > arrowsTop) besideArrows << op.text;
      // A line's box may touch the next line's; ink boxes (less the leading) do not meet.
      const QRectF glyphs = op.text.trimmed().isEmpty() ? QRectF() : r.adjusted(0, 2, 0, -2);
      for (const QRectF& other : inked) EXPECT_FALSE(glyphs.intersects(other)) << "runs into another text";
      if (!glyphs.isEmpty()) inked.push_back(glyphs);
      for (const QRectF& key : keys) EXPECT_FALSE(glyphs.intersects(key)) << "runs under a key";
    }
  }
  EXPECT_EQ(besideArrows, QStringList({"виртуального лабораторного стенда."}));
}

// What the student sees: placing and showing the keys wipes none of the page's printing.
TEST_F(Manual, PrintedTextStaysVisibleAroundTheKeys) {
  for (const int page : kManualPages) {
    SCOPED_TRACE(page);
    open(page);
    course_test::expectPrintsVisible(manual(), kUnits);
  }
}

// Pages 9 and 10 say what the stand's oscilloscope draws: the phase view's x to the left and
// dx/dt downwards; in the time view the output white over a yellow zero line, a time mark every
// 15 ticks. The page keeps its description of a red beam and marks one second apart, and says
// beside it what the stand draws.
TEST_F(Manual, TheOscilloscopeIsDescribedAsTheStandDrawsIt) {
  const QString nine = pageText(9), ten = pageText(10);
  EXPECT_TRUE(nine.contains("положительные") && nine.contains("x откладываются влево, dx/dt - вниз"));
  EXPECT_TRUE(ten.contains("лучом красного цвета (на экране стенда этот|") && ten.contains("луч белый)"));
  EXPECT_TRUE(ten.contains("лучом  желтого  цвета"));
  EXPECT_TRUE(ten.contains("Интервал  между  метками  равен  1| секунде.|"));
  // The stand's marks, every 15 ticks of the model, in a sentence of their own that gives the
  // ticks no unit of time.
  const std::vector<DrawOp> tenPrints = prints();
  const auto ticks = std::find_if(tenPrints.begin(), tenPrints.end(),
                                  [](const DrawOp& op) { return op.text.contains("через каждые 15 тактов"); });
  ASSERT_NE(ticks, tenPrints.end());
  const QString sentence = ticks->text.trimmed();
  EXPECT_TRUE(sentence.front().isUpper() && sentence.endsWith('.') && sentence.count('.') == 1)
      << sentence.toStdString();
  EXPECT_FALSE(sentence.contains("секунд"));

  // The stand at work, variant 1, the relay switching at ±1 with the level 12: the phase view.
  malvoret::Sun1st& st = openStand(1);
  st.Slider1->setValue(50);
  st.Slider1->click();
  click(st, "VibReg");
  for (int i = 0; i < 40; ++i) st.Timer1.fire();
  ASSERT_GT(st.loop.Vyh, 0);
  ASSERT_GT(st.loop.Proizv, 0);
  EXPECT_LT(st.TochX, st.XLuch) << "a positive output is drawn left of the origin";
  EXPECT_GT(st.TochY, st.YNul) << "a positive derivative is drawn below it";

  // The time view: 30 ticks give two marks and a white trace.
  click(st, "VK_Raz");
  click(st, "VibReg");
  st.clearRecording();
  for (int i = 0; i < 30; ++i) st.Timer1.fire();
  int marks = 0, trace = 0;
  for (const DrawOp& op : st.recording()) {
    if (op.kind != DrawOp::Line) continue;
    if (op.color == QColor(220, 220, 0)) ++marks;
    if (op.color == QColor(255, 255, 255)) ++trace;
  }
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(trace, 30);
}

}  // namespace

}  // namespace malvoret_test
