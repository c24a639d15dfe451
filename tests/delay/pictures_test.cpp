// Wendolt's bench: a terminal of its device's picture wherever one of the stand's wires ends (the
// setpoint device and the oscilloscope are the layout's fronts with this stand's terminals).
#include "labs/delay/pictures.h"

#include <gtest/gtest.h>

#include "tests/common/ink.h"

namespace {

using namespace wendolt::pictures;

TEST(WendoltPictures, TerminalsWhereTheStandsWiresEnd) {
  // Wire ends in stand units (1.896 twips across, 1.359 down) and each device's place in twips.
  using course_test::PlacedPicture;
  const PlacedPicture setpoint{"Zadustr", zadustr(), 0, 840}, regulator{"Reg", reg(), 1080, 3360},
      plant{"Object", object(), 5040, 3360}, loopSwitch{"SA", sa(), 4200, 5871}, scope{"Osc", osc(), 5040, 0};
  course_test::expectTerminalsAtWireEnds({
      {&setpoint, "output", 341, 1874},
      {&setpoint, "ground", 1073, 1754},
      {&regulator, "setpoint input", 551, 3104},
      {&regulator, "feedback input", 561, 3522},
      {&regulator, "output", 2213, 3122},
      {&regulator, "ground", 2213, 3962},
      {&plant, "input", 2643, 3122},
      {&plant, "output", 4301, 3122},
      {&plant, "ground", 4301, 3973},
      {&loopSwitch, "left", 2215, 4592},
      {&loopSwitch, "right", 2698, 4592},
      {&scope, "socket 1", 2758, 1957},
      {&scope, "socket 2", 2868, 1957},
      {&scope, "socket 0", 2982, 1957},
      {&scope, "ground", 4920, 1887},
  });
}

}  // namespace
