// The books' plane: graph units onto pixels and back, and the trajectory integrator.
#include "shell/plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using shell::plane::Plane;

TEST(Plane, RangesLaidOntoABoxMapCornersAndComeBack) {
  const Plane g = Plane::onto(QRectF(40, 20, 200, 100), -1, 3, -2, 3);
  EXPECT_NEAR(g.at(-1, -2).x(), 40, 1e-12);  // bottom left
  EXPECT_NEAR(g.at(-1, -2).y(), 120, 1e-12);
  EXPECT_NEAR(g.at(3, 3).x(), 240, 1e-12);  // top right
  EXPECT_NEAR(g.at(3, 3).y(), 20, 1e-12);
  EXPECT_NEAR(g.origin.x(), 90, 1e-12);  // 50 pixels a unit across
  EXPECT_NEAR(g.origin.y(), 80, 1e-12);  // 20 pixels a unit up
  const QPointF back = g.unitsAt(g.at(1.25, -0.5));
  EXPECT_NEAR(back.x(), 1.25, 1e-12);
  EXPECT_NEAR(back.y(), -0.5, 1e-12);
  // A velocity up and right points up and right on the picture (y grows downwards).
  EXPECT_EQ(g.pixelDirection(QPointF(1, 1)), QPointF(50, -20));
}

TEST(Plane, TrajectoryOfTheHarmonicOscillatorStaysOnItsCircle) {
  // x' = y, y' = -x from (1, 0): x = cos t, y = -sin t.
  const shell::plane::Field f = [](QPointF v) { return QPointF(v.y(), -v.x()); };
  const double h = 0.01;
  const int quarter = int(std::lround(std::numbers::pi / 2 / h));
  const auto points = shell::plane::trajectoryUntil(f, QPointF(1, 0), h, quarter, [](QPointF) { return false; });
  ASSERT_EQ(points.size(), std::size_t(quarter + 1));
  const double t = quarter * h;
  EXPECT_NEAR(points.back().x(), std::cos(t), 1e-8);
  EXPECT_NEAR(points.back().y(), -std::sin(t), 1e-8);
}

TEST(Plane, TrajectoryStopsWhereItIsDone) {
  const shell::plane::Field f = [](QPointF) { return QPointF(1, 0); };
  const auto points = shell::plane::trajectoryUntil(f, QPointF(0, 0), 0.5, 100, [](QPointF v) { return v.x() >= 2; });
  ASSERT_EQ(points.size(), 5u);  // 0, 0.5, 1, 1.5, 2
  EXPECT_DOUBLE_EQ(points.back().x(), 2);
}

TEST(Plane, TheFractionOfAPolylineIsMeasuredOnThePicture) {
  // Two legs of 1 unit, the first across (100 pixels), the second up (10 pixels).
  const Plane g{QPointF(0, 100), 100, 10};
  const std::vector<QPointF> points{{0, 0}, {0.5, 0}, {1, 0}, {1, 1}};
  EXPECT_EQ(shell::plane::atFraction(g, points, 0.4), 1u);
  EXPECT_EQ(shell::plane::atFraction(g, points, 0.95), 3u);
}

}  // namespace
