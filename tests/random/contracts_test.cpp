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
  t.manualPages[5] = {"CxemOb"};
  t.manualPages[6] = {"CxemReg"};
  t.manualPages[8] = {"r_KL"};
  t.theoryPictures = {"Pic(0)", "Pic(1)", "Comstac", "Comnstac"};
  for (int k = 0; k <= 35; ++k) t.theoryPictures << QStringLiteral("formul(%1)").arg(k);
  // formul(3), (4), (5) and (22) are painted into the figures of pages 5 and 10, never shown;
  // formul(17) is never shown.
  const auto shows = [](std::initializer_list<const char*> boxes, std::initializer_list<int> formulas) {
    QSet<QString> s;
    for (const char* b : boxes) s << QString::fromLatin1(b);
    for (int k : formulas) s << QStringLiteral("formul(%1)").arg(k);
    return s;
  };
  t.theoryPages = {
      {2, shows({"Pic(0)"}, {})},
      {3, {}},
      {4, shows({"Pic(0)", "Comstac", "Comnstac"}, {})},
      {5, shows({"Pic(0)"}, {0, 1})},
      {6, shows({}, {2})},
      {7, shows({"Pic(0)", "Comstac", "Comnstac"}, {6, 7})},
      {8, shows({}, {8, 9, 10})},
      {9, shows({}, {7, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21})},
      {10, shows({"Pic(0)"}, {23})},
      {11, shows({"Pic(1)"}, {24, 25})},
      {12, shows({}, {26, 27, 28, 29, 30})},
      {13, shows({}, {31, 32, 33, 34})},
      {14, shows({}, {35})},
  };
  return t;
}

INSTANTIATE_TEST_SUITE_P(Jostrel, LabContract, testing::Values(jostrelTable()), course_test::tableName);

}  // namespace
