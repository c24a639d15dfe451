// The demonstration of theory pages 12 to 16: the start frame with its two amplitudes, the panel
// with the phase and time axes, and the motion of the phase point traced on the 50 ms timer.
#include <cmath>

#include "forms/numeric.h"
#include "labs/phase/program.h"
#include "labs/phase/sunt1.h"

namespace derivon {

namespace {

// The amplitudes of options 1 and 2 on pages 12 to 16.
struct Amplitudes {
  float option1, option2;
};
// Indexed by page - 12. On the growing cases the small amplitudes keep the point inside the panel:
// on page 14, A = 3 at t = 70 gives a radius of 3·e^2.8 ≈ 49.
constexpr Amplitudes kAmplitudes[5] = {{10, 25}, {10, 25}, {1, 3}, {10, 20}, {0.5f, 1.5f}};

}  // namespace

void Sunt1::Vybor() {
  Fram1->setVisible(true);
  Opt1->setVisible(true);
  Opt2->setVisible(true);
  Combat->setVisible(true);
  // Option 1 is selected each time the frame is shown, so a start without a choice uses the
  // smaller amplitude.
  Opt1->setValue(true);
}

void Sunt1::OsiDem() {
  Sh1->setVisible(true);
  Sh1->refresh();
  XFaz = forms::toInt16(Sh1->Left() + 40);
  YFaz = forms::toInt16(Sh1->Top() + 38);
  axes(XFaz, YFaz, -35, 35);
  axisName(XFaz + 32, YFaz - 10, 12, QStringLiteral("x"));
  axisName(XFaz - 6, YFaz - 32, 12, QStringLiteral("y"));
  axisName(XFaz - 3, YFaz + 1, 8, QStringLiteral("0"));
  XVr = forms::toInt16(Sh1->Left() + 5);
  YVr = forms::toInt16(Sh1->Top() + 100);
  // The time axis runs from 0 to 75 right of XVr, which holds the trace up to t = 70.
  axes(XVr, YVr, 0, 75);
  axisName(XVr + 70, YVr - 10, 12, QStringLiteral("t"));
  axisName(XVr + 4, YVr - 32, 12, QStringLiteral("x"));
  axisName(XVr - 3, YVr + 1, 8, QStringLiteral("0"));
}

void Sunt1::Combat_Click() {
  Vrem = 0;
  Shag = 0.5f;
  const shell::Page page = program_.mod().NStrT;
  // On any other page Ampl keeps the value it already had.
  if (page >= 12 && page <= 16) {
    const Amplitudes& a = kAmplitudes[page - 12];
    if (Opt1->value()) Ampl = a.option1;
    if (Opt2->value()) Ampl = a.option2;
  }
  OsiDem();
  Timer1.setEnabled(true);
}

void Sunt1::Timer1_Timer() {
  Vrem = forms::single(double(Vrem) + Shag);
  Dvizh();
}

void Sunt1::Dvizh() {
  const double t = Vrem, A = Ampl;
  // At 0.5 per tick, the 140th tick reaches t = 70; that tick still plots its point before the
  // timer stays off.
  if (t >= 70) Timer1.setEnabled(false);
  DrawWidth = 2;
  // 1.57 is about π/2, so at t = 0 sin is 1 and cos is about 0: the centre and both foci start at
  // (A, 0).
  const double phase = t / 5 + 1.57;
  switch (program_.mod().NStrT) {
    case 12:
      KoorX = forms::single(A * std::sin(phase));
      KoorY = forms::single(A * std::cos(phase) / 2);
      break;
    case 13:
      KoorX = forms::single(A * std::exp(-t / 25) * std::sin(phase));
      KoorY = forms::single(A * std::exp(-t / 25) * std::cos(phase));
      break;
    case 14:
      KoorX = forms::single(A * std::exp(t / 25) * std::sin(phase));
      KoorY = forms::single(A * std::exp(t / 25) * std::cos(phase));
      break;
    case 15:
      // Here x = -y at every t, so the point runs along one line: with A = 10 it starts at (12,
      // -12) and moves toward 0.
      KoorX = forms::single(A * std::exp(-t / 10) / 5 + A * std::exp(-t / 25));
      KoorY = forms::single(-A * std::exp(-t / 25) - A * std::exp(-t / 10) / 5);
      break;
    case 16:
      KoorX = forms::single(A * std::exp(t / 25) / 5 + A * std::exp(t / 25));
      KoorY = forms::single(A * std::exp(t / 25) / 5 + A * std::exp(t / 25));
      break;
    default:
      break;
  }
  // Red is the time trace of x, blue the phase point; both subtract from the origin's y so that
  // positive values rise on screen.
  pset(XVr + t, YVr - double(KoorX), QColor(255, 0, 0));
  pset(XFaz + double(KoorX), YFaz - double(KoorY), QColor(0, 0, 255));
  DrawWidth = 1;
}

}  // namespace derivon
