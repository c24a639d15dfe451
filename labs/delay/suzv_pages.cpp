// The questions of the delay-system laboratory's quiz, one a page from 22 to 26, with their
// answers (texts on the buttons, or the pictures of otv2_1 and otv3 in Pictur1..Pictur4) and the
// explanations of the right answers in the result panel.
#include "labs/delay/suzv.h"

namespace wendolt {

void Suzv::question(shell::Page) {}

void Suzv::explanation(shell::Page) {}

}  // namespace wendolt
