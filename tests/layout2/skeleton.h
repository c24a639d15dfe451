// A skeleton laboratory of the second layout for the layout's own tests: one screen of each role
// on labs/layout2's screens (the shell's theory book apart, which the layout leaves as it is),
// each with the least content that shows what the layout did: a manual page prints "страница N",
// the keys in its running text on pages 7 and 8 and the passages the layout's manuals share on the
// pages of its chapters (see Manual below), the quiz asks three questions (text
// answers, picture answers, text answers), and the stand's element either passes its input on or
// switches as a relay at the variant's b and c.
//
// Its page plan is the layout's: 1 manual, 2 contents, 3 manual, 4 stand (description),
// 5..18 manual, 19 keypad, 20 stand at work, 21 report, 22..24 quiz; theory pages 2..4.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

#include "forms/numeric.h"
#include "labs/layout2/bench_pictures.h"
#include "labs/layout2/loop_model.h"
#include "labs/layout2/loop_stand.h"
#include "labs/layout2/manual.h"
#include "labs/layout2/manual_keys.h"
#include "labs/layout2/screens.h"
#include "shell/lab_program.h"
#include "shell/page_frame.h"

namespace layout2_skeleton {

// The element parameters of the accepted variant, as the keypad's ввод sets them.
struct Module : shell::Module {
  float Zona = 0;
  float Uroven = 0;
};

inline Module& moduleOf(shell::Course& course) { return static_cast<Module&>(course.mod()); }

inline const QString kCaption = QStringLiteral("Каркас");
inline const QColor kPageBack(255, 255, 192);
inline const QColor kLoop(255, 0, 0);           // the stand's main loop
inline const QColor kVoltmeterLead(0, 170, 0);  // the voltmeter to the element's output

inline forms::ScreenDesign pageDesign(const QString& name) {
  return layout2::screenDesign(name, layout2::kPageScale, kPageBack, kCaption);
}
// The arrows along the bottom of every page screen, and in the stand's top left corner.
inline shell::ArrowsDesign pageArrows() { return layout2::pictArrows(6240, 1320, 735, 0, 615, 600, 735); }
inline shell::ArrowsDesign standArrows() { return layout2::pictArrows(0, 1320, 735, 0, 615, 600, 735); }

class Title : public layout2::Title {
 public:
  explicit Title(shell::Course& c)
      : layout2::Title(c, QStringLiteral("Title"), kCaption, QImage(), QStringLiteral("А. Автор")) {}
};

// Every manual page prints "страница N" under the layout's page frame, and the passages the
// layout's manuals share: page 1 is the title page; the chapters' headings stand on the pages the
// contents name (3 the description, with the note that the stand follows, 9 the preparation, 12 the
// procedure, 21 the report); page 5 names the plant's outputs, page 7 carries the arrow keys and
// the sign switch in its running text, page 8 the oscilloscope's four buttons, pages 10 and 11 the
// stand's two modes, page 13 the 10 V line of each view, each going on from a line of the page as
// the manuals print them, and the sweep in work mode. A line of the page ("далее", "после ...")
// follows every passage but the title page, printed where the passage leaves the position and in
// the type it leaves; a heading that leaves the type to the page is followed by the chapter's
// text. Pages 5, 7, 8, 10, 11 and 13 first set a type of their own, which the passages take.
class Manual : public layout2::Manual {
 public:
  explicit Manual(shell::Course& c) : layout2::Manual(c, pageDesign(QStringLiteral("Manual")), pageArrows()) {
    namespace keys = layout2::manual_keys;
    r_KL = hiddenPicture("r_KL", keys::rKl(kPageBack));
    r_KN = hiddenPicture("r_KN", keys::rKn());
    r_Kraz = hiddenPicture("r_Kraz", keys::rKraz());
    regos = hiddenPicture("regos", keys::regos());
    r_kpu = hiddenPicture("r_kpu", keys::rKpu());
    r_lup = hiddenPicture("r_lup", keys::rLup());
  }

  void printPage(shell::Page page) override {
    if (!plan().isManualPage(page)) return;
    textAt(10, 20, QStringLiteral("страница %1").arg(page));
    switch (page) {
      case 1:
        printTitlePage({{51, "КАРКАС"}}, {{65, " цель"}}, {{65, " предметы"}});
        break;
      case 3:
        printDescriptionHeading();
        printChapterText();
        printStandOnNextPage();
        print("далее");
        break;
      case 5:
        regular(QColor(0, 128, 0), 14);
        printPlantOutputs();
        print("далее");
        break;
      case 7:
        regular(QColor(0, 128, 0), 14);
        printArrowKeysInLine(r_KL);
        printSignSwitchInLine(r_KN);
        print("далее");
        break;
      case 8:
        regular(QColor(0, 128, 0), 14);
        printOscilloscopeButtons(r_Kraz, regos, r_kpu, r_lup);
        print("далее");
        break;
      case 9:
        printPreparationHeading();
        printChapterText();
        break;
      case 10:
        regular(QColor(0, 128, 0), 14);  // a type of the page's own, which the passages leave
        print(" Стенд  может  находиться  в  двух");
        printTwoModes();
        printSetupModeHeading();
        print("далее");
        break;
      case 11:
        regular(QColor(0, 128, 0), 14);
        printWorkModeHeading();
        print("далее");
        break;
      case 12:
        printProcedureHeading();
        print("далее");
        break;
      case 13:
        typeStyle(12, true, false, false, QColor(0, 128, 0));
        printOn(" до  линии");
        printScaleBarOfPhaseView();
        printOn("после  линии");
        printScaleBarOfTimeView();
        printSweepInWorkMode();
        print("после  развертки");
        break;
      case 21:
        printReportHeading();
        print("далее");
        break;
      default:
        break;
    }
  }
  // A chapter's text in the regular type after its heading, as every page ends (the next page's
  // frame takes italics and underline as this one leaves them).
  void printChapterText() {
    regular(QColor(0, 0, 0), 14);
    print("текст  главы");
  }
  void Skrit() override {
    for (forms::Image* key : keys()) key->setVisible(false);
  }
  std::array<forms::Image*, 6> keys() const { return {r_KL, r_KN, r_Kraz, regos, r_kpu, r_lup}; }

  forms::Image* r_KL;
  forms::Image* r_KN;
  forms::Image* r_Kraz;
  forms::Image* regos;
  forms::Image* r_kpu;
  forms::Image* r_lup;
};

class Theory : public shell::TeorStran {
 public:
  explicit Theory(shell::Course& c)
      : shell::TeorStran(c, pageDesign(QStringLiteral("Theory")),
                         layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {}
  void Stran(shell::Page page) override {
    shell::printPageNumber(*this, 180, page, false);
    textAt(10, 20, QStringLiteral("теория %1").arg(page));
  }
  void Ohist() override {}
};

// The seven chapters on pages of the skeleton's own.
inline constexpr layout2::LabChapterPages kChapterPages{3, 6, 9, 12, 19, 21, 22};

class LabContents : public layout2::LabContents {
 public:
  explicit LabContents(shell::Course& c)
      : layout2::LabContents(c, pageDesign(QStringLiteral("LabContents")), kChapterPages,
                             layout2::pictArrows(6360, 1440, 735, 0, 735, 720, 735)) {}
};

class TheoryContents : public layout2::TheoryContents {
 public:
  explicit TheoryContents(shell::Course& c)
      : layout2::TheoryContents(c, pageDesign(QStringLiteral("TheoryContents")),
                                {{QStringLiteral("Начало"), 2}, {QStringLiteral("Конец"), 4}},
                                forms::Twips{960, 2280, 7695, 2220},
                                layout2::pictArrows(6302, 1440, 735, 0, 735, 720, 735)) {}
};

class Keypad : public layout2::ElementKeypad {
 public:
  explicit Keypad(shell::Course& c)
      : layout2::ElementKeypad(c, pageDesign(QStringLiteral("Keypad")), layout2::variantKeypadPage(pageArrows()),
                               moduleOf(c).Zona, moduleOf(c).Uroven) {}
};

// Questions 22 and 24 are answered in words, 23 with four pictures; each explanation is one line.
class Quiz : public layout2::PictureAnswerQuiz {
 public:
  explicit Quiz(shell::Course& c)
      : layout2::PictureAnswerQuiz(c, pageDesign(QStringLiteral("Quiz")), pageArrows(), kPicturePlaces) {
    otv = addPictureSources(
        "otv", kPicturePlaces,
        {picture(QColor(255, 0, 0)), picture(QColor(0, 160, 0)), picture(QColor(0, 0, 255)), picture(QColor(0, 0, 0))});
  }

  void Strankv(shell::Page page) override {
    printPageFrame(page);
    if (page == 22 || page == 24) {
      printQuestion({QStringLiteral("вопрос %1").arg(page)});
      showTextAnswers(
          {QStringLiteral("ответ 1"), QStringLiteral("ответ 2"), QStringLiteral("ответ 3"), QStringLiteral("ответ 4")},
          10);
    } else if (page == 23) {
      printQuestion({QStringLiteral("вопрос 23")});
      showPictureAnswers(otv);
    }
  }
  void otveti() override {
    CurrentX = startExplanation(m().NStrL == 23 ? 30 : 25, 10);
    print(QStringLiteral("пояснение %1").arg(m().NStrL));
  }
  int rightAnswer(shell::Page page) const override { return page == 22 ? 3 : page == 23 ? 1 : page == 24 ? 4 : 0; }

  PictureSources otv{};

 private:
  static constexpr std::array<forms::Twips, 4> kPicturePlaces{
      forms::Twips{1560, 440, 1695, 975}, forms::Twips{1680, 1580, 1695, 975}, forms::Twips{1560, 2760, 1695, 975},
      forms::Twips{1560, 3840, 1695, 975}};
  static QImage picture(const QColor& colour) {
    QImage image(113, 65, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
};

// The skeleton's element: type 1 passes Ku (x - y) on as it is; type 2 is a relay switching to +c
// at Ku (x - y) >= b and to -c at <= -b, b and c of the accepted variant.
class Element : public layout2::ElementRule {
 public:
  explicit Element(const Module& module) : module_(module) {}
  float output(const layout2::LoopModel& loop) override {
    const float e = forms::single(double(loop.Ku) * (double(loop.Zad) - loop.Vyh));
    if (type == 1) return e;
    return layout2::twoPositionRelay(e, loop.Une, module_.Zona, forms::single(-double(module_.Zona)), module_.Uroven);
  }
  std::int16_t type = 1;

 private:
  const Module& module_;
};

inline layout2::PanelDesign panelDesign() {
  layout2::PanelDesign d;
  d.arrows = standArrows();
  for (int i = 1; i <= 10; ++i) d.gainItems << QString::number(i);
  d.elementItems = {QStringLiteral("1"), QStringLiteral("2")};
  d.pictures = layout2::pictures::stand();
  return d;
}

// The loop stand of the layout on the bench's designed places. Its scale button steps each view
// once up and back: the phase view between (15, 250) and (30, 500), the time view between 36 and
// 72 units a volt.
class Stand : public layout2::LoopStand {
 public:
  explicit Stand(shell::Course& c)
      : layout2::LoopStand(c, layout2::screenDesign(QStringLiteral("Stand"), layout2::kStandScale, Qt::white, kCaption),
                           panelDesign()),
        element(moduleOf(c)) {
    loop.element = &element;
  }

  void Stend() override {
    Oscil();
    KN->setPicture(KN_pl->picture());
    drawMainLoop({1586, -158, 2600, 1800, -150}, kLoop);
    DrawWidth = 2;
    wireInputsForPhaseView();
    groundsAndVoltmeterLead({US, NE, object}, kVoltmeterLead);
    Razv = forms::False;
    RabRezh = forms::False;
    Isx1();
    setSweepGeometry();
    Oshist();
  }
  void Isx1() override {
    loop.start();
    Znak = forms::False;
    for (forms::Control* c : std::initializer_list<forms::Control*>{FrUS, ListKU, VozvrKU, FrNE, ListNE, VozvrNE})
      c->setVisible(false);
    PredVyh = 0;
    MasX = 15;
    MasY = 250;
    NTakt = 0;
    Nepr = 1;
    element.type = startPanel();
  }
  void VozvrNE_Click() override {
    element.type = takeElementChoice();
    Nelem();
  }
  void lupa_Click() override {
    if (Razv) {
      MasY = MasY == 36 ? 72 : 36;
    } else {
      const bool first = MasX == 15;
      MasX = first ? 30 : 15;
      MasY = first ? 500 : 250;
    }
    Oshist();
  }
  void viewSwitched() override { MasY = Razv ? 36 : 250; }

  Element element;
};

class Program : public shell::LabProgram<Program, Module, Title, Manual, Theory, LabContents, TheoryContents, Stand,
                                         Keypad, Quiz> {
 public:
  Program() : LabProgram(layout2::pagePlan(24, 4)) {}
};

}  // namespace layout2_skeleton
