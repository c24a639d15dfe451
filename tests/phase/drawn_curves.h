// The curves of a figure as a student sees them, held against where their equations put them:
// every stretch of every curve shows in its colour, so that no run stops short of the point it runs
// into and no closed curve is left open, and its ink is centred on the curve, so that no curve is
// drawn a pixel off its place.
//
// The test gives the curves in the order the figure draws them, each as points in the picture's
// pixels joined by straight runs. Where a curve drawn later in another colour runs over one, the
// one under it is not looked for (the later curve covers it there); where another curve of the same
// colour runs close by, its ink could stand in for a missing stretch, and no check can tell them
// apart there, as no student could.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace derivon_test {

enum class Hue { Red, Blue, Green, Black };

// How strongly a pixel shows a hue over the white or the pale yellow ground of the book: 0 for the
// ground or another hue, about 1 for the full colour.
inline double strength(Hue hue, QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  double s = 0;
  switch (hue) {
    case Hue::Red:
      s = (r - std::max(g, b)) / 220.0;
      break;
    case Hue::Blue:
      s = (b - std::max(r, g)) / 220.0;
      break;
    case Hue::Green:
      s = (g - std::max(r, b)) / 110.0;
      break;
    case Hue::Black:
      s = std::max({r, g, b}) - std::min({r, g, b}) < 70 ? 1 - std::max({r, g, b}) / 255.0 : 0;
      break;
  }
  return std::clamp(s, 0.0, 1.0);
}

// Whether a pixel shows the hue, an antialiased edge of the curve included.
inline bool shows(Hue hue, QRgb pixel) { return strength(hue, pixel) > 0.25; }

// A curve a figure should show, in the order the figure draws it. A curve that is not followed
// (a dashed line, a dot) is there only for what it covers and what it stands next to.
struct ExpectedCurve {
  std::string name;
  Hue hue;
  double width;  // of the pen, pixels
  std::vector<QPointF> points;
  bool followed = true;
};

// How near a figure's ink lies to where its curves are expected, in pixels.
struct Tolerance {
  double found = 1.5;      // a pixel of the curve's colour within this of each sample
  double offCentre = 0.5;  // the median distance of the ink's centre from the curve
};
// One-pixel lines drawn without smoothing: a pixel may be left out where a run steps diagonally,
// and a line's ink may lie up to half a pixel off either side of it.
inline constexpr Tolerance kPixelLines{2.0, 0.75};

namespace detail {

struct Sample {
  QPointF at, normal;
};

// Points every half pixel along a curve, with the normal of the run each lies on.
inline std::vector<Sample> samplesOf(const std::vector<QPointF>& points) {
  std::vector<Sample> samples;
  if (points.size() == 1) samples.push_back({points.front(), QPointF(0, 1)});
  for (std::size_t i = 1; i < points.size(); ++i) {
    const QPointF d = points[i] - points[i - 1];
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) continue;
    const QPointF normal(-d.y() / length, d.x() / length);
    const int n = std::max(1, int(std::ceil(length / 0.5)));
    for (int k = 0; k < n; ++k) samples.push_back({points[i - 1] + d * (double(k) / n), normal});
    if (i + 1 == points.size()) samples.push_back({points[i], normal});
  }
  return samples;
}

// Pixels of a picture, each holding a value, with nothing outside it.
template <class T>
struct Raster {
  QSize size;
  std::vector<T> values;
  Raster(QSize s, T fill) : size(s), values(std::size_t(s.width()) * s.height(), fill) {}
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.width() && y < size.height(); }
  T& at(int x, int y) { return values[std::size_t(y) * size.width() + x]; }
  T get(QPointF p, T outside) const {
    const int x = int(std::floor(p.x())), y = int(std::floor(p.y()));
    return contains(x, y) ? values[std::size_t(y) * size.width() + x] : outside;
  }
  // Every pixel whose centre lies within `radius` of `centre`.
  template <class F>
  void around(QPointF centre, double radius, F f) {
    for (int y = int(std::floor(centre.y() - radius)); y <= int(std::ceil(centre.y() + radius)); ++y)
      for (int x = int(std::floor(centre.x() - radius)); x <= int(std::ceil(centre.x() + radius)); ++x)
        if (contains(x, y) && std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius) f(at(x, y));
  }
};

}  // namespace detail

// What became of one curve on the picture.
struct CurveOnPicture {
  int onPicture = 0;      // samples that lie on the picture
  int looked = 0;         // of them, samples no later curve covers, looked for
  int missed = 0;         // samples with no pixel of the curve's colour near them
  double longestGap = 0;  // pixels along the curve, the longest run of missed samples
  QPointF gapAt;          // where that run starts
  int centred = 0;        // samples whose ink was measured for its centre
  double medianOff = 0;   // pixels between the ink's centre and the curve, their median
};

// Each curve of `curves` on `picture`, looked for where it lies inside `area` (the whole picture
// when empty).
inline std::vector<CurveOnPicture> curvesOnPicture(const QImage& picture, const std::vector<ExpectedCurve>& curves,
                                                   QRect area = {}, Tolerance tolerance = {}) {
  using detail::Raster;
  using detail::Sample;
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect inside = (area.isEmpty() ? image.rect() : area & image.rect()).adjusted(2, 2, -2, -2);
  std::vector<std::vector<Sample>> samples;
  for (const ExpectedCurve& c : curves) samples.push_back(detail::samplesOf(c.points));
  // Which curve alone comes near each pixel, by colour (-1 none, -2 more than one).
  constexpr int kNone = -1, kMany = -2;
  std::vector<Raster<int>> nearOnly(4, Raster<int>(image.size(), kNone));
  for (std::size_t i = 0; i < curves.size(); ++i)
    for (const Sample& s : samples[i])
      nearOnly[int(curves[i].hue)].around(s.at, curves[i].width / 2 + 3.5, [i](int& owner) {
        if (owner == kNone) owner = int(i);
        if (owner != int(i)) owner = kMany;
      });
  // Where the curves drawn after the one looked for lie, by colour.
  std::vector<Raster<char>> later(4, Raster<char>(image.size(), 0));
  std::vector<CurveOnPicture> found(curves.size());
  for (std::size_t i = curves.size(); i-- > 0;) {
    const ExpectedCurve& curve = curves[i];
    CurveOnPicture& f = found[i];
    std::vector<double> offsets;
    double along = 0, gapFrom = -1;  // pixels along the curve: to the sample, to the gap's first one
    QPointF gapStart;
    for (std::size_t k = 0; k < samples[i].size(); ++k) {
      const Sample& s = samples[i][k];
      if (k > 0) along += std::hypot(s.at.x() - samples[i][k - 1].at.x(), s.at.y() - samples[i][k - 1].at.y());
      if (!curve.followed || !inside.contains(int(std::floor(s.at.x())), int(std::floor(s.at.y())))) {
        gapFrom = -1;
        continue;
      }
      ++f.onPicture;
      bool covered = false;
      for (int h = 0; h < 4; ++h) covered |= h != int(curve.hue) && later[h].get(s.at, 0);
      if (covered) {
        gapFrom = -1;
        continue;
      }
      ++f.looked;
      bool shown = false;
      double weight = 0, moment = 0;
      for (int y = int(std::floor(s.at.y() - 3)); y <= int(std::ceil(s.at.y() + 3)); ++y)
        for (int x = int(std::floor(s.at.x() - 3)); x <= int(std::ceil(s.at.x() + 3)); ++x) {
          if (!image.rect().contains(x, y)) continue;
          const QPointF centre(x + 0.5, y + 0.5);
          const QPointF d = centre - s.at;
          const double distance = std::hypot(d.x(), d.y());
          const QRgb pixel = image.pixel(x, y);
          if (distance <= tolerance.found && shows(curve.hue, pixel)) shown = true;
          if (distance <= 2.5) {
            const double w = strength(curve.hue, pixel);
            weight += w;
            moment += w * (d.x() * s.normal.x() + d.y() * s.normal.y());
          }
        }
      if (!shown) {
        ++f.missed;
        if (gapFrom < 0) {
          gapFrom = along;
          gapStart = s.at;
        }
        if (along - gapFrom + 0.5 > f.longestGap) {
          f.longestGap = along - gapFrom + 0.5;
          f.gapAt = gapStart;
        }
        continue;
      }
      gapFrom = -1;
      if (nearOnly[int(curve.hue)].get(s.at, kMany) == int(i) && weight >= 0.5) offsets.push_back(moment / weight);
    }
    if (!offsets.empty()) {
      for (double& o : offsets) o = std::fabs(o);
      std::nth_element(offsets.begin(), offsets.begin() + offsets.size() / 2, offsets.end());
      f.centred = int(offsets.size());
      f.medianOff = offsets[offsets.size() / 2];
    }
    for (const Sample& s : samples[i])
      later[int(curve.hue)].around(s.at, curve.width / 2 + tolerance.found, [](char& on) { on = 1; });
  }
  return found;
}

// Every followed curve shows whole, centred on where its equation puts it.
inline void expectCurvesFollowed(const std::string& figure, const QImage& image,
                                 const std::vector<ExpectedCurve>& curves, QRect area = {}, Tolerance tolerance = {}) {
  const std::vector<CurveOnPicture> found = curvesOnPicture(image, curves, area, tolerance);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i].followed) continue;
    const CurveOnPicture& f = found[i];
    const std::string name = figure + ", " + curves[i].name;
    EXPECT_GT(f.onPicture, 0) << name << ": no stretch of it lies on the picture";
    EXPECT_EQ(f.missed, 0) << name << ": " << f.missed << " of " << f.looked << " samples show no ink, the longest gap "
                           << f.longestGap << " px from " << f.gapAt.x() << "," << f.gapAt.y();
    if (f.centred >= 10) {
      EXPECT_LE(f.medianOff, tolerance.offCentre) << name << ": its ink lies " << f.medianOff << " px off the curve";
    }
  }
}

}  // namespace derivon_test
