// The natal chart of the current person, as every window that changes the
// current person recomputes it.
#pragma once
#include "calendar/startup/SharedState.h"

namespace jyx {

// Computes the natal positions of CurrentPerson into NatalResult and
// NatalPositions (1..11) and BirthDataKnown; an empty or "0" Min of the
// current person becomes "00", as the computation writes it back.
void ComputeNatalPositions(AppState& app);

}  // namespace jyx
