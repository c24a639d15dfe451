// How Wendolt's books lay out a page, read off what a page screen recorded: where a printed
// line's glyphs lie, the line after a print, and every way a page may fail its student (a text
// off the page, over an arrow, into another text or under a picture).
#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "shell/page_frame.h"
#include "tests/common/page_checks.h"

namespace wendolt_test {

// The books' and the quiz's user scale: 200 x 200 units over 9480 x 6795 twips.
inline constexpr course_test::PageUnits kPageUnits{47.4, 33.975};

// Where a printed text's glyphs lie, in page units (the glyphs' box leaves out the leading
// blanks, so they are measured apart).
inline QRectF inkOf(const forms::DrawOp& op) {
  const QFontMetricsF metrics(forms::font(op.font));
  const QString glyphs = op.text.trimmed();
  const qsizetype leading = op.text.indexOf(glyphs);
  const QRectF ink =
      metrics.tightBoundingRect(glyphs).translated(metrics.horizontalAdvance(op.text.left(leading)), metrics.ascent());
  return QRectF(op.x1 + ink.left() * 15.0 / kPageUnits.twipsX, op.y1 + ink.top() * 15.0 / kPageUnits.twipsY,
                ink.width() * 15.0 / kPageUnits.twipsX, ink.height() * 15.0 / kPageUnits.twipsY);
}

// The line below a print, and where a print ends on its line.
inline double lineBelow(const forms::DrawOp& op) { return op.y1 + kPageUnits.lineHeightOf(op.font); }
inline double endOf(const forms::DrawOp& op) { return op.x1 + kPageUnits.widthOf(op); }

// The box of a control in page units.
inline QRectF boxOf(const forms::Control& c) { return QRectF(c.Left(), c.Top(), c.Width(), c.Height()); }

// How a page lies on its screen: what is wrong with it (a printed text off the page, 200 x 200
// units, or over one of its arrows; a text whose glyphs run into another's by more than a pixel,
// or more than two pixels into one of the shown pictures, whose white grounds may touch the
// lines beside them; a picture off the page or over an arrow), and the texts that run down past
// the arrows' top beside them.
struct PageLayout {
  QStringList problems;
  QStringList besideArrows;
};

inline PageLayout layoutOf(const forms::Canvas& screen, const shell::Arrows& arrows,
                           const std::vector<const forms::Control*>& shownPictures) {
  PageLayout layout;
  QStringList& problems = layout.problems;
  const std::vector<QRectF> arrowBoxes{boxOf(*arrows.forward), boxOf(*arrows.back), boxOf(*arrows.home)};
  const double arrowsTop = arrows.forward->Top();
  const double pixelX = 15.0 / kPageUnits.twipsX, pixelY = 15.0 / kPageUnits.twipsY;
  for (const forms::Control* picture : shownPictures) {
    const QRectF r = boxOf(*picture);
    if (r.left() < 0 || r.right() > 200.01 || r.bottom() > 200.01) problems << picture->name() + " off the page";
    for (const QRectF& arrow : arrowBoxes)
      if (r.intersects(arrow)) problems << picture->name() + " over an arrow";
  }
  std::vector<QRectF> inks;
  for (const forms::DrawOp& op : course_test::recorded(screen, forms::DrawOp::Print)) {
    QString inked = op.text;
    while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
    if (inked.isEmpty()) continue;
    const QString where = QStringLiteral("\"%1\"").arg(op.text);
    const QRectF line(op.x1, op.y1, kPageUnits.widthOf(op.font, inked), kPageUnits.lineHeightOf(op.font));
    if (line.left() < -0.01 || line.right() > 200.01 || line.bottom() > 200.01)
      problems << where + QStringLiteral(" off the page (ends at %1)").arg(line.right());
    for (const QRectF& arrow : arrowBoxes)
      if (line.intersects(arrow)) problems << where + " over an arrow";
    if (line.bottom() > arrowsTop) layout.besideArrows << op.text;
    const QRectF ink = inkOf(op);
    for (const QRectF& other : inks) {
      const QRectF overlap = ink.intersected(other);
      if (!overlap.isEmpty() && overlap.height() >= pixelY) problems << where + " runs into a text";
    }
    inks.push_back(ink);
    for (const forms::Control* picture : shownPictures)
      if (ink.intersects(boxOf(*picture).adjusted(2 * pixelX, 2 * pixelY, -2 * pixelX, -2 * pixelY)))
        problems << where + " runs under " + picture->name();
  }
  return layout;
}

}  // namespace wendolt_test
