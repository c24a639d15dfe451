/*
 * Builds the theory book screen. Every picture from theory_pictures is created once, hidden and
 * parked outside the client area, and the two demonstration buttons and the 100 ms timer are wired
 * to their handlers. Stran draws a page in three steps: Ohist hides everything, then the frame and
 * page number are drawn, then the page table's method places and shows the pictures that page
 * needs. arrowLine and impulseWithBreak draw in whatever ForeColor and DrawWidth the caller set.
 */
#include "labs/links/zvtt.h"

#include "labs/links/program.h"
#include "labs/links/theory_pictures.h"
#include "shell/layout1.h"
#include "shell/page_frame.h"

namespace quorrel {

namespace {

// Hidden pictures wait outside the client area, so that placing one never repaints the page.
constexpr double kParkedTwips = 20000;

}  // namespace

Zvtt::Zvtt(Program& program)
    : shell::TeorStran(program, design::pageScreen("Zvtt"), shell::layout1::bottomArrows("Pict", 120, 735, true)),
      program_(program) {
  const auto picture = [this](const QString& name, const QImage& image) {
    return hiddenPicture(name, image, kParkedTwips, kParkedTwips);
  };
  for (int i = 0; i < int(pft.size()); ++i) pft[i] = picture(QStringLiteral("pft(%1)").arg(i), theory::pft(i));
  for (int i = 0; i < int(formdel.size()); ++i)
    formdel[i] = picture(QStringLiteral("formdel(%1)").arg(i), theory::formdel(i));
  for (int row = 1; row <= 11; ++row)
    for (int e = 0; e < 3; ++e)
      txar[row - 1][e] = picture(QStringLiteral("txar%1(%2)").arg(row).arg(e), theory::txar(row, e));
  txar12 = picture(QStringLiteral("txar12"), theory::txar12());

  // 30.7 x 14.6 page units.
  Com1 = add<forms::Button>("Com1", forms::Twips{3555, 5436, 1455, 495}, QStringLiteral("Пуск"));
  Com2 = add<forms::Button>("Com2", forms::Twips{7110, 5436, 1455, 495}, QStringLiteral("Стирание"));
  Com1->setVisible(false);
  Com2->setVisible(false);
  Com1->onClick = [this] { Com1_Click(); };
  Com2->onClick = [this] { Com2_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

// ---- The page frame and Ohist ----

void Zvtt::Stran(shell::Page page) {
  // Otstup must be set before the page is drawn, since the headings, list items and tables are
  // laid out from it.
  Otstup = 70;
  // Ohist runs first so that the previous page's pictures and buttons are gone before this page
  // shows its own. Stran doesn't clear the page, so Com2_Click calls cls before it.
  Ohist();
  regular(QColor(0, 0, 0), 14);
  shell::printPageNumber(*this, 227, page, false);
  pages().draw(*this, page);
}

void Zvtt::Ohist() {
  for (Sch = 0; Sch <= 10; ++Sch) pft[Sch]->setVisible(false);
  Com1->setVisible(false);
  Com2->setVisible(false);
  Timer1.setEnabled(false);
  for (Sch = 0; Sch <= 7; ++Sch) formdel[Sch]->setVisible(false);
  for (Sch = 0; Sch <= 2; ++Sch)
    for (auto& row : txar) row[Sch]->setVisible(false);
  txar12->setVisible(false);
}

// ---- Drawing shared by the pages and the demonstration ----

void Zvtt::arrowLine(double x, double y, double tipX, double tipY, double back, double aside) {
  line(x, y, tipX, tipY);
  // Only two directions are handled. A tip level with the start points right and any other tip
  // points up, so `back` is subtracted from x or added to y.
  const bool across = tipY == y;  // pointing right; otherwise up
  const double baseX = across ? tipX - back : tipX, baseY = across ? tipY : tipY + back;
  const double dx = across ? 0 : aside, dy = across ? aside : 0;
  lineTo(baseX - dx, baseY - dy);
  lineTo(tipX, tipY);
  lineTo(baseX + dx, baseY + dy);
}

void Zvtt::impulseWithBreak(double breakAt, double top) {
  // The zigzag goes up to breakAt, then 10 left, then across to 10 right and 5 higher, then back
  // to the axis at that height, then on up to top. For example, breakAt 25 and top 75 end 75 units
  // above YOs.
  line(XOs, YOs, XOs, YOs - breakAt);
  lineTo(XOs - 10, YOs - breakAt);
  lineTo(XOs + 10, YOs - breakAt - 5);
  lineTo(XOs, YOs - breakAt - 5);
  lineTo(XOs, YOs - top);
}

}  // namespace quorrel
