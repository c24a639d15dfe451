#include "labs/phase/pictures.h"

#include <QPainter>
#include <QPolygon>

#include "shell/drawing.h"
#include "shell/title_art.h"

namespace derivon::pictures {

using shell::drawing::crisp;
using shell::drawing::serif;
using shell::drawing::text;

QImage title() {
  QImage image = shell::drawing::blank(kTitleSize, QColor(255, 0, 0));
  QPainter p(&image);
  crisp(p);

  // The plaque: a light green field in a blue border. The screen shows 632 of the 644 columns
  // and the author's name stands on the red below the plaque.
  shell::drawPlaque(p, QRect(12, 12, 606, 396), QColor(200, 255, 200), false);

  const QRect block1 = shell::drawEmblem(p, QPoint(128, 118), 88);
  // The first block carries a relay's characteristic: this is the nonlinear loop.
  p.setPen(QPen(Qt::black, 2));
  const QPoint m = block1.center() + QPoint(1, 1);
  p.drawPolyline(QPolygon({m + QPoint(-12, 8), m + QPoint(-3, 8), m + QPoint(-3, -8), m + QPoint(12, -8)}));

  // The topic title in red capitals over two red rules.
  const QRect titleBox(232, 44, 380, 126);
  text(p, titleBox, Qt::AlignCenter, QStringLiteral("НЕЛИНЕЙНЫЕ  СИСТЕМЫ\nАВТОМАТИЧЕСКОГО\nРЕГУЛИРОВАНИЯ"),
       serif(20, true), QColor(255, 0, 0));
  shell::drawTitleRules(p, 252, 180, 340);

  // The frames the two door buttons stand in: ЛАБОРАТОРИЯ at (152, 264) and ТЕОРИЯ at
  // (360, 264), each 129 x 33 pixels (Cmd1 and Cmd2 at 2280 and 5400, 3960 twips).
  for (const int leftEdge : {152, 360}) shell::drawDoorFrame(p, QRect(leftEdge, 264, 129, 33), 10);
  return image;
}

}  // namespace derivon::pictures
