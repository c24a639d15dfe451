// Malvoret's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/sliding/program.h"

namespace {

using course_test::LabContract;

course_test::LabTable malvoretTable() {
  course_test::LabTable t;
  t.name = "Malvoret";
  t.make = [] { return std::make_unique<malvoret::Program>(); };
  t.manualPictures = {"r_KL", "r_KN", "r_Kraz", "regos", "r_kpu", "r_lup"};
  for (const int page : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) t.manualPages[page] = {};
  for (int k = 1; k <= 8; ++k)
    t.theoryPictures << QStringLiteral("ris(%1)").arg(k) << QStringLiteral("formul(%1)").arg(k);
  for (int page = 2; page <= 12; ++page) t.theoryPages[page] = {};
  return t;
}

INSTANTIATE_TEST_SUITE_P(Malvoret, LabContract, testing::Values(malvoretTable()), course_test::tableName);

}  // namespace
