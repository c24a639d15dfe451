/*
 * Builds the processing screen and works on one recorded realisation from the module's tables
 * RealU and RealI. Prosm_Click fixes the realisation in use (NomR) and the first window of the
 * point list, which Realiz prints. The three result buttons compute through `results`, show the
 * means and set RezhK. RezhK tells the two column scroll bars whether to reprint centred or
 * correlation values. Each printed list or column keeps a first and last row (NachT/KonT,
 * NachU/KonU, NachI/KonI) in step with its scroll bar, and every index is bounded by length().
 */
#include "labs/random/statobr.h"

#include <algorithm>

#include "forms/numbers.h"
#include "forms/numeric.h"
#include "labs/layout2/screens.h"
#include "labs/random/module.h"
#include "labs/random/pictures.h"
#include "labs/random/program.h"
#include "labs/random/statst.h"
#include "labs/random/tessamor.h"
#include "shell/arrow_pictures.h"

namespace jostrel {

using forms::toInt16;

namespace {

constexpr int kListRows = 21;            // rows the point list shows
constexpr int kColumnRows = 19;          // rows a column shows
constexpr int kOfferedRealisations = 7;  // the list offers "0".."6"

// The mean in its window: the number's sign blank kept, its trailing blank dropped, the unit after
// three blanks (" 2   B").
QString meanText(float mean, const char* unit) {
  return forms::plainNumber(mean).chopped(1) + QStringLiteral("   ") + QLatin1String(unit);
}

// A panel of rows: white, in a black frame.
forms::Shape* panel(Statobr& screen, const char* name, forms::Twips place) {
  // refresh() after setting the fill applies the white background to the panel.
  auto* shape = screen.add<forms::Shape>(QString::fromLatin1(name), place);
  shape->fillColor = Qt::white;
  shape->refresh();
  return shape;
}

forms::VScrollBar* scrollBar(Statobr& screen, const char* name, forms::Twips place) {
  auto* bar = screen.add<forms::VScrollBar>(QString::fromLatin1(name), place);
  // A starting range only: Prosm_Click, Comcent_Click and Comkor_Click reset it to the rows they
  // print.
  bar->setRange(0, 200);
  return bar;
}

}  // namespace

Statobr::Statobr(Program& program)
    : shell::ShellScreen(program, layout2::screenDesign(QStringLiteral("Statobr"), layout2::kPageScale,
                                                        design::kProcessingBack, design::kCaption)),
      program_(program),
      mod_(program.mod()) {
  // Bold 9.75-point type for the two mean labels.
  const forms::FontSpec heading{forms::kSansSerif, 9.75, true};
  Lab1 = add<forms::Label>("Lab1", forms::Twips{0, 120, 1695, 255}, QStringLiteral("Реализация."),
                           forms::FontSpec{forms::kSansSerif, 12, true});
  Lab2 = add<forms::Label>("Lab2", forms::Twips{0, 480, 4455, 255},
                           QStringLiteral("Точки           Ток (А)                  Напряжение (В)"));
  Shap1 = panel(*this, "Shap1", {0, 840, 4095, 4335});
  VScroll = scrollBar(*this, "VScroll", {3840, 840, 255, 4335});
  // A red vertical divider, 3 wide, between the point list and the means and columns.
  Line1 = add<forms::LineControl>("Line1", 4440, 0, 4440, 6720);
  Line1->color = QColor(255, 0, 0);
  Line1->width = 3;
  matU = add<forms::Label>("matU", forms::Twips{5160, 120, 1935, 495}, QStringLiteral("Математическое ожидание  U."),
                           heading);
  matI = add<forms::Label>("matI", forms::Twips{7320, 120, 1935, 495}, QStringLiteral("Математическое ожидание  I."),
                           heading);
  TmatU = add<forms::TextBox>("TmatU", forms::Twips{4920, 720, 2175, 285});
  TmatI = add<forms::TextBox>("TmatI", forms::Twips{7200, 720, 2175, 285});
  // The means are results to read, not entries.
  TmatU->setReadOnly(true);
  TmatI->setReadOnly(true);
  // Both headings share one place and start hidden; Comcent_Click and Comkor_Click each show one
  // and hide the other.
  for (int i = 0; i < 2; ++i) {
    Rui[i] = add<forms::Image>(QStringLiteral("Rui(%1)").arg(i), 5040, 1200, pictures::rui(i));
    Rui[i]->setVisible(false);
  }
  ShapRu = panel(*this, "ShapRu", {4920, 2040, 2175, 3975});
  VScrollRu = scrollBar(*this, "VScrollRu", {6840, 2040, 255, 3975});
  ShapRi = panel(*this, "ShapRi", {7320, 2040, 2055, 3975});
  VScrollRi = scrollBar(*this, "VScrollRi", {9120, 2040, 255, 3975});
  List1 = add<forms::ListBox>("List1", forms::Twips{2400, 5880, 495, 840});
  List1->setColors(QColor(0, 0, 255), Qt::white);
  // A row's index is the realisation number, since Prosm_Click takes listIndex() as NomR.
  for (int r = 0; r < kOfferedRealisations; ++r) List1->addItem(QString::number(r));
  Lab3 = add<forms::Label>("Lab3", forms::Twips{3000, 5880, 1215, 375}, QStringLiteral("Введите номер реализации."));
  Prosm = add<forms::Button>("Prosm", forms::Twips{3120, 6360, 975, 375}, QStringLiteral("Просмотр"));
  Commat =
      add<forms::Button>("Commat", forms::Twips{4920, 6240, 1455, 495}, QStringLiteral("Математическое ожидание."));
  Comcent =
      add<forms::Button>("Comcent", forms::Twips{6480, 6240, 1455, 495}, QStringLiteral("Центр. случ.  функции."));
  Comkor =
      add<forms::Button>("Comkor", forms::Twips{8040, 6240, 1335, 495}, QStringLiteral("Корреляцион- ные функции."));
  Com2 = add<forms::Button>("Com2", forms::Twips{0, 6319, 720, 495});
  Com3 = add<forms::Button>("Com3", forms::Twips{720, 6319, 720, 495});
  // A button's picture sits inside its raised edge.
  Com2->setPicture(shell::arrowBack(QSize(44, 29)));
  Com3->setPicture(shell::arrowHome(QSize(44, 29)));
  for (forms::Label* l : {Lab1, Lab2, matU, matI, Lab3}) l->refresh();

  VScroll->onChange = [this] { VScroll_Change(); };
  VScrollRu->onChange = [this] { VScrollRu_Change(); };
  VScrollRi->onChange = [this] { VScrollRi_Change(); };
  Prosm->onClick = [this] { Prosm_Click(); };
  Commat->onClick = [this] { Commat_Click(); };
  Comcent->onClick = [this] { Comcent_Click(); };
  Comkor->onClick = [this] { Comkor_Click(); };
  Com2->onClick = [this] { Com2_Click(); };
  Com3->onClick = [this] { Com3_Click(); };
}

// Only the realisation number is reset here; the list's selection is set by Obrrez.
void Statobr::Form_Load() { NomR = 0; }

void Statobr::Obrrez() {
  NomR = 0;
  // The selected row matches NomR, so "Просмотр" without a new choice lists realisation 0.
  List1->setListIndex(0);
}

// The clamp keeps every point index 0..length() below kMaxPoints: a DlReal of -3 gives 0, and one
// of kMaxPoints or more gives kMaxPoints - 1.
int Statobr::length() const { return std::clamp<int>(mod_.DlReal, 0, kMaxPoints - 1); }

// ---- Arrows ----

void Statobr::Com2_Click() {
  // Stend runs on the stand as it is shown. Obr_Click set Vozvr to 1, so Stend resumes through
  // Isx3 and Isx2 and keeps the recorded tables instead of clearing them.
  shell::changeScreen(*this, program_.statst(), [](Statst& stand) { stand.Stend(); });
}

void Statobr::Com3_Click() {
  // The home screen needs no setup, so the callback does nothing.
  shell::changeScreen(*this, program_.tessamor(), [](auto&) {});
}

// ---- The point list ----

void Statobr::Prosm_Click() {
  // A negative index, with no row chosen, counts as realisation 0.
  NomR = toInt16(std::max(0, List1->listIndex()));
  const int n = length();
  NachT = 0;
  // The first window shows rows 0 to min(n, 20): with n = 100 it ends at row 20 (21 rows), and
  // with n = 10 it ends at row 10.
  KonT = toInt16(n <= kListRows - 1 ? n : kListRows - 1);
  // The scroll bar's value becomes the top row, so any point 0..n can head the list.
  VScroll->setRange(0, n);
  VScroll->setValue(0);
  Realiz();
}

void Statobr::VScroll_Change() {
  const int n = length();
  NachT = toInt16(VScroll->value());
  // The window shrinks at the end: with NachT = 90 and n = 100, 90 + 20 ≥ 100, so KonT = 100 and
  // 11 rows are printed.
  KonT = toInt16(NachT + kListRows - 1 >= n ? n : NachT + kListRows - 1);
  Realiz();
}

void Statobr::Realiz() {
  // The number of the realisation in use, in red after "Реализация.".
  const double right = forms::single(Lab1->Left() + Lab1->Width());
  const double top = forms::single(Lab1->Top());
  const std::int16_t a = toInt16(right), b = toInt16(top);
  fillBox(a, b, a + 5, b + 7, Qt::white);
  CurrentX = right;
  CurrentY = top;
  setFontSize(12);
  ForeColor = QColor(255, 0, 0);
  print(forms::plainNumber(NomR));

  // Repainting the panel wipes the rows of the previous window before the new rows are printed
  // down from its top.
  Shap1->refresh();
  // XT is the list's left edge; current and voltage follow at offsets 10 and 45.
  XT = toInt16(Shap1->Left() + 2);
  CurrentY = Shap1->Top() + 1;
  ForeColor = Qt::black;
  setFontSize(8);
  for (int p = NachT; p <= KonT; ++p) {
    CurrentX = XT;
    // printOn keeps the row open for the next value, and the closing print ends it, so each point
    // takes one row.
    printOn(forms::plainNumber(p));
    CurrentX = XT + 10;
    // The tables are indexed by realisation, then point.
    printOn(forms::plainNumber(mod_.RealI[NomR][p]));
    CurrentX = XT + 45;
    print(forms::plainNumber(mod_.RealU[NomR][p]));
  }
}

// ---- Means, centred functions, correlation functions ----

void Statobr::Commat_Click() {
  // The scroll bars are reset and the panels repainted, leaving both columns empty with neither
  // heading, so only the means show.
  VScrollRu->setValue(0);
  VScrollRi->setValue(0);
  ShapRu->refresh();
  ShapRi->refresh();
  Rui[1]->setVisible(false);
  Rui[0]->setVisible(false);
  showMeans();
}

void Statobr::showMeans() {
  // The means come from points 0..length() of realisation NomR only.
  results.computeMeans(mod_.RealU, mod_.RealI, NomR, length());
  TmatU->setText(meanText(results.MatU, "B"));
  TmatI->setText(meanText(results.MatI, "A"));
}

void Statobr::Comcent_Click() {
  // With RezhK = 0, later scrolling reprints the centred columns.
  RezhK = 0;
  Rui[1]->setVisible(true);
  Rui[0]->setVisible(false);
  const int n = length();
  showMeans();
  results.computeCentred(mod_.RealU, mod_.RealI, NomR, n);
  NachU = NachI = 0;
  // Both columns start at row 0 and end at min(18, n): with n = 100 that is rows 0..18, and with n
  // = 5 rows 0..5.
  KonU = KonI = lastShown(0, n);
  for (forms::VScrollBar* bar : {VScrollRu, VScrollRi}) {
    // Centred values exist for every point, so the bars run over 0..n.
    bar->setRange(0, n);
    bar->setValue(0);
  }
  CentrFU();
  CentrFI();
}

void Statobr::Comkor_Click() {
  // With RezhK = 1, later scrolling reprints the correlation columns.
  RezhK = 1;
  Rui[0]->setVisible(true);
  Rui[1]->setVisible(false);
  showMeans();
  results.computeCorrelation(mod_.RealU, mod_.RealI, NomR, length());
  NachU = NachI = 0;
  // The correlation columns run over the lags 0..kMaxLag, not over the points.
  KonU = KonI = lastShown(0, kMaxLag);
  for (forms::VScrollBar* bar : {VScrollRu, VScrollRi}) {
    bar->setRange(0, kMaxLag);
    bar->setValue(0);
  }
  KorrFU();
  KorrFI();
}

// ---- The columns ----

std::int16_t Statobr::lastShown(std::int16_t first, int lastRow) {
  // Example: first = 40 and lastRow = 50 give min(58, 50) = 50, so 11 rows; first = 0 and lastRow
  // = 100 give 18, so 19 rows.
  return toInt16(std::min(first + kColumnRows - 1, lastRow));
}

void Statobr::VScrollRu_Change() {
  NachU = toInt16(VScrollRu->value());
  // RezhK picks both the row bound and the printer. Before either function is computed it is 0, so
  // scrolling prints the centred arrays as they stand in `results`.
  if (RezhK == 1) {
    KonU = lastShown(NachU, kMaxLag);
    KorrFU();
  } else {
    KonU = lastShown(NachU, length());
    CentrFU();
  }
}

void Statobr::VScrollRi_Change() {
  NachI = toInt16(VScrollRi->value());
  if (RezhK == 1) {
    KonI = lastShown(NachI, kMaxLag);
    KorrFI();
  } else {
    KonI = lastShown(NachI, length());
    CentrFI();
  }
}

// `x` receives the column's left edge and is stored in XU or XI. `values` is indexed by row
// number, so it must hold at least last + 1 entries.
void Statobr::column(forms::Shape& panel, std::int16_t& x, std::int16_t first, std::int16_t last, const float* values) {
  panel.refresh();
  x = toInt16(panel.Left() + 2);
  CurrentY = panel.Top() + 1;
  ForeColor = Qt::black;
  setFontSize(8);
  for (int k = first; k <= last; ++k) {
    CurrentX = x;
    printOn(forms::plainNumber(k));
    CurrentX = x + 10;
    print(forms::plainNumber(values[k]));
  }
}

// Each printer pairs a panel, its stored left edge, its row window and one of the arrays in
// `results`.
void Statobr::CentrFU() { column(*ShapRu, XU, NachU, KonU, results.CentrU.data()); }
void Statobr::CentrFI() { column(*ShapRi, XI, NachI, KonI, results.CentrI.data()); }
void Statobr::KorrFU() { column(*ShapRu, XU, NachU, KonU, results.KorrU.data()); }
void Statobr::KorrFI() { column(*ShapRi, XI, NachI, KonI, results.KorrI.data()); }

}  // namespace jostrel
