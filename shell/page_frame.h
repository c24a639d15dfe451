// The frame of every page screen: its three arrows (forward, back, home; graphical command
// buttons in the first screen layout, picture boxes on the theory screens and in the second
// layout) and its page number.
#pragma once

#include <functional>

#include "forms/screen.h"

namespace shell {

struct ArrowPlace {
  QString name;
  forms::Twips place;
};

struct ArrowsDesign {
  bool pictureBoxes = false;
  ArrowPlace forward, back, home;
};

struct Arrows {
  forms::Control* forward = nullptr;
  forms::Control* back = nullptr;
  forms::Control* home = nullptr;
};

Arrows addArrows(forms::Screen& screen, const ArrowsDesign& design, std::function<void()> forward,
                 std::function<void()> back, std::function<void()> home);

// "стр." and the page number, black, 14 points, at (x, 1): the page frame of every page screen.
void printPageNumber(forms::Canvas& canvas, double x, int page, bool bold);

}  // namespace shell
