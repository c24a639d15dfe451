#include "launcher/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "forms/fonts.h"
#include "shell/drawing.h"
#include "shell/plane.h"
#include "shell/title_art.h"

namespace korvath::pictures {

namespace {

const QColor kTitleGround(255, 0, 0);
const QColor kTitleText(0, 0, 255);
const QColor kField(255, 255, 215);
const QColor kWire(150, 75, 0);

using shell::drawing::sans;
using shell::drawing::serif;
using shell::drawing::text;

// The diagrams' arrowheads: 10 pixels long and as wide.
void arrowHead(QPainter& p, QPointF tip, QPointF dir, const QColor& colour) {
  shell::drawing::arrowHead(p, tip, dir, colour, 10, 5);
}

// A block of the diagram with its letter.
void block(QPainter& p, const QRectF& r, const QColor& fill, const QString& name) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(fill);
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
  text(p, r, Qt::AlignCenter, name, sans(12, true), Qt::black);
}

// A machine on the diagram: a circle with its letters.
void machine(QPainter& p, QPointF centre, double radius, const QColor& fill, const QString& name) {
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
  p.setBrush(Qt::NoBrush);
  text(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, name,
       sans(radius > 16 ? 12 : 9, true), Qt::black);
}

// The emblem: a disc, white above and blue below, carrying the speed loop of a DC drive:
// regulator, motor, tachogenerator on its shaft and the feedback to the summing point.
void emblem(QPainter& p, QPointF c, double r) {
  p.setRenderHint(QPainter::Antialiasing, true);
  shell::drawEmblemDisc(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 4);

  const double y = c.y() - 30;      // the forward path in the white half
  const double yBack = c.y() + 50;  // the feedback back through the blue half
  const QPointF sum(c.x() - 80, y);
  const QRectF regulator(c.x() - 62, y - 18, 40, 36);
  const QPointF motor(c.x() + 8, y);
  const QPointF tacho(c.x() + 70, y);
  const double mr = 18, tr = 14;

  p.setPen(QPen(kWire, 3, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(c.x() - r + 12, y), sum - QPointF(9, 0));
  p.drawLine(sum + QPointF(9, 0), QPointF(regulator.left(), y));
  p.drawLine(QPointF(regulator.right(), y), motor - QPointF(mr, 0));
  arrowHead(p, sum - QPointF(9, 0), QPointF(1, 0), kWire);
  arrowHead(p, motor - QPointF(mr, 0), QPointF(1, 0), kWire);
  // The shaft joins the motor and the tachogenerator.
  p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(motor + QPointF(mr, 0), tacho - QPointF(tr, 0));
  p.drawLine(tacho + QPointF(tr, 0), tacho + QPointF(tr + 14, 0));
  p.setPen(QPen(kWire, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.drawPolyline(
      QPolygonF({tacho + QPointF(0, tr), QPointF(tacho.x(), yBack), QPointF(sum.x(), yBack), sum + QPointF(0, 11)}));
  arrowHead(p, sum + QPointF(0, 9), QPointF(0, -1), kWire);
  p.setPen(QPen(kWire, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(sum, 9, 9);
  p.drawLine(sum + QPointF(-6, -6), sum + QPointF(6, 6));
  p.drawLine(sum + QPointF(-6, 6), sum + QPointF(6, -6));
  p.setBrush(Qt::NoBrush);
  block(p, regulator, QColor(255, 255, 0), QStringLiteral("Р"));
  machine(p, motor, mr, QColor(255, 0, 0), QStringLiteral("М"));
  machine(p, tacho, tr, QColor(0, 200, 0), QStringLiteral("ТГ"));
  text(p, QRectF(c.x() - r + 10, y - 30, 40, 20), Qt::AlignCenter, QStringLiteral("ω₀"), serif(14, true, true),
       Qt::black);
  text(p, QRectF(tacho.x() - 10, y - 42, 44, 22), Qt::AlignCenter, QStringLiteral("ω"), serif(16, true, true),
       Qt::black);
  text(p, QRectF(c.x() - r + 40, c.y() + 6, 2 * r - 80, 40), Qt::AlignCenter, QStringLiteral("САР"),
       serif(20, true, true), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, false);
}

// The step response of the closed speed loop: a second-order lag with damping 0.35,
// drawn from its formula over a steady-state line, with the axes ω and t.
void stepResponse(QPainter& p, const QRect& box) {
  const double zeta = 0.35;
  const double wd = std::sqrt(1 - zeta * zeta);
  const double phi = std::acos(zeta);
  const double tEnd = 16;
  const QPointF origin(box.left() + 16, box.bottom() - 18);
  const double width = box.width() - 40;
  const double unit = (box.height() - 50) / 1.4;  // pixels per unit of speed; room for the overshoot

  p.setPen(QPen(Qt::black, 2));
  p.drawLine(origin, QPointF(box.right() - 6, origin.y()));
  p.drawLine(origin, QPointF(origin.x(), box.top() + 14));
  arrowHead(p, QPointF(box.right() - 4, origin.y()), QPointF(1, 0), Qt::black);
  arrowHead(p, QPointF(origin.x(), box.top() + 12), QPointF(0, -1), Qt::black);
  using shell::plane::NameSide;
  shell::plane::axisName(p, QStringLiteral("ω"), serif(16, true, true), {QPointF(origin.x(), box.top() + 12), false, 5},
                         NameSide::Right);
  shell::plane::axisName(p, QStringLiteral("t"), serif(16, true, true), {QPointF(box.right() - 4, origin.y()), true, 5},
                         NameSide::Below);

  const double steady = origin.y() - unit;
  p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
  p.drawLine(QPointF(origin.x(), steady), QPointF(origin.x() + width, steady));

  QPainterPath curve(origin);
  for (int i = 1; i <= 400; ++i) {
    const double t = tEnd * i / 400;
    const double w = 1 - std::exp(-zeta * t) / wd * std::sin(wd * t + phi);
    curve.lineTo(origin.x() + width * i / 400, origin.y() - unit * w);
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(255, 0, 0), 3));
  p.drawPath(curve);
  p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QImage title() {
  // The picture's faces, which are its screen's too, before its first text.
  forms::readFaces({{forms::kTimes, 16, true}, {forms::kTimes, 16, true, true}, {forms::kSansSerif, 12, true}});

  QImage image = shell::drawing::blank(kTitleSize, kTitleGround);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  // The plaque: blue band, green band, light field; the author's label lies on red below it.
  shell::drawPlaque(p, QRect(10, 4, 772, 504), kField, true);

  emblem(p, QPointF(166, 148), 118);

  // The course's name, below the place of the author credit.
  const QRect names(320, 104, 450, 190);
  text(p, QRect(names.left(), names.top(), names.width(), 26), Qt::AlignCenter,
       QStringLiteral("ЛАБОРАТОРНЫЙ  ПРАКТИКУМ"), serif(16, true), Qt::black);
  text(p, QRect(names.left(), names.top() + 30, names.width(), 54), Qt::AlignCenter, QStringLiteral("АВТОМАТИКА"),
       serif(36, true, true), kTitleText);
  text(p, QRect(names.left(), names.top() + 80, names.width(), 30), Qt::AlignCenter, QStringLiteral("и"),
       serif(22, true, true), kTitleText);
  text(p, QRect(names.left(), names.top() + 108, names.width(), 54), Qt::AlignCenter, QStringLiteral("ЭЛЕКТРОПРИВОД"),
       serif(36, true, true), kTitleText);
  shell::drawTitleRules(p, names.left() + 30, names.top() + 170, names.width() - 60);

  stepResponse(p, kStepResponseBox);

  // The panel the two doors stand in.
  shell::drawDoorFrame(p, kDoor1.united(kDoor2), 14, 6);
  return image;
}

QImage icon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  shell::drawEmblemDisc(p, QRectF(3, 3, 26, 26), 0);
  p.setBrush(QColor(255, 0, 0));
  p.setPen(QPen(Qt::black, 1.5));
  p.drawEllipse(QPointF(16, 12), 5.5, 5.5);
  p.setPen(QPen(kWire, 2));
  p.drawLine(QPointF(5, 12), QPointF(10.5, 12));
  p.drawPolyline(QPolygonF({QPointF(21.5, 12), QPointF(25, 12), QPointF(25, 21), QPointF(7, 21), QPointF(7, 12)}));
  return image;
}

}  // namespace korvath::pictures
