// The second screen layout, written once for every laboratory that uses it: smaller screens
// (9480 x 6795 twips; pages 200 x 200 units, stands 5000 x 5000, titles 500 x 500), arrows made
// of picture boxes Pict1 (forward), Pict2 (back) and Pict3 (home), the page plan with the keypad
// on lab page 19, the stand at work on 20, the report on 21 and the quiz from 22, a keypad whose
// router leaves any resume flag alone, and a quiz with four separate text-answer buttons.
//
// The routers and arrows of the manual, the theory book and the contents are the shell's, driven
// by the page plan; a program of this layout derives its screens from the shell's roles (or from
// the classes below) and gives them the designs made here.
#pragma once

#include <QImage>
#include <QRect>
#include <array>

#include "shell/screens.h"

namespace layout2 {

// ---- Screens and scales ----

inline constexpr int kClientWidth = 9480;  // twips
inline constexpr int kClientHeight = 6795;
inline constexpr forms::Scale kPageScale{47.4, 33.975};   // 200 x 200 units
inline constexpr forms::Scale kStandScale{1.896, 1.359};  // 5000 x 5000 units
inline constexpr forms::Scale kTitleScale{18.96, 13.59};  // 500 x 500 units

forms::ScreenDesign screenDesign(const QString& name, forms::Scale scale, const QColor& back, const QString& caption);

// The page plan of the layout: contents 2, stand description 4, keypad 19, stand at work 20,
// report 21, quiz 22..quizLast, theory pages 2..theoryLast.
shell::PagePlan pagePlan(std::int16_t quizLast, std::int16_t theoryLast);

// The three arrow picture boxes on one row (places in twips, each 495 high).
shell::ArrowsDesign pictArrows(double y, double forwardX, double forwardWidth, double backX, double backWidth,
                               double homeX, double homeWidth);

// ---- Title ----

// ЛАБОРАТОРИЯ and ТЕОРИЯ side by side over "Выход" (or the doors a program places itself), the
// author's name at the bottom left.
shell::TitleDesign titleDesign();

// Where a title picture of the layout frames its doors: titleDesign()'s ЛАБОРАТОРИЯ and ТЕОРИЯ
// (2280 and 5400, 3960 twips, each 1935 x 495) in pixels, in frames 10 pixels wide.
inline constexpr std::array<QRect, 2> kTitleDoors{QRect(152, 264, 129, 33), QRect(360, 264, 129, 33)};
inline constexpr int kTitleDoorMargin = 10;

class Title : public shell::TitulList {
 public:
  Title(shell::Course& course, const QString& name, const QString& caption, const QImage& picture,
        const QString& author, const shell::TitleDesign& doors = titleDesign());
  forms::Label* Label1;
};

// ---- Variant keypad ----

// The keypad's two instruction texts as the layout's programs word them.
inline const QString kHowToType = QStringLiteral(
    "   С  помощью  цифровых  клавиш  и  курсора,  щелкая  левой  клавишей  мыши,    установите    желаемый  "
    "номер  варианта.                          Номер  варианта  должен  лежать  в  диапазоне  от   01  до  50.");
inline const QString kHowToGoOn = QStringLiteral(
    "Нажмите  на  клавишу  <<ввод>>.  После  появления  номера  варианта  в  правом  окошечке  переходите  к  "
    "исследованиям  САР,  щелкнув  по  клавише             << вперед >>.");

// What each program gives its keypad: the two instruction texts and the arrows' row.
struct KeypadPage {
  QString label3;  // how to type the variant
  QString label4;  // how to go on
  shell::ArrowsDesign arrows;
  shell::KeypadWords words;    // what the keypad calls the number (a variant unless told)
  double label4Height = 3495;  // twips
};

// The keypad's instructions for a variant 01..50, as the laboratories that take the variant's
// element parameters give them, with the program's arrows' row.
KeypadPage variantKeypadPage(const shell::ArrowsDesign& arrows);

// The keypad of the layout: its panel, keys and labels in their places and faces, the page
// number at x 177 and the heading at (70, 10); its router shows the stand (1), the manual (2)
// or the title (3) and never touches the resume flag.
class Keypad : public shell::VyborVar {
 public:
  Keypad(shell::Course& course, const forms::ScreenDesign& design, const KeypadPage& page);
  void mUkaz(std::int16_t code) override;
};

// The keypad whose "ввод" sets the element parameters of the variant: the zone (b) and the level
// (c) into the program's module.
class ElementKeypad : public Keypad {
 public:
  ElementKeypad(shell::Course& course, const forms::ScreenDesign& design, const KeypadPage& page, float& zona,
                float& uroven);
  void vvodvar_Click() override;

 private:
  float& zona_;
  float& uroven_;
};

// ---- Quiz ----

// The places (twips) of the answer frame and its four buttons, which a program may give its own.
struct QuizPlaces {
  forms::Twips frame{120, 1200, 4935, 4994};
  std::array<double, 4> answerTops{360, 1520, 2670, 3830};  // in the frame
  forms::Twips answer{120, 0, 4695, 1095};                  // the left and size of each
};

// The places of the layout's quiz: the answer frame, its four answers (the program's own places
// where it gives them), the result panel with the verdicts' places in it, the explanation picture.
shell::QuizDesign quizDesign(const shell::ArrowsDesign& arrows, const QuizPlaces& places = {});

// A quiz screen of the layout: the shell's quiz (answer frame, picture and text buttons otvet(i)
// and otvt(i), result panel, verdicts) in the layout's design or a program's variant of it, with
// the page frame every quiz page of the layout prints and the start of an explanation in the
// result panel. A program whose answers are the shell's buttons derives from it; Quiz adds the
// layout's own four text answers.
class QuizScreen : public shell::KontrVopr {
 public:
  QuizScreen(shell::Course& course, const forms::ScreenDesign& design, const shell::QuizDesign& quiz);

  // The frame of every quiz page: "стр." and the page (bold, at x 177), the two headings and the
  // instruction line at the bottom; the type is left bold, upright, black and 12-point.
  void printPageFrame(shell::Page page);

 protected:
  // The explanation's type (regular, of `points`) and its first line: one unit right of the result
  // panel's left edge and `below` units under its top, on whole units. Returns the lines' left edge.
  double startExplanation(double below, double points);
};

// The quiz of the layout: the answer frame with four text-answer buttons otvet1..otvet4 that are
// always shown and enabled (clearing only empties their captions), the result panel, and the
// verdicts at their places in it. The program draws its pages, its explanations and its key.
class Quiz : public QuizScreen {
 public:
  Quiz(shell::Course& course, const forms::ScreenDesign& design, const shell::ArrowsDesign& arrows,
       const QuizPlaces& places = {});

  // Clears the page and empties the answers' captions; a program that shows pictures on its
  // pages hides them too.
  void Oshist() override;
  // The four text answers: each checks the answer of its number.
  void otvet1_Click() { ProvOtv1(); }
  void otvet2_Click() { ProvOtv2(); }
  void otvet3_Click() { ProvOtv3(); }
  void otvet4_Click() { ProvOtv4(); }

  forms::Button* otvet1;
  forms::Button* otvet2;
  forms::Button* otvet3;
  forms::Button* otvet4;
  // otvet1..otvet4 by their number.
  forms::Button* answer(int k) const;

 protected:
  // The four text answers as captions of otvet1..otvet4 in regular MS Sans Serif of `points`.
  void showTextAnswers(const std::array<QString, 4>& texts, double points);
};

// A quiz of the layout whose picture pages answer with four pictures lying on the text answers:
// Pictur1..Pictur4, borderless picture boxes in the answer frame at the program's places, hidden
// until a page shows in them one set of four hidden sources. Clearing hides them.
class PictureAnswerQuiz : public Quiz {
 public:
  PictureAnswerQuiz(shell::Course& course, const forms::ScreenDesign& design, const shell::ArrowsDesign& arrows,
                    const std::array<forms::Twips, 4>& picturePlaces, const QuizPlaces& places = {});

  // Clears the page, empties the text answers and hides the picture answers.
  void Oshist() override;

  // The picture answers, 1..4 (index 0 unused).
  std::array<forms::PictureBox*, 5> Pictur{};
  // A set of four picture answers kept hidden in the frame, 1..4 (index 0 unused).
  using PictureSources = std::array<forms::PictureBox*, 5>;

 protected:
  // The hidden sources name(1..4) at their places in the frame, holding the four pictures.
  PictureSources addPictureSources(const QString& name, const std::array<forms::Twips, 4>& places,
                                   const std::array<QImage, 4>& pictures);
  // Pictur1..Pictur4 show the pictures of the sources 1..4.
  void showPictureAnswers(const PictureSources& sources);
  void hidePictureAnswers();
};

// ---- Contents ----

// The lab contents: "О Г Л А В Л Е Н И Е" over the seven chapters of the manual, the keypad and
// the quiz, which the program maps to its pages; "стр." at x 180.
struct LabChapterPages {
  shell::Page description, task, preparation, procedure, keypad, report, quiz;
};

class LabContents : public shell::OglavLab {
 public:
  LabContents(shell::Course& course, const forms::ScreenDesign& design, const LabChapterPages& pages,
              const shell::ArrowsDesign& arrows);
  forms::Label* Label1;
};

// The theory contents: the program's chapters in List1; oglav selects the first without moving
// the keyboard focus and prints "стр." bold at x 180. The program adds its title labels.
class TheoryContents : public shell::OglavTeor {
 public:
  TheoryContents(shell::Course& course, const forms::ScreenDesign& design, std::vector<shell::Chapter> chapters,
                 forms::Twips list, const shell::ArrowsDesign& arrows);
};

}  // namespace layout2
