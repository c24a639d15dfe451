// Driving a loop stand of the second layout (labs/layout2/loop_stand.h) as a student does, each
// click checked, and reading what it drew: the panel's frames and setting, the readings printed on
// its devices, and the lines of the bench and the oscilloscope.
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
#include "tests/common/loop_stand_student.h"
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

// The student's steps at the stand (loop_stand_student.h), each of whose clicks must succeed.
inline void chooseInFrame(layout2::LoopStand& st, const QString& open, forms::ListBox* list, int value,
                          const QString& take) {
  EXPECT_TRUE(LoopStandStudent(st).chooseInFrame(open, list, value, take)) << qPrintable(open + " / " + take);
}
inline void chooseGain(layout2::LoopStand& st, int ku) { EXPECT_TRUE(LoopStandStudent(st).chooseGain(ku)); }
inline void chooseElement(layout2::LoopStand& st, int type) { EXPECT_TRUE(LoopStandStudent(st).chooseElement(type)); }
inline void setSetting(layout2::LoopStand& st, int tenths) { EXPECT_TRUE(LoopStandStudent(st).setSetting(tenths)); }

// A loop stand of the layout on arrival: setup mode, the phase view at its first scale (MasX 15,
// MasY 250), Ku 1 and the plant's Kob 0.8 and Tob 2, the timer off, the mode label "Исходное",
// the setting's and the gain's frames closed, the sign switch at + and the sweep switch pressed
// in, 0.00 on the setting device and the voltmeter, gain and type 1 printed, and the places of the
// readings, the lamps and the oscilloscope's screen as designed.
inline void expectLoopStandOnArrival(const layout2::LoopStand& st) {
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_EQ(st.Razv, 0);
  EXPECT_EQ(st.Nepr, 1);
  EXPECT_EQ(st.MasX, 15);
  EXPECT_EQ(st.MasY, 250);
  EXPECT_EQ(st.loop.Ku, 1);
  EXPECT_EQ(st.loop.Kob, 0.8f);
  EXPECT_EQ(st.loop.Tob, 2);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Info2->visible());
  EXPECT_FALSE(st.FrUS->visible());
  EXPECT_FALSE(st.FrNE->visible());
  EXPECT_EQ(st.KN->picture(), st.KN_pl->picture());
  EXPECT_EQ(st.VK_Raz->picture(), st.KN_mi->picture());
  EXPECT_EQ(voltmeterReading(st), "0.00");
  EXPECT_EQ(settingDisplay(st), "0.00");
  EXPECT_EQ(printedAt(st, st.XKu, st.YKu - 20), forms::plainNumber(1));
  EXPECT_EQ(printedAt(st, st.XTip, st.YTip - 20), forms::plainNumber(1));

  struct Place {
    const char* name;
    int value, expected;
  };
  const Place places[] = {
      {"XPr", st.XPr, 562},      {"YPr", st.YPr, 1874},     {"XKu", st.XKu, 735},      {"YKu", st.YKu, 3121},
      {"XTip", st.XTip, 2222},   {"YTip", st.YTip, 3147},   {"XVolt", st.XVolt, 1326}, {"YVolt", st.YVolt, 2073},
      {"XSvet", st.XSvet, 3789}, {"YSvet", st.YSvet, 1740}, {"XKon", st.XKon, 4813},   {"XNach", st.XNach, 3776},
      {"YNul", st.YNul, 905},    {"PredX", st.PredX, 3776}, {"PredY", st.PredY, 905},
  };
  for (const Place& p : places) EXPECT_EQ(p.value, p.expected) << p.name;
  EXPECT_NEAR(st.X0, 2738.23, 0.01);
  EXPECT_EQ(st.Y0, 180);
}

// A point of the phase view: the plant's output x and its derivative, and where the stand puts
// the point on its screen (2740..4813 across, 181..1628 down; x runs left, dx/dt down from
// (3776, 905) at the first scale).
struct PhasePoint {
  float output, derivative;  // Vyh, Proizv
  int x, y;
};
// The centre, the four edges, a corner far beyond them and a point inside, at the first scale.
inline const std::vector<PhasePoint> kPhasePointsAtFirstScale{
    {0, 0, 3776, 905},  {100, 0, 2740, 905},        {-100, 0, 4813, 905},  {0, 5, 3776, 1628},
    {0, -5, 3776, 181}, {1e30f, -1e30f, 2740, 181}, {-1, 0.1f, 3791, 930},
};
inline void expectPhasePoints(layout2::LoopStand& st, const std::vector<PhasePoint>& points) {
  for (const PhasePoint& k : points) {
    st.loop.Vyh = k.output;
    st.loop.Proizv = k.derivative;
    st.Vivod();
    EXPECT_EQ(st.TochX, k.x) << k.output << ", " << k.derivative;
    EXPECT_EQ(st.TochY, k.y) << k.output << ", " << k.derivative;
  }
}

// The first places inside the oscilloscope screen's frame (pixel columns 346 and 609, rows 16 and
// 147) where the ends of its 2-pixel strokes are held: pixel column 348 and pixel row 146.
constexpr double kFirstColumnInside = 348, kLastRowInside = 146;

// The time view set to work (VibReg) with 5 V set, the output's first tick `firstOutput`: the
// zero line's first point at the sweep's start and the trace's first stroke at the first scale
// (36 units a volt), both at 2745, on the frame's pixel column, so held inside it; after 30 ticks
// a time mark at every 15th, rising from the screen's lower edge (held inside the frame) to 20
// units above it.
inline void expectTimeViewStartsWithZeroLineTraceAndMarks(layout2::LoopStand& st, float firstOutput) {
  const QColor scaleBar(255, 255, 0), trace(255, 255, 255), timeMark(220, 220, 0);
  EXPECT_TRUE(tryClick(st, "VibReg"));
  EXPECT_EQ(st.XLuch, 2745);
  const double x = st.fromPixelX(kFirstColumnInside);
  bool zeroPoint = false;
  for (const forms::DrawOp& op : st.recording())
    zeroPoint |= op.kind == forms::DrawOp::Point && op.x1 == x && op.y1 == 1086 && op.color == scaleBar;
  EXPECT_TRUE(zeroPoint);
  EXPECT_TRUE(lineDrawn(st, x, 1086, x, 1086 - 36 * double(firstOutput), trace));
  for (int n = 2; n <= 30; ++n) st.Timer1.fire();
  const auto marks = linesOf(st, timeMark);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].x1, 2740 + 5 * 15);
  EXPECT_EQ(marks[1].x1, 2740 + 5 * 30);
  EXPECT_NEAR(st.toPixelY(marks[0].y1), kLastRowInside, 1e-9);
  EXPECT_EQ(marks[0].y2, 1086 + 3 * 181.25 - 20);
}

}  // namespace course_test
