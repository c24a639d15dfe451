// The layout's loop stand on the skeleton, driven through its controls: the panel on arrival and
// its wiring, the setting with its slider, keys and sign, the gain and element frames, setup and
// work with the tick of element and plant, the arrows that stop the model, and the description
// view that keeps it still.
#include <vector>

#include "forms/numeric.h"
#include "tests/common/loop_stand_checks.h"
#include "tests/layout2/skeleton_fixture.h"

namespace layout2_test {

namespace {

using course_test::chooseElement;
using course_test::chooseGain;
using course_test::lineDrawn;
using course_test::printedAt;
using course_test::setSetting;
using course_test::settingDisplay;
using course_test::voltmeterReading;
using forms::DrawOp;

float f(double v) { return static_cast<float>(v); }

class Stand : public Skeleton {
 protected:
  void tick(layout2_skeleton::Stand& st) { st.Timer1.fire(); }
};

TEST_F(Stand, ArrivalPutsThePanelInItsFirstStateAtTheDesignedPlaces) {
  layout2_skeleton::Stand& st = openStand(13);
  EXPECT_EQ(mod().NStrL, 20);
  course_test::expectLoopStandOnArrival(st);
  EXPECT_EQ(st.element.type, 1);
  EXPECT_EQ(st.Regim->picture(), st.Regosv->picture());
  EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  EXPECT_EQ(st.XInd, 300);
  EXPECT_EQ(st.YInd, 798);
  EXPECT_EQ(st.ShX, 130.3125f);
  EXPECT_EQ(st.ShY, 181.25f);
}

// The loop 3 pixels wide into the amplifier's inputs and through element and plant; the
// oscilloscope's inputs wired for the phase view and the voltmeter's lead, each ending on its
// device's terminal; the ground symbols under the devices.
TEST_F(Stand, BenchWiresEndAtTheDevicesTerminals) {
  layout2_skeleton::Stand& st = openStand(13);
  const QColor loop(255, 0, 0), input(255, 0, 255), lead(0, 170, 0), ink(0, 0, 0);
  const std::vector<course_test::Wire> wires = {
      {"into the amplifier's setting input", 162, 3460, 404, 3460, loop, 3},
      {"amplifier to element", 1232, 3460, 1812, 3460, loop, 3},
      {"element to plant", 2622, 3460, 3202, 3460, loop, 3},
      {"into the amplifier's feedback input", 162, 3674, 412, 3674, loop, 3},
      {"oscilloscope's Y to dx/dt", 4708, 3107, 4628, 3107, input, 2},
      {"oscilloscope's X to x", 4818, 3377, 4638, 3377, input, 2},
      {"voltmeter to the element's output", 2768, 3283, 2668, 3283, lead, 2},
      {"ground under the oscilloscope's 0", 2982, 1957, 2982, 2157, ink, 2},
      {"ground under the voltmeter", 1412, 2493, 1412, 2643, ink, 2},
  };
  course_test::expectWiresDrawn(st, wires);
}

// The setting is a tenth of the slider's value when it is clicked or moved by the left or right
// arrow key, negative with the sign switch at minus, shown at once on the setting device and, at
// work's page, passed through the element to the voltmeter; other keys that move the slider
// leave the setting as it was.
TEST_F(Stand, SettingFollowsTheSliderItsArrowKeysAndTheSign) {
  layout2_skeleton::Stand& st = openStand(1);  // element 1: u = Ku (x - y), Ku 1
  setSetting(st, 50);
  EXPECT_EQ(st.loop.Zad, 5);
  EXPECT_EQ(settingDisplay(st), "5.00");
  EXPECT_EQ(voltmeterReading(st), "5.00");
  click(st, "KN");
  EXPECT_EQ(st.KN->picture(), st.KN_mi->picture());
  EXPECT_EQ(st.loop.Zad, -5);
  EXPECT_EQ(settingDisplay(st), "-5.00");
  EXPECT_EQ(voltmeterReading(st), "-5.00");
  st.Slider1->pressKey(37);
  EXPECT_EQ(st.loop.Zad, f(-4.9));
  EXPECT_EQ(settingDisplay(st), "-4.90");
  st.Slider1->setValue(30);
  for (const int key : {33, 34, 35, 36, 38, 40}) {
    st.Slider1_KeyUp(key, 0);
    EXPECT_EQ(st.loop.Zad, f(-4.9)) << "key " << key;
  }
  st.Slider1_KeyUp(39, 0);
  EXPECT_EQ(st.loop.Zad, -3);
  EXPECT_EQ(settingDisplay(st), "-3.00");
  click(st, "KN");
  EXPECT_EQ(st.KN->picture(), st.KN_pl->picture());
  EXPECT_EQ(st.loop.Zad, 3);
  EXPECT_EQ(voltmeterReading(st), "3.00");
}

// The gain's and the element's frames open in setup mode only; a frame opened in setup stays open
// at work and its "возврат" still takes the choice, printed on the device.
TEST_F(Stand, FramesOpenOnlyInSetupModeAndTakeTheChoice) {
  layout2_skeleton::Stand& st = openStand(13);
  click(st, "UstNE");
  EXPECT_TRUE(st.FrNE->visible() && st.ListNE->visible() && st.VozvrNE->visible());
  st.ListNE->setListIndex(1);
  click(st, "VozvrNE");
  EXPECT_FALSE(st.FrNE->visible() || st.ListNE->visible() || st.VozvrNE->visible());
  EXPECT_EQ(st.element.type, 2);
  EXPECT_EQ(printedAt(st, st.XTip - 6, st.YTip - 20), forms::plainNumber(2));

  click(st, "UstKU");
  EXPECT_TRUE(st.FrUS->visible() && st.ListKU->visible() && st.VozvrKU->visible());
  st.ListKU->setListIndex(6);
  click(st, "VibReg");
  EXPECT_TRUE(st.FrUS->visible());
  click(st, "VozvrKU");
  EXPECT_EQ(st.loop.Ku, 7);
  EXPECT_FALSE(st.FrUS->visible() || st.ListKU->visible() || st.VozvrKU->visible());
  EXPECT_EQ(printedAt(st, st.XKu - 6, st.YKu - 20), forms::plainNumber(7));
  click(st, "UstKU");
  EXPECT_FALSE(st.FrUS->visible());
  click(st, "UstNE");
  EXPECT_FALSE(st.FrNE->visible());
}

// Work shows "РАБОТА", starts the model's timer and runs the first tick at once; every tick takes
// the element's output from the loop's present state, then steps the plant with it, and shows
// the output on the voltmeter.
TEST_F(Stand, WorkTicksTheElementThenThePlant) {
  layout2_skeleton::Stand& st = openStand(1);
  chooseGain(st, 2);
  setSetting(st, 50);
  click(st, "VibReg");
  EXPECT_EQ(st.RabRezh, forms::True);
  EXPECT_TRUE(st.Timer1.enabled());
  EXPECT_TRUE(st.Info2->visible());
  EXPECT_FALSE(st.Info->visible());
  float u = 0, v = 0, y = 0;
  for (int n = 1; n <= 60; ++n) {
    if (n > 1) tick(st);
    u = f(2.0 * (5.0 - y));
    v = f(v + (double(0.8f) * u - v) / 2 * 0.005);
    y = f(double(v) + y);
    ASSERT_EQ(st.loop.Une, u) << "tick " << n;
    ASSERT_EQ(st.loop.Proizv, v) << "tick " << n;
    ASSERT_EQ(st.loop.Vyh, y) << "tick " << n;
  }
  EXPECT_EQ(voltmeterReading(st), forms::format00(u));
}

// Back to setup stops the model, shows "Исходное положение", clears the oscilloscope and resets
// the plant and the output last drawn in the time view; the element's output is kept and evaluated
// again for the plant at rest (the relay, down at -12 after 30 ticks, switches up: x - 0 = 5 >= b).
TEST_F(Stand, BackToSetupStopsClearsAndResetsThePlant) {
  layout2_skeleton::Stand& st = openStand(1);  // b 1, c 12
  chooseElement(st, 2);
  setSetting(st, 50);
  ASSERT_EQ(st.loop.Une, 12);
  click(st, "VK_Raz");
  click(st, "VibReg");
  for (int n = 2; n <= 30; ++n) tick(st);
  ASSERT_EQ(st.loop.Une, -12);
  ASSERT_NE(st.PredVyh, 0);
  st.clearRecording();
  click(st, "VibReg");
  course_test::expectSetupWithThePlantReset(st);
  EXPECT_EQ(st.loop.Une, 12);
  EXPECT_EQ(voltmeterReading(st), "12.00");
  EXPECT_EQ(st.loop.Zad, 5);
}

// Each of the stand's arrows stops the model's timer before the next screen is shown.
TEST_F(Stand, ArrowsStopTheModelsTimer) {
  struct Row {
    const char* arrow;
    int page;
    forms::Screen* screen;
  };
  const Row rows[] = {{"Pict1", 21, &manual()}, {"Pict2", 19, &keypad()}, {"Pict3", 1, &title()}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.arrow);
    layout2_skeleton::Stand& st = openStand(1);
    setSetting(st, 50);
    click(st, "VibReg");
    ASSERT_TRUE(st.Timer1.enabled());
    click(st, r.arrow);
    EXPECT_FALSE(st.Timer1.enabled());
    EXPECT_EQ(top(), r.screen);
    EXPECT_EQ(mod().NStrL, r.page);
  }
}

// Lab page 4: the mode switch and the start button do nothing, the setting does not evaluate the
// element and the plant does not move; the frames, the sweep-mode button and the sweep switch
// still work (the switch's model reset evaluates the element).
TEST_F(Stand, DescriptionViewKeepsTheModelStill) {
  layout2_skeleton::Stand& st = openDescription();
  ASSERT_EQ(mod().NStrL, 4);
  click(st, "VibReg");
  EXPECT_EQ(st.RabRezh, 0);
  EXPECT_TRUE(st.Info->visible());
  EXPECT_FALSE(st.Timer1.enabled());
  click(st, "KH_P");
  EXPECT_FALSE(st.Timer1.enabled());
  EXPECT_FALSE(st.Timer2.enabled());
  EXPECT_EQ(st.KH_P->picture(), st.KH_PV->picture());
  auto voltmeterPrints = [&st] {
    int n = 0;
    for (const DrawOp& op : st.recording()) n += op.kind == DrawOp::Print && op.x1 == st.XVolt + 100;
    return n;
  };
  const int before = voltmeterPrints();
  setSetting(st, 50);
  EXPECT_EQ(settingDisplay(st), "5.00");
  EXPECT_EQ(voltmeterPrints(), before);
  EXPECT_EQ(st.loop.Une, 0);
  st.loop.Une = 3;
  st.Obekt();
  EXPECT_EQ(st.loop.Vyh, 0);
  EXPECT_EQ(st.loop.Proizv, 0);
  st.loop.Une = 0;

  click(st, "Regim");
  EXPECT_EQ(st.Nepr, 0);
  click(st, "UstKU");
  EXPECT_TRUE(st.FrUS->visible());
  click(st, "VozvrKU");
  click(st, "VK_Raz");
  EXPECT_EQ(st.Razv, forms::True);
  EXPECT_EQ(voltmeterReading(st), "5.00");
  click(st, "Pict2");
  EXPECT_EQ(top(), &manual());
  EXPECT_EQ(mod().NStrL, 3);
}

}  // namespace

}  // namespace layout2_test
