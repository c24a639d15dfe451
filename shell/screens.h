// The base screens of every laboratory program, one per role. The shell supplies the
// page-number protocol (arrows, routers, loads), the keypad's digit entry and the quiz engine;
// a program supplies its pages, its stand, its variant table and its quiz content, and may
// replace any single handler (they are virtual).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "forms/screen.h"
#include "shell/course.h"
#include "shell/page_frame.h"

namespace shell {

using Page = std::int16_t;

// Show first, draw second, hide last: the order of every change of screen.
template <class Target, class Draw>
void changeScreen(forms::Screen& from, Target& to, Draw draw) {
  to.Show();
  draw(to);
  from.Hide();
}

// Common ground of the shell's screens: the program they belong to, and the printing that
// the books' and manuals' pages are made of.
class ShellScreen : public forms::Screen {
 public:
  ShellScreen(Course& course, const forms::ScreenDesign& design);

 protected:
  Course& course() const { return course_; }
  Module& m() const { return course_.mod(); }
  const PagePlan& plan() const { return course_.plan(); }

  // ---- Printing a page ----
  // Type of the size, style and colour from here on.
  void typeStyle(double points, bool bold, bool italic, bool underline, const QColor& color);
  // Regular type (not bold, italic or underlined) from here on.
  void regular(const QColor& color, double points);
  // A heading: bold, italic and underlined, at (x, y).
  void heading(const QColor& color, double points, double x, double y, const QString& text);
  // Line prints: `lines` starts the first at the current x; `linesAt` starts every line at x,
  // or each at its own x.
  void lines(const QStringList& texts);
  void linesAt(double x, const QStringList& texts);
  void linesAt(std::initializer_list<std::pair<double, QString>> texts);
  // A run in a colour: `run` goes on along the line, `runEnd` ends it.
  void run(const QColor& color, const QString& text);
  void runEnd(const QColor& color, const QString& text);
  // A line print at (x, y).
  void textAt(double x, double y, const QString& text);
  // A picture of the pages, hidden until a page places and shows it.
  forms::Image* hiddenPicture(const QString& name, const QImage& image, double leftTwips = 0, double topTwips = 0);
  // A borderless picture box, hidden until the screen shows it, at `place` in `frame` (or on the
  // screen itself).
  forms::PictureBox* hiddenPictureBox(const QString& name, const forms::Twips& place, const QImage& picture,
                                      forms::Frame* frame = nullptr);
  // Places a picture (page units) and shows it.
  static void place(forms::Image* picture, double left, double top);
  // A picture in the running line, `dx` and `dy` from the print position; the text goes on one
  // unit right of it.
  void placeInLine(forms::Image* picture, double dx, double dy);

 private:
  Course& course_;
};

// ---- Title screen ----

// The places of the three doors and the exit's caption; each layout gives its own.
struct TitleDesign {
  forms::Twips lab;
  forms::Twips theory;
  forms::Twips exit;
  QString exitCaption;
};

class TitulList : public ShellScreen {
 public:
  TitulList(Course& course, const forms::ScreenDesign& design, const TitleDesign& places);
  virtual void Cmd1_Click();  // ЛАБОРАТОРИЯ
  virtual void Cmd2_Click();  // ТЕОРИЯ
  virtual void Cmd3_Click();  // exit

  forms::Button* Cmd1;
  forms::Button* Cmd2;
  forms::Button* Cmd3;
};

// ---- Laboratory manual ----

class LabStran : public ShellScreen {
 public:
  LabStran(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrows);

  // The program draws manual page N (without clearing) and hides every page's pictures.
  virtual void Stranl(Page page) = 0;
  virtual void Skrit() = 0;

  virtual void mUkaz(std::int16_t code);
  virtual void Com1_Click();  // forward
  virtual void Com2_Click();  // back
  virtual void Com3_Click();  // home

  Arrows arrows;

 protected:
  void Form_Load() override;
};

// ---- Theory book ----

class TeorStran : public ShellScreen {
 public:
  TeorStran(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrows);

  // The program draws theory page N (without clearing) and hides what any page showed,
  // switching its demonstration timers off.
  virtual void Stran(Page page) = 0;
  virtual void Ohist() = 0;

  virtual void mUkaz(std::int16_t code);
  virtual void Pict1_Click();  // forward
  virtual void Pict2_Click();  // back
  virtual void Pict3_Click();  // home

  Arrows arrows;

 protected:
  void Form_Load() override;
};

// ---- Stand ----

class VirtStend : public ShellScreen {
 public:
  VirtStend(Course& course, const forms::ScreenDesign& design, const ArrowsDesign& arrows);

  // The program draws the whole stand and puts it in its initial state (timer off), puts it
  // at rest before it is left, and runs one tick of model and oscilloscope.
  virtual void Stend() = 0;
  virtual void Sbros() = 0;
  virtual void Rabota() = 0;

  virtual void Timer1_Timer();
  virtual void Com1_Click();  // forward
  virtual void Com2_Click();  // back
  virtual void Com3_Click();  // home

  // Whether the stand is only described (on its description page), not at work.
  bool descriptionView() const { return m().NStrL == plan().standDescription; }

  forms::Timer Timer1{10};
  Arrows arrows;
  std::int32_t SchTakt = 0;  // ticks delivered

 protected:
  void Form_Load() override;
};

// ---- Variant keypad ----

// What a keypad calls the number it takes: its labels, its heading and its ввод key's name.
struct KeypadWords {
  QString label1 = QStringLiteral("       Установка  номера  варианта");
  QString label2 = QStringLiteral("Номер  варианта");
  QString heading = QStringLiteral("Выбор   варианта");
  QColor headingColor = QColor(0, 0, 230);
  QString enterName = QStringLiteral("vvodvar");
};

// The keypad's places (twips) and faces; each layout gives its own.
struct KeypadDesign {
  forms::Twips panel;
  forms::Twips entry;   // the typed digits
  forms::Twips result;  // the accepted variant
  forms::Twips label1;
  forms::Twips label2;
  std::array<double, 3> columns{};  // of the keys 7 8 9 / 4 5 6 / 1 2 3 / 0
  std::array<double, 4> rows{};
  forms::Twips key;  // the size of a digit key
  forms::Twips enter;
  forms::Twips label3;
  forms::Twips label4;
  QString label3Text;
  QString label4Text;
  forms::FontSpec keyFont;   // digit keys and ввод
  forms::FontSpec boxFont;   // the two windows
  forms::FontSpec noteFont;  // the two instruction labels
  ArrowsDesign arrows;
  double pageNumberX = 0;
  // The heading's place: just above the panel, or at (headingX, headingY).
  bool headingAbovePanel = false;
  double headingX = 0, headingY = 0;
  KeypadWords words;
};

class VyborVar : public ShellScreen {
 public:
  VyborVar(Course& course, const forms::ScreenDesign& design, const KeypadDesign& keypad);

  virtual void Klusho();
  virtual void Nash();
  virtual void mUkaz(std::int16_t code);
  void digit(int d);  // the digit keys Com0..Com9
  // The program's ввод: checks Bufer and loads the variant's parameters.
  virtual void vvodvar_Click() = 0;

  virtual void Comm1_Click();  // forward
  virtual void Comm2_Click();  // back
  virtual void Comm3_Click();  // home

  QString Bufer = QStringLiteral("00");
  std::int16_t DlBuf = 0;

  forms::Shape* Shape1;
  forms::TextBox* klush;
  forms::TextBox* Text1;
  forms::Label* Label1;
  forms::Label* Label2;
  forms::Label* Label3;
  forms::Label* Label4;
  std::array<forms::Button*, 10> Com{};
  forms::Button* vvodvar;
  Arrows arrows;

 protected:
  void Form_Load() override;
  // The common part of ввод: a value of Bufer in 1..50 goes into Text1 and is returned;
  // anything else blanks Text1, clears NVar and returns 0.
  int acceptVariant();

 private:
  KeypadDesign design_;
};

// ---- Quiz ----

// The quiz's places (twips) and the looks that differ between layouts; each layout gives its own.
struct QuizDesign {
  forms::Twips frame;  // "Варианты ответов"
  QColor frameBack;
  std::array<double, 4> answerTops{};  // in the frame
  forms::Twips answer;                 // the size and left of an answer button
  bool textAnswersInFrame = false;     // otherwise the text answers stand on the screen itself
  forms::Twips result;                 // the result panel
  int resultBorderWidth = 0;
  forms::Twips explanationPicture;
  ArrowsDesign arrows;
  // Verdict places relative to the result panel's left and top.
  double rightX = 0, rightY = 0;
  double wrongX = 0, wrongY = 0;
  double hintX = 0, hintY = 0;
};

// The entry of a table that holds one entry a page from `first` on, or null for a page outside it.
template <class Entry, std::size_t N>
const Entry* entryOfPage(const std::array<Entry, N>& table, int first, int page) {
  const int index = page - first;
  return index >= 0 && index < int(N) ? &table[index] : nullptr;
}

class KontrVopr : public ShellScreen {
 public:
  KontrVopr(Course& course, const forms::ScreenDesign& design, const QuizDesign& quiz);

  // The program draws quiz page N (without clearing), its right answers and explanations.
  virtual void Strankv(Page page) = 0;
  virtual void otveti() = 0;
  // The right answer (1..4) of a quiz page.
  virtual int rightAnswer(Page page) const = 0;

  virtual void ProvOtv1() { judge(1); }
  virtual void ProvOtv2() { judge(2); }
  virtual void ProvOtv3() { judge(3); }
  virtual void ProvOtv4() { judge(4); }
  virtual void Pravilno();
  virtual void Neverno();
  virtual void Oshist();
  virtual void mUkaz(std::int16_t code);
  void otvet_Click(int index);
  void otvt_Click(int index);

  virtual void Com1_Click();  // forward
  virtual void Com2_Click();  // back
  virtual void Com3_Click();  // home

  forms::Frame* Varotv;
  std::array<forms::Button*, 5> otvet{};  // 1..4
  std::array<forms::Button*, 5> otvt{};   // 1..4
  forms::Shape* Rezult;
  forms::Image* Imotv0;
  Arrows arrows;
  std::int16_t XImotv = 0;
  std::int16_t YImotv = 0;

 protected:
  // Repaint the result panel, then judge the answer on a quiz page.
  void judge(int answer);
  // Remember where the explanation picture stands (Strankv does it for every page).
  void rememberImotv();
  // The headings of a quiz page, bold italic 16-point: "Контрольный  вопрос" at the top left and
  // "Результат ответа" at (resultX, resultY) over the result panel. The type stays bold italic.
  void printHeadings(double resultX, double resultY);
  // The question of a page: blue, bold 12-point lines from (2, 12), each a line print of its
  // own (a second line starts at the left edge).
  void printQuestion(const QStringList& lines);
  // A question answered on the picture buttons otvet(1..4), or on the text buttons otvt(1..4) in
  // regular MS Sans Serif of `points`: the four buttons of that kind shown and enabled, the
  // question printed, and the pictures or texts put on the buttons.
  void askWithPictures(const QStringList& lines, const std::array<QImage, 4>& pictures);
  void askWithTexts(const QStringList& lines, const std::array<QString, 4>& texts, double points);

  QuizDesign design_;
};

// ---- Contents ----

struct Chapter {
  QString text;
  Page page;
};

// A contents screen's list, chapters and page number; each program gives its own.
struct ContentsDesign {
  forms::Twips list;
  forms::FontSpec listFont;
  std::vector<Chapter> chapters;
  ArrowsDesign arrows;
  double pageNumberX = 0;
  bool pageNumberBold = false;
  bool focusList = false;  // oglav moves the keyboard focus to the list
};

class OglavLab : public ShellScreen {
 public:
  OglavLab(Course& course, const forms::ScreenDesign& design, const ContentsDesign& contents);
  virtual void oglav();
  virtual void Com1_Click();  // open the selected chapter
  const std::vector<Chapter>& chapterList() const { return design_.chapters; }
  virtual void Com2_Click();  // back
  virtual void Com3_Click();  // home

  forms::ListBox* ogl;
  Arrows arrows;

 protected:
  ContentsDesign design_;
};

class OglavTeor : public ShellScreen {
 public:
  OglavTeor(Course& course, const forms::ScreenDesign& design, const ContentsDesign& contents);
  virtual void oglav();
  virtual void Pict1_Click();  // open the selected chapter
  const std::vector<Chapter>& chapterList() const { return design_.chapters; }
  virtual void Pict2_Click();  // back
  virtual void Pict3_Click();  // home

  forms::ListBox* List1;
  Arrows arrows;

 protected:
  ContentsDesign design_;
};

}  // namespace shell
