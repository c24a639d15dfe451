// Screens and the one window of a program that stacks them.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPainter;
#include <vector>

#include "forms/canvas.h"
#include "forms/controls.h"

namespace forms {

class Window;

struct ScreenDesign {
  QString name;
  int widthTwips = 0;  // client area, as the program designs it
  int heightTwips = 0;
  Scale scale;
  QColor backColor = QColor(192, 192, 192);
  QString caption;
};

// A screen: a client area with a user scale, a background, windowless controls painted on
// its surface, windowed controls above it, and drawing that is not kept. A program holds
// one instance of each of its screens; it is created hidden and runs its load on first use.
class Screen : public QWidget, public Canvas {
 public:
  Screen(Window& window, const ScreenDesign& design);
  ~Screen() override;

  const QString& name() const { return name_; }
  Window& window() const { return window_; }

  // Make the screen visible and bring it to the front; hide it. Hiding or covering a screen
  // loses its drawing, its controls keep their state.
  void Show();
  void Hide();
  bool shown() const { return shown_; }
  bool onTop() const;

  // The load handler, run once when the program first touches the screen.
  void load();
  bool loaded() const { return loaded_; }

  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  QColor backColor() const { return backColor_; }
  void setBackColor(const QColor& color);
  void setPicture(const QImage& picture);  // drawn from the top left corner

  // Controls: the screen owns them; add them in the order of their z-order.
  template <class T, class... Args>
  T* add(Args&&... args) {
    auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T* raw = control.get();
    adopt(std::move(control));
    return raw;
  }
  Control* control(const QString& name) const;
  // Every control, bottom of the z-order first.
  std::vector<Control*> controls() const;
  template <class T>
  T* control(const QString& name) const {
    return dynamic_cast<T*>(control(name));
  }

  // The screen as a student sees it: surface and controls.
  QImage render();

  // Repaint background and windowless controls in a pixel rectangle, wiping the drawing.
  void repaintUnder(const QRect& pixels) override;
  // The surface was wiped as a whole (hidden, covered or cleared).
  void wipe();

 protected:
  virtual void Form_Load() {}
  QImage& surface() override;
  QSize surfaceSize() const override { return size(); }
  bool drawingVisible() const override { return onTop(); }
  void surfaceChanged(const QRect& pixels) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  friend class Window;
  // The toolkit's own showing and hiding would bypass the window's stack of screens: a screen is
  // shown and hidden with Show and Hide only.
  using QWidget::close;
  using QWidget::hide;
  using QWidget::setHidden;
  using QWidget::setVisible;
  using QWidget::show;

  void adopt(std::unique_ptr<Control> control);
  // Background, picture and windowless controls in a pixel rectangle.
  void paintUnder(QPainter& p, const QRect& area);
  // The screen went off top (hidden or covered): nothing shows its picture until it is on top
  // again, so a large one (a title's) waits packed, and is unpacked when it is painted.
  void leftTop();
  void unpackPicture();

  Window& window_;
  QString name_;
  QString caption_;
  QColor backColor_;
  QImage picture_;
  struct PackedPicture {
    QByteArray bits;
    QSize size;
    QImage::Format format;
    qreal devicePixelRatio;
  };
  std::optional<PackedPicture> packedPicture_;
  QImage surface_;                    // allocated when drawn on on top, let go off top
  bool surfaceHoldsDrawing_ = false;  // else the screen shows background and controls alone
  std::vector<std::unique_ptr<Control>> controls_;
  bool shown_ = false;
  bool loaded_ = false;
};

// Where a window of a size opens on a screen's available area: centred when it fits, and else
// with its top left corner on the area.
QPoint placeOn(const QRect& available, const QSize& window);

// The program's one top-level window: it shows the frontmost shown screen, sized to the
// screens' client area and placed on the screen when first shown; its close box ends the program.
class Window : public QWidget {
 public:
  Window();
  ~Window() override;

  Screen* top() const { return stack_.empty() ? nullptr : stack_.back(); }
  const std::vector<Screen*>& stack() const { return stack_; }

  // Ends the program: the event loop returns with code 0, or a test's own end runs in its place
  // (an empty one puts the event loop's end back).
  static void endProgram();
  static void replaceProgramEnd(std::function<void()> end);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  friend class Screen;
  void bringToFront(Screen* screen);
  void remove(Screen* screen);
  void update();
  void keepFocusInFront();

  std::vector<Screen*> stack_;  // shown screens, back to front
  bool placed_ = false;
};

// A screen created on first use: the program's accessor for one of its screens.
template <class T>
class Lazy {
 public:
  template <class... Args>
  T& get(Args&&... args) {
    if (!screen_) {
      screen_ = new T(std::forward<Args>(args)...);  // owned by the window
      screen_->load();
    }
    return *screen_;
  }
  bool created() const { return screen_ != nullptr; }
  T* ifCreated() const { return screen_; }

 private:
  T* screen_ = nullptr;
};

}  // namespace forms
