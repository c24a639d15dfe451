/*
 * Builds a form's controls on top of a ControlSite: windowless controls (Image, Label, Shape,
 * LineControl) have no widget and are painted by the site's surface or by their frame's widget,
 * while windowed controls create a widget and hand it to adopt(), which parents it to the frame or
 * the site. Every control keeps its place in twips; pixelRect() divides by 15, and
 * Left/Top/Width/Height convert through the site's scale unless the control sits in a frame.
 * Program and user clicks go through click(), which runs onClick only while reachable(). Timers
 * wrap a QTimer and bracket each tick with Canvas::beginTick and endTick so canvases show
 * held-back drawing once per tick.
 */
#include "forms/controls.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <cmath>

#include "forms/text.h"

namespace forms {

namespace {

// Each field is rounded on its own at 15 twips a pixel: left 1500 gives 100, a width of 1007 gives
// 67.13, which rounds to 67.
QRect twipsToPixels(const Twips& t) {
  return QRect(int(std::lround(t.left / 15.0)), int(std::lround(t.top / 15.0)), int(std::lround(t.width / 15.0)),
               int(std::lround(t.height / 15.0)));
}

// The raised and sunken edges of the classic desktop look.
void drawBevel(QPainter& p, const QRect& r, bool sunken) {
  // Raised: white top and left, black bottom and right, grey just inside the bottom and right.
  // Sunken swaps black and white and puts the grey inside the top and left.
  const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
  p.setPen(sunken ? dark : light);
  p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
  p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
  p.setPen(sunken ? light : dark);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.setPen(shadow);
  if (sunken) {
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-2, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -2));
  } else {
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  }
}

// Sets the foreground on all three text roles and the background on all three fill roles, so line
// edits and lists (Text/Base) follow as well as buttons and frames; auto-fill makes the Window
// colour actually paint.
void setWidgetColors(QWidget* w, const QColor& fore, const QColor& back) {
  QPalette pal = w->palette();
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) pal.setColor(role, fore);
  for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) pal.setColor(role, back);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

// A command button drawn in the classic look: caption word-wrapped and centred, or a picture.
class ButtonWidget : public QAbstractButton {
 public:
  using QAbstractButton::QAbstractButton;
  QImage picture;
  QColor back = QColor(192, 192, 192);
  // For example, 3 lines at pitch 10 with a 13 pixel font height take 2*10+13 = 33 pixels; without
  // a pitch, 3*13 = 39.
  double linePitch = 0;  // the caption's lines apart; 0: the font's line height

 protected:
  // While pressed, the bevel turns sunken and the picture and caption shift one pixel down and
  // right.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back);
    const bool down = isDown();
    drawBevel(p, r, down);
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture.isNull()) {
      const QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
      p.drawImage(at + shift, picture);
    }
    if (!text().isEmpty()) {
      p.setFont(font());
      const QFontMetricsF m(font());
      // Leaves 4 pixels on each side for the bevel.
      const QStringList lines = wrapText(text(), m, width() - 8);
      const double pitch = linePitch > 0 ? linePitch : m.height();
      const double total = linePitch > 0 ? (lines.size() - 1) * pitch + m.height() : lines.size() * m.height();
      // Centres the block vertically; y is a baseline, hence the added ascent.
      double y = (height() - total) / 2 + m.ascent();
      for (const QString& line : lines) {
        const double x = (width() - m.horizontalAdvance(line)) / 2;
        // A disabled caption is drawn twice: white one pixel down and right, then grey over it,
        // for an etched look.
        if (!isEnabled()) {
          p.setPen(Qt::white);
          p.drawText(QPointF(x + 1, y + 1) + shift, line);
          p.setPen(QColor(128, 128, 128));
        } else {
          p.setPen(Qt::black);
        }
        p.drawText(QPointF(x, y) + shift, line);
        y += pitch;
      }
    }
  }
};

// A list that a student cannot leave without a selection.
class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // A press on empty space changes nothing, so the current selection stays; on an item, Clear and
  // Select are added to what the list would do.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event) | QItemSelectionModel::ClearAndSelect;
  }
};

// The slider moves by the mouse and the left and right keys only. The whole control takes the
// mouse, as the platform's trackbar does: a press in the thumb's column drags the thumb; a press
// beside it moves it by its large change toward the press, and again and again while the button
// is held, until the thumb reaches the pointer.
class SliderWidget : public QSlider {
 public:
  // The first repeat waits 500 ms; later ones follow every 100 ms.
  static constexpr int kRepeatDelayMs = 500;
  static constexpr int kRepeatMs = 100;

  // The timeout switches the interval to the short repeat, so only the first repeat waits the long
  // delay.
  SliderWidget(Slider& slider) : QSlider(Qt::Horizontal), slider_(slider), paging_(this) {
    paging_.setObjectName(QStringLiteral("paging"));
    QObject::connect(&paging_, &QTimer::timeout, this, [this] {
      paging_.setInterval(kRepeatMs);
      pageTowardPointer();
    });
  }

 protected:
  // Only left and right reach the slider; up, down, page and home/end keys are swallowed.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) QSlider::keyPressEvent(e);
  }
  // Auto-repeats are skipped, so onKeyUp runs once per physical release, with 37 for left and 39
  // for right, the same codes that pressKey takes.
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat()) return;
    const int code = e->key() == Qt::Key_Left ? 37 : e->key() == Qt::Key_Right ? 39 : 0;
    if (code && slider_.onKeyUp) slider_.onKeyUp(code, 0);
  }
  // Ignored so the wheel never changes the value and the event goes on to the parent.
  void wheelEvent(QWheelEvent* e) override { e->ignore(); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) {
      e->ignore();
      return;
    }
    pointerX_ = e->position().x();
    const QRect thumb = thumbRect();
    // Only the x position decides: any press in the thumb's column counts as a press on the thumb.
    if (pointerX_ >= thumb.left() && pointerX_ <= thumb.right()) {
      // Grabbed at the thumb's height, wherever in its column the press fell.
      QMouseEvent onThumb(e->type(), QPointF(pointerX_, thumb.center().y()), e->globalPosition(), e->button(),
                          e->buttons(), e->modifiers());
      // The copy is moved to the thumb's centre height so QSlider starts a drag even when the
      // press fell above or below the handle.
      QSlider::mousePressEvent(&onThumb);
      return;
    }
    // One page step happens at once; the timer repeats it while the button is held.
    e->accept();
    setFocus(Qt::MouseFocusReason);
    pageTowardPointer();
    paging_.start(kRepeatDelayMs);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // Kept up to date so repeated paging stops once the thumb reaches the moved pointer.
    pointerX_ = e->position().x();
    QSlider::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The release stops paging and, for the left button, runs click() after a drag and after
    // paging alike; click() itself checks reachability.
    paging_.stop();
    QSlider::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) slider_.click();
  }

 private:
  QRect thumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  }
  // One large change toward the pointer while it lies beside the thumb.
  void pageTowardPointer() {
    // Once the thumb lies under the pointer, paging stops instead of stepping past it.
    const QRect thumb = thumbRect();
    if (pointerX_ < thumb.left())
      triggerAction(SliderPageStepSub);
    else if (pointerX_ > thumb.right())
      triggerAction(SliderPageStepAdd);
    else
      paging_.stop();
  }

  Slider& slider_;
  QTimer paging_;
  double pointerX_ = 0;
};

// An option button: a round mark and its caption, word-wrapped like a label's.
class OptionWidget : public QAbstractButton {
 public:
  static constexpr int kMark = 12;  // the round mark
  static constexpr int kGap = 5;    // between the mark and the caption
  QColor fore = Qt::black;
  QColor back = QColor(192, 192, 192);
  // Wraps to the width left after the mark and the gap.
  QStringList lines() const { return wrapText(text(), QFontMetricsF(font()), width() - kMark - kGap); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), back);
    const QFontMetricsF m(font());
    const int d = kMark;
    // The 12 pixel mark is centred vertically; the 3.5 inset below leaves a 5 pixel dot inside it.
    const QRect mark(1, int((height() - d) / 2), d, d);
    // Antialiasing is on for the round mark only and off again before the text.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(128, 128, 128));
    p.setBrush(isEnabled() ? Qt::white : back);
    p.drawEllipse(mark);
    if (isChecked()) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      p.drawEllipse(QRectF(mark).adjusted(3.5, 3.5, -3.5, -3.5));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    p.setPen(isEnabled() ? fore : QColor(128, 128, 128));
    const double left = kMark + kGap;
    const QStringList shown = lines();
    // Centres the wrapped block of lines vertically, like the button caption.
    double y = (height() - shown.size() * m.height()) / 2 + m.ascent();
    for (const QString& line : shown) {
      p.drawText(QPointF(left, y), line);
      y += m.height();
    }
  }
  // The whole button takes the click, as on the platform.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Draws a frame's etched border and caption and paints and clicks the windowless controls inside
// it.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(Frame& frame) : frame_(frame) {}
  QString caption;
  QColor captionColor = Qt::black;
  QColor back = QColor(192, 192, 192);

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), back);
    const QFontMetricsF m(font());
    // The border starts half a line down, so the caption straddles its top edge.
    const int top = int(m.height() / 2);
    const QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(QColor(128, 128, 128));
    // A grey rectangle with a white one offset by a pixel gives the etched line.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (!caption.isEmpty()) {
      const double w = m.horizontalAdvance(caption);
      // Clears the border behind the caption, two pixels wider on each side than the text drawn at
      // x 8.
      p.fillRect(QRectF(6, 0, w + 4, m.height()), back);
      p.setFont(font());
      p.setPen(captionColor);
      p.drawText(QPointF(8, m.ascent()), caption);
    }
    // Contained windowless controls paint in list order, so later ones lie on top.
    for (const Windowless* control : frame_.inside())
      if (control->visible()) control->paint(p);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    const auto& inside = frame_.inside();
    // Searched from the back so the topmost control under the press gets the click; only the first
    // hit is clicked.
    for (auto it = inside.rbegin(); it != inside.rend(); ++it) {
      if ((*it)->visible() && (*it)->pixelRect().contains(e->position().toPoint())) {
        (*it)->click();
        return;
      }
    }
  }

 private:
  Frame& frame_;
};

}  // namespace

// Shows a picture box's surface image and passes left-button releases inside it to the box.
class PictureBoxWidget : public QWidget {
 public:
  // Opaque because paintEvent covers every pixel with the surface, so Qt need not clear the
  // background first.
  PictureBoxWidget(PictureBox& box) : box_(box) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Ends the shared canvas painter and shows held-back drawing before surface_ is read, as
    // Canvas requires.
    box_.endPainting();
    QPainter p(this);
    p.drawImage(0, 0, box_.surface_);
    if (box_.border_) drawBevel(p, rect(), true);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) box_.click();
  }

 private:
  PictureBox& box_;
};

// ---- Control ----

Control::Control(const ControlSite& site, QString name, Twips place)
    : place_(place), site_(site), name_(std::move(name)) {}

Control::~Control() = default;

// Inside a frame the stored twips come back unconverted; on the site they are divided by the
// site's scale, e.g. 1440 twips at 1440 twips a unit gives 1.
double Control::Left() const { return container_ ? place_.left : place_.left / site_.scale().twipsPerUnitX; }
double Control::Top() const { return container_ ? place_.top : place_.top / site_.scale().twipsPerUnitY; }
double Control::Width() const { return container_ ? place_.width : place_.width / site_.scale().twipsPerUnitX; }
double Control::Height() const { return container_ ? place_.height : place_.height / site_.scale().twipsPerUnitY; }

QRect Control::pixelRect() const { return twipsToPixels(place_); }

// The old pixel rectangle is taken before the place changes so placeChanged can repaint where the
// control was.
void Control::move(double left, double top) {
  const QRect old = pixelRect();
  if (container_) {
    place_.left = left;
    place_.top = top;
  } else {
    place_.left = left * site_.scale().twipsPerUnitX;
    place_.top = top * site_.scale().twipsPerUnitY;
  }
  placeChanged(old);
}

// Setting the same value repaints nothing.
void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  stateChanged(pixelRect());
}

void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  stateChanged(pixelRect());
}

// A control is reachable only if it is visible and enabled, its site is on top, and every frame
// above it is reachable too.
bool Control::reachable() const {
  if (!visible_ || !enabled_ || !site_.onTop()) return false;
  return !container_ || container_->reachable();
}

// Returns false, running nothing, when the control is unreachable or has no handler.
bool Control::click() {
  if (!reachable() || !onClick) return false;
  onClick();
  return true;
}

// ---- Windowless ----

void Windowless::refresh() {
  if (container_) {
    // One pixel beyond the rectangle on each side is repainted, so border and antialiased edge
    // pixels are redrawn as well.
    container_->widget()->update(pixelRect().adjusted(-1, -1, 1, 1));
    return;
  }
  // Outside a frame the site repaints its surface under the control, which paints the control
  // again.
  site().repaintUnder(pixelRect().adjusted(-1, -1, 1, 1));
}

void Windowless::placeChanged(const QRect& oldPixels) {
  // A hidden control is painted when it is shown; moving it touches nothing.
  if (!visible()) return;
  // The old area is repainted first, then refresh() repaints the new one.
  if (container_)
    container_->widget()->update(oldPixels.adjusted(-1, -1, 1, 1));
  else
    site().repaintUnder(oldPixels.adjusted(-1, -1, 1, 1));
  refresh();
}

void Windowless::stateChanged(const QRect&) { refresh(); }

// Its size follows the picture at 15 twips a pixel.
Image::Image(const ControlSite& site, QString name, double leftTwips, double topTwips, QImage picture)
    : Windowless(site, std::move(name), {leftTwips, topTwips, picture.width() * 15.0, picture.height() * 15.0}),
      picture_(std::move(picture)) {}

void Image::setPicture(const QImage& picture) {
  const QRect old = pixelRect();
  picture_ = picture;
  // The top left stays; the size follows the new picture.
  place_.width = picture.width() * 15.0;
  place_.height = picture.height() * 15.0;
  placeChanged(old);
}

void Image::paint(QPainter& painter) const {
  if (!picture_.isNull()) painter.drawImage(pixelRect().topLeft(), picture_);
}

Label::Label(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font, Frame* container)
    : Windowless(site, std::move(name), place), caption(std::move(caption)), font(font) {
  container_ = container;
  // Registering with the frame makes the frame's widget paint it and route clicks to it.
  if (container) container->adoptWindowless(this);
}

QStringList Label::lines() const { return wrapText(caption, QFontMetricsF(forms::font(font)), pixelRect().width()); }

// The clip cuts text that runs past the label's box; save and restore keep the clip, pen and font
// from leaking into other controls painted with the same painter.
void Label::paint(QPainter& painter) const {
  const QRect r = pixelRect();
  painter.save();
  painter.setClipRect(r, Qt::IntersectClip);
  if (opaque) painter.fillRect(r, backColor);
  if (border) {
    painter.setPen(Qt::black);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
  const QFont f = forms::font(font);
  const QFontMetricsF m(f);
  painter.setFont(f);
  painter.setPen(foreColor);
  // Lines start at the top of the box, not centred; anything but Center or RightJustify is left
  // aligned.
  double y = r.top() + m.ascent();
  for (const QString& line : lines()) {
    double x = r.left();
    const double w = m.horizontalAdvance(line);
    if (alignment == Center) x += (r.width() - w) / 2;
    if (alignment == RightJustify) x += r.width() - w;
    painter.drawText(QPointF(x, y), line);
    y += m.height();
  }
  painter.restore();
}

Shape::Shape(const ControlSite& site, QString name, Twips place, Kind kind)
    : Windowless(site, std::move(name), place), kind(kind) {}

void Shape::paint(QPainter& painter) const {
  painter.save();
  // Antialiasing is used for ovals and rounded rectangles only, so rectangle edges stay on whole
  // pixels.
  painter.setRenderHint(QPainter::Antialiasing, kind != Rectangle);
  // Insetting by half the pen width keeps a wide border inside the control: a 4 pixel border on a
  // 100 pixel box runs from 2 to 98.
  const QRectF r =
      QRectF(pixelRect()).adjusted(borderWidth / 2.0, borderWidth / 2.0, -borderWidth / 2.0, -borderWidth / 2.0);
  QPen pen(borderColor);
  pen.setWidth(borderWidth);
  // A border width of 0 draws no outline; an invalid fill colour leaves the inside unfilled.
  painter.setPen(borderWidth > 0 ? pen : QPen(Qt::NoPen));
  painter.setBrush(fillColor.isValid() ? QBrush(fillColor) : QBrush(Qt::NoBrush));
  // Corners of a rounded rectangle are an eighth of the shorter side.
  const double radius = std::min(r.width(), r.height()) / 8;
  switch (kind) {
    case Rectangle:
      painter.drawRect(r);
      break;
    case Oval:
      painter.drawEllipse(r);
      break;
    case RoundedRectangle:
      painter.drawRoundedRect(r, radius, radius);
      break;
  }
  painter.restore();
}

// The bounds get one extra pixel (15 twips) in each direction, so a horizontal or vertical line
// still has a non-empty rectangle to repaint.
LineControl::LineControl(const ControlSite& site, QString name, double x1, double y1, double x2, double y2)
    : Windowless(site, std::move(name),
                 {std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1) + 15, std::fabs(y2 - y1) + 15}),
      x1_(x1),
      y1_(y1),
      x2_(x2),
      y2_(y2) {}

void LineControl::paint(QPainter& painter) const {
  QPen pen(color);
  pen.setWidth(width);
  painter.setPen(pen);
  // Endpoints are kept in twips and converted at 15 twips a pixel when drawn.
  painter.drawLine(QPointF(x1_ / 15.0, y1_ / 15.0), QPointF(x2_ / 15.0, y2_ / 15.0));
}

// ---- Windowed ----

Windowed::Windowed(const ControlSite& site, QString name, Twips place, Frame* container)
    : Control(site, std::move(name), place) {
  container_ = container;
}

Windowed::~Windowed() { delete widget_.data(); }

// Each subclass constructor calls this with its new widget; the widget() casts elsewhere rely on
// it. Geometry, visibility and enabled state are copied because they were set before the widget
// existed.
void Windowed::adopt(QWidget* widget) {
  widget_ = widget;
  widget->setParent(container_ ? container_->widget() : &site().widget());
  widget->setObjectName(name());
  widget->setGeometry(pixelRect());
  widget->setVisible(visible());
  widget->setEnabled(enabled());
}

// Moving a windowed control only moves its widget; Qt repaints what it uncovers.
void Windowed::placeChanged(const QRect&) {
  if (widget_) widget_->setGeometry(pixelRect());
}

void Windowed::stateChanged(const QRect&) {
  if (!widget_) return;
  widget_->setVisible(visible());
  widget_->setEnabled(enabled());
}

Button::Button(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new ButtonWidget;
  w->setText(caption);
  w->setFont(forms::font(font));
  w->setFocusPolicy(Qt::TabFocus);
  // Tab focus only, so a mouse click does not take focus; the click goes through click() and its
  // reachability check.
  QObject::connect(w, &QAbstractButton::clicked, w, [this] { click(); });
  adopt(w);
}

// The casts below rely on the ButtonWidget adopted in the constructor.
QString Button::caption() const { return static_cast<ButtonWidget*>(widget())->text(); }
void Button::setCaption(const QString& text) { static_cast<ButtonWidget*>(widget())->setText(text); }
void Button::setPicture(const QImage& picture) {
  static_cast<ButtonWidget*>(widget())->picture = picture;
  widget()->update();
}
void Button::setBackColor(const QColor& color) {
  static_cast<ButtonWidget*>(widget())->back = color;
  widget()->update();
}
void Button::setLinePitch(double pixels) {
  auto* w = static_cast<ButtonWidget*>(widget());
  // An unchanged pitch does not repaint.
  if (w->linePitch == pixels) return;
  w->linePitch = pixels;
  w->update();
}

double Button::linePitch() const { return static_cast<ButtonWidget*>(widget())->linePitch; }

QColor Button::backColor() const { return static_cast<ButtonWidget*>(widget())->back; }
void Button::setFont(const FontSpec& font) { widget()->setFont(forms::font(font)); }

PictureBox::PictureBox(const ControlSite& site, QString name, Twips place, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  const QRect r = pixelRect();
  // The surface is at least 1 by 1 pixel, so a zero-sized box still has an image to draw on.
  surface_ = QImage(std::max(1, r.width()), std::max(1, r.height()), QImage::Format_RGB32);
  surface_.fill(backColor_);
  adopt(new PictureBoxWidget(*this));
}

// Canvas requires the owner of the surface to end painting before the surface goes.
PictureBox::~PictureBox() { endPainting(); }

// A new picture or back colour wipes all drawing and its recording.
void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  wipe();
}
void PictureBox::setBackColor(const QColor& color) {
  backColor_ = color;
  wipe();
}
void PictureBox::setBorder(bool on) {
  border_ = on;
  widget()->update();
}
// Drawing counts as visible while the box keeps drawing, or while it is shown and its site is on
// top.
bool PictureBox::drawingVisible() const { return keepsDrawing || (visible() && site().onTop()); }
void PictureBox::repaintUnder(const QRect& pixels) {
  // Ends the canvas painter first, because a second painter draws on the same surface here.
  endPainting();
  QPainter p(&surface_);
  p.setClipRect(pixels);
  // The back colour, then the picture at the origin, both clipped to the asked rectangle.
  p.fillRect(pixels, backColor_);
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
  p.end();
  surfaceChanged(pixels);
}
void PictureBox::surfaceChanged(const QRect& pixels) { widget()->update(pixels); }
void PictureBox::wipe() {
  repaintUnder(surface_.rect());
  clearRecording();
}

ListBox::ListBox(const ControlSite& site, QString name, Twips place, FontSpec font, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new ListWidget;
  w->setFont(forms::font(font));
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w->setFrameShape(QFrame::Box);
  setWidgetColors(w, Qt::black, Qt::white);
  // Fires onClick on any change of the current row, including one made by setListIndex.
  QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int) {
    if (onClick) onClick();
  });
  QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this] {
    if (onDblClick && reachable()) onDblClick();
  });
  adopt(w);
}

void ListBox::addItem(const QString& text) { static_cast<QListWidget*>(widget())->addItem(text); }
void ListBox::clear() { static_cast<QListWidget*>(widget())->clear(); }
int ListBox::count() const { return static_cast<QListWidget*>(widget())->count(); }
QString ListBox::item(int index) const {
  auto* it = static_cast<QListWidget*>(widget())->item(index);
  return it ? it->text() : QString();
}
int ListBox::listIndex() const { return static_cast<QListWidget*>(widget())->currentRow(); }
void ListBox::setListIndex(int index) {
  auto* w = static_cast<QListWidget*>(widget());
  // -1 clears the selection; anything else outside 0..count-1 is ignored, e.g. index 3 with 3
  // items.
  if (index < -1 || index >= w->count()) return;
  w->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}
void ListBox::setFocus() { widget()->setFocus(Qt::OtherFocusReason); }
bool ListBox::hasFocus() const {
  // Also true when the list is its window's focus widget while that window is not active.
  return widget()->hasFocus() || (widget()->window() && widget()->window()->focusWidget() == widget());
}
void ListBox::setColors(const QColor& fore, const QColor& back) { setWidgetColors(widget(), fore, back); }

TextBox::TextBox(const ControlSite& site, QString name, Twips place, FontSpec font, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new QLineEdit;
  w->setFont(forms::font(font));
  setWidgetColors(w, Qt::black, Qt::white);
  // Fires onChange for typing and for setText alike.
  QObject::connect(w, &QLineEdit::textChanged, w, [this] {
    if (onChange) onChange();
  });
  adopt(w);
}

QString TextBox::text() const { return static_cast<QLineEdit*>(widget())->text(); }
void TextBox::setText(const QString& text) { static_cast<QLineEdit*>(widget())->setText(text); }
void TextBox::setColors(const QColor& fore, const QColor& back) { setWidgetColors(widget(), fore, back); }
void TextBox::setCentered(bool on) {
  static_cast<QLineEdit*>(widget())->setAlignment(on ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}
void TextBox::setMaxLength(int length) { static_cast<QLineEdit*>(widget())->setMaxLength(length); }
void TextBox::setReadOnly(bool on) {
  auto* w = static_cast<QLineEdit*>(widget());
  w->setReadOnly(on);
  // A read-only box also leaves the tab order and cannot take focus.
  w->setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
}

OptionButton::OptionButton(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font,
                           Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new OptionWidget;
  w->setText(caption);
  w->setFont(forms::font(font));
  w->setCheckable(true);
  // Auto-exclusive: switching one on switches off the other option buttons with the same parent
  // widget, the frame or the form.
  w->setAutoExclusive(true);
  w->setFocusPolicy(Qt::TabFocus);
  // The platform runs Click when the button is switched on, by the student or by the program.
  QObject::connect(w, &QAbstractButton::toggled, w, [this](bool on) {
    if (on && onClick) onClick();
  });
  adopt(w);
}

bool OptionButton::value() const { return static_cast<QAbstractButton*>(widget())->isChecked(); }
void OptionButton::setValue(bool on) { static_cast<QAbstractButton*>(widget())->setChecked(on); }
void OptionButton::setColors(const QColor& fore, const QColor& back) {
  auto* w = static_cast<OptionWidget*>(widget());
  w->fore = fore;
  w->back = back;
  w->update();
}
QStringList OptionButton::shownLines() const { return static_cast<OptionWidget*>(widget())->lines(); }

// An option already on emits no toggled signal, so onClick is run directly; one that is off is
// switched on and its toggled handler runs onClick.
bool OptionButton::click() {
  if (!reachable()) return false;
  if (value()) {
    if (onClick) onClick();
  } else {
    setValue(true);
  }
  return true;
}

Frame::Frame(const ControlSite& site, QString name, Twips place, QString caption, FontSpec font)
    : Windowed(site, std::move(name), place, nullptr) {
  auto* w = new FrameWidget(*this);
  w->caption = caption;
  w->setFont(forms::font(font));
  adopt(w);
}

void Frame::setColors(const QColor& captionColor, const QColor& back) {
  auto* w = static_cast<FrameWidget*>(widget());
  w->captionColor = captionColor;
  w->back = back;
  w->update();
}

QString Frame::caption() const { return static_cast<FrameWidget*>(widget())->caption; }

void Frame::setCaption(const QString& caption) {
  auto* w = static_cast<FrameWidget*>(widget());
  w->caption = caption;
  w->update();
}

VScrollBar::VScrollBar(const ControlSite& site, QString name, Twips place, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new QScrollBar(Qt::Vertical);
  // Runs onChange whenever the value changes, also when setValue changes it.
  QObject::connect(w, &QScrollBar::valueChanged, w, [this] {
    if (onChange) onChange();
  });
  adopt(w);
}

void VScrollBar::setRange(int min, int max) { static_cast<QScrollBar*>(widget())->setRange(min, max); }
void VScrollBar::setSteps(int small, int large) {
  auto* w = static_cast<QScrollBar*>(widget());
  w->setSingleStep(small);
  w->setPageStep(large);
}
int VScrollBar::value() const { return static_cast<QScrollBar*>(widget())->value(); }
void VScrollBar::setValue(int value) { static_cast<QScrollBar*>(widget())->setValue(value); }

Slider::Slider(const ControlSite& site, QString name, Twips place, Frame* container)
    : Windowed(site, std::move(name), place, container) {
  auto* w = new SliderWidget(*this);
  // Range 0 to 10 with steps of 1; a tick interval of 10 puts tick marks only at the two ends.
  w->setRange(0, 10);
  w->setSingleStep(1);
  w->setPageStep(1);
  w->setTickPosition(QSlider::TicksBelow);
  w->setTickInterval(10);
  w->setFocusPolicy(Qt::StrongFocus);
  adopt(w);
}

void Slider::setRange(int min, int max) { static_cast<QSlider*>(widget())->setRange(min, max); }
void Slider::setSteps(int small, int large) {
  auto* w = static_cast<QSlider*>(widget());
  w->setSingleStep(small);
  w->setPageStep(large);
}
int Slider::value() const { return static_cast<QSlider*>(widget())->value(); }
void Slider::setValue(int value) { static_cast<QSlider*>(widget())->setValue(value); }
// Moves one small step left (37) or right (39), clamped by QSlider to its range, then runs onKeyUp
// as a key release would.
void Slider::pressKey(int keyCode) {
  if (!reachable()) return;
  auto* w = static_cast<QSlider*>(widget());
  if (keyCode == 37) w->setValue(w->value() - w->singleStep());
  if (keyCode == 39) w->setValue(w->value() + w->singleStep());
  if (onKeyUp && (keyCode == 37 || keyCode == 39)) onKeyUp(keyCode, 0);
}

// ---- Timer ----

namespace {
// A function-local registry of every existing Timer, listed by Timer::all().
std::vector<Timer*>& liveTimers() {
  static std::vector<Timer*> timers;
  return timers;
}
}  // namespace

Timer::Timer(int intervalMs) : timer_(new QTimer) {
  timer_->setInterval(intervalMs);
  // The connection's context is the QTimer, so it ends when the destructor deletes it.
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { fire(); });
  liveTimers().push_back(this);
}

Timer::~Timer() {
  // Removed from the registry before the QTimer goes, so all() never lists a destroyed timer.
  std::erase(liveTimers(), this);
  delete timer_;
}

const std::vector<Timer*>& Timer::all() { return liveTimers(); }

int Timer::interval() const { return timer_->interval(); }

void Timer::setInterval(int ms) { timer_->setInterval(ms); }

void Timer::setEnabled(bool on) {
  enabled_ = on;
  // An interval of 0 or less stops the timer even when enabled.
  if (on && timer_->interval() > 0)
    timer_->start();
  else
    timer_->stop();
}

void Timer::fire() {
  // A switched-off timer delivers no tick, whoever asks.
  if (!enabled_ || !onTimer) return;
  // beginTick and endTick bracket the handler, so canvases show what they held back during the
  // tick once it ends.
  Canvas::beginTick();
  onTimer();
  Canvas::endTick();
}

}  // namespace forms
