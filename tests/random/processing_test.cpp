// Jostrel's processing screen: the point list, the means, the centred and correlation functions of
// the realisation in use, and the scrolling of their columns, on realisations written into the
// tables as fixtures and checked against sums computed here again in 32-bit floats.
#include <array>
#include <vector>

#include "jostrel_fixture.h"

namespace jostrel_test {

namespace {

using forms::DrawOp;
using jostrel::Statobr;

float f(double v) { return static_cast<float>(v); }

// The mean, the centred values and the correlation function of points 0..n, every sum a 32-bit
// float.
float meanOf(const std::vector<float>& x) {
  float sum = 0;
  for (float v : x) sum = f(double(sum) + v);
  return f(double(sum) / double(x.size()));
}
std::vector<float> centredOf(const std::vector<float>& x) {
  const float mean = meanOf(x);
  std::vector<float> c;
  for (float v : x) c.push_back(f(double(v) - mean));
  return c;
}
std::array<float, 51> correlationOf(const std::vector<float>& x) {
  const std::vector<float> c = centredOf(x);
  const int n = int(x.size()) - 1;
  std::array<float, 51> r{};
  for (int lag = 0; lag <= 50; ++lag) {
    float sum = 0;
    for (int j = 0; j + lag <= n; ++j) sum = f(double(sum) + double(c[j + lag]) * double(c[j]));
    r[lag] = f(double(sum) / double(n - lag));
  }
  return r;
}

class JostrelProcessing : public Jostrel {
 protected:
  // The processing screen, reached from the stand at work with realisations of N = 100 k + 100
  // points written by `fill` after the stand's initial state.
  template <class Fill>
  Statobr& processingWith(int lengthItem, Fill fill) {
    jostrel::Statst& stand = openStand(1, lengthItem);
    fill(mod());
    click(stand, "Obr");
    EXPECT_EQ(top(), &program.statobr());
    return program.statobr();
  }
  static void view(Statobr& s, int realisation) {
    s.List1->setListIndex(realisation);
    click(s, "Prosm");
  }
  // The rows a column or list printed: the texts at x, in order.
  static QStringList printedAt(const Statobr& s, double x) {
    QStringList texts;
    for (const DrawOp& op : course_test::recorded(s, DrawOp::Print))
      if (op.x1 == x) texts << op.text;
    return texts;
  }
};

// A ramp U[p] = p over 101 points: mean 50; its centred values p - 50; its correlation function
// as computed here. A constant current of 2 A: mean 2, centred and correlation values 0.
TEST_F(JostrelProcessing, RampAndConstantThroughTheButtons) {
  Statobr& s = processingWith(0, [](jostrel::StatMod& m) {
    for (int p = 0; p <= 100; ++p) {
      m.RealU[3][p] = float(p);
      m.RealI[3][p] = 2;
    }
  });
  view(s, 3);
  click(s, "Commat");
  EXPECT_EQ(s.TmatU->text(), " 50   B");
  EXPECT_EQ(s.TmatI->text(), " 2   A");

  s.clearRecording();
  click(s, "Comcent");
  EXPECT_TRUE(s.Rui[1]->visible());
  EXPECT_FALSE(s.Rui[0]->visible());
  EXPECT_EQ(s.XU, 106);
  EXPECT_EQ(s.XI, 156);
  QStringList rows, centredU, centredI;
  for (int k = 0; k <= 18; ++k) {
    rows << forms::plainNumber(k);
    centredU << forms::plainNumber(k - 50);
    centredI << forms::plainNumber(0);
  }
  EXPECT_EQ(printedAt(s, 106), rows);
  EXPECT_EQ(printedAt(s, 116), centredU);
  EXPECT_EQ(printedAt(s, 166), centredI);

  std::vector<float> ramp;
  for (int p = 0; p <= 100; ++p) ramp.push_back(float(p));
  const std::array<float, 51> expected = correlationOf(ramp);
  s.clearRecording();
  click(s, "Comkor");
  EXPECT_TRUE(s.Rui[0]->visible());
  EXPECT_FALSE(s.Rui[1]->visible());
  for (int lag = 0; lag <= 50; ++lag) {
    EXPECT_EQ(s.results.KorrU[lag], expected[lag]) << lag;
    EXPECT_EQ(s.results.KorrI[lag], 0) << lag;
  }
  // R(0) divides the 101 squares by 100: (1^2 + ... + 50^2) * 2 / 100 = 858.5.
  EXPECT_FLOAT_EQ(s.results.KorrU[0], 858.5f);
  QStringList correlation;
  for (int k = 0; k <= 18; ++k) correlation << forms::plainNumber(expected[k]);
  EXPECT_EQ(printedAt(s, 116), correlation);

  // Pressed again, the same values (the sums start from 0 each time).
  click(s, "Comkor");
  for (int lag = 0; lag <= 50; ++lag) EXPECT_EQ(s.results.KorrU[lag], expected[lag]) << lag;
}

// The means shown are those of the realisation in use when "Математическое ожидание." was pressed
// (choosing another without "Просмотр" changes nothing); the centred and correlation functions
// always use the realisation now in use, its means computed afresh and shown.
TEST_F(JostrelProcessing, ComputationsUseTheRealisationInUse) {
  Statobr& s = processingWith(1, [](jostrel::StatMod& m) {
    for (int p = 0; p <= 200; ++p) {
      m.RealU[3][p] = float(p % 7);
      m.RealU[5][p] = 7;
      m.RealI[5][p] = float(p % 2);
    }
  });
  view(s, 3);
  click(s, "Commat");
  const QString meanOf3 = s.TmatU->text();
  s.List1->setListIndex(5);  // chosen, not viewed: still realisation 3
  click(s, "Commat");
  EXPECT_EQ(s.NomR, 3);
  EXPECT_EQ(s.TmatU->text(), meanOf3);

  view(s, 5);
  click(s, "Comcent");
  std::vector<float> alternating;
  for (int p = 0; p <= 200; ++p) alternating.push_back(float(p % 2));
  EXPECT_EQ(s.TmatU->text(), " 7   B");
  EXPECT_NEAR(forms::leadingNumber(s.TmatI->text()), meanOf(alternating), 1e-7);
  for (int p = 0; p <= 200; ++p) ASSERT_EQ(s.results.CentrU[p], 0) << p;
  const std::vector<float> centred = centredOf(alternating);
  for (int p = 0; p <= 200; ++p) ASSERT_EQ(s.results.CentrI[p], centred[p]) << p;
  click(s, "Comkor");
  const std::array<float, 51> expected = correlationOf(alternating);
  for (int lag = 0; lag <= 50; ++lag) EXPECT_EQ(s.results.KorrI[lag], expected[lag]) << lag;
}

// The means' boxes never stand beside columns of another realisation: after "Просмотр" of another
// realisation, and on a visit after the stand resumed (realisation 0 in use again), the centred
// and the correlation functions show the means of the realisation they were computed from.
TEST_F(JostrelProcessing, MeansBoxesFollowTheColumnsRealisation) {
  std::vector<float> alternating;
  for (int p = 0; p <= 100; ++p) alternating.push_back(float(p % 2));
  Statobr& s = processingWith(0, [&](jostrel::StatMod& m) {
    for (int p = 0; p <= 100; ++p) {
      m.RealU[0][p] = 5;
      m.RealI[0][p] = alternating[p];
      m.RealU[3][p] = 2;
      m.RealI[3][p] = 4;
    }
  });
  auto expectMeansOfRealisation0 = [&] {
    EXPECT_EQ(s.TmatU->text(), " 5   B");
    EXPECT_NEAR(forms::leadingNumber(s.TmatI->text()), meanOf(alternating), 1e-7);
    EXPECT_TRUE(s.TmatI->text().endsWith("   A"));
  };
  auto expectMeansOfRealisation3 = [&] {
    EXPECT_EQ(s.TmatU->text(), " 2   B");
    EXPECT_EQ(s.TmatI->text(), " 4   A");
  };

  view(s, 3);
  click(s, "Commat");
  expectMeansOfRealisation3();
  view(s, 0);
  click(s, "Comcent");
  expectMeansOfRealisation0();
  view(s, 3);
  click(s, "Comkor");
  expectMeansOfRealisation3();

  // Back to the stand and in again: the boxes keep realisation 3's means until a computation.
  click(s, "Com2");
  click(program.statst(), "Obr");
  ASSERT_EQ(top(), &s);
  EXPECT_EQ(s.NomR, 0);
  expectMeansOfRealisation3();
  click(s, "Comkor");
  expectMeansOfRealisation0();
  for (int lag = 0; lag <= 50; ++lag) EXPECT_EQ(s.results.KorrI[lag], correlationOf(alternating)[lag]) << lag;
  view(s, 3);
  click(s, "Commat");
  click(s, "Com2");
  click(program.statst(), "Obr");
  click(s, "Comcent");
  expectMeansOfRealisation0();
  const std::vector<float> centred = centredOf(alternating);
  for (int p = 0; p <= 100; ++p) ASSERT_EQ(s.results.CentrI[p], centred[p]) << p;
}

TEST_F(JostrelProcessing, PointListAndColumnsScroll) {
  Statobr& s = processingWith(0, [](jostrel::StatMod& m) {
    for (int p = 0; p <= 100; ++p) {
      m.RealU[2][p] = 100.0f + p;
      m.RealI[2][p] = 0.5f * p;
    }
  });
  s.clearRecording();
  view(s, 2);
  EXPECT_EQ(s.NomR, 2);
  EXPECT_EQ(s.XT, 2);
  // The number of the realisation in red after "Реализация.", then 21 points: number, I, U.
  const auto number = course_test::printed(s, QStringLiteral(" 2 "));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->color, QColor(255, 0, 0));
  EXPECT_EQ(number->font.points, 12);
  QStringList points, currents, voltages;
  for (int p = 0; p <= 20; ++p) {
    points << forms::plainNumber(p);
    currents << forms::plainNumber(0.5f * p);
    voltages << forms::plainNumber(100.0f + p);
  }
  EXPECT_EQ(printedAt(s, 2), points);
  EXPECT_EQ(printedAt(s, 12), currents);
  EXPECT_EQ(printedAt(s, 47), voltages);
  const auto first = course_test::printed(s, forms::plainNumber(100.0f));
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->y1, 840 / 33.975 + 1, 1e-9);

  // Scrolled to its end, the list shows the last point alone.
  s.clearRecording();
  s.VScroll->setValue(100);
  EXPECT_EQ(printedAt(s, 2), QStringList{forms::plainNumber(100)});

  // The correlation columns scrolled to 40 show the lags 40..50; the centred ones to 95, 95..100.
  click(s, "Comkor");
  s.clearRecording();
  s.VScrollRu->setValue(40);
  QStringList lags;
  for (int k = 40; k <= 50; ++k) lags << forms::plainNumber(k);
  EXPECT_EQ(printedAt(s, s.XU), lags);
  click(s, "Comcent");
  s.clearRecording();
  s.VScrollRi->setValue(95);
  QStringList last;
  for (int k = 95; k <= 100; ++k) last << forms::plainNumber(k);
  EXPECT_EQ(printedAt(s, s.XI), last);
  EXPECT_EQ(s.KonI, 100);
}

// A realisation never recorded lists zeros and gives zero means; the list offers 0..6 only.
TEST_F(JostrelProcessing, NeverRecordedRealisationGivesZeros) {
  Statobr& s = processingWith(5, [](jostrel::StatMod&) {});
  EXPECT_EQ(s.List1->count(), 7);
  EXPECT_EQ(s.List1->item(6), "6");
  view(s, 6);
  click(s, "Commat");
  EXPECT_EQ(s.TmatU->text(), " 0   B");
  EXPECT_EQ(s.TmatI->text(), " 0   A");
  click(s, "Comkor");
  for (float r : s.results.KorrU) EXPECT_EQ(r, 0);
}

}  // namespace

}  // namespace jostrel_test
