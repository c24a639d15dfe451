// Numbers as the programs print, read and store them.
#include "forms/numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "forms/numeric.h"

namespace {

TEST(Numbers, PlainPrintedForm) {
  const struct {
    double value;
    bool doublePrecision;
    const char* printed;
  } cases[] = {
      {15, false, " 15 "},
      {0, false, " 0 "},
      {.25, false, " .25 "},
      {-1.5, false, "-1.5 "},
      {-0.25, false, "-.25 "},
      {0.1, false, " .1 "},  // float 0.1 shows as .1
      {1.0 / 3, false, " .3333333 "},
      {1.0 / 3, true, " .333333333333333 "},
      {12345678, false, " 1.234568E+07 "},
      {1e-5, false, " 1E-05 "},
      {0.001, false, " .001 "},
      {1234567, false, " 1234567 "},
      {-0.0, false, " 0 "},
  };
  // Each case is compared as printed, including the single leading space that stands where a minus
  // sign would go and the trailing space.
  for (const auto& c : cases) {
    EXPECT_EQ(forms::plainNumber(c.value, c.doublePrecision), QString::fromUtf8(c.printed)) << c.value;
  }
  EXPECT_EQ(forms::plainText(.25), ".25");
  EXPECT_EQ(forms::plainText(-3), "-3");
}

TEST(Numbers, PatternZeroPointZeroZeroUsesTheRegionalSeparator) {
  const struct {
    double value;
    const char* point;
    const char* comma;
  } cases[] = {
      {0, "0.00", "0,00"},    {1.5, "1.50", "1,50"},      {-0.001, "0.00", "0,00"},
      {-0.0, "0.00", "0,00"}, {-2.345, "-2.35", "-2,35"}, {10, "10.00", "10,00"},
  };
  // The same value is formatted under both separators; -0.001 rounds to zero and prints with no
  // minus sign, as -0.0 does.
  for (const auto& c : cases) {
    forms::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(forms::format00(c.value), c.point);
    forms::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(forms::format00(c.value), c.comma);
  }
  forms::setDecimalSeparator(QChar());
}

TEST(Numbers, LeadingNumberOfAText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0.1c", 0.1}, {" ", 0},   {"", 0},          {".5", 0.5}, {"  07", 7},
               {"12 3", 123}, {"abc", 0}, {"-2.5e1x", -25}, {"1,5", 1},  {"3.", 3}};
  // Reading skips spaces inside the digits ("12 3" gives 123), stops at a comma ("1,5" gives 1),
  // and gives 0 when no number leads.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(forms::leadingNumber(c.text), c.value) << c.text;
}

// Halves go to the even neighbour (2.5 gives 2, -1.5 gives -2), values past the 16-bit range clamp
// to 32767 or -32768, and 32767.5 clamps rather than rounding up to 32768.
TEST(Numbers, StoresRoundHalfToEvenAndSaturate) {
  const struct {
    double value;
    int stored;
  } cases[] = {{0.5, 0},      {1.5, 2},       {2.5, 2},         {-0.5, 0},      {-1.5, -2},      {2.4999, 2},
               {136.71, 137}, {40000, 32767}, {-40000, -32768}, {1e300, 32767}, {32767.5, 32767}};
  for (const auto& c : cases) EXPECT_EQ(forms::toInt16(c.value), c.stored) << c.value;
  EXPECT_EQ(forms::toInt16(std::nan("")), 0);
  // intPart rounds toward negative infinity, so -1.5 gives -2 where toInt16 gave -2 by rounding
  // half to even.
  EXPECT_EQ(forms::intPart(-1.5), -2);
  EXPECT_EQ(forms::single(0.1), 0.1f);
}

TEST(Numbers, RandomSourceStaysBelowOne) {
  forms::randomize(7);
  std::set<float> seen;
  for (int i = 0; i < 100000; ++i) {
    const float r = forms::rnd();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    seen.insert(r);
  }
  // More than 90000 distinct values in 100000 draws rules out a short repeating cycle.
  EXPECT_GT(seen.size(), 90000u);
  forms::randomize(7);
  const float first = forms::rnd();
  forms::randomize(7);
  EXPECT_EQ(forms::rnd(), first);
  // Pinned, the reseed from the time of day gives the same numbers every time.
  forms::pinRandomSeed(7);
  // With the seed pinned to 7, the argument-less reseed starts where randomize(7) did.
  forms::randomize();
  EXPECT_EQ(forms::rnd(), first);
  // Unpinning here lets later tests reseed from the clock again.
  forms::pinRandomSeed(std::nullopt);
}

// Reseeding from the clock twice at once still starts two different sequences; pinned, every
// reseeding starts the same one.
TEST(Numbers, ReseedingFromTheClockDiffersAtOnceAndCanBePinned) {
  const auto firstValues = [] {
    std::vector<float> v;
    for (int i = 0; i < 4; ++i) v.push_back(forms::rnd());
    return v;
  };
  forms::randomize();
  const std::vector<float> a = firstValues();
  // Called back to back, the second clock reseed must still start a different four-value sequence.
  forms::randomize();
  EXPECT_NE(firstValues(), a);

  forms::pinRandomSeed(11u);
  forms::randomize();
  const std::vector<float> pinned = firstValues();
  forms::randomize();
  EXPECT_EQ(firstValues(), pinned);
  // An explicit seed of 11 matches the sequence the pinned seed 11 gave.
  forms::randomize(11);
  EXPECT_EQ(firstValues(), pinned);
  forms::pinRandomSeed(std::nullopt);
}

}  // namespace
