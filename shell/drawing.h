// Drawing pieces that the course's pictures share: the grounds and pens of the books' diagrams
// and plots, arrowheads, typeset labels placed against a point, the manuals' keys, and the type
// and raised panels of the device fronts and title pictures.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

namespace shell::drawing {

// A picture of `size` filled with `ground`.
QImage blank(QSize size, const QColor& ground);

// Crisp lines and smooth type from here on, as the device fronts are drawn.
void crisp(QPainter& p);

// Smooth lines and type from here on, as the books' diagrams and plots are drawn.
void smooth(QPainter& p);

// A pen with flat ends and mitred joins; a dashed one (Qt::DashLine) follows `dashes` (on, off,
// in pen widths) when they are given.
QPen pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine, const QList<qreal>& dashes = {});

// A filled, smooth arrowhead with its tip at `tip`, pointing along `direction` (need not be unit).
void arrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& color, double length, double halfWidth);

// A line `width` pixels wide from `from`, ending in an arrowhead 7 pixels long at `to`.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& color, double width, double headHalfWidth);

// A dimension line: a one-pixel line with an arrowhead at each end.
void dimension(QPainter& p, QPointF a, QPointF b, const QColor& color, double headLength, double headHalfWidth);

// The box of `size` that has `anchor` at the point `align` names (left, right or middle; top,
// bottom or middle); along an axis that `align` leaves open the box is centred on the anchor.
QRectF aligned(QPointF anchor, QSizeF size, Qt::Alignment align);

// A typeset formula at `em` pixels to the em whose box, its margins included, has `anchor` at
// the point `align` names.
void label(QPainter& p, const QString& resource, QPointF anchor, Qt::Alignment align, double em,
           const QColor& ink = Qt::black);

// The programs' two faces as the pictures print them: MS Sans Serif and Times New Roman.
QFont sans(double points, bool bold = false);
QFont serif(double points, bool bold = false, bool italic = false);
// `s` in `font` and `colour`, placed in `r` as `flags` (alignment and text flags) say.
void text(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& font, const QColor& colour);

// A face filled with `face` whose edge, `edge` pixels wide, is lighter above and left and darker
// below and right, as the device fronts stand out.
void raised(QPainter& p, const QRect& r, const QColor& face, int edge = 1);
// A device front: a picture of `size`, a raised panel of `face` with an edge 2 pixels wide.
QImage panel(QSize size, const QColor& face);

// ---- Device fronts ----

// Rings of the terminal posts: a signal's and the ground's.
inline const QColor kSignalRing(220, 0, 0);
inline const QColor kGroundRing(40, 40, 40);

// A window set into a panel: a `frame` edge, dark above and left and white below and right,
// around `inner`, which is filled.
void sunken(QPainter& p, const QRect& inner, const QColor& fill, const QColor& frame = QColor(64, 64, 64));
// A terminal post: a ring of `ring` around a dark screw head.
void post(QPainter& p, QPoint centre, const QColor& ring, int radius = 3);
// A lead 3 pixels thick from a post to the picture's edge: across along `row`, or down along
// `column`.
void leadAcross(QPainter& p, int x1, int x2, int row);
void leadDown(QPainter& p, int column, int y1, int y2);
// A knife switch on a wire's row of a picture `width` pixels wide: leads from the picture's left
// edge to the hinge's post and from the contact's post to the right edge, and the blade, a smooth
// round-capped stroke of `blade`, from the hinge to `tip` (on the contact when closed, lifted from
// it when open); the posts' rings `postRadius` pixels round.
void knifeSwitch(QPainter& p, int width, QPoint hinge, QPoint contact, QPointF tip, const QPen& blade,
                 int postRadius = 3);
// A brass clamp: a bar holding several wires.
void clamp(QPainter& p, const QRect& r);

// The raised edge of a command button around `r`: white above and left, black below and right,
// with a grey shadow inside the dark edge.
void bevel(QPainter& p, const QRect& r);
// A command button's face filled with `face` inside its bevel.
void button(QPainter& p, const QRect& r, const QColor& face);

// The keyboard's left and right arrow keys side by side, a pixel of `ground` between them, as the
// manuals show them in their text.
QImage arrowKeys(QSize size, const QColor& ground);

}  // namespace shell::drawing
