// The pages of the sliding-mode laboratory's manual: the work and its goal (1), the stand and its
// devices (3, 5 to 12), the task (13), the preparation (14), the procedure (15 to 18) and the
// report (21).
#include "labs/sliding/sunl1.h"

namespace malvoret {

const shell::PageTable<Sunl1>& Sunl1::pages() {
  static const shell::PageTable<Sunl1> table{};
  return table;
}

}  // namespace malvoret
