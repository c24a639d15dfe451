// The programs the monkey drives, one entry each. Each entry adds itself to the table as it is
// written here (Registered), and the monkey drives the course's programs as programs.txt lists
// them, each by its entry: a program without one fails, named.
//
// A laboratory's entry is labEntry<its Program>(Lab{...}, own) and gives:
//   - the name of its program and the names of its screens by role (LabScreens); the page plan,
//     the page variables (NStrL, NStrT, Ukaz, NVar, Vozvr) and the stand's model timer Timer1
//     come from the program template and need nothing more;
//   - in `own`: every other timer of its screens (timerOf, with the ticks it may still give while
//     its screen is hidden or covered: a 250 ms start button's timer springs back once) and the
//     ranges of its module's own variables (floatIn, or a Variable of its own) and of its stand's
//     settings (standValue), and the rules its model keeps (modelHeldToBound);
//   - optionally, ways in: scripts from the title to a place random events seldom reach (the
//     stand at work behind the keypad).
// Besides, a laboratory whose stand's model timer runs on while the stand is hidden (Wendolt) says
// so (standHiddenTicks = kAnyTicks); one whose theory book has no contents leaves theoryContents
// empty (its theory starts at page 1); one with a screen the stand at work leads to (Jostrel's
// processing) names it in fromStandAtWork. A program that draws on a random source pins it through
// forms::randomize(), which the monkey pins to the run's seed (forms::pinRandomSeed); a source that
// does not go through it must be pinned in `own`. A model that may leave its range as far as the
// bound at which its run stops (Jostrel's, Wendolt's) is held to that bound, not tighter.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "course_programs.h"
#include "forms/numeric.h"
#include "labs/delay/program.h"
#include "labs/delay/sulst.h"
#include "labs/layout2/sweep_controls.h"
#include "labs/links/program.h"
#include "labs/links/variants.h"
#include "labs/links/zvtt.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sunt1.h"
#include "labs/random/program.h"
#include "labs/random/statst.h"
#include "labs/sliding/program.h"
#include "labs/sliding/sun1st.h"
#include "launcher/menu.h"
#include "launcher/program.h"
#include "launcher/start.h"
#include "shell/screens.h"
#include "tests/monkey/monkey.h"

namespace monkey {

// ---- Laboratories: what the page plan allows ----

// A laboratory's screens by their role.
struct LabScreens {
  QString title, manual, labContents, theory, theoryContents, stand, keypad, quiz;
  // Screens the stand at work leads to, shown in its place while the lab page stays the stand's.
  QStringList fromStandAtWork = {};
};

// The screens that may be in front for the present lab and theory pages: the title whatever the
// pages (it keeps NStrL at 0 after back from page 1 and past the last question after the quiz), and
// the screen that serves each of the two pages.
inline QStringList frontsAllowed(const shell::PagePlan& plan, const shell::Module& m, const LabScreens& s) {
  QStringList fronts{s.title};
  const int lab = m.NStrL, theory = m.NStrT;
  if (plan.isManualPage(lab)) fronts << s.manual;
  if (lab == plan.contents) fronts << s.labContents;
  if (lab == plan.standDescription || lab == plan.standWork) fronts << s.stand;
  if (lab == plan.standWork) fronts << s.fromStandAtWork;
  if (lab == plan.keypad) fronts << s.keypad;
  if (plan.isQuizPage(lab)) fronts << s.quiz;
  if (theory >= plan.theoryFirst && theory <= plan.theoryLast) fronts << s.theory;
  // NStrT 1: no theory page shown, the contents in front (a book without contents starts at 1).
  if (!s.theoryContents.isEmpty() && theory == 1) fronts << s.theoryContents;
  return fronts;
}

// One screen in front of nothing, except the stand: its back arrow opens the keypad and leaves it
// shown behind, and there it stays, whatever comes in front, until it is entered again.
inline QString labScreensWrong(const shell::PagePlan& plan, const shell::Module& m, const LabScreens& s,
                               const Stack& before, const Stack& now) {
  if (now.isEmpty()) return QStringLiteral("no screen is shown");
  const QString front = now.back();
  if (!frontsAllowed(plan, m, s).contains(front))
    return QStringLiteral("%1 does not serve lab page %2 or theory page %3").arg(front).arg(m.NStrL).arg(m.NStrT);
  if (now.size() == 1) return {};
  if (now.size() == 2 && now.front() == s.stand) {
    const bool stayedBehind = before.size() == 2 && before.front() == s.stand;
    const bool backToKeypad = !before.isEmpty() && before.back() == s.stand && front == s.keypad;
    if (stayedBehind || backToKeypad) return {};
  }
  return QStringLiteral("only the stand stays shown behind, after its back arrow opened the keypad");
}

// The page variables every laboratory keeps.
inline std::vector<Variable> labVariables(shell::Course& course) {
  const shell::PagePlan plan = course.plan();
  auto of = [&course](std::int16_t shell::Module::*v) {
    return [&course, v]() -> std::optional<double> { return course.mod().*v; };
  };
  return {
      {"NStrL", of(&shell::Module::NStrL), 0, plan.quizLast + 1.0, true},
      {"NStrT", of(&shell::Module::NStrT), 0, plan.theoryLast + 1.0, true},
      {"Ukaz", of(&shell::Module::Ukaz), 0, 3},
      {"NVar", of(&shell::Module::NVar), 0, 50},
      {"Vozvr", of(&shell::Module::Vozvr), 0, 0},
  };
}

// A float of the program in a range.
inline Variable floatIn(const QString& name, const float& value, double min, double max) {
  return {name, [&value]() -> std::optional<double> { return value; }, min, max};
}

// A value of the stand S (its settings, its model's parameters) in a range, read while the stand
// exists.
template <class S, class Read>
Variable standValue(forms::Window& window, const QString& stand, const QString& name, Read read, double min,
                    double max) {
  return {name,
          [&window, stand, read]() -> std::optional<double> {
            if (auto* s = dynamic_cast<S*>(screenNamed(window, stand))) return double(read(*s));
            return std::nullopt;
          },
          min, max};
}

// The variable of a run by name, to widen a range the template gives.
inline Variable& variableNamed(Running& run, const QString& name) {
  for (Variable& v : run.variables)
    if (v.name == name) return v;
  throw std::logic_error("no variable " + name.toStdString());
}

// A stand's model held to the bound at which its run stops (forms::kModelBound): the tick that
// takes a value past the bound (or makes it no number) stops the run, and the values then stay as
// they are until a reset brings them back. `values` reads the values the bound applies to, nothing
// while the stand does not exist; `running` tells whether the model's timer is on.
struct BoundedModel {
  std::function<std::optional<std::vector<float>>()> values;
  std::function<bool()> running;
};

inline std::function<QString()> modelHeldToBound(BoundedModel model) {
  auto last = std::make_shared<std::optional<std::vector<float>>>();
  return [model, last]() -> QString {
    const std::optional<std::vector<float>> now = model.values();
    const std::optional<std::vector<float>> before = std::exchange(*last, now);
    if (!now) return {};
    auto pastBound = [](const std::vector<float>& values) {
      return std::any_of(values.begin(), values.end(), [](float v) { return !forms::withinModelBound(v); });
    };
    if (!pastBound(*now)) return {};
    // Bit for bit, so that a value that is no number counts as unmoved.
    const bool moved = !before || std::memcmp(before->data(), now->data(), now->size() * sizeof(float)) != 0;
    if (!moved) return {};
    if (before && pastBound(*before)) return QStringLiteral("the model moved on past the bound at which its run stops");
    if (model.running()) return QStringLiteral("a value passed the model's bound and the run went on");
    return {};
  };
}

// What a laboratory's entry gives besides its program class and `own` (see the top of the file).
struct Lab {
  QString name;
  LabScreens screens;
  std::vector<QStringList> waysIn = {};
  // The ticks the stand's model timer may give while the stand is hidden or covered.
  int standHiddenTicks = 0;
};

// A laboratory program made and opened on its title: the page plan's screens, the page variables,
// the stand's model timer, and what `own` adds of the program.
template <class P>
Entry labEntry(const Lab& lab, std::function<void(P&, Running&)> own = {}) {
  auto start = [lab, own]() {
    auto program = std::make_shared<P>();
    P& p = *program;
    auto run = std::make_unique<Running>();
    run->program = program;
    run->window = &p.window();
    run->screensWrong = [&p, screens = lab.screens](const Stack& before, const Stack& now) {
      return labScreensWrong(p.plan(), p.mod(), screens, before, now);
    };
    run->variables = labVariables(p);
    run->timers.push_back(
        timerOf(p.window(), lab.screens.stand, "Timer1", &shell::VirtStend::Timer1, lab.standHiddenTicks));
    if (own) own(p, *run);
    p.start();
    return run;
  };
  return {lab.name, start, lab.waysIn};
}

// ---- The programs ----

// The monkey's table: every entry below, in the order written.
inline std::vector<Entry>& table() {
  static std::vector<Entry> entries;
  return entries;
}

// An entry of the table, added as it is defined.
struct Registered {
  explicit Registered(const std::function<Entry()>& entry) { table().push_back(entry()); }
};

// The launcher as if it lay in /course, starting nothing: its starter records the paths and, as in
// a course folder that holds the course's programs alone (programs.txt), fails for the rest.
inline std::unique_ptr<Running> startKorvath() {
  auto started = std::make_shared<QStringList>();
  auto program =
      std::make_shared<korvath::Program>(QStringLiteral("/course"), [started](const QString& path, QString* error) {
        *started << path;
        for (const course_test::ListedProgram& listed : course_test::kListedPrograms)
          if (path == QStringLiteral("/course/") + QLatin1String(listed.executable)) return true;
        if (error) *error = QStringLiteral("not found");
        return false;
      });
  forms::Window& window = program->window();
  auto run = std::make_unique<Running>();
  run->program = program;
  run->window = &window;
  run->screensWrong = [](const Stack& before, const Stack& now) -> QString {
    // The doors of the title lead to two menus; the row of extremal regulation to the third.
    static const std::map<QString, QStringList> reachable = {{"Avt1", {"Avt1", "Avt2", "Avt4"}},
                                                             {"Avt2", {"Avt2", "Avt1", "Avt3"}},
                                                             {"Avt3", {"Avt3", "Avt2"}},
                                                             {"Avt4", {"Avt4", "Avt1"}}};
    if (now.size() != 1) return QStringLiteral("one screen at a time");
    if (before.size() == 1 && !reachable.at(before.back()).contains(now.back()))
      return QStringLiteral("nothing on the screen before leads there");
    return {};
  };
  // The selected row of each menu: rows 1..12, 1..6 and 1..5, read once the menu exists.
  auto menu = [&window](const QString& name) { return dynamic_cast<korvath::Menu*>(screenNamed(window, name)); };
  for (const auto& [name, rows] : {std::pair{"Avt2", 12}, {"Avt3", 6}, {"Avt4", 5}}) {
    const QString screen = QString::fromLatin1(name);
    run->variables.push_back({screen + ".NomRab",
                              [menu, screen]() -> std::optional<double> {
                                if (korvath::Menu* m = menu(screen)) return m->NomRab;
                                return std::nullopt;
                              },
                              1, double(rows)});
  }
  run->otherWrong = [menu, started]() -> QString {
    // Every start is the course folder's path of a file that a row of a menu names.
    QStringList files;
    for (const char* name : {"Avt2", "Avt3", "Avt4"})
      if (korvath::Menu* m = menu(QString::fromLatin1(name)))
        for (const korvath::Row& row : m->rows())
          if (!row.file.isEmpty())
            files << korvath::commandLine(korvath::startFolder(QStringLiteral("/course")), row.file);
    for (const QString& path : *started)
      if (!files.contains(path)) return "started " + path + ", which no row names";
    return {};
  };
  program->start();
  return run;
}

inline const Registered korvathEntry([] { return Entry{"Korvath", startKorvath}; });

inline const Registered quorrelEntry([] {
  Lab lab{"Quorrel", {"ZVstend", "Zvl1", "Ogl_l", "Zvtt", "Ogl_t", "Stnd", "ZvVibVar", "ZvVopr"}};
  // The stand at work: the fifth chapter of the lab contents opens the keypad; variant 7, "Работа",
  // "Пуск".
  lab.waysIn = {{"click ZVstend.Cmd1 20 10", "click Zvl1.Com1 20 10", "key Ogl_l.ogl Down", "key Ogl_l.ogl Down",
                 "key Ogl_l.ogl Down", "key Ogl_l.ogl Down", "click Ogl_l.Com1 20 10", "click ZvVibVar.Com7 10 10",
                 "click ZvVibVar.vvodvar 10 10", "click ZvVibVar.Comm1 10 10", "click Stnd.Rab 10 10",
                 "click Stnd.Pusk 10 10"}};
  return labEntry<quorrel::Program>(lab, [](quorrel::Program& p, Running& run) {
    run.timers.push_back(timerOf(p.window(), "Zvtt", "Timer1", &quorrel::Zvtt::Timer1, 0));
    quorrel::ZvMod& m = p.mod();
    run.variables.push_back({"Takt", [&m]() -> std::optional<double> { return m.Takt; }, 0, 70});
    // The link parameters: 0 until a variant is accepted, then a row of the table.
    auto largest = [](float quorrel::LinkParameters::*column) {
      double most = 0;
      for (const quorrel::LinkParameters& row : quorrel::kVariantTable) most = std::max(most, double(row.*column));
      return most;
    };
    using L = quorrel::LinkParameters;
    run.variables.push_back(floatIn("K", m.K, 0, largest(&L::K)));
    run.variables.push_back(floatIn("T", m.T, 0, largest(&L::T)));
    run.variables.push_back(floatIn("T1", m.T1, 0, largest(&L::T1)));
    run.variables.push_back(floatIn("T2", m.T2, 0, largest(&L::T2)));
    run.variables.push_back(floatIn("Ksi", m.Ksi, 0, largest(&L::Ksi)));
    run.variables.push_back(floatIn("Tau", m.Tau, 0, largest(&L::Tau)));
  });
});

inline const Registered derivonEntry([] {
  Lab lab{"Derivon", {"Sun1", "Sunl1", "Sun1ogl", "Sunt1", "Suntogl", "Sun1st", "Sun1v", "Sn1v"}};
  // The stand at work: the fifth chapter of the lab contents opens the keypad; variant 7, "Выбор
  // режима".
  lab.waysIn = {{"click Sun1.Cmd1 20 10", "click Sunl1.Pict1 20 10", "key Sun1ogl.ogl Down", "key Sun1ogl.ogl Down",
                 "key Sun1ogl.ogl Down", "key Sun1ogl.ogl Down", "click Sun1ogl.Pict1 20 10", "click Sun1v.Com7 10 10",
                 "click Sun1v.vvodvar 10 10", "click Sun1v.Pict1 20 10", "click Sun1st.VibReg 10 10"}};
  return labEntry<derivon::Program>(lab, [](derivon::Program& p, Running& run) {
    run.timers.push_back(timerOf(p.window(), "Sunt1", "Timer1", &derivon::Sunt1::Timer1, 0));
    // The start button's 250 ms timer springs it back once, wherever the student went.
    run.timers.push_back(timerOf(p.window(), "Sun1st", "Timer2", &layout2::SweepControls::Timer2, 1));
    // The element parameters: 0 until a variant is accepted; b 1..5, c 12..18.5.
    run.variables.push_back(floatIn("Zona", p.mod().Zona, 0, 5));
    run.variables.push_back(floatIn("Uroven", p.mod().Uroven, 0, 18.5));
  });
});

inline const Registered malvoretEntry([] {
  Lab lab{"Malvoret", {"Sunstab", "Sunl1", "Sun1ogl", "Sunt1", "Suntogl", "Sun1st", "Sun1v", "Sn1v"}};
  // The stand at work: the fifth chapter of the lab contents opens the keypad; variant 7, "Выбор
  // режима"; then SA closed and "пуск".
  lab.waysIn = {{"click Sunstab.Cmd1 20 10", "click Sunl1.Pict1 20 10", "key Sun1ogl.ogl Down", "key Sun1ogl.ogl Down",
                 "key Sun1ogl.ogl Down", "key Sun1ogl.ogl Down", "click Sun1ogl.Pict1 20 10", "click Sun1v.Com7 10 10",
                 "click Sun1v.vvodvar 10 10", "click Sun1v.Pict1 20 10", "click Sun1st.VibReg 10 10",
                 "click Sun1st.Sa(0) 5 5", "click Sun1st.KH_P 5 5"}};
  return labEntry<malvoret::Program>(lab, [](malvoret::Program& p, Running& run) {
    run.timers.push_back(timerOf(p.window(), "Sun1st", "Timer2", &layout2::SweepControls::Timer2, 1));
    // The relay parameters: 0 until a variant is accepted; b 1..5, c 12..18.5.
    run.variables.push_back(floatIn("Zona", p.mod().Zona, 0, 5));
    run.variables.push_back(floatIn("Uroven", p.mod().Uroven, 0, 18.5));
    // The relay's characteristic 1..4 and the feedback's Кс 1..10 (0 before the stand's first
    // entry), SA's factor 0 or 1.
    using S = malvoret::Sun1st;
    forms::Window& w = p.window();
    run.variables.push_back(standValue<S>(
        w, "Sun1st", "TipNE", [](S& s) { return s.relay.TipNE; }, 0, 4));
    run.variables.push_back(standValue<S>(
        w, "Sun1st", "Kc", [](S& s) { return s.relay.Kc; }, 0, 10));
    run.variables.push_back(standValue<S>(
        w, "Sun1st", "Zamk", [](S& s) { return s.relay.Zamk; }, 0, 1));
  });
});

inline const Registered jostrelEntry([] {
  Lab lab{"Jostrel", {"Tessamor", "Statl", "Statogl_l", "Statt", "Statogl_t", "Statst", "StatVibVar", "Statvopr"}};
  lab.screens.fromStandAtWork = {"Statobr"};
  // The stand at work: the fifth chapter of the lab contents opens the keypad; variant 8 (the PI
  // regulator), the longest realisation, "Работа". The second way records a realisation and takes
  // it to processing. The third runs variant 47 at K 75 and the full setting (the slider's thumb
  // dragged), which swings ever wider until the bound stops the run while it records.
  const QStringList toKeypad = {"click Tessamor.Cmd1 20 10", "click Statl.Com1 20 10", "key Statogl_l.ogl Down",
                                "key Statogl_l.ogl Down",    "key Statogl_l.ogl Down", "key Statogl_l.ogl Down",
                                "click Statogl_l.Com1 20 10"};
  const QStringList atWork =
      toKeypad + QStringList{"click StatVibVar.Com8 10 10", "click StatVibVar.vvodvar 10 10",
                             "key StatVibVar.List1 End", "click StatVibVar.Comm1 10 10", "click Statst.Rab 10 10"};
  const QStringList unstable = toKeypad + QStringList{"click StatVibVar.Com4 10 10",
                                                      "click StatVibVar.Com7 10 10",
                                                      "click StatVibVar.vvodvar 10 10",
                                                      "click StatVibVar.Comm1 10 10",
                                                      "click Statst.upr 10 10",
                                                      "key Statst.ListuprK End",
                                                      "click Statst.vozrupr 10 10",
                                                      "drag Statst.Slider1 4 17 112 17",
                                                      "click Statst.Rab 10 10",
                                                      "click Statst.zap 5 5",
                                                      "wait 3000"};
  lab.waysIn = {atWork, atWork + QStringList{"click Statst.zap 5 5", "wait 3000", "click Statst.Obr 10 10"}, unstable};
  return labEntry<jostrel::Program>(lab, [](jostrel::Program& p, Running& run) {
    forms::Window& w = p.window();
    run.timers.push_back(timerOf(w, "Statst", "Timer2", &jostrel::Statst::Timer2, 0));
    // Back from processing the stand resumes: the flag is 1 from "Обработка результатов" until
    // the keypad is left.
    variableNamed(run, "Vozvr").max = 1;
    // The variant's regulator and rectifier: 0 until a variant is accepted, then a row of the table.
    jostrel::StatMod& m = p.mod();
    auto largest = [](float jostrel::VariantParameters::*column) {
      double most = 0;
      for (int v = 1; v <= jostrel::kVariantCount; ++v)
        most = std::max(most, double((*jostrel::variantParameters(v)).*column));
      return most;
    };
    using V = jostrel::VariantParameters;
    run.variables.push_back({"TipReg", [&m]() -> std::optional<double> { return m.TipReg; }, 0, 1});
    run.variables.push_back(floatIn("Kv", m.Kv, 0, largest(&V::Kv)));
    run.variables.push_back(floatIn("Tv", m.Tv, 0, largest(&V::Tv)));
    run.variables.push_back(floatIn("Rv", m.Rv, 0, largest(&V::Rv)));
    run.variables.push_back(floatIn("Rn0", m.Rn0, 0, largest(&V::Rn0)));
    run.variables.push_back(floatIn("Rnsin", m.Rnsin, 0, largest(&V::Rnsin)));
    run.variables.push_back({"DlReal", [&m]() -> std::optional<double> { return m.DlReal; }, 0, 600});
    // The recording ends where the run stops: no recorded point lies past the bound.
    run.variables.push_back({"the largest recorded |U| or |I|",
                             [&m]() -> std::optional<double> {
                               double largest = 0;
                               for (const auto* table : {&m.RealU, &m.RealI})
                                 for (const auto& realisation : *table)
                                   for (float value : realisation) {
                                     if (!forms::withinModelBound(value)) return double(value);
                                     largest = std::max(largest, double(std::fabs(value)));
                                   }
                               return largest;
                             },
                             0, forms::kModelBound});
    // The stand's settings: Uз from the slider, K and T from their lists, SA.
    using S = jostrel::Statst;
    run.variables.push_back(standValue<S>(
        w, "Statst", "Zad", [](S& s) { return s.model.Zad; }, 0, 10));
    run.variables.push_back(standValue<S>(
        w, "Statst", "Kreg", [](S& s) { return s.model.Kreg; }, 1, 75));
    run.variables.push_back(standValue<S>(
        w, "Statst", "Treg", [](S& s) { return s.model.Treg; }, 0.1f, 10));
    run.variables.push_back(standValue<S>(
        w, "Statst", "Zamk", [](S& s) { return s.model.Zamk; }, 0, 1));
    auto stand = [&w]() { return dynamic_cast<S*>(screenNamed(w, "Statst")); };
    run.otherWrong = modelHeldToBound(
        {[stand]() -> std::optional<std::vector<float>> {
           if (S* s = stand())
             return std::vector<float>{s->model.Uy, s->model.Integ, s->model.Ev, s->model.Un, s->model.In};
           return std::nullopt;
         },
         [stand]() { return stand() && stand()->Timer1.enabled(); }});
  });
});

inline const Registered wendoltEntry([] {
  // No theory contents: ТЕОРИЯ opens the book at page 1.
  Lab lab{"Wendolt", {"Suz1", "Sul1", "Sauzogl", "Sut1", "", "Sulst", "Sulv", "Suzv"}};
  // The stand's arrows leave its model running, wherever the student goes.
  lab.standHiddenTicks = kAnyTicks;
  // The stand at work: the fifth chapter of the lab contents opens the keypad; object 7, the delay
  // 1 taken, "Работа". The second way goes on to the report while the model runs on. The third
  // runs object 8 under P at K 4 with the delay 10 and the setpoint 10, a loop whose swings grow
  // until the bound stops the run (in about 50 s).
  const QStringList toKeypad = {"click Suz1.Cmd1 20 10",    "click Sul1.Pict1 20 10", "key Sauzogl.ogl Down",
                                "key Sauzogl.ogl Down",     "key Sauzogl.ogl Down",   "key Sauzogl.ogl Down",
                                "click Sauzogl.Pict1 20 10"};
  const QStringList atWork =
      toKeypad + QStringList{"click Sulv.Com7 10 10",   "click Sulv.vvodob 10 10", "click Sulv.Pict1 20 10",
                             "click Sulst.UstVr 10 10", "key Sulst.UstTz Down",    "key Sulst.UstTz Down",
                             "click Sulst.VozvTz 5 5",  "click Sulst.VibReg 10 10"};
  const QStringList unstable = toKeypad + QStringList{"click Sulv.Com8 10 10",
                                                      "click Sulv.vvodob 10 10",
                                                      "click Sulv.Pict1 20 10",
                                                      "click Sulst.UstPar 10 10",
                                                      "key Sulst.KU End",
                                                      "click Sulst.VozvReg 5 5",
                                                      "click Sulst.UstVr 10 10",
                                                      "key Sulst.UstTz End",
                                                      "click Sulst.VozvTz 5 5",
                                                      "click Sulst.Slider1 105 10",
                                                      "click Sulst.Slider1 105 10",
                                                      "click Sulst.VibReg 10 10",
                                                      "wait 60000"};
  lab.waysIn = {atWork, atWork + QStringList{"click Sulst.Pict1 20 10"}, unstable};
  return labEntry<wendolt::Program>(lab, [](wendolt::Program& p, Running& run) {
    forms::Window& w = p.window();
    run.timers.push_back(timerOf(w, "Sulst", "Timer2", &layout2::SweepControls::Timer2, 1));
    // The object's gain and time constant: 0 until an object is accepted, then a row of the table.
    double mostKob = 0, mostTob = 0;
    for (int n = 1; n <= 50; ++n) {
      mostKob = std::max(mostKob, double(wendolt::objectParameters(n)->Kob));
      mostTob = std::max(mostTob, double(wendolt::objectParameters(n)->Tob));
    }
    run.variables.push_back(floatIn("Kob", p.mod().Kob, 0, mostKob));
    run.variables.push_back(floatIn("Tob", p.mod().Tob, 0, mostTob));
    // The stand's settings: the regulator's type and the items of its lists, the delay, the
    // setpoint, the loop switch (0 closed, True open).
    using S = wendolt::Sulst;
    run.variables.push_back(standValue<S>(
        w, "Sulst", "TipReg", [](S& s) { return s.model.TipReg; }, 1, 4));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "K", [](S& s) { return s.model.K; }, 1, 4));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "T1", [](S& s) { return s.model.T1; }, 0.5, 5));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "T2", [](S& s) { return s.model.T2; }, 1, 20));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "K2", [](S& s) { return s.model.K2; }, 1, 10));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "T", [](S& s) { return s.model.T; }, 1, 20));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "Tau", [](S& s) { return s.model.Tau; }, 0, 10));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "Zad", [](S& s) { return s.model.Zad; }, 0, 10));
    run.variables.push_back(standValue<S>(
        w, "Sulst", "Razomk", [](S& s) { return s.model.Razomk; }, -1, 0));
    auto stand = [&w]() { return dynamic_cast<S*>(screenNamed(w, "Sulst")); };
    run.otherWrong =
        modelHeldToBound({[stand]() -> std::optional<std::vector<float>> {
                            if (S* s = stand())
                              return std::vector<float>{s->model.U, s->model.Integ, s->model.Xob, s->model.Y};
                            return std::nullopt;
                          },
                          [stand]() { return stand() && stand()->Timer1.enabled(); }});
  });
});

}  // namespace monkey
