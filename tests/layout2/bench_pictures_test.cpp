// The bench's pictures: their sizes, and a terminal wherever one of the stand's wires ends.
#include "labs/layout2/bench_pictures.h"

#include <gtest/gtest.h>

#include <QColor>

#include "tests/common/ink.h"

namespace {

using namespace layout2::pictures;

TEST(BenchPictures, SizesAreTheControlsDesignSizes) {
  struct Case {
    const char* name;
    QImage image;
    QSize size;
  };
  const Case cases[] = {
      {"Zadustr", zadustr(), {142, 112}}, {"US", us(), {119, 105}},       {"NE", ne(), {119, 105}},
      {"object", object(), {186, 104}},   {"Osc", osc(), {296, 180}},     {"Volt", volt(), {85, 53}},
      {"KN_pl", knPl(), {13, 12}},        {"KN_mi", knMi(), {13, 12}},    {"KH_PU", khPu(), {9, 9}},
      {"KH_PV", khPv(), {9, 9}},          {"Regosu", regosu(), {43, 16}}, {"Regosv", regosv(), {43, 16}},
      {"lupa", lupa(), {15, 15}},         {"Info", info(), {81, 33}},     {"Info2", info2(), {81, 33}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.image.size(), c.size) << c.name;
  // The two looks of each button differ.
  EXPECT_NE(knPl(), knMi());
  EXPECT_NE(khPu(), khPv());
  EXPECT_NE(regosu(), regosv());
}

using course_test::terminalNear;

TEST(BenchPictures, TerminalsWhereTheStandsWiresEnd) {
  // Wire ends in stand units (1.896 twips across, 1.359 down) and each device's place in twips.
  using course_test::PlacedPicture;
  const PlacedPicture zad{"Zadustr", zadustr(), 0, 840}, amp{"US", us(), 720, 3720}, nel{"NE", ne(), 3360, 3720},
      obj{"object", object(), 6000, 3720}, vm{"Volt", volt(), 2400, 2640}, scope{"Osc", osc(), 5040, 0};
  course_test::expectTerminalsAtWireEnds({
      {&zad, "output", 562, 1874},
      {&zad, "ground", 1028, 1854},
      {&amp, "setting input", 404, 3460},
      {&amp, "feedback input", 412, 3674},
      {&amp, "output", 1232, 3460},
      {&amp, "ground", 1246, 3896},
      {&nel, "input", 1812, 3460},
      {&nel, "output", 2622, 3460},
      {&nel, "voltmeter lead", 2668, 3283},
      {&nel, "ground", 2639, 3896},
      {&obj, "input", 3202, 3460},
      {&obj, "dx/dt", 4628, 3107},
      {&obj, "x to Y/X input", 4638, 3377},
      {&obj, "x to the feedback", 4647, 3452},
      {&obj, "ground", 4561, 3885},
      {&vm, "ground", 1412, 2493},
      {&vm, "lead", 1768, 2493},
      {&scope, "input Y", 2758, 1957},
      {&scope, "input X", 2868, 1957},
      {&scope, "input 0", 2982, 1957},
      {&scope, "ground", 4860, 1987},
  });
}

TEST(BenchPictures, WindowsWhereTheStandPrintsAreWhite) {
  // Setting box (300, 798) 500 x 260 units in Zadustr; gain at (735, 3101) in US; type at
  // (2222, 3127) in NE; voltmeter box (1326, 2073) 510 x 240 units in Volt.
  struct Window {
    const char* name;
    QImage image;
    QPointF at;  // picture pixels inside the window
  };
  const Window windows[] = {
      {"Zadustr", zadustr(), {(300 + 250) * 0.1264, (798 + 130) * 0.0906 - 56}},
      {"US", us(), {(735 + 40) * 0.1264 - 48, (3101 + 60) * 0.0906 - 248}},
      {"NE", ne(), {(2222 + 40) * 0.1264 - 224, (3127 + 60) * 0.0906 - 248}},
      {"Volt", volt(), {(1326 + 255) * 0.1264 - 160, (2073 + 120) * 0.0906 - 176}},
  };
  for (const Window& w : windows) EXPECT_EQ(w.image.pixelColor(w.at.toPoint()), QColor(Qt::white)) << w.name;
}

}  // namespace
