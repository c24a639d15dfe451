// Every program survives a student who clicks anything (see monkey.h for what is checked and how).
//
// The suite runs each program for kEventsInSuite input events from seed 1. By hand, longer runs
// and other seeds, through the environment:
//   MONKEY_EVENTS=100000   input events per program (each is followed by a wait with its ticks)
//   MONKEY_SEED=7          the seed of the run
//   MONKEY_TRACE=1         every step written to the standard error as it is performed, so that
//                          the steps before a sanitizer's report can be replayed; 2 adds the
//                          screens shown after each event
//   MONKEY_PLACES=1        lists the places the run reached (screens shown, timers on, page
//                          variables) with the steps that left the student there
//   MONKEY_REPLAY=file     replays a script instead (the test ReplayFromFile): its first line is
//                          "Program seed", each further line a step as monkey.h writes it
// for example, from the top of the tree after scripts/test:
//   export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=tests/lsan.supp:print_suppressions=0
//   MONKEY_EVENTS=100000 MONKEY_SEED=3 build/test/monkey_tests --gtest_filter='*Derivon'
// A run prints how many events went to each screen and how many ticks each timer gave.
//
// A fault found is mended in the code, and its shortest script goes into regressions() below.
#include "tests/monkey/monkey.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <cstdlib>

#include "tests/monkey/programs.h"

namespace monkey {
namespace {

// The six programs take about 15 s of one core in the sanitizer build at this count; the long runs
// that find faults are made by hand.
constexpr long kEventsInSuite = 1000;

long envNumber(const char* name, long fallback) {
  bool ok = false;
  const long value = qEnvironmentVariable(name).toLong(&ok);
  return ok ? value : fallback;
}

// The table's entry of a program, or nothing.
const Entry* entryOf(const QString& name) {
  for (const Entry& e : table())
    if (e.name == name) return &e;
  return nullptr;
}

const Entry& entryNamed(const QString& name) {
  if (const Entry* e = entryOf(name)) return *e;
  ADD_FAILURE() << "no program " << name.toStdString();
  return table().front();
}

// The shortest part of a failing script that still fails the same way: steps are dropped in
// ever smaller chunks as long as the fault stays.
QStringList shortest(const Entry& entry, unsigned seed, QStringList script, const QString& fault) {
  auto fails = [&](const QStringList& s) {
    Monkey monkey(entry, seed);
    const std::optional<Fault> f = monkey.replay(s);
    return f && f->what == fault;
  };
  for (bool shortened = true; shortened;) {
    shortened = false;
    for (int chunk = int(script.size()) / 2; chunk >= 1; chunk /= 2) {
      for (int i = 0; i + chunk <= int(script.size());) {
        QStringList shorter = script;
        shorter.remove(i, chunk);
        if (fails(shorter)) {
          script = shorter;
          shortened = true;
        } else {
          i += chunk;
        }
      }
    }
  }
  return script;
}

void report(const Entry& entry, unsigned seed, const Fault& fault) {
  QStringList steps = fault.steps;
  if (steps.size() <= 3000) steps = shortest(entry, seed, steps, fault.what);
  ADD_FAILURE() << entry.name.toStdString() << ", seed " << seed << ": " << fault.what.toStdString() << " ("
                << fault.particulars.toStdString() << ") after \"" << fault.after.toStdString()
                << "\"\nthe shortest steps from the program's start that show it (" << steps.size() << "):\n  "
                << steps.join("\n  ").toStdString();
}

}  // namespace

// A program's name in the test's name and its messages.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name.toStdString(); }

namespace {

// Every program of the course, as programs.txt lists it, by its entry in the table.
class Survives : public ::testing::TestWithParam<course_test::ListedProgram> {};

TEST_P(Survives, ALongRunOfAStudentsEvents) {
  const Entry* listed = entryOf(QString::fromLatin1(GetParam().name));
  ASSERT_NE(listed, nullptr) << GetParam().name << " has no entry in the monkey's table (tests/monkey/programs.h)";
  const Entry& entry = *listed;
  const long events = envNumber("MONKEY_EVENTS", kEventsInSuite);
  const auto seed = unsigned(envNumber("MONKEY_SEED", 1));
  Monkey monkey(entry, seed);
  const std::optional<Fault> fault = monkey.run(events);
  if (fault) report(entry, seed, *fault);
  if (qEnvironmentVariableIsSet("MONKEY_PLACES"))
    for (const auto& [place, count] : monkey.visits()) std::printf("%8ld  %s\n", count, qPrintable(place));
  QStringList reached;
  for (const auto& [screen, count] : monkey.eventsOn()) reached << QStringLiteral("%1 %2").arg(screen).arg(count);
  QStringList ticked;
  for (const auto& [timer, count] : monkey.ticksOf()) ticked << QStringLiteral("%1 %2").arg(timer).arg(count);
  std::printf("%s, seed %u: %ld events, %d ends of the program; events on %s; ticks of %s\n", qPrintable(entry.name),
              seed, monkey.events(), monkey.ends(), qPrintable(reached.join(", ")), qPrintable(ticked.join(", ")));
}

INSTANTIATE_TEST_SUITE_P(Programs, Survives, ::testing::ValuesIn(course_test::kListedPrograms),
                         [](const ::testing::TestParamInfo<course_test::ListedProgram>& info) {
                           return std::string(info.param.name);
                         });

// ---- Faults the monkey found, each the shortest script from the program's start ----

struct Regression {
  const char* program;
  unsigned seed;
  const char* what;  // the fault as it was
  QStringList script;
};

const std::vector<Regression>& regressions() {
  static const std::vector<Regression> cases = {
      {"Derivon",
       1,
       "the keyboard focus stayed on the theory contents' list after the contents were hidden, so that "
       "keys went on reaching a hidden screen",
       {"click Sun1.Cmd2 9 28", "click Suntogl.List1 433 118", "click Suntogl.Pict1 26 6"}},
      {"Quorrel",
       1,
       "an arrow key on the keypad's last button moved the focus on to the stand left behind the keypad, "
       "so that keys reached a covered screen (its slider)",
       {"click ZVstend.Cmd1 20 10", "click Zvl1.Com1 20 10", "key Ogl_l.ogl Down", "key Ogl_l.ogl Down",
        "key Ogl_l.ogl Down", "key Ogl_l.ogl Down", "click Ogl_l.Com1 20 10", "click ZvVibVar.Com7 10 10",
        "click ZvVibVar.vvodvar 10 10", "click ZvVibVar.Comm1 10 10", "click Stnd.Com2 10 10",
        "key ZvVibVar.Comm3 Right"}},
  };
  return cases;
}

TEST(Regressions, EachFoundFaultStaysMended) {
  for (const Regression& r : regressions()) {
    Monkey monkey(entryNamed(r.program), r.seed);
    const std::optional<Fault> fault = monkey.replay(r.script);
    EXPECT_FALSE(fault) << r.program << ": " << r.what << "\n"
                        << (fault ? (fault->what + ": " + fault->particulars).toStdString() : "");
    EXPECT_TRUE(monkey.passedOver().isEmpty()) << r.program << ": steps that no longer reach their control:\n  "
                                               << monkey.passedOver().join("\n  ").toStdString();
  }
}

// The ways in a table gives still lead where they were written to lead, step by step.
TEST(Regressions, EveryWayInReachesEachOfItsControls) {
  for (const Entry& entry : table()) {
    for (const QStringList& way : entry.waysIn) {
      Monkey monkey(entry, 1);
      const std::optional<Fault> fault = monkey.replay(way);
      EXPECT_FALSE(fault) << entry.name.toStdString() << ": " << (fault ? fault->what.toStdString() : "");
      EXPECT_TRUE(monkey.passedOver().isEmpty())
          << entry.name.toStdString() << ":\n  " << monkey.passedOver().join("\n  ").toStdString();
    }
  }
}

TEST(Regressions, ReplayFromFile) {
  const QString path = qEnvironmentVariable("MONKEY_REPLAY");
  if (path.isEmpty()) GTEST_SKIP() << "MONKEY_REPLAY names no script";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  QStringList lines = QTextStream(&file).readAll().split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  const QStringList head = lines.takeFirst().split(' ');
  const Entry& entry = entryNamed(head.value(0));
  Monkey monkey(entry, head.value(1).toUInt());
  const std::optional<Fault> fault = monkey.replay(lines);
  if (fault) report(entry, head.value(1).toUInt(), *fault);
}

}  // namespace
}  // namespace monkey
