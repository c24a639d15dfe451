/*
 * Holds the quiz's content: three questions with four answers each, the number of each right
 * answer, and the explanation shown for it. A lab page finds its entry by counting from the first
 * quiz page, so page 22 gives the first question and page 24 the third. Where the lookup gives
 * null, the screen prints only its frame and reports no right answer. Strankv prints a page,
 * rightAnswer gives the layout's checks the key, and otveti writes the explanation for the
 * module's current page.
 */
#include "labs/sliding/sn1v.h"

#include <QStringList>
#include <array>

#include "labs/sliding/module.h"
#include "labs/sliding/program.h"

namespace malvoret {

namespace {

// Lab page of the first question, from which both lookups count; it must agree with the quiz pages
// 22..24 of the page plan.
constexpr int kFirstPage = 22;

// One question: its printed lines, the type size of its answers' buttons, the four answers and
// the number of the right one.
struct Question {
  QStringList lines;
  // Point size handed to showTextAnswers; the first question's long answers take 8, the others 10.
  double buttonPoints;
  std::array<QString, 4> answers;
  // Counted from 1: the right answer's position in answers, so 2 means the second answer button.
  int right;
};

const std::array<Question, 3>& questions() {
  // Built once, on the first call, as a function-local static; later calls return the same array.
  static const std::array<Question, 3> all{{
      {{QStringLiteral("1. Какой  режим  работы  нелинейной САР  называется  скользящим ?")},
       8,
       {QStringLiteral("Режим работы при котором движение в нелинейной системе происходит с малой амплитудой "
                       "колебаний и большой частотой, зависящей от параметров объекта. "),
        QStringLiteral("Режим работы при котором движение в нелинейной системе происходит с малой амплитудой и "
                       "большой частотой и не зависит от параметров объекта."),
        QStringLiteral("Режим работы при котором движение в нелинейной системе происходит с большой амплитудой и "
                       "большой частотой и не зависит от параметров объекта."),
        QStringLiteral("Режим работы при котором движение в нелинейной системе происходит с большой амплитудой и "
                       "малой частотой и не зависит от параметров объекта.")},
       2},
      {{QStringLiteral("2. От  чего  зависят  параметры  скользящего  режима  работы"),
        QStringLiteral("     нелинейной  САР ?")},
       10,
       {QStringLiteral("Параметры  скользящего  режима  работы  определяются  только  параметрами  цепи  обратной  "
                       "связи  по  производной  от  выходной  величины. "),
        QStringLiteral("Параметры  скользящего  режима  работы  определяются  только  параметрами  линейной  части  "
                       "системы. "),
        QStringLiteral("Параметры  скользящего  режима  работы  определяются  только  параметрами  нелинейного  "
                       "элемента."),
        QStringLiteral("Параметры  скользящего  режима  работы  определяются  только  внешними  воздействиями.")},
       1},
      {{QStringLiteral("3. Каким  способом  можно  стабилизировать  нелинейную  САР ?")},
       10,
       {QStringLiteral("Для  стабилизации  нелинейной  системы  следует  ввести  в  закон  регулирования  производную  "
                       "от  задающего  воздействия."),
        QStringLiteral("Для  стабилизации  нелинейной  системы  следует  охватить  линейную  часть  жесткой  обратной  "
                       "связью."),
        QStringLiteral("Для  стабилизации  нелинейной  системы  следует  ввести  в  закон  регулирования  интеграл от  "
                       "выходной  величины  или  производную  от  величины  отклонения."),
        QStringLiteral("Для  стабилизации  нелинейной  системы  следует  ввести  в  закон  регулирования  производную  "
                       "от  выходной  величины  или  производную  от  величины  отклонения.")},
       4},
  }};
  return all;
}

// The question of a lab page, or null when entryOfPage finds none; every caller checks for null.
const Question* questionOfPage(int page) { return shell::entryOfPage(questions(), kFirstPage, page); }

// The explanation of a page's right answer: how far below the result panel's top its first line
// stands, and its lines.
struct Explanation {
  // Handed to startExplanation together with the 10-point size, so each explanation can start at
  // its own height.
  double below;
  QStringList lines;
};

// Indexed like questions(): entry i explains question i, so both arrays must keep the same order
// and count.
const std::array<Explanation, 3>& explanations() {
  static const std::array<Explanation, 3> all{{
      {25,
       {QStringLiteral("Скользящим  режимом  работы  нелиней-"), QStringLiteral("ной  САР  называется  режим,  при"),
        QStringLiteral("котором  система  совершает  автоколе-"), QStringLiteral("бания  малой  амплитуды  и  большой"),
        QStringLiteral("частоты.  Их  параметры  не  зависят"), QStringLiteral("от  параметров  объекта,  а  опреде-"),
        QStringLiteral("ляются  параметрами  обратной  связи"),
        QStringLiteral("по  производной  выходной  величины.")}},
      {30,
       {QStringLiteral("    Параметры  скользящего  режима"), QStringLiteral(" нелинейной  системы  определяются"),
        QStringLiteral(" только  параметрами  цепи  обратной"), QStringLiteral(" связи  по  производной  от  выходной"),
        QStringLiteral(" величины.")}},
      {30,
       {QStringLiteral("Для  стабилизации  нелинейной  системы"), QStringLiteral("в  ней  нужно  создать  скользящий"),
        QStringLiteral("режим.  Для  этого  нелинейный  эле-"), QStringLiteral("мент  охватывают  отрицательной"),
        QStringLiteral("обратной  связью  по  производной  от"), QStringLiteral("выходной  величины  или  же  перед"),
        QStringLiteral("нелинейным  элементом  включают"), QStringLiteral("дифференцирующее  звено,  вводя  в"),
        QStringLiteral("закон  регулирования  производную.")}},
  }};
  return all;
}

}  // namespace

Sn1v::Sn1v(Program& program)
    : layout2::Quiz(
          program,
          layout2::screenDesign(QStringLiteral("Sn1v"), layout2::kPageScale, design::kQuizBack, design::kCaptionStop),
          layout2::pictArrows(6319, 1440, 735, 0, 735, 720, 735)) {}

// Gives 0 where the page has no question; the answers are numbered from 1, so no answer matches
// it.
int Sn1v::rightAnswer(shell::Page page) const {
  const Question* q = questionOfPage(page);
  return q ? q->right : 0;
}

// The frame comes first and on every page, so a page without a question still shows its number and
// headings.
void Sn1v::Strankv(shell::Page page) {
  printPageFrame(page);
  const Question* q = questionOfPage(page);
  if (!q) return;
  printQuestion(q->lines);
  showTextAnswers(q->answers, q->buttonPoints);
}

void Sn1v::otveti() {
  // Reads the module's current page NStrL rather than taking a parameter, so it explains whichever
  // page the program is on when it is called.
  const Explanation* e = shell::entryOfPage(explanations(), kFirstPage, m().NStrL);
  if (!e) return;
  // Regular 10-point type, black as the verdict left it.
  linesAt(startExplanation(e->below, 10), e->lines);
}

}  // namespace malvoret
