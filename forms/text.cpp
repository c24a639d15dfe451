#include "forms/text.h"

namespace forms {

namespace {

// A run of blanks after a word at least this share of the line wide is no spacing between
// words: the designed captions use such runs to end a line (their spacing runs take at most
// a ninth of their lines, their line-ending runs at least a fifth).
constexpr double kLineEndingShare = 1.0 / 6.0;

}  // namespace

// Captions are broken as the platform breaks them: a word that does not fit starts the next
// line, and inside a run of blanks the line breaks where the blanks reach the edge, the rest
// of the run indenting the next line. The designed captions rely on this to place their words.
// A line-ending run that stops short of the edge (the face is narrower than the one the caption
// was laid out for) still ends its line: the next word starts the next line.
QStringList wrapText(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    int i = 0;
    while (i < paragraph.size()) {
      if (paragraph.at(i) == QLatin1Char(' ')) {
        int end = i;
        while (end < paragraph.size() && paragraph.at(end) == QLatin1Char(' ')) ++end;
        const bool afterWord = !line.trimmed().isEmpty();
        const bool beforeWord = end < paragraph.size();
        const QString run(end - i, QLatin1Char(' '));
        if (afterWord && beforeWord && metrics.horizontalAdvance(run) >= width * kLineEndingShare &&
            metrics.horizontalAdvance(line + run) <= width) {
          lines << line;  // the whole run ends the line
          line.clear();
          i = end;
          continue;
        }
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
