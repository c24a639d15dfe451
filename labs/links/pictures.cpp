#include "labs/links/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "forms/numeric.h"
#include "shell/drawing.h"
#include "shell/title_art.h"

// Stand geometry. The stand's unit is 1.896 twips across and 1.359 down and a pixel is 15 twips,
// so an offset of d units is d * 0.1264 pixels across and d * 0.0906 down. The pictures sit at
// whole pixels (Osc at 376, 16; Gen at 64, 336; iszv at 416, 312), so the wires' ends fall in
// each picture at:
//   Gen:  right edge GR = round(506.33 + 1740.51) = 2247 -> 220.02 px;
//         output YG = round(3708.61 + 655) = 4364 -> 59.38 px; ground 4756 -> 94.89 px;
//         indicator XI = 1306, YI = 3889, box 520 x 260 -> x 101.1..166.8, y 16.3..39.9.
//   iszv: left edge IL = 3291 -> -0.02 px, right edge IR = 5419 -> 268.96 px;
//         probe YA = 4404 -> 87.00 px, generator wire YG + 130 = 4494 -> 95.16 px,
//         output YB = 4494 -> 95.16 px; grounds 4837 -> 126.23 px and 4821 -> 124.78 px.
//   Osc:  left edge OL = 2975 -> 0.04 px; input 1 Y1 = 2542 -> 214.31 px,
//         input 2 Y2 = 2720 -> 230.43 px; ground OG = 3055 -> 10.15 px at the bottom edge.
// A 2-pixel wire covers at most the rows (columns) next to its position, so each lead is drawn
// 3 pixels thick around the rounded position.
// Controls over the pictures, twips / 15 minus the picture's place: stup (1080, 5280) and
// imp (1080, 5760), 17 x 17 -> (8, 16) and (8, 48); Slider1 (2160, 5760), 110 x 34 -> (80, 48);
// Pf(i) top 5280, left 7440..7800, right up to 9435 twips -> x 80..213, y 40..85 in iszv;
// ustzven (7200, 6240), 169 x 25 -> (64, 104).

namespace quorrel::pictures {

namespace {

constexpr double kPxPerUnitX = 1.896 / 15.0;
constexpr double kPxPerUnitY = 1.359 / 15.0;

using shell::drawing::crisp;
using shell::drawing::raised;
using shell::drawing::sans;
using shell::drawing::serif;
using shell::drawing::text;

using shell::drawing::clamp;
using shell::drawing::kGroundRing;
using shell::drawing::kSignalRing;
using shell::drawing::leadAcross;
using shell::drawing::leadDown;
using shell::drawing::sunken;

// The stand's posts, 4 pixels in radius.
void post(QPainter& p, QPoint centre, const QColor& ring) { shell::drawing::post(p, centre, ring, 4); }

}  // namespace

TimeMarkEnds timeMarkEnds(int yNul, float rowHeight) {
  const double bottom = yNul + 3.9 * rowHeight, length = 20;
  const double middle = double(forms::single(bottom)) - length / 2;
  const double half = std::round(length * kPxPerUnitY) / kPxPerUnitY / 2;
  return {forms::single(middle + half), forms::single(middle - half)};
}

QImage osc() {
  QImage image = shell::drawing::panel(kOscSize, QColor(0, 96, 64));
  QPainter p(&image);
  crisp(p);

  // The screen's bezel and the blue gridded screen where the stand draws its own: the corner
  // X0 = Osc.Left + 58, Y0 = Osc.Top + 184 units, 21 columns of 130 units and 11 rows of 180.
  p.fillRect(QRect(3, 12, 355, 189), QColor(24, 24, 24));
  p.setPen(QColor(0, 160, 110));
  p.drawRect(QRect(2, 11, 356, 190));
  p.fillRect(kOscScreen, QColor(0, 0, 255));
  const double x0 = 58 * kPxPerUnitX;
  const double y0 = 184 * kPxPerUnitY;
  p.setPen(Qt::black);
  for (int i = 0; i <= 21; ++i) {
    const double x = x0 + i * 130 * kPxPerUnitX;
    p.drawLine(QLineF(x, y0, x, y0 + 1980 * kPxPerUnitY));
  }
  for (int j = 0; j <= 11; ++j) {
    const double y = y0 + j * 180 * kPxPerUnitY;
    p.drawLine(QLineF(x0, y, x0 + 2730 * kPxPerUnitX, y));
  }

  // Inputs 1 and 2 on the left edge, the common 0 on the bottom edge.
  const QColor kLabel(255, 255, 160);
  leadAcross(p, kOscInput1.x(), 9, kOscInput1.y());
  leadAcross(p, kOscInput2.x(), 9, kOscInput2.y());
  leadDown(p, kOscGround.x(), 244, kOscGround.y());
  post(p, QPoint(9, kOscInput1.y()), kSignalRing);
  post(p, QPoint(9, kOscInput2.y()), kSignalRing);
  post(p, QPoint(kOscGround.x(), 243), kGroundRing);
  const QFont small = sans(7.5, true);
  text(p, QRect(16, kOscInput1.y() - 7, 10, 14), Qt::AlignLeft | Qt::AlignVCenter, "1", small, kLabel);
  text(p, QRect(16, kOscInput2.y() - 7, 10, 14), Qt::AlignLeft | Qt::AlignVCenter, "2", small, kLabel);
  text(p, QRect(17, 236, 10, 14), Qt::AlignLeft | Qt::AlignVCenter, "0", small, kLabel);

  // Name plate.
  text(p, QRect(40, 204, 200, 24), Qt::AlignCenter, QStringLiteral("ОСЦИЛЛОГРАФ"), sans(13.5, true), kLabel);
  text(p, QRect(40, 227, 200, 16), Qt::AlignCenter, QStringLiteral("двухлучевой"), sans(9, true), kLabel);

  // Knobs and the mains lamp.
  for (int i = 0; i < 2; ++i) {
    const QPoint c(270 + 36 * i, 222);
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(c, 11, 11);
    p.setBrush(QColor(120, 120, 120));
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(c, c + QPoint(0, -10));
  }
  text(p, QRect(258, 236, 24, 14), Qt::AlignCenter, QStringLiteral("Y"), small, kLabel);
  text(p, QRect(294, 236, 24, 14), Qt::AlignCenter, QStringLiteral("X"), small, kLabel);
  p.setPen(Qt::black);
  p.setBrush(QColor(255, 64, 0));
  p.drawEllipse(QPoint(346, 222), 5, 5);
  text(p, QRect(332, 234, 30, 14), Qt::AlignCenter, QStringLiteral("сеть"), small, kLabel);
  return image;
}

QImage gen() {
  const QColor kPanel(204, 196, 240);  // lavender
  QImage image = shell::drawing::panel(kGenSize, kPanel);
  QPainter p(&image);
  crisp(p);

  // Sockets of the step and impulse buttons; the stand's buttons cover the faces.
  for (const QRect& face : {kGenStepButton, kGenImpulseButton}) {
    sunken(p, face, QColor(192, 192, 192));
    raised(p, face, QColor(192, 192, 192));
  }
  p.setPen(QPen(Qt::black, 2));
  const int s = kGenStepButton.bottom() - 1;  // step: low, a front, high
  p.drawPolyline(QPolygon({QPoint(31, s), QPoint(39, s), QPoint(39, s - 12), QPoint(51, s - 12)}));
  const int b = kGenImpulseButton.bottom() - 1;  // impulse: low, a narrow pulse, low
  p.drawPolyline(
      QPolygon({QPoint(31, b), QPoint(38, b), QPoint(38, b - 12), QPoint(44, b - 12), QPoint(44, b), QPoint(51, b)}));

  // The amplitude indicator and its unit.
  sunken(p, kGenIndicator, QColor(0, 128, 0));
  text(p, QRect(kGenIndicator.right() + 4, kGenIndicator.top(), 20, kGenIndicator.height()),
       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("В"), sans(12, true), Qt::black);
  text(p, QRect(56, kGenIndicator.top(), 42, kGenIndicator.height()), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("U ="), sans(9, true), Qt::black);

  // The slider's track with its scale, under the slider control.
  sunken(p, kGenSlider, kPanel.darker(110));
  const int groove = kGenSlider.center().y();
  p.fillRect(QRect(kGenSlider.left() + 8, groove - 1, kGenSlider.width() - 16, 3), QColor(64, 64, 64));
  p.setPen(Qt::black);
  for (int i = 0; i <= 10; ++i) {
    const int x = kGenSlider.left() + 8 + i * (kGenSlider.width() - 17) / 10;
    p.drawLine(x, groove + 6, x, groove + (i % 5 == 0 ? 12 : 9));
  }

  // Output and ground terminals at the right edge.
  leadAcross(p, 212, kGenOutput.x(), kGenOutput.y());
  leadAcross(p, 212, kGenGround.x(), kGenGround.y());
  post(p, QPoint(208, kGenOutput.y()), kSignalRing);
  post(p, QPoint(208, kGenGround.y()), kGroundRing);
  const QFont small = sans(7.5, true);
  text(p, QRect(194, kGenOutput.y() - 19, 26, 12), Qt::AlignCenter, QStringLiteral("вых"), small, Qt::black);
  text(p, QRect(194, kGenGround.y() - 19, 26, 12), Qt::AlignCenter, QStringLiteral("0"), small, Qt::black);

  // The heading across the top, the slider's caption below its track, the mains lamp.
  text(p, QRect(30, 1, 160, 14), Qt::AlignCenter, QStringLiteral("генератор сигналов"), sans(8.25, true),
       QColor(0, 0, 128));
  text(p, QRect(kGenSlider.left(), kGenSlider.bottom() + 3, kGenSlider.width(), 12), Qt::AlignCenter,
       QStringLiteral("амплитуда"), small, Qt::black);
  p.setPen(Qt::black);
  p.setBrush(QColor(255, 64, 0));
  p.drawEllipse(QPoint(16, 92), 4, 4);
  p.setBrush(Qt::NoBrush);
  text(p, QRect(24, 86, 30, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("сеть"), small, Qt::black);
  return image;
}

QImage iszv() {
  QImage image = shell::drawing::panel(kIszvSize, QColor(150, 232, 232));  // cyan
  QPainter p(&image);
  crisp(p);

  text(p, QRect(0, 6, kIszvSize.width(), 22), Qt::AlignCenter, QStringLiteral("исследуемое звено"), sans(12, true),
       QColor(128, 0, 0));

  // W(p) beside the white window the transfer-function pictures appear in.
  text(p, QRect(14, 44, kIszvFormula.left() - 18, 34), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("W(p) ="),
       serif(14, false, true), Qt::black);
  sunken(p, kIszvFormula, Qt::white);

  // The key under the link switch button.
  p.fillRect(kIszvKey.adjusted(-3, -3, 3, 3), QColor(96, 96, 96));
  raised(p, kIszvKey, QColor(192, 192, 192), 2);
  text(p, kIszvKey, Qt::AlignCenter, QStringLiteral("Установка звена"), sans(9.75, true), Qt::black);

  // Input: one clamp with two leads, for the oscilloscope's probe and the generator's wire.
  leadAcross(p, kIszvProbe.x(), 4, kIszvProbe.y());
  leadAcross(p, kIszvInput.x(), 4, kIszvInput.y());
  clamp(p, QRect(QPoint(4, kIszvProbe.y() - 4), QPoint(12, kIszvInput.y() + 4)));
  post(p, QPoint(8, (kIszvProbe.y() + kIszvInput.y()) / 2), kSignalRing);
  leadAcross(p, kIszvGroundIn.x(), 8, kIszvGroundIn.y());
  post(p, QPoint(9, kIszvGroundIn.y()), kGroundRing);

  // Output and its ground at the right edge.
  leadAcross(p, 262, kIszvOutput.x(), kIszvOutput.y());
  leadAcross(p, 262, kIszvGroundOut.x(), kIszvGroundOut.y());
  post(p, QPoint(259, kIszvOutput.y()), kSignalRing);
  post(p, QPoint(259, kIszvGroundOut.y()), kGroundRing);

  const QFont small = sans(7.5, true);
  text(p, QRect(3, 68, 24, 12), Qt::AlignLeft, QStringLiteral("вх"), small, Qt::black);
  text(p, QRect(238, 78, 26, 12), Qt::AlignRight, QStringLiteral("вых"), small, Qt::black);
  return image;
}

QImage titleArt() {
  // The plaque: blue band, green band, light green field. The doors are ЛАБОРАТОРИЯ at (200, 304)
  // and ТЕОРИЯ at (448, 304), each 129 x 33 pixels (Cmd1 and Cmd2 at 3000 and 6720, 4560 twips,
  // 1935 x 495).
  const shell::TitlePicture picture{.size = kTitleSize,
                                    .plaque = QRect(16, 14, 718, 426),
                                    .field = QColor(200, 255, 200),
                                    .greenBand = true,
                                    .emblemCentre = QPoint(148, 148),
                                    .emblemRadius = 106,
                                    .topicBox = QRect(276, 44, 446, 116),
                                    .topic = QStringLiteral("ДИНАМИЧЕСКИЕ ЗВЕНЬЯ\nИ ИХ ХАРАКТЕРИСТИКИ"),
                                    .topicFont = serif(25, true, true),
                                    .topicColour = QColor(0, 0, 255),
                                    .rules = QPoint(296, 168),
                                    .rulesWidth = 406,
                                    .doors = {QRect(200, 304, 129, 33), QRect(448, 304, 129, 33)},
                                    .doorMargin = 12};
  QImage image = shell::drawTitlePicture(picture);

  // The subject under the rules.
  QPainter p(&image);
  crisp(p);
  text(p, QRect(276, 190, 446, 44), Qt::AlignCenter, QStringLiteral("временные характеристики"), serif(22, false, true),
       Qt::black);
  return image;
}

}  // namespace quorrel::pictures
