// Word wrapping of captions as labels and buttons show them: runs of blanks are kept
// inside a line and only the run at a break disappears.
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace forms {

QStringList wrapText(const QString& text, const QFontMetricsF& metrics, double width);

}  // namespace forms
