// Driving a loop stand of the second layout (labs/layout2/loop_stand.h) as a student does, and
// reading what it drew: the panel's frames and setting, the readings printed on its devices, and
// the lines of the bench and the oscilloscope.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <cstdlib>
#include <optional>
#include <vector>

#include "forms/canvas.h"
#include "forms/numeric.h"
#include "labs/layout2/loop_stand.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"

namespace course_test {

// The line drawn from (x1, y1) to (x2, y2) in `color`, if one was.
inline std::optional<forms::DrawOp> lineDrawn(const forms::Canvas& screen, double x1, double y1, double x2, double y2,
                                              const QColor& color) {
  for (const forms::DrawOp& op : screen.recording())
    if (op.kind == forms::DrawOp::Line && op.color == color && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
      return op;
  return std::nullopt;
}

// Whether the oscilloscope's screen was cleared (filled blue).
inline bool screenCleared(const forms::Canvas& stand) {
  for (const forms::DrawOp& op : stand.recording())
    if (op.kind == forms::DrawOp::FilledBox && op.color == QColor(0, 0, 255)) return true;
  return false;
}

// The readings of the setting device (of any stand of the layout: its window lies at the same
// place on each setting device Zadustr) and of the voltmeter ("(nothing)" when none was printed).
template <class Stand>
QString settingDisplay(const Stand& st) {
  return printedAt(st, forms::single(st.Zadustr->Left()) + 350.0, forms::single(st.Zadustr->Top()) + 180.0)
      .value_or(QStringLiteral("(nothing)"));
}
inline QString voltmeterReading(const layout2::LoopStand& st) {
  return printedAt(st, st.XVolt + 100, st.YVolt + 15).value_or(QStringLiteral("(nothing)"));
}

// A choice in one of the panel's frames: the button that opens it, the item, "возврат".
inline void chooseInFrame(forms::Screen& st, const QString& open, forms::ListBox* list, int value,
                          const QString& take) {
  EXPECT_TRUE(tryClick(st, open)) << qPrintable(open);
  list->setListIndex(value - 1);
  EXPECT_TRUE(tryClick(st, take)) << qPrintable(take);
}
inline void chooseGain(layout2::LoopStand& st, int ku) { chooseInFrame(st, "UstKU", st.ListKU, ku, "VozvrKU"); }
inline void chooseElement(layout2::LoopStand& st, int type) { chooseInFrame(st, "UstNE", st.ListNE, type, "VozvrNE"); }

// The setting in tenths of a volt: the sign switch first when a nonzero setting changes sign
// (it evaluates the old magnitude with the new sign), then the slider.
inline void setSetting(layout2::LoopStand& st, int tenths) {
  if (tenths != 0 && (tenths < 0) != (st.Znak != 0)) {
    EXPECT_TRUE(tryClick(st, "KN"));
  }
  st.Slider1->setValue(std::abs(tenths));
  EXPECT_TRUE(tryClick(st, "Slider1"));
}

}  // namespace course_test
