// Typeset formulas: SVG pictures (compiled-in resources, or any path Qt Svg can open)
// drawn into a pixel box of the programs' pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace forms {

// The formula scaled to fit `box` less a margin of kFormulaMargin pixels on every side, its
// aspect kept and placed by `align` inside that area; drawn in `ink` (the SVG files are black).
// The Russian words of a formula, which are not typeset, are drawn here in the blanks the
// typesetter left for them. An unknown or broken resource gives a box of plain background and
// a warning.
QImage renderFormula(const QString& resource, QSize box, QColor background = Qt::white,
                     Qt::Alignment align = Qt::AlignCenter, QColor ink = Qt::black);

// The same drawing into part of a larger picture, `box` in the painter's units (the margin
// stays kFormulaMargin device pixels); nothing is drawn for an unknown resource.
void paintFormula(QPainter& painter, const QString& resource, QRectF box, Qt::Alignment align = Qt::AlignCenter,
                  QColor ink = Qt::black);

// The rectangle, inside `box`, that the formula takes when drawn as above; empty when the
// resource cannot be read. Lets a picture place labels of its own next to a formula.
QRectF formulaRect(const QString& resource, QRectF box, Qt::Alignment align = Qt::AlignCenter);

// The formula's natural size in pixels when one em of its type is `pixelsPerEm` pixels
// (the typesetter writes its SVGs in thousandths of an em); empty when unreadable. Use it to
// give several formulas of one picture the same type size.
QSizeF formulaSize(const QString& resource, double pixelsPerEm);

// Free space, in device pixels, left on each side of the box by renderFormula and paintFormula.
inline constexpr double kFormulaMargin = 1.0;

}  // namespace forms
