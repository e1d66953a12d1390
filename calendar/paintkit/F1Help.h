// F1 help boxes: a framed panel headed "TIP" that names the list or control
// under the pointer and says how to use it. View 1 and view 2 draw it in a
// box of their own (PicMisc); the person picture window's box lives in the
// F1 tip window (FormTip.h). One switch, F1TipShown(1), decides whether the
// boxes open by themselves; F1 over a topic toggles it.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

enum class F1Window { View1, View2, FormTip };

// Heading and body text of a topic of a window (the F1 tip window shares
// view 1's table). No value for a topic the window has no text for.
struct F1Topic {
  std::string_view heading;
  std::string_view body;
};
const F1Topic* F1TopicText(F1Window window, int topic);
// The footer of every box.
inline constexpr std::string_view kF1Footer = "Press the F1 key to toggle this tip On or Off.";

// What places the box: widths of the recent-names and recent-items popups,
// view 2's grid margin and the top of its recent-names popup, and for the
// F1 tip window the size of its picture area.
struct F1Geometry {
  int RecentNamesWidth = 180;
  int RecentItemsWidth = 178;
  int View2GridLeft = 20;
  int RecentNamesTop = 0;
  int AreaWidth = 0, AreaHeight = 0;
};

struct F1Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const F1Rect&) const = default;
};
struct F1BoxLayout {
  F1Rect box, body, footer;
};
F1BoxLayout F1Layout(F1Window window, int topic, const F1Geometry& g);

// The F1 toggle on the shared state: nothing without a topic or for a key
// other than F1 (112); else the switch flips, and switching off clears the
// topic and HoverArea.
enum class F1Action { None, Show, Hide };
F1Action F1Toggle(AppState& app);

// The hover protocol of a control with a topic: sets F1TipContext; true
// when the box is to be filled now (a new area while the switch is on).
bool F1Hover(AppState& app, int topic, int area);

// A popup of a window that stands beside its F1 box: its parts (controls of
// the box's container), the topics of its own controls (the popup and the
// label that opens it), and how the window closes it (empty: its parts are
// hidden).
struct F1Popup {
  std::vector<QWidget*> parts;
  std::vector<int> topics;
  std::function<void()> close = {};
};

// The box of a window: the panel and its body and footer labels.
struct F1Box {
  platform::PictureBox* PicMisc = nullptr;
  platform::Label* lblPicMisc1a = nullptr;
  platform::Label* lblPicMisc1b = nullptr;
  // The topic the box was last filled with (0: never filled).
  int shownTopic = 0;
  // The window's popups beside the box. When the box opens for a topic that
  // is not a popup's own, the popup's hover is over and it goes. A popup of
  // the topic stands in front of the panels it overlaps, the box among them,
  // so the box goes under it, and its lines wrap in the room the popup
  // leaves them.
  std::vector<F1Popup> popups = {};
};

// The room of a text of the box (a rectangle in its container's pixels) that
// the popups standing over it (`covers`) leave: a cover right of the text's
// middle ends it `margin` pixels left of the cover, one left of it starts it
// `margin` pixels right of the cover. Covers beside the text leave it whole.
F1Rect F1TextRoom(F1Rect text, const std::vector<F1Rect>& covers, int margin = 10);

// Gives a window's box its design: hidden, no border, the window
// background, transparent labels wrapping their text.
void SetupF1Box(F1Box& box, F1Window window);

// Fills the box for the topic in F1TipContext and shows it (views: nothing
// without a topic; the F1 tip window hides its box then).
void F1TipTextBox(AppState& app, F1Box& box, F1Window window, const F1Geometry& g);

// The window's F1 toggle: on fills and shows the box, off hides it.
void F1tipOnOff(AppState& app, F1Box& box, F1Window window, const F1Geometry& g);

// A control with a topic under the pointer: the hover protocol, and the
// box filled when it is due.
void F1HoverControl(AppState& app, F1Box& box, F1Window window, const F1Geometry& g, int topic, int area);

// A pointer over an area without a topic: clears the topic and the area
// and hides the box.
void F1HoverNoTopic(AppState& app, F1Box& box);

// Key released on a calendar window's background panel: while tip balloons
// are on the F1 help goes off and the box is hidden; otherwise the key is
// kept in LastKey and the window's toggle runs.
void F1KeyUp(AppState& app, F1Box& box, F1Window window, const F1Geometry& g, int KeyCode);

// Key pressed on view 2's copy button or category grid: the key is kept;
// while tip balloons are on the F1 help goes off (a shown box stays);
// then the toggle.
void F1KeyDownView2(AppState& app, F1Box& box, const F1Geometry& g, int KeyCode);

}  // namespace jyx
