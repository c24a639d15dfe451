// The pages of the sliding-mode theory book: the simplest relay systems (2 to 7) and sliding
// modes (8 to 12).
#include "labs/sliding/sunt1.h"

namespace malvoret {

const shell::PageTable<Sunt1>& Sunt1::pages() {
  static const shell::PageTable<Sunt1> table{};
  return table;
}

}  // namespace malvoret
