// The agenda: the screen of one day's note in view 1's centre panel. The
// window's handlers move between days and keep the note being written.
#pragma once
#include <functional>

#include "calendar/startup/StoreView1.h"
#include "calendar/view1/textscreens/CentrePanel.h"

namespace jyx::view1 {

inline constexpr int kAgendaNoteLimit = 1500;

// Draws the agenda of SelectedDay for SelectedCategory and loads its note.
// `drawDayRange` paints the day strip and the moon strip (DrawCalDayRange).
void ShowCalAgenda(AppState& app, CentrePanelState& s, AgendaControls& c, const std::function<void()>& drawDayRange);
// The box emptied and filled from the note of SelectedDay.
void LoadAgendaText(AppState& app, AgendaControls& c);
// The box's text cut to its first 1500 characters (1499 where the 1500th
// begins a line break).
std::string AgendaBoxText(std::string_view text);

}  // namespace jyx::view1
