// The pages of the delay-system laboratory's manual: the work and its goal (1), the stand and its
// parts (3, 5 to 11), the task (12) with Table 1 (13), the preparation (14), the procedure (15 to
// 18) and the report (21). Each page is a member of Sul1 entered in the table below.
#include "labs/delay/sul1.h"

namespace wendolt {

const shell::PageTable<Sul1>& Sul1::pages() {
  static const shell::PageTable<Sul1> table{};
  return table;
}

}  // namespace wendolt
