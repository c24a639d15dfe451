// Derivon's theory book as a student opens it: from the title through the theory contents to a
// page, and what the page shows.
#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "derivon_fixture.h"
#include "tests/common/page_checks.h"

namespace derivon_test {

class TheoryBook : public Derivon {
 protected:
  derivon::Sunt1& book() { return program.sunt1(); }

  // From the title through the theory contents, then forward to `page`.
  void open(int page) {
    if (top() != &program.sun1()) click(*top(), "Pict3");
    ASSERT_EQ(top(), &program.sun1());
    click(program.sun1(), "Cmd2");
    program.suntogl().List1->setListIndex(page >= 18 ? 5 : page >= 11 ? 4 : 0);
    click(program.suntogl(), "Pict1");
    while (mod().NStrT < page && top() == &book()) click(book(), "Pict1");
    ASSERT_EQ(mod().NStrT, page);
    ASSERT_EQ(top(), &book());
  }

  // The names of the page pictures and demonstration controls now shown.
  QSet<QString> visiblePictures() {
    QStringList names{"Imf1", "Ris12n", "Ris13n", "sedlo", "Sh1", "Fram1", "Opt1", "Opt2", "Combat"};
    for (int k = 1; k <= 10; ++k) names << QStringLiteral("Imf2(%1)").arg(k);
    for (int i = 0; i <= 4; ++i) names << QStringLiteral("Lin(%1)").arg(i);
    return course_test::visibleControls(book(), names);
  }

  std::vector<forms::DrawOp> points(const QColor& color) {
    std::vector<forms::DrawOp> found = course_test::recorded(book(), forms::DrawOp::Point);
    std::erase_if(found, [&](const forms::DrawOp& op) { return op.color != color; });
    return found;
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) book().Timer1.fire();
  }
};

}  // namespace derivon_test
