// The processing screen of the random-processes laboratory, reached from the stand at work with
// "Обработка результатов": the student chooses a recorded realisation, lists its points (point,
// current, voltage), computes the means of voltage and current, their centred functions and their
// correlation functions for the lags 0..50, and scrolls through the columns. Its back arrow
// returns to the stand, which resumes with its realisations kept.
//
// Every computation works on the realisation in use (the one last listed with "Просмотр"): the
// centred functions subtract its means and the correlation functions use its centred values, each
// computed afresh (labs/random/realisations.h). The means' boxes follow: each of the three buttons
// shows the means of the realisation its columns come from, so that no box keeps the mean of a
// realisation listed before or of an earlier visit.
#pragma once

#include <array>
#include <cstdint>

#include "labs/random/realisations.h"
#include "shell/screens.h"

namespace jostrel {

class Program;
struct StatMod;

class Statobr : public shell::ShellScreen {
 public:
  explicit Statobr(Program& program);

  // A visit's start, after the screen is shown: realisation 0 chosen and in use; nothing computed.
  void Obrrez();

  void Prosm_Click();    // "Просмотр": the chosen realisation in use, its points listed
  void Commat_Click();   // "Математическое ожидание."
  void Comcent_Click();  // "Центр. случ.  функции."
  void Comkor_Click();   // "Корреляцион- ные функции."
  void VScroll_Change();
  void VScrollRu_Change();
  void VScrollRi_Change();
  void Com2_Click();  // back to the stand, which resumes
  void Com3_Click();  // home: the title

  // ---- Printing ----
  void Realiz();  // the points NachT..KonT of the realisation in use
  void CentrFU();
  void CentrFI();
  void KorrFU();
  void KorrFI();

  // ---- Controls ----
  forms::Label* Lab1;
  forms::Label* Lab2;
  forms::Shape* Shap1;
  forms::VScrollBar* VScroll;
  forms::LineControl* Line1;
  forms::Label* matU;
  forms::Label* matI;
  forms::TextBox* TmatU;
  forms::TextBox* TmatI;
  std::array<forms::Image*, 2> Rui{};  // headings: 0 correlation functions, 1 centred functions
  forms::Shape* ShapRu;
  forms::VScrollBar* VScrollRu;
  forms::Shape* ShapRi;
  forms::VScrollBar* VScrollRi;
  forms::ListBox* List1;
  forms::Label* Lab3;
  forms::Button* Prosm;
  forms::Button* Commat;
  forms::Button* Comcent;
  forms::Button* Comkor;
  forms::Button* Com2;
  forms::Button* Com3;

  // ---- Members ----
  std::int16_t NomR = 0;                // the realisation in use
  ProcessingResults results;            // MatU, MatI, CentrU, CentrI, KorrU, KorrI
  std::int16_t RezhK = 0;               // the columns show 0 centred functions, 1 correlation functions
  std::int16_t NachT = 0, KonT = 0;     // rows of the point list
  std::int16_t NachU = 0, KonU = 0;     // rows of the voltage column
  std::int16_t NachI = 0, KonI = 0;     // rows of the current column
  std::int16_t XT = 0, XU = 0, XI = 0;  // where the point list and the two columns are printed

 protected:
  void Form_Load() override;

 private:
  // The realisation length N of the module.
  int length() const;
  // The means of the realisation in use, computed and shown in TmatU and TmatI.
  void showMeans();
  // A column of rows first..last: the row number, then its value; the panel repainted first.
  void column(forms::Shape& panel, std::int16_t& x, std::int16_t first, std::int16_t last, const float* values);
  // The rows a column shows from `first`: 19, or as many as there are up to `lastRow`.
  static std::int16_t lastShown(std::int16_t first, int lastRow);

  Program& program_;
  StatMod& mod_;
};

}  // namespace jostrel
