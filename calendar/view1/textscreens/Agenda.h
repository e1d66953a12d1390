// The agenda: the screen of one day's note in view 1's centre panel, and the
// moves between days that keep the note that is being written.
#pragma once
#include <functional>

#include "calendar/engine/Ephemeris.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/view1/textscreens/CentrePanel.h"

namespace jyx::view1 {

inline constexpr int kAgendaNoteLimit = 1500;

// Draws the agenda of SelectedDay for SelectedCategory and loads its note.
// `drawDayRange` paints the day strip and the moon strip (DrawCalDayRange).
void ShowCalAgenda(AppState& app, CentrePanelState& s, AgendaControls& c, const std::function<void()>& drawDayRange);
// The box emptied and filled from the note of SelectedDay.
void LoadAgendaText(AppState& app, AgendaControls& c);
// The box written to the note of SelectedDay when it is not blank.
AgendaSave SaveAgendaText(AppState& app, AgendaControls& c);
// The note of SelectedDay removed.
void DeleteAgendaFile(AppState& app);
// The box's text cut to its first 1500 characters.
std::string AgendaBoxText(std::string_view text);

// Leaving the shown day: its note is saved when the box is not blank. False
// when the write failed: the box keeps the text and the day stays shown.
bool LeaveAgendaDay(AppState& app, AgendaControls& c);

// A click on day `day` of the day strip: the left button moves to the day
// (the shown note saved first); the right button deletes the day's note and
// shows the day (the shown note of another day saved first, the box emptied
// without saving when the day is the one shown).
// `dayPicked` keeps the day last clicked on the strip.
void AgendaStripClick(AppState& app, CentrePanelState& s, AgendaControls& c, int button, int day, int& dayPicked,
                      const std::function<void()>& drawDayRange);

// The agenda's month buttons: the shown note saved, the month stepped by
// `step` within the ephemeris range (a step out of it is refused),
// `rebuild` run, then the day last picked on the strip cut to the new
// month's length (at least 1) shown. False when the step was refused or the
// note could not be saved.
bool AgendaMonthStep(AppState& app, CentrePanelState& s, AgendaControls& c, const EphemerisRange& range, int step,
                     int dayPicked,
                     const std::function<void()>& rebuild, const std::function<void()>& drawDayRange);

}  // namespace jyx::view1
