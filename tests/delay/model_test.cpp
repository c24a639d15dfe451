// The delay-system model checked against its rules written out here independently (32-bit stores of
// double-precision expressions, the delay as a history of the lag's output), against the worked
// values of the laboratory, and against the critical delay that theory gives for the same loop.
#include "labs/delay/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "tests/delay/worked_values.h"

namespace {

using wendolt::DelayLine;
using wendolt::Model;
using wendolt_test::asPrinted;

float f(double v) { return static_cast<float>(v); }

// A list item's value as its text reads (".5" is 0.5), whatever the locale.
float itemValue(std::string_view text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// ---- The object keypad ----

TEST(ObjectKeypad, EveryObjectOfTheTable) {
  // The table as the laboratory prints it: Kob, Tob of objects 1..50.
  const double table[50][2] = {
      {0.8, 0.5}, {0.9, 1.0}, {1.0, 1.5}, {1.1, 2.0}, {1.2, 2.5}, {1.3, 3.0}, {1.4, 3.5}, {1.5, 4.0}, {0.8, 4.0},
      {0.9, 0.5}, {1.0, 1.0}, {1.1, 1.5}, {1.2, 2.0}, {1.3, 2.5}, {1.4, 3.0}, {1.5, 3.5}, {0.8, 3.5}, {0.9, 4.0},
      {1.0, 0.5}, {1.1, 1.0}, {1.2, 1.5}, {1.3, 2.0}, {1.4, 2.5}, {1.5, 3.0}, {0.8, 3.0}, {0.9, 3.5}, {1.0, 4.0},
      {1.1, 0.5}, {1.2, 1.0}, {1.3, 1.5}, {1.4, 2.0}, {1.5, 2.5}, {0.8, 2.5}, {0.9, 3.0}, {1.0, 3.5}, {1.1, 4.0},
      {1.2, 0.5}, {1.3, 1.0}, {1.4, 1.5}, {1.5, 2.0}, {0.8, 2.0}, {0.9, 2.5}, {1.0, 3.0}, {1.1, 3.5}, {1.2, 4.0},
      {1.3, 0.5}, {1.4, 1.0}, {1.5, 1.5}, {1.0, 2.0}, {1.0, 2.5}};
  float run = 0;  // Kob accumulated as the keypad does: 0.8, then + 0.1 in 32-bit steps
  for (int n = 1; n <= 50; ++n) {
    run = (n - 1) % 8 == 0 ? f(0.8) : f(run + 0.1);
    const auto object = wendolt::objectParameters(n);
    ASSERT_TRUE(object) << n;
    EXPECT_EQ(object->Kob, n <= 48 ? run : 1.0f) << n;
    EXPECT_NEAR(object->Kob, table[n - 1][0], 2e-7) << n;
    EXPECT_EQ(object->Tob, f(table[n - 1][1])) << n;
  }
}

TEST(ObjectKeypad, AccumulatedGainsLieOneStepAboveTheNearestFloats) {
  const struct {
    int object;
    float nearest;
    bool above;
  } cases[] = {{2, 0.9f, true}, {3, 1.0f, false}, {4, 1.1f, false}, {5, 1.2f, false},
               {6, 1.3f, true}, {7, 1.4f, true},  {8, 1.5f, true},  {49, 1.0f, false}};
  for (const auto& c : cases) {
    const float kob = wendolt::objectParameters(c.object)->Kob;
    EXPECT_EQ(kob, c.above ? std::nextafter(c.nearest, 2.0f) : c.nearest) << c.object;
  }
}

TEST(ObjectKeypad, FortyTwoIsAcceptedAndNumbersOutsideOneToFiftyAreRefused) {
  const auto object = wendolt::objectParameters(4 * 10 + 2);
  ASSERT_TRUE(object);
  EXPECT_EQ(asPrinted(object->Kob, "0.90000004"), "0.90000004");
  EXPECT_EQ(object->Tob, 2.5f);
  for (int refused : {51, 0, 99, -1}) EXPECT_FALSE(wendolt::objectParameters(refused)) << refused;
}

// ---- The parameter lists ----

TEST(ParameterLists, TheModelStartsAtTheFirstItems) {
  const Model m;
  EXPECT_EQ(m.K, itemValue(wendolt::kKU.front()));
  EXPECT_EQ(m.T1, itemValue(wendolt::kT1U.front()));
  EXPECT_EQ(m.T2, itemValue(wendolt::kT2U.front()));
  EXPECT_EQ(m.K2, itemValue(wendolt::kKU2.front()));
  EXPECT_EQ(m.T, itemValue(wendolt::kTU2.front()));
  EXPECT_EQ(m.Tau, itemValue(wendolt::kUstTz.front()));
  EXPECT_EQ(m.TipReg, wendolt::kP);
  EXPECT_EQ(m.Razomk, 0);
}

TEST(ParameterLists, ItemsRunInEvenSteps) {
  const auto expectSteps = [](auto items, double first, double step) {
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(itemValue(items[i]), f(first + step * i)) << items[i];
  };
  expectSteps(wendolt::kKU, 1, 0.25);
  expectSteps(wendolt::kT1U, 0.5, 0.5);
  expectSteps(wendolt::kT2U, 1, 1);
  expectSteps(wendolt::kKU2, 1, 1);
  expectSteps(wendolt::kTU2, 1, 1);
  expectSteps(wendolt::kUstTz, 0, 0.5);
  EXPECT_EQ(wendolt::kUstTz[1], ".5");
}

TEST(ParameterLists, TwentyDelayPlacesForEachUnitOfTau) {
  for (std::size_t i = 0; i < wendolt::kUstTz.size(); ++i)
    EXPECT_EQ(wendolt::delayTicks(itemValue(wendolt::kUstTz[i])), int(10 * i)) << wendolt::kUstTz[i];
  EXPECT_EQ(wendolt::delayTicks(0.04f), 0);
  EXPECT_EQ(wendolt::delayTicks(1.26f), 25);
  EXPECT_EQ(wendolt::delayTicks(100), 300);  // never past the line's end
  EXPECT_EQ(wendolt::delayTicks(std::numeric_limits<float>::quiet_NaN()), 0);
}

// ---- The loop, written out independently ----

struct Settings {
  std::int16_t type = wendolt::kP;
  float K = 1, T1 = 0.5f, T2 = 1, K2 = 1, T = 1;
  int delay = 0;  // ticks
  float zad = 5;
  int object = 3;
};

struct Tick {
  float U, Integ, Xob, Y;
};

// The closed loop by its laws: the regulator sees the previous tick's output; the delayed output is
// the lag's output `delay` ticks before (0 before the loop had run that long).
std::vector<Tick> recurrence(const Settings& s, int ticks) {
  const auto object = wendolt::objectParameters(s.object);
  const float kob = object->Kob;
  const float tob = object->Tob;
  float u = 0, integ = 0, xob = 0, y = 0;
  std::vector<float> lag;
  std::vector<Tick> out;
  for (int k = 0; k < ticks; ++k) {
    const float e = f(double(s.zad) - y);
    switch (s.type) {
      case wendolt::kP:
        u = f(double(s.K) * e);
        break;
      case wendolt::kPI:
        integ = f(integ + double(e) / s.T2 * 0.05);
        u = f(double(s.T1) / s.T2 * e + integ);
        break;
      case wendolt::kPD: {
        u = f(10.0 * s.K2 * e + integ);
        integ = f(integ + (double(s.K2) * e - u) / (0.1 * s.T) * 0.05);
        if (u > 100 || integ > 100) u = integ = 100;
        break;
      }
      case wendolt::kI:
        u = f(u + double(e) / s.T * 0.05);
        break;
    }
    xob = f(xob + (double(kob) * u - xob) / tob * 0.05);
    lag.push_back(xob);
    y = k >= s.delay ? lag[k - s.delay] : 0.0f;
    out.push_back({u, integ, xob, y});
  }
  return out;
}

// The model run by the stand's two steps from a reset, with the delay as the list item sets it.
std::vector<Tick> run(const Settings& s, int ticks) {
  const auto object = wendolt::objectParameters(s.object);
  Model m;
  DelayLine line{};
  m.TipReg = s.type;
  m.K = s.K;
  m.T1 = s.T1;
  m.T2 = s.T2;
  m.K2 = s.K2;
  m.T = s.T;
  m.Tau = f(s.delay / 20.0);
  m.Zad = s.zad;
  std::vector<Tick> out;
  for (int k = 0; k < ticks; ++k) {
    m.Regul();
    m.Obekt(object->Kob, object->Tob, line);
    out.push_back({m.U, m.Integ, m.Xob, m.Y});
  }
  return out;
}

void expectSameRun(const std::vector<Tick>& model, const std::vector<Tick>& expected) {
  ASSERT_EQ(model.size(), expected.size());
  for (std::size_t k = 0; k < model.size(); ++k) {
    ASSERT_EQ(model[k].U, expected[k].U) << "tick " << k + 1;
    ASSERT_EQ(model[k].Integ, expected[k].Integ) << "tick " << k + 1;
    ASSERT_EQ(model[k].Xob, expected[k].Xob) << "tick " << k + 1;
    ASSERT_EQ(model[k].Y, expected[k].Y) << "tick " << k + 1;
  }
}

TEST(Loop, EveryRegulatorFollowsItsLawWithAndWithoutDelay) {
  Settings pi;
  pi.type = wendolt::kPI;
  pi.T1 = 2.5f;
  pi.T2 = 3;
  Settings pd;
  pd.type = wendolt::kPD;
  pd.K2 = 3;
  pd.T = 4;
  pd.zad = 2;
  Settings integral;
  integral.type = wendolt::kI;
  integral.T = 2;
  integral.object = 42;
  Settings proportional;
  proportional.K = 2.75f;
  proportional.object = 14;
  for (Settings s : {proportional, pi, pd, integral}) {
    for (int delay : {0, 10, 37, 200}) {
      s.delay = delay;
      SCOPED_TRACE(testing::Message() << "type " << s.type << ", delay " << delay);
      expectSameRun(run(s, 600), recurrence(s, 600));
    }
  }
}

TEST(Loop, ProportionalWorkedValues) {
  Settings s;  // P, K 1, object 3, setpoint 5
  const auto noDelay = run(s, 100);
  expectSameRun(noDelay, recurrence(s, 100));
  const struct {
    int tick;
    const char* y;
  } withoutDelay[] = {{1, "0.1666667"}, {2, "0.3222222"}, {3, "0.4674074"}, {10, "1.2459704"}, {100, "2.4974785"}};
  for (const auto& w : withoutDelay) EXPECT_EQ(asPrinted(noDelay[w.tick - 1].Y, w.y), w.y) << "tick " << w.tick;

  s.delay = 10;  // tau 0.5
  const auto delayed = run(s, 19);
  expectSameRun(delayed, recurrence(s, 19));
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(delayed[k - 1].Y, 0.0f) << "tick " << k;
  EXPECT_EQ(asPrinted(delayed[10].Y, "0.1666667"), "0.1666667");
  EXPECT_EQ(asPrinted(delayed[18].Y, "1.3148031"), "1.3148031");
}

TEST(Loop, FirstTicksOfTheOtherRegulators) {
  for (const wendolt_test::RegulatorFirstTicks& w : wendolt_test::kRegulatorFirstTicks) {
    Settings s;  // object 3, setpoint 5, the lists' first items, tau 0
    s.type = w.type;
    const auto ticks = run(s, 2);
    expectSameRun(ticks, recurrence(s, 2));
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << "type " << w.type << ", tick " << k + 1);
      EXPECT_EQ(asPrinted(ticks[k].U, w.u[k]), w.u[k]);
      if (w.integ[k]) {
        EXPECT_EQ(asPrinted(ticks[k].Integ, w.integ[k]), w.integ[k]);
      }
      EXPECT_EQ(asPrinted(ticks[k].Y, w.y[k]), w.y[k]);
    }
  }
}

// ---- Details of the steps ----

TEST(Regulator, OpenLoopSeesTheSetpointAlone) {
  Model m;
  m.Zad = 3;
  m.Y = 7;
  m.Razomk = -1;
  m.Regul();
  EXPECT_EQ(m.Osh, 3.0f);
  EXPECT_EQ(m.U, 3.0f);
  m.Razomk = 0;
  m.Regul();
  EXPECT_EQ(m.Osh, -4.0f);
}

TEST(Regulator, UnknownTypeLeavesTheOutputAlone) {
  Model m;
  m.TipReg = 5;
  m.U = 1.5f;
  m.Integ = -2;
  m.Zad = 4;
  m.Regul();
  EXPECT_EQ(m.Osh, 4.0f);
  EXPECT_EQ(m.U, 1.5f);
  EXPECT_EQ(m.Integ, -2.0f);
}

TEST(Regulator, PDLimitsBothValuesAboveAndNothingBelow) {
  Model m;
  m.TipReg = wendolt::kPD;
  m.K2 = 3;
  m.Zad = 4;  // 10 K2 Osh = 120 on the first tick
  m.Regul();
  EXPECT_EQ(m.U, 100.0f);
  EXPECT_EQ(m.Integ, 100.0f);

  Model low;
  low.TipReg = wendolt::kPD;
  low.Integ = -500;  // Osh = 0
  low.Regul();
  EXPECT_EQ(low.U, -500.0f);
  EXPECT_EQ(low.Integ, -250.0f);
}

TEST(Regulator, PDLatchesOnceTheOutputOvershootsFarEnough) {
  // Held at U = Integ = 100 while the output is below the setpoint, or more than 100 / (9 K2)
  // above it: the output then heads for 100 Kob, far off the screen.
  Settings s;
  s.type = wendolt::kPD;
  s.K2 = 2;
  s.delay = 20;
  const auto ticks = run(s, 3000);
  for (int k = 2500; k < 3000; ++k) {
    ASSERT_EQ(ticks[k].U, 100.0f) << k;
    ASSERT_EQ(ticks[k].Integ, 100.0f) << k;
  }
  EXPECT_NEAR(ticks.back().Y, 100.0, 1e-3);
}

TEST(Object, DelayLineShiftsAndKeepsItsTail) {
  Model m;
  DelayLine line{};
  line[0] = 7;  // never read for a delay of at least one place
  m.U = 3;
  m.Tau = 1;  // 20 places
  for (int k = 0; k < 25; ++k) m.Obekt(1, 1, line);
  EXPECT_GT(m.Y, 0.0f);
  EXPECT_EQ(line[21], 0.0f);  // places past the delay are left alone
  const float twentyAgo = line[20];
  const float tenAgo = line[10];
  m.Tau = 0.5f;  // a shorter delay reads an earlier place; nothing is cleared
  m.Obekt(1, 1, line);
  EXPECT_EQ(m.Y, tenAgo);
  EXPECT_EQ(line[20], twentyAgo);
  m.Isx2(line);
  EXPECT_EQ(m.U, 0.0f);
  EXPECT_EQ(m.Xob, 0.0f);
  EXPECT_EQ(m.Y, 0.0f);
  for (int i = 1; i <= wendolt::kBufZapLast; ++i) ASSERT_EQ(line[i], 0.0f) << i;
}

TEST(Object, LongestDelayIsTwoHundredTicks) {
  Settings s;
  s.delay = 200;  // tau 10
  const auto ticks = run(s, 201);
  EXPECT_EQ(ticks[199].Y, 0.0f);
  EXPECT_EQ(ticks[200].Y, ticks[0].Xob);
}

// ---- The bound ----

TEST(Bound, AnUnstableLoopStopsAtTheBoundWithFiniteValues) {
  // P, K 4, object 8 (Kob 1.5, Tob 4), tau 10: the loop gain 6 grows the oscillation by leaps.
  const auto object = wendolt::objectParameters(8);
  Model m;
  DelayLine line{};
  m.K = 4;
  m.Tau = 10;
  m.Zad = 5;
  int ticks = 0;
  while (!m.pastBound() && ticks < 100000) {
    m.Regul();
    m.Obekt(object->Kob, object->Tob, line);
    ++ticks;
  }
  ASSERT_TRUE(m.pastBound());
  EXPECT_LT(ticks, 20000);
  for (float v : {m.U, m.Integ, m.Xob, m.Y}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(std::max({std::fabs(m.U), std::fabs(m.Xob), std::fabs(m.Y)}), 1e15f);

  // Whatever starts the timer again, nothing moves until the model is reset.
  const Model stopped = m;
  const DelayLine stoppedLine = line;
  for (int k = 0; k < 1000; ++k) {
    m.Regul();
    m.Obekt(object->Kob, object->Tob, line);
  }
  EXPECT_EQ(m.U, stopped.U);
  EXPECT_EQ(m.Xob, stopped.Xob);
  EXPECT_EQ(m.Y, stopped.Y);
  EXPECT_EQ(m.Osh, stopped.Osh);
  EXPECT_EQ(line, stoppedLine);

  m.Isx2(line);
  EXPECT_FALSE(m.pastBound());
  m.Regul();
  m.Obekt(object->Kob, object->Tob, line);
  EXPECT_EQ(m.U, 20.0f);
}

TEST(Bound, NotANumberCountsAsPastTheBound) {
  Model m;
  DelayLine line{};
  m.Regul();
  m.Obekt(1, 0, line);  // a time constant of 0 divides 0 by 0
  EXPECT_TRUE(std::isnan(m.Xob));
  EXPECT_TRUE(m.pastBound());
  Model nan;
  nan.Integ = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(nan.pastBound());
  Model edge;
  edge.Y = 1e15f;  // the nearest float lies below 1e15
  EXPECT_FALSE(edge.pastBound());
  edge.Y = -1.1e15f;
  EXPECT_TRUE(edge.pastBound());
}

// ---- The stand and the theory agree ----

// The largest deviation of the output from the loop's steady value over ticks [from, to).
double swing(const std::vector<Tick>& ticks, double steady, int from, int to) {
  double largest = 0;
  for (int k = from; k < to; ++k) largest = std::max(largest, std::fabs(ticks[k].Y - steady));
  return largest;
}

TEST(Theory, LoopSettlesBelowTheCriticalDelayAndGrowsAboveIt) {
  // P regulator K and the object Kob / (Tob p + 1) e^(-tau p): |W(jw)| = 1 at
  // w = sqrt((K Kob)^2 - 1) / Tob, where the phase margin pi - atan(Tob w) is used up by a delay
  // of (pi - atan(Tob w)) / w.
  const struct {
    int object;
    float K;
  } cases[] = {{3, 2}, {4, 2.25f}, {13, 1.75f}, {7, 2.25f}};
  for (const auto& c : cases) {
    const auto object = wendolt::objectParameters(c.object);
    const double gain = double(c.K) * object->Kob;
    ASSERT_GT(gain, 1);
    const double w = std::sqrt(gain * gain - 1) / object->Tob;
    const double critical = (std::numbers::pi - std::atan(object->Tob * w)) / w;
    // The list items on both sides of it.
    float below = -1, above = -1;
    for (std::size_t i = 0; i + 1 < wendolt::kUstTz.size(); ++i) {
      const float lo = itemValue(wendolt::kUstTz[i]), hi = itemValue(wendolt::kUstTz[i + 1]);
      if (lo < critical && critical < hi) below = lo, above = hi;
    }
    SCOPED_TRACE(testing::Message() << "object " << c.object << ", K " << c.K << ", critical delay " << critical);
    ASSERT_GE(below, 0);

    Settings s;
    s.object = c.object;
    s.K = c.K;
    const double steady = s.zad * gain / (1 + gain);
    s.delay = wendolt::delayTicks(below);
    const auto settling = run(s, 3000);
    EXPECT_LT(swing(settling, steady, 2000, 3000), 0.8 * swing(settling, steady, 1000, 2000));
    EXPECT_NEAR(settling.back().Y, steady, 0.5);
    s.delay = wendolt::delayTicks(above);
    const auto growing = run(s, 3000);
    EXPECT_GT(swing(growing, steady, 2000, 3000), 1.25 * swing(growing, steady, 1000, 2000));
  }
}

}  // namespace
