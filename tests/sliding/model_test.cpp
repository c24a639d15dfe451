// The sliding-mode model checked against its rules written out here with the same arithmetic
// (double-precision expressions, every stored value a 32-bit float): the relay's four
// characteristics, its input with and without the derivative feedback, the presets, and the loop's
// run against an independent recurrence.
#include "labs/sliding/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using malvoret::presetOutput;
using malvoret::relayInput;
using malvoret::relayOutput;

float f(double v) { return static_cast<float>(v); }

// Evaluates a characteristic for a list of inputs from the output 0, returning each output.
std::vector<float> sweep(std::int16_t type, float b, float c, const std::vector<float>& inputs) {
  std::vector<float> out;
  float u = 0;
  for (float x : inputs) out.push_back(u = relayOutput(type, x, u, b, c));
  return out;
}

TEST(Relay, CharacteristicsAtTheirThresholds) {
  // b 2, c 16.5 (variant 37).
  struct Case {
    const char* what;
    std::int16_t type;
    std::vector<float> inputs, outputs;
  };
  const Case cases[] = {
      // From 0 only x >= b switches it, to +c; then only x <= -b, to -c.
      {"two-position, hysteresis +-b",
       1,
       {-5, 1.9f, 2, -1.9f, -2, 1.9f, 2},
       {0, 0, 16.5f, 16.5f, -16.5f, -16.5f, 16.5f}},
      // Up at x >= 0, down at x <= -0.1 (as a 32-bit value).
      {"two-position at 0 and -0.1", 2, {0, -0.09f, -0.1f, -0.05f, 0}, {16.5f, 16.5f, -16.5f, -16.5f, 16.5f}},
      // Exactly +-b gives 0, beyond gives +-c; the sign of x picks the side.
      {"dead zone +-b", 3, {2, 2.0001f, -2, -2.0001f, 0, 1}, {0, 16.5f, 0, -16.5f, 0, 0}},
      // On at +-b, off at +-b/2, never from one sign to the other in one step.
      {"three-position, on +-b, off +-b/2",
       4,
       {1.9f, 2, 1.01f, 1, -2, -1.01f, -1, 2},
       {0, 16.5f, 16.5f, 0, -16.5f, -16.5f, 0, 16.5f}},
      {"a type off the list keeps its output", 5, {10, -10}, {0, 0}},
  };
  for (const Case& k : cases) EXPECT_EQ(sweep(k.type, 2, 16.5f, k.inputs), k.outputs) << k.what;
  // Before any variant b and c are 0: every characteristic gives 0.
  for (std::int16_t type = 1; type <= 4; ++type)
    for (float u : sweep(type, 0, 0, {5, -5, 0, 0.5f})) EXPECT_EQ(u, 0) << type;
}

TEST(Relay, InputTakesTheDerivativeOnlyAtWorkWithSaClosed) {
  const float zad = 5, vyh = 1.25f, proizv = 0.03f, ku = 2, kc = 7;
  const float without = f((double(zad) - vyh) * ku);
  const float with = f(ku * (double(zad) - vyh - 1.0 * kc * proizv * 10));
  ASSERT_NE(with, without);
  EXPECT_EQ(relayInput(zad, vyh, proizv, ku, kc, 1, true), with);
  EXPECT_EQ(relayInput(zad, vyh, proizv, ku, kc, 0, true), without);   // SA open
  EXPECT_EQ(relayInput(zad, vyh, proizv, ku, kc, 1, false), without);  // setup mode
}

TEST(Relay, PresetsWhenACharacteristicIsChosen) {
  struct Case {
    std::int16_t type;
    float p, u;  // single(Zad Ku), the output before
    float expected;
  };
  // b 3, c 13 (variant 3).
  const Case cases[] = {
      {1, 0, -13, 13},    {1, 2, -13, -13}, {2, 0, 0, 13},     {2, -0.05f, -13, -13}, {3, 2.9f, 13, 0},
      {3, -2.9f, -13, 0}, {3, 3, 13, 13},   {3, -3, -13, -13}, {4, 0, 13, 13},        {4, 5, 0, 0},
  };
  for (const Case& k : cases)
    EXPECT_EQ(presetOutput(k.type, k.p, k.u, 3, 13), k.expected) << "type " << k.type << " at " << k.p;
}

// The loop of the stand at work, written out: the relay of characteristic 1 (b 1, c 12, variant
// 1), the plant's lag and integrator, from a model reset with the output 0.
struct Recurrence {
  float ku, zad, kc;
  int zamk;
  float u = 0, v = 0, y = 0;

  // One tick; true when the relay switched.
  bool tick() {
    const float x = f((double(zad) - y - double(zamk) * kc * v * 10) * ku);
    const float before = u;
    if (u > 0) {
      if (x <= -1.0f) u = -12;
    } else if (x >= 1.0f) {
      u = 12;
    }
    v = f(v + (double(0.8f) * u - v) / 2 * 0.005);
    y = f(double(v) + y);
    return u != before;
  }
};

class LoopAtWork : public testing::Test {
 protected:
  void SetUp() override {
    loop.element = &relay;
    loop.start();
    relay.TipNE = malvoret::kTwoPosition;
    relay.Kc = 1;
    work = -1;
  }
  // Runs the loop and the recurrence side by side, each tick compared; returns the switching
  // ticks and the range of y over ticks from..to.
  std::vector<int> run(Recurrence r, int ticks, int from, float& low, float& high) {
    std::vector<int> switches;
    low = 1e30f;
    high = -1e30f;
    for (int n = 1; n <= ticks; ++n) {
      if (r.tick()) switches.push_back(n);
      loop.tick(false);
      EXPECT_EQ(loop.Une, r.u) << "tick " << n;
      EXPECT_EQ(loop.Proizv, r.v) << "tick " << n;
      EXPECT_EQ(loop.Vyh, r.y) << "tick " << n;
      if (testing::Test::HasFailure()) break;
      if (n >= from) {
        low = std::min(low, r.y);
        high = std::max(high, r.y);
      }
    }
    return switches;
  }

  float zona = 1, uroven = 12;
  std::int16_t work = 0;
  malvoret::Relay relay{zona, uroven, work};
  layout2::LoopModel loop;
};

TEST_F(LoopAtWork, FirstTicksFromTheSettingsOutput) {
  // Ku 1, setting 5 V, SA open: the setting has switched the relay to +12 in setup mode.
  loop.Ku = 1;
  loop.Zad = 5;
  work = 0;
  loop.Nelem();
  ASSERT_EQ(loop.Une, 12);
  work = -1;
  // The worked values, to the last place a 32-bit float holds.
  const double expected[][2] = {{0.024, 0.024}, {0.04794, 0.07194}, {0.0718201548, 0.14376016}};
  for (const auto& e : expected) {
    loop.tick(false);
    EXPECT_NEAR(loop.Proizv, e[0], 1e-8);
    EXPECT_NEAR(loop.Vyh, e[1], 2e-8);
  }
}

TEST_F(LoopAtWork, WithSaOpenTheRelayOscillatesWithGrowingSwings) {
  loop.Ku = 2;
  loop.Zad = 5;
  float low = 0, high = 0;
  const std::vector<int> switches = run({2, 5, 1, 0}, 600, 1, low, high);
  ASSERT_GE(switches.size(), 4u);
  EXPECT_EQ(std::vector<int>(switches.begin(), switches.begin() + 4), (std::vector<int>{1, 23, 67, 113}));
  EXPECT_GT(high, 8);  // far from the setting
}

TEST_F(LoopAtWork, WithSaClosedTheLoopSlidesToTheSetting) {
  loop.Ku = 2;
  loop.Zad = 5;
  relay.VklSA = -1;
  relay.Zamk = 1;
  float low = 0, high = 0;
  const std::vector<int> switches = run({2, 5, 1, 1}, 3000, 2000, low, high);
  ASSERT_GE(switches.size(), 6u);
  EXPECT_EQ(std::vector<int>(switches.begin(), switches.begin() + 6), (std::vector<int>{1, 15, 29, 33, 38, 43}));
  // The relay chatters while y stays close to 5 V.
  EXPECT_GT(switches.size(), 500u);
  EXPECT_GE(low, 4.79f);
  EXPECT_LE(high, 5.095f);
}

TEST_F(LoopAtWork, ModelResetKeepsTheOutputAndTheRelaysInput) {
  loop.Ku = 2;
  loop.Zad = 5;
  relay.Zamk = 1;
  for (int n = 0; n < 30; ++n) loop.tick(false);
  const float u = loop.Une;
  loop.Isx2();
  EXPECT_EQ(loop.Une, u);
  EXPECT_EQ(loop.Vyh, 0);
  EXPECT_EQ(loop.Proizv, 0);
  work = 0;  // leaving work: evaluated again without the feedback
  loop.Nelem();
  EXPECT_EQ(relay.Xnel, 10);
}

}  // namespace
