#include "labs/sliding/pictures.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/screens.h"
#include "labs/sliding/formulas.h"
#include "shell/drawing.h"
#include "shell/plane.h"
#include "shell/title_art.h"

namespace malvoret::pictures {

using shell::drawing::crisp;
using shell::drawing::serif;
using shell::drawing::text;

namespace {

// A sliding mode on the phase plane of the title: a double integrator under an ideal relay whose
// input is v = -x - q dx/dt. The trajectory rises along a parabola onto the switching line v = 0
// and then slides along it into the origin.
void slidingSketch(QPainter& p, const QRect& box) {
  p.fillRect(box, Qt::white);
  p.setPen(QPen(QColor(0, 0, 160), 1));
  p.drawRect(box.adjusted(0, 0, -1, -1));

  const double q = 1.0;  // the feedback's coefficient: the line's slope is -1 / q
  const QRectF inner = QRectF(box).adjusted(7, 7, -7, -7);
  const shell::plane::Plane g = shell::plane::Plane::onto(inner, -1.2, 1.2, -1.2, 1.2);
  shell::drawing::smooth(p);
  shell::plane::axes(p, g.at(0, 0), {inner.left(), inner.right(), inner.bottom(), inner.top()}, Qt::black, 1, 2.5);
  p.setPen(QPen(QColor(0, 170, 0), 1.6));
  p.drawLine(g.at(-1.15, 1.15 / q), g.at(1.15, -1.15 / q));

  const auto relay = [q](QPointF s) {
    const double v = -s.x() - q * s.y();
    return QPointF(s.y(), v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0);
  };
  const auto atRest = [](QPointF s) { return std::hypot(s.x(), s.y()) < 0.03; };
  const std::vector<QPointF> path = shell::plane::trajectoryUntil(relay, QPointF(-1.05, 0), 0.002, 6000, atRest);
  const QColor trajectory(220, 0, 0);
  shell::plane::polyline(p, g, path, trajectory, 1.6);
  shell::plane::arrowOn(p, g, path, shell::plane::atFraction(g, path, 0.25), trajectory, 3);
  shell::plane::arrowOn(p, g, path, shell::plane::atFraction(g, path, 0.75), trajectory, 3);
  crisp(p);
}

// The face of the sketch's name.
const forms::FontSpec kNameFace{forms::kTimes, 11, true, true};

}  // namespace

QImage title() {
  // A light yellow plaque with a green band; the author's name stands on the red below it.
  const shell::TitlePicture picture{.size = kTitleSize,
                                    .plaque = QRect(12, 12, 608, 396),
                                    .field = QColor(255, 255, 205),
                                    .greenBand = true,
                                    .emblemCentre = QPoint(128, 122),
                                    .emblemRadius = 86,
                                    .topicBox = QRect(232, 42, 370, 126),
                                    .topic = QStringLiteral("СКОЛЬЗЯЩИЕ  РЕЖИМЫ\nНЕЛИНЕЙНЫХ  СИСТЕМ\nРЕГУЛИРОВАНИЯ"),
                                    .topicFont = serif(20, true),
                                    .rules = QPoint(250, 178),
                                    .rulesWidth = 334,
                                    .doors = layout2::kTitleDoors,
                                    .doorMargin = layout2::kTitleDoorMargin,
                                    .moreFaces = {kNameFace}};
  // The first block carries the ideal relay's characteristic: the loop is a relay system.
  QImage image = shell::drawTitlePicture(picture, [](QPainter& p, const QRect& block1) {
    p.setPen(QPen(Qt::black, 2));
    const QPoint m = block1.center() + QPoint(1, 1);
    p.drawPolyline(QPolygon({m + QPoint(-12, 7), m + QPoint(0, 7), m + QPoint(0, -7), m + QPoint(12, -7)}));
  });

  // Right of the doors, what the laboratory is about: a trajectory sliding along the switching
  // line, with its name.
  QPainter p(&image);
  crisp(p);
  slidingSketch(p, QRect(503, 226, 102, 102));
  text(p, QRect(500, 330, 108, 36), Qt::AlignCenter, QStringLiteral("скользящий\nрежим"), forms::font(kNameFace),
       QColor(0, 0, 160));
  return image;
}

}  // namespace malvoret::pictures

// ---- The stand's own devices ----

namespace malvoret::pictures {

namespace bench = layout2::pictures;
using shell::drawing::kGroundRing;
using shell::drawing::kSignalRing;
using shell::drawing::leadAcross;
using shell::drawing::leadDown;
using shell::drawing::post;
using shell::drawing::sans;

QImage us() { return bench::us({{kUsSettingRow, false}, {kUsFeedbackRow, true}, {kUsDerivativeRow, true}}); }

QImage ne() { return bench::ne(theory::kMarkFE); }

QImage object() {
  // The bench's plant, its lag's output v = dx/dt also led down to a terminal at the bottom edge,
  // where the local feedback takes it.
  QImage image = bench::object();
  QPainter p(&image);
  crisp(p);
  const QColor ink(0, 0, 128);
  const int junction = 96, row = bench::kObjectInput.y(), turn = 88, postY = 96;
  p.setPen(QPen(ink, 1));
  p.drawLine(junction, row, junction, turn);
  p.drawLine(junction, turn, kObjectTap.x(), turn);
  p.drawLine(kObjectTap.x(), turn, kObjectTap.x(), postY - 4);
  leadDown(p, kObjectTap.x(), postY, kObjectTap.y());
  post(p, QPoint(kObjectTap.x(), postY), kSignalRing);
  return image;
}

QImage obrsv() {
  const QColor face(255, 200, 150);
  QImage image = bench::block(kObrsvSize, face);
  QPainter p(&image);
  crisp(p);
  // The coefficient's window (the stand prints Кс in it) and its name.
  bench::window(p, QRect(17, 9, 31, 21), QColor(160, 60, 0));
  text(p, QRect(50, 8, 27, 22), Qt::AlignCenter, QStringLiteral("Кс"), serif(12, true, true), Qt::black);
  // The signal passes through from the right terminal (from SA) to the left (to the amplifier).
  p.setPen(QPen(QColor(0, 0, 128), 1));
  const int left = 5, right = kObrsvSize.width() - 4;
  p.drawLine(left, kObrsvRow, right, kObrsvRow);
  leadAcross(p, 0, left, kObrsvRow);
  leadAcross(p, right, kObrsvSize.width() - 1, kObrsvRow);
  post(p, QPoint(left, kObrsvRow), kSignalRing, 2);
  post(p, QPoint(right, kObrsvRow), kSignalRing, 2);
  leadDown(p, kObrsvGround.x(), 49, kObrsvGround.y());
  post(p, QPoint(kObrsvGround.x(), 49), kGroundRing, 2);
  return image;
}

namespace {

// The switch SA on a small raised panel: the hinge post at the left, the contact post at the
// right, both led to the picture's edges on the wire's row, and the blade between them.
QImage knifeSwitch(bool closed) {
  QImage image = shell::drawing::panel(kSaSize, QColor(210, 210, 210));
  QPainter p(&image);
  crisp(p);
  const QPoint hinge(8, kSaRow), contact(kSaSize.width() - 8, kSaRow);
  shell::drawing::knifeSwitch(p, kSaSize.width(), hinge, contact,
                              closed ? contact : QPoint(contact.x() - 4, kSaRow - 15),
                              QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
  text(p, QRect(0, 30, kSaSize.width(), 16), Qt::AlignCenter, QStringLiteral("SA"), sans(9, true), QColor(0, 0, 96));
  return image;
}

}  // namespace

QImage saOpen() { return knifeSwitch(false); }
QImage saClosed() { return knifeSwitch(true); }

}  // namespace malvoret::pictures
