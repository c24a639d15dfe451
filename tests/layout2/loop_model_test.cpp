// The second layout's loop model checked against its rules written out here with the same
// arithmetic (double-precision expressions, every stored value a 32-bit float).
#include "labs/layout2/loop_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

float f(double v) { return static_cast<float>(v); }

TEST(VariantParameters, TableOfTheKeypad) {
  struct Row {
    int variant;
    float zona, uroven;
  };
  const Row rows[] = {{1, 1, 12},  {2, 2, 12.5}, {5, 5, 14},    {6, 1, 14.5}, {10, 5, 16.5}, {11, 1, 12.5},
                      {20, 5, 17}, {21, 1, 13},  {37, 2, 16.5}, {41, 1, 14},  {49, 4, 18},   {50, 5, 18.5}};
  for (const Row& r : rows) {
    EXPECT_EQ(layout2::zonaOfVariant(r.variant), r.zona) << r.variant;
    EXPECT_EQ(layout2::urovenOfVariant(r.variant), r.uroven) << r.variant;
  }
}

TEST(VariantParameters, EveryVariantAsTheTablesAreBuilt) {
  // b: 1..5 five at a time, ten times; c: from 12 by 0.5, back by 4.5 after every tenth.
  double x = 12;
  for (int k = 1; k <= 50; ++k) {
    EXPECT_EQ(layout2::zonaOfVariant(k), float((k - 1) % 5 + 1)) << k;
    EXPECT_EQ(layout2::urovenOfVariant(k), f(x)) << k;
    x += 0.5;
    if (k % 10 == 0) x -= 4.5;
  }
}

TEST(Plant, OneStepIsTheLagThenTheSum) {
  const layout2::Plant p = layout2::plantStep({0, 0}, 12, 0.8f, 2);
  EXPECT_EQ(p.Proizv, f(0 + (double(0.8f) * 12 - 0) / 2 * 0.005));
  EXPECT_FLOAT_EQ(p.Proizv, 0.024f);
  EXPECT_EQ(p.Vyh, p.Proizv);
  const layout2::Plant q = layout2::plantStep(p, -12, 0.8f, 2);
  EXPECT_EQ(q.Proizv, f(p.Proizv + (double(0.8f) * -12 - p.Proizv) / 2 * 0.005));
  EXPECT_EQ(q.Vyh, f(double(q.Proizv) + p.Vyh));
}

// A rule that records what it read and answers from a script, to see the loop's order.
class ScriptedElement : public layout2::ElementRule {
 public:
  explicit ScriptedElement(std::vector<float> outputs) : outputs_(std::move(outputs)) {}
  float output(const layout2::LoopModel& loop) override {
    seen.push_back({loop.Zad, loop.Vyh, loop.Proizv, loop.Une, loop.Ku});
    return outputs_.at(seen.size() - 1);
  }
  void forget() override { ++forgotten; }

  struct Reading {
    float setting, output, derivative, elementOutput, gain;  // Zad, Vyh, Proizv, Une, Ku
  };
  std::vector<Reading> seen;
  int forgotten = 0;

 private:
  std::vector<float> outputs_;
};

TEST(LoopModel, ATickIsTheElementThenThePlant) {
  const std::vector<float> script{12, -12, 5};
  ScriptedElement element(script);
  layout2::LoopModel loop;
  loop.element = &element;
  loop.start();
  EXPECT_EQ(loop.Kob, 0.8f);
  EXPECT_EQ(loop.Tob, 2.0f);
  loop.Zad = 3;
  loop.Ku = 2;

  // The plant written out: v' = v + (Kob u - v) / Tob x 0.005, y' = v' + y.
  float v = 0, y = 0;
  for (int tick = 0; tick < 3; ++tick) {
    loop.tick(false);
    const float u = script[tick];
    // The element read the plant before this tick's step, and its own last output.
    EXPECT_EQ(element.seen[tick].output, y) << tick;
    EXPECT_EQ(element.seen[tick].derivative, v) << tick;
    EXPECT_EQ(element.seen[tick].elementOutput, tick == 0 ? 0.0f : script[tick - 1]) << tick;
    EXPECT_EQ(element.seen[tick].setting, 3.0f);
    EXPECT_EQ(element.seen[tick].gain, 2.0f);
    v = f(v + (double(0.8f) * u - v) / 2 * 0.005);
    y = f(double(v) + y);
    EXPECT_EQ(loop.Une, u) << tick;
    EXPECT_EQ(loop.Proizv, v) << tick;
    EXPECT_EQ(loop.Vyh, y) << tick;
  }
}

TEST(LoopModel, OnTheDescriptionPageThePlantStaysAndTheElementStillActs) {
  ScriptedElement element({7});
  layout2::LoopModel loop;
  loop.element = &element;
  loop.start();
  loop.tick(true);
  EXPECT_EQ(loop.Une, 7.0f);
  EXPECT_EQ(loop.Proizv, 0.0f);
  EXPECT_EQ(loop.Vyh, 0.0f);
}

TEST(LoopModel, ResetZeroesThePlantKeepsTheOutputAndTheRuleForgets) {
  ScriptedElement element({12, 12});
  layout2::LoopModel loop;
  loop.element = &element;
  loop.start();
  EXPECT_EQ(element.forgotten, 1);
  loop.tick(false);
  loop.tick(false);
  ASSERT_NE(loop.Vyh, 0.0f);
  loop.Isx2();
  EXPECT_EQ(loop.Vyh, 0.0f);
  EXPECT_EQ(loop.Proizv, 0.0f);
  EXPECT_EQ(loop.Une, 12.0f);
  EXPECT_EQ(element.forgotten, 2);
  // A new arrival starts from nothing.
  loop.start();
  EXPECT_EQ(loop.Une, 0.0f);
  EXPECT_EQ(loop.Zad, 0.0f);
}

TEST(LoopModel, WithoutARuleTheOutputStays) {
  layout2::LoopModel loop;
  loop.start();
  loop.Une = 4;
  loop.tick(false);
  EXPECT_EQ(loop.Une, 4.0f);
  EXPECT_NE(loop.Vyh, 0.0f);
}

}  // namespace
