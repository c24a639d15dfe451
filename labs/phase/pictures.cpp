#include "labs/phase/pictures.h"

#include <QPainter>
#include <QPolygon>

#include "labs/layout2/screens.h"
#include "shell/drawing.h"
#include "shell/title_art.h"

namespace derivon::pictures {

using shell::drawing::serif;

QImage title() {
  // A light green plaque in a blue border. The screen shows 632 of the 644 columns and the
  // author's name stands on the red below the plaque.
  const shell::TitlePicture picture{.size = kTitleSize,
                                    .plaque = QRect(12, 12, 606, 396),
                                    .field = QColor(200, 255, 200),
                                    .emblemCentre = QPoint(128, 118),
                                    .emblemRadius = 88,
                                    .topicBox = QRect(232, 44, 380, 126),
                                    .topic = QStringLiteral("НЕЛИНЕЙНЫЕ  СИСТЕМЫ\nАВТОМАТИЧЕСКОГО\nРЕГУЛИРОВАНИЯ"),
                                    .topicFont = serif(20, true),
                                    .rules = QPoint(252, 180),
                                    .rulesWidth = 340,
                                    .doors = layout2::kTitleDoors,
                                    .doorMargin = layout2::kTitleDoorMargin};
  // The first block carries a relay's characteristic: this is the nonlinear loop.
  return shell::drawTitlePicture(picture, [](QPainter& p, const QRect& block1) {
    p.setPen(QPen(Qt::black, 2));
    const QPoint m = block1.center() + QPoint(1, 1);
    p.drawPolyline(QPolygon({m + QPoint(-12, 8), m + QPoint(-3, 8), m + QPoint(-3, -8), m + QPoint(12, -8)}));
  });
}

}  // namespace derivon::pictures
