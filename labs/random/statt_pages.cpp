// The pages of the random-processes laboratory's theory book: random functions and processes (2,
// 3), stationary processes (4), the mathematical expectation (5, 6), the centred process (7), the
// variance (8), the correlation function (9 to 11), the spectral density (12, 13) and the
// statistical characteristics of an automatic system (14).
#include "labs/random/statt.h"

namespace jostrel {

const shell::PageTable<Statt>& Statt::pages() {
  static const shell::PageTable<Statt> table{};
  return table;
}

}  // namespace jostrel
