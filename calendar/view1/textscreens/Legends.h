// The hover legends of view 1's day boxes and long-term month boxes.
#pragma once
#include "calendar/view1/textscreens/CentrePanel.h"

namespace jyx::view1 {

// Legend of day ND of the displayed month for category NAP.
void PicTextItemFill(AppState& app, LegendControls& c, int NAP, int ND);
// Legends of month ND of the displayed year, Long Term Transits / Progressions.
void PicTextItemFillLTT(AppState& app, LegendControls& c, int NAP, int ND);
void PicTextItemFillLTP(AppState& app, LegendControls& c, int NAP, int ND);
// The influence rows of (SelectedCategory, SelectedDay) in the Enhanced and Full sizes.
void DailyAspectData(AppState& app, LegendControls& c);
void LTTAspectData(AppState& app, LegendControls& c);
void LTPAspectData(AppState& app, LegendControls& c);

}  // namespace jyx::view1
