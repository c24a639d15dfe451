// Malvoret's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/sliding/program.h"

namespace {

using course_test::LabContract;
using course_test::nameSet;

course_test::LabTable malvoretTable() {
  course_test::LabTable t;
  t.name = "Malvoret";
  t.make = [] { return std::make_unique<malvoret::Program>(); };
  t.manualPictures = {"r_KL", "r_KN", "r_Kraz", "regos", "r_kpu", "r_lup"};
  // Each listed manual page starts with an empty picture set; pages 8 and 9 are then overwritten
  // with the pictures they show, so every other page expects none.
  for (const int page : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) t.manualPages[page] = {};
  t.manualPages[8] = nameSet({"r_KL", "r_KN"});
  t.manualPages[9] = nameSet({"r_Kraz", "regos", "r_kpu", "r_lup"});
  // Names go in pairs, so the list runs ris(1), formul(1), ris(2), formul(2) … ris(8), formul(8):
  // sixteen names.
  for (int k = 1; k <= 8; ++k)
    t.theoryPictures << QStringLiteral("ris(%1)").arg(k) << QStringLiteral("formul(%1)").arg(k);
  // Theory pages 2 to 12 each get their picture set; pages 8 and 11 get an empty set.
  t.theoryPages = {
      {2, nameSet({"ris(1)"})},
      {3, nameSet({"ris(2)"})},
      {4, nameSet({"ris(3)", "formul(1)"})},
      {5, nameSet({"formul(2)", "formul(3)", "ris(4)"})},
      {6, nameSet({"formul(4)", "formul(5)", "ris(5)"})},
      {7, nameSet({"formul(6)", "ris(6)"})},
      {8, {}},
      {9, nameSet({"ris(7)", "formul(7)"})},
      {10, nameSet({"ris(8)"})},
      {11, {}},
      {12, nameSet({"formul(8)"})},
  };
  return t;
}

// The suite runs once, for this single table, named by course_test::tableName.
INSTANTIATE_TEST_SUITE_P(Malvoret, LabContract, testing::Values(malvoretTable()), course_test::tableName);

}  // namespace
