// The text panel's screens: screen 1 of a day or of a long-term month, and
// one influence screen per kept aspect. Each draws the whole screen on the
// panel the window opened and sized (PicCalText, 351 x 248).
#pragma once
#include "calendar/view1/textscreens/CentrePanel.h"

namespace jyx::view1 {

// Screen 1 of SelectedDay in the displayed month for SelectedCategory.
void ShowCalTextDay(AppState& app, CentrePanelState& s, TextPanelControls& c);
// Screen 1 of the picked Long Term Transits / Progressions month;
// SelectedDay becomes the month. The progressions screen leaves
// LTPTextShown 1 and LTTTextShown 0.
void ShowCalTextLTTMonth(AppState& app, CentrePanelState& s, TextPanelControls& c);
void ShowCalTextLTPMonth(AppState& app, CentrePanelState& s, TextPanelControls& c);
// Influence screen TextScreenNumber (slot TextScreenNumber - 1).
void ShowCalTextDayInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c);
void ShowCalTextLTTInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c);
void ShowCalTextLTPInfluences(AppState& app, CentrePanelState& s, TextPanelControls& c);

}  // namespace jyx::view1
