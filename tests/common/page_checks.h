// What the laboratories' tests read off a page the same way: printed texts measured in the
// screen's own units, the calls a screen recorded, which of its pictures and controls it shows,
// and whether the student can still see its printing.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/numbers.h"
#include "forms/screen.h"

namespace course_test {

// Printed text measured in a screen's user units, from the font it was printed in.
struct PageUnits {
  double twipsX, twipsY;  // twips a unit across and down

  double widthOf(const forms::FontSpec& font, const QString& text) const {
    return QFontMetricsF(forms::font(font)).horizontalAdvance(text) * 15.0 / twipsX;
  }
  double widthOf(const forms::DrawOp& op) const { return widthOf(op.font, op.text); }
  double lineHeightOf(const forms::FontSpec& font) const {
    return QFontMetricsF(forms::font(font)).height() * 15.0 / twipsY;
  }
  // The box a print's ink may take, one line high: its trailing blanks left out, since they may
  // reach a picture placed after them or the page's edge.
  QRectF boxOf(const forms::DrawOp& op) const {
    QString inked = op.text;
    while (inked.endsWith(QLatin1Char(' '))) inked.chop(1);
    return QRectF(op.x1, op.y1, widthOf(op.font, inked), lineHeightOf(op.font));
  }
};

// Whether a pixel of a picture within one pixel of `at` passes `test` (a colour of a curve).
template <class Test>
bool colourNear(const QImage& image, QPointF at, Test test) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
      if (image.rect().contains(p) && test(image.pixelColor(p))) return true;
    }
  return false;
}

// The recorded calls of one kind, in the order they were made.
inline std::vector<forms::DrawOp> recorded(const forms::Canvas& canvas, forms::DrawOp::Kind kind) {
  std::vector<forms::DrawOp> found;
  for (const forms::DrawOp& op : canvas.recording())
    if (op.kind == kind) found.push_back(op);
  return found;
}

// Everything a stand shows lies across its window: each shown control between the window's left
// and right edges, and each line drawn, with half its width, left of the right edge.
inline void expectDrawnInsideTheWindow(const forms::Screen& stand) {
  const double right = stand.scaleWidth();
  for (const forms::Control* control : stand.controls())
    if (control->visible()) {
      EXPECT_GE(control->Left(), 0) << control->name().toStdString();
      EXPECT_LE(control->Left() + control->Width(), right) << control->name().toStdString();
    }
  for (const forms::DrawOp& op : recorded(stand, forms::DrawOp::Line))
    EXPECT_LT(stand.toPixelX(std::max(op.x1, op.x2)) + op.width / 2.0, stand.toPixelX(right))
        << op.x1 << ", " << op.y1 << " to " << op.x2 << ", " << op.y2;
}

// The last text printed with its top left corner at (x, y).
inline std::optional<QString> printedAt(const forms::Canvas& screen, double x, double y) {
  const auto& ops = screen.recording();
  for (auto it = ops.rbegin(); it != ops.rend(); ++it)
    if (it->kind == forms::DrawOp::Print && it->x1 == x && it->y1 == y) return it->text;
  return std::nullopt;
}

// Lines of one colour in the order they were drawn.
inline std::vector<forms::DrawOp> linesOf(const forms::Canvas& screen, const QColor& color) {
  std::vector<forms::DrawOp> lines;
  for (const forms::DrawOp& op : screen.recording())
    if (op.kind == forms::DrawOp::Line && op.color == color) lines.push_back(op);
  return lines;
}

// The first print of exactly `text`.
inline std::optional<forms::DrawOp> printed(const forms::Canvas& canvas, const QString& text) {
  for (const forms::DrawOp& op : recorded(canvas, forms::DrawOp::Print))
    if (op.text == text) return op;
  return std::nullopt;
}

// "стр. N" as the page frame prints it.
inline bool showsPageNumber(const forms::Canvas& canvas, int page) {
  const QStringList texts = canvas.printedTexts();
  for (int i = 0; i + 1 < texts.size(); ++i)
    if (texts[i] == QStringLiteral("стр.") && texts[i + 1] == forms::plainNumber(page)) return true;
  return false;
}

// A page frame as the first two prints of a page: "стр." at (x, 1) in black, upright 14-point type,
// bold or not, and the page's number going on right after it.
inline void expectPageFrame(const std::vector<forms::DrawOp>& prints, const PageUnits& units, double x, int page,
                            bool bold) {
  ASSERT_GE(prints.size(), 2u);
  const forms::DrawOp& label = prints[0];
  EXPECT_EQ(label.text, "стр.");
  EXPECT_EQ(label.x1, x);
  EXPECT_EQ(label.y1, 1);
  EXPECT_EQ(label.color, QColor(0, 0, 0));
  EXPECT_EQ(label.font.points, 14);
  EXPECT_EQ(label.font.bold, bold);
  EXPECT_FALSE(label.font.italic || label.font.underline);
  EXPECT_EQ(prints[1].text, forms::plainNumber(page));
  EXPECT_NEAR(prints[1].x1, x + units.widthOf(label), 1e-9);
  EXPECT_EQ(prints[1].y1, 1);
}

// A fixed text of a page as it must stand: colour, type and place.
struct FixedText {
  int page;
  QString text;
  QColor color;
  double points;
  bool bold, italic, underline;
  double x;                 // -1: a run going on along its line
  std::optional<double> y;  // where the page sets it
};

// The print of a fixed text against what it must be.
inline void expectPrintedAs(const forms::DrawOp& op, const FixedText& want) {
  EXPECT_EQ(op.color, want.color);
  EXPECT_EQ(op.font.points, want.points);
  EXPECT_EQ(op.font.bold, want.bold);
  EXPECT_EQ(op.font.italic, want.italic);
  EXPECT_EQ(op.font.underline, want.underline);
  if (want.x >= 0) {
    EXPECT_EQ(op.x1, want.x);
  } else {
    EXPECT_GT(op.x1, 0);
  }
  if (want.y) {
    EXPECT_EQ(op.y1, *want.y);
  }
}

// Every fixed text on its page (`open` shows and draws a page of `screen`) as it must stand.
inline void expectFixedTexts(const std::vector<FixedText>& texts, const forms::Canvas& screen,
                             const std::function<void(int)>& open) {
  for (const FixedText& want : texts) {
    SCOPED_TRACE(testing::Message() << want.page << ": " << want.text.toStdString());
    open(want.page);
    const std::optional<forms::DrawOp> op = printed(screen, want.text);
    ASSERT_TRUE(op.has_value());
    expectPrintedAs(*op, want);
  }
}

// Texts each printed on its page (`open` shows and draws a page of `screen`), whatever their type:
// where a manual puts a passage whose look is tested where the passage lives.
inline void expectPrintedOnTheirPages(const std::vector<std::pair<int, QString>>& texts, const forms::Canvas& screen,
                                      const std::function<void(int)>& open) {
  for (const auto& [page, text] : texts) {
    SCOPED_TRACE(testing::Message() << page << ": " << text.toStdString());
    open(page);
    EXPECT_TRUE(printed(screen, text).has_value());
  }
}

// A run of a page that goes on along its line: the print after `before` on `page` (`after`, or
// any print when `after` is null).
struct RunOnLine {
  int page;
  QString before, after;
};

// Every such run starts where the print before it ends, on the same line (`open` shows and draws
// a page of `screen`).
inline void expectRunsContinueTheirLine(const std::vector<RunOnLine>& runs, const forms::Canvas& screen,
                                        const PageUnits& units, const std::function<void(int)>& open) {
  for (const RunOnLine& run : runs) {
    SCOPED_TRACE(testing::Message() << run.page << ": " << run.before.toStdString());
    open(run.page);
    const std::vector<forms::DrawOp> all = recorded(screen, forms::DrawOp::Print);
    const auto before =
        std::find_if(all.begin(), all.end(), [&](const forms::DrawOp& op) { return op.text == run.before; });
    ASSERT_NE(before, all.end());
    ASSERT_NE(before + 1, all.end());
    if (!run.after.isNull()) {
      EXPECT_EQ((before + 1)->text, run.after);
    }
    EXPECT_NEAR((before + 1)->x1, before->x1 + units.widthOf(*before), 1e-9);
    EXPECT_EQ((before + 1)->y1, before->y1);
  }
}

// A picture in a page's running line, on the page drawn now: it stands `dx` and `dy` from the
// print position (where the print `textBefore` ends, or the left edge when it starts the line) and
// the print `textAfter` goes on along the same line `gapAfter` units right of it.
inline void expectPictureInLine(const forms::Canvas& page, const PageUnits& units, const forms::Image& picture,
                                const QString& textBefore, const QString& textAfter, double dx, double dy,
                                double gapAfter = 1) {
  const std::optional<forms::DrawOp> after = printed(page, textAfter);
  ASSERT_TRUE(after.has_value());
  double x = 0;
  if (!textBefore.isEmpty()) {
    const std::optional<forms::DrawOp> before = printed(page, textBefore);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->y1, after->y1);
    x = before->x1 + units.widthOf(*before);
  }
  EXPECT_NEAR(picture.Left(), x + dx, 1e-9);
  EXPECT_NEAR(picture.Top(), after->y1 + dy, 1e-9);
  EXPECT_NEAR(after->x1, picture.Left() + picture.Width() + gapAfter, 1e-9);
}

// The names of the pictures now visible.
inline std::set<std::string> visibleOf(const std::map<std::string, forms::Image*>& pictures) {
  std::set<std::string> shown;
  for (const auto& [name, image] : pictures)
    if (image->visible()) shown.insert(name);
  return shown;
}

// The boxes of the pictures shown, each checked to lie across the page within `right` and above
// `bottom` (page units).
inline std::vector<QRectF> shownPictureBoxes(const std::map<std::string, forms::Image*>& pictures, double right,
                                             double bottom) {
  std::vector<QRectF> shown;
  for (const auto& [name, image] : pictures) {
    if (!image->visible()) continue;
    const QRectF r(image->Left(), image->Top(), image->Width(), image->Height());
    EXPECT_GE(r.left(), 0) << name;
    EXPECT_LE(r.right(), right) << name;
    EXPECT_LE(r.bottom(), bottom) << name;
    shown.push_back(r);
  }
  return shown;
}

// Which of the named controls of a screen are visible; every name must be one of its controls.
inline QSet<QString> visibleControls(const forms::Screen& screen, const QStringList& names) {
  QSet<QString> shown;
  for (const QString& name : names) {
    forms::Control* c = screen.control(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    if (c && c->visible()) shown << name;
  }
  return shown;
}

// A set of control names, and the same as one sorted line that prints well in a failure.
inline QSet<QString> nameSet(std::initializer_list<const char*> names) {
  QSet<QString> s;
  for (const char* n : names) s << QString::fromLatin1(n);
  return s;
}
inline std::string listed(const QSet<QString>& names) {
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted.join(", ").toStdString();
}

// What the student sees: every print with ink keeps at least two pixels of its colour a
// character on the rendered screen, so that nothing placed or shown after it wiped it.
inline void expectPrintsVisible(forms::Screen& screen, const PageUnits& units) {
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 90;
  };
  const QImage shown = screen.render();
  for (const forms::DrawOp& op : recorded(screen, forms::DrawOp::Print)) {
    if (op.text.trimmed().isEmpty()) continue;
    const QRect r = QRectF(screen.toPixelX(op.x1), screen.toPixelY(op.y1), screen.toPixelX(units.widthOf(op)),
                           screen.toPixelY(units.lineHeightOf(op.font)))
                        .toAlignedRect()
                        .intersected(shown.rect());
    int inked = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) inked += near(shown.pixelColor(x, y), op.color) ? 1 : 0;
    EXPECT_GE(inked, 2 * op.text.trimmed().size()) << op.text.toStdString();
  }
}

}  // namespace course_test
