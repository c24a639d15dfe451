// A page's printed lines as a student reads them, and the lines of running text that leave a word
// alone while the sentence goes on to the next line.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "forms/canvas.h"
#include "forms/fonts.h"

namespace course_test {

// One line of a page: the prints that share a top, joined by a blank; where the line after it
// stands when the text runs on (its top plus the height of its last print's type); and whether
// it is set in body type (14 points or less: not a title or a heading).
struct PrintedLine {
  QString text;
  double top = 0, below = 0;
  bool body = true;
};

// The page's lines after its frame ("стр." and the number), in the order printed.
inline std::vector<PrintedLine> printedLines(const forms::Canvas& page) {
  std::vector<PrintedLine> lines;
  int prints = 0;
  for (const forms::DrawOp& op : page.recording()) {
    if (op.kind != forms::DrawOp::Print || ++prints <= 2) continue;
    if (lines.empty() || op.y1 != lines.back().top) lines.push_back({QString(), op.y1, op.y1, true});
    PrintedLine& line = lines.back();
    line.text = (line.text + QLatin1Char(' ') + op.text).simplified();
    line.below = op.y1 + page.fromPixelY(QFontMetricsF(forms::font(op.font)).height());
    line.body = line.body && op.font.points <= 14;
  }
  return lines;
}

// The body lines that hold a single word (a word of three letters or more: "а", "и", "в", "по"
// go with it), end without a stop and have the text run on to the line right below them: a word
// left alone by its sentence. Table cells and lines set at a place of their own are not running on.
inline QStringList linesOfOneWord(const forms::Canvas& page) {
  const std::vector<PrintedLine> lines = printedLines(page);
  QStringList alone;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const PrintedLine& line = lines[i];
    const PrintedLine& next = lines[i + 1];
    if (!line.body || line.text.isEmpty() || next.text.isEmpty() || std::abs(next.top - line.below) > 1e-6) continue;
    int words = 0;
    for (const QString& token : line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      int letters = 0;
      for (QChar c : token) letters += c.isLetter() ? 1 : 0;
      words += letters >= 3 ? 1 : 0;
    }
    if (words == 1 && !QStringLiteral(".:;!?").contains(line.text.back())) alone << line.text;
  }
  return alone;
}

// No page of `pages` leaves a word alone on a line (`open` shows and draws a page of `screen`).
inline void expectNoWordLeftAlone(const std::vector<int>& pages, const forms::Canvas& screen,
                                  const std::function<void(int)>& open) {
  for (int page : pages) {
    open(page);
    const QStringList alone = linesOfOneWord(screen);
    EXPECT_TRUE(alone.isEmpty()) << "page " << page << ": " << alone.join(" | ").toStdString();
  }
}

}  // namespace course_test
