#include "labs/random/pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "forms/formula.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/screens.h"
#include "labs/random/formulas.h"
#include "shell/drawing.h"
#include "shell/title_art.h"

// Where the stand's wires meet the pictures. The stand's unit is 1.896 twips across and 1.359
// down and a pixel is 15 twips, so d units are d * 0.1264 pixels across and d * 0.0906 down.
// With the designed places (units: Zadustr 0, 618.1; regul 316.5, 2737.3; vipr 1772.2, 2737.3;
// Sa(0) 1518.99, 4503.3; Osc 2658.2, 0) the stand's wires end at:
//   regul:  setting (312, 3784): left edge, 94.9; feedback (319, 4123): left edge, 125.5;
//           output (1582, 3784) and common lead (1582, 4114): right edge, 94.9 and 124.7;
//           ground 1499: x 149.5 at the bottom; the box for K or T (1125, 3140)..(1435, 3560):
//           102.3..141.4, 36.5..74.6; Pf at (37.7, 37.4).
//   vipr:   control input (1762, 3474) and common lead (1762, 3914): left edge, 66.8 and 106.6;
//           the oscilloscope's leads (4038, 2737) and (4113, 2737): top edge, x 286.4 and 295.9.
//   Sa(0):  the feedback lead (1519, 4733): left edge, 20.8; SA's other side meets vipr's bottom
//           left corner, vipr's row 180.8.
//   Osc:    voltage lead 2758 and current lead 2938 at the bottom: x 12.6 and 35.4; the common
//           terminal's mark at 3098: x 55.6; ground 4860: x 278.3; zap at (249.2, 161.3).

namespace jostrel::pictures {

namespace {

using shell::drawing::crisp;
using shell::drawing::kGroundRing;
using shell::drawing::kSignalRing;
using shell::drawing::leadAcross;
using shell::drawing::leadDown;
using shell::drawing::post;
using shell::drawing::sans;
using shell::drawing::serif;
using shell::drawing::sunken;
using shell::drawing::text;

// The ink of the circuits drawn on the devices and of their names.
const QColor kCircuit(0, 0, 128);
const QColor kDeviceName(0, 0, 96);

// A resistor (a white box) centred on `c`, `length` along its leads, 10 pixels across.
void resistor(QPainter& p, QPoint c, bool vertical, int length = 28) {
  const QRect r =
      vertical ? QRect(c.x() - 5, c.y() - length / 2, 10, length) : QRect(c.x() - length / 2, c.y() - 5, length, 10);
  p.setPen(QPen(kCircuit, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setBrush(Qt::NoBrush);
}

// A circuit's conductor 2 pixels wide through the points.
void conductor(QPainter& p, const QPolygon& points) {
  p.setPen(QPen(kCircuit, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolyline(points);
}

void junction(QPainter& p, QPoint at) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kCircuit);
  p.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), 2.5, 2.5);
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
}

// A typeset label of the circuit, by default at 16 pixels to the em.
void mark(QPainter& p, const char* resource, QPointF anchor, Qt::Alignment align, double em = 16) {
  shell::drawing::label(p, QString::fromLatin1(resource), anchor, align, em, kCircuit);
}

// An output on the right edge: a signal post at x `postX` and its lead to the edge.
void output(QPainter& p, int postX, int row, int width, const QColor& ring) {
  leadAcross(p, postX, width - 1, row);
  post(p, QPoint(postX, row), ring);
}

}  // namespace

// ---- Title ----

QImage title() {
  // A light blue plaque in a blue border; the author's name stands on the red below it.
  const shell::TitlePicture picture{
      .size = kTitleSize,
      .plaque = QRect(12, 12, 608, 396),
      .field = QColor(215, 240, 255),
      .emblemCentre = QPoint(128, 118),
      .emblemRadius = 88,
      .topicBox = QRect(226, 40, 390, 132),
      .topic = QStringLiteral("СЛУЧАЙНЫЕ  ПРОЦЕССЫ\nВ  АВТОМАТИЧЕСКИХ\nСИСТЕМАХ  УПРАВЛЕНИЯ"),
      .topicFont = serif(20, true),
      .rules = QPoint(246, 180),
      .rulesWidth = 350,
      .doors = layout2::kTitleDoors,
      .doorMargin = layout2::kTitleDoorMargin};
  // The first block carries a random realisation: this is the loop under random inputs.
  return shell::drawTitlePicture(picture, [](QPainter& p, const QRect& block1) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.6));
    const QPointF o = QPointF(block1.left() + 4, block1.center().y() + 1);
    const double jumps[] = {0, -6, 4, -9, 2, 7, -3, 5, -7, 1, 6, -4, 3};
    QPolygonF trace;
    const double step = (block1.width() - 8) / double(std::size(jumps) - 1);
    for (std::size_t i = 0; i < std::size(jumps); ++i) trace << o + QPointF(i * step, jumps[i]);
    p.drawPolyline(trace);
    p.setRenderHint(QPainter::Antialiasing, false);
  });
}

// ---- The stand ----

QImage zadustr() {
  QImage image = layout2::pictures::zadustr({.quantity = QString(), .signSwitch = false});
  QPainter p(&image);
  const QRect window = layout2::pictures::kZadustrWindow;
  mark(p, formulas::kUz, QPointF(window.left() - 14, window.center().y() + 1), Qt::AlignRight | Qt::AlignVCenter);
  text(p, QRect(window.left() - 14, window.top(), 12, window.height()), Qt::AlignCenter, QStringLiteral("="), serif(12),
       Qt::black);
  return image;
}

QImage regul() {
  const QColor face(190, 215, 255);
  QImage image = layout2::pictures::block(kRegulSize, face, QStringLiteral("регулятор"), 18);
  QPainter p(&image);
  crisp(p);

  // The places of the transfer function and of the printed setting.
  sunken(p, kRegulPf, Qt::white);
  sunken(p, kRegulBox.adjusted(1, 1, -1, -1), Qt::white);
  text(p, QRect(kRegulPf.left(), 22, kRegulBox.right() - kRegulPf.left(), 12), Qt::AlignCenter,
       QStringLiteral("W(p)                  K , T"), sans(7), kDeviceName);

  // Inputs: the setting (+) above the feedback (−); outputs: Uу above the common lead, which is
  // the regulator's ground too.
  for (const int row : {kRegulSettingRow, kRegulFeedbackRow}) layout2::pictures::input(p, row);
  text(p, QRect(13, kRegulSettingRow - 14, 10, 12), Qt::AlignCenter, QStringLiteral("+"), sans(9, true),
       QColor(200, 0, 0));
  text(p, QRect(13, kRegulFeedbackRow - 14, 10, 12), Qt::AlignCenter, QStringLiteral("−"), sans(9, true),
       QColor(0, 0, 200));
  output(p, kRegulGroundX, kRegulOutputRow, kRegulSize.width(), kSignalRing);
  mark(p, formulas::kUy, QPointF(kRegulSize.width() - 2, kRegulOutputRow - 3), Qt::AlignRight | Qt::AlignBottom);
  leadAcross(p, kRegulGroundX, kRegulSize.width() - 1, kRegulCommonRow);
  leadDown(p, kRegulGroundX, kRegulCommonRow, kRegulSize.height() - 1);
  post(p, QPoint(kRegulGroundX, kRegulCommonRow), kGroundRing);
  return image;
}

QImage pf(int i) {
  // K in the type of the fraction's letters, the fraction as large as the place allows.
  QImage image = shell::drawing::blank(kPfSize, Qt::white);
  QPainter p(&image);
  if (i == 0)
    mark(p, formulas::kK, QPointF(kPfSize.width() / 2.0, kPfSize.height() / 2.0), Qt::AlignCenter, 24);
  else
    forms::paintFormula(p, QString::fromLatin1(formulas::kPi), QRectF(QPointF(0, 0), QSizeF(kPfSize)), Qt::AlignCenter,
                        kCircuit);
  return image;
}

QImage vipr() {
  const QColor face(230, 230, 200);
  QImage image = layout2::pictures::block(kViprSize, face);
  QPainter p(&image);
  crisp(p);
  text(p, QRect(12, 4, 200, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("управляемый выпрямитель"),
       sans(8.25, true), kDeviceName);
  text(p, QRect(230, 150, 150, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("нагрузка"), sans(8.25, true),
       kDeviceName);

  // The rectifier: the phase control with its thyristors as one lag Kв / (Tв p + 1).
  const QRect lag(30, 38, 92, 56);
  p.setPen(QPen(kCircuit, 1.5));
  p.setBrush(Qt::white);
  p.drawRect(lag);
  p.setBrush(Qt::NoBrush);
  forms::paintFormula(p, QString::fromLatin1(formulas::kRectifier), QRectF(lag).adjusted(2, 2, -2, -2), Qt::AlignCenter,
                      kCircuit);
  layout2::pictures::input(p, kViprControlRow);
  conductor(p, QPolygon({QPoint(10, kViprControlRow), QPoint(lag.left(), kViprControlRow)}));
  mark(p, formulas::kUy, QPointF(12, kViprControlRow - 3), Qt::AlignLeft | Qt::AlignBottom);

  // The positive rail: Ud through the internal resistance Rв to the load.
  const int rail = kViprControlRow, ret = 150, load = 340, divider = 240;
  conductor(p, QPolygon({QPoint(lag.right(), rail), QPoint(load, rail), QPoint(load, 80)}));
  mark(p, formulas::kUd, QPointF(lag.right() + 6, rail - 3), Qt::AlignLeft | Qt::AlignBottom);
  resistor(p, QPoint(176, rail), false, 32);
  mark(p, formulas::kRv, QPointF(176, rail - 7), Qt::AlignHCenter | Qt::AlignBottom);

  // The load: a resistance that varies at random (the arrow across it), then the shunt from which
  // the current is measured, then the return rail back to the rectifier and the common input.
  resistor(p, QPoint(load, 96), true, 34);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(kCircuit, 1.5));
  p.drawLine(QPointF(load - 14, 112), QPointF(load + 12, 80));
  shell::drawing::arrowHead(p, QPointF(load + 13, 79), QPointF(1, -1.2), kCircuit, 6, 2.5);
  p.setRenderHint(QPainter::Antialiasing, false);
  text(p, QRect(load + 10, 88, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rн(t)"),
       serif(10, false, true), kCircuit);
  conductor(p, QPolygon({QPoint(load, 113), QPoint(load, 124)}));
  resistor(p, QPoint(load, 132), true, 16);
  text(p, QRect(load + 9, 125, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rш"), serif(10, false, true),
       kCircuit);
  conductor(p, QPolygon({QPoint(load, 140), QPoint(load, ret), QPoint(lag.center().x(), ret),
                         QPoint(lag.center().x(), lag.bottom())}));
  layout2::pictures::input(p, kViprCommonRow);
  conductor(p, QPolygon({QPoint(10, kViprCommonRow), QPoint(20, kViprCommonRow), QPoint(20, ret),
                         QPoint(lag.center().x(), ret)}));
  junction(p, QPoint(lag.center().x(), ret));

  // The feedback divider Rос across the load; its slider gives Uос, led along the bottom to SA.
  conductor(p, QPolygon({QPoint(divider, rail), QPoint(divider, ret)}));
  junction(p, QPoint(divider, rail));
  junction(p, QPoint(divider, ret));
  resistor(p, QPoint(divider, 108), true, 40);
  text(p, QRect(divider + 8, 112, 30, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rос"),
       serif(10, false, true), kCircuit);
  p.setRenderHint(QPainter::Antialiasing, true);
  shell::drawing::arrowHead(p, QPointF(divider - 6, 108), QPointF(1, 0), kCircuit, 6, 3);
  p.setRenderHint(QPainter::Antialiasing, false);
  conductor(p, QPolygon({QPoint(divider - 12, 108), QPoint(divider - 24, 108), QPoint(divider - 24, kViprFeedbackRow),
                         QPoint(0, kViprFeedbackRow)}));
  mark(p, formulas::kUos, QPointF(divider - 28, 160), Qt::AlignRight | Qt::AlignVCenter);

  // The oscilloscope's terminals on the top edge: U from the load's upper end, I from the shunt.
  conductor(p, QPolygon({QPoint(kViprVoltageX, 10), QPoint(kViprVoltageX, rail)}));
  junction(p, QPoint(kViprVoltageX, rail));
  conductor(p, QPolygon({QPoint(kViprCurrentX, 10), QPoint(kViprCurrentX, 30), QPoint(380, 30), QPoint(380, 124),
                         QPoint(load, 124)}));
  junction(p, QPoint(load, 124));
  leadDown(p, kViprVoltageX, 0, 8);
  leadDown(p, kViprCurrentX, 0, 8);
  post(p, QPoint(kViprVoltageX, 8), kSignalRing, 2);
  post(p, QPoint(kViprCurrentX, 8), kSignalRing, 2);
  mark(p, formulas::kU, QPointF(kViprVoltageX - 5, 22), Qt::AlignRight | Qt::AlignVCenter);
  mark(p, formulas::kI, QPointF(kViprCurrentX + 5, 20), Qt::AlignLeft | Qt::AlignVCenter);
  return image;
}

namespace {

// Switch SA on the stand's white: a pivot post at the left, a contact post at the right, the
// blade between them closed or lifted.
QImage sa(bool closed) {
  QImage image = shell::drawing::blank(kSaSize, Qt::white);
  QPainter p(&image);
  crisp(p);
  shell::drawing::knifeSwitch(p, kSaSize.width(), QPoint(7, kSaRow), QPoint(27, kSaRow),
                              closed ? QPointF(27, kSaRow) : QPointF(24, kSaRow - 13),
                              QPen(QColor(48, 48, 48), 2.5, Qt::SolidLine, Qt::RoundCap), 2);
  text(p, QRect(0, kSaRow + 4, kSaSize.width(), 13), Qt::AlignCenter, QStringLiteral("SA"), sans(8.25, true),
       kDeviceName);
  return image;
}

// A round key on the oscilloscope's case.
QImage recordKey(const QColor& face) {
  QImage image(kRecordSize, QImage::Format_RGB32);
  image.fill(layout2::pictures::kOscCase);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(30, 30, 30), 1));
  p.setBrush(face);
  p.drawEllipse(QRectF(0.5, 0.5, kRecordSize.width() - 1.5, kRecordSize.height() - 1.5));
  p.setPen(QPen(face.lighter(160), 1.2));
  p.drawArc(QRectF(2.5, 2.5, kRecordSize.width() - 5.5, kRecordSize.height() - 5.5), 60 * 16, 120 * 16);
  return image;
}

}  // namespace

QImage saOpen() { return sa(false); }
QImage saClosed() { return sa(true); }
QImage recordOff() { return recordKey(QColor(160, 160, 160)); }
QImage recordOn() { return recordKey(QColor(230, 0, 0)); }

QImage osc() {
  QImage image = layout2::pictures::oscilloscopeCase();
  QPainter p(&image);
  crisp(p);
  const QColor label = layout2::pictures::kOscLabel;
  const QFont small = sans(7, true);
  layout2::pictures::oscilloscopeInput(p, kOscVoltageX, QStringLiteral("U"), kSignalRing);
  layout2::pictures::oscilloscopeInput(p, kOscCurrentX, QStringLiteral("I"), kSignalRing);
  layout2::pictures::oscilloscopeInput(p, kOscCommonX, QStringLiteral("0"), kGroundRing);
  text(p, QRect(70, 152, 120, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("U: белый луч\nI: красный луч"),
       sans(6.75), label);
  text(p, QRect(kOscRecord.x() - 44, kOscRecord.y(), 40, kRecordSize.height()), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("запись"), small, label);
  p.fillRect(QRect(kOscRecord - QPoint(1, 1), kRecordSize + QSize(2, 2)), layout2::pictures::kOscCase.darker(160));
  return image;
}

// ---- The processing screen ----

QImage rui(int i) {
  QImage image = shell::drawing::blank(kRuiSize, QColor(192, 192, 192));
  QPainter p(&image);
  crisp(p);
  // Over the voltage column (from pixel 0) and the current column (from 157); the rows print their
  // number first and their value 31 pixels further right.
  const bool correlation = i == 0;
  const QColor ink(0, 0, 128);
  const QFont name = sans(8.25, true), symbol = serif(11, true, true), index = serif(8, true, true);
  const struct {
    int left;
    const char* of;  // U or I
  } columns[] = {{0, "U"}, {157, "I"}};
  for (const auto& c : columns) {
    text(p, QRect(c.left, 1, 122, 14), Qt::AlignLeft | Qt::AlignVCenter,
         correlation ? QStringLiteral("Корреляционная") : QStringLiteral("Центрированная"), name, ink);
    text(p, QRect(c.left, 16, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("функция"), name, ink);
    // R with the quantity as its index, then (τ); or the quantity with its circle, then (t).
    const QRect at(c.left + 58, 15, 64, 18);
    if (correlation) {
      text(p, at, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("R"), symbol, ink);
      const int r = QFontMetrics(symbol).horizontalAdvance(QStringLiteral("R"));
      text(p, at.adjusted(r, 6, 0, 6), Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(c.of), index, ink);
      const int u = QFontMetrics(index).horizontalAdvance(QString::fromLatin1(c.of));
      text(p, at.adjusted(r + u + 1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("(τ)"), symbol, ink);
    } else {
      text(p, at, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(c.of) + QStringLiteral("°(t)"), symbol, ink);
    }
    text(p, QRect(c.left, 35, 30, 14), Qt::AlignLeft | Qt::AlignVCenter,
         correlation ? QStringLiteral("τ") : QStringLiteral("№"), sans(8.25, true), Qt::black);
    text(p, QRect(c.left + 31, 35, 90, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("значение"),
         sans(8.25, true), Qt::black);
  }
  return image;
}

}  // namespace jostrel::pictures
