// The rectifier model, the recording of realisations and their processing, checked against the
// worked values and against the rules written out here again with the same arithmetic (double
// expressions, every stored value a 32-bit float).
#include "labs/random/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "labs/random/realisations.h"

namespace {

using jostrel::Rectifier;
using jostrel::TickOutcome;
using jostrel::VariantParameters;

float f(double v) { return static_cast<float>(v); }

VariantParameters variant(int number) { return jostrel::variantParameters(number).value(); }

// A random source that repeats a script of values.
jostrel::RandomSource scripted(std::vector<float> values) {
  auto index = std::make_shared<std::size_t>(0);
  return [values, index] { return values[(*index)++ % values.size()]; };
}

// The stand's beam with the designed oscilloscope: it drives the model as the stand's tick does.
constexpr int kXNach = 2740;
constexpr int kXKon = 4813;

struct Bench {
  VariantParameters params;
  Rectifier model;
  int XLuch = kXNach;

  Bench(int number, jostrel::RandomSource source) : params(variant(number)), model(std::move(source)) {
    model.initialState();
  }

  TickOutcome tick() {
    XLuch += 5;
    const auto offset = static_cast<std::int16_t>(XLuch - kXNach);
    if (XLuch >= kXKon) {
      model.NTakt = 0;  // Oshist
      XLuch = kXNach;
    }
    return model.tick(params, offset);
  }
};

// The model's equations written out again, with the beam and the renewal counted here.
struct Reference {
  double Kv, Tv, Rv, Rn0, Rnsin;
  bool pi;
  float zad, kreg, treg, kos = f(0.05);
  int zamk = 1;
  std::vector<float> randoms{};
  std::size_t drawn = 0;

  float uy = 0, integ = 0, ev = 0, un = 0, in = 0, rsl = 0, target = 0;
  int beam = 0;  // XLuch - XNach
  int sinceMark = 0;

  void tick() {
    beam += 5;
    const float rn = f(Rnsin * std::sin(0.00785 * beam) + Rn0);
    if (beam >= kXKon - kXNach) {
      beam = 0;
      sinceMark = 0;
    }
    if (!pi) {
      uy = f((double(zad) - zamk * double(kos) * un) * kreg);
    } else if (zamk == 1) {
      const double error = double(zad) - double(kos) * un;
      uy = f(2 * error + integ);
      integ = f(integ + error / treg * 0.01);
    } else {
      uy = zad;
    }
    ev = f(ev + (Kv * uy - ev) / Tv * 0.01);
    un = f(ev - Rv * in);
    rsl = f(rsl + (double(target) - rsl) * 0.2);
    in = f(un / (double(rsl) + rn));
    if (++sinceMark == 16) {
      sinceMark = 0;
      target = f(double(randoms[drawn++ % randoms.size()]) * 3);
    }
  }

  bool beyondBound() const {
    for (float v : {uy, integ, ev, un, in}) {
      if (!(std::fabs(v) <= 1e15)) return true;
    }
    return false;
  }
};

Reference referenceFor(int number, float zad, float setting, std::vector<float> randoms) {
  const VariantParameters p = variant(number);
  Reference r{p.Kv, p.Tv, p.Rv, p.Rn0, p.Rnsin, p.TipReg == 1, zad, setting, setting};
  r.randoms = std::move(randoms);
  return r;
}

// ---------------------------------------------------------------------------------------------
// Variant parameters

TEST(Variants, TableRowsAndRegulatorByParity) {
  struct Row {
    int variant;
    float Kv, Tv, Rv, Rn0, Rnsin;
  };
  const Row rows[] = {
      {1, 20, 1, 0.5f, 1, 0},      {4, 20, 1, 0.5f, 1, 0.3f},       {7, 20, 1, 0.75f, 1, 0.3f},
      {8, 20, 1, 0.75f, 1, 0.3f},  {10, 20, 1.5f, 0.5f, 1, 0},      {18, 20, 1, 0.5f, 0.75f, 0},
      {25, 20, 2, 0.5f, 0.75f, 0}, {32, 20, 2, 0.75f, 0.75f, 0.3f}, {33, 20, 1.5f, 0.75f, 1, 0.5f},
      {36, 20, 1, 1, 1, 0},        {40, 20, 1, 1, 1, 0.5f},         {41, 20, 1, 0.75f, 0.5f, 0.3f},
      {43, 20, 0.5f, 0.5f, 1, 0},  {47, 20, 0.5f, 0.75f, 1, 0},     {50, 20, 0.5f, 0.75f, 1, 0.3f},
  };
  for (const Row& r : rows) {
    const VariantParameters p = variant(r.variant);
    EXPECT_EQ(p.TipReg, r.variant % 2 == 0 ? 1 : 0) << r.variant;
    EXPECT_EQ(p.Kv, r.Kv) << r.variant;
    EXPECT_EQ(p.Tv, r.Tv) << r.variant;
    EXPECT_EQ(p.Rv, r.Rv) << r.variant;
    EXPECT_EQ(p.Rn0, r.Rn0) << r.variant;
    EXPECT_EQ(p.Rnsin, r.Rnsin) << r.variant;
  }
}

TEST(Variants, PairsShareTheObjectAndEveryDivisorIsPositive) {
  for (int k = 1; k <= 25; ++k) {
    const VariantParameters odd = variant(2 * k - 1), even = variant(2 * k);
    EXPECT_EQ(odd.TipReg, 0) << k;
    EXPECT_EQ(even.TipReg, 1) << k;
    EXPECT_EQ(odd.Kv, even.Kv);
    EXPECT_EQ(odd.Tv, even.Tv);
    EXPECT_EQ(odd.Rv, even.Rv);
    EXPECT_EQ(odd.Rn0, even.Rn0);
    EXPECT_EQ(odd.Rnsin, even.Rnsin);
    EXPECT_GE(odd.Tv, 0.5f) << k;
    EXPECT_GT(odd.Rn0 - odd.Rnsin, 0.19f) << k;  // the load stays above 0
  }
}

TEST(Variants, OutsideOneToFiftyThereIsNone) {
  for (int v : {-1, 0, 51, 73, 99}) EXPECT_FALSE(jostrel::variantParameters(v).has_value()) << v;
}

TEST(Variants, RealisationLengthByListPosition) {
  for (int k = 0; k < jostrel::kRealisationLengthCount; ++k) {
    EXPECT_EQ(jostrel::realisationLength(k), 100 * k + 100);
  }
}

// ---------------------------------------------------------------------------------------------
// The rectifier

// Setting 10 from the initial state; the random load stays 0 until the first renewal in tick 16.
TEST(Rectifier, FirstTicksOfBothLoops) {
  struct Values {
    float Uy, Integ, Ev, Un, In;
  };
  struct Case {
    int variant;
    float setting;  // K or T
    Values first, second;
  };
  const Case cases[] = {
      {1, 1, {10, 0, 2, 2, 2}, {9.9f, 0, 3.96f, 2.96f, 2.96f}},
      {2, f(0.1), {20, 1, 4, 4, 4}, {20.6f, 1.98f, 8.08f, 6.08f, 6.08f}},
  };
  for (const Case& c : cases) {
    Bench bench(c.variant, scripted({0.5f}));
    bench.model.Zad = 10;
    bench.model.Kreg = c.setting;
    bench.model.Treg = c.setting;
    for (const Values& expected : {c.first, c.second}) {
      bench.tick();
      EXPECT_FLOAT_EQ(bench.model.Uy, expected.Uy) << c.variant;
      EXPECT_FLOAT_EQ(bench.model.Integ, expected.Integ) << c.variant;
      EXPECT_FLOAT_EQ(bench.model.Ev, expected.Ev) << c.variant;
      EXPECT_FLOAT_EQ(bench.model.Un, expected.Un) << c.variant;
      EXPECT_FLOAT_EQ(bench.model.In, expected.In) << c.variant;
    }
  }
}

// Long runs against the reference, every value of every tick, through sweep restarts and renewals.
TEST(Rectifier, FollowsTheReferenceTickByTick) {
  struct Case {
    int variant;
    float zad, setting;
    int zamk;
  };
  const Case cases[] = {
      {1, 10, 1, 1},   {3, 7.3f, 30, 1},  {12, 5, f(0.3), 1}, {20, 10, 2, 1},
      {39, 10, 75, 1}, {41, 2.5f, 50, 0}, {46, 10, 10, 0},    {50, 9.9f, f(0.1), 1},
  };
  const std::vector<float> randoms = {0.1f, 0.93f, 0.42f, 0.0f, 0.77f, 0.25f, 0.999f};
  for (const Case& c : cases) {
    Bench bench(c.variant, scripted(randoms));
    Reference ref = referenceFor(c.variant, c.zad, c.setting, randoms);
    ref.zamk = c.zamk;
    bench.model.Zad = c.zad;
    bench.model.Kreg = c.setting;
    bench.model.Treg = c.setting;
    bench.model.Zamk = static_cast<std::int16_t>(c.zamk);
    for (int t = 1; t <= 2000; ++t) {
      const TickOutcome outcome = bench.tick();
      ref.tick();
      ASSERT_TRUE(outcome.advanced);
      ASSERT_FALSE(outcome.stop) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(outcome.timeMark, ref.sinceMark == 0) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.Uy, ref.uy) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.Integ, ref.integ) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.Ev, ref.ev) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.Un, ref.un) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.In, ref.in) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.Rsl, ref.rsl) << "variant " << c.variant << " tick " << t;
      ASSERT_EQ(bench.model.RslZad, ref.target) << "variant " << c.variant << " tick " << t;
    }
  }
}

TEST(Rectifier, FirstRenewalComesInTickSixteenAndActsInTheNext) {
  Bench bench(1, scripted({0.5f}));
  bench.model.Zad = 10;
  for (int t = 1; t <= 15; ++t) EXPECT_FALSE(bench.tick().timeMark) << t;
  EXPECT_EQ(bench.model.RslZad, 0);
  EXPECT_TRUE(bench.tick().timeMark);
  EXPECT_EQ(bench.model.RslZad, 1.5f);
  EXPECT_EQ(bench.model.Rsl, 0);
  bench.tick();
  EXPECT_FLOAT_EQ(bench.model.Rsl, 0.3f);
}

TEST(Rectifier, SettingZeroKeepsEveryValueZero) {
  Bench bench(45, scripted({0.9f, 0.1f, 0.6f}));
  for (int t = 1; t <= 1000; ++t) bench.tick();
  for (float v : {bench.model.Uy, bench.model.Integ, bench.model.Ev, bench.model.Un, bench.model.In}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_GT(bench.model.Rsl, 0);  // the random load moved all along
}

TEST(Rectifier, OpenSwitchWithProportionalIntegralKeepsTheIntegral) {
  Bench bench(2, scripted({0.5f}));
  bench.model.Zad = 10;
  for (int t = 1; t <= 50; ++t) bench.tick();
  const float kept = bench.model.Integ;
  bench.model.Zamk = 0;
  for (int t = 1; t <= 50; ++t) {
    bench.tick();
    EXPECT_EQ(bench.model.Uy, 10);
    EXPECT_EQ(bench.model.Integ, kept);
  }
  bench.model.Zamk = 1;
  const float un = bench.model.Un;
  bench.tick();
  EXPECT_EQ(bench.model.Uy, f(2 * (10 - double(f(0.05)) * un) + kept));
}

TEST(Rectifier, OpenSwitchWithProportionalIgnoresTheVoltage) {
  Bench bench(5, scripted({0.5f}));
  bench.model.Zad = 7.3f;
  bench.model.Kreg = 20;
  bench.model.Zamk = 0;
  for (int t = 1; t <= 100; ++t) {
    bench.tick();
    EXPECT_EQ(bench.model.Uy, f(double(7.3f) * 20)) << t;
  }
}

// With the random part fixed at 0.5 the load settles at Rn0 + 1.5; variants without a sinusoid.
TEST(Rectifier, SteadyStatesAgainstClosedForms) {
  struct Case {
    const char* name;
    int variant;
    float setting;
    int zamk;
    double expectedU;  // in terms of Kv 20, K, Kos 0.05, a = Rv / R
  };
  const double a1 = 0.5 / 2.5;    // variants 1, 2: Rv 0.5, R 1 + 1.5
  const double a47 = 0.75 / 2.5;  // variants 47, 48
  const Case cases[] = {
      {"P closed, K 1", 1, 1, 1, 20 * 1 * 10 / (1 + a1 + 20 * 1 * 0.05)},
      {"P closed, K 10", 1, 10, 1, 20 * 10 * 10 / (1 + a1 + 20 * 10 * 0.05)},
      {"P closed, K 20", 47, 20, 1, 20 * 20 * 10 / (1 + a47 + 20 * 20 * 0.05)},
      {"P open, K 1", 1, 1, 0, 20 * 1 * 10 / (1 + a1)},
      {"PI closed, T 0.1", 2, f(0.1), 1, 10 / 0.05},
      {"PI closed, T 1", 48, 1, 1, 10 / 0.05},
      {"PI open", 2, f(0.1), 0, 20 * 10 / (1 + a1)},
  };
  for (const Case& c : cases) {
    Bench bench(c.variant, scripted({0.5f}));
    bench.model.Zad = 10;
    bench.model.Kreg = c.setting;
    bench.model.Treg = c.setting;
    bench.model.Zamk = static_cast<std::int16_t>(c.zamk);
    for (int t = 1; t <= 8000; ++t) ASSERT_FALSE(bench.tick().stop) << c.name;
    EXPECT_NEAR(bench.model.Un, c.expectedU, 1e-4 * c.expectedU) << c.name;
    EXPECT_NEAR(bench.model.In, c.expectedU / 2.5, 1e-4 * c.expectedU) << c.name;
  }
}

// Variant 47 at K 75: with the load at 2.5 the alternating mode grows until the bound stops the run.
TEST(Rectifier, HighGainAlternatesAndStopsCleanlyAtTheBound) {
  Bench bench(47, scripted({0.5f}));
  Reference ref = referenceFor(47, 10, 75, {0.5f});
  bench.model.Zad = 10;
  bench.model.Kreg = 75;
  jostrel::RealisationTable RealU{}, RealI{};
  jostrel::Recorder recorder;
  recorder.initialState();
  recorder.toggle(RealU, RealI);

  std::vector<float> voltages;
  int stopTick = 0;
  for (int t = 1; t <= 1000 && stopTick == 0; ++t) {
    const TickOutcome outcome = bench.tick();
    ref.tick();
    ASSERT_TRUE(outcome.advanced);
    ASSERT_EQ(bench.model.Un, ref.un) << t;
    ASSERT_EQ(bench.model.In, ref.in) << t;
    ASSERT_EQ(outcome.stop, ref.beyondBound()) << t;
    if (outcome.stop) {
      stopTick = t;
      recorder.end();
    } else {
      recorder.step(bench.model.Un, bench.model.In, 100, RealU, RealI);
      voltages.push_back(bench.model.Un);
    }
  }
  ASSERT_GT(stopTick, 100);
  ASSERT_LT(stopTick, 500);

  // The last forty ticks before the stop: the sign changes every tick and the swing grows.
  for (std::size_t k = voltages.size() - 40; k < voltages.size(); ++k) {
    EXPECT_LT(voltages[k] * voltages[k - 1], 0) << k;
    EXPECT_GT(std::fabs(voltages[k]), std::fabs(voltages[k - 2])) << k;
  }

  // Every model value is still finite; the recording ended with what it had, all within the bound.
  for (float v : {bench.model.Uy, bench.model.Integ, bench.model.Ev, bench.model.Un, bench.model.In}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_FALSE(bench.model.withinBound());
  EXPECT_EQ(recorder.Zapis, 0);
  EXPECT_EQ(recorder.NTochki, 0);
  const int stored = (stopTick - 1) / 8;
  for (int p = 0; p <= 600; ++p) {
    EXPECT_TRUE(std::fabs(RealU[0][p]) <= 1e15 && std::fabs(RealI[0][p]) <= 1e15) << p;
    if (p >= stored) {
      EXPECT_EQ(RealU[0][p], 0) << p;
    }
  }
  EXPECT_NE(RealU[0][stored - 1], 0);

  // Pressed again, "Работа" finds the model beyond the bound: it stops again without a step.
  const Rectifier before = bench.model;
  const TickOutcome again = bench.tick();
  EXPECT_FALSE(again.advanced);
  EXPECT_TRUE(again.stop);
  EXPECT_EQ(bench.model.Un, before.Un);
  EXPECT_EQ(bench.model.NTakt, before.NTakt);

  // The model reset brings it back within the bound and it runs again.
  bench.model.reset(10);
  EXPECT_TRUE(bench.model.withinBound());
  EXPECT_TRUE(bench.tick().advanced);
}

TEST(Rectifier, HighGainRecoversWithALargerRandomLoad) {
  for (float r : {0.7f, 0.8f, 0.9f, 0.99f}) {
    Bench bench(47, scripted({r}));
    bench.model.Zad = 10;
    bench.model.Kreg = 75;
    float peak = 0;
    for (int t = 1; t <= 40000; ++t) {
      ASSERT_FALSE(bench.tick().stop) << r << " at tick " << t;
      peak = std::max(peak, std::fabs(bench.model.Un));
    }
    const double load = 1 + double(f(double(r) * 3));
    const double expected = 20 * 75 * 10 / (1 + 0.75 / load + 20 * 75 * double(f(0.05)));
    EXPECT_GT(peak, 1e5) << r;  // it did swing far out on the small load of the first ticks
    EXPECT_NEAR(bench.model.Un, expected, 0.1) << r;
  }
}

TEST(Rectifier, ResetsClearTheLoopAndKeepOrClearTheLoad) {
  Bench bench(4, scripted({0.8f}));
  bench.model.Zad = 10;
  for (int t = 1; t <= 40; ++t) bench.tick();
  ASSERT_NE(bench.model.Rsl, 0);
  ASSERT_NE(bench.model.Integ, 0);
  const float rsl = bench.model.Rsl, target = bench.model.RslZad;
  bench.model.reset(7.3f);
  EXPECT_EQ(bench.model.Zad, 7.3f);
  EXPECT_EQ(bench.model.Rsl, rsl);
  EXPECT_EQ(bench.model.RslZad, target);
  EXPECT_EQ(bench.model.NTakt, 0);
  for (float v : {bench.model.Uy, bench.model.Integ, bench.model.Ev, bench.model.Un, bench.model.In}) {
    EXPECT_EQ(v, 0);
  }
  bench.model.Zamk = 0;
  bench.model.Kos = 1;
  bench.model.initialState();
  EXPECT_EQ(bench.model.Rsl, 0);
  EXPECT_EQ(bench.model.RslZad, 0);
  EXPECT_EQ(bench.model.Zad, 0);
  EXPECT_EQ(bench.model.Zamk, 1);
  EXPECT_EQ(bench.model.Kos, f(0.05));
}

// ---------------------------------------------------------------------------------------------
// Recording

// Records with the tick number as U and its negative as I, so each point shows when it was taken.
TEST(Recording, PointsEveryEighthTickUntilTheLastThenTheButtonGreys) {
  for (std::int16_t n : {std::int16_t(100), std::int16_t(300), std::int16_t(600)}) {
    jostrel::RealisationTable RealU{}, RealI{};
    jostrel::Recorder recorder;
    recorder.initialState();
    ASSERT_TRUE(recorder.toggle(RealU, RealI));
    ASSERT_EQ(recorder.NReal, 0);
    int points = 0, endTick = 0;
    for (int t = 1; t <= 8 * n + 20; ++t) {
      const jostrel::RecordingStep step = recorder.step(f(t), f(-t), n, RealU, RealI);
      EXPECT_EQ(step.stored, t % 8 == 0 && t <= 8 * n + 8) << t;
      points += step.stored;
      if (step.ended) {
        EXPECT_EQ(endTick, 0);
        endTick = t;
        EXPECT_EQ(recorder.NTochki, 0);
        EXPECT_EQ(recorder.NTaktZ, 1);
      }
    }
    EXPECT_EQ(points, n + 1);
    EXPECT_EQ(endTick, 8 * n + 9);
    EXPECT_EQ(recorder.Zapis, 0);
    for (int p = 0; p <= n; ++p) {
      EXPECT_EQ(RealU[0][p], 8 * p + 8) << p;
      EXPECT_EQ(RealI[0][p], -(8 * p + 8)) << p;
    }
    for (int p = n + 1; p <= 600; ++p) EXPECT_EQ(RealU[0][p], 0) << p;
  }
}

TEST(Recording, NumbersWrapAndAnotherRecordingNeverMixesWithAnOlderOne) {
  jostrel::RealisationTable RealU{}, RealI{};
  jostrel::Recorder recorder;
  recorder.initialState();
  // Ten recordings switched off by hand, the first eight of 40 points, the last two of 20; each
  // stores its own ordinal 1..10 as U.
  const std::int16_t numbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
  for (int ordinal = 1; ordinal <= 10; ++ordinal) {
    const std::int16_t number = numbers[ordinal - 1];
    const int points = ordinal <= 8 ? 40 : 20;
    ASSERT_TRUE(recorder.toggle(RealU, RealI));
    EXPECT_EQ(recorder.NReal, number);
    EXPECT_EQ(recorder.NTochki, 0);
    for (int t = 1; t <= 8 * points; ++t) recorder.step(f(ordinal), 1, 100, RealU, RealI);
    EXPECT_FALSE(recorder.toggle(RealU, RealI));
    EXPECT_EQ(RealU[number][points - 1], ordinal);
    EXPECT_EQ(RealU[number][points], 0);
  }
  // Realisations 0 and 1 hold only their newer 20 points: the rest of the older ones is gone.
  EXPECT_EQ(RealU[0][0], 9);
  EXPECT_EQ(RealU[0][25], 0);
  EXPECT_EQ(RealU[1][19], 10);
  EXPECT_EQ(RealU[1][39], 0);
  EXPECT_EQ(RealU[2][39], 3);

  // Stopped by hand after 30 points and 3 more ticks, the next switch-on starts the next number
  // at point 0, its row zeroed, the first point 8 ticks on: nothing of the last recording's
  // counters is carried over.
  recorder.toggle(RealU, RealI);  // realisation 2
  for (int t = 1; t <= 243; ++t) recorder.step(50, 5, 100, RealU, RealI);
  recorder.toggle(RealU, RealI);
  EXPECT_EQ(RealU[2][29], 50);
  EXPECT_EQ(RealU[2][30], 0);
  ASSERT_TRUE(recorder.toggle(RealU, RealI));  // realisation 3
  EXPECT_EQ(recorder.NReal, 3);
  for (int p = 0; p <= 600; ++p) ASSERT_EQ(RealU[3][p], 0) << p;
  for (int t = 1; t <= 7; ++t) EXPECT_FALSE(recorder.step(60, 6, 100, RealU, RealI).stored) << t;
  EXPECT_TRUE(recorder.step(60, 6, 100, RealU, RealI).stored);
  EXPECT_EQ(RealU[3][0], 60);
  EXPECT_EQ(RealI[3][0], 6);
  EXPECT_EQ(RealU[3][1], 0);
}

TEST(Recording, NothingBeyondTheBoundIsStored) {
  const float beyond[] = {f(1.5e15), f(-2e15), INFINITY, -INFINITY, NAN};
  for (float bad : beyond) {
    for (bool inCurrent : {false, true}) {
      jostrel::RealisationTable RealU{}, RealI{};
      jostrel::Recorder recorder;
      recorder.initialState();
      recorder.toggle(RealU, RealI);
      for (int t = 1; t <= 16; ++t) recorder.step(f(1e15), -1e15f, 100, RealU, RealI);  // up to the bound: kept
      for (int t = 1; t <= 7; ++t) recorder.step(1, 1, 100, RealU, RealI);
      const jostrel::RecordingStep step =
          inCurrent ? recorder.step(1, bad, 100, RealU, RealI) : recorder.step(bad, 1, 100, RealU, RealI);
      EXPECT_TRUE(step.ended);
      EXPECT_FALSE(step.stored);
      EXPECT_EQ(recorder.Zapis, 0);
      EXPECT_EQ(RealU[0][1], f(1e15));
      EXPECT_EQ(RealU[0][2], 0);
      EXPECT_EQ(RealI[0][2], 0);
    }
  }
}

TEST(Recording, ResetsKeepOrForgetTheNumber) {
  jostrel::RealisationTable RealU{}, RealI{};
  jostrel::Recorder recorder;
  recorder.initialState();
  recorder.toggle(RealU, RealI);
  recorder.toggle(RealU, RealI);
  recorder.toggle(RealU, RealI);  // realisation 1, on
  for (int t = 1; t <= 20; ++t) recorder.step(1, 1, 100, RealU, RealI);
  recorder.resetCounters();
  EXPECT_EQ(recorder.Zapis, 0);
  EXPECT_EQ(recorder.NReal, 1);
  EXPECT_EQ(recorder.NTochki, 0);
  EXPECT_EQ(recorder.NTaktZ, 0);
  EXPECT_FALSE(recorder.step(1, 1, 100, RealU, RealI).stored);  // off: nothing counts
  EXPECT_EQ(recorder.NTaktZ, 0);
  recorder.initialState();
  EXPECT_EQ(recorder.NReal, -1);
  jostrel::clearTables(RealU, RealI);
  for (const auto& row : RealU) {
    for (float v : row) ASSERT_EQ(v, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Processing

TEST(Processing, RampHasMeanFiftyAndItsCorrelationFunction) {
  jostrel::RealisationTable RealU{}, RealI{};
  for (int p = 0; p <= 600; ++p) {
    RealU[3][p] = f(p);
    RealI[3][p] = 2;  // a constant
    RealU[4][p] = 1000;
  }
  jostrel::ProcessingResults results;
  results.computeMeans(RealU, RealI, 3, 100);
  EXPECT_EQ(results.MatU, 50);
  EXPECT_EQ(results.MatI, 2);
  results.computeCentred(RealU, RealI, 3, 100);
  for (int j = 0; j <= 100; ++j) {
    EXPECT_EQ(results.CentrU[j], j - 50) << j;
    EXPECT_EQ(results.CentrI[j], 0) << j;
  }
  for (int j = 101; j <= 600; ++j) EXPECT_EQ(results.CentrU[j], 0) << j;
  results.computeCorrelation(RealU, RealI, 3, 100);
  for (int lag = 0; lag <= 50; ++lag) {
    double sum = 0;  // integers well inside 2^24: every partial sum is exact in 32 bits too
    for (int j = 0; j + lag <= 100; ++j) sum += double(j + lag - 50) * (j - 50);
    EXPECT_EQ(results.KorrU[lag], f(sum / (100 - lag))) << lag;
    EXPECT_EQ(results.KorrI[lag], 0) << lag;
  }
  // Lag 0: 101 squares divided by 100, not by 101.
  EXPECT_EQ(results.KorrU[0], f(85850.0 / 100));
  results.computeCorrelation(RealU, RealI, 3, 100);  // again: the same values
  EXPECT_EQ(results.KorrU[0], f(858.5));
}

TEST(Processing, CentringUsesTheMeansOfTheRealisationInUse) {
  jostrel::RealisationTable RealU{}, RealI{};
  for (int p = 0; p <= 600; ++p) {
    RealU[3][p] = f(p);
    RealU[5][p] = f(10 + (p % 2));
    RealI[5][p] = f(-p);
  }
  jostrel::ProcessingResults results;
  results.computeMeans(RealU, RealI, 3, 200);  // means of realisation 3, then 5 is taken
  results.computeCentred(RealU, RealI, 5, 200);
  const float mu = f(double(101 * 10 + 100 * 11) / 201);
  for (int j = 0; j <= 200; ++j) {
    EXPECT_EQ(results.CentrU[j], f(double(RealU[5][j]) - mu)) << j;
    EXPECT_EQ(results.CentrI[j], f(-j + 100.0)) << j;
  }
  results.computeCorrelation(RealU, RealI, 5, 200);
  EXPECT_GT(results.KorrU[0], 0);
  EXPECT_LT(results.KorrU[1], 0);  // the alternation shows in the correlation
}

TEST(Processing, SumsAreKeptInThirtyTwoBits) {
  // 2^24 then a hundred ones: a 32-bit sum never moves from 2^24 (each +1 is a tie to even).
  jostrel::Realisation points{};
  points[0] = 16777216;
  for (int p = 1; p <= 100; ++p) points[p] = 1;
  EXPECT_EQ(jostrel::mean(points, 100), f(16777216.0 / 101));

  // A realisation of 601 irregular values: the correlation follows the 32-bit accumulation.
  jostrel::Realisation noisy{};
  std::uint32_t state = 12345;
  for (float& v : noisy) {
    state = state * 1103515245u + 12345u;
    v = f(150 + double(state >> 8) / 16777216.0 * 97.3);
  }
  float sumU = 0;
  for (int j = 0; j <= 600; ++j) sumU = f(double(sumU) + noisy[j]);
  const float mu = f(double(sumU) / 601);
  std::vector<float> c(601);
  for (int j = 0; j <= 600; ++j) c[j] = f(double(noisy[j]) - mu);
  const jostrel::Correlation k = jostrel::correlation(noisy, 600);
  int differFromDoubleSums = 0;
  for (int lag = 0; lag <= 50; ++lag) {
    float narrow = 0;
    double wide = 0;
    for (int j = 0; j <= 600 - lag; ++j) {
      narrow = f(narrow + double(c[lag + j]) * c[j]);
      wide += double(c[lag + j]) * c[j];
    }
    EXPECT_EQ(k[lag], f(double(narrow) / (600 - lag))) << lag;
    differFromDoubleSums += f(wide / (600 - lag)) != k[lag];
  }
  EXPECT_GT(differFromDoubleSums, 0);  // the fixture tells the two precisions apart
}

TEST(Processing, ANeverRecordedRealisationGivesZeros) {
  jostrel::RealisationTable RealU{}, RealI{};
  jostrel::ProcessingResults results;
  results.computeMeans(RealU, RealI, 6, 600);
  results.computeCentred(RealU, RealI, 6, 600);
  results.computeCorrelation(RealU, RealI, 6, 600);
  EXPECT_EQ(results.MatU, 0);
  EXPECT_EQ(results.MatI, 0);
  for (float v : results.CentrU) EXPECT_EQ(v, 0);
  for (float v : results.KorrI) EXPECT_EQ(v, 0);
}

// A realisation recorded from the stand: the correlation stays finite even at the model's bound.
TEST(Processing, RealisationsAtTheBoundKeepFiniteSums) {
  jostrel::Realisation points{};
  for (int p = 0; p <= 600; ++p) points[p] = p % 2 == 0 ? f(1e15) : f(-1e15);
  const jostrel::Correlation k = jostrel::correlation(points, 600);
  for (int lag = 0; lag <= 50; ++lag) EXPECT_TRUE(std::isfinite(k[lag])) << lag;
  EXPECT_GT(k[0], 0);
  EXPECT_LT(k[1], 0);
}

}  // namespace
