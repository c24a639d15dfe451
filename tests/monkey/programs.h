// The programs the monkey drives, one entry each, listed in programs() at the bottom.
//
// A laboratory's entry is labEntry<its Program>(Lab{...}, own) and gives:
//   - the name of its program and the names of its screens by role (LabScreens); the page plan,
//     the page variables (NStrL, NStrT, Ukaz, NVar, Vozvr) and the stand's model timer Timer1
//     come from the program template and need nothing more;
//   - in `own`: every other timer of its screens (timerOf, with the ticks it may still give while
//     its screen is hidden or covered: a 250 ms start button's timer springs back once) and the
//     ranges of its module's own variables (floatIn, or a Variable of its own);
//   - optionally, ways in: scripts from the title to a place random events seldom reach (the
//     stand at work behind the keypad).
// What the three laboratories still to come must give beyond that:
//   - Wendolt: its stand's model timer runs on while the stand is hidden, by design
//     (standHiddenTicks = kAnyTicks); its theory book has no contents (theoryContents left empty:
//     its theory starts at page 1); its object number NomOb is a variable of its own.
//   - Jostrel: its random source must be pinned, or a run does not repeat: it reseeds through
//     forms::randomize(), which the monkey pins to the run's seed (forms::pinRandomSeed); a source
//     that does not go through it must be pinned in `own`. The models of Jostrel and Wendolt are
//     held to the bounds at which their stands stop a run, not tighter.
//   - each: its library on the monkey's line in CMakeLists.txt, its screens' headers here.
#pragma once

#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "labs/layout2/sweep_controls.h"
#include "labs/links/program.h"
#include "labs/links/variants.h"
#include "labs/links/zvtt.h"
#include "labs/phase/program.h"
#include "labs/phase/sun1st.h"
#include "labs/phase/sunt1.h"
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

// The launcher as if it lay in /course, starting nothing: its starter records the paths and, as in
// a course folder that holds the five laboratories alone, fails for the rest.
inline std::unique_ptr<Running> startKorvath() {
  auto started = std::make_shared<QStringList>();
  auto program = std::make_shared<korvath::Program>(QStringLiteral("/course"), [started](const QString& path,
                                                                                         QString* error) {
    *started << path;
    static const QRegularExpression laboratory(QStringLiteral("/(Quorrel|Derivon|Malvoret|Jostrel|Wendolt)\\.Exe$"));
    if (laboratory.match(path).hasMatch()) return true;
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

inline Entry korvathEntry() { return {"Korvath", startKorvath}; }

inline Entry quorrelEntry() {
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
}

inline Entry derivonEntry() {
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
}

inline std::vector<Entry> programs() { return {korvathEntry(), quorrelEntry(), derivonEntry()}; }

}  // namespace monkey
