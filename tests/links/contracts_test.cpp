// Quorrel's table for the course's contracts of the manual, the theory book and the page arrows.
#include "tests/common/contracts.h"

#include "labs/links/program.h"

namespace {

using course_test::LabContract;
using course_test::nameSet;

// Builds the single LabTable that the parameterized LabContract suite checks: a factory that makes
// a fresh quorrel::Program, the picture names of the manual and the theory book, and, per page
// number, the set of pictures expected on that page. A page listed with {} expects no picture.
course_test::LabTable quorrelTable() {
  course_test::LabTable t;
  t.name = "Quorrel";
  t.make = [] { return std::make_unique<quorrel::Program>(); };
  t.manualPictures = {"Zveno", "Gener", "Oscl", "r_KL", "PF(0)", "PF(1)", "PF(2)", "PF(3)"};
  t.manualPages = {
      {1, {}},
      {3, {}},
      {5, nameSet({"Zveno", "PF(0)", "PF(1)", "PF(2)"})},
      {6, nameSet({"PF(3)"})},
      {7, nameSet({"Gener", "r_KL"})},
      {8, nameSet({"Oscl"})},
      {9, {}},
      {10, {}},
      {11, {}},
      {12, {}},
      {13, {}},
      {14, {}},
      {17, {}},
  };
  // The theory pictures are 11 pft, 8 formdel, 11 rows of three txar pictures, and then three
  // single names: 55 names in all.
  for (int i = 0; i <= 10; ++i) t.theoryPictures << QStringLiteral("pft(%1)").arg(i);
  for (int i = 0; i <= 7; ++i) t.theoryPictures << QStringLiteral("formdel(%1)").arg(i);
  for (int row = 1; row <= 11; ++row)
    for (int e = 0; e < 3; ++e) t.theoryPictures << QStringLiteral("txar%1(%2)").arg(row).arg(e);
  t.theoryPictures << "txar12"
                   << "Com1"
                   << "Com2";
  // A picture may be expected on more than one page, as Com1 and Com2 are on pages 7 and 10.
  t.theoryPages = {
      {2, nameSet({"pft(0)", "pft(1)"})},
      {3, nameSet({"pft(2)", "pft(3)", "pft(4)", "pft(5)"})},
      {4, nameSet({"pft(6)", "pft(7)", "pft(8)"})},
      {5, nameSet({"pft(9)", "pft(10)"})},
      {6, {}},
      {7, nameSet({"Com1", "Com2"})},
      {8, {}},
      {9, nameSet({"formdel(0)", "formdel(1)"})},
      {10, nameSet({"Com1", "Com2"})},
      {11, nameSet({"formdel(3)", "formdel(4)"})},
      {12, nameSet({"formdel(5)", "formdel(6)", "formdel(7)"})},
      {13, {}},
      {14, {}},
      {15, {}},
      {27, nameSet({"txar12"})},
      {28, {}},
  };
  // Pages 16..26: the table of the links, one row a page, three pictures a row.
  for (int page = 16; page <= 26; ++page)
    for (int e = 0; e < 3; ++e) t.theoryPages[page] << QStringLiteral("txar%1(%2)").arg(page - 15).arg(e);
  return t;
}

// Runs every LabContract test once, with this table as its parameter; tableName supplies the name
// of the generated instance.
INSTANTIATE_TEST_SUITE_P(Quorrel, LabContract, testing::Values(quorrelTable()), course_test::tableName);

}  // namespace
