// Exact angles and orbs of the five aspect kinds, in hundredths of a degree.
#include "calendar/startup/SharedTables.h"

namespace jyx {

void initAspectDefinitions(AspectDefinitions& a) {
  constexpr int kAngles[5] = {0, 6000, 9000, 12000, 18000};  // conjunction .. opposition
  a.AspectAngles[0] = 0;
  a.AspectOrbs[0] = 0;
  for (int k = 1; k <= 5; ++k) a.AspectAngles[k] = kAngles[k - 1];
  for (int k = 1; k <= 5; ++k) a.AspectOrbs[k] = 300;  // 3 degrees either side
}

}  // namespace jyx
