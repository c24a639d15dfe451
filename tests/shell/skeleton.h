// A skeleton course for the shell's own tests: one screen of each role on the shell's base
// screens, each with its design given here and the least content that shows what the shell did
// (a page prints "страница N", the stand counts its ticks, the quiz's right answer is fixed).
//
// Its page plan is short: 1 manual, 2 contents, 3 manual, 4 stand (description), 5..7 manual,
// 8 keypad, 9 stand at work, 10 report, 11..12 quiz; theory pages 2..5.
#pragma once

#include <QString>
#include <memory>

#include "forms/numbers.h"
#include "forms/screen.h"
#include "shell/lab_program.h"
#include "shell/screens.h"

namespace skeleton {

class Program;

inline forms::ScreenDesign design(const QString& name, const QColor& back) {
  forms::ScreenDesign d;
  d.name = name;
  d.widthTwips = 9000;  // 600 x 400 pixels
  d.heightTwips = 6000;
  d.scale = {45, 30};  // 200 x 200 units
  d.backColor = back;
  d.caption = QStringLiteral("Каркас");
  return d;
}

// Back, home and forward in a row at the bottom left, named <prefix>2, <prefix>3, <prefix>1.
inline shell::ArrowsDesign arrowRow(const QString& prefix) {
  shell::ArrowsDesign a;
  a.back = {prefix + "2", {0, 5400, 615, 495}};
  a.home = {prefix + "3", {720, 5400, 615, 495}};
  a.forward = {prefix + "1", {1440, 5400, 615, 495}};
  return a;
}

class Title : public shell::TitulList {
 public:
  explicit Title(shell::Course& c)
      : shell::TitulList(
            c, design("Title", Qt::red),
            shell::TitleDesign{
                {1500, 3000, 1935, 495}, {5000, 3000, 1935, 495}, {3300, 4200, 1935, 375}, QStringLiteral("Выход")}) {}
};

// Pages print their number and "страница N" so a test sees which page was drawn.
class Manual : public shell::LabStran {
 public:
  explicit Manual(shell::Course& c) : shell::LabStran(c, design("Manual", Qt::white), arrowRow("Com")) {}
  void Stranl(shell::Page page) override {
    shell::printPageNumber(*this, 170, page, true);
    textAt(10, 20, QStringLiteral("страница %1").arg(page));
  }
  void Skrit() override { ++hidden; }
  int hidden = 0;  // Skrit calls
};

class Theory : public shell::TeorStran {
 public:
  explicit Theory(shell::Course& c) : shell::TeorStran(c, design("Theory", Qt::white), arrowRow("Pict")) {}
  void Stran(shell::Page page) override {
    shell::printPageNumber(*this, 170, page, false);
    textAt(10, 20, QStringLiteral("теория %1").arg(page));
  }
  void Ohist() override { ++cleared; }
  int cleared = 0;  // Ohist calls
};

inline shell::ContentsDesign contents(std::vector<shell::Chapter> chapters, const QString& arrowPrefix) {
  shell::ContentsDesign c;
  c.list = {600, 600, 6000, 2400};
  c.listFont = forms::FontSpec{forms::kSansSerif, 12, true};
  c.chapters = std::move(chapters);
  c.arrows = arrowRow(arrowPrefix);
  c.pageNumberX = 170;
  c.pageNumberBold = true;
  return c;
}

class LabContents : public shell::OglavLab {
 public:
  explicit LabContents(shell::Course& c)
      : shell::OglavLab(c, design("LabContents", Qt::white),
                        contents({{QStringLiteral("Описание"), 3},
                                  {QStringLiteral("Порядок"), 5},
                                  {QStringLiteral("Лабораторная  работа"), 8},
                                  {QStringLiteral("Отчет"), 10},
                                  {QStringLiteral("Вопросы"), 11}},
                                 QStringLiteral("Com"))) {}
};

class TheoryContents : public shell::OglavTeor {
 public:
  explicit TheoryContents(shell::Course& c)
      : shell::OglavTeor(
            c, design("TheoryContents", Qt::white),
            contents({{QStringLiteral("Начало"), 2}, {QStringLiteral("Конец"), 4}}, QStringLiteral("Pict"))) {}
};

// The stand counts what the shell asks of it.
class Stand : public shell::VirtStend {
 public:
  explicit Stand(shell::Course& c) : shell::VirtStend(c, design("Stand", Qt::white), arrowRow("Com")) {}
  void Stend() override {
    ++entered;
    Timer1.setEnabled(false);
  }
  void Sbros() override {
    ++reset;
    Timer1.setEnabled(false);
  }
  void Rabota() override { ++ticks; }
  int entered = 0, reset = 0, ticks = 0;  // Stend, Sbros and Rabota calls
};

inline shell::KeypadDesign keypadDesign() {
  shell::KeypadDesign k;
  k.panel = {3000, 900, 3495, 4095};
  k.entry = {3480, 1140, 735, 495};
  k.result = {5160, 1140, 735, 495};
  k.label1 = {3120, 1740, 1455, 495};
  k.label2 = {4920, 1740, 1335, 255};
  k.columns = {3720, 4440, 5160};
  k.rows = {2580, 3180, 3780, 4380};
  k.key = {0, 0, 615, 495};
  k.enter = {4440, 4380, 1335, 495};
  k.label3 = {120, 900, 2655, 2655};
  k.label4 = {6600, 900, 2295, 2655};
  k.label3Text = QStringLiteral("Наберите номер.");
  k.label4Text = QStringLiteral("Нажмите ввод.");
  k.keyFont = forms::FontSpec{forms::kSansSerif, 12, true};
  k.boxFont = forms::FontSpec{forms::kSansSerif, 13.5, true};
  k.noteFont = forms::FontSpec{forms::kSansSerif, 9.75};
  k.arrows = arrowRow("Comm");
  k.pageNumberX = 170;
  k.headingAbovePanel = false;
  k.headingX = 60;
  k.headingY = 10;
  return k;
}

class Keypad : public shell::VyborVar {
 public:
  explicit Keypad(shell::Course& c) : shell::VyborVar(c, design("Keypad", Qt::white), keypadDesign()) {}
  void vvodvar_Click() override { accepted = acceptVariant(); }
  int accepted = 0;
};

inline shell::QuizDesign quizDesign() {
  shell::QuizDesign q;
  q.frame = {120, 1200, 4500, 3900};
  q.frameBack = QColor(224, 224, 224);
  q.answerTops = {240, 1140, 2040, 2940};
  q.answer = {120, 0, 4200, 855};
  q.result = {4800, 1200, 4000, 3900};
  q.resultBorderWidth = 2;
  q.explanationPicture = {5400, 3600, 1500, 600};
  q.arrows = arrowRow("Com");
  q.rightX = 20;
  q.rightY = 3;
  q.wrongX = 30;
  q.wrongY = 2;
  q.hintX = 10;
  q.hintY = 16;
  q.textAnswersInFrame = true;
  return q;
}

// The right answer of every page is 2.
class Quiz : public shell::KontrVopr {
 public:
  explicit Quiz(shell::Course& c) : shell::KontrVopr(c, design("Quiz", Qt::white), quizDesign()) {}
  void Strankv(shell::Page page) override {
    rememberImotv();
    shell::printPageNumber(*this, 170, page, true);
    for (int k = 1; k <= 4; ++k) {
      otvt[k]->setCaption(QStringLiteral("ответ %1").arg(k));
      otvt[k]->setVisible(true);
      otvt[k]->setEnabled(true);
    }
  }
  void otveti() override { ++explained; }
  int rightAnswer(shell::Page) const override { return 2; }
  int explained = 0;
};

inline shell::PagePlan pagePlan() {
  shell::PagePlan plan;
  plan.contents = 2;
  plan.standDescription = 4;
  plan.keypad = 8;
  plan.standWork = 9;
  plan.report = 10;
  plan.quizFirst = 11;
  plan.quizLast = 12;
  plan.theoryFirst = 2;
  plan.theoryLast = 5;
  return plan;
}

class Program : public shell::LabProgram<Program, shell::Module, Title, Manual, Theory, LabContents, TheoryContents,
                                         Stand, Keypad, Quiz> {
 public:
  Program() : LabProgram(pagePlan()) {}

  // The screens with their own types, for the tests' counters.
  Title& titleScreen() { return LabProgram::titleScreen(); }
  Manual& manualScreen() { return LabProgram::manualScreen(); }
  Theory& theoryScreen() { return LabProgram::theoryScreen(); }
  LabContents& labContentsScreen() { return LabProgram::labContentsScreen(); }
  TheoryContents& theoryContentsScreen() { return LabProgram::theoryContentsScreen(); }
  Stand& standScreen() { return LabProgram::standScreen(); }
  Keypad& keypadScreen() { return LabProgram::keypadScreen(); }
  Quiz& quizScreen() { return LabProgram::quizScreen(); }
};

// The same course with a theory book of pages 1..3 and no theory contents.
class ProgramWithoutTheoryContents
    : public shell::LabProgram<ProgramWithoutTheoryContents, shell::Module, Title, Manual, Theory, LabContents,
                               shell::NoTheoryContents, Stand, Keypad, Quiz> {
 public:
  ProgramWithoutTheoryContents() : LabProgram(bookOfThreePages()) {}
  Title& titleScreen() { return LabProgram::titleScreen(); }
  Theory& theoryScreen() { return LabProgram::theoryScreen(); }

 private:
  static shell::PagePlan bookOfThreePages() {
    shell::PagePlan p = pagePlan();
    p.theoryFirst = 1;
    p.theoryLast = 3;
    return p;
  }
};

}  // namespace skeleton
