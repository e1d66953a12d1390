// View 1's centre panel as the text screens, the agenda and the day list use
// it: the state that says which screen is open, and the controls of each
// screen that the window hands over. The window owns both.
#pragma once
#include <array>

#include "calendar/paintkit/TextPanelGradients.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

namespace jyx::view1 {

// Which screen of the centre panel is open, and the paging and scroll state
// (the shared centre-panel state that view 1 and the names list window set).
using CentrePanelState = jyx::CentrePanelState;

// A day or month text or the agenda covers the calendar panel, over the
// month grid or over the day list (the list shown alone covers nothing).
inline bool TextOrAgendaShown(const CentrePanelState& s) {
  return (s.TextPanelOpen == 1 && s.VertListOn == 0) || s.TextScreenNumber > 0 || s.AgendaOpen == 1 ||
         s.AgendaMode == 1;
}

// The dark grey of the screens' frames, rules and words.
inline constexpr platform::Color kDark = platform::RGB(50, 50, 50);
// Black: the legends' and pickers' lines and words.
inline constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// The text panel: PicCalText with its heading, labels and paging buttons.
struct TextPanelControls {
  platform::PictureBox* PicCalText = nullptr;
  platform::Label* lblCalMonth2 = nullptr;
  platform::ControlArray<platform::Label>* lblCalText = nullptr;  // element 0 loaded by the window
  platform::PictureBox* PicTextBack = nullptr;
  platform::PictureBox* PicTextNext = nullptr;
};

// The agenda: PicCalAgenda with its heading, note box and strips.
struct AgendaControls {
  platform::PictureBox* PicCalBak = nullptr;
  platform::PictureBox* PicCalCenter = nullptr;
  platform::PictureBox* PicCalAgenda = nullptr;
  platform::Label* lblCalMonth3 = nullptr;
  platform::TextBox* TxtAgenda = nullptr;
  platform::PictureBox* PicAgendaMoon = nullptr;
  platform::PictureBox* PicCalDayRange = nullptr;
  platform::PictureBox* PicAgendaExit = nullptr;
};

// The day list: the screen, the viewport and the list itself.
struct DayListControls {
  platform::PictureBox* PicCalBak = nullptr;
  platform::PictureBox* PicCalCenter = nullptr;
  platform::PictureBox* PicCalVertScreen = nullptr;
  platform::Label* lblCalVertMonth = nullptr;
  platform::PictureBox* PicCalVert = nullptr;
  platform::PictureBox* PicCalVert2 = nullptr;
  platform::PictureBox* PicScrollVertBar = nullptr;
  platform::PictureBox* PicCalVertExit = nullptr;
};

// The hover legend: PicTextItem and its six labels.
struct LegendControls {
  platform::PictureBox* PicTextItem = nullptr;
  platform::Label* lblTextItem1 = nullptr;
  platform::Label* lblTextItem1b = nullptr;
  platform::Label* lblTextItem2 = nullptr;
  platform::Label* lblTextItem2b = nullptr;
  platform::Label* lblTextItem3 = nullptr;
  platform::Label* lblTextItem3b = nullptr;
  platform::Label* lblCalMonth = nullptr;  // the month grid's heading
};

// The painting kit's view of the centre panel for the current state.
TextPanels PanelsFor(const CentrePanelState& s, platform::Canvas* text, platform::Canvas* agenda,
                     platform::Canvas* vert);

}  // namespace jyx::view1
