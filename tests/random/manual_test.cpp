// The random-processes manual as a student pages through it: the fixed headings and runs where
// and how the pages set them, the diagrams and the arrow keys placed against the text, the
// ranges the pages give being the stand's own, the header alone for pages of other screens, and
// that every page can be read. Which pictures each page shows: tests/random/contracts_test.cpp.
#include <QStringList>

#include "jostrel_fixture.h"
#include "labs/random/manual_pictures.h"
#include "labs/random/module.h"
#include "tests/common/figure_labels.h"
#include "tests/common/line_checks.h"

namespace jostrel_test {

namespace {

// The block diagrams' labels (the signals' names beside their lines, the blocks' formulas inside
// their frames) leave every line, arrowhead and frame whole under them.
TEST(ManualPictures, BlockDiagramsLinesRunWholeUnderTheirLabels) {
  namespace mp = jostrel::manual_pictures;
  for (const course_test::LabelledFigure& figure : std::vector<course_test::LabelledFigure>{
           {"CxemOb", mp::cxemOb, jostrel::design::kPageBack}, {"CxemReg", mp::cxemReg, jostrel::design::kPageBack}})
    EXPECT_EQ(course_test::erasedUnderLabels(figure).pixels, 0) << figure.name;
}

using course_test::FixedText;
using forms::DrawOp;

const std::vector<int> kManualPages = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21};

class Manual : public Jostrel {
 protected:
  jostrel::Statl& manual() { return program.statl(); }

  // The manual at page N, reached through the lab contents and the arrows.
  void open(int page) {
    student.openLabPage(page);
    ASSERT_EQ(top(), &manual());
    ASSERT_EQ(mod().NStrL, page);
  }

  std::optional<DrawOp> printed(const QString& text) { return course_test::printed(manual(), text); }
  // The texts of the page run together, as a student reads them.
  QString pageText() { return manual().printedTexts().join(QString()); }
  double lineHeight(const DrawOp& op) { return manual().fromPixelY(QFontMetricsF(forms::font(op.font)).height()); }
  double endOf(const DrawOp& op) {
    return op.x1 + manual().fromPixelX(QFontMetricsF(forms::font(op.font)).horizontalAdvance(op.text));
  }
};

TEST_F(Manual, FixedTextsStandAsThePagesSetThem) {
  const QColor body(0, 0, 0);  // the body text
  const std::vector<FixedText> texts = {
      {1, " Лабораторная  работа", QColor(0, 190, 0), 20, true, true, true, 45, 8},
      {1, "ИССЛЕДОВАНИЕ", QColor(220, 0, 0), 24, true, false, true, 52, 38},
      {1, "СЛУЧАЙНЫХ   ВОЗДЕЙСТВИЯХ", QColor(220, 0, 0), 24, true, false, true, 15, {}},
      {1, "Цель  работы:   ", QColor(0, 180, 0), 18, true, false, false, 5, 115},
      {1, " углубить   и   расширить   знания   по", body, 14, true, false, false, 65, 117},
      {1, "       статистические  характеристики;", QColor(0, 0, 220), 14, true, false, false, 65, {}},
      {3, "1.  Описание виртуального лабораторного", QColor(200, 0, 200), 18, true, true, true, 2, 7},
      {3, "стенда.", QColor(200, 0, 200), 18, true, true, true, 50, {}},
      {3, " - выключатель  SA;", body, 14, false, false, false, 0, {}},
      {3, "На следующей странице только изображение", QColor(0, 190, 0), 14, false, true, false, 55, 175},
      {5, "Объект  регулирования.", QColor(220, 0, 0), 18, true, true, true, 2, 1},
      {5, " Kв - коэффициент усиления выпрямителя;", QColor(0, 0, 220), 12, false, false, false, 0, {}},
      {6, "Нагрузка  выпрямителя.", QColor(220, 0, 0), 18, true, true, true, 2, 3},
      {6, "Регулятор.", QColor(220, 0, 0), 18, true, true, true, 2, {}},
      {6,
       " Т - постоянная времени пропорционально-интегрального регулятора.",
       QColor(0, 0, 255),
       12,
       false,
       false,
       false,
       0,
       {}},
      {7, "<установка  К>   ", QColor(220, 0, 0), 14, false, false, false, -1, {}},
      {7, "и  щелкнуть  левой", QColor(0, 0, 255), 14, false, false, false, -1, {}},
      {7, "   Установленное  значение", QColor(0, 170, 0), 14, false, false, false, -1, {}},
      {7, "Выключатель  SA.", QColor(220, 0, 0), 18, true, true, true, 2, {}},
      {7, "кнопкой  мыши  по  изображению выключателя.", body, 14, false, false, false, 50, {}},
      {8, "Задающее  устройство.", QColor(220, 0, 0), 18, true, true, true, 2, 5},
      {9, "Осциллограф.", QColor(220, 0, 0), 18, true, true, true, 2, 2},
      {9, "Запись ", QColor(220, 0, 0), 14, false, false, false, -1, {}},
      {10, " тока и напряжения в память осциллографа. При включении ре-", body, 14, false, false, false, 0, 9},
      {10, ">   окрашивается  в", body, 14, false, false, false, -1, {}},
      {11, " Исходное  положение.", QColor(0, 0, 200), 14, false, false, false, -1, {}},
      {12, " Работа. ", QColor(200, 0, 0), 14, false, false, false, -1, {}},
      {12, " Обработка  результатов  измерений. ", QColor(0, 180, 0), 14, false, false, false, -1, {}},
      {13, "2.   ЗАДАНИЕ.", QColor(220, 0, 200), 18, true, true, true, 2, 5},
      {13,
       "      для  Т  =  0.1 - 0.3с;  0.4 - 0.6с;  0.7 - 0.9с;  1 - 3с;  4 - 6с;  7 - 10с.",
       body,
       12,
       true,
       false,
       false,
       0,
       {}},
      {14, "3.  Подготовка  к  выполнению  лабораторной", QColor(200, 0, 200), 18, true, true, true, 2, 7},
      {14, "    линейной  системы.", QColor(230, 0, 0), 14, false, false, false, 0, {}},
      {15, "4.  Порядок  выполнения  лабораторной  работы.", QColor(200, 0, 200), 18, true, true, true, 2, 7},
      {15, " Выполнение  первого  пункта  задания.", QColor(0, 128, 0), 14, false, false, false, 0, {}},
      {15, " циент  усиления  регулятора  равным  1.", body, 14, false, false, false, 50, {}},
      {16, "Работа", QColor(220, 0, 0), 14, false, false, false, -1, {}},
      {17, " Выполнение  второго  пункта  задания.", QColor(0, 128, 0), 14, true, true, false, 5, 3},
      {17,
       " Второй  пункт  задания  выполняется  для  замкнутой  системы.",
       QColor(196, 0, 196),
       14,
       false,
       false,
       false,
       0,
       {}},
      {17, "Обработка  результатов ", QColor(0, 0, 255), 14, false, false, false, -1, {}},
      {17, "средние  значения  напряжения  и  тока;", body, 14, false, false, false, 50, {}},
      {18, "корреляционные  функции", QColor(0, 0, 220), 14, false, false, false, -1, {}},
      {18, "  к  исследованиям.", QColor(0, 128, 64), 14, false, false, false, 0, {}},
      {21, "5.  Содержание   отчета", QColor(200, 0, 200), 18, true, true, true, 2, 7},
      {21, " Отчет  должен  содержать :", QColor(0, 0, 180), 14, false, false, false, 2, {}},
  };
  for (const FixedText& t : texts) {
    SCOPED_TRACE(testing::Message() << "page " << t.page << " \"" << t.text.toStdString() << "\"");
    open(t.page);
    const std::optional<DrawOp> op = printed(t.text);
    ASSERT_TRUE(op.has_value());
    course_test::expectPrintedAs(*op, t);
  }
}

// The header: black bold 14 points at y 1, 3 units further left from page 10 on; the pages of
// other screens get nothing more. Every page leaves italic and underline off.
TEST_F(Manual, HeaderAloneForThePagesOfOtherScreens) {
  for (int page : kManualPages) {
    open(page);
    const std::optional<DrawOp> head = printed(QStringLiteral("стр."));
    ASSERT_TRUE(head) << page;
    EXPECT_EQ(head->x1, page < 10 ? 180 : 177) << page;
    EXPECT_EQ(head->y1, 1);
    EXPECT_TRUE(head->font.bold);
    EXPECT_EQ(head->color, QColor(Qt::black));
    EXPECT_FALSE(manual().Font.italic || manual().Font.underline) << page;
  }
  for (int page : {2, 4, 19, 20, 22, 23, 24, 25, 26, 27}) {
    manual().cls();
    manual().Stranl(static_cast<std::int16_t>(page));
    EXPECT_EQ(manual().printedTexts(), QStringList({"стр.", forms::plainNumber(page)})) << page;
  }
}

// Page 5's diagram stands at x 106 just under the text, its legend beside it from the line under
// the text; page 6's diagram at x 40 just under the text, its legend from under the diagram;
// page 8's keys inside the running line, the text going on 1 unit right of them.
TEST_F(Manual, PicturesStandAgainstTheirText) {
  open(5);
  const auto lastOf5 = printed(QStringLiteral(" Структурная  схема  объекта  имеет  вид."));
  const auto legend5 = printed(QStringLiteral(" Kв - коэффициент усиления выпрямителя;"));
  ASSERT_TRUE(lastOf5 && legend5);
  const jostrel::Statl& m = manual();
  EXPECT_NEAR(m.CxemOb->Left(), 106, 1e-9);
  EXPECT_NEAR(m.CxemOb->Top(), lastOf5->y1 + lineHeight(*lastOf5) + 2, 1e-9);
  EXPECT_EQ(legend5->x1, 0);
  EXPECT_NEAR(legend5->y1, lastOf5->y1 + lineHeight(*lastOf5), 1e-9);
  for (const DrawOp& op : course_test::recorded(m, DrawOp::Print)) {
    if (op.font.points == 12) {
      EXPECT_LT(endOf(op), m.CxemOb->Left()) << op.text.toStdString();
    }
  }

  open(6);
  const auto lastOf6 = printed(QStringLiteral(" Структурные  схемы  регуляторов  имеют  вид."));
  const auto legend6 = printed(QStringLiteral(" К - коэффициент  усиления  пропорционального  регулятора;"));
  ASSERT_TRUE(lastOf6 && legend6);
  EXPECT_NEAR(m.CxemReg->Left(), 40, 1e-9);
  EXPECT_NEAR(m.CxemReg->Top(), lastOf6->y1 + lineHeight(*lastOf6) + 2, 1e-9);
  EXPECT_EQ(legend6->x1, 0);
  EXPECT_NEAR(legend6->y1, m.CxemReg->Top() + m.CxemReg->Height(), 1e-9);

  open(8);
  const auto before = printed(QStringLiteral(" использовать  клавиши    "));
  const auto after = printed(QStringLiteral(".   Величина  установленного  напря-"));
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(m.r_KL->Left(), endOf(*before), 1e-9);
  EXPECT_NEAR(m.r_KL->Top(), before->y1, 1e-9);
  EXPECT_NEAR(after->x1, m.r_KL->Left() + m.r_KL->Width() + 1, 1e-9);
  EXPECT_EQ(after->y1, before->y1);
}

// Where the manual gives a range it gives the stand's: the gains and time constants the
// regulator's lists offer, the realisation lengths of the keypad's list.
TEST_F(Manual, RangesAreTheStands) {
  const jostrel::Statst& stand = program.statst();
  QStringList gains;
  for (int i = 0; i < stand.ListuprK->count(); ++i) gains << stand.ListuprK->item(i);
  const QString last = gains.takeLast();
  const QString gainText = gains.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
  const double shortest = forms::leadingNumber(stand.ListuprT->item(0));
  const double longest = forms::leadingNumber(stand.ListuprT->item(stand.ListuprT->count() - 1));
  const QString timeText = QStringLiteral("от  %1с  до  %2с").arg(shortest).arg(longest);
  open(7);
  EXPECT_TRUE(pageText().contains(gainText)) << gainText.toStdString();
  EXPECT_TRUE(pageText().contains(timeText)) << timeText.toStdString();

  const forms::ListBox& lengths = *program.statvibvar().List1;
  const QString lengthText = QStringLiteral("от %1 до %2").arg(lengths.item(0), lengths.item(lengths.count() - 1));
  for (int page : {10, 15}) {
    open(page);
    EXPECT_TRUE(pageText().contains(lengthText)) << page << " " << lengthText.toStdString();
  }
}

// Every page can be read.
TEST_F(Manual, EveryPageCanBeRead) {
  QStringList problems;
  for (int page : kManualPages) {
    open(page);
    std::vector<const forms::Control*> shown;
    for (const forms::Control* c : {manual().CxemOb, manual().CxemReg, manual().r_KL})
      if (c->visible()) shown.push_back(c);
    for (const QString& p : layoutProblems(manual(), shown, manual().arrows))
      problems << QStringLiteral("page %1: ").arg(page) + p;
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// No line of running text leaves a word alone while its sentence goes on below.
TEST_F(Manual, NoWordIsLeftAloneOnALine) {
  course_test::expectNoWordLeftAlone(kManualPages, manual(), [this](int page) { open(page); });
}

// A run at a gain the task asks for may lose stability and stop by itself: the page that tells how
// a run is recorded says so, and names the stand's button that returns it to the initial position.
TEST_F(Manual, RunThatStopsByItselfIsExplained) {
  open(16);
  const QString text = pageText().simplified();
  EXPECT_TRUE(text.contains(QStringLiteral("потерять устойчивость"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("стенд останавливается сам"))) << text.toStdString();
  const QString button = QStringLiteral("< %1 >").arg(program.statst().Isx->caption());
  EXPECT_TRUE(text.contains(button)) << button.toStdString();
}

}  // namespace

}  // namespace jostrel_test
