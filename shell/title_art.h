// Pieces of the course's title pictures: the course emblem, the plaque and the red rules of the
// title, and the frames the door buttons stand in.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "forms/fonts.h"

namespace shell {

// The emblem's disc in `disc`: white above and blue below, in a navy rim `rim` pixels wide
// (none when 0). The caller chooses smooth or crisp drawing.
void drawEmblemDisc(QPainter& p, const QRectF& disc, double rim);

// The course emblem: a disc, white above and blue below, carrying a loop of two blocks (red and
// yellow) joined by a brown signal line with a feedback path and an output arrow. Returns the
// first block's rectangle, on which a laboratory may draw its own sign.
QRect drawEmblem(QPainter& p, QPoint centre, int radius);

// The plaque of a title picture: a blue border 6 pixels wide around the light `field`, with a
// green band 5 pixels wide inside the border when `greenBand`.
void drawPlaque(QPainter& p, const QRect& plaque, const QColor& field, bool greenBand);

// The two red rules under a title: one 4 pixels high from `top`, one 2 pixels high 9 pixels lower.
void drawTitleRules(QPainter& p, int left, int top, int width);

// A white-outlined green frame around a door button's place (pixels), `margin` pixels wide; its
// white line runs `lineInset` pixels inside the frame's edge.
void drawDoorFrame(QPainter& p, const QRect& button, int margin, int lineInset = 5);

// The faces of a laboratory's title screen beside its picture's: its door buttons', its exit
// button's and its author's name's.
inline const forms::FontSpec kDoorFace{forms::kSansSerif, 9.75, true};
inline const forms::FontSpec kExitFace{forms::kSansSerif, 9.75, true, true};
inline const forms::FontSpec kAuthorFace{forms::kTimes, 12, true};

// What a laboratory's title picture is made of, in the picture's pixels.
struct TitlePicture {
  QSize size;
  QRect plaque;
  QColor field;
  bool greenBand = false;
  QPoint emblemCentre;
  int emblemRadius = 0;
  QRect topicBox;  // the topic, centred in it
  QString topic;
  QFont topicFont;
  QColor topicColour = QColor(255, 0, 0);
  QPoint rules;  // the left end of the upper rule under the topic
  int rulesWidth = 0;
  std::array<QRect, 2> doors;  // ЛАБОРАТОРИЯ and ТЕОРИЯ: the door buttons' places
  int doorMargin = 0;
  std::vector<forms::FontSpec> moreFaces{};  // of the texts its program draws on it afterwards
};

// What a laboratory draws on its emblem's first block (the rectangle given) to sign it.
using EmblemSign = std::function<void(QPainter&, const QRect&)>;

// A laboratory's title picture on red: the plaque, the course emblem with the laboratory's sign
// on its first block (none when `sign` is empty), the topic over the two red rules and the
// frames of the two door buttons. Every face of the title screen is read before the topic is drawn.
QImage drawTitlePicture(const TitlePicture& picture, const EmblemSign& sign = {});

}  // namespace shell
