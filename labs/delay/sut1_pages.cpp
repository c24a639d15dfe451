// The pages of the delay-system laboratory's theory book: systems with a delay and the pure delay
// link (1), their stability and the Mikhailov and Nyquist criteria (2, 3), the amplitude-phase
// characteristic with a delay (3, 4), the critical delay time found graphically (4 to 6) and the
// reading list (7). Each page is a member of Sut1 entered in the table below.
#include "labs/delay/sut1.h"

namespace wendolt {

const shell::PageTable<Sut1>& Sut1::pages() {
  static const shell::PageTable<Sut1> table{};
  return table;
}

}  // namespace wendolt
