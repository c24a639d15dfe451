// What the tests read off a quiz of the second layout (labs/layout2/screens.h): the verdict's
// lines at their places in the result panel, the prints an answer makes, and the room a printed
// line takes in the quiz's own units.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"

namespace course_test {

// A line of a verdict: its text, place from the result panel's top left, colour and type size.
struct VerdictLine {
  QString text;
  double dx, dy;
  QColor color;
  double points;
};
inline const std::vector<VerdictLine> kRightVerdict{{QStringLiteral("Правильно !"), 25, 2, QColor(255, 0, 0), 18}};
inline const std::vector<VerdictLine> kWrongVerdict{
    {QStringLiteral("Неверно."), 30, 1, QColor(0, 0, 0), 16},
    {QStringLiteral("вот правильный ответ"), 15, 15, QColor(255, 0, 0), 12}};

// The frame of a quiz page of the layout, bold: the two headings in italics, "Контрольный  вопрос"
// at the top left and "Результат ответа" over the result panel, and the instruction line at the
// bottom.
inline void expectQuizPageFrame(const forms::Canvas& quiz) {
  struct Text {
    const char* text;
    double x, y;
    QColor color;
    double points;
    bool italic;
  };
  const Text frame[] = {
      {"  Контрольный  вопрос", 10, 1, {255, 0, 255}, 16, true},
      {"Результат ответа", 125, 30, {255, 0, 0}, 16, true},
      {"Выбери ответ и нажми соответствующую клавишу.", 55, 185, {0, 0, 0}, 12, false},
  };
  for (const Text& t : frame) {
    SCOPED_TRACE(t.text);
    const auto op = printed(quiz, QString::fromUtf8(t.text));
    ASSERT_TRUE(op);
    EXPECT_EQ(op->x1, t.x);
    EXPECT_EQ(op->y1, t.y);
    EXPECT_EQ(op->color, t.color);
    EXPECT_EQ(op->font.points, t.points);
    EXPECT_TRUE(op->font.bold);
    EXPECT_EQ(op->font.italic, t.italic);
  }
}

// The first prints of an answer are the verdict's lines, bold, at their places in the panel.
inline void expectVerdict(const std::vector<forms::DrawOp>& prints, const std::vector<VerdictLine>& verdict,
                          const forms::Shape& panel) {
  ASSERT_GE(prints.size(), verdict.size());
  for (std::size_t i = 0; i < verdict.size(); ++i) {
    const VerdictLine& v = verdict[i];
    EXPECT_EQ(prints[i].text, v.text);
    EXPECT_DOUBLE_EQ(prints[i].x1, panel.Left() + v.dx);
    EXPECT_DOUBLE_EQ(prints[i].y1, panel.Top() + v.dy);
    EXPECT_EQ(prints[i].color, v.color);
    EXPECT_EQ(prints[i].font.points, v.points);
    EXPECT_TRUE(prints[i].font.bold);
  }
}

// The prints of clicking one of a screen's controls: the recording starts afresh before the click.
inline std::vector<forms::DrawOp> printsOfClick(forms::Screen& screen, const QString& control) {
  screen.clearRecording();
  EXPECT_TRUE(tryClick(screen, control)) << qPrintable(screen.name() + "." + control) << " cannot be clicked";
  return recorded(screen, forms::DrawOp::Print);
}

// The width and the line height of a print in a screen's units, in the type it was printed in.
inline double widthOfPrint(forms::Canvas& screen, const forms::DrawOp& op) {
  const forms::FontSpec saved = screen.Font;
  screen.Font = op.font;
  const double width = screen.textWidth(op.text);
  screen.Font = saved;
  return width;
}
inline double heightOfPrint(forms::Canvas& screen, const forms::DrawOp& op) {
  const forms::FontSpec saved = screen.Font;
  screen.Font = op.font;
  const double height = screen.textHeight();
  screen.Font = saved;
  return height;
}

}  // namespace course_test
