/*
 * Builds the second layout's keypad, title, quiz and contents screens. Free functions fill the
 * shell's design structs with this layout's places, in twips or page units, and its faces. Each
 * constructor hands one of these designs to its shell base and then adds the layout's own
 * controls. The quiz classes form a chain. QuizScreen prints the page frame and starts
 * explanations. Quiz adds four answer buttons, reached by number through answer().
 * PictureAnswerQuiz lays picture boxes over those buttons, fills them from hidden sources, and
 * hides them again in Oshist.
 */
#include "labs/layout2/screens.h"

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/layout2/loop_model.h"
#include "shell/title_art.h"

namespace layout2 {

using shell::changeScreen;

namespace {

// The panel, keys and windows stay in fixed places. Only the two instruction texts, the arrows,
// the words and label4's height come from the page, so a program can vary only those.
shell::KeypadDesign keypadDesign(const KeypadPage& page) {
  shell::KeypadDesign k;
  k.panel = {2880, 1200, 3495, 4095};
  k.entry = {3360, 1320, 735, 495};
  k.result = {5160, 1320, 735, 495};
  k.label1 = {3000, 1920, 1455, 495};
  k.label2 = {4800, 1920, 1335, 255};
  k.columns = {3600, 4320, 5040};
  k.rows = {2880, 3480, 4080, 4680};
  k.key = {0, 0, 615, 495};
  k.enter = {4320, 4680, 1335, 495};
  // The faces of this layout: keys and windows 13.5 pt, instructions 9.75 pt, none bold.
  k.keyFont = k.boxFont = forms::FontSpec{forms::kSansSerif, 13.5};
  k.noteFont = forms::FontSpec{forms::kSansSerif, 9.75};
  k.label3 = {120, 1200, 2655, 4095};
  k.label4 = {6600, 1200, 2775, page.label4Height};
  k.label3Text = page.label3;
  k.label4Text = page.label4;
  k.arrows = page.arrows;
  k.words = page.words;
  k.pageNumberX = 177;
  k.headingAbovePanel = false;
  k.headingX = 70;
  k.headingY = 10;
  return k;
}

}  // namespace

// Every screen of the layout has the same client size; only its name, scale, colour and caption
// differ. The scale sets the units: 9480 twips / 47.4 = 200 page units across, and 6795 / 33.975 =
// 200 down.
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

shell::PagePlan pagePlan(std::int16_t quizLast, std::int16_t theoryLast) {
  shell::PagePlan plan;
  plan.contents = 2;
  plan.standDescription = 4;
  plan.keypad = 19;
  plan.standWork = 20;
  plan.report = 21;
  plan.quizFirst = 22;
  plan.quizLast = quizLast;
  plan.theoryFirst = 2;
  plan.theoryLast = theoryLast;
  return plan;
}

shell::ArrowsDesign pictArrows(double y, double forwardX, double forwardWidth, double backX, double backWidth,
                               double homeX, double homeWidth) {
  shell::ArrowsDesign d;
  d.pictureBoxes = true;
  d.forward = {QStringLiteral("Pict1"), {forwardX, y, forwardWidth, 495}};
  d.back = {QStringLiteral("Pict2"), {backX, y, backWidth, 495}};
  d.home = {QStringLiteral("Pict3"), {homeX, y, homeWidth, 495}};
  return d;
}

// ---- Title ----

shell::TitleDesign titleDesign() {
  // Three places in twips followed by the exit caption. The first two match kTitleDoors in pixels
  // at 15 twips each: 2280 / 15 = 152, 3960 / 15 = 264, 1935 / 15 = 129 and 495 / 15 = 33.
  return shell::TitleDesign{
      {2280, 3960, 1935, 495}, {5400, 3960, 1935, 495}, {3840, 4920, 1935, 375}, QStringLiteral("Выход")};
}

Title::Title(shell::Course& course, const QString& name, const QString& caption, const QImage& picture,
             const QString& author, const shell::TitleDesign& doors)
    : shell::TitulList(course, screenDesign(name, kTitleScale, QColor(255, 0, 0), caption), doors) {
  setPicture(picture);
  Label1 = add<forms::Label>("Label1", forms::Twips{120, 6360, 1335, 255}, author, shell::kAuthorFace);
  // The author label takes the title screen's own red as its background, and refresh follows so
  // the changed colour is shown.
  Label1->backColor = QColor(255, 0, 0);
  Label1->refresh();
}

// ---- Keypad ----

KeypadPage variantKeypadPage(const shell::ArrowsDesign& arrows) {
  // words and label4Height keep their defaults, so the keypad calls the number a variant and
  // label4 is 3495 twips high.
  KeypadPage k;
  k.label3 = kHowToType;
  k.label4 = kHowToGoOn;
  k.arrows = arrows;
  return k;
}

Keypad::Keypad(shell::Course& course, const forms::ScreenDesign& design, const KeypadPage& page)
    : shell::VyborVar(course, design, keypadDesign(page)) {}

// Only kForward, kBack and kHome are handled; any other code does nothing. Going back passes
// m().NStrL to the manual's Stranl.
void Keypad::mUkaz(std::int16_t code) {
  if (code == shell::kForward) {
    changeScreen(*this, course().stand(), [](shell::VirtStend& s) { s.Stend(); });
  } else if (code == shell::kBack) {
    changeScreen(*this, course().manual(), [this](shell::LabStran& s) { s.Stranl(m().NStrL); });
  } else if (code == shell::kHome) {
    changeScreen(*this, course().title(), [](shell::TitulList&) {});
  }
}

// Only references are kept, so zona and uroven must outlive the keypad.
ElementKeypad::ElementKeypad(shell::Course& course, const forms::ScreenDesign& design, const KeypadPage& page,
                             float& zona, float& uroven)
    : Keypad(course, design, page), zona_(zona), uroven_(uroven) {}

void ElementKeypad::vvodvar_Click() {
  // The variant as the result window shows it; 0 when refused, and the parameters stay.
  const int variant = acceptVariant();
  if (variant == 0) return;
  // The references bound at construction write straight into the program's variables. Both values
  // are derived from the same accepted variant number.
  zona_ = zonaOfVariant(variant);
  uroven_ = urovenOfVariant(variant);
}

// ---- Quiz ----

shell::QuizDesign quizDesign(const shell::ArrowsDesign& arrows, const QuizPlaces& places) {
  // The frame, the answer tops and the answer size come from places. The result panel, the
  // explanation picture and the verdict offsets are fixed for the whole layout.
  shell::QuizDesign q;
  q.frame = places.frame;
  q.frameBack = QColor(255, 224, 192);
  q.answerTops = places.answerTops;
  q.answer = places.answer;
  q.textAnswersInFrame = true;
  q.result = {5160, 1440, 4215, 4575};
  q.resultBorderWidth = 1;
  q.explanationPicture = {5640, 4080, 3210, 1890};
  q.arrows = arrows;
  q.rightX = 25;
  q.rightY = 2;
  q.wrongX = 30;
  q.wrongY = 1;
  q.hintX = 15;
  q.hintY = 15;
  return q;
}

QuizScreen::QuizScreen(shell::Course& course, const forms::ScreenDesign& design, const shell::QuizDesign& quiz)
    : shell::KontrVopr(course, design, quiz) {}

// Positions are page units on a 200 x 200 page. The page number goes at x 177, the headings at
// (125, 30), and the instruction line near the bottom at (55, 185).
void QuizScreen::printPageFrame(shell::Page page) {
  shell::printPageNumber(*this, 177, page, true);
  printHeadings(125, 30);
  setItalic(false);
  ForeColor = Qt::black;
  setFontSize(12);
  textAt(55, 185, QStringLiteral("Выбери ответ и нажми соответствующую клавишу."));
}

// Sets the type before CurrentY so the first line is drawn in it. Rounding is half to even: with
// Rezult->Top() 50 and below 3.5, CurrentY = round(53.5) = 54. A left edge of 10.5 gives
// round(11.5) = 12, which is returned as the lines' left edge.
double QuizScreen::startExplanation(double below, double points) {
  setBold(false);
  setFontSize(points);
  CurrentY = forms::roundHalfEven(Rezult->Top() + below);
  return forms::roundHalfEven(Rezult->Left() + 1);
}

Quiz::Quiz(shell::Course& course, const forms::ScreenDesign& design, const shell::ArrowsDesign& arrows,
           const QuizPlaces& places)
    : QuizScreen(course, design, quizDesign(arrows, places)) {
  // The text answers stand in the places of the shell's answer buttons.
  std::array<forms::Button*, 4> buttons{};
  for (int k = 1; k <= 4; ++k) {
    // Each button shares the left and size of the design's answer place; only its top changes,
    // taken from answerTops in order. With the defaults, otvet2 sits at top 1520 in the frame.
    forms::Twips place = design_.answer;
    place.top = design_.answerTops[k - 1];
    buttons[k - 1] = add<forms::Button>(QStringLiteral("otvet%1").arg(k), place, QString(), forms::FontSpec{}, Varotv);
  }
  // The loop's results go into the named members so each can have its own click handler bound.
  otvet1 = buttons[0];
  otvet2 = buttons[1];
  otvet3 = buttons[2];
  otvet4 = buttons[3];
  otvet1->onClick = [this] { otvet1_Click(); };
  otvet2->onClick = [this] { otvet2_Click(); };
  otvet3->onClick = [this] { otvet3_Click(); };
  otvet4->onClick = [this] { otvet4_Click(); };
}

// Any k outside 1..4 gives nullptr. The loops in this file pass only 1..4, so they never
// dereference a null.
forms::Button* Quiz::answer(int k) const {
  switch (k) {
    case 1:
      return otvet1;
    case 2:
      return otvet2;
    case 3:
      return otvet3;
    case 4:
      return otvet4;
    default:
      return nullptr;
  }
}

// texts[0] goes to otvet1. Each button's font is replaced before its caption is set.
void Quiz::showTextAnswers(const std::array<QString, 4>& texts, double points) {
  for (int k = 1; k <= 4; ++k) {
    answer(k)->setFont(forms::FontSpec{forms::kSansSerif, points});
    answer(k)->setCaption(texts[k - 1]);
  }
}

void Quiz::Oshist() {
  cls();
  // Only the captions are emptied; the buttons stay in place, visible and enabled.
  for (int k = 1; k <= 4; ++k) answer(k)->setCaption(QString());
}

PictureAnswerQuiz::PictureAnswerQuiz(shell::Course& course, const forms::ScreenDesign& design,
                                     const shell::ArrowsDesign& arrows,
                                     const std::array<forms::Twips, 4>& picturePlaces, const QuizPlaces& places)
    : Quiz(course, design, arrows, places) {
  // Pictur[0] stays null, so index k matches the names Pictur1..Pictur4. Each box starts hidden
  // with an empty image.
  for (int k = 1; k <= 4; ++k)
    Pictur[k] = hiddenPictureBox(QStringLiteral("Pictur%1").arg(k), picturePlaces[k - 1], QImage(), Varotv);
}

PictureAnswerQuiz::PictureSources PictureAnswerQuiz::addPictureSources(const QString& name,
                                                                       const std::array<forms::Twips, 4>& places,
                                                                       const std::array<QImage, 4>& pictures) {
  // sources[0] stays null from value-initialisation. Names follow name(k): for example, "Src" with
  // k 2 becomes "Src(2)".
  PictureSources sources{};
  for (int k = 1; k <= 4; ++k)
    sources[k] = hiddenPictureBox(QStringLiteral("%1(%2)").arg(name).arg(k), places[k - 1], pictures[k - 1], Varotv);
  return sources;
}

// Copies each source's picture into Pictur[k] and shows it. The sources stay hidden, so the same
// set can be shown again after hidePictureAnswers. Indices 1..4 are dereferenced, so sources must
// come from addPictureSources.
void PictureAnswerQuiz::showPictureAnswers(const PictureSources& sources) {
  for (int k = 1; k <= 4; ++k) {
    Pictur[k]->setPicture(sources[k]->picture());
    Pictur[k]->setVisible(true);
  }
}

void PictureAnswerQuiz::hidePictureAnswers() {
  for (int k = 1; k <= 4; ++k) Pictur[k]->setVisible(false);
}

void PictureAnswerQuiz::Oshist() {
  // The base clears the page and captions first; then the picture answers are hidden, so nothing
  // from the old page remains.
  Quiz::Oshist();
  hidePictureAnswers();
}

// ---- Contents ----

namespace {

// Both contents of the layout: the chapters in 13.5-point bold, "стр." bold at x 180.
shell::ContentsDesign contentsDesign(forms::Twips list, std::vector<shell::Chapter> chapters,
                                     const shell::ArrowsDesign& arrows) {
  shell::ContentsDesign c;
  c.list = list;
  c.listFont = forms::FontSpec{forms::kSansSerif, 13.5, true};
  c.chapters = std::move(chapters);
  c.arrows = arrows;
  c.pageNumberX = 180;
  c.pageNumberBold = true;
  c.focusList = false;
  return c;
}

// The chapters are listed in manual order, each with the page the program gives it. The double
// spaces are part of the displayed titles.
shell::ContentsDesign labContents(const LabChapterPages& p, const shell::ArrowsDesign& arrows) {
  return contentsDesign({600, 960, 8295, 2580},
                        {
                            {QStringLiteral("Описание  виртуального  лабораторного  стенда"), p.description},
                            {QStringLiteral("Задание"), p.task},
                            {QStringLiteral("Подготовка  к  выполнению  лабораторной  работы"), p.preparation},
                            {QStringLiteral("Порядок  выполнения  лабораторной  работы"), p.procedure},
                            {QStringLiteral("Лабораторная  работа"), p.keypad},
                            {QStringLiteral("Содержание  отчета"), p.report},
                            {QStringLiteral("Контрольные  вопросы"), p.quiz},
                        },
                        arrows);
}

}  // namespace

LabContents::LabContents(shell::Course& course, const forms::ScreenDesign& design, const LabChapterPages& pages,
                         const shell::ArrowsDesign& arrows)
    : shell::OglavLab(course, design, labContents(pages, arrows)) {
  // ogl's colours are set here, after the base has built the list from the design.
  ogl->setColors(QColor(0, 0, 192), Qt::white);
  Label1 = add<forms::Label>("Label1", forms::Twips{2880, 240, 3735, 495}, QStringLiteral("О Г Л А В Л Е Н И Е"),
                             forms::FontSpec{forms::kSansSerif, 18, true, true});
  Label1->foreColor = QColor(192, 0, 0);
  Label1->backColor = QColor(255, 224, 192);
  Label1->refresh();
}

// chapters is moved on into the design, so the vector is not copied a second time.
TheoryContents::TheoryContents(shell::Course& course, const forms::ScreenDesign& design,
                               std::vector<shell::Chapter> chapters, forms::Twips list,
                               const shell::ArrowsDesign& arrows)
    : shell::OglavTeor(course, design, contentsDesign(list, std::move(chapters), arrows)) {}

}  // namespace layout2
