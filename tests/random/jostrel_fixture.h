// Driving Jostrel as a student does: clicks on its controls by name, timer ticks, and what the
// screens drew.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "forms/numbers.h"
#include "labs/random/program.h"
#include "labs/random/statl.h"
#include "labs/random/statobr.h"
#include "labs/random/statogl_l.h"
#include "labs/random/statogl_t.h"
#include "labs/random/statst.h"
#include "labs/random/statt.h"
#include "labs/random/statvibvar.h"
#include "labs/random/statvopr.h"
#include "labs/random/tessamor.h"
#include "tests/common/page_checks.h"
#include "tests/common/program_test.h"

namespace jostrel_test {

using course_test::click;
using course_test::showsPageNumber;

// A control's place in its screen's units.
inline QRectF placeOf(const forms::Control& c) { return QRectF(c.Left(), c.Top(), c.Width(), c.Height()); }

// Where the glyphs of a print are inked, each character's box, in its screen's units.
inline std::vector<QRectF> glyphBoxes(const forms::Screen& screen, const forms::DrawOp& op) {
  const QFontMetricsF metrics(forms::font(op.font));
  std::vector<QRectF> boxes;
  for (int i = 0; i < op.text.size(); ++i) {
    if (op.text[i].isSpace()) continue;
    const QRectF ink = metrics.tightBoundingRect(op.text.mid(i, 1))
                           .translated(metrics.horizontalAdvance(op.text.left(i)), metrics.ascent());
    // Less half a pixel all round: the antialiased rim of neighbouring glyphs may share a pixel.
    const QRectF core = ink.adjusted(0.5, 0.5, -0.5, -0.5);
    boxes.emplace_back(op.x1 + screen.fromPixelX(core.left()), op.y1 + screen.fromPixelY(core.top()),
                       screen.fromPixelX(core.width()), screen.fromPixelY(core.height()));
  }
  return boxes;
}

// What keeps a student from reading a page: a print running off the screen or onto one of the
// pictures and controls shown or the arrows, or two prints inked on one another, or a picture
// off the screen, on another or on the arrows.
inline QStringList layoutProblems(const forms::Screen& screen, const std::vector<const forms::Control*>& pictures,
                                  const shell::Arrows& arrows) {
  QStringList problems;
  const QRectF page(0, 0, screen.scaleWidth(), screen.scaleHeight());
  std::vector<const forms::Control*> obstacles = pictures;
  for (const forms::Control* a : {arrows.forward, arrows.back, arrows.home})
    if (a) obstacles.push_back(a);
  std::vector<std::pair<std::vector<QRectF>, QString>> prints;
  for (const forms::DrawOp& op : screen.recording()) {
    if (op.kind != forms::DrawOp::Print || op.text.trimmed().isEmpty()) continue;
    const std::vector<QRectF> glyphs = glyphBoxes(screen, op);
    QRectF box;
    for (const QRectF& g : glyphs) box |= g;
    const QString what = QStringLiteral("\"%1\"").arg(op.text);
    if (!page.contains(box)) problems << what + QStringLiteral(" runs off the screen");
    for (const forms::Control* c : obstacles)
      if (box.intersects(placeOf(*c))) problems << what + QStringLiteral(" lies on ") + c->name();
    for (const auto& [other, text] : prints) {
      bool touch = false;
      for (const QRectF& g : glyphs)
        for (const QRectF& h : other) touch = touch || g.intersects(h);
      if (touch) problems << what + QStringLiteral(" lies on \"") + text + QLatin1Char('"');
    }
    prints.emplace_back(glyphs, op.text);
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QRectF r = placeOf(*pictures[i]).adjusted(0.1, 0.1, -0.1, -0.1);
    if (!page.contains(r)) problems << pictures[i]->name() + QStringLiteral(" runs off the screen");
    for (const forms::Control* other : obstacles)
      if (other != pictures[i] && r.intersects(placeOf(*other)))
        problems << pictures[i]->name() + QStringLiteral(" lies on ") + other->name();
  }
  return problems;
}

class Jostrel : public course_test::ProgramTest<jostrel::Program> {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    forms::pinRandomSeed(std::nullopt);
  }

  // From the title to the keypad (lab page 19) through the lab contents.
  jostrel::StatVibVar& openKeypad() {
    student.openLabPage(program.plan().keypad);
    EXPECT_EQ(top(), &program.statvibvar());
    return program.statvibvar();
  }

  // The stand at work (lab page 20) for a variant, with the realisation length of list item
  // `lengthItem` (100 k + 100), in its initial state.
  jostrel::Statst& openStand(int variant, int lengthItem = 0) {
    openKeypad();
    student.typeVariant(variant);
    program.statvibvar().List1->setListIndex(lengthItem);
    click(program.statvibvar(), "Comm1");
    EXPECT_EQ(top(), &program.statst());
    return program.statst();
  }
};

}  // namespace jostrel_test
