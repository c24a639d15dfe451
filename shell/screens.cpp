/*
 * Runs the course's screens and the moves between them. The course opens on its title. Each screen
 * is built on ShellScreen and adds its controls in its constructor from a design. Its arrow and
 * button handlers change the page numbers m().NStrL (manual, stand, keypad, quiz) and m().NStrT
 * (theory). They then either redraw a page in place or hand over through mUkaz, which picks the
 * next screen from the move's code and the page, mostly by changeScreen. The PagePlan's numbers
 * decide where one screen's pages end and another's begin.
 */
#include "shell/screens.h"

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "shell/title_art.h"

namespace shell {

namespace {}  // namespace

void Course::start() { title().Show(); }

void Course::end() { forms::Window::endProgram(); }

ShellScreen::ShellScreen(Course& course, const forms::ScreenDesign& design)
    : forms::Screen(course.window(), design), course_(course) {}

// ---- Printing a page ----

void ShellScreen::typeStyle(double points, bool bold, bool italic, bool underline, const QColor& color) {
  // The style stays set on the screen for every print that follows, until something changes it.
  setFontSize(points);
  setBold(bold);
  setItalic(italic);
  setUnderline(underline);
  ForeColor = color;
}

void ShellScreen::regular(const QColor& color, double points) { typeStyle(points, false, false, false, color); }

// Bold, italic and underline are all left on after the heading; the text that follows sets its own
// style, for example through regular.
void ShellScreen::heading(const QColor& color, double points, double x, double y, const QString& text) {
  typeStyle(points, true, true, true, color);
  textAt(x, y, text);
}

void ShellScreen::lines(const QStringList& texts) {
  for (const QString& text : texts) print(text);
}

// CurrentX is set before every line, so each line starts at x.
void ShellScreen::linesAt(double x, const QStringList& texts) {
  for (const QString& text : texts) {
    CurrentX = x;
    print(text);
  }
}

void ShellScreen::linesAt(std::initializer_list<std::pair<double, QString>> texts) {
  for (const auto& [x, text] : texts) {
    CurrentX = x;
    print(text);
  }
}

// A coloured run printed with printOn; runEnd prints its run with print. Both leave ForeColor at
// the run's colour.
void ShellScreen::run(const QColor& color, const QString& text) {
  ForeColor = color;
  printOn(text);
}

void ShellScreen::runEnd(const QColor& color, const QString& text) {
  ForeColor = color;
  print(text);
}

void ShellScreen::textAt(double x, double y, const QString& text) {
  CurrentX = x;
  CurrentY = y;
  print(text);
}

forms::Image* ShellScreen::hiddenPicture(const QString& name, const QImage& image, double leftTwips, double topTwips) {
  forms::Image* picture = add<forms::Image>(name, leftTwips, topTwips, image);
  picture->setVisible(false);
  return picture;
}

// The box is hidden, borderless and already holds its picture, and is placed inside the frame when
// one is given. place or setVisible brings it out later.
forms::PictureBox* ShellScreen::hiddenPictureBox(const QString& name, const forms::Twips& place, const QImage& picture,
                                                 forms::Frame* frame) {
  auto* box = add<forms::PictureBox>(name, place, frame);
  box->setBorder(false);
  box->setVisible(false);
  box->setPicture(picture);
  return box;
}

void ShellScreen::place(forms::Image* picture, double left, double top) {
  picture->move(left, top);
  picture->setVisible(true);
}

// Places the picture relative to the print position, then moves CurrentX to one unit past the
// picture's right edge so that text follows it. A picture at x 100 that is 50 wide leaves CurrentX
// at 151.
void ShellScreen::placeInLine(forms::Image* picture, double dx, double dy) {
  place(picture, CurrentX + dx, CurrentY + dy);
  CurrentX = picture->Left() + picture->Width() + 1;
}

// ---- Title ----

TitulList::TitulList(Course& course, const forms::ScreenDesign& design, const TitleDesign& places)
    : ShellScreen(course, design) {
  Cmd1 = add<forms::Button>("Cmd1", places.lab, QStringLiteral("ЛАБОРАТОРИЯ"), kDoorFace);
  Cmd2 = add<forms::Button>("Cmd2", places.theory, QStringLiteral("ТЕОРИЯ"), kDoorFace);
  Cmd3 = add<forms::Button>("Cmd3", places.exit, places.exitCaption, kExitFace);
  // The exit button alone gets a grey back colour.
  Cmd3->setBackColor(QColor(192, 192, 192));
  Cmd1->onClick = [this] { Cmd1_Click(); };
  Cmd2->onClick = [this] { Cmd2_Click(); };
  Cmd3->onClick = [this] { Cmd3_Click(); };
}

// m().NStrL is set before the manual opens, so that the manual's later steps count from page 1.
void TitulList::Cmd1_Click() {
  m().NStrL = 1;
  changeScreen(*this, course().manual(), [](LabStran& lab) { lab.Stranl(1); });
}

// Theory opens on its contents when the course has a contents screen, otherwise straight at
// m().NStrT.
void TitulList::Cmd2_Click() {
  m().NStrT = 1;
  if (OglavTeor* contents = course().theoryContents()) {
    changeScreen(*this, *contents, [](OglavTeor& c) { c.oglav(); });
  } else {
    // A book without contents opens at its page 1.
    changeScreen(*this, course().theoryBook(), [this](TeorStran& book) { book.Stran(m().NStrT); });
  }
}

void TitulList::Cmd3_Click() { course().end(); }

// ---- Manual ----

LabStran::LabStran(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrowsDesign)
    : ShellScreen(course, design) {
  arrows = addArrows(
      *this, arrowsDesign, [this] { Com1_Click(); }, [this] { Com2_Click(); }, [this] { Com3_Click(); });
}

void LabStran::Form_Load() { Stranl(m().NStrL); }

// Called once a step has left the manual's own pages, or for home. The first test that matches
// wins. Forward from page 1 gives 2, the contents page, and opens the lab contents. Forward or
// back onto page 4 opens the stand. Back onto page 0 leads to the title.
void LabStran::mUkaz(std::int16_t code) {
  const PagePlan& p = plan();
  const Page page = m().NStrL;
  if (code == kForward && page == p.contents) {
    changeScreen(*this, course().labContents(), [](OglavLab& s) { s.oglav(); });
  } else if ((code == kForward || code == kBack) && page == p.standDescription) {
    changeScreen(*this, course().stand(), [](VirtStend& s) { s.Stend(); });
  } else if (code == kForward && page == p.keypad) {
    changeScreen(*this, course().keypad(), [](VyborVar& s) { s.Nash(); });
  } else if (code == kForward && page == p.quizFirst) {
    // The quiz is given the page itself, which is quizFirst when this branch runs.
    changeScreen(*this, course().quiz(), [page](KontrVopr& s) { s.Strankv(page); });
  } else if (code == kBack && page == 0) {
    changeScreen(*this, course().title(), [](TitulList&) {});
  } else if (code == kBack && page == p.contents) {
    changeScreen(*this, course().labContents(), [](OglavLab& s) { s.oglav(); });
  } else if (code == kBack && page == p.standWork) {
    // Back from the report skips the stand at work and opens the keypad.
    m().NStrL = p.keypad;
    changeScreen(*this, course().keypad(), [](VyborVar& s) { s.Nash(); });
  } else if (code == kHome) {
    changeScreen(*this, course().title(), [](TitulList&) {});
  }
  // Any other page is served by the manual itself: nothing to route.
}

// Steps the page on and calls Skrit. If the plan counts the new page as the manual's, the page is
// redrawn in place; otherwise m().Ukaz records the move and mUkaz routes it. Forward from 14 gives
// 15, and if that is not a manual page, the keypad opens, since 15 is plan.keypad.
void LabStran::Com1_Click() {
  m().NStrL = forms::toInt16(m().NStrL + 1.0);
  Skrit();
  if (plan().isManualPage(m().NStrL)) {
    cls();
    Stranl(m().NStrL);
  } else {
    m().Ukaz = kForward;
    mUkaz(kForward);
  }
}

void LabStran::Com2_Click() {
  m().NStrL = forms::toInt16(m().NStrL - 1.0);
  Skrit();
  if (plan().isManualPage(m().NStrL)) {
    cls();
    Stranl(m().NStrL);
  } else {
    m().Ukaz = kBack;
    mUkaz(kBack);
  }
}

// Resetting m().NStrL to 1 makes the next visit to the laboratory start at page 1.
void LabStran::Com3_Click() {
  Skrit();
  m().Ukaz = kHome;
  m().NStrL = 1;
  mUkaz(kHome);
}

// ---- Theory ----

TeorStran::TeorStran(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrowsDesign)
    : ShellScreen(course, design) {
  arrows = addArrows(
      *this, arrowsDesign, [this] { Pict1_Click(); }, [this] { Pict2_Click(); }, [this] { Pict3_Click(); });
}

void TeorStran::Form_Load() { Stran(m().NStrT); }

// Forward past the last page and home both go to the title. Back before the first page goes to the
// contents, or to the title if there are none. Any other code returns before Hide, so the book
// stays shown. After a hand-over, cls clears the book for its next opening.
void TeorStran::mUkaz(std::int16_t code) {
  if (code == kForward || code == kHome) {
    course().title().Show();
  } else if (code == kBack) {
    if (OglavTeor* contents = course().theoryContents()) {
      contents->Show();
      contents->oglav();
    } else {
      course().title().Show();
    }
  } else {
    return;
  }
  Hide();
  cls();
}

// Ohist runs before the test. With theoryLast 30, forward from 30 gives 31 and the book hands over
// to the title.
void TeorStran::Pict1_Click() {
  m().NStrT = forms::toInt16(m().NStrT + 1.0);
  Ohist();
  if (m().NStrT > plan().theoryLast) {
    m().Ukaz = kForward;
    mUkaz(kForward);
  } else {
    cls();
    Stran(m().NStrT);
  }
}

// Back from page 2 (theoryFirst) gives 1, which is below it, so the book hands over to the
// contents rather than drawing page 1.
void TeorStran::Pict2_Click() {
  m().NStrT = forms::toInt16(m().NStrT - 1.0);
  Ohist();
  if (m().NStrT < plan().theoryFirst) {
    m().Ukaz = kBack;
    mUkaz(kBack);
  } else {
    cls();
    Stran(m().NStrT);
  }
}

// m().NStrT is reset to 1 before leaving, so the theory starts from page 1 next time.
void TeorStran::Pict3_Click() {
  m().Ukaz = kHome;
  m().NStrT = 1;
  Ohist();
  mUkaz(m().Ukaz);
}

// ---- Stand ----

VirtStend::VirtStend(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrowsDesign)
    : ShellScreen(course, design) {
  arrows = addArrows(
      *this, arrowsDesign, [this] { Com1_Click(); }, [this] { Com2_Click(); }, [this] { Com3_Click(); });
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void VirtStend::Form_Load() { Stend(); }

// SchTakt stops at INT32_MAX instead of overflowing. Rabota runs on every tick.
void VirtStend::Timer1_Timer() {
  if (SchTakt < INT32_MAX) ++SchTakt;
  Rabota();
}

// Sbros runs before the page changes. Forward from 16 opens the manual at 17.
void VirtStend::Com1_Click() {
  Sbros();
  m().NStrL = forms::toInt16(m().NStrL + 1.0);
  changeScreen(*this, course().manual(), [this](LabStran& lab) { lab.Stranl(m().NStrL); });
}

// Back from 16 gives 15, which is plan.keypad. The keypad is then shown and drawn without
// changeScreen; any other page opens in the manual.
void VirtStend::Com2_Click() {
  Sbros();
  m().NStrL = forms::toInt16(m().NStrL - 1.0);
  if (m().NStrL == plan().keypad) {
    // The stand stays open behind the keypad.
    VyborVar& keypad = course().keypad();
    keypad.Show();
    keypad.Nash();
  } else {
    changeScreen(*this, course().manual(), [this](LabStran& lab) { lab.Stranl(m().NStrL); });
  }
}

// The stand is reset with Sbros, and page 1 is set for the next visit, before going to the title.
void VirtStend::Com3_Click() {
  m().NStrL = 1;
  Sbros();
  changeScreen(*this, course().title(), [](TitulList&) {});
}

// ---- Keypad ----

VyborVar::VyborVar(Course& course, const forms::ScreenDesign& design, const KeypadDesign& keypad)
    : ShellScreen(course, design), design_(keypad) {
  // The panel's fill and border share one grey, so it shows no outline.
  Shape1 = add<forms::Shape>("Shape1", keypad.panel);
  Shape1->fillColor = QColor(192, 192, 192);
  Shape1->borderColor = QColor(192, 192, 192);
  Shape1->refresh();

  // Both windows only show: digits come from the keys, the variant from ввод.
  klush = add<forms::TextBox>("klush", keypad.entry, keypad.boxFont);
  klush->setColors(Qt::white, QColor(0, 0, 64));
  klush->setCentered(true);
  // Klush never holds more than two characters, because Klusho trims the buffer before setting it.
  klush->setMaxLength(3);
  klush->setReadOnly(true);
  Text1 = add<forms::TextBox>("Text1", keypad.result, keypad.boxFont);
  Text1->setColors(Qt::white, QColor(0, 128, 0));
  Text1->setCentered(true);
  Text1->setReadOnly(true);

  Label1 = add<forms::Label>("Label1", keypad.label1, keypad.words.label1);
  Label1->backColor = QColor(192, 192, 192);
  Label2 = add<forms::Label>("Label2", keypad.label2, keypad.words.label2);
  Label2->backColor = QColor(192, 192, 192);
  Label3 = add<forms::Label>("Label3", keypad.label3, keypad.label3Text, keypad.noteFont);
  Label3->foreColor = QColor(0, 0, 255);
  Label3->backColor = QColor(192, 255, 255);
  Label4 = add<forms::Label>("Label4", keypad.label4, keypad.label4Text, keypad.noteFont);
  Label4->foreColor = QColor(128, 0, 0);
  Label4->backColor = QColor(192, 255, 255);
  for (forms::Label* l : {Label1, Label2, Label3, Label4}) l->refresh();

  // 7 8 9 / 4 5 6 / 1 2 3 / 0 ввод
  for (int d = 0; d <= 9; ++d) {
    // Digits 1..9 fill rows 2, 1 and 0 from the bottom up, three to a row; 0 takes row 3, column
    // 0. For example, 7 gives row 2 - 6/3 = 0, column 6 % 3 = 0, and 5 gives row 1, column 1.
    const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
    const int column = d == 0 ? 0 : (d - 1) % 3;
    forms::Twips place = keypad.key;
    place.left = keypad.columns[column];
    place.top = keypad.rows[row];
    Com[d] = add<forms::Button>(QStringLiteral("Com%1").arg(d), place, QString::number(d), keypad.keyFont);
    // Com is indexed by the digit, and each key passes its own digit to digit().
    Com[d]->onClick = [this, d] { digit(d); };
  }
  vvodvar = add<forms::Button>(keypad.words.enterName, keypad.enter, QStringLiteral("ввод"), keypad.keyFont);
  vvodvar->onClick = [this] { vvodvar_Click(); };

  arrows = addArrows(
      *this, keypad.arrows, [this] { Comm1_Click(); }, [this] { Comm2_Click(); }, [this] { Comm3_Click(); });
}

// Each opening starts with "00" in the entry window and no variant chosen.
void VyborVar::Form_Load() {
  Bufer = QStringLiteral("00");
  DlBuf = 0;
  m().NVar = 0;
  Klusho();
}

void VyborVar::digit(int d) {
  Bufer += QString::number(d);
  Klusho();
}

// Only the last two characters are kept. "00" and then 4 gives "004", cut to "04"; then 2 gives
// "042", cut to "42". DlBuf holds the length before trimming.
void VyborVar::Klusho() {
  DlBuf = forms::toInt16(Bufer.size());
  if (DlBuf >= 2) Bufer = Bufer.mid(DlBuf - 2);
  klush->setText(Bufer);
}

// Draws the page number, then the heading, either 25 above the panel and 10 in from its left or at
// the design's fixed point. It then resets the buffer and m().NVar as Form_Load does, so every
// visit starts at "00".
void VyborVar::Nash() {
  printPageNumber(*this, design_.pageNumberX, m().NStrL, true);
  ForeColor = design_.words.headingColor;
  setUnderline(true);
  if (design_.headingAbovePanel) {
    CurrentX = Shape1->Left() + 10;
    CurrentY = Shape1->Top() - 25;
  } else {
    CurrentX = design_.headingX;
    CurrentY = design_.headingY;
  }
  print(design_.words.heading);
  ForeColor = Qt::black;
  setBold(false);
  setUnderline(false);
  Bufer = QStringLiteral("00");
  DlBuf = 0;
  m().NVar = 0;
  Klusho();
}

// Only 1..50 is accepted. "42" is copied to Text1, and the variant is read back from Text1 and
// returned. A value of 0 or above 50 sets m().NVar to 0, blanks Text1 to two spaces and returns 0.
int VyborVar::acceptVariant() {
  const double value = forms::leadingNumber(Bufer);
  if (value > 0 && value < 51) {
    Text1->setText(Bufer);
    return forms::toInt16(forms::leadingNumber(Text1->text()));
  }
  m().NVar = 0;
  Text1->setText(QStringLiteral("  "));
  return 0;
}

void VyborVar::mUkaz(std::int16_t code) {
  // m().Vozvr is cleared on every hand-over, whatever the code.
  m().Vozvr = 0;
  if (code == kForward) {
    changeScreen(*this, course().stand(), [](VirtStend& s) { s.Stend(); });
  } else if (code == kBack) {
    changeScreen(*this, course().manual(), [this](LabStran& s) { s.Stranl(m().NStrL); });
  } else if (code == kHome) {
    changeScreen(*this, course().title(), [](TitulList&) {});
  }
}

// The variant is read from Text1 rather than from the buffer, so digits typed after the last
// accepted variant don't count. With no variant above 0, forward does nothing.
void VyborVar::Comm1_Click() {
  m().NVar = forms::toInt16(forms::leadingNumber(Text1->text()));
  if (m().NVar <= 0) return;
  m().Ukaz = kForward;
  m().NStrL = forms::toInt16(m().NStrL + 1.0);
  mUkaz(kForward);
}

// Back always opens the manual, one page down: from 15 it opens page 14.
void VyborVar::Comm2_Click() {
  m().NStrL = forms::toInt16(m().NStrL - 1.0);
  m().Ukaz = kBack;
  mUkaz(kBack);
}

// Both windows are cleared before leaving, so the title finds the keypad empty.
void VyborVar::Comm3_Click() {
  m().Ukaz = kHome;
  Bufer = QStringLiteral("00");
  DlBuf = 0;
  Klusho();
  Text1->setText(QStringLiteral("  "));
  m().NStrL = 1;
  mUkaz(m().Ukaz);
}

// ---- Quiz ----

KontrVopr::KontrVopr(Course& course, const forms::ScreenDesign& design, const QuizDesign& quiz)
    : ShellScreen(course, design), design_(quiz) {
  Varotv = add<forms::Frame>("Varotv", quiz.frame, QStringLiteral("Варианты ответов"),
                             forms::FontSpec{forms::kSansSerif, 13.5, true, true});
  Varotv->setColors(QColor(0, 128, 0), quiz.frameBack);
  // With textAnswersInFrame false, the text answers go on the screen itself, and their tops count
  // from the screen, not the frame.
  forms::Frame* inFrame = quiz.textAnswersInFrame ? Varotv : nullptr;
  // otvet and otvt are filled at indices 1..4 to match the answer numbers. Both sets start hidden;
  // askWithPictures or askWithTexts shows one set.
  for (int i = 1; i <= 4; ++i) {
    forms::Twips place = quiz.answer;
    place.top = quiz.answerTops[i - 1];
    otvet[i] = add<forms::Button>(QStringLiteral("otvet(%1)").arg(i), place, QString(), forms::FontSpec{}, Varotv);
    otvet[i]->onClick = [this, i] { otvet_Click(i); };
    otvt[i] = add<forms::Button>(QStringLiteral("otvt(%1)").arg(i), place, QString(),
                                 forms::FontSpec{forms::kSansSerif, 12, true}, inFrame);
    otvt[i]->onClick = [this, i] { otvt_Click(i); };
    otvet[i]->setVisible(false);
    otvt[i]->setVisible(false);
  }
  Rezult = add<forms::Shape>("Rezult", quiz.result, forms::Shape::RoundedRectangle);
  Rezult->fillColor = QColor(255, 255, 192);
  Rezult->borderColor = QColor(0, 0, 255);
  Rezult->borderWidth = quiz.resultBorderWidth;
  Rezult->refresh();
  Imotv0 = add<forms::Image>("Imotv(0)", quiz.explanationPicture.left, quiz.explanationPicture.top);
  Imotv0->setVisible(false);
  arrows = addArrows(
      *this, quiz.arrows, [this] { Com1_Click(); }, [this] { Com2_Click(); }, [this] { Com3_Click(); });
  // The explanation picture's starting place is saved here, so that Oshist can move it back after
  // a page has moved it.
  rememberImotv();
}

void KontrVopr::rememberImotv() {
  XImotv = forms::toInt16(Imotv0->Left());
  YImotv = forms::toInt16(Imotv0->Top());
}

// Leaves the screen bold, italic, at 16 points and red; printQuestion sets its own style.
void KontrVopr::printHeadings(double resultX, double resultY) {
  ForeColor = QColor(255, 0, 255);
  setBold(true);
  setItalic(true);
  setFontSize(16);
  textAt(10, 1, QStringLiteral("  Контрольный  вопрос"));
  ForeColor = QColor(255, 0, 0);
  textAt(resultX, resultY, QStringLiteral("Результат ответа"));
}

void KontrVopr::printQuestion(const QStringList& lines) {
  ForeColor = QColor(0, 0, 255);
  setFontSize(12);
  setBold(true);
  setItalic(false);
  CurrentX = 2;
  CurrentY = 12;
  for (const QString& line : lines) print(line);
}

// The buttons are shown before the question is printed. pictures[0] goes to otvet[1], and so on up
// to 4.
void KontrVopr::askWithPictures(const QStringList& lines, const std::array<QImage, 4>& pictures) {
  for (int k = 1; k <= 4; ++k) {
    otvet[k]->setEnabled(true);
    otvet[k]->setVisible(true);
  }
  printQuestion(lines);
  for (int k = 1; k <= 4; ++k) otvet[k]->setPicture(pictures[k - 1]);
}

// The font of the text answers is set on every call, at the given size and not bold.
void KontrVopr::askWithTexts(const QStringList& lines, const std::array<QString, 4>& texts, double points) {
  for (int k = 1; k <= 4; ++k) {
    otvt[k]->setEnabled(true);
    otvt[k]->setVisible(true);
  }
  printQuestion(lines);
  for (int k = 1; k <= 4; ++k) {
    otvt[k]->setFont(forms::FontSpec{forms::kSansSerif, points});
    otvt[k]->setCaption(texts[k - 1]);
  }
}

// The picture answers share the text answers' checks, by number.
void KontrVopr::otvet_Click(int index) { otvt_Click(index); }

// An index outside 1..4 does nothing.
void KontrVopr::otvt_Click(int index) {
  switch (index) {
    case 1:
      ProvOtv1();
      break;
    case 2:
      ProvOtv2();
      break;
    case 3:
      ProvOtv3();
      break;
    case 4:
      ProvOtv4();
      break;
    default:
      break;
  }
}

// The result shape is refreshed before any verdict. Off the quiz pages nothing is judged; on them,
// the answer is compared with rightAnswer for the page.
void KontrVopr::judge(int answer) {
  Rezult->refresh();
  if (!plan().isQuizPage(m().NStrL)) return;
  if (answer == rightAnswer(m().NStrL))
    Pravilno();
  else
    Neverno();
}

// The verdict is placed at the design's offsets from the result shape's top-left.
void KontrVopr::Pravilno() {
  ForeColor = QColor(255, 0, 0);
  setBold(true);
  setUnderline(true);
  setFontSize(18);
  CurrentX = Rezult->Left() + design_.rightX;
  CurrentY = Rezult->Top() + design_.rightY;
  print(QStringLiteral("Правильно !"));
  setUnderline(false);
  ForeColor = Qt::black;
  otveti();
}

// "Неверно." and the line under it are placed separately, at the design's wrong and hint offsets.
void KontrVopr::Neverno() {
  setBold(true);
  setFontSize(16);
  ForeColor = Qt::black;
  CurrentX = Rezult->Left() + design_.wrongX;
  CurrentY = Rezult->Top() + design_.wrongY;
  print(QStringLiteral("Неверно."));
  ForeColor = QColor(255, 0, 0);
  setFontSize(12);
  CurrentX = Rezult->Left() + design_.hintX;
  CurrentY = Rezult->Top() + design_.hintY;
  print(QStringLiteral("вот правильный ответ"));
  ForeColor = Qt::black;
  otveti();
}

// Hides and disables all eight answer buttons, empties the text captions, returns Imotv0 to its
// remembered place and clears the screen, so the next page starts blank.
void KontrVopr::Oshist() {
  for (int i = 1; i <= 4; ++i) {
    otvet[i]->setEnabled(false);
    otvet[i]->setVisible(false);
    otvt[i]->setEnabled(false);
    otvt[i]->setVisible(false);
    otvt[i]->setCaption(QString());
  }
  Imotv0->setVisible(false);
  Imotv0->move(XImotv, YImotv);
  cls();
}

// Forward goes to the title. Back reopens the manual at m().NStrL; from quizFirst 18 that is 17.
// Home also resets m().NStrT to 1. The quiz hides after every code, including one that matches no
// branch.
void KontrVopr::mUkaz(std::int16_t code) {
  if (code == kForward) {
    course().title().Show();
  } else if (code == kBack) {
    LabStran& lab = course().manual();
    lab.Show();
    lab.Stranl(m().NStrL);
  } else if (code == kHome) {
    m().NStrT = 1;
    course().title().Show();
  }
  Hide();
}

// Clears the screen and draws the next page; once past quizLast it hands over to the title.
void KontrVopr::Com1_Click() {
  m().NStrL = forms::toInt16(m().NStrL + 1.0);
  Oshist();
  Strankv(m().NStrL);
  if (m().NStrL > plan().quizLast) {
    m().Ukaz = kForward;
    mUkaz(kForward);
  }
}

// Back from 18, the first quiz page, gives 17 and hands over to the manual.
void KontrVopr::Com2_Click() {
  m().NStrL = forms::toInt16(m().NStrL - 1.0);
  Oshist();
  Strankv(m().NStrL);
  if (m().NStrL < plan().quizFirst) {
    m().Ukaz = kBack;
    mUkaz(kBack);
  }
}

// Oshist runs before m().NStrL is reset to 1 and the title opens.
void KontrVopr::Com3_Click() {
  m().Ukaz = kHome;
  Oshist();
  m().NStrL = 1;
  mUkaz(m().Ukaz);
}

// ---- Contents ----

namespace {

// Items are added in the order of the chapters, so a list index is also an index into
// design.chapters.
forms::ListBox* addChapterList(forms::Screen& screen, const QString& name, const ContentsDesign& design) {
  auto* list = screen.add<forms::ListBox>(name, design.list, design.listFont);
  for (const Chapter& c : design.chapters) list->addItem(c.text);
  return list;
}

}  // namespace

OglavLab::OglavLab(Course& course, const forms::ScreenDesign& design, const ContentsDesign& contents)
    : ShellScreen(course, design), design_(contents) {
  ogl = addChapterList(*this, "ogl", contents);
  arrows = addArrows(
      *this, contents.arrows, [this] { Com1_Click(); }, [this] { Com2_Click(); }, [this] { Com3_Click(); });
}

// Selects the first chapter each time the contents open, and prints m().NStrL as its page number.
void OglavLab::oglav() {
  ogl->setListIndex(0);
  if (design_.focusList) ogl->setFocus();
  printPageNumber(*this, design_.pageNumberX, m().NStrL, design_.pageNumberBold);
}

// An index outside the chapters does nothing. The chapter's page picks the screen: the keypad page
// opens the keypad, a quiz page opens the quiz, and any other page opens the manual.
void OglavLab::Com1_Click() {
  const int index = ogl->listIndex();
  if (index < 0 || index >= int(design_.chapters.size())) return;
  const Page page = design_.chapters[index].page;
  m().NStrL = page;
  if (page == plan().keypad) {
    changeScreen(*this, course().keypad(), [](VyborVar& s) { s.Nash(); });
  } else if (plan().isQuizPage(page)) {
    changeScreen(*this, course().quiz(), [page](KontrVopr& s) { s.Strankv(page); });
  } else {
    changeScreen(*this, course().manual(), [page](LabStran& s) { s.Stranl(page); });
  }
}

// Back from the contents opens the manual one page down; from page 2 that is page 1.
void OglavLab::Com2_Click() {
  m().NStrL = forms::toInt16(m().NStrL - 1.0);
  changeScreen(*this, course().manual(), [this](LabStran& s) { s.Stranl(m().NStrL); });
}

void OglavLab::Com3_Click() {
  m().NStrL = 1;
  changeScreen(*this, course().title(), [](TitulList&) {});
}

OglavTeor::OglavTeor(Course& course, const forms::ScreenDesign& design, const ContentsDesign& contents)
    : ShellScreen(course, design), design_(contents) {
  List1 = addChapterList(*this, "List1", contents);
  arrows = addArrows(
      *this, contents.arrows, [this] { Pict1_Click(); }, [this] { Pict2_Click(); }, [this] { Pict3_Click(); });
}

// Prints the theory's page number, m().NStrT, where the lab contents print m().NStrL.
void OglavTeor::oglav() {
  List1->setListIndex(0);
  if (design_.focusList) List1->setFocus();
  printPageNumber(*this, design_.pageNumberX, m().NStrT, design_.pageNumberBold);
}

// An index outside the chapters does nothing; otherwise the book opens at the chapter's page.
void OglavTeor::Pict1_Click() {
  const int index = List1->listIndex();
  if (index < 0 || index >= int(design_.chapters.size())) return;
  m().NStrT = design_.chapters[index].page;
  changeScreen(*this, course().theoryBook(), [this](TeorStran& s) { s.Stran(m().NStrT); });
}

// Back from the theory contents resets m().NStrT to 1 and goes to the title.
void OglavTeor::Pict2_Click() {
  m().NStrT = 1;
  changeScreen(*this, course().title(), [](TitulList&) {});
}

// Home does exactly what back does.
void OglavTeor::Pict3_Click() { Pict2_Click(); }

}  // namespace shell
