// The questions of the random-processes laboratory's quiz (lab pages 22 to 27), their key and
// the explanations of their right answers.
#include "labs/random/statvopr.h"

namespace jostrel {

void Statvopr::question(shell::Page) {}

int Statvopr::rightAnswer(shell::Page) const { return 0; }

void Statvopr::otveti() {}

}  // namespace jostrel
