// The course's contracts of the manual, the theory book and the page arrows, kept by the skeleton
// laboratory on the layout's screens.
#include "tests/common/contracts.h"

#include "tests/layout2/skeleton.h"

namespace {

using course_test::LabContract;
using course_test::nameSet;

course_test::LabTable skeletonTable() {
  course_test::LabTable t;
  t.name = "Layout2Skeleton";
  t.make = [] { return std::make_unique<layout2_skeleton::Program>(); };
  t.manualPictures = {"r_KL", "r_KN", "r_Kraz", "regos", "r_kpu", "r_lup"};
  for (const int page : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21}) t.manualPages[page] = {};
  t.manualPages[7] = nameSet({"r_KL", "r_KN"});
  t.manualPages[8] = nameSet({"r_Kraz", "regos", "r_kpu", "r_lup"});
  t.theoryPages = {{2, {}}, {3, {}}, {4, {}}};
  return t;
}

INSTANTIATE_TEST_SUITE_P(Layout2Skeleton, LabContract, testing::Values(skeletonTable()), course_test::tableName);

}  // namespace
