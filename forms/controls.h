// The controls of a screen. Geometry is given in twips (as the screens were designed) and read
// back in the screen's user units; every control carries its own font, never the toolkit's default.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <vector>

#include "forms/canvas.h"
#include "forms/fonts.h"

class QWidget;
class QPainter;
class QTimer;

namespace forms {

class Screen;
class Frame;

// The screen a control sits on, as its controls reach it: the widget the windowed controls are
// children of, its user scale, the repaint of its background and windowless controls under a
// rectangle, and whether it is in front. The screen holds its controls (forms/screen.h) and is
// made into their site where it adds one, where its class is known: the controls' code reaches
// no further into the screen and does not depend on it.
class ControlSite {
 public:
  template <std::derived_from<Screen> S>
  ControlSite(S& screen)  // a screen converts to the site of its controls
      : screen_(screen),
        widget_(screen),
        scale_([](const Screen& s) { return static_cast<const S&>(s).scale(); }),
        onTop_([](const Screen& s) { return static_cast<const S&>(s).onTop(); }),
        repaintUnder_([](Screen& s, const QRect& pixels) { static_cast<S&>(s).repaintUnder(pixels); }) {}

  Screen& screen() const { return screen_; }
  QWidget& widget() const { return widget_; }
  Scale scale() const { return scale_(screen_); }
  bool onTop() const { return onTop_(screen_); }
  void repaintUnder(const QRect& pixels) const { repaintUnder_(screen_, pixels); }

 private:
  Screen& screen_;
  QWidget& widget_;
  Scale (*scale_)(const Screen&);
  bool (*onTop_)(const Screen&);
  void (*repaintUnder_)(Screen&, const QRect&);
};

// Place and size in twips, relative to the control's container.
struct Twips {
  double left = 0, top = 0, width = 0, height = 0;
};

class Control {
 public:
  Control(const ControlSite& site, QString name, Twips place);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  Screen& screen() const { return site_.screen(); }

  // Place and size in the user units of the screen (twips inside a frame).
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void move(double left, double top);  // user units
  Twips twips() const { return place_; }
  // The control's rectangle on the screen's surface, in pixels.
  QRect pixelRect() const;

  bool visible() const { return visible_; }
  void setVisible(bool on);
  // The frame the control sits in, or null when it sits on the screen itself.
  Frame* container() const { return container_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // Whether a student could click it now: shown, enabled, on the screen in front.
  bool reachable() const;
  // The student's click: runs the click handler when the control is reachable.
  virtual bool click();
  std::function<void()> onClick;

 protected:
  const ControlSite& site() const { return site_; }
  virtual void placeChanged(const QRect& oldPixels) = 0;
  virtual void stateChanged(const QRect& oldPixels) = 0;
  Frame* container_ = nullptr;
  Twips place_;

 private:
  ControlSite site_;
  QString name_;
  bool visible_ = true;
  bool enabled_ = true;
};

// ---- Windowless controls: painted on the screen's surface, under the drawing. ----

class Windowless : public Control {
 public:
  using Control::Control;
  virtual void paint(QPainter& painter) const = 0;
  // Repaint the control's rectangle, which wipes the drawing lying over it.
  void refresh();

 protected:
  void placeChanged(const QRect& oldPixels) override;
  void stateChanged(const QRect& oldPixels) override;
};

class Image : public Windowless {
 public:
  Image(const ControlSite& site, QString name, double leftTwips, double topTwips, QImage picture = {});
  const QImage& picture() const { return picture_; }
  // The image takes the natural size of its picture.
  void setPicture(const QImage& picture);
  void paint(QPainter& painter) const override;

 private:
  QImage picture_;
};

class Label : public Windowless {
 public:
  enum Align { LeftJustify, RightJustify, Center };
  // A label sits on the screen or, painted by it, in a frame.
  Label(const ControlSite& site, QString name, Twips place, QString caption = {}, FontSpec font = {},
        Frame* container = nullptr);
  QString caption;
  FontSpec font;
  QColor foreColor = Qt::black;
  QColor backColor = QColor(192, 192, 192);
  bool opaque = true;
  bool border = false;
  Align alignment = LeftJustify;
  void setCaption(const QString& text) {
    caption = text;
    refresh();
  }
  // The caption as the label shows it: word-wrapped to its width in its font.
  QStringList lines() const;
  void paint(QPainter& painter) const override;
};

class Shape : public Windowless {
 public:
  enum Kind { Rectangle, Oval, RoundedRectangle };
  Shape(const ControlSite& site, QString name, Twips place, Kind kind = Rectangle);
  Kind kind;
  QColor fillColor;  // invalid: not filled
  QColor borderColor = Qt::black;
  int borderWidth = 1;
  void paint(QPainter& painter) const override;
};

class LineControl : public Windowless {
 public:
  LineControl(const ControlSite& site, QString name, double x1, double y1, double x2, double y2);
  QColor color = Qt::black;
  int width = 1;
  void paint(QPainter& painter) const override;

 private:
  double x1_, y1_, x2_, y2_;  // twips
};

// ---- Windowed controls: child widgets above the surface. ----

class Windowed : public Control {
 public:
  Windowed(const ControlSite& site, QString name, Twips place, Frame* container);
  ~Windowed() override;
  QWidget* widget() const { return widget_; }

 protected:
  // Takes the widget, parents it to the screen or the frame and places it.
  void adopt(QWidget* widget);
  void placeChanged(const QRect& oldPixels) override;
  void stateChanged(const QRect& oldPixels) override;

 private:
  QPointer<QWidget> widget_;
};

class Button : public Windowed {
 public:
  Button(const ControlSite& site, QString name, Twips place, QString caption = {}, FontSpec font = {},
         Frame* container = nullptr);
  QString caption() const;
  void setCaption(const QString& text);
  // A graphical button shows a picture instead of (or above) its caption.
  void setPicture(const QImage& picture);
  void setBackColor(const QColor& color);
  QColor backColor() const;
  void setFont(const FontSpec& font);
  // The caption's lines set `pixels` apart, baseline to baseline, the block of them centred; 0
  // (as made) sets them the font's line height apart.
  void setLinePitch(double pixels);
  double linePitch() const;
};

class PictureBox : public Windowed, public Canvas {
 public:
  PictureBox(const ControlSite& site, QString name, Twips place, Frame* container = nullptr);
  ~PictureBox() override;
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void setBackColor(const QColor& color);
  void setBorder(bool on);
  // Whether the box keeps its drawing while hidden or covered.
  bool keepsDrawing = false;
  void wipe();  // called when the box's drawing is lost

 protected:
  QImage& surface() override { return surface_; }
  QSize surfaceSize() const override { return surface_.size(); }
  bool drawingVisible() const override;
  void repaintUnder(const QRect& pixels) override;
  void surfaceChanged(const QRect& pixels) override;

 private:
  friend class PictureBoxWidget;
  QImage picture_;
  QImage surface_;
  QColor backColor_ = QColor(192, 192, 192);
  bool border_ = true;
};

class ListBox : public Windowed {
 public:
  ListBox(const ControlSite& site, QString name, Twips place, FontSpec font = {}, Frame* container = nullptr);
  void addItem(const QString& text);
  void clear();
  int count() const;
  QString item(int index) const;
  // The selected item, -1 for none; setting it runs the click handler as a student's choice does.
  int listIndex() const;
  void setListIndex(int index);
  void setFocus();
  bool hasFocus() const;
  void setColors(const QColor& fore, const QColor& back);
  std::function<void()> onDblClick;
};

class TextBox : public Windowed {
 public:
  TextBox(const ControlSite& site, QString name, Twips place, FontSpec font = {}, Frame* container = nullptr);
  QString text() const;
  void setText(const QString& text);
  void setColors(const QColor& fore, const QColor& back);
  void setCentered(bool on);
  void setMaxLength(int length);
  void setReadOnly(bool on);
  std::function<void()> onChange;
};

class OptionButton : public Windowed {
 public:
  OptionButton(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font = {},
               Frame* container = nullptr);
  bool value() const;
  void setValue(bool on);
  void setColors(const QColor& fore, const QColor& back);
  // A student's click switches the button on (and its neighbours off), then runs onClick.
  bool click() override;
  // The caption as the button shows it, word-wrapped beside its round mark.
  QStringList shownLines() const;
};

class Frame : public Windowed {
 public:
  Frame(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font = {});
  void setColors(const QColor& captionColor, const QColor& back);
  QString caption() const;
  void setCaption(const QString& caption);
  // The windowless controls that sit in the frame, which paints them.
  const std::vector<Windowless*>& inside() const { return inside_; }
  void adoptWindowless(Windowless* control) { inside_.push_back(control); }

 private:
  std::vector<Windowless*> inside_;
};

class VScrollBar : public Windowed {
 public:
  VScrollBar(const ControlSite& site, QString name, Twips place, Frame* container = nullptr);
  void setRange(int min, int max);
  void setSteps(int small, int large);
  int value() const;
  void setValue(int value);
  std::function<void()> onChange;
};

// A horizontal slider: moved by the mouse and the left and right arrow keys only. The whole control
// takes the mouse: a press in the thumb's column drags the thumb, a press beside it moves it by one
// large change toward the press (repeated while the button is held, up to the pointer); releasing
// the button is the slider's click.
class Slider : public Windowed {
 public:
  Slider(const ControlSite& site, QString name, Twips place, Frame* container = nullptr);
  void setRange(int min, int max);
  // The move of an arrow key (small) and of a click beside the thumb (large); 1 and 1 unless set.
  void setSteps(int small, int large);
  int value() const;
  void setValue(int value);
  // Key codes as the programs know them: 37 left, 39 right.
  std::function<void(int keyCode, int shift)> onKeyUp;
  // A student's key press on the slider (tests): moves it for 37 and 39, then runs onKeyUp.
  void pressKey(int keyCode);
};

// A timer: an interval in milliseconds and an on/off switch; tests fire its tick directly.
class Timer {
 public:
  explicit Timer(int intervalMs = 0);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  int interval() const;
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  std::function<void()> onTimer;
  // One tick, as the platform would deliver it.
  void fire();
  // Every timer that exists, oldest first (tests deliver their ticks).
  static const std::vector<Timer*>& all();

 private:
  QTimer* timer_;
  bool enabled_ = false;
};

}  // namespace forms
