// Immediate drawing in user units on a raster surface, as the programs draw on their
// screens and picture boxes: nothing drawn is kept beyond the surface itself.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "forms/fonts.h"

class QPainter;

namespace forms {

// One drawing call as the screen received it, in user units (for tests).
struct DrawOp {
  enum Kind { Print, Line, Box, FilledBox, Point, Circle, Picture };
  Kind kind;
  // Print: top left; Circle: centre and radius in x2; Picture: top left and bottom right.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QColor color;
  QString text;
  FontSpec font;
  int width = 1;
};

// A user coordinate system: origin top left, so many twips a unit across and down.
struct Scale {
  double twipsPerUnitX = 15.0;
  double twipsPerUnitY = 15.0;
  bool operator==(const Scale&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas();

  // Coordinates.
  void setScale(Scale scale) { scale_ = scale; }
  Scale scale() const { return scale_; }
  double scaleWidth() const;  // the surface's width in user units
  double scaleHeight() const;
  double toPixelX(double x) const { return x * scale_.twipsPerUnitX / 15.0; }
  double toPixelY(double y) const { return y * scale_.twipsPerUnitY / 15.0; }
  double fromPixelX(double px) const { return px * 15.0 / scale_.twipsPerUnitX; }
  double fromPixelY(double py) const { return py * 15.0 / scale_.twipsPerUnitY; }

  // Drawing state, kept across calls.
  double CurrentX = 0;
  double CurrentY = 0;
  QColor ForeColor = Qt::black;
  FontSpec Font;
  int DrawWidth = 1;  // pixels, whatever the scale
  void setFontSize(double points) { Font.points = points; }
  void setBold(bool on) { Font.bold = on; }
  void setItalic(bool on) { Font.italic = on; }
  void setUnderline(bool on) { Font.underline = on; }

  // Print a text at the current position and end the line (CurrentX back to 0,
  // CurrentY down one line of the current font).
  void print(const QString& text);
  // Print a text and leave the position right after it on the same line.
  void printOn(const QString& text);
  // The width and line height of a text in the current font, in user units.
  double textWidth(const QString& text) const;
  double textHeight() const;

  // Lines, boxes and points; without a colour of their own they take ForeColor.
  // Each leaves the current position at its end point.
  void line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, ForeColor); }
  void line(double x1, double y1, double x2, double y2, const QColor& color);
  void lineTo(double x2, double y2) { lineTo(x2, y2, ForeColor); }
  void lineTo(double x2, double y2, const QColor& color) { line(CurrentX, CurrentY, x2, y2, color); }
  // Lines from point to point; a segment that meets a point that is not finite is dropped, as a
  // line is.
  void polyline(const QPolygonF& points, const QColor& color);
  void box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, ForeColor); }
  void box(double x1, double y1, double x2, double y2, const QColor& color);
  void fillBox(double x1, double y1, double x2, double y2) { fillBox(x1, y1, x2, y2, ForeColor); }
  void fillBox(double x1, double y1, double x2, double y2, const QColor& color);
  void pset(double x, double y) { pset(x, y, ForeColor); }
  void pset(double x, double y, const QColor& color);
  // A circle or, with an aspect other than 1, an ellipse: the radius is the larger half-axis.
  void circle(double x, double y, double radius, const QColor& color, double aspect = 1.0);
  // A copy of a picture at its own pixel size, its top left corner at (x, y); it becomes part
  // of the drawing. The current position stays.
  void paintPicture(const QImage& picture, double x, double y);

  // Wipe all drawing back to what lies under it (background and windowless controls).
  void cls();

  // Whether screens and picture boxes keep a record of what they draw. The programs keep none:
  // their drawing goes straight to the surface. A test process switches it on to read its pages.
  static void setRecordingEnabled(bool on) { recordingEnabled_ = on; }
  static bool recordingEnabled() { return recordingEnabled_; }
  // What was drawn while the drawing could be seen, since the last clear or hide (at most the
  // latest kRecordingLimit calls), when recording is enabled.
  static constexpr std::size_t kRecordingLimit = 200000;
  const std::vector<DrawOp>& recording() const { return recording_; }
  void clearRecording() { recording_.clear(); }
  // The texts printed since the last clear, in order (tests).
  QStringList printedTexts() const;

  // Drawing calls dropped, on every canvas, because a coordinate was not a finite number (tests).
  static std::size_t nonFiniteDrops();
  static void resetNonFiniteDrops();

  // A timer's tick runs between these two (the timers call them); at its end the canvases show
  // what they held back (below).
  static void beginTick();
  static void endTick();

 protected:
  // The raster under the drawing, ready to draw on, and its size; whether drawing on it can be
  // seen now.
  virtual QImage& surface() = 0;
  virtual QSize surfaceSize() const = 0;
  virtual bool drawingVisible() const = 0;
  // Repaint the background and windowless controls in a pixel rectangle of the surface.
  virtual void repaintUnder(const QRect& pixels) = 0;
  // The surface changed in a pixel rectangle: the widget shows it.
  virtual void surfaceChanged(const QRect& pixels) = 0;
  // Shows what was held back and ends the painter that the drawing calls share. Before the surface
  // is read, painted by another painter or let go, and in the destructor of the class that owns
  // the surface.
  void endPainting();

 private:
  void record(const DrawOp& op);
  // A box outlined (Box) or filled (FilledBox) in `color`; the current point moves to (x2, y2).
  void drawBox(DrawOp::Kind kind, double x1, double y1, double x2, double y2, const QColor& color);
  // Whether every coordinate of a call is finite; a call that is not is counted and dropped.
  static bool finite(std::initializer_list<double> coordinates);
  void drawText(const QString& text, bool endLine);
  QRect pixelBounds(double x1, double y1, double x2, double y2, int margin) const;
  // The painter on the surface, begun by the first drawing call after the last end: the calls of a
  // tick share it, each setting the pen, brush and font it draws with.
  QPainter& painter();
  // A box filled in a tick is shown with the call after it: when that call prints into it a reading
  // that leaves its pixels as they were (a meter showing the same value tick after tick), nothing
  // is shown anew. Every other call, the end of the tick and the end of painting show it first.
  struct BoxCall {
    double x1, y1, x2, y2;
    QColor color;
    int width;
    Scale scale;  // the same units fall on other pixels under another scale
    bool operator==(const BoxCall&) const = default;
  };
  struct HeldBack {
    QRect shown;   // what the box's drawing asks the widget to show
    QRect pixels;  // what it filled
    QImage before;
    BoxCall call;
  };
  void holdBack(const QRect& shown, const QRect& pixels, const BoxCall& call);
  // Shows what was held back, after drawing a box that was skipped (below) if the call after it
  // is not its reading.
  void showHeldBack();
  void paintBox(DrawOp::Kind kind, const BoxCall& call);

  // A meter's box and the reading printed into it, remembered with the pixels they left: when a
  // later tick fills the same box and prints the same reading at the same place while the box
  // still holds those pixels, neither is drawn again (they would leave the same pixels). The box
  // is skipped until the call after it shows whether it is the reading.
  struct Reading {
    BoxCall box;
    QRect pixels;
    QImage after;
    QString text;
    FontSpec font;
    QColor ink;
    double x, y;     // where the reading starts
    double widthPx;  // its advance
  };
  static constexpr std::size_t kReadingsKept = 8;
  std::vector<Reading> readings_;
  std::optional<std::size_t> skippedBox_;  // the reading whose box this tick skipped
  void rememberReading(const QRect& pixels, const BoxCall& box, const QString& text, const QColor& ink,
                       double x, double y, double widthPx);
  void drawSkippedBox();

  Scale scale_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<HeldBack> heldBack_;
  std::vector<DrawOp> recording_;
  inline static bool recordingEnabled_ = false;
};

}  // namespace forms
