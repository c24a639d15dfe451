// Wendolt's laboratory manual as a student pages through it: the page frame, the quoted texts in
// their colours, sizes and places, the formula line of the task, Table 1's rules and cells, and
// that every page fits above its arrows (which pictures each page shows: contracts_test.cpp).
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "page_layout.h"
#include "tests/common/line_checks.h"
#include "wendolt_fixture.h"

namespace wendolt_test {

namespace {

using forms::DrawOp;

const std::vector<int> kManualPages = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};

class Manual : public Wendolt {
 protected:
  void SetUp() override {
    Wendolt::SetUp();
    click(program.suz1(), "Cmd1");  // ЛАБОРАТОРИЯ: the manual at page 1
    ASSERT_EQ(top(), &manual());
  }

  wendolt::Sul1& manual() { return program.sul1(); }

  std::vector<DrawOp> prints() { return course_test::recorded(manual(), DrawOp::Print); }
  DrawOp printed(const QString& text) {
    const std::optional<DrawOp> op = course_test::printed(manual(), text);
    EXPECT_TRUE(op.has_value()) << text.toStdString();
    return op.value_or(DrawOp{});
  }
};

TEST_F(Manual, PageNumberIsBoldFurtherLeftFromPageTenAndAloneOnOtherScreensPages) {
  for (int page : {0, 1, 2, 4, 9, 10, 13, 19, 20, 21, 22, 26}) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<DrawOp> all = prints();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].text, "стр.");
    EXPECT_EQ(all[0].x1, page < 10 ? 180 : 177);
    EXPECT_EQ(all[0].y1, 1);
    EXPECT_TRUE(all[0].font.bold);
    EXPECT_EQ(all[0].font.points, 14);
    EXPECT_EQ(all[0].color, QColor(0, 0, 0));
    EXPECT_EQ(all[1].text, QStringLiteral(" %1 ").arg(page));
    const bool owned = std::find(kManualPages.begin(), kManualPages.end(), page) != kManualPages.end();
    if (!owned) {
      EXPECT_EQ(manual().recording().size(), 2u);
    }
  }
}

// Page 1 stays bold to its last line; every other page's body is regular, so the pages without a
// heading are regular after their number.
TEST_F(Manual, OnlyThePageNumberAndTheHeadingsAreBoldBeyondPageOne) {
  for (int page : kManualPages) {
    SCOPED_TRACE(page);
    openManualPage(page);
    const std::vector<DrawOp> all = prints();
    for (std::size_t i = 2; i < all.size(); ++i) {
      const DrawOp& op = all[i];
      const bool heading = op.font.points == 18 || op.font.points == 28;
      if (page == 1) {
        EXPECT_TRUE(op.font.bold) << op.text.toStdString();
      } else {
        EXPECT_EQ(op.font.bold, heading) << op.text.toStdString();
      }
    }
  }
}

TEST_F(Manual, QuotedTextsHaveTheirColourSizeStyleAndPlace) {
  const QColor body(0, 0, 0);  // the body text
  const std::vector<course_test::FixedText> cases = {
      {1, " Лабораторная  работа", {0, 0, 220}, 28, true, true, true, 31, 8},
      {1, "ИССЛЕДОВАНИЕ  СИСТЕМЫ", {220, 0, 0}, 24, true, false, false, 23, 40},
      {1, "АВТОМАТИЧЕСКОГО", {220, 0, 0}, 24, true, false, false, 46, {}},
      {1, "РЕГУЛИРОВАНИЯ", {220, 0, 0}, 24, true, false, false, 51, {}},
      {1, "С   ЗАПАЗДЫВАНИЕМ", {220, 0, 0}, 24, true, false, false, 43, {}},
      {1, "Цель  работы:   ", {0, 180, 0}, 18, true, false, false, 5, 110},
      {1, " углубить   и   расширить   знания   по", body, 14, true, false, false, 65, 112},
      {1, "следующим  разделам  курса   Теория", body, 14, true, false, false, 68, {}},
      {1, " 2) системы  с  запаздыванием .", {0, 0, 220}, 14, true, false, false, 68, {}},
      {3, "1.  Описание виртуального лабораторного", {200, 0, 200}, 18, true, true, true, 2, 7},
      {3, "стенда.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {3, " содержит:", body, 14, false, false, false, 0, {}},
      {3, " - кнопку  выбора  режима.", body, 14, false, false, false, 0, {}},
      {3, "На следующей странице только изображение", {0, 190, 0}, 14, false, true, false, 55, 175},
      {5, "Объект  регулирования.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {5, " < Исходное  положение >.", body, 14, false, false, false, 0, {}},
      {6, "Регулятор.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {6, " режиме   < Исходное  положение >.", body, 14, false, false, false, 0, {}},
      {6, " ранной  цифрой  должно  окраситься  в  темный", {0, 194, 104}, 14, false, false, false, 54, {}},
      {6, "цвет.", {0, 194, 104}, 14, false, false, false, 54, {}},
      {7, "Задающее  устройство.", {220, 0, 0}, 18, true, true, true, 2, 5},
      {7, "Выключатель  SA.", {0, 180, 0}, 18, true, true, true, 2, {}},
      {8, "Осциллограф.", {0, 170, 0}, 18, true, true, true, 2, 2},
      {8, " Развертка  осциллографа  включается  в  режиме  <РАБОТА>.", {240, 0, 0}, 14, false, false, false, 0, {}},
      {8, " Возможны  два  режима  развертки:  непрерывный  и  ждущий.", body, 14, false, false, false, 0, {}},
      {10, " Виртуальный  лабораторный  стенд  может  находиться  в  двух", body, 14, false, false, false, 0, {}},
      {11, " от  1  до  50.", {0, 0, 128}, 14, false, false, false, 0, {}},
      {12, "2.   ЗАДАНИЕ.", {220, 0, 200}, 18, true, true, true, 2, 5},
      {12, "       величины  времени  запаздывания   ", body, 14, false, false, false, 0, {}},
      {12, "       устойчивость  системы  с  запаздыванием.", body, 14, false, false, false, 0, {}},
      {14, "3.  Подготовка  к  выполнению  лабораторной", {200, 0, 200}, 18, true, true, true, 2, 7},
      {14, "работы.", {200, 0, 200}, 18, true, true, true, 50, {}},
      {14, " автоматического  управления >>:   ", body, 14, false, false, false, 0, {}},
      {15, "4.  Порядок  выполнения  лабораторной  работы.", {200, 0, 200}, 18, true, true, true, 2, 7},
      {15, " Выполнение  первого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, {}},
      {16, " Выполнение  второго  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, 7},
      {17, " Выполнение  пятого  пункта  задания.", {128, 0, 128}, 14, false, false, false, 2, 7},
      {17, " Включите   пропорциональный   регулятор.", {0, 170, 0}, 14, false, false, false, 0, {}},
      {17, " Включите   интегральный   регулятор.", {0, 160, 0}, 14, false, false, false, 0, {}},
      {18, " Включите   пропорционально-интегральный   регулятор.", {0, 160, 0}, 14, false, false, false, 2, 7},
      {18, " Включите   регулятор  пропорциональный  с  введением", {0, 160, 0}, 14, false, false, false, 0, {}},
      {18, " производной.", {0, 160, 0}, 14, false, false, false, 0, {}},
      {18, " Выполните  опыты  аналогично  предыдущим.", body, 14, false, false, false, 0, {}},
      {18, "  к  исследованиям.", {0, 64, 128}, 14, false, false, false, 0, {}},
      {21, "5.  Содержание   отчета", {200, 0, 200}, 18, true, true, true, 2, 7},
      {21, " Отчет  должен  содержать :", {0, 0, 180}, 14, false, false, false, 2, {}},
      {21, "        с  запаздыванием.", body, 14, false, false, false, 0, {}},
  };
  for (const course_test::FixedText& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << ": " << c.text.toStdString());
    openManualPage(c.page);
    course_test::expectPrintedAs(printed(c.text), c);
  }
}

// The lines a page prints after `text` up to the next one of another colour.
QStringList paragraphAfter(const std::vector<DrawOp>& prints, const QString& text) {
  QStringList lines;
  const auto at = std::find_if(prints.begin(), prints.end(), [&](const DrawOp& op) { return op.text == text; });
  if (at == prints.end() || at + 1 == prints.end()) return lines;
  for (auto op = at + 1; op != prints.end() && op->color == (at + 1)->color; ++op) lines << op->text;
  return lines;
}

// Page 17's three sub-items begin " а)", " б)" and " в)", their further lines seven blanks in;
// the critical-delay paragraphs of the I and PI regulators differ in one word, the plural.
TEST_F(Manual, SubItemsAndTheCriticalDelayParagraphs) {
  openManualPage(17);
  const QStringList items = paragraphAfter(prints(), " Включите   пропорциональный   регулятор.");
  ASSERT_EQ(items.size(), 9);
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(items[i].toStdString());
    if (i == 0 || i == 4 || i == 7) {
      EXPECT_TRUE(items[i].startsWith(QStringList{" а)", " б)", " в)"}[i == 0 ? 0 : i == 4 ? 1 : 2]));
    } else {
      EXPECT_TRUE(items[i].startsWith("       ") && items[i][7] != QLatin1Char(' '));
    }
  }
  const QStringList integral = paragraphAfter(prints(), " Включите   интегральный   регулятор.");
  openManualPage(18);
  const QStringList proportionalIntegral =
      paragraphAfter(prints(), " Включите   пропорционально-интегральный   регулятор.").mid(0, 3);
  ASSERT_EQ(integral.size(), 3);
  ASSERT_EQ(proportionalIntegral.size(), 3);
  EXPECT_EQ(proportionalIntegral[0], integral[0]);
  EXPECT_EQ(proportionalIntegral[2], integral[2]);
  EXPECT_TRUE(integral[1].contains("постоянной"));
  EXPECT_TRUE(proportionalIntegral[1].contains("постоянных"));
}

// The stand's two modes are described where this manual puts them: the layout's passage, whose
// colours, type and runs tests/layout2 checks, on page 10 and the work mode's heading on page 11.
TEST_F(Manual, TheTwoModesStandOnTheirPages) {
  course_test::expectPrintedOnTheirPages({{10, " режимах :    "}, {10, " Исходное  положение."}, {11, " Работа. "}},
                                         manual(), [this](int page) { openManualPage(page); });
}

// Runs that go on along their line start where the text before them ends.
TEST_F(Manual, ColouredRunsContinueTheirLine) {
  course_test::expectRunsContinueTheirLine({{14, " автоматического  управления >>:   ", {}}}, manual(), kPageUnits,
                                           [this](int page) { openManualPage(page); });
}

// Page 12: virag1 starts where item 3 ends, one unit below the top of that line; item 4 starts on
// the next line.
TEST_F(Manual, TaskFormulaLineStandsAtTheEndOfItemThree) {
  openManualPage(12);
  const DrawOp itemEnd = printed("       величины  времени  запаздывания   ");
  forms::Image* formula = manual().virag1;
  EXPECT_TRUE(formula->visible());
  EXPECT_NEAR(formula->Left(), endOf(itemEnd), 1e-9);
  EXPECT_NEAR(formula->Top(), itemEnd.y1 + 1, 1e-9);
  const DrawOp item4 = printed(" 4.  Сформулировать  вывод  о  влиянии  запаздывания  на");
  EXPECT_EQ(item4.x1, 0);
  EXPECT_NEAR(item4.y1, lineBelow(itemEnd), 1e-9);
  EXPECT_EQ(formula->picture().size(), QSize(194, 23));
  EXPECT_EQ(formula->picture().pixelColor(0, 0), QColor(128, 255, 255));
}

// Table 1: a box cut into four rows 30 high and three columns 60 wide, ruled black two pixels
// wide; the second row's regulator name on two lines with both parameters beside them and its
// number between.
TEST_F(Manual, TableOneGeometry) {
  openManualPage(13);
  using Segment = std::tuple<double, double, double, double>;
  std::vector<Segment> boxes, lines;
  for (const DrawOp& op : manual().recording()) {
    if (op.kind != DrawOp::Box && op.kind != DrawOp::Line) continue;
    EXPECT_EQ(op.color, QColor(0, 0, 0));
    EXPECT_EQ(op.width, 2);
    (op.kind == DrawOp::Box ? boxes : lines).push_back({op.x1, op.y1, op.x2, op.y2});
  }
  EXPECT_EQ(boxes, (std::vector<Segment>{{5, 25, 185, 145}}));
  EXPECT_EQ(lines,
            (std::vector<Segment>{
                {5, 55, 185, 55}, {5, 85, 185, 85}, {5, 115, 185, 115}, {65, 25, 65, 145}, {125, 25, 125, 145}}));
  EXPECT_TRUE(course_test::recorded(manual(), DrawOp::FilledBox).empty());

  struct Cell {
    QString text;
    double x, y;
  };
  const std::vector<Cell> cells = {
      {"Таблица  1.", 140, 13},
      {"Вариант", 20, 35},
      {"Регулятор", 80, 35},
      {"Параметры", 140, 35},
      {"1", 25, 60},
      {"Пропорциональный", 67, 60},
      {"К  =  1.25", 140, 60},
      {"2", 25, 92},
      {"Пропорционально-", 67, 87},
      {"интегральный", 67, 97},
      {"Т1  =  0.5 с.", 140, 87},
      {"Т2  =  3 с.", 140, 97},
      {"3", 25, 120},
      {"интегральный", 67, 120},
      {"T   =  3 с.", 140, 120},
  };
  std::multiset<std::tuple<QString, double, double>> drawn, wanted;
  for (const Cell& c : cells) wanted.insert({c.text, c.x, c.y});
  for (const DrawOp& op : prints()) {
    if (op.y1 <= 1) continue;  // the page frame
    drawn.insert({op.text, op.x1, op.y1});
    EXPECT_EQ(op.font.points, 14);
    EXPECT_FALSE(op.font.bold || op.font.italic || op.font.underline);
    EXPECT_EQ(op.color, QColor(0, 0, 0));
  }
  EXPECT_EQ(drawn, wanted);

  // Every cell text lies inside its column and row, clear of the rules.
  const double columns[] = {5, 65, 125, 185}, rows[] = {25, 55, 85, 115, 145};
  for (const DrawOp& op : prints()) {
    if (op.y1 <= 15) continue;  // the frame and the title
    SCOPED_TRACE(op.text.toStdString());
    const QRectF ink = inkOf(op);
    int column = 0, row = 0;
    while (column < 3 && ink.left() > columns[column + 1]) ++column;
    while (row < 4 && ink.top() > rows[row + 1]) ++row;
    EXPECT_GT(ink.left(), columns[column] + 1);
    EXPECT_LT(ink.right(), columns[column + 1] - 1);
    EXPECT_GT(ink.top(), rows[row] + 0.5);
    EXPECT_LT(ink.bottom(), rows[row + 1] - 0.5);
  }
  // The letters К, Т1 and Т2 are Cyrillic, the T of the third row Latin.
  EXPECT_EQ(QStringLiteral("К  =  1.25").front(), QChar(0x041A));
  EXPECT_EQ(QStringLiteral("T   =  3 с.").front(), QChar('T'));
  // The line width stays 2 for the pages after it.
  openManualPage(14);
  EXPECT_EQ(manual().DrawWidth, 2);
}

TEST_F(Manual, EveryPageFitsAboveItsArrowsClearOfItsPicture) {
  QStringList besideArrows;
  for (int page : kManualPages) {
    openManualPage(page);
    std::vector<const forms::Control*> shown;
    if (manual().virag1->visible()) shown.push_back(manual().virag1);
    const PageLayout layout = layoutOf(manual(), manual().arrows, shown);
    EXPECT_TRUE(layout.problems.isEmpty()) << "page " << page << ":\n" << layout.problems.join('\n').toStdString();
    besideArrows << layout.besideArrows;
    course_test::expectPrintsVisible(manual(), kPageUnits);
    EXPECT_FALSE(manual().Font.italic || manual().Font.underline) << page;
  }
  // Only the stand's note on page 3, at its place from (55, 175), runs down beside the arrows.
  EXPECT_EQ(besideArrows,
            QStringList({"На следующей странице только изображение", "виртуального лабораторного стенда."}));
}

// No line of running text leaves a word alone while its sentence goes on below.
TEST_F(Manual, NoWordIsLeftAloneOnALine) {
  course_test::expectNoWordLeftAlone(kManualPages, manual(), [this](int page) { openManualPage(page); });
}

// The procedure's pages as a student reads them: the page that drives the delay up to instability
// says that the stand then stops by itself and names the mode button the next run starts with;
// the pages that ask for critical delays say what to record when the oscillations do not grow up
// to the largest delay the stand's list offers.
TEST_F(Manual, InstabilityAndTheLargestDelayAreExplained) {
  auto text = [this](int page) {
    openManualPage(page);
    return manual().printedTexts().join(QString()).simplified().toLower();
  };
  const wendolt::Sulst& stand = program.sulst();
  const QString modeButton = QStringLiteral("< %1 >").arg(stand.VibReg->caption().toLower());
  const QString page16 = text(16);
  EXPECT_TRUE(page16.contains(QStringLiteral("стенд останавливается сам"))) << page16.toStdString();
  EXPECT_TRUE(page16.contains(modeButton)) << modeButton.toStdString();

  const QString largest = stand.UstTz->item(stand.UstTz->count() - 1) + QStringLiteral(" с");
  EXPECT_TRUE(page16.contains(QStringLiteral("до наибольшего времени запаздывания ") + largest));
  for (int page : {17, 18}) {
    const QString procedure = text(page);
    EXPECT_TRUE(procedure.contains(QStringLiteral("если и при наибольшем времени запаздывания ") + largest))
        << page << " " << procedure.toStdString();
    EXPECT_TRUE(procedure.contains(QStringLiteral("критическое время запаздывания больше ") + largest))
        << page << " " << procedure.toStdString();
  }
}

}  // namespace

}  // namespace wendolt_test
