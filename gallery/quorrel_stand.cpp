// Quorrel's stand at work: runs set up with the stand's own controls and ticked by its timer.
#include "gallery/gallery.h"
#include "labs/links/program.h"
#include "labs/links/stnd.h"
#include "labs/links/zvvibvar.h"

namespace gallery {

namespace {

// The keypad's variant accepted, then forward to the stand at work.
quorrel::Stnd& standAtWork(quorrel::Program& program, int variant) {
  course_test::Student(program).standAtWork(variant);
  return program.stnd();
}

// Link type, input and amplitude set on the panel, then "Работа", "Пуск" and so many ticks.
void run(quorrel::Stnd& stand, int tip, bool impulse, int slider, int ticks) {
  while (stand.link.TipZv != tip) stand.ustzven->click();
  if (impulse) stand.imp->click();
  stand.Slider1->setValue(slider);
  stand.Slider1->click();
  stand.Rab->click();
  stand.Pusk->click();
  for (int i = 1; i < ticks; ++i) stand.Timer1.fire();
}

struct Scene {
  const char* name;
  int variant;
  int tip;
  bool impulse;
  int slider;
  int ticks;
  bool paused;
};

void scenes(Album& album) {
  // Variant 7: K = 2, T = 2, Ksi = 0.25, Tau = 4.
  const Scene list[] = {
      {"stand-oscillatory-step", 7, 3, false, 30, 520, false},    // overshoots to 8.66, settles at 6
      {"stand-oscillatory-impulse", 7, 3, true, 100, 520, true},  // the impulse response, paused
      {"stand-lag-step", 48, 1, false, 100, 300, false},
      {"stand-delay-step", 7, 10, false, 50, 300, false},          // the output from step 81, after 4 marks
      {"stand-delay-step-wrapped", 7, 10, false, 50, 700, false},  // a second sweep over the first
      {"stand-differentiator-clipped", 7, 8, false, 100, 120, false},
  };
  for (const Scene& s : list) {
    quorrel::Program program;
    quorrel::Stnd& stand = standAtWork(program, s.variant);
    run(stand, s.tip, s.impulse, s.slider, s.ticks);
    if (s.paused) stand.Ostanov->click();
    album.snap(program.window(), QString::fromLatin1(s.name));
    stand.Timer1.setEnabled(false);
  }

  // The panel before a run: impulse key on, amplitude 75 V, a link chosen.
  quorrel::Program program;
  quorrel::Stnd& stand = standAtWork(program, 7);
  stand.imp->click();
  for (int i = 0; i < 75; ++i) stand.Slider1->pressKey(39);
  for (int i = 0; i < 6; ++i) stand.ustzven->click();
  album.snap(program.window(), "stand-panel-impulse-75");
}

const Scenes kStand("Quorrel", scenes);

}  // namespace

}  // namespace gallery
