#include "labs/delay/pictures.h"

#include <QPainter>
#include <QPolygon>

#include "forms/formula.h"
#include "labs/delay/formulas.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/screens.h"
#include "shell/drawing.h"
#include "shell/title_art.h"

// The wires of the stand end at these places (units; the designed places: Zadustr 0, 618.1;
// Reg 569.6, 2472.4; Object 2658.2, 2472.4; SA 2215.2, 4320.1; Osc 2658.2, 0):
//   Zadustr: output (341, 1874): 43.1 px, 1.8 below the bottom; ground (1073, 1754): 135.6, 102.9.
//   Reg:     setpoint arrow's tip (551, 3104): 57.2 px down; feedback's (561, 3522): 95.1;
//            output (2213, 3122): 207.7, 58.9; ground (2213, 3962): 207.7, 135.0.
//   Object:  the regulator's arrow's tip (2643, 3122): 58.9 px down; output (4301, 3122): 207.6,
//            58.9; ground (4301, 3973): 207.6, 135.9.
//   SA:      the feedback on either edge at y 4592: 24.6 px down.
//   Osc:     sockets 1 (2758), 2 (2868) and 0 (2982) on y 1957: the layout's inputs; ground
//            (4920, 1887): 285.9, 171.0; its bar reaches 4970 (628.2 px), inside the window's
//            632 pixels, as the picture's right edge does.
// Controls over the pictures: Slider1 at (8, 48) in Zadustr; Fr1..fr4 at (24, 32) in Reg;
// UstPar and UstW at (8, 96) and (112, 96) in Reg, 81 x 33; UstVr at (24, 104) in Object,
// 161 x 33.

namespace wendolt::pictures {

using shell::drawing::crisp;
using shell::drawing::kGroundRing;
using shell::drawing::kSignalRing;
using shell::drawing::leadAcross;
using shell::drawing::leadDown;
using shell::drawing::post;
using shell::drawing::sans;
using shell::drawing::serif;
using shell::drawing::text;

namespace {

const QColor kName(0, 0, 96);              // the devices' names
const QColor kInk(0, 0, 128);              // the object's inner diagram
const QColor kFrameGround(192, 192, 192);  // the parameter frames, under their labels

// A signal input on the left edge: a lead from the edge to its post, marked with its sign.
void input(QPainter& p, QPoint at, const QString& sign, const QColor& signColour) {
  leadAcross(p, 0, at.x(), at.y());
  post(p, at, kSignalRing);
  text(p, QRect(at.x() + 4, at.y() - 14, 10, 12), Qt::AlignCenter, sign, sans(9, true), signColour);
}

// Two labels one over the other, each in a box of the picture's width `rowHeight` high: the upper
// at the top, the lower at `lowerTop`.
QImage labelPair(QSize size, const char* upper, const char* lower, int lowerTop, int rowHeight) {
  QImage image = shell::drawing::blank(size, kFrameGround);
  QPainter p(&image);
  forms::paintFormula(p, upper, QRectF(0, 0, size.width(), rowHeight));
  forms::paintFormula(p, lower, QRectF(0, lowerTop, size.width(), rowHeight));
  return image;
}

}  // namespace

QImage title() {
  // A light yellow plaque with a green band; the author's name stands on the red below it.
  const shell::TitlePicture picture{
      .size = kTitleSize,
      .plaque = QRect(12, 12, 608, 396),
      .field = QColor(255, 255, 210),
      .greenBand = true,
      .emblemCentre = QPoint(130, 120),
      .emblemRadius = 88,
      .topicBox = QRect(236, 40, 376, 136),
      .topic = QStringLiteral("СИСТЕМЫ\nАВТОМАТИЧЕСКОГО\nРЕГУЛИРОВАНИЯ\nС  ЗАПАЗДЫВАНИЕМ"),
      .topicFont = serif(19, true),
      .rules = QPoint(256, 184),
      .rulesWidth = 336,
      .doors = layout2::kTitleDoors,
      .doorMargin = layout2::kTitleDoorMargin};
  // The first block carries a step delayed against its input (dashed): this is the delay link.
  return shell::drawTitlePicture(picture, [](QPainter& p, const QRect& block1) {
    const QPoint m = block1.center() + QPoint(1, 1);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(m + QPoint(-9, 8), m + QPoint(-9, -8));
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygon({m + QPoint(-13, 8), m + QPoint(4, 8), m + QPoint(4, -8), m + QPoint(13, -8)}));
  });
}

// ---- The bench ----

QImage zadustr() {
  const QColor face(255, 225, 90);
  QImage image = layout2::pictures::block(kZadustrSize, face);
  QPainter p(&image);
  crisp(p);
  text(p, QRect(4, 3, 134, 12), Qt::AlignCenter, QStringLiteral("задающее устройство"), sans(7.5, true), kName);
  // The reading: a white window followed by the unit.
  shell::drawing::sunken(p, kZadustrWindow, Qt::white);
  text(p, QRect(kZadustrWindow.right() + 4, kZadustrWindow.top(), 30, kZadustrWindow.height()),
       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("В"), sans(12, true), Qt::black);
  // The slider's bed, then the output and the ground at the bottom.
  p.fillRect(kZadustrSlider.adjusted(-1, -1, 1, 1), face.darker(115));
  leadDown(p, kZadustrOutput.x(), kZadustrOutput.y(), kZadustrSize.height() - 1);
  post(p, kZadustrOutput, kSignalRing);
  text(p, QRect(kZadustrOutput.x() + 6, 94, 24, 12), Qt::AlignLeft, QStringLiteral("вых"), sans(7.5), Qt::black);
  post(p, kZadustrGround, kGroundRing);
  return image;
}

QImage reg() {
  QImage image = layout2::pictures::block(kRegSize, QColor(240, 160, 240), QStringLiteral("регулятор"), kNameHeight);
  QPainter p(&image);
  crisp(p);
  // The window of the transfer function in a magenta border.
  p.fillRect(kRegWindow.adjusted(-2, -2, 2, 2), QColor(160, 0, 160));
  p.fillRect(kRegWindow, Qt::white);
  input(p, kRegSetpoint, QStringLiteral("+"), QColor(200, 0, 0));
  input(p, kRegFeedback, QStringLiteral("−"), QColor(0, 0, 200));
  leadAcross(p, kRegOutput.x(), kRegSize.width() - 1, kRegOutput.y());
  post(p, kRegOutput, kSignalRing);
  post(p, kRegGround, kGroundRing);
  return image;
}

QImage object() {
  QImage image =
      layout2::pictures::block(kObjectSize, QColor(150, 230, 240), QStringLiteral("объект регулирования"), kNameHeight);
  QPainter p(&image);
  crisp(p);
  // The transfer function in a white box on the signal's way from the input to the output.
  const QRect box(36, 26, 142, 66);
  const int row = kObjectInput.y();
  p.setPen(QPen(kInk, 1));
  p.drawLine(kObjectInput.x(), row, box.left() - 1, row);
  p.drawLine(box.right() + 1, row, kObjectOutput.x(), row);
  shell::drawing::arrowHead(p, QPointF(box.left(), row + 0.5), QPointF(1, 0), kInk, 5, 2.25);
  p.setBrush(Qt::white);
  p.drawRect(box);
  p.setBrush(Qt::NoBrush);
  forms::paintFormula(p, formulas::kObject, QRectF(box).adjusted(2, 2, -2, -2), Qt::AlignCenter, kInk);
  input(p, kObjectInput, QString(), kInk);
  leadAcross(p, kObjectOutput.x(), kObjectSize.width() - 1, kObjectOutput.y());
  post(p, kObjectOutput, kSignalRing);
  post(p, kObjectGround, kGroundRing);
  return image;
}

namespace {

// The loop switch SA inside its dotted rectangle: a post on either side, the blade from the left
// post lying on the right one (closed) or raised from it (open).
QImage loopSwitch(bool closed) {
  QImage image = shell::drawing::blank(kSaSize, Qt::white);
  QPainter p(&image);
  crisp(p);
  p.setPen(QPen(QColor(96, 96, 96), 1, Qt::DotLine));
  p.drawRect(QRect(1, 1, kSaSize.width() - 3, kSaSize.height() - 3));
  text(p, QRect(0, 30, kSaSize.width(), 14), Qt::AlignCenter, QStringLiteral("SA"), sans(8.25, true), Qt::black);
  const QPoint left(9, kSaRow), right(kSaSize.width() - 10, kSaRow);
  shell::drawing::knifeSwitch(p, kSaSize.width(), left, right, closed ? right - QPoint(0, 3) : QPoint(right.x() - 6, 6),
                              QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  return image;
}

}  // namespace

QImage sa() { return loopSwitch(true); }
QImage sa2() { return loopSwitch(false); }

QImage osc() {
  layout2::pictures::OscFront front;
  front.size = kOscSize;
  front.screen = QColor(0, 255, 255);
  front.grid = QColor(0, 0, 255);
  front.inputs = {"1", "2", "0"};
  front.groundPost = kOscGroundPost;
  front.scaleButton = false;
  front.sweepSwitch = false;
  return layout2::pictures::osc(front);
}

QImage regulatorFormula(RegulatorType type) {
  return forms::renderFormula(formulas::kRegulator[type], kFrSize, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

QImage t1T2() { return labelPair(kT1T2Size, formulas::kLabelT1, formulas::kLabelT2, 40, 18); }
QImage kT() { return labelPair(kKTSize, formulas::kLabelK, formulas::kLabelT, 40, 15); }
QImage tau() { return forms::renderFormula(formulas::kTau, kTauSize, kFrameGround); }

QImage seconds() {
  QImage image = shell::drawing::blank(kSecondsSize, kFrameGround);
  QPainter p(&image);
  crisp(p);
  text(p, image.rect(), Qt::AlignCenter, QStringLiteral("сек"), sans(6.5), Qt::black);
  return image;
}

}  // namespace wendolt::pictures
