#include "labs/links/zvvopr.h"

#include <array>

#include "labs/links/program.h"
#include "shell/arrows_set.h"

namespace quorrel {

namespace {
forms::ScreenDesign quizScreen() {
  forms::ScreenDesign d;
  d.name = "ZvVopr";
  d.scale = design::kPageScale;
  d.backColor = design::kPageBack;
  d.caption = QStringLiteral("Динамические  звенья  и  их  временные  характеристики.");
  return d;
}

shell::QuizDesign quizDesign() {
  shell::QuizDesign q;
  q.arrows = shell::bottomArrows("Com", 120, 720);
  return q;
}

// The right answer of each question, pages 18..23.
constexpr std::array<int, 6> kKlyuch{2, 1, 4, 4, 3, 2};
}  // namespace

ZvVopr::ZvVopr(Program& program) : shell::KontrVopr(program, quizScreen(), quizDesign()), program_(program) {}

int ZvVopr::rightAnswer(shell::Page page) const {
  const int index = page - 18;
  return index >= 0 && index < int(kKlyuch.size()) ? kKlyuch[index] : 0;
}

void ZvVopr::Strankv(shell::Page page) {
  shell::printPageNumber(*this, 225, page, true);
  ForeColor = QColor(255, 0, 255);
  setItalic(true);
  setFontSize(16);
  CurrentX = 10;
  CurrentY = 1;
  print(QStringLiteral("  Контрольный  вопрос"));
  ForeColor = QColor(255, 0, 0);
  CurrentX = Rezult->Left() + 40;
  CurrentY = Rezult->Top() - 12;
  print(QStringLiteral("Результат ответа"));
  setBold(false);
  setItalic(false);
  ForeColor = Qt::black;
  CurrentX = Varotv->Left() + 55;
  CurrentY = Varotv->Top() + Varotv->Height() + 5;
  print(QStringLiteral("Выбери ответ и нажми соответствующую клавишу."));
  rememberImotv();
}

void ZvVopr::otveti() {}

}  // namespace quorrel
