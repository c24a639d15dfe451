#include "labs/random/theory_pictures.h"

#include <QPainter>
#include <cmath>
#include <vector>

#include "shell/drawing.h"
#include "shell/plane.h"

namespace jostrel::theory {

namespace {

using shell::drawing::blank;
using shell::drawing::pen;

// The marks, typeset (tools/typeset/random.formulas).
constexpr const char* kMarkR = ":/random/formulas/formul17_21.svg";    // R(τ)
constexpr const char* kMarkTau = ":/random/formulas/formul16_18.svg";  // τ
constexpr const char* kMarkD = ":/random/formulas/fig6_d.svg";         // D
constexpr const char* kMarkTenthD = ":/random/formulas/fig6_01d.svg";  // 0,1D
constexpr const char* kMarkTauK = ":/random/formulas/formul25.svg";    // τк
constexpr const char* kMarkZero = ":/random/formulas/fig6_0.svg";      // 0
constexpr double kMarkEm = 16;

const QColor kConstruction(0, 0, 0);  // the level 0,1D and the time τк, dashed

}  // namespace

double correlationHeight(double tau) {
  // D e^(−βτ) with β = ln 10 / τк, so that R(τк) = 0,1D.
  return kVarianceHeight * std::exp(-std::log(10.0) * tau / kCorrelationTimeWidth);
}

QImage pic1() {
  QImage image = blank(kPic1Size, kFigureGround);
  QPainter p(&image);
  shell::drawing::smooth(p);
  const shell::plane::Plane g{kOrigin, 1, 1};
  const double right = kPic1Size.width() - 6;

  const double top = 6, headHalfWidth = 3;
  shell::plane::axes(p, kOrigin, {kOrigin.x() - 4, right, kOrigin.y() + 4, top}, kAxes, 1.4, headHalfWidth);

  // The level 0,1D across to the end of the curve, and the time τк down from the curve. Both end
  // well short of the arrowhead of the τ axis, which the curve, all but on the axis by then,
  // would otherwise run into.
  const double tenth = correlationHeight(kCorrelationTimeWidth);
  p.setPen(pen(kConstruction, 1, Qt::DashLine, {3, 3}));
  p.drawLine(g.at(0, tenth), g.at(kCurveEnd, tenth));
  p.drawLine(g.at(kCorrelationTimeWidth, tenth), g.at(kCorrelationTimeWidth, 0));

  std::vector<QPointF> curve;
  for (double tau = 0; tau <= kCurveEnd; tau += 1) curve.emplace_back(tau, correlationHeight(tau));
  shell::plane::polyline(p, g, curve, kCurve, 1.6);

  using shell::plane::mark;
  using shell::plane::NameSide;
  shell::plane::axisName(p, kMarkR, kMarkEm, {QPointF(kOrigin.x(), top), false, headHalfWidth}, NameSide::Right);
  shell::plane::axisName(p, kMarkTau, kMarkEm, {QPointF(right, kOrigin.y()), true, headHalfWidth}, NameSide::Below);
  mark(p, kMarkZero, kMarkEm, kOrigin + QPointF(-4, 4), Qt::AlignRight | Qt::AlignTop);
  mark(p, kMarkD, kMarkEm, g.at(0, kVarianceHeight) + QPointF(-4, 0), Qt::AlignRight | Qt::AlignVCenter);
  mark(p, kMarkTenthD, kMarkEm, g.at(kCurveEnd, tenth) + QPointF(0, -3), Qt::AlignRight | Qt::AlignBottom);
  mark(p, kMarkTauK, kMarkEm, g.at(kCorrelationTimeWidth, 0) + QPointF(0, 4), Qt::AlignHCenter | Qt::AlignTop);
  return image;
}

}  // namespace jostrel::theory
