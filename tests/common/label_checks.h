// Word-wrapped labels as a student reads them. Their captions were laid out for another face
// with runs of blanks: short runs space words apart inside a line (the texts use at most ten
// blanks for that), long ones end a line (the texts use thirteen and more). Whatever the face,
// each line must break where its blanks meant it to.
#pragma once

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/screen.h"

namespace course_test {

// The labels of a screen (the programs name them Label0 to Label9).
inline std::vector<const forms::Label*> labelsOf(const forms::Screen& screen) {
  std::vector<const forms::Label*> labels;
  for (int i = 0; i <= 9; ++i)
    if (auto* label = screen.control<forms::Label>(QStringLiteral("Label%1").arg(i))) labels.push_back(label);
  return labels;
}

// What is wrong with the lines a label shows its caption in: the lines must hold the whole
// caption in order, losing only blanks at the breaks; no line may end with an opening "<<"
// torn from the word it opens; no line may hold between two words a run of blanks longer than
// the texts' spacing (a run meant to end a line); and every line must fit the label.
inline QStringList wrapFaults(const forms::Label& label) {
  QStringList faults;
  const QString& caption = label.caption;
  if (caption.trimmed().isEmpty()) return faults;  // nothing to show
  const QStringList lines = label.lines();

  int at = 0;
  for (const QString& line : lines) {
    const int found = caption.indexOf(line, at);
    if (found < 0 || !caption.mid(at, found - at).trimmed().isEmpty()) {
      faults << QStringLiteral("\"%1\" is not the caption's next line").arg(line);
      break;
    }
    at = found + int(line.size());
  }
  if (!caption.mid(at).trimmed().isEmpty()) faults << QStringLiteral("the caption's end is lost");

  static const QRegularExpression lineEnding(QStringLiteral("\\S {11,}\\S"));
  const QFontMetricsF metrics(forms::font(label.font));
  const QRect box = label.pixelRect();
  for (const QString& line : lines) {
    const QString inked = line.trimmed();
    if (inked.endsWith(QStringLiteral("<<"))) faults << QStringLiteral("\"%1\" ends with \"<<\"").arg(line);
    if (lineEnding.match(line).hasMatch())
      faults << QStringLiteral("\"%1\" holds a line-ending run of blanks between two words").arg(line);
    QString shown = line;
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    if (metrics.horizontalAdvance(shown) > box.width() + 0.01) faults << QStringLiteral("\"%1\" is too wide").arg(line);
  }
  // The last line's letters stand inside the label (its descenders may touch the edge).
  if ((lines.size() - 1) * metrics.height() + metrics.ascent() > box.height() + 0.01)
    faults << QStringLiteral("%1 lines do not fit the label's height").arg(lines.size());
  return faults;
}

// The faults of every label of the given screens, each named by its screen and label.
inline QStringList labelWrapFaults(std::initializer_list<const forms::Screen*> screens) {
  QStringList faults;
  for (const forms::Screen* screen : screens)
    for (const forms::Label* label : labelsOf(*screen))
      for (const QString& fault : wrapFaults(*label)) faults << screen->name() + "." + label->name() + ": " + fault;
  return faults;
}

}  // namespace course_test
