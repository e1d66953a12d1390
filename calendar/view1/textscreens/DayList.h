// The vertical day list: the displayed month day by day with the influences
// of the current item's category, drawn into PicCalVert2 and framed by
// PicCalVertScreen.
#pragma once
#include "calendar/view1/textscreens/CentrePanel.h"

namespace jyx::view1 {

// Draws the list of DisplayedMonth for SelectedCategory; sets DaysInMonth,
// VertListDay and ScrollRatio.
void DrawCalVertList(AppState& app, CentrePanelState& s, DayListControls& c);
// Frames the screen around the list and writes its caption; VertListOn 1.
void ShowCalVertScreen(AppState& app, CentrePanelState& s, DayListControls& c);
// A month shown anew: the list back at its top.
void ResetDayListScroll(CentrePanelState& s, DayListControls& c, platform::PictureBox* PicScrollBut);

}  // namespace jyx::view1
