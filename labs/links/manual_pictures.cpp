#include "labs/links/manual_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <QSlider>
#include <algorithm>

#include "forms/fonts.h"
#include "forms/formula.h"
#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/links/formulas.h"
#include "labs/links/module.h"
#include "labs/links/variants.h"
#include "shell/drawing.h"

namespace quorrel::manual_pictures {

namespace {

// The stand's scale and where its device pictures lie on it (twips).
constexpr double kStandTwipsX = 1.896;
constexpr double kStandTwipsY = 1.359;
constexpr double kOscLeftTwips = 5640, kOscTopTwips = 240;
constexpr double kGenLeftTwips = 960, kGenTopTwips = 5040;
constexpr double kIszvLeftTwips = 6240, kIszvTopTwips = 4680;

// The oscilloscope's screen in the stand's units, as the stand computes it: the corner is
// Osc.Left + 58, Osc.Top + 184 (32-bit floats), the zero line 7 rows of 180 below the top.
float oscX0() { return forms::single(kOscLeftTwips / kStandTwipsX + 58); }
float oscY0() { return forms::single(kOscTopTwips / kStandTwipsY + 184); }
int beamStart() { return forms::toInt16(oscX0() + 10.0); }
int beamEnd() { return forms::toInt16(oscX0() + 2729.0); }

const QColor kInputBeam(255, 96, 255);
const QColor kOutputBeam(255, 255, 255);
const QColor kZeroLine(0, 255, 0);
const QColor kTimeMark(220, 220, 0);
const QColor kButtonFace(192, 192, 192);

// A stroke as the stand's screen draws it: no smoothing, flat ends; a stroke shorter than a
// pixel lights its end point, so that the strokes of successive steps join into one trace.
void stroke(QPainter& p, QPointF a, QPointF b, const QColor& color, int width) {
  QPen pen(color);
  pen.setWidth(width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  if (QLineF(a, b).length() < 1.0)
    p.drawPoint(b);
  else
    p.drawLine(a, b);
}

using shell::drawing::button;

}  // namespace

double osclPixelX(double standX) { return standX * kStandTwipsX / 15.0 - kOscLeftTwips / 15.0; }
double osclPixelY(double standY) { return standY * kStandTwipsY / 15.0 - kOscTopTwips / 15.0; }

int osclBeamX(int step) { return beamStart() + 5 * step; }
int osclZeroY() { return forms::toInt16(forms::single(1980.0 / 11) * 7.0 + oscY0()); }

QImage zveno() {
  QImage image = pictures::iszv();
  QPainter p(&image);
  // The proportional link, the one the stand starts with: Pf(0) at (7800, 5280) twips.
  const formulas::FormulaPicture& k = formulas::pf(0);
  forms::paintFormula(p, k.resource,
                      QRectF((7800 - kIszvLeftTwips) / 15, (5280 - kIszvTopTwips) / 15, k.width, k.height));
  // The link switch key, as the stand's command button over the drawn key shows it.
  const QRect key = pictures::kIszvKey;
  button(p, key, kButtonFace);
  p.setFont(forms::font(forms::kSansSerif, 9.75, true));
  p.setPen(Qt::black);
  p.drawText(key, Qt::AlignCenter, QStringLiteral("Установка звена"));
  return image;
}

QImage gener() {
  QImage image = pictures::gen();
  QPainter p(&image);
  // The stand's initial state: step on (red), impulse off (grey).
  button(p, pictures::kGenStepButton, QColor(220, 0, 0));
  button(p, pictures::kGenImpulseButton, kButtonFace);

  // The indicator's reading, where the stand prints it: (XI + 50, Gen.Top + 180) units, 14 pt, white.
  const double genLeft = kGenLeftTwips / kStandTwipsX, genTop = kGenTopTwips / kStandTwipsY;
  const double xi = forms::roundHalfEven(genLeft + 800);
  const QFont f = forms::font(forms::kSansSerif, 14);
  p.setFont(f);
  p.setPen(Qt::white);
  const QPointF at((xi + 50) * kStandTwipsX / 15 - kGenLeftTwips / 15,
                   (genTop + 180) * kStandTwipsY / 15 - kGenTopTwips / 15);
  p.drawText(at + QPointF(0, QFontMetricsF(f).ascent()), forms::format00(0));

  // The amplitude slider at 0: the same control the stand lays over the track.
  QSlider slider(Qt::Horizontal);
  slider.setRange(0, 100);
  slider.setTickPosition(QSlider::TicksBelow);
  slider.setTickInterval(10);
  slider.setValue(0);
  slider.resize(pictures::kGenSlider.size());
  p.end();
  slider.render(&image, pictures::kGenSlider.topLeft(), QRegion(), QWidget::DrawChildren);
  return image;
}

QImage oscl() {
  QImage image = pictures::osc();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  auto at = [](double x, double y) { return QPointF(osclPixelX(x), osclPixelY(y)); };

  const LinkParameters parameters = variantParameters(kOsclVariant).value();
  const int yNul = osclZeroY();
  const std::int16_t masht = 90;  // the step's scale, units per volt
  const pictures::TimeMarkEnds mark = pictures::timeMarkEnds(yNul, forms::single(1980.0 / 11));
  auto timeMark = [&](int x) { stroke(p, at(x, mark.bottom), at(x, mark.top), kTimeMark, 2); };

  // "Работа": the input takes the amplitude and the start mark is drawn at the beam.
  Model model;
  model.TipZv = kOsclLink;
  model.Napr = kOsclStep;
  model.Vhod = kOsclStep;
  timeMark(osclBeamX(0));

  // "Пуск": one step per tick until the beam reaches the right edge of the screen.
  float inputBefore = 0, outputBefore = 0;
  for (int k = 1; osclBeamX(k) < beamEnd(); ++k) {
    const int x = osclBeamX(k);
    model.Zveno(parameters);
    const bool mark = model.Takt();
    stroke(p, at(x, yNul), at(x, yNul), kZeroLine, 1);
    if (mark) timeMark(x);
    const float input = model.Vhod;
    const float output = clippedOutput(model.Vyhod, masht);
    stroke(p, at(x, forms::single(yNul - masht * double(inputBefore))),
           at(x, forms::single(yNul - masht * double(input))), kInputBeam, 2);
    stroke(p, at(x, forms::single(yNul - masht * double(outputBefore))),
           at(x, forms::single(yNul - masht * double(output))), kOutputBeam, 2);
    inputBefore = input;
    outputBefore = output;
  }
  return image;
}

QImage rKl() { return shell::drawing::arrowKeys(kRKlSize, design::kPageBack); }

QImage pf(int i) {
  // The four formulas stand in one list, so they share one type size: the largest with which
  // each of them fits its picture.
  double pixelsPerEm = 1e9;
  for (const formulas::FormulaPicture& f : formulas::kManualPf) {
    const QSizeF em = forms::formulaSize(f.resource, 1.0);
    if (em.isEmpty()) continue;
    const double margin = 2 * forms::kFormulaMargin;
    pixelsPerEm = std::min({pixelsPerEm, (f.width - margin) / em.width(), (f.height - margin) / em.height()});
  }
  const formulas::FormulaPicture& f = formulas::manualPf(i);
  QImage image(f.width, f.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const QSizeF size = forms::formulaSize(f.resource, pixelsPerEm);
  if (size.isEmpty()) return image;
  QPainter p(&image);
  const QSizeF margin(forms::kFormulaMargin, forms::kFormulaMargin);
  const QRectF box(QPointF(0, (f.height - size.height()) / 2) - QPointF(margin.width(), margin.height()),
                   size + 2 * margin);
  forms::paintFormula(p, f.resource, box, Qt::AlignLeft | Qt::AlignVCenter);
  return image;
}

}  // namespace quorrel::manual_pictures
