// The link models checked against recurrences written out here, step by step, with the same
// arithmetic rules (double-precision expressions, every stored value a 32-bit float).
#include "labs/links/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "forms/numeric.h"
#include "labs/links/variants.h"

namespace {

using quorrel::LinkParameters;
using quorrel::Model;

LinkParameters variant(int n) { return quorrel::variantParameters(n).value(); }

// The model as the stand drives it: "Работа" applies the amplitude (and starts the impulse when
// the impulse button is on), "Пуск" runs ticks of one model step followed by the step count.
struct Stand {
  Model m;
  LinkParameters p;

  Stand(int tip, const LinkParameters& params, float amplitude, bool impulse) : p(params) {
    m.TipZv = static_cast<std::int16_t>(tip);
    m.ImpVkl = forms::truth(impulse);
    m.Napr = amplitude;
    m.Vhod = amplitude;  // "Работа"
    if (impulse) m.Impuls = 1;
    m.NTakt = 0;
  }

  // One tick; returns whether a time mark fell on it.
  bool tick() {
    m.Zveno(p);
    return m.Takt();
  }

  std::vector<float> outputs(int steps) {
    std::vector<float> ys;
    for (int i = 0; i < steps; ++i) {
      tick();
      ys.push_back(m.Vyhod);
    }
    return ys;
  }
};

// Reference state of one link: input, output and second state, all stored as floats.
struct Ref {
  float u = 0, y = 0, x = 0;
};
float f(double v) { return static_cast<float>(v); }

// Each reference advances its state by one step of the link with parameters p.
using RefStep = std::function<void(Ref&, const LinkParameters&)>;

struct LinkCase {
  std::string name;
  int tip;
  int var;
  int slider;  // amplitude as the panel sets it: slider / 10 for the step, slider for the impulse
  bool impulse;
  RefStep step;
};

const double h = 0.05;

const RefStep kProportional = [](Ref& s, const LinkParameters& p) { s.y = f(double(p.K) * s.u); };
const RefStep kLag = [](Ref& s, const LinkParameters& p) { s.y = f(s.y + (double(p.K) * s.u - s.y) * h / p.T); };
const RefStep kSecondOrder = [](Ref& s, const LinkParameters& p) {
  s.x = f(s.x + (double(p.K) * s.u - double(p.T1) * s.x - s.y) * h / p.T2 / p.T2);
  s.y = f(s.y + double(s.x) * h);
};
const RefStep kOscillatory = [](Ref& s, const LinkParameters& p) {
  double damping = 2.0 * p.Ksi * p.T * s.x;
  s.x = f(s.x + (double(p.K) * s.u - damping - s.y) * h / p.T / p.T);
  s.y = f(s.y + double(s.x) * h);
};
const RefStep kConservative = [](Ref& s, const LinkParameters& p) {
  s.x = f(s.x + (double(p.K) * s.u - s.y) * h / p.T / p.T);
  s.y = f(s.y + double(s.x) * h);
};
const RefStep kIntegrator = [](Ref& s, const LinkParameters& p) { s.y = f(s.y + double(p.K) * s.u * h); };
const RefStep kLagIntegrator = [](Ref& s, const LinkParameters& p) {
  s.x = f(s.x + (double(p.K) * s.u - s.x) * h / p.T);
  s.y = f(s.y + double(s.x) * h);
};
const RefStep kIsodromic = [](Ref& s, const LinkParameters& p) {
  s.x = f(s.x + double(p.K) * s.u * h);
  s.y = f(double(p.T) * p.K * s.u + s.x);
};
const RefStep kIdealDiff = [](Ref& s, const LinkParameters& p) {
  s.x = f(double(s.y) + s.x);
  s.y = f(double(p.K) * s.u * 500 - s.x);
};
const RefStep kRealDiff = [](Ref& s, const LinkParameters& p) {
  s.x = f(s.x + double(s.y) * h / p.T);
  s.y = f(double(p.K) * s.u / p.T - s.x);
};

TEST(LinkModel, EveryLinkFollowsItsRecurrenceStepForStep) {
  const std::vector<LinkCase> cases = {
      {"proportional step", 0, 7, 30, false, kProportional},
      {"proportional impulse", 0, 23, 37, true, kProportional},
      {"lag step", 1, 48, 10, false, kLag},
      {"lag step 0.3 V", 1, 1, 3, false, kLag},
      {"lag impulse", 1, 10, 50, true, kLag},
      {"second order", 2, 50, 100, false, kSecondOrder},
      {"second order T2 2.2", 2, 40, 73, false, kSecondOrder},
      {"second order T2 1.75", 2, 25, 9, false, kSecondOrder},
      {"oscillatory", 3, 7, 30, false, kOscillatory},
      {"oscillatory T 3.5", 3, 33, 47, false, kOscillatory},
      {"oscillatory T 3", 3, 4, 21, false, kOscillatory},
      {"oscillatory impulse", 3, 17, 80, true, kOscillatory},
      {"conservative", 4, 16, 50, false, kConservative},
      {"conservative T 2.5", 4, 34, 13, false, kConservative},
      {"integrator", 5, 48, 10, false, kIntegrator},
      {"integrator 0.3 V", 5, 1, 3, false, kIntegrator},
      {"integrator impulse", 5, 44, 100, true, kIntegrator},
      {"lag integrator", 6, 44, 20, false, kLagIntegrator},
      {"lag integrator T 3.5", 6, 33, 66, false, kLagIntegrator},
      {"isodromic", 7, 1, 99, false, kIsodromic},
      {"isodromic T 2.5", 7, 41, 7, false, kIsodromic},
      {"ideal differentiator", 8, 7, 30, false, kIdealDiff},
      {"ideal differentiator impulse", 8, 36, 61, true, kIdealDiff},
      {"real differentiator", 9, 25, 100, false, kRealDiff},
      {"real differentiator T 3", 9, 29, 43, false, kRealDiff},
      {"real differentiator impulse", 9, 34, 42, true, kRealDiff},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const float amplitude = f(c.slider / (c.impulse ? 1.0 : 10.0));
    Stand stand(c.tip, variant(c.var), amplitude, c.impulse);
    Ref ref;
    for (int n = 1; n <= 600; ++n) {
      // The impulse lasts up to the first time mark, which falls on step 20.
      ref.u = (c.impulse && n > 20) ? 0.0f : amplitude;
      c.step(ref, stand.p);
      stand.tick();
      ASSERT_EQ(stand.m.Vyhod, ref.y) << "step " << n;
      ASSERT_EQ(stand.m.Vhod, ref.u) << "step " << n;
    }
  }
}

TEST(LinkModel, WorkedNumbersOfTheCourse) {
  // Proportional link, K = 2, 3 V: 6 from the first step on.
  EXPECT_EQ(Stand(0, variant(7), 3.0f, false).outputs(5), std::vector<float>(5, 6.0f));

  // First-order lag, variant 48 (K = 1, T = 1), 1 V step: y = 1 - 0.95^n after n steps, so the
  // output passes 1 - 1/e = 0.632 V between steps 19 and 20, at the first time mark, one time
  // constant after the start.
  std::vector<float> lag = Stand(1, variant(48), 1.0f, false).outputs(100);
  EXPECT_EQ(lag[0], 0.05f);
  EXPECT_NEAR(lag[18], 0.6226464, 1e-7);
  EXPECT_NEAR(lag[19], 0.6415141, 1e-7);
  EXPECT_NEAR(lag[19], 1 - std::pow(0.95, 20), 1e-6);
  EXPECT_LT(lag[18], 1 - std::exp(-1.0));
  EXPECT_GT(lag[19], 1 - std::exp(-1.0));
  EXPECT_NEAR(lag[99], 0.9940795, 1e-7);

  // Oscillatory link, variant 7 (K = 2, T = 2, Ksi = 0.25), 3 V step: first and highest peak.
  std::vector<float> osc = Stand(3, variant(7), 3.0f, false).outputs(1000);
  auto peak = std::max_element(osc.begin(), osc.end());
  EXPECT_NEAR(*peak, 8.659078, 1e-6);
  EXPECT_EQ(peak - osc.begin() + 1, 129);

  // Isodromic link, K = 1, T = 2 (variant 3), 1 V: 2.05, then 0.05 more per step.
  std::vector<float> iso = Stand(7, variant(3), 1.0f, false).outputs(3);
  EXPECT_FLOAT_EQ(iso[0], 2.05f);
  EXPECT_FLOAT_EQ(iso[2], 2.15f);

  // Integrator, K = 1: 1 V per time mark, K per unit of model time.
  EXPECT_FLOAT_EQ(Stand(5, variant(48), 1.0f, false).outputs(20).back(), 1.0f);
}

TEST(LinkModel, IdealDifferentiatorSpikesOnlyWhereTheInputJumps) {
  // Step of 3 V with K = 2: one spike of 500 * 2 * 3 on the first step, 0 afterwards.
  std::vector<float> step = Stand(8, variant(7), 3.0f, false).outputs(40);
  EXPECT_EQ(step[0], 3000.0f);
  for (int n = 1; n < 40; ++n) EXPECT_EQ(step[n], 0.0f) << "step " << n + 1;

  // Impulse of 100 V: up on its first step, down on the first step after it ends.
  std::vector<float> imp = Stand(8, variant(7), 100.0f, true).outputs(40);
  for (int n = 0; n < 40; ++n) {
    float expected = n == 0 ? 100000.0f : n == 20 ? -100000.0f : 0.0f;
    EXPECT_EQ(imp[n], expected) << "step " << n + 1;
  }
  // On the screen both spikes sit on the clip lines of the impulse scale.
  EXPECT_EQ(quorrel::clippedOutput(imp[0], 9), f(1240.0 / 9));
  EXPECT_EQ(quorrel::clippedOutput(imp[20], 9), f(-710.0 / 9));
}

TEST(LinkModel, OutputClipKeepsTheTraceOnTheScreen) {
  struct Case {
    float value;
    std::int16_t masht;
    float plotted;
  };
  const float top90 = f(1240.0 / 90), bottom90 = f(-710.0 / 90);
  const float top9 = f(1240.0 / 9), bottom9 = f(-710.0 / 9);
  const Case cases[] = {
      {20.0f, 90, top90},
      {top90, 90, top90},
      {14.0f, 90, top90},
      {std::nextafter(top90, 20.0f), 90, top90},
      {std::nextafter(top90, 0.0f), 90, std::nextafter(top90, 0.0f)},
      {5.0f, 90, 5.0f},
      {0.0f, 90, 0.0f},
      {-10.0f, 90, bottom90},
      {bottom90, 90, bottom90},
      {-7.9f, 90, bottom90},
      {std::nextafter(bottom90, 0.0f), 90, std::nextafter(bottom90, 0.0f)},
      {200.0f, 9, top9},
      {100.0f, 9, 100.0f},
      {-78.0f, 9, -78.0f},
      {-79.0f, 9, bottom9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(quorrel::clippedOutput(c.value, c.masht), c.plotted) << c.value << " at " << c.masht;
  }
  EXPECT_EQ(top90, 13.777778f);
  EXPECT_EQ(bottom90, -7.888889f);

  // Proportional link, K = 2 on a 10 V step: the value stays 20, the trace is clipped.
  Stand stand(0, variant(7), 10.0f, false);
  stand.tick();
  EXPECT_EQ(stand.m.Vyhod, 20.0f);
  EXPECT_EQ(quorrel::clippedOutput(stand.m.Vyhod, 90), top90);
}

TEST(LinkModel, ImpulseGateEndsAtTheFirstTimeMark) {
  // Impulse of 100 V: the input holds through step 20, where the first mark falls, then is 0:
  // it lasts one unit of model time.
  Stand imp(0, variant(48), 100.0f, true);
  for (int n = 1; n <= 50; ++n) {
    bool mark = imp.tick();
    EXPECT_EQ(mark, n == 20 || n == 40) << "step " << n;
    EXPECT_EQ(imp.m.Vhod, n <= 20 ? 100.0f : 0.0f) << "step " << n;
  }

  // A clearing of the screen restarts the step count and so postpones the mark and the end.
  Stand wrapped(0, variant(48), 100.0f, true);
  for (int n = 1; n <= 10; ++n) wrapped.tick();
  wrapped.m.NTakt = 0;  // the sweep wrapped
  for (int n = 1; n <= 20; ++n) {
    EXPECT_EQ(wrapped.tick(), n == 20);
    EXPECT_EQ(wrapped.m.Vhod, 100.0f);
  }
  wrapped.tick();
  EXPECT_EQ(wrapped.m.Vhod, 0.0f);

  // A step is not gated: the input stays through the marks.
  Stand step(0, variant(48), 7.5f, false);
  for (int n = 1; n <= 100; ++n) step.tick();
  EXPECT_EQ(step.m.Vhod, 7.5f);
  EXPECT_EQ(step.m.NMetok, 5);

  // Pressing the impulse button during a step run: the step value lasts up to the next mark.
  Stand late(5, variant(48), 4.0f, false);
  for (int n = 1; n <= 25; ++n) late.tick();  // NTakt is 5 now
  late.m.ImpVkl = forms::True;
  late.m.Impuls = 1;
  for (int n = 26; n <= 40; ++n) late.tick();
  EXPECT_EQ(late.m.Vhod, 4.0f);
  late.tick();
  EXPECT_EQ(late.m.Vhod, 0.0f);
}

TEST(LinkModel, PureDelayCountsTimeMarks) {
  // Variant 7, Tau = 4 marks: a step comes out from step 81 (20 * 4 + 1) on, the step after the
  // fourth mark: four units of model time after the input.
  std::vector<float> step = Stand(10, variant(7), 6.0f, false).outputs(200);
  for (int n = 1; n <= 200; ++n) EXPECT_EQ(step[n - 1], n < 81 ? 0.0f : 6.0f) << "step " << n;

  // An impulse comes out for one interval between marks, steps 81 to 100, at the panel's
  // amplitude of the moment, not the (already zeroed) input.
  Stand imp(10, variant(7), 50.0f, true);
  for (int n = 1; n <= 140; ++n) {
    if (n == 90) imp.m.Napr = 20.0f;  // slider moved during the run
    imp.tick();
    float expected = n < 81 || n > 100 ? 0.0f : n < 90 ? 50.0f : 20.0f;
    EXPECT_EQ(imp.m.Vyhod, expected) << "step " << n;
  }

  // Tau = 2: 0 for 40 steps, the input from step 41.
  std::vector<float> short_delay = Stand(10, variant(1), 3.0f, false).outputs(50);
  EXPECT_EQ(short_delay[39], 0.0f);
  EXPECT_EQ(short_delay[40], 3.0f);
}

TEST(LinkModel, TimeMarkCountStopsAtItsBoundSoTheDelayKeepsItsOutput) {
  Stand step(10, variant(7), 6.0f, false);
  Stand imp(10, variant(7), 50.0f, true);
  const int steps = 20 * (quorrel::kMaxTimeMarks + 10);  // well past 5001 marks
  for (int n = 1; n <= steps; ++n) {
    step.tick();
    imp.tick();
    if (n > 80) {
      ASSERT_EQ(step.m.Vyhod, 6.0f) << "step " << n;
    }
    if (n > 100) {
      ASSERT_EQ(imp.m.Vyhod, 0.0f) << "step " << n;
    }
  }
  EXPECT_EQ(step.m.NMetok, quorrel::kMaxTimeMarks);
}

TEST(LinkModel, SwitchingLinksContinuesFromTheLeftValues) {
  Stand stand(5, variant(7), 2.0f, false);  // integrator, K = 2: +0.2 per step
  for (int n = 0; n < 10; ++n) stand.tick();
  EXPECT_FLOAT_EQ(stand.m.Vyhod, 2.0f);
  stand.m.TipZv = 0;  // proportional: jumps to K * u at the next step
  stand.tick();
  EXPECT_EQ(stand.m.Vyhod, 4.0f);
  stand.m.TipZv = 5;  // back to integrating from that value
  stand.tick();
  EXPECT_FLOAT_EQ(stand.m.Vyhod, 4.2f);

  // A type outside 0..10 leaves everything as it was.
  Model before = stand.m;
  stand.m.TipZv = 11;
  stand.m.Zveno(stand.p);
  EXPECT_EQ(stand.m.Vyhod, before.Vyhod);
  EXPECT_EQ(stand.m.Sost2, before.Sost2);
}

TEST(LinkModel, ResetStartsTheNextRunFromRest) {
  Stand stand(8, variant(7), 3.0f, false);
  for (int n = 0; n < 40; ++n) stand.tick();
  stand.m.Isx2();
  EXPECT_EQ(stand.m.Vyhod, 0.0f);
  EXPECT_EQ(stand.m.Sost2, 0.0f);
  EXPECT_EQ(stand.m.Vhod, 0.0f);
  EXPECT_EQ(stand.m.NMetok, 0);
  EXPECT_EQ(stand.m.NTakt, 0);
  // The differentiator sees the step afresh after "Работа": a new spike.
  stand.m.Vhod = 3.0f;
  stand.tick();
  EXPECT_EQ(stand.m.Vyhod, 3000.0f);
}

TEST(LinkModel, NoVariantAcceptedGivesZeroInsteadOfDividingByZero) {
  const LinkParameters none{};
  for (int tip = 0; tip <= 10; ++tip) {
    for (bool impulse : {false, true}) {
      SCOPED_TRACE("type " + std::to_string(tip) + (impulse ? " impulse" : " step"));
      Stand stand(tip, none, impulse ? 100.0f : 10.0f, impulse);
      for (int n = 1; n <= 50; ++n) {
        stand.tick();
        ASSERT_TRUE(std::isfinite(stand.m.Vyhod) && std::isfinite(stand.m.Sost2));
        // With K = 0 only the delay passes anything on: with Tau = 0 at once.
        if (tip != 10) {
          ASSERT_EQ(stand.m.Vyhod, 0.0f) << "step " << n;
        }
      }
    }
  }
  // Switching from the delay's output to a link that divides by T holds 0, not NaN.
  for (int tip : {1, 2, 3, 4, 6, 9}) {
    Stand stand(10, none, 10.0f, false);
    stand.tick();
    EXPECT_EQ(stand.m.Vyhod, 10.0f);
    stand.m.TipZv = static_cast<std::int16_t>(tip);
    stand.tick();
    EXPECT_EQ(stand.m.Vyhod, 0.0f) << "type " << tip;
    EXPECT_EQ(stand.m.Sost2, 0.0f) << "type " << tip;
  }
}

TEST(LinkModel, EveryVariantStaysFiniteOnEveryLink) {
  for (int var = 1; var <= quorrel::kVariantCount; ++var) {
    for (int tip = 0; tip <= 10; ++tip) {
      for (bool impulse : {false, true}) {
        Stand stand(tip, variant(var), impulse ? 100.0f : 10.0f, impulse);
        for (int n = 1; n <= 3000; ++n) {
          stand.tick();
          ASSERT_TRUE(std::isfinite(stand.m.Vyhod) && std::isfinite(stand.m.Sost2))
              << "variant " << var << " type " << tip << " step " << n;
        }
      }
    }
  }
}

}  // namespace
