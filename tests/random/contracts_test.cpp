// Jostrel's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/random/program.h"

namespace {

using course_test::LabContract;

course_test::LabTable jostrelTable() {
  course_test::LabTable t;
  t.name = "Jostrel";
  t.make = [] { return std::make_unique<jostrel::Program>(); };
  t.manualPictures = {"CxemOb", "CxemReg", "r_KL"};
  for (int page : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) t.manualPages[page] = {};
  t.theoryPictures = {"Pic(0)", "Pic(1)", "Comstac", "Comnstac"};
  for (int k = 0; k <= 35; ++k) t.theoryPictures << QStringLiteral("formul(%1)").arg(k);
  for (int page = 2; page <= 14; ++page) t.theoryPages[page] = {};
  return t;
}

INSTANTIATE_TEST_SUITE_P(Jostrel, LabContract, testing::Values(jostrelTable()), course_test::tableName);

}  // namespace
