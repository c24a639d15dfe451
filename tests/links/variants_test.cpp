/*
 * Checks the link variant table. Five rows are compared field by field. Lookup is defined only for
 * numbers 1 to 50 and mirrors kVariantTable. Every row must stay in range, and the column sums
 * must match so that a mistyped entry is caught.
 */
#include "labs/links/variants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using quorrel::LinkParameters;
using quorrel::variantParameters;

// Parsing each decimal with strtof gives the float it rounds to, so an exact EXPECT_EQ works even
// for values like 0.03 that no float holds exactly.
void expectRow(const LinkParameters& p, const char* k, const char* t, const char* t1, const char* t2, const char* ksi,
               const char* tau) {
  // Each parameter is the float nearest to the decimal of the table.
  EXPECT_EQ(p.K, std::strtof(k, nullptr));
  EXPECT_EQ(p.T, std::strtof(t, nullptr));
  EXPECT_EQ(p.T1, std::strtof(t1, nullptr));
  EXPECT_EQ(p.T2, std::strtof(t2, nullptr));
  EXPECT_EQ(p.Ksi, std::strtof(ksi, nullptr));
  EXPECT_EQ(p.Tau, std::strtof(tau, nullptr));
}

TEST(Variants, RowsOfTheTable) {
  {
    SCOPED_TRACE("variant 7");
    expectRow(variantParameters(7).value(), "2", "2", "7", "3", "0.25", "4");
  }
  {
    SCOPED_TRACE("variant 50");
    expectRow(variantParameters(50).value(), "0.5", "3", "7", "1", "0.03", "4");
  }
  {
    SCOPED_TRACE("variant 1");
    expectRow(variantParameters(1).value(), "0.5", "2", "4.5", "2", "0.3", "2");
  }
  {
    SCOPED_TRACE("variant 17");
    expectRow(variantParameters(17).value(), "2", "5", "5.5", "2", "0.075", "3");
  }
  {
    SCOPED_TRACE("variant 40");
    expectRow(variantParameters(40).value(), "0.9", "1", "5.8", "2.2", "0.06", "1");
  }
}

TEST(Variants, OnlyOneToFiftyExist) {
  // Each bound is probed from outside: 0 and 51 sit right next to the valid range, -1 and 99
  // further away.
  for (int n : {-1, 0, 51, 99}) EXPECT_FALSE(variantParameters(n).has_value()) << n;
  for (int n = 1; n <= 50; ++n) {
    ASSERT_TRUE(variantParameters(n).has_value()) << n;
    // Numbering is 1-based: variant n is row n - 1 of the table.
    EXPECT_EQ(variantParameters(n)->K, quorrel::kVariantTable[n - 1].K);
  }
}

TEST(Variants, WholeTableMatchesItsColumnSumsAndRanges) {
  // Summed in double, so the additions themselves add no float rounding.
  double sum[6] = {};
  for (const LinkParameters& p : quorrel::kVariantTable) {
    const float v[6] = {p.K, p.T, p.T1, p.T2, p.Ksi, p.Tau};
    for (int i = 0; i < 6; ++i) sum[i] += v[i];
    // No link divides by zero and the delay is a whole number of marks.
    EXPECT_TRUE(p.K >= 0.5f && p.K <= 2.0f);
    EXPECT_TRUE(p.T >= 1.0f && p.T <= 5.0f);
    EXPECT_TRUE(p.T1 >= 2.5f && p.T1 <= 9.0f);
    EXPECT_TRUE(p.T2 >= 1.0f && p.T2 <= 3.5f);
    EXPECT_TRUE(p.Ksi >= 0.02f && p.Ksi <= 0.5f);
    EXPECT_TRUE(p.Tau >= 1.0f && p.Tau <= 5.0f && p.Tau == std::floor(p.Tau));
  }
  // Sums of the table's decimal columns: any mistyped entry shows here.
  const double expected[6] = {60.1, 140.5, 274.55, 102.95, 7.65, 147.0};
  // One swapped pair of digits, e.g. 0.25 typed as 0.52, moves its column sum by 0.27, far beyond
  // 1e-5.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(sum[i], expected[i], 1e-5) << "column " << i;
}

}  // namespace
