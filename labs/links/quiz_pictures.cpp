#include "labs/links/quiz_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

#include "forms/formula.h"
#include "labs/links/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"

namespace quorrel::pictures {

namespace {

using std::numbers::pi;
namespace ql = formulas::quizlabel;

// The pictures' palette, by role.
const QColor kResponse(255, 0, 0);          // the link's response and its name
const QColor kInput(0, 0, 255);             // the input signal and its name
const QColor kConstruction(0, 0, 255);      // tangents, periods and their marks
const QColor kFrame(0, 150, 0);             // the frame of the impulse response on its grid
const QColor kLevel(0, 150, 0);             // the steady level
const QColor kExplanationAxes(128, 64, 0);  // axes and names of the explanations' graphs
const QColor kGrid(192, 192, 192);

// Type sizes of the labels, pixels to the em.
constexpr double kAnswerEm = 13;
constexpr double kExplanationEm = 14;

using shell::drawing::arrowHead;

// A typeset label of the pictures, `em` pixels to the em, its box with margins at `anchor`.
void label(QPainter& p, const char* resource, QPointF anchor, Qt::Alignment align, double em,
           const QColor& ink = Qt::black) {
  shell::plane::label([&] { shell::drawing::label(p, QString::fromLatin1(resource), anchor, align, em, ink); });
}

// A pair of axes crossing at `origin`: the time axis from `left` to its arrow at `right`, the
// value axis up to its arrow at `top`. Lines fall on whole pixels.
void axes(QPainter& p, QPoint origin, int left, int right, int top, const QColor& colour) {
  shell::plane::pixelAxes(p, origin, {double(left), double(right), double(origin.y()), double(top)}, colour, 7, 2.5, 3);
}

// A double arrow along a vertical stretch (a dimension line).
void doubleArrow(QPainter& p, double x, double y1, double y2, const QColor& colour) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(colour, 1));
  p.drawLine(QPointF(x, y1 + 4), QPointF(x, y2 - 4));
  arrowHead(p, QPointF(x + 0.5, y1), QPointF(0, y1 - y2), colour, 6, 2.5);
  arrowHead(p, QPointF(x + 0.5, y2 + 1), QPointF(0, y2 + 1 - y1), colour, 6, 2.5);
}

// A curve through `points`, smooth and `width` pixels wide.
void curve(QPainter& p, const QPolygonF& points, const QColor& colour, double width = 2) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(colour, width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.drawPolyline(points);
  p.restore();
}

// A function sampled pixel by pixel: value(t) pixels above `origin` for t = from..to pixels to
// its right; a jump at the start is drawn as a vertical stroke beside the value axis.
template <class Value>
QPolygonF sampled(QPointF origin, double from, double to, Value value, bool jumpAtStart = false) {
  QPolygonF points;
  if (jumpAtStart) points << QPointF(origin.x() + from, origin.y());
  for (double t = from; t <= to + 1e-9; t += 1) points << QPointF(origin.x() + t, origin.y() - value(t));
  return points;
}

// Step response of an oscillatory link: `level` pixels at rest, damping `ksi`, damped period
// `period` pixels of time.
double oscillatory(double t, double level, double ksi, double period) {
  const double wd = 2 * pi / period;
  const double sigma = ksi * wd / std::sqrt(1 - ksi * ksi);
  return level * (1 - std::exp(-sigma * t) * (std::cos(wd * t) + sigma / wd * std::sin(wd * t)));
}

// ---- The answer pictures ----

struct AnswerLook {
  QColor ground;
  const char* axis;  // the value axis' name
};

// Each question's answers on a ground of their own.
const QColor kImpulseAnswers(128, 255, 255), kStepAnswers(255, 255, 128), kSecondStepAnswers(192, 192, 255);
const std::array<AnswerLook, kAnswerPictures> kAnswerLooks{{
    {kImpulseAnswers, ql::kW},
    {kImpulseAnswers, ql::kW},
    {kImpulseAnswers, ql::kW},
    {kImpulseAnswers, ql::kW},
    {kStepAnswers, ql::kH},
    {kStepAnswers, ql::kH},
    {kStepAnswers, ql::kH},
    {kStepAnswers, ql::kH},
    {kSecondStepAnswers, ql::kH},
    {kSecondStepAnswers, ql::kH},
    {kSecondStepAnswers, ql::kH},
    {kSecondStepAnswers, ql::kH},
}};

// The value axis' column, and the pixels of time from it to the curve's end (the curve covers
// the columns up to kAnswerCurveEnd).
constexpr int kAnswerAxisX = 32;
constexpr double kAnswerSpan = kAnswerCurveEnd + 1 - kAnswerAxisX;

// The curve of answer picture i, in pixels of the picture. Time and value are in pixels: the
// links' parameters are chosen so that each response fills the picture.
QPolygonF answerCurve(int i) {
  const QPointF o = answerOrigin(i);
  const double end = kAnswerSpan;
  const double jump = 1.5;  // a jump at t = 0 runs beside the value axis, not over it
  switch (i) {
    case 0:  // a ray K t: the integrating link's h(t)
      return sampled(o, 0, end, [](double t) { return 0.32 * t; });
    case 1:
    case 5:  // w(t) of a first-order lag, h(t) of a real differentiating link: K/T·e^(−t/T)
      return sampled(
          o, jump, end, [](double t) { return 44 * std::exp(-t / 35); }, true);
    case 2:
    case 4:  // h(t) of a first-order lag, K(1 − e^(−t/T))
      return sampled(o, 0, end, [](double t) { return 40 * (1 - std::exp(-t / 30)); });
    case 3:  // a step at t = 0
      return sampled(
          o, jump, end, [](double) { return 36.0; }, true);
    case 6:  // isodromic link, K(T + t)
      return sampled(
          o, jump, end, [](double t) { return 14 + 0.22 * t; }, true);
    case 7:  // integrating link with a lag, K(t − T(1 − e^(−t/T)))
      return sampled(o, 0, end, [](double t) { return 0.5 * (t - 60 * (1 - std::exp(-t / 60))); });
    case 8:  // oscillatory link
      return sampled(o, 0, end, [](double t) { return oscillatory(t, 30, 0.15, 50); });
    case 9:  // conservative link, K(1 − cos qt)
      return sampled(o, 0, end, [](double t) { return 24 * (1 - std::cos(2 * pi * t / 50)); });
    case 10: {  // a single rectangular pulse: a delayed short pulse
      const double x = o.x(), y = o.y();
      return QPolygonF{{x, y}, {x + 50, y}, {x + 50, y - 36}, {x + 68, y - 36}, {x + 68, y}, {x + end, y}};
    }
    case 11:  // a sine about zero: the conservative link's w(t), Kq sin qt
      return sampled(o, 0, end, [](double t) { return 24 * std::sin(2 * pi * t / 50); });
    default:
      return {};
  }
}

// ---- The explanation pictures ----

void grid(QPainter& p, QPoint origin, QSize size, int step, const QPen& pen) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  for (int x = origin.x() % step; x < size.width(); x += step) p.drawLine(x, 0, x, size.height() - 1);
  for (int y = origin.y() % step; y < size.height(); y += step) p.drawLine(0, y, size.width() - 1, y);
}

// The name of an axis drawn by `axes` from `origin`: the time axis's ending at `right`, the
// value axis's at `top`.
void axisName(QPainter& p, const char* name, QPoint origin, double right, double top, shell::plane::NameSide side,
              double em, const QColor& ink) {
  using shell::plane::NameSide;
  const bool across = side == NameSide::Below || side == NameSide::Above;
  const QPointF tip = across ? QPointF(right, origin.y() + 0.5) : QPointF(origin.x() + 0.5, top);
  shell::plane::axisName(p, name, em, {tip, across, 2.5}, side, ink);
}

// "t" under the end of the time axis, its right end at `right` (the arrowhead's tip, or short of
// it where a grid line runs under the tip), in `tInk`, and "0" under the origin, in the
// explanations' type.
void timeAxisMarks(QPainter& p, QPoint origin, double right, const QColor& tInk = Qt::black) {
  axisName(p, ql::kT, origin, right, 0, shell::plane::NameSide::Below, kExplanationEm, tInk);
  label(p, ql::kZero, QPointF(origin) + QPointF(-3, 3), Qt::AlignRight | Qt::AlignTop, kExplanationEm);
}

// The unit step and a step response with overshoot and damped oscillation.
QImage stepResponseOnGrid() {
  QImage image = shell::drawing::blank(explanationSize(1), Qt::white);
  QPainter p(&image);
  const QPoint o(28, 116);
  grid(p, o, image.size(), 20, QPen(kGrid, 1));
  axes(p, o, o.x(), 246, 3, Qt::black);
  const QPointF of(o);
  const double step = 36, level = 64;
  curve(p, QPolygonF{{of.x() + 1.5, of.y()}, {of.x() + 1.5, of.y() - step}, {238, of.y() - step}}, kInput);
  curve(p, sampled(of, 0, 208, [&](double t) { return oscillatory(t, level, 0.25, 80); }), kResponse);
  const double em = kExplanationEm;
  // A name is wider than a cell of the grid: each stands inside one row of cells, across one
  // vertical line of the grid, the unit step's over its line and the response's in its first dip.
  label(p, ql::kStep, {239, of.y() - step - 22}, Qt::AlignRight | Qt::AlignTop, em, kInput);
  label(p, ql::kH, {123, of.y() - level + 2}, Qt::AlignRight | Qt::AlignBottom, em, kResponse);
  timeAxisMarks(p, o, 244);
  return image;
}

// The unit impulse at t = 0 and an impulse response decaying from a finite value.
QImage impulseResponseOnGrid() {
  const QSize size = explanationSize(2);
  QImage image = shell::drawing::blank(size, Qt::white);
  QPainter p(&image);
  const QPoint o(30, 116);
  grid(p, o, size, 22, QPen(Qt::black, 1, Qt::DotLine));
  p.fillRect(QRect(0, 0, size.width(), 2), kFrame);
  p.fillRect(QRect(0, size.height() - 2, size.width(), 2), kFrame);
  p.fillRect(QRect(0, 0, 2, size.height()), kFrame);
  p.fillRect(QRect(size.width() - 2, 0, 2, size.height()), kFrame);
  axes(p, o, 4, 232, 6, Qt::black);
  const QPointF of(o);
  const double x0 = of.x() + 2;
  curve(p, QPolygonF{{x0, of.y()}, {x0, 16}}, kInput);
  arrowHead(p, {x0, 8}, {0, 8 - of.y()}, kInput, 9, 3.5);
  curve(p, sampled(QPointF(x0, of.y()), 0, 194, [](double t) { return 70 * std::exp(-t / 36); }), kResponse);
  const double em = kExplanationEm;
  // A name is wider than a cell of the grid: each stands inside one row of cells, across one
  // vertical line of the grid.
  label(p, ql::kDelta, {x0 + 6, 8}, Qt::AlignLeft | Qt::AlignTop, em, kInput);
  label(p, ql::kW, {x0 + 22, of.y() - 70}, Qt::AlignLeft | Qt::AlignBottom, em, kResponse);
  timeAxisMarks(p, o, 225);
  return image;
}

// The first-order aperiodic link: h(t) = k(1 − e^(−t/T)), its asymptote k and the tangent at
// the origin, which reaches the asymptote at t = T.
QImage aperiodicResponse() {
  QImage image = shell::drawing::blank(explanationSize(3), Qt::white);
  QPainter p(&image);
  const QPoint o(40, 146);
  const QPointF of(o);
  const double k = 96, T = 44;
  axes(p, o, 18, 240, 6, kExplanationAxes);
  p.setPen(QPen(kLevel, 1, Qt::DashLine));
  p.drawLine(QPointF(18, of.y() - k), QPointF(232, of.y() - k));
  p.setPen(QPen(kConstruction, 1, Qt::DotLine));
  p.drawLine(QPointF(of.x() + T, of.y() - k), QPointF(of.x() + T, of.y()));
  curve(p, QPolygonF{of, {of.x() + T, of.y() - k}}, kConstruction, 1.5);
  curve(p, sampled(of, 0, 190, [&](double t) { return k * (1 - std::exp(-t / T)); }), kResponse);
  doubleArrow(p, 24, of.y() - k, of.y(), Qt::black);
  const double em = kExplanationEm;
  label(p, ql::kK, {20, of.y() - k / 2}, Qt::AlignRight | Qt::AlignVCenter, em);
  label(p, ql::kTimeConstant, {of.x() + T, of.y() + 3}, Qt::AlignHCenter | Qt::AlignTop, em, kConstruction);
  axisName(p, ql::kH, o, 240, 6, shell::plane::NameSide::Right, em, kExplanationAxes);
  timeAxisMarks(p, o, 240, kExplanationAxes);
  const formulas::FormulaPicture& f = formulas::kQuizAperiodic;
  forms::paintFormula(p, f.resource, QRectF((245 - f.width) / 2.0, 200 - f.height - 3, f.width, f.height));
  return image;
}

// The conservative link: h(t) = k(1 − cos qt), an undamped oscillation about k between zero
// and 2k, with its half periods π/q marked.
QImage conservativeResponse() {
  QImage image = shell::drawing::blank(explanationSize(4), Qt::white);
  QPainter p(&image);
  const QPoint o(40, 196);
  const QPointF of(o);
  const double k = 68, halfPeriod = 44;
  axes(p, o, 18, 240, 6, kExplanationAxes);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(kLevel, 1));
  p.drawLine(QPointF(18, of.y() - k), QPointF(232, of.y() - k));
  for (int n = 1; n <= 4; ++n) {
    const double x = of.x() + n * halfPeriod;
    if (n % 2 == 1) {  // up to the crest the half period ends at
      p.setPen(QPen(kConstruction, 1, Qt::DotLine));
      p.drawLine(QPointF(x, of.y() - 2 * k), QPointF(x, of.y()));
    }
    p.fillRect(QRectF(x - 1, of.y() - 4, 2, 9), kConstruction);
    label(p, ql::kHalfPeriods[n - 1], {x, of.y() + 6}, Qt::AlignHCenter | Qt::AlignTop, kExplanationEm - 1,
          kConstruction);
  }
  curve(p, sampled(of, 0, 190, [&](double t) { return k * (1 - std::cos(pi * t / halfPeriod)); }), kResponse);
  doubleArrow(p, 24, of.y() - k, of.y(), Qt::black);
  const double em = kExplanationEm;
  label(p, ql::kK, {20, of.y() - k / 2}, Qt::AlignRight | Qt::AlignVCenter, em);
  axisName(p, ql::kH, o, 240, 6, shell::plane::NameSide::Right, em, kExplanationAxes);
  axisName(p, ql::kT, o, 240, 6, shell::plane::NameSide::Above, em, kExplanationAxes);
  label(p, ql::kZero, {of.x() - 3, of.y() + 3}, Qt::AlignRight | Qt::AlignTop, em);
  const formulas::FormulaPicture& f = formulas::kQuizConservative;
  forms::paintFormula(p, f.resource, QRectF((245 - f.width) / 2.0, 270 - f.height - 6, f.width, f.height));
  return image;
}

}  // namespace

// The sine about zero needs room below its axis; every other curve stays above it.
QPoint answerOrigin(int i) { return i == 11 ? QPoint(kAnswerAxisX, 34) : QPoint(kAnswerAxisX, 56); }

QImage answerPicture(int i) {
  QImage image(kAnswerSize, QImage::Format_RGB32);
  if (i < 0 || i >= kAnswerPictures) {
    image.fill(Qt::white);
    return image;
  }
  const AnswerLook& look = kAnswerLooks[i];
  image.fill(look.ground);
  QPainter p(&image);
  const QPoint o = answerOrigin(i);
  axes(p, o, o.x(), 194, 3, Qt::black);
  curve(p, answerCurve(i), kResponse);
  axisName(p, look.axis, o, 194, 3, shell::plane::NameSide::Left, kAnswerEm, Qt::black);
  label(p, ql::kZero, {o.x() - 3.0, o.y() + 1.0}, Qt::AlignRight | Qt::AlignTop, kAnswerEm);
  axisName(p, ql::kT, o, 194, 3, shell::plane::NameSide::Below, kAnswerEm, Qt::black);
  return image;
}

QSize explanationSize(int i) {
  switch (i) {
    case 1:
      return {250, 134};
    case 2:
      return {240, 138};
    case 3:
      return {245, 200};
    case 4:
      return {245, 270};
    default:
      return {};
  }
}

QImage explanationPicture(int i) {
  switch (i) {
    case 1:
      return stepResponseOnGrid();
    case 2:
      return impulseResponseOnGrid();
    case 3:
      return aperiodicResponse();
    case 4:
      return conservativeResponse();
    default:
      return {};
  }
}

}  // namespace quorrel::pictures
