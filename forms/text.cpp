#include "forms/text.h"

namespace forms {

// Captions are broken as the platform breaks them: a word that does not fit starts the next
// line, and inside a run of blanks the line breaks where the blanks reach the edge, the rest
// of the run indenting the next line. The designed captions rely on this to place their words.
QStringList wrapText(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    int i = 0;
    while (i < paragraph.size()) {
      if (paragraph.at(i) == QLatin1Char(' ')) {
        if (metrics.horizontalAdvance(line + QLatin1Char(' ')) <= width) {
          line += QLatin1Char(' ');
        } else {
          lines << line;  // the blank at the edge goes with the break
          line.clear();
        }
        ++i;
        continue;
      }
      int end = i;
      while (end < paragraph.size() && paragraph.at(end) != QLatin1Char(' ')) ++end;
      const QString word = paragraph.mid(i, end - i);
      QString trimmed = line;
      while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
      if (!trimmed.isEmpty() && metrics.horizontalAdvance(line + word) > width) {
        lines << trimmed;
        line = word;
      } else {
        line += word;
      }
      i = end;
    }
    lines << line;
  }
  return lines;
}

}  // namespace forms
