/*
 * Builds the first layout's designs as plain values. Each function fills a fresh struct with fixed
 * places in twips, fonts and colours. It takes from its caller only what varies between screens
 * and programs: names, captions, arrow places and the last quiz and theory pages.
 */
#include "shell/layout1.h"

namespace shell::layout1 {

// Every screen of the layout gets the same client size, 11880 x 8595 twips. Only its name, scale,
// back colour and caption vary.
forms::ScreenDesign screenDesign(const QString& name, forms::Scale scale, const QColor& back, const QString& caption) {
  forms::ScreenDesign d;
  d.name = name;
  d.widthTwips = kClientWidth;
  d.heightTwips = kClientHeight;
  d.scale = scale;
  d.backColor = back;
  d.caption = caption;
  return d;
}

// Only the quiz's and the theory's last pages vary between programs. The manual's contents page
// and the first theory page are both 2, but they count in different page numbers.
PagePlan pagePlan(Page quizLast, Page theoryLast) {
  PagePlan plan;
  plan.contents = 2;
  plan.standDescription = 4;
  plan.keypad = 15;
  plan.standWork = 16;
  plan.report = 17;
  plan.quizFirst = 18;
  plan.quizLast = quizLast;
  plan.theoryFirst = 2;
  plan.theoryLast = theoryLast;
  return plan;
}

// The arrows stand 720 twips apart from x. With x 120, the back arrow is at 120, home at 840 and
// forward at 1560, all on row y.
ArrowsDesign bottomArrows(const QString& prefix, double x, double width, bool pictureBoxes, double y, double height) {
  ArrowsDesign d;
  d.pictureBoxes = pictureBoxes;
  d.forward = {prefix + "1", {x + 1440, y, width, height}};
  d.back = {prefix + "2", {x, y, width, height}};
  d.home = {prefix + "3", {x + 720, y, width, height}};
  return d;
}

TitleDesign titleDesign() {
  TitleDesign t;
  t.lab = {3000, 4560, 1935, 495};
  t.theory = {6720, 4560, 1935, 495};
  t.exit = {4800, 5400, 1935, 375};
  t.exitCaption = QStringLiteral("В ы х о д");
  return t;
}

// The columns and rows are the lefts and tops of the key grid. The key gives only a key's size;
// the VyborVar constructor fills in each key's left and top from them.
KeypadDesign keypadDesign(const QString& label3Text, const QString& label4Text, const ArrowsDesign& arrows) {
  KeypadDesign k;
  k.panel = {4080, 1200, 3495, 4095};
  k.entry = {4560, 1440, 735, 495};
  k.result = {6240, 1440, 735, 495};
  k.label1 = {4200, 2040, 1455, 495};
  k.label2 = {6000, 2040, 1335, 255};
  k.columns = {4800, 5520, 6240};
  k.rows = {2880, 3480, 4080, 4680};
  k.key = {0, 0, 615, 495};
  k.enter = {5520, 4680, 1335, 495};
  k.label3 = {120, 1200, 3615, 2655};
  k.label4 = {7920, 1200, 3615, 2655};
  k.label3Text = label3Text;
  k.label4Text = label4Text;
  // Keys, windows and instructions all bold; the windows a size larger.
  k.keyFont = forms::FontSpec{forms::kSansSerif, 12, true};
  k.boxFont = forms::FontSpec{forms::kSansSerif, 13.5, true};
  k.noteFont = forms::FontSpec{forms::kSansSerif, 12, true};
  k.arrows = arrows;
  k.pageNumberX = 225;
  k.headingAbovePanel = true;
  k.headingX = 0;
  k.headingY = 0;
  return k;
}

// The answer gives each answer's left and size, and its top comes from answerTops one answer at a
// time. rightX to hintY offset the verdict texts from the result shape's left and top.
QuizDesign quizDesign(const ArrowsDesign& arrows) {
  QuizDesign q;
  q.frame = {120, 1440, 4935, 5955};
  q.frameBack = QColor(192, 255, 255);
  q.answerTops = {560, 1880, 3200, 4520};
  q.answer = {120, 0, 4695, 1215};
  q.textAnswersInFrame = true;
  q.result = {5280, 1320, 6495, 5895};
  q.resultBorderWidth = 3;
  q.explanationPicture = {6480, 4680, 1695, 615};
  q.arrows = arrows;
  q.rightX = 40;
  q.rightY = 2;
  q.wrongX = 50;
  q.wrongY = 1;
  q.hintX = 40;
  q.hintY = 15;
  return q;
}

}  // namespace shell::layout1
