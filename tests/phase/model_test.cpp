// The phase-plane model checked against its rules written out here with the same arithmetic
// (double-precision expressions, every stored value a 32-bit float).
#include "labs/phase/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using derivon::ElementInput;
using derivon::ElementState;
using derivon::evaluateElement;
using derivon::presetOutput;

float f(double v) { return static_cast<float>(v); }

TEST(VariantParameters, TableOfTheKeypad) {
  struct Row {
    int variant;
    float zona, uroven;
  };
  const Row rows[] = {{1, 1, 12},   {2, 2, 12.5}, {5, 5, 14},    {6, 1, 14.5},  {10, 5, 16.5}, {11, 1, 12.5},
                      {20, 5, 17},  {21, 1, 13},  {37, 2, 16.5}, {41, 1, 14},   {49, 4, 18},   {50, 5, 18.5}};
  for (const Row& r : rows) {
    EXPECT_EQ(phase::zonaOfVariant(r.variant), r.zona) << r.variant;
    EXPECT_EQ(phase::urovenOfVariant(r.variant), r.uroven) << r.variant;
  }
}

TEST(VariantParameters, EveryVariantAsTheTablesAreBuilt) {
  // b: 1..5 five at a time, ten times; c: from 12 by 0.5, back by 4.5 after every tenth.
  double x = 12;
  for (int k = 1; k <= 50; ++k) {
    EXPECT_EQ(phase::zonaOfVariant(k), float((k - 1) % 5 + 1)) << k;
    EXPECT_EQ(phase::urovenOfVariant(k), f(x)) << k;
    x += 0.5;
    if (k % 10 == 0) x -= 4.5;
  }
}

TEST(Plant, OneStepIsTheLagThenTheSum) {
  const phase::Plant p = phase::plantStep({0, 0}, 12, 0.8f, 2);
  EXPECT_EQ(p.Proizv, f(0 + (double(0.8f) * 12 - 0) / 2 * 0.005));
  EXPECT_FLOAT_EQ(p.Proizv, 0.024f);
  EXPECT_EQ(p.Vyh, p.Proizv);
  const phase::Plant q = phase::plantStep(p, -12, 0.8f, 2);
  EXPECT_EQ(q.Proizv, f(p.Proizv + (double(0.8f) * -12 - p.Proizv) / 2 * 0.005));
  EXPECT_EQ(q.Vyh, f(double(q.Proizv) + p.Vyh));
}

// Evaluates the element for a list of settings (plant output 0), returning each output.
std::vector<float> sweep(std::int16_t type, float ku, float b, float c, std::vector<float> settings,
                         ElementState state = {}) {
  std::vector<float> out;
  for (float x : settings) {
    state = evaluateElement(ElementInput{type, x, 0, ku, b, c}, state);
    out.push_back(state.Une);
  }
  return out;
}

TEST(Elements, StaticCharacteristicsAtTheirBoundaries) {
  // b 3, c 13.5 (variant 13), Ku 2: e = 2x.
  struct Case {
    std::int16_t type;
    float x;
    float expected;
  };
  const Case cases[] = {
      {1, 1.0f, 9.0f},     {1, -1.0f, -9.0f},  {1, 2.0f, 13.5f},   {1, 0, 0},      // slope c / b, limit c
      {4, 1.5f, 0},        {4, 1.6f, 13.5f},   {4, -1.5f, 0},      {4, -1.6f, -13.5f},  // dead zone
      {6, 1.4f, 0},        {6, 1.5f, 0},       {6, 2.0f, 3},       {6, -2.5f, -6},
      {7, 1.4f, 0},        {7, 2.0f, 2},       {7, 10.0f, 13.5f},  {7, -10.0f, -13.5f},
  };
  for (const Case& k : cases) {
    const ElementState s = evaluateElement(ElementInput{k.type, k.x, 0, 2, 3, 13.5f}, {});
    EXPECT_EQ(s.Une, k.expected) << "type " << k.type << " at x " << k.x;
  }
  // The unlimited dead zone reaches 3 (10 x 10 - 1) with Ku 10, x 10 and b 1.
  EXPECT_EQ(evaluateElement(ElementInput{6, 10, 0, 10, 1, 12}, {}).Une, 297);
}

TEST(Elements, SaturationUsesTheUnroundedProduct) {
  // The rule multiplies |x - y| by (c / b) Ku unrounded; through the rounded input e it would
  // come out one float higher here.
  const float x = 0, y = 0.1f, ku = 3, b = 2, c = 14.5f;
  const float expected = -f(std::fabs(double(x) - y) * ((double(c) / b) * ku));
  const float throughE = -f(std::fabs(f((double(x) - y) * ku)) * (double(c) / b));
  ASSERT_NE(expected, throughE);
  EXPECT_EQ(evaluateElement(ElementInput{1, x, y, ku, b, c}, {}).Une, expected);
  EXPECT_EQ(evaluateElement(ElementInput{1, 4, 4, ku, b, c}, {7}).Une, 0);  // x = y gives 0
}

TEST(Elements, RelaysKeepTheirStateBetweenTheThresholds) {
  // Type 2, b 3, c 13.5, Ku 2; from 0 only e >= b switches it, to +c.
  EXPECT_EQ(sweep(2, 2, 3, 13.5f, {-5, -1.4f, 1.4f, 1.5f, 0, -1.4f, -1.5f, 0, 1.4f, 1.5f}),
            (std::vector<float>{0, 0, 0, 13.5f, 13.5f, 13.5f, -13.5f, -13.5f, -13.5f, 13.5f}));
  // Type 3: up at e >= 0, down at e <= -0.1 (single precision): e = 0 with output 0 gives +c.
  EXPECT_EQ(sweep(3, 1, 3, 12, {0, -0.09f, -0.1f, -0.05f, 0}), (std::vector<float>{12, 12, -12, -12, 12}));
  // Type 5: on at +-b, off at +-b/2, never from one sign to the other in one step.
  EXPECT_EQ(sweep(5, 2, 3, 13.5f, {1.4f, 1.5f, 0.8f, 0.75f, -2, -1.5f, -0.8f, -0.75f, 2}),
            (std::vector<float>{0, 13.5f, 13.5f, 0, -13.5f, -13.5f, -13.5f, 0, 13.5f}));
}

TEST(Elements, BacklashFollowsOnlyAfterTheInputMovedItsWidth) {
  // b 3, Ku 2: the output follows e - b going up and e + b going down; between, it holds.
  EXPECT_EQ(sweep(8, 2, 3, 13.5f, {1, 2, 3, 2.5f, 1, 0, -1, -1, 0}),
            (std::vector<float>{0, 1, 3, 3, 3, 3, 1, 1, 1}));
  // An unchanged input counts as not falling, and Epred follows e.
  const ElementState s = evaluateElement(ElementInput{8, 2, 0, 2, 3, 13.5f}, {1, 4});
  EXPECT_EQ(s.Une, 1);
  EXPECT_EQ(s.Epred, 4);
}

TEST(Elements, NoVariantYetGivesFiniteOutputs) {
  // b = c = 0 before "ввод": the saturation gives 0 instead of dividing by zero.
  for (std::int16_t type = 1; type <= 8; ++type) {
    const ElementState s = evaluateElement(ElementInput{type, 5, 0, 10, 0, 0}, {});
    EXPECT_TRUE(std::isfinite(s.Une)) << type;
  }
  EXPECT_EQ(evaluateElement(ElementInput{1, 5, 0, 10, 0, 0}, {}).Une, 0);
  EXPECT_EQ(presetOutput(ElementInput{1, 5, 0, 10, 0, 0}, 3), 0);
  EXPECT_EQ(evaluateElement(ElementInput{6, 5, 0, 10, 0, 0}, {}).Une, 150);  // 3e
  EXPECT_EQ(evaluateElement(ElementInput{9, 5, 0, 10, 3, 12}, {7, 1}).Une, 7);  // no such type
}

TEST(Elements, PresetOnChoosingAnElement) {
  struct Case {
    std::int16_t type;
    float x, before, expected;
  };
  const Case cases[] = {
      {1, 1, 5, 9},      {1, -3, 5, -13.5f},                         // from the setting alone
      {2, 0, -13.5f, 13.5f}, {2, 1, -7, -7}, {3, 0, 0, 13.5f}, {3, -1, 4, 4},  // +c only at setting 0
      {4, 1.4f, 9, 0},   {4, 1.5f, 9, 9},   {4, -1.5f, 9, 9},          // 0 strictly inside the zone
      {5, 0, 4, 4},      {6, 2, 4, 4},      {7, 2, 4, 4},      {8, 2, 4, 4},
  };
  for (const Case& k : cases)
    EXPECT_EQ(presetOutput(ElementInput{k.type, k.x, 100, 2, 3, 13.5f}, k.before), k.expected)
        << "type " << k.type << " at x " << k.x;
}

}  // namespace
