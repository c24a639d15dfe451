// Wendolt's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/delay/program.h"

namespace {

using course_test::LabContract;
using course_test::nameSet;

// Builds the table that says which pictures each manual and theory page must show.
course_test::LabTable wendoltTable() {
  course_test::LabTable t;
  t.name = "Wendolt";
  t.make = [] { return std::make_unique<wendolt::Program>(); };
  t.manualPictures = {"virag1"};
  // Each manual page first gets an empty set, so a page that shows no picture is still checked;
  // page 12 is then given its formula picture.
  for (int page : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) t.manualPages[page] = {};
  t.manualPages[12] = nameSet({"virag1"});
  t.theoryPictures = {"Imf1", "Imf2", "Imf3", "Imf4", "Imf5", "Imf7", "Imf8", "Imf9"};
  // Adds Imf6(1) through Imf6(6).
  for (int i = 1; i <= 6; ++i) t.theoryPictures << QStringLiteral("Imf6(%1)").arg(i);
  // A picture may stand on more than one page: Imf8 on pages 5 and 6, Imf6(3) on 3 and 4.
  t.theoryPages = {
      {1, nameSet({"Imf1"})},
      {2, nameSet({"Imf2", "Imf3"})},
      {3, nameSet({"Imf4", "Imf5", "Imf6(1)", "Imf6(2)", "Imf6(3)"})},
      {4, nameSet({"Imf7", "Imf6(3)", "Imf6(4)"})},
      {5, nameSet({"Imf8"})},
      {6, nameSet({"Imf8", "Imf6(5)", "Imf6(6)", "Imf6(4)", "Imf9"})},
      {7, {}},
  };
  return t;
}

// Runs the shared contract suite once, with this table.
INSTANTIATE_TEST_SUITE_P(Wendolt, LabContract, testing::Values(wendoltTable()), course_test::tableName);

}  // namespace
