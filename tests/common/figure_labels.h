// The labels of a figure as a student reads them: each one clear of every other ink of its
// figure (axes and their arrowheads, curves, lines, the other labels) by a margin of ground, and
// the figure's curves whole under them.
//
// A figure is painted once whole and once more for each of its labels with that label left out
// (shell::plane::LabelCensus): the pixels that differ are the label's, and its ink box, widened
// by the margin, must hold nothing but the label and the ground.
//
// It is painted four times more with every label left out, every name reporting that it stands
// nowhere, far off the picture: beyond each of its corners in turn. What the figure drew from
// where its names stand, a clip round a name or a curve stopped short of one, is drawn whole
// there. What runs to a name (a leader) runs off the picture towards another corner each time,
// and what spans from a point of the figure to a name covers another quarter each time: ink that
// at least two of the four paintings hold alike, and alike all round it, is the figure's own (a
// leader's end at its point is not: the leaders come in from other sides). Every pixel of it must hold
// ink in the whole figure too: a pixel the names turn into bare ground was erased for them (by a
// patch of ground, a clip, a shortened run). Where a name covers the ink with its own, that is
// the name's glyph; ink the names add is theirs to add.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "shell/plane.h"

namespace course_test {

// One figure of a book or quiz: how to paint it, the ground its labels stand on, and, for a
// figure painted as part of a larger picture, the part of the picture it takes.
struct LabelledFigure {
  std::string name;
  std::function<QImage()> paint;
  QColor ground;
  QRect area = {};  // the whole picture when empty
  // Ink a label may touch, where no place within reach of its point is clear of it (the lines of
  // a grid finer than the labels); the figure's test names it.
  std::function<bool(QPoint)> mayTouch = {};
};

// What is wrong with one label of a figure: empty when it stands clear.
struct LabelFault {
  int label;
  QRect ink;
  QString what;
};

// The faults of every label of `figure` that lies in its area: a label that leaves no ink, or
// whose ink box widened by `margin` pixels holds ink that is not the label's.
inline std::vector<LabelFault> labelFaults(const LabelledFigure& figure, int margin = 2) {
  shell::plane::LabelCensus census;
  census.restart();
  const QImage whole = figure.paint().convertToFormat(QImage::Format_RGB32);
  const int labels = census.count();
  const QRect area = figure.area.isEmpty() ? whole.rect() : figure.area;
  const QRgb ground = figure.ground.rgb() | 0xff000000u;
  std::vector<LabelFault> faults;
  for (int i = 0; i < labels; ++i) {
    census.restart(i);
    const QImage without = figure.paint().convertToFormat(QImage::Format_RGB32);
    std::vector<bool> own(std::size_t(whole.width()) * whole.height(), false);
    QRect ink;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        if (whole.pixel(x, y) != without.pixel(x, y) && whole.pixel(x, y) != ground) {
          own[std::size_t(y) * whole.width() + x] = true;
          ink |= QRect(x, y, 1, 1);
        }
    if (ink.isEmpty()) {
      faults.push_back({i, ink, QStringLiteral("leaves no ink")});
      continue;
    }
    if (!area.intersects(ink)) continue;
    const QRect widened = ink.adjusted(-margin, -margin, margin, margin) & whole.rect();
    QRect foreign;
    for (int y = widened.top(); y <= widened.bottom(); ++y)
      for (int x = widened.left(); x <= widened.right(); ++x)
        if (!own[std::size_t(y) * whole.width() + x] && whole.pixel(x, y) != ground &&
            !(figure.mayTouch && figure.mayTouch(QPoint(x, y))))
          foreign |= QRect(x, y, 1, 1);
    if (!foreign.isEmpty())
      faults.push_back({i, ink,
                        QStringLiteral("other ink at %1,%2 %3x%4")
                            .arg(foreign.x())
                            .arg(foreign.y())
                            .arg(foreign.width())
                            .arg(foreign.height())});
  }
  return faults;
}

// The ink of a figure without its names that its names erase: the pixels of its area that hold
// the figure's own ink without the labels and bare ground with them.
struct ErasedInk {
  int pixels = 0;
  QRect box;  // the box round them
};

inline ErasedInk erasedUnderLabels(const LabelledFigure& figure) {
  shell::plane::LabelCensus census;
  census.restart();
  const QImage whole = figure.paint().convertToFormat(QImage::Format_RGB32);
  const double far = 1e5;
  std::vector<QImage> bare;
  for (QPointF nowhere : {QPointF(-far, -far), QPointF(far, -far), QPointF(far, far), QPointF(-far, far)}) {
    census.restartWithoutLabels(nowhere);
    bare.push_back(figure.paint().convertToFormat(QImage::Format_RGB32));
  }
  const QRect area = figure.area.isEmpty() ? whole.rect() : figure.area & whole.rect();
  const QRgb ground = figure.ground.rgb() | 0xff000000u;
  // Ink that two of the paintings without the labels hold alike, and alike all round it (where
  // the leaders to a name meet at its point, each comes in from another side).
  const auto alikeAround = [&](const QImage& a, const QImage& b, int x, int y) {
    for (int v = std::max(0, y - 1); v <= std::min(a.height() - 1, y + 1); ++v)
      for (int u = std::max(0, x - 1); u <= std::min(a.width() - 1, x + 1); ++u)
        if (a.pixel(u, v) != b.pixel(u, v)) return false;
    return true;
  };
  const auto figuresOwn = [&](int x, int y) {
    for (std::size_t i = 0; i < bare.size(); ++i)
      for (std::size_t j = i + 1; j < bare.size(); ++j)
        if (bare[i].pixel(x, y) != ground && alikeAround(bare[i], bare[j], x, y)) return true;
    return false;
  };
  ErasedInk erased;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (whole.pixel(x, y) == ground && figuresOwn(x, y)) {
        ++erased.pixels;
        erased.box |= QRect(x, y, 1, 1);
      }
  return erased;
}

// Every label of every figure stands clear, and no curve of the figure gives way to a label.
inline void expectLabelsClear(const std::vector<LabelledFigure>& figures, int margin = 2) {
  for (const LabelledFigure& figure : figures) {
    SCOPED_TRACE(figure.name);
    for (const LabelFault& f : labelFaults(figure, margin))
      ADD_FAILURE() << figure.name << ": label " << f.label << " with its ink at " << f.ink.x() << "," << f.ink.y()
                    << " " << f.ink.width() << "x" << f.ink.height() << ": " << f.what.toStdString();
    const ErasedInk erased = erasedUnderLabels(figure);
    if (erased.pixels > 0)
      ADD_FAILURE() << figure.name << ": " << erased.pixels
                    << " pixels of ink without the labels are ground with them, in " << erased.box.x() << ","
                    << erased.box.y() << " " << erased.box.width() << "x" << erased.box.height();
  }
}

}  // namespace course_test
