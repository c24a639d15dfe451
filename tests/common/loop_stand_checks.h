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
#include "tests/common/ink.h"
#include "tests/common/loop_stand_student.h"
#include "tests/common/page_checks.h"
#include "tests/common/student.h"
#include "tests/common/window_pixels.h"

namespace course_test {

// The line drawn from (x1, y1) to (x2, y2) in `color`, if one was.
inline std::optional<forms::DrawOp> lineDrawn(const forms::Canvas& screen, double x1, double y1, double x2, double y2,
                                              const QColor& color) {
  for (const forms::DrawOp& op : screen.recording())
    if (op.kind == forms::DrawOp::Line && op.color == color && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
      return op;
  return std::nullopt;
}

// A line of a bench that must be drawn: what it joins, where it runs, its colour and its width.
struct Wire {
  const char* what;
  double x1, y1, x2, y2;
  QColor color;
  int width;
};
inline void expectWiresDrawn(const forms::Canvas& stand, const std::vector<Wire>& wires) {
  for (const Wire& w : wires) {
    const std::optional<forms::DrawOp> op = lineDrawn(stand, w.x1, w.y1, w.x2, w.y2, w.color);
    EXPECT_TRUE(op) << w.what;
    if (op) {
      EXPECT_EQ(op->width, w.width) << w.what;
    }
  }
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

// A loop stand at work with its setting at `tenths`, step by step: the loop running, its setting
// lowered and set back, turned to the other sign and back, the other view shown and the first
// again (each through setup mode), each for a run of ticks.
inline std::vector<StandStep> loopStandChangedAndBack(layout2::LoopStand& st, int tenths) {
  auto setting = [&st](int value) { return [&st, value] { setSetting(st, value); }; };
  auto otherView = [&st] {
    for (const char* name : {"VibReg", "VK_Raz", "VibReg"}) EXPECT_TRUE(tryClick(st, QString::fromLatin1(name))) << name;
  };
  return {{"the loop running", {}, 40},
          {"the setting lowered", setting(tenths / 2), 20},
          {"the setting back", setting(tenths), 20},
          {"the setting of the other sign", setting(-tenths), 20},
          {"the setting back", setting(tenths), 20},
          {"the other view", otherView, 20},
          {"the first view again", otherView, 20}};
}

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

// A loop stand of the layout back in setup mode with its model reset: "Исходное положение" shown,
// the model's timer off, the plant and the output last drawn at 0, and the oscilloscope's screen
// cleared since the recording was last cleared.
inline void expectSetupWithThePlantReset(const layout2::LoopStand& st) {
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Info2->visible());
  EXPECT_EQ(st.loop.Vyh, 0);
  EXPECT_EQ(st.loop.Proizv, 0);
  EXPECT_EQ(st.PredVyh, 0);
  EXPECT_TRUE(screenCleared(st));
}

}  // namespace course_test
