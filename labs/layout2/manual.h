// The laboratory manual of the second layout: the page frame of every page, and the passages that
// the layout's manuals print alike about the bench they share and the chapters every one of them
// has. A program's manual derives from it and prints its own pages (printPage) with these passages
// where its text is the layout's; the bench's keys in the running text are the program's own
// pictures (see labs/layout2/manual_keys.h), handed to the passages that place them.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "shell/screens.h"

namespace layout2 {

class Manual : public shell::LabStran {
 public:
  using shell::LabStran::LabStran;

  // The page frame, then the program's page N (printPage).
  void Stranl(shell::Page page) final;

 protected:
  // Where a program's manual differs: its page N, printed after the frame. A page of another
  // screen (the contents, the stand, the keypad, the quiz) gets the frame alone.
  virtual void printPage(shell::Page page) = 0;

  // Lines each at its own x.
  using Lines = std::initializer_list<std::pair<double, QString>>;

  // Page 1: " Лабораторная  работа", the topic in red bold capitals from y 40, "Цель  работы:" in
  // green at (5, 110), the goal in bold black from y 112 and the subjects it names in blue.
  void printTitlePage(Lines topic, Lines goal, Lines subjects);

  // The chapters' headings: the stand's description, the preparation, the procedure with the
  // first item of the task, and the report with its first line (the type left regular, black,
  // 14-point after the last two). The procedure's heading is also printed alone, and the first
  // item's title in purple, for a manual that puts more between them.
  void printDescriptionHeading();
  void printPreparationHeading();
  void printProcedureHeading();
  void printProcedureTitle();
  void printFirstItemTitle();
  void printReportHeading();

  // The note in green italics at the foot of the description that the next page shows the stand
  // alone (italics off after it).
  void printStandOnNextPage();

  // The plant's two outputs, x and dx/dt, as runs going on from the current line.
  void printPlantOutputs();

  // The keyboard's arrow keys in the running line of the setting device's text, and the sign
  // switch at the end of its own line.
  void printArrowKeysInLine(forms::Image* arrowKeys);
  void printSignSwitchInLine(forms::Image* signSwitch);

  // The oscilloscope's four buttons, each on a line of its own with its caption beside it.
  void printOscilloscopeButtons(forms::Image* sweepSwitch, forms::Image* sweepMode, forms::Image* start,
                                forms::Image* scale);

  // Where the 10 V line stands on the screen: at the bottom left in the phase view (the type
  // left blue for the next line), at the top left in the time view.
  void printScaleBarOfPhaseView();
  void printScaleBarOfTimeView();

  // That the sweep works in <РАБОТА> only, in red bold 14-point; black after it.
  void printSweepInWorkMode();

  // The stand's two modes named in a line after " режимах :", and each mode's own heading
  // (black after it).
  void printTwoModes();
  void printSetupModeHeading();
  void printWorkModeHeading();

 private:
  // "стр." and the number in bold, two-digit numbers starting 3 units further left. Italic and
  // underline are left as the last page left them.
  void printPageFrame(shell::Page page);
};

}  // namespace layout2
