// The calendar comparison's state changes without its panels: Compare
// freezes the first person and switches the tip balloons off for the
// comparison; Close brings the first person and the balloons back.
#pragma once
#include <functional>

#include "calendar/startup/SharedState.h"
#include "calendar/view1/pickers/Choices.h"

namespace jyx::view1 {

struct CompareSession {
  int tipsWereOn = 0;  // TipsOn when Compare was pressed
};

// Compare: CompareOn 1, the tip balloons off (noted), the first person's
// name kept in CompareOriginalName, the F1 area cleared.
CompareSession StartCompare(AppState& app);
// Close: CompareOn 0; the first person reloaded (ActiveData.qzv written,
// natal positions computed) unless no record bears the name any more, in
// which case the person shown stays; the tip balloons as they were before
// Compare. The result says whether the first person was found.
bool CloseCompare(AppState& app, const CompareSession& session, const PersonChoiceHooks& hooks);
// The tip switch the exit saves: during a comparison, the one Compare found.
int TipsOnToSave(const AppState& app, const CompareSession& session);

// The caption that the name label gets back when the recent-names popup
// closes: the current person's name.
std::string RestoredNameCaption(const AppState& app);

}  // namespace jyx::view1
