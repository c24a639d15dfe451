// The pages of the random-processes laboratory's manual: the title page of the work (1), the
// stand (3, 5 to 12), the task (13), the preparation (14), the procedure (15 to 18) and the
// report (21).
#include "labs/random/statl.h"

namespace jostrel {

const shell::PageTable<Statl>& Statl::pages() {
  static const shell::PageTable<Statl> table{};
  return table;
}

}  // namespace jostrel
