#include "labs/layout2/bench_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "forms/formula.h"
#include "shell/drawing.h"

// Where the stand's wires meet the pictures. The stand's unit is 1.896 twips across and 1.359
// down and a pixel is 15 twips, so d units are d * 0.1264 pixels across and d * 0.0906 down.
// With the designed places (units: Zadustr 0, 618.1; US 379.75, 2737.31; NE 1772.15, 2737.31;
// object 3164.56, 2737.31; Volt 1265.82, 1942.61; Osc 2658.23, 0) the wires of the stand end at:
//   Zadustr: output (562, 1874): x 71.0 px, 1.8 px below the bottom; ground 1028: x 129.9.
//   US:      setting input (404, 3460): 3.1, 65.5; feedback input (412, 3674): 4.1, 84.9;
//            output (1232, 3460): 107.7, 65.5; ground 1246: x 109.5 at the bottom.
//   NE:      input (1812, 3460): 5.0, 65.5; output (2622, 3460): 107.4, 65.5;
//            voltmeter lead (2668, 3283): 113.2, 49.4; ground 2639: x 109.6 at the bottom.
//   object:  input (3202, 3460): 4.7, 65.5; dx/dt (4638, 3107): right edge, 33.5;
//            x to the oscilloscope (4638, 3377): right edge, 58.0; x to the feedback
//            (4647, 3452): right edge, 64.8; ground 4561: x 176.5 at the bottom.
//   Volt:    ground (1412, 2493): 18.5, 49.9; lead (1768, 2493): 63.5, 49.9;
//            reading box (1326, 2073) to (1836, 2313): 7.6..72.1, 11.8..33.6.
//   Osc:     inputs Y 2758, X 2868 and 0 2982 on y 1957: x 12.6, 26.5, 40.9 at y 177.3;
//            ground 4876: x 280.3 at the bottom; screen (2738.2, 180) to (4823.2, 1630):
//            10.1..273.7, 16.3..147.7, framed on the pixels 10 and 273, 16 and 147; lamps (3789, 1740): 142.9, 157.6
//            and 169.5.
// Controls over the pictures (twips / 15 less the picture's place): Slider1 at (8, 48) in
// Zadustr, KN at (109, 91); UstKU and UstNE at (24, 64) in US and NE, 65 x 33; the printed gain
// at (45, 33) in US (38.9 after "возврат"), the printed type at (56.9, 35.3) in NE; lupa (62, 159),
// Regim (90, 158), KH_P (200, 166) and VK_Raz (259, 160) in Osc.

namespace layout2::pictures {

namespace {

using shell::drawing::crisp;
using shell::drawing::sans;
using shell::drawing::serif;
using shell::drawing::text;

using shell::drawing::clamp;
using shell::drawing::kGroundRing;
using shell::drawing::kSignalRing;
using shell::drawing::leadAcross;
using shell::drawing::leadDown;
using shell::drawing::post;
using shell::drawing::sunken;

}  // namespace

void window(QPainter& p, const QRect& inner, const QColor& border) {
  p.fillRect(inner.adjusted(-2, -2, 2, 2), border);
  p.fillRect(inner, Qt::white);
}

// ---- Pieces of the bench ----

QImage block(QSize size, const QColor& face, const QString& name, int nameHeight) {
  QImage image = shell::drawing::panel(size, face);
  QPainter p(&image);
  crisp(p);
  p.setPen(face.darker(170));
  p.drawRect(QRect(3, 3, size.width() - 7, size.height() - 7));
  if (!name.isEmpty())
    text(p, QRect(4, 3, size.width() - 8, nameHeight), Qt::AlignCenter | Qt::TextWordWrap, name, sans(8.25, true),
         QColor(0, 0, 96));
  return image;
}

void input(QPainter& p, int row) {
  leadAcross(p, 0, 9, row);
  post(p, QPoint(9, row), kSignalRing);
}

void groundPost(QPainter& p, QPoint terminal, int postY) {
  leadDown(p, terminal.x(), postY, terminal.y());
  post(p, QPoint(terminal.x(), postY), kGroundRing);
}

// ---- The bench ----

QImage zadustr(const QString& quantity, bool signSwitch) {
  const QColor face(255, 225, 90);
  QImage image = block(kZadustrSize, face);
  QPainter p(&image);
  crisp(p);

  // The reading: a white window followed by the unit.
  sunken(p, kZadustrWindow, Qt::white);
  text(p, QRect(kZadustrWindow.right() + 4, kZadustrWindow.top(), 30, kZadustrWindow.height()),
       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("В"), sans(12, true), Qt::black);
  if (!quantity.isEmpty())
    text(p, QRect(6, kZadustrWindow.top(), 30, kZadustrWindow.height()), Qt::AlignLeft | Qt::AlignVCenter, quantity,
         serif(12, false, true), Qt::black);

  // The slider's bed.
  p.fillRect(kZadustrSlider.adjusted(-1, -1, 1, 1), face.darker(115));

  // The name, and the sign switch's symbol around KN.
  text(p, QRect(4, 3, 134, 12), Qt::AlignCenter, QStringLiteral("задающее устройство"), sans(7.5, true),
       QColor(0, 0, 96));
  if (signSwitch) {
    const QRect sw(kZadustrSign, kToggleSize);
    sunken(p, sw.adjusted(1, 1, -1, -1), QColor(160, 160, 160));
    text(p, QRect(sw.left() - 4, sw.top() - 14, 10, 13), Qt::AlignCenter, QStringLiteral("+"), sans(11, true),
         QColor(200, 0, 0));
    text(p, QRect(sw.left() + 8, sw.top() - 14, 10, 13), Qt::AlignCenter, QStringLiteral("−"), sans(11, true),
         QColor(0, 0, 200));
    text(p, QRect(sw.left() - 40, sw.top(), 37, kToggleSize.height()), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("знак"), sans(7.5), Qt::black);
  }

  // Output and ground at the bottom edge.
  leadDown(p, kZadustrOutput.x(), 104, kZadustrOutput.y());
  post(p, QPoint(kZadustrOutput.x(), 104), kSignalRing);
  groundPost(p, kZadustrGround, 104);
  text(p, QRect(kZadustrOutput.x() + 6, 98, 24, 12), Qt::AlignLeft, QStringLiteral("вых"), sans(7.5), Qt::black);
  return image;
}

QImage volt() {
  QImage image = shell::drawing::panel(kVoltSize, QColor(192, 192, 192));
  QPainter p(&image);
  crisp(p);
  sunken(p, kVoltWindow, Qt::white);
  // The two terminals at the bottom and the letter V between them.
  for (const QPoint& t : {kVoltGround, kVoltLead}) {
    leadDown(p, t.x(), t.y(), kVoltSize.height() - 1);
    post(p, t, t == kVoltGround ? kGroundRing : QColor(0, 170, 0));
  }
  text(p, QRect(26, 36, 32, 17), Qt::AlignCenter, QStringLiteral("V"), sans(11, true), Qt::black);
  return image;
}

QImage us() { return us({{kUsInputSetting.y(), false}, {kUsInputFeedback.y(), true}}); }

QImage us(std::initializer_list<AmplifierInput> inputs) {
  QImage image = block(kBlockSize, QColor(150, 215, 150), QStringLiteral("усилитель"), 20);
  QPainter p(&image);
  crisp(p);

  // Ku beside its window (blue border).
  window(p, kUsWindow, QColor(0, 0, 255));
  text(p, QRect(8, kUsWindow.top(), kUsWindow.left() - 11, kUsWindow.height()), Qt::AlignRight | Qt::AlignVCenter,
       QStringLiteral("Ку"), serif(12, true, true), Qt::black);

  // A triangle, the amplifier's sign, between the inputs and the output.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(0, 90, 0), 1.5));
  p.drawPolygon(QPolygonF({QPointF(92, 56), QPointF(92, 76), QPointF(102, 66)}));
  p.setRenderHint(QPainter::Antialiasing, false);

  // Inputs on the left, each marked + or − above its lead; the output on the right.
  for (const AmplifierInput& in : inputs) {
    input(p, in.row);
    text(p, QRect(14, in.row - 14, 10, 12), Qt::AlignCenter, in.negative ? QStringLiteral("−") : QStringLiteral("+"),
         sans(9, true), in.negative ? QColor(0, 0, 200) : QColor(200, 0, 0));
  }
  clamp(p, QRect(104, kUsOutput.y() - 6, 11, 12));
  post(p, QPoint(111, kUsOutput.y()), kSignalRing, 2);
  groundPost(p, kBlockGround, 99);
  return image;
}

QImage ne(const char* characteristic) {
  QImage image = block(kBlockSize, QColor(255, 240, 120), QStringLiteral("нелинейный элемент"), 24);
  QPainter p(&image);
  crisp(p);

  // The characteristic's name beside the window of the element type.
  window(p, kNeWindow, QColor(96, 96, 96));
  forms::paintFormula(p, characteristic, QRectF(8, kNeWindow.top() + 1, kNeWindow.left() - 12, kNeWindow.height() - 2),
                      Qt::AlignRight | Qt::AlignVCenter);

  // Input on the left; on the right one clamp holds the wire to the plant and the voltmeter's lead.
  input(p, kNeInput.y());
  clamp(p, QRect(103, kNeVoltmeter.y() - 4, 12, kNeOutput.y() - kNeVoltmeter.y() + 9));
  post(p, QPoint(110, kNeVoltmeter.y() + 2), kSignalRing, 2);
  post(p, QPoint(111, kNeOutput.y()), kSignalRing, 2);
  groundPost(p, kBlockGround, 99);
  return image;
}

QImage object() {
  QImage image = block(kObjectSize, QColor(150, 230, 240));
  QPainter p(&image);
  crisp(p);
  // The name to the left, so that dx/dt can be written above its terminal's line.
  text(p, QRect(4, 3, 142, 16), Qt::AlignCenter, QStringLiteral("объект регулирования"), sans(8.25, true),
       QColor(0, 0, 96));

  // The block diagram: the lag Ko / (To p + 1), then the integrator 1 / p.
  const QRect lag(22, 46, 62, 38);
  const QRect integrator(108, 50, 30, 30);
  const int row = kObjectInput.y();
  const QColor ink(0, 0, 128);
  const auto head = [&p, &ink](QPointF tip) { shell::drawing::arrowHead(p, tip, QPointF(1, 0), ink, 5, 2.25); };
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::white);
  p.drawRect(lag);
  p.drawRect(integrator);
  p.setBrush(Qt::NoBrush);
  forms::paintFormula(p, kObjLag, QRectF(lag).adjusted(1, 1, -1, -1), Qt::AlignCenter, ink);
  forms::paintFormula(p, kObjInt, QRectF(integrator).adjusted(2, 2, -2, -2), Qt::AlignCenter, ink);
  p.setPen(QPen(ink, 1));
  p.drawLine(12, row, lag.left() - 1, row);
  head(QPointF(lag.left(), row + 0.5));
  p.drawLine(lag.right() + 1, row, integrator.left() - 1, row);
  head(QPointF(integrator.left(), row + 0.5));
  // dx/dt is taken between the blocks; x after the integrator.
  const int tap = 96;
  p.drawLine(tap, row, tap, kObjectDxDt.y());
  p.drawLine(tap, kObjectDxDt.y(), 176, kObjectDxDt.y());
  p.setBrush(ink);
  p.drawEllipse(QPoint(tap, row), 2, 2);
  p.setBrush(Qt::NoBrush);
  p.drawLine(integrator.right() + 1, row - 3, 176, row - 3);
  head(QPointF(176, kObjectDxDt.y() + 0.5));
  head(QPointF(176, row - 2.5));
  forms::paintFormula(p, kObjDxDt, QRectF(148, 5, 28, 27), Qt::AlignCenter, ink);
  forms::paintFormula(p, kObjX, QRectF(156, 44, 14, 16), Qt::AlignCenter, ink);

  // Terminals: input on the left, dx/dt and x on the right, ground at the bottom.
  input(p, kObjectInput.y());
  leadAcross(p, 178, kObjectSize.width() - 1, kObjectDxDt.y());
  post(p, QPoint(179, kObjectDxDt.y()), kSignalRing);
  clamp(p, QRect(175, kObjectXScope.y() - 4, 10, kObjectXLoop.y() - kObjectXScope.y() + 8));
  post(p, QPoint(180, (kObjectXScope.y() + kObjectXLoop.y()) / 2), kSignalRing, 2);
  groundPost(p, kObjectGround, 96);
  return image;
}

namespace {
const QColor kOscCase(0, 110, 70);
const QColor kOscLabel(255, 255, 170);
}  // namespace

QImage oscilloscopeCase(const OscFront& front) {
  QImage image = shell::drawing::panel(front.size, kOscCase);
  QPainter p(&image);
  crisp(p);
  text(p, QRect(10, 1, 264, 15), Qt::AlignCenter, QStringLiteral("ОСЦИЛЛОГРАФ"), sans(8.25, true), kOscLabel);

  // The screen in its bezel, with the grid of 16 by 8 the stand draws on it; the last line each
  // way is the frame's.
  p.fillRect(kOscScreen.adjusted(-3, -3, 4, 4), QColor(24, 24, 24));
  p.fillRect(kOscScreen, front.screen);
  p.setPen(front.grid);
  for (int i = 0; i <= 16; ++i) {
    const int x = kOscScreen.left() + int(std::lround(i * kOscScreen.width() / 16.0));
    p.drawLine(x, kOscScreen.top(), x, kOscScreen.bottom() + 1);
  }
  for (int j = 0; j <= 8; ++j) {
    const int y = kOscScreen.top() + int(std::lround(j * kOscScreen.height() / 8.0));
    p.drawLine(kOscScreen.left(), y, kOscScreen.right() + 1, y);
  }

  // The ground terminal.
  groundPost(p, QPoint(front.groundPost.x(), front.size.height() - 1), front.groundPost.y());
  return image;
}

QImage osc() { return osc(OscFront{}); }

QImage osc(const OscFront& front) {
  const QColor kCase = kOscCase;
  const QColor kLabel = kOscLabel;
  QImage image = oscilloscopeCase(front);
  QPainter p(&image);
  crisp(p);

  // The three inputs under the screen, the last one the ground's.
  const QFont small = sans(7, true);
  const std::array<QPoint, 3> inputs{kOscInputY, kOscInputX, kOscInputZero};
  for (int k = 0; k < 3; ++k) {
    const QPoint at = inputs[k];
    leadDown(p, at.x(), 171, front.size.height() - 1);
    post(p, QPoint(at.x(), 171), k == 2 ? kGroundRing : kSignalRing);
    text(p, QRect(at.x() - 6, 152, 12, 12), Qt::AlignCenter, QString::fromLatin1(front.inputs[k]), small, kLabel);
  }

  // The panel: the places of the scale button, the mode button with its lamps, the start button
  // and the sweep switch (the stand puts its buttons on them).
  if (front.scaleButton) {
    const QRect lupaBed(kOscLupa, kLupaSize);
    p.fillRect(lupaBed.adjusted(-1, -1, 1, 1), kCase.darker(160));
  }
  const QRect regimBed(kOscRegim, kModeKeySize);
  p.fillRect(regimBed.adjusted(-1, -1, 1, 1), kCase.darker(160));
  for (int k = 0; k < 2; ++k) {
    const QRect lamp(kOscLamp.x() - 1, kOscLamp.y() + 12 * k - 1, 6, 4);
    p.fillRect(lamp, QColor(30, 30, 30));
  }
  text(p, QRect(kOscLamp.x() + 7, kOscLamp.y() - 5, 30, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("непр"),
       small, kLabel);
  text(p, QRect(kOscLamp.x() + 7, kOscLamp.y() + 7, 30, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ждущ"),
       small, kLabel);
  text(p, QRect(kOscStart.x() - 10, kOscStart.y() - 13, 30, 11), Qt::AlignCenter, QStringLiteral("пуск"), small,
       kLabel);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kCase.darker(160));
  p.drawEllipse(QRectF(kOscStart.x() - 1.5, kOscStart.y() - 1.5, 12, 12));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  if (front.sweepSwitch) {
    text(p, QRect(kOscSweep.x() - 12, 148, 12, 11), Qt::AlignCenter, QStringLiteral("В"), small, kLabel);
    text(p, QRect(kOscSweep.x() - 12, 170, 12, 10), Qt::AlignCenter, QStringLiteral("0"), small, kLabel);
    text(p, QRect(kOscSweep.x() - 24, 159, 22, 11), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("разв"), small,
         kLabel);
    p.fillRect(QRect(kOscSweep - QPoint(1, 1), kToggleSize + QSize(2, 2)), kCase.darker(160));
  }
  return image;
}

// ---- Buttons and labels ----

namespace {

// A grey key of `size`: raised (light upper left) or sunken (dark upper left).
QImage greyKey(QSize size, bool sunkenLook) {
  QImage image = shell::drawing::blank(size, QColor(192, 192, 192));
  QPainter p(&image);
  const QRect r = image.rect();
  p.setPen(sunkenLook ? Qt::black : Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(sunkenLook ? Qt::white : Qt::black);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  return image;
}

// A square toggle, with a grey shadow inside its dark edge.
QImage toggle(bool sunkenLook) {
  QImage image = greyKey(kToggleSize, sunkenLook);
  QPainter p(&image);
  const QRect r = image.rect();
  p.setPen(QColor(128, 128, 128));
  if (sunkenLook) {
    p.drawLine(1, 1, r.right() - 1, 1);
    p.drawLine(1, 1, 1, r.bottom() - 1);
  } else {
    p.drawLine(1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, 1, r.right() - 1, r.bottom() - 1);
  }
  return image;
}

// A round grey key on the oscilloscope's green: pressed (dark upper left) or released.
QImage roundKey(bool pressed) {
  QImage image(kRoundKeySize, QImage::Format_RGB32);
  image.fill(QColor(0, 110, 70));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF r(0.5, 0.5, 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(192, 192, 192));
  p.drawEllipse(r);
  p.setPen(QPen(pressed ? QColor(40, 40, 40) : Qt::white, 1.2));
  p.drawArc(r, 45 * 16, 180 * 16);
  p.setPen(QPen(pressed ? Qt::white : QColor(40, 40, 40), 1.2));
  p.drawArc(r, 225 * 16, 180 * 16);
  return image;
}

QImage modeKey(bool sunkenLook) {
  QImage image = greyKey(kModeKeySize, sunkenLook);
  QPainter p(&image);
  crisp(p);
  const QRect r = image.rect();
  text(p, r.translated(sunkenLook ? 1 : 0, sunkenLook ? 1 : 0), Qt::AlignCenter, QStringLiteral("режим"),
       sans(7.5, true), Qt::black);
  return image;
}

QImage modeLabel(const QColor& back, const QString& words, double points) {
  QImage image(kInfoSize, QImage::Format_RGB32);
  image.fill(back);
  QPainter p(&image);
  crisp(p);
  p.setPen(Qt::black);
  p.drawRect(image.rect().adjusted(0, 0, -1, -1));
  text(p, image.rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, words, sans(points, true),
       Qt::black);
  return image;
}

}  // namespace

QImage knPl() { return toggle(false); }
QImage knMi() { return toggle(true); }
QImage khPu() { return roundKey(true); }
QImage khPv() { return roundKey(false); }
QImage regosu() { return modeKey(true); }
QImage regosv() { return modeKey(false); }
QImage info() { return modeLabel(QColor(255, 255, 0), QStringLiteral("Исходное\nположение"), 8.25); }
QImage info2() { return modeLabel(QColor(0, 255, 255), QStringLiteral("РАБОТА"), 11); }

QImage lupa() {
  QImage image(kLupaSize, QImage::Format_RGB32);
  image.fill(QColor(0, 170, 90));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 13.5));
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(200, 235, 255));
  p.drawEllipse(QPointF(6, 6), 4.2, 4.2);
  return image;
}

StandPictures stand() {
  StandPictures s;
  s.zadustr = zadustr();
  s.volt = volt();
  s.us = us();
  s.ne = ne();
  s.object = object();
  s.osc = osc();
  s.knPl = knPl();
  s.knMi = knMi();
  s.lupa = lupa();
  s.info = info();
  s.info2 = info2();
  s.sweep = {regosu(), regosv(), khPu(), khPv()};
  return s;
}

}  // namespace layout2::pictures
