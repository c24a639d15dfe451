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
      {1, 1.0f, 9.0f}, {1, -1.0f, -9.0f}, {1, 2.0f, 13.5f},  {1, 0, 0},           // slope c / b, limit c
      {4, 1.5f, 0},    {4, 1.6f, 13.5f},  {4, -1.5f, 0},     {4, -1.6f, -13.5f},  // dead zone
      {6, 1.4f, 0},    {6, 1.5f, 0},      {6, 2.0f, 3},      {6, -2.5f, -6},
      {7, 1.4f, 0},    {7, 2.0f, 2},      {7, 10.0f, 13.5f}, {7, -10.0f, -13.5f},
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
  EXPECT_EQ(sweep(8, 2, 3, 13.5f, {1, 2, 3, 2.5f, 1, 0, -1, -1, 0}), (std::vector<float>{0, 1, 3, 3, 3, 3, 1, 1, 1}));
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
  EXPECT_EQ(evaluateElement(ElementInput{6, 5, 0, 10, 0, 0}, {}).Une, 150);     // 3e
  EXPECT_EQ(evaluateElement(ElementInput{9, 5, 0, 10, 3, 12}, {7, 1}).Une, 7);  // no such type
}

TEST(Elements, PresetOnChoosingAnElement) {
  struct Case {
    std::int16_t type;
    float x, before, expected;
  };
  const Case cases[] = {
      {1, 1, 5, 9},          {1, -3, 5, -13.5f},                                   // from the setting alone
      {2, 0, -13.5f, 13.5f}, {2, 1, -7, -7},     {3, 0, 0, 13.5f}, {3, -1, 4, 4},  // +c only at setting 0
      {4, 1.4f, 9, 0},       {4, 1.5f, 9, 9},    {4, -1.5f, 9, 9},                 // 0 strictly inside the zone
      {5, 0, 4, 4},          {6, 2, 4, 4},       {7, 2, 4, 4},     {8, 2, 4, 4},
  };
  for (const Case& k : cases)
    EXPECT_EQ(presetOutput(ElementInput{k.type, k.x, 100, 2, 3, 13.5f}, k.before), k.expected)
        << "type " << k.type << " at x " << k.x;
}

TEST(Element, InTheLoopTheBacklashKeepsItsInputUntilTheReset) {
  // b and c live in the program's module; the element reads them at each evaluation.
  float zona = 0, uroven = 0;
  derivon::Element element(zona, uroven);
  layout2::LoopModel loop;
  loop.element = &element;
  loop.start();
  element.TipNE = derivon::kBacklash;
  zona = 2;
  uroven = 14;
  loop.Ku = 1;
  // Plant held (description page): e = x. Backlash of half-width 2 worked by hand:
  // x 3 -> 1, 5 -> 3, 4 -> 3 (inside the play), 1 -> 3 (at the edge: 1 + 2), 0 -> 2.
  const float settings[] = {3, 5, 4, 1, 0};
  const float outputs[] = {1, 3, 3, 3, 2};
  for (int i = 0; i < 5; ++i) {
    loop.Zad = settings[i];
    loop.tick(true);
    EXPECT_EQ(loop.Une, outputs[i]) << i;
    EXPECT_EQ(element.Epred, settings[i]) << i;
  }
  loop.Isx2();
  EXPECT_EQ(element.Epred, 0.0f);
  EXPECT_EQ(loop.Une, 2.0f);
}

TEST(Element, ChoosingPresetsFromTheSettingAlone) {
  float zona = 3, uroven = 13.5f;
  derivon::Element element(zona, uroven);
  layout2::LoopModel loop;
  loop.element = &element;
  loop.start();
  loop.Ku = 2;
  loop.Vyh = 100;  // not read by the preset
  element.TipNE = derivon::kSaturation;
  loop.Zad = 1;
  EXPECT_EQ(element.preset(loop), 9.0f);  // 1 x (13.5 / 3) x 2
  element.TipNE = derivon::kRelayHysteresis;
  loop.Zad = 0;
  loop.Une = -13.5f;
  EXPECT_EQ(element.preset(loop), 13.5f);
}

}  // namespace
