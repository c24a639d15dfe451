// The first screen layout, the course's larger one: screens of 11880 x 8595 twips (the launcher's
// too), arrows that are graphical command buttons Com1..Com3 at the bottom left (picture boxes
// Pict1..Pict3 on the theory screens), the page plan with the keypad on lab page 15, the stand at
// work on 16, the report on 17 and the quiz from 18, the title's doors side by side over
// "В ы х о д", the keypad with its instructions left and right of its panel, and the quiz whose
// picture answers and text answers take the same places in the answer frame.
//
// A program of this layout gives its screens the designs made here; the second layout has its own.
#pragma once

#include <QColor>
#include <QString>

#include "shell/page_frame.h"
#include "shell/screens.h"

namespace shell::layout1 {

inline constexpr int kClientWidth = 11880;  // twips
inline constexpr int kClientHeight = 8595;

forms::ScreenDesign screenDesign(const QString& name, forms::Scale scale, const QColor& back, const QString& caption);

// The page plan of the layout: contents 2, stand description 4, keypad 15, stand at work 16,
// report 17, quiz 18..quizLast, theory pages 2..theoryLast.
PagePlan pagePlan(Page quizLast, Page theoryLast);

// The three arrows on one row at the bottom left: forward at x + 1440, back at x, home at x + 720,
// named with `prefix` and 1 (forward), 2 (back), 3 (home).
ArrowsDesign bottomArrows(const QString& prefix, double x, double width, bool pictureBoxes = false, double y = 8040,
                          double height = 495);

// ЛАБОРАТОРИЯ and ТЕОРИЯ side by side over "В ы х о д".
TitleDesign titleDesign();

// The keypad's panel, keys and windows in the middle, the two instruction texts beside it, the
// heading just above the panel and the page number at x 225.
KeypadDesign keypadDesign(const QString& label3Text, const QString& label4Text, const ArrowsDesign& arrows);

// The answer frame on the left with the picture and text answers in the same four places, the
// result panel on the right with a border 3 pixels wide.
QuizDesign quizDesign(const ArrowsDesign& arrows);

}  // namespace shell::layout1
