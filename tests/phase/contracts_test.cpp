// Derivon's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/phase/program.h"

namespace {

using course_test::LabContract;
using course_test::nameSet;

// Builds the one table the shared LabContract suite runs against; each page maps to the set of
// pictures it should show, and an empty set means none.
course_test::LabTable derivonTable() {
  // The five pictures that theory pages 12 through 16 all show, kept in one set so those pages
  // share it.
  const QSet<QString> demonstration = nameSet({"Sh1", "Fram1", "Opt1", "Opt2", "Combat"});
  course_test::LabTable t;
  t.name = "Derivon";
  t.make = [] { return std::make_unique<derivon::Program>(); };
  t.manualPictures = {"r_KL", "r_KN", "r_Kraz", "regos", "r_kpu", "r_lup", "virag2", "zn1"};
  // Pages missing from this list, such as 2, 4, 19 and 20, have no entry at all; zn1 is listed on
  // both page 13 and page 21.
  t.manualPages = {
      {1, {}},
      {3, {}},
      {5, {}},
      {6, {}},
      {7, nameSet({"r_KL", "r_KN"})},
      {8, nameSet({"r_Kraz", "regos", "r_kpu", "r_lup"})},
      {9, {}},
      {10, {}},
      {11, {}},
      {12, nameSet({"virag2"})},
      {13, nameSet({"zn1"})},
      {14, {}},
      {15, {}},
      {16, {}},
      {17, {}},
      {18, {}},
      {21, nameSet({"zn1"})},
  };
  t.theoryPictures = {"Imf1", "Ris12n", "Ris13n", "sedlo", "Sh1", "Fram1", "Opt1", "Opt2", "Combat"};
  // Appends Imf2(1) to Imf2(10), ten names, which pages 3 to 7 show two at a time.
  for (int k = 1; k <= 10; ++k) t.theoryPictures << QStringLiteral("Imf2(%1)").arg(k);
  // Appends Lin(0) to Lin(4), one for each of pages 18 to 22.
  for (int i = 0; i <= 4; ++i) t.theoryPictures << QStringLiteral("Lin(%1)").arg(i);
  t.theoryPages = {
      {2, nameSet({"Imf1"})},
      {3, nameSet({"Imf2(1)", "Imf2(2)"})},
      {4, nameSet({"Imf2(3)", "Imf2(4)"})},
      {5, nameSet({"Imf2(5)", "Imf2(6)"})},
      {6, nameSet({"Imf2(7)", "Imf2(8)"})},
      {7, nameSet({"Imf2(9)", "Imf2(10)"})},
      {8, {}},
      {9, nameSet({"Ris12n", "Ris13n"})},
      {10, {}},
      {11, {}},
      {12, demonstration},
      {13, demonstration},
      {14, demonstration},
      {15, demonstration},
      {16, demonstration},
      {17, nameSet({"sedlo"})},
      {18, nameSet({"Lin(0)"})},
      {19, nameSet({"Lin(1)"})},
      {20, nameSet({"Lin(2)"})},
      {21, nameSet({"Lin(3)"})},
      {22, nameSet({"Lin(4)"})},
  };
  return t;
}

// Runs the suite once, with this single table, naming the instance through tableName.
INSTANTIATE_TEST_SUITE_P(Derivon, LabContract, testing::Values(derivonTable()), course_test::tableName);

}  // namespace
