#include "labs/delay/pictures.h"

#include <QPainter>
#include <QPolygon>

#include "shell/drawing.h"
#include "shell/title_art.h"

namespace wendolt::pictures {

using shell::drawing::crisp;
using shell::drawing::serif;
using shell::drawing::text;

QImage title() {
  QImage image = shell::drawing::blank(kTitleSize, QColor(255, 0, 0));
  QPainter p(&image);
  crisp(p);

  // The plaque; the author's name stands on the red below it.
  shell::drawPlaque(p, QRect(12, 12, 608, 396), QColor(255, 255, 210), true);

  const QRect block1 = shell::drawEmblem(p, QPoint(130, 120), 88);
  // The first block carries a step delayed against its input (dashed): this is the delay link.
  const QPoint m = block1.center() + QPoint(1, 1);
  p.setPen(QPen(Qt::black, 1, Qt::DashLine));
  p.drawLine(m + QPoint(-9, 8), m + QPoint(-9, -8));
  p.setPen(QPen(Qt::black, 2));
  p.drawPolyline(QPolygon({m + QPoint(-13, 8), m + QPoint(4, 8), m + QPoint(4, -8), m + QPoint(13, -8)}));

  // The topic title in red capitals over two red rules.
  text(p, QRect(236, 40, 376, 136), Qt::AlignCenter,
       QStringLiteral("СИСТЕМЫ\nАВТОМАТИЧЕСКОГО\nРЕГУЛИРОВАНИЯ\nС  ЗАПАЗДЫВАНИЕМ"), serif(19, true), QColor(255, 0, 0));
  shell::drawTitleRules(p, 256, 184, 336);

  // The frames the two door buttons stand in: ЛАБОРАТОРИЯ at (152, 264) and ТЕОРИЯ at
  // (360, 264), each 129 x 33 pixels (Cmd1 and Cmd2 at 2280 and 5400, 3960 twips).
  for (const int leftEdge : {152, 360}) shell::drawDoorFrame(p, QRect(leftEdge, 264, 129, 33), 10);
  return image;
}

}  // namespace wendolt::pictures
