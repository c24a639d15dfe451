/*
 * Builds the three arrows of a page screen and prints its page number. addArrows turns each of the
 * design's three places into either a borderless picture box or a graphical button. It draws the
 * arrow picture to fit that control in pixels and wires the given click handler to it.
 */
#include "shell/page_frame.h"

#include "forms/numbers.h"
#include "shell/arrow_pictures.h"

namespace shell {

namespace {

forms::Control* addArrow(forms::Screen& screen, bool pictureBox, const ArrowPlace& at, const QImage& picture,
                         std::function<void()> handler) {
  forms::Control* control = nullptr;
  if (pictureBox) {
    auto* box = screen.add<forms::PictureBox>(at.name, at.place);
    box->setPicture(picture);
    box->setBorder(false);
    control = box;
  } else {
    auto* button = screen.add<forms::Button>(at.name, at.place);
    button->setPicture(picture);
    control = button;
  }
  control->onClick = std::move(handler);
  return control;
}

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest pixel. A place of 615 x 495
// twips gives 41 x 33 pixels.
QSize pixels(const forms::Twips& t) { return QSize(int(t.width / 15 + 0.5), int(t.height / 15 + 0.5)); }

}  // namespace

Arrows addArrows(forms::Screen& screen, const ArrowsDesign& design, std::function<void()> forward,
                 std::function<void()> back, std::function<void()> home) {
  // A button's picture sits inside its raised edge.
  const QSize inset = design.pictureBoxes ? QSize(0, 0) : QSize(4, 4);
  Arrows arrows;
  // Each picture is made the control's pixel size less the inset. A 615 x 495 button gets a 37 x
  // 29 arrow, while a picture box in the same place gets 41 x 33.
  arrows.forward = addArrow(screen, design.pictureBoxes, design.forward,
                            arrowForward(pixels(design.forward.place) - inset), std::move(forward));
  arrows.back =
      addArrow(screen, design.pictureBoxes, design.back, arrowBack(pixels(design.back.place) - inset), std::move(back));
  arrows.home =
      addArrow(screen, design.pictureBoxes, design.home, arrowHome(pixels(design.home.place) - inset), std::move(home));
  return arrows;
}

// Leaves the canvas black, at 14 points and with the given weight. Callers that print afterwards,
// such as VyborVar::Nash, set their own colour and style.
void printPageNumber(forms::Canvas& canvas, double x, int page, bool bold) {
  canvas.ForeColor = Qt::black;
  canvas.setBold(bold);
  canvas.setFontSize(14);
  canvas.CurrentY = 1;
  canvas.CurrentX = x;
  canvas.printOn(QStringLiteral("стр."));
  canvas.print(forms::plainNumber(page));
}

}  // namespace shell
