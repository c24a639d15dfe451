// Jostrel's stand and processing screen at work, reached through the program's own controls; the
// random source is pinned, so that the scenes stay the same from one rendering to the next.
#include "forms/numbers.h"
#include "gallery/gallery.h"
#include "labs/random/program.h"
#include "labs/random/statobr.h"
#include "labs/random/statst.h"
#include "labs/random/statvibvar.h"

namespace gallery {

namespace {

// The stand at work for a variant with the realisation length of list item `lengthItem`.
jostrel::Statst& standAtWork(jostrel::Program& program, int variant, int lengthItem = 0) {
  course_test::Student student(program);
  student.openLabPage(program.plan().keypad);
  student.typeVariant(variant);
  program.statvibvar().List1->setListIndex(lengthItem);
  program.statvibvar().arrows.forward->click();
  return program.statst();
}

void chooseFromList(jostrel::Statst& st, int item) {
  st.upr->click();
  (st.ListuprT->visible() ? st.ListuprT : st.ListuprK)->setListIndex(item);
  st.vozrupr->click();
}

void setSetting(jostrel::Statst& st, int tenths) {
  st.Slider1->setValue(tenths);
  st.Slider1->click();
}

void run(jostrel::Statst& st, int ticks) {
  for (int i = 1; i < ticks; ++i) st.Timer1.fire();
}

// Variant 39 (P) at work with K 10 and the setting 5 V: the load's resistance varies at random
// and with a sinusoid, so the voltage and the current are noisy about their means.
jostrel::Statst& noisyRun(jostrel::Program& program) {
  jostrel::Statst& st = standAtWork(program, 39);
  chooseFromList(st, 1);
  setSetting(st, 50);
  st.Rab->click();
  return st;
}

void stand(Album& album) {
  forms::pinRandomize(20240u);
  {
    jostrel::Program program;
    jostrel::Statst& st = standAtWork(program, 12);
    album.snap(program.window(), "stand-arrival-pi");
    st.upr->click();
    st.ListuprT->setListIndex(4);
    album.snap(program.window(), "stand-setting-t-open");
  }
  {
    // The voltage (white) and the current (red) noisy about their means, realisation 0 being
    // recorded.
    jostrel::Program program;
    jostrel::Statst& st = noisyRun(program);
    st.zap->click();
    run(st, 300);
    album.snap(program.window(), "stand-work-noisy-output");
    st.Timer1.setEnabled(false);
  }
  {
    // PI regulator with SA open: the setting straight to the rectifier, the wiring redrawn.
    jostrel::Program program;
    jostrel::Statst& st = standAtWork(program, 40);
    st.Sa[0]->click();
    setSetting(st, 30);
    st.Rab->click();
    run(st, 250);
    album.snap(program.window(), "stand-pi-open-loop");
    st.Timer1.setEnabled(false);
  }
  {
    // Variant 47 at K 75: the alternation grows until the run stops at the model's range, the
    // traces pinned at the screen's edges.
    jostrel::Program program;
    jostrel::Statst& st = standAtWork(program, 47);
    chooseFromList(st, 6);
    setSetting(st, 100);
    st.Rab->click();
    for (int i = 0; i < 2000 && st.Timer1.enabled(); ++i) st.Timer1.fire();
    album.snap(program.window(), "stand-stopped-at-the-bound");
  }
  {
    // A realisation of 100 points recorded and processed: its points, means and correlation
    // functions.
    jostrel::Program program;
    jostrel::Statst& st = noisyRun(program);
    run(st, 40);
    st.zap->click();
    for (int i = 0; i < 1000 && st.recorder.Zapis; ++i) st.Timer1.fire();
    st.Obr->click();
    jostrel::Statobr& processing = program.statobr();
    processing.Prosm->click();
    processing.Commat->click();
    processing.Comcent->click();
    album.snap(program.window(), "processing-centred");
    processing.Comkor->click();
    album.snap(program.window(), "processing-correlation");
    processing.VScrollRu->setValue(40);
    album.snap(program.window(), "processing-correlation-scrolled");
    processing.Com2->click();
    album.snap(program.window(), "stand-resumed-after-processing");
  }
  {
    // The description view on lab page 4, reached from the manual.
    jostrel::Program program;
    course_test::Student(program).standDescribed();
    album.snap(program.window(), "stand-description");
  }
  forms::pinRandomize(std::nullopt);
}

const Scenes kStand("Jostrel", stand);

}  // namespace

}  // namespace gallery
