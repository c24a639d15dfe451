#include "forms/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace forms {

Screen::Screen(Window& window, const ScreenDesign& design)
    : QWidget(&window), window_(window), name_(design.name), caption_(design.caption), backColor_(design.backColor) {
  setObjectName(design.name);
  setScale(design.scale);
  setFixedSize(int(std::lround(design.widthTwips / 15.0)), int(std::lround(design.heightTwips / 15.0)));
  setAttribute(Qt::WA_OpaquePaintEvent);
  QWidget::hide();
}

Screen::~Screen() {
  endPainting();
  window_.remove(this);
  controls_.clear();
}

void Screen::load() {
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

bool Screen::onTop() const { return shown_ && window_.top() == this; }

void Screen::Show() {
  if (!loaded_) load();
  window_.bringToFront(this);
}

void Screen::Hide() {
  if (!shown_) return;
  window_.remove(this);
}

void Screen::setCaption(const QString& caption) {
  caption_ = caption;
  window_.update();
}

void Screen::setBackColor(const QColor& color) {
  backColor_ = color;
  wipe();
}

void Screen::setPicture(const QImage& picture) {
  picture_ = picture;
  packedPicture_.reset();
  wipe();
}

namespace {
// A picture as large as this is packed while its screen is off top: a title's, not a button's.
constexpr qsizetype kPackedPictureBytes = 256 * 1024;
}  // namespace

void Screen::leftTop() {
  if (picture_.sizeInBytes() < kPackedPictureBytes || !picture_.colorTable().isEmpty() ||
      picture_.bytesPerLine() != (picture_.width() * picture_.depth() + 31) / 32 * 4)  // rows unlike a new image's
    return;
  QByteArray bits = qCompress(picture_.constBits(), picture_.sizeInBytes(), 1);
  bits.squeeze();  // the compressor's buffer is sized for the worst case
  packedPicture_ = PackedPicture{std::move(bits), picture_.size(), picture_.format(), picture_.devicePixelRatio()};
  picture_ = QImage();
}

void Screen::unpackPicture() {
  if (!packedPicture_) return;
  picture_ = QImage(packedPicture_->size, packedPicture_->format);
  const QByteArray bits = qUncompress(packedPicture_->bits);
  std::copy(bits.cbegin(), bits.cend(), reinterpret_cast<char*>(picture_.bits()));
  picture_.setDevicePixelRatio(packedPicture_->devicePixelRatio);
  packedPicture_.reset();
}

void Screen::adopt(std::unique_ptr<Control> control) {
  controls_.push_back(std::move(control));
  if (auto* w = dynamic_cast<Windowless*>(controls_.back().get())) w->refresh();
}

Control* Screen::control(const QString& name) const {
  for (const auto& c : controls_)
    if (c->name() == name) return c.get();
  return nullptr;
}

std::vector<Control*> Screen::controls() const {
  std::vector<Control*> all;
  for (const auto& c : controls_) all.push_back(c.get());
  return all;
}

// The surface holds the drawing over the background. Until something is drawn, and again after
// the drawing is wiped, the screen paints its background and windowless controls straight onto
// the window, so a screen costs no raster of its own before it draws, nor once it is hidden or
// covered.
QImage& Screen::surface() {
  if (!surfaceHoldsDrawing_) {
    if (surface_.isNull()) surface_ = QImage(size(), QImage::Format_RGB32);
    QPainter p(&surface_);
    paintUnder(p, rect());
    surfaceHoldsDrawing_ = true;
  }
  return surface_;
}

void Screen::paintUnder(QPainter& p, const QRect& area) {
  unpackPicture();
  p.setClipRect(area);
  // A picture that covers the area hides the back colour.
  if (picture_.isNull() || picture_.hasAlphaChannel() || !picture_.rect().contains(area)) p.fillRect(area, backColor_);
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
  for (const auto& c : controls_) {
    auto* w = dynamic_cast<Windowless*>(c.get());
    if (w && !w->container() && w->visible() && w->pixelRect().intersects(area)) w->paint(p);
  }
}

void Screen::repaintUnder(const QRect& pixels) {
  const QRect area = pixels.intersected(rect());
  if (area.isEmpty()) return;
  endPainting();
  // Off top nothing is seen and nothing drawn is kept, so the raster goes until the screen draws
  // again on top; a wipe of the whole screen on top leaves nothing drawn either.
  if (!onTop()) {
    surfaceHoldsDrawing_ = false;
    surface_ = QImage();
    return;
  }
  if (area == rect()) {
    surfaceHoldsDrawing_ = false;
    QWidget::update(area);
    return;
  }
  if (surfaceHoldsDrawing_) {
    QPainter p(&surface_);
    paintUnder(p, area);
  }
  QWidget::update(area);
}

void Screen::wipe() {
  repaintUnder(rect());
  clearRecording();
}

void Screen::surfaceChanged(const QRect& pixels) { QWidget::update(pixels); }

void Screen::paintEvent(QPaintEvent* event) {
  endPainting();
  QPainter p(this);
  if (surfaceHoldsDrawing_) {
    // Rectangle by rectangle: the strokes of a tick lie apart, and the rectangle that bounds
    // them all would copy much of the screen.
    for (const QRect& r : event->region()) p.drawImage(r, surface_, r);
  } else {
    paintUnder(p, event->rect());
  }
}

void Screen::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  // The topmost windowless control under the pointer that answers clicks takes it.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    auto* w = dynamic_cast<Windowless*>(it->get());
    if (w && !w->container() && w->visible() && w->onClick && w->pixelRect().contains(at)) {
      w->click();
      return;
    }
  }
}

QImage Screen::render() {
  ensurePolished();
  return grab().toImage();
}

// ---- Window ----

QPoint placeOn(const QRect& available, const QSize& window) {
  // Centred where it fits; where it does not, its top left corner (and so its caption) stays on
  // the screen, so that it can be grabbed and moved.
  return available.topLeft() + QPoint(std::max(0, (available.width() - window.width()) / 2),
                                      std::max(0, (available.height() - window.height()) / 2));
}

Window::Window() {
  useProgramFaces();
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
}

Window::~Window() {
  // Screens leave the stack as they go, so they go while the stack is still there.
  std::vector<Screen*> screens;
  for (QObject* child : children())
    if (auto* screen = dynamic_cast<Screen*>(child)) screens.push_back(screen);
  for (Screen* screen : screens) delete screen;
}

namespace {
std::function<void()>& programEnd() {
  static std::function<void()> end;
  return end;
}
}  // namespace

void Window::endProgram() {
  if (programEnd())
    programEnd()();
  else
    QCoreApplication::exit(0);
}

void Window::replaceProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

void Window::closeEvent(QCloseEvent* event) {
  // The close box ends the program, as its exit button does.
  event->accept();
  endProgram();
}

void Window::bringToFront(Screen* screen) {
  Screen* before = top();
  if (before == screen) return;
  stack_.erase(std::remove(stack_.begin(), stack_.end(), screen), stack_.end());
  stack_.push_back(screen);
  screen->shown_ = true;
  // The covered screen loses its drawing; the one coming up shows only its controls.
  if (before) {
    before->wipe();
    before->leftTop();
  }
  screen->wipe();
  screen->QWidget::show();
  screen->raise();
  update();
  keepFocusInFront();
}

void Window::remove(Screen* screen) {
  const bool wasTop = top() == screen;
  const auto it = std::find(stack_.begin(), stack_.end(), screen);
  if (it == stack_.end()) return;
  stack_.erase(it);
  screen->shown_ = false;
  screen->wipe();
  if (wasTop) screen->leftTop();
  screen->QWidget::hide();
  if (wasTop && top()) top()->wipe();
  update();
  keepFocusInFront();
}

bool Window::focusNextPrevChild(bool next) {
  // The tab and arrow keys move the focus among the controls of the screen in front alone.
  Screen* front = top();
  if (!front) return false;
  QWidget* start = focusWidget() ? focusWidget() : front;
  auto step = [next](QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
  for (QWidget* w = step(start); w && w != start; w = step(w)) {
    if (front->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;  // no other control takes it: the focus stays where it is
}

void Window::keepFocusInFront() {
  // Keys go to the screen in front alone, as they went to the one active window of the platform:
  // a focus left on a control of a screen now hidden or covered goes to the front screen.
  Screen* front = top();
  QWidget* focus = focusWidget();
  if (front && focus && !front->isAncestorOf(focus)) front->setFocus(Qt::OtherFocusReason);
}

void Window::update() {
  Screen* front = top();
  if (!front) {
    QWidget::hide();
    return;
  }
  setWindowTitle(front->caption());
  setFixedSize(front->size());
  if (!placed_) {
    placed_ = true;
    if (QScreen* desktop = QGuiApplication::primaryScreen()) move(placeOn(desktop->availableGeometry(), size()));
  }
  if (!isVisible()) QWidget::show();
}

}  // namespace forms
