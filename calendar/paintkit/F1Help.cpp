/*
 * Holds the texts, placement and switching of the F1 help panel. Hovering a control records its
 * topic in AppState::tips; F1 then flips F1TipShown[1], which decides whether later hovers fill
 * the panel without a key press. A fill looks up the text, asks F1Layout for the rectangles,
 * closes popups of other topics, fits the text beside those that stay, then paints and restacks
 * the panel. The topic has to be set before a toggle or a fill, since neither opens the panel
 * while it is 0.
 */
#include "calendar/paintkit/F1Help.h"

#include <algorithm>

#include "platform/ui/UiTypes.h"

namespace jyx {

namespace {

// View 1 and the F1 tip window, topics 1..10.
constexpr F1Topic kView1Topics[11] = {
    {},
    {"Recent Names List",
     "Left-Click on a name to load calendar. "
     "\r\n\n"
     "Place mouse cursor on the Recent Names list, "
     "Right-Click to sort names alphabetically. "
     "Right-Click again for stack order. "},
    {"Names Database",
     "Left-Click on a name to load calendar. "
     "\r\n\n"
     "Place mouse cursor on the name list, "
     "Right-Click to sort by first or last name."
     "\r\n\n"},
    {"Edit Recent Names",
     "Drag and Drop a name to re-arrange the Recent Names list. "
     "\r\n\n"
     "Left-Click to select name and Right-Click to delete. "
     "Select a group of names with Ctrl or Shift. "},
    {"Recent Items",
     "Left-Click on an item to load calendar. "
     "\r\n\n"
     "Place mouse cursor on the Recent Items list, "
     "Right-Click to sort items alphabetically. "
     "Right-Click again for stack order. "},
    {"Items Database",
     "Left-Click on an item to load calendar. "
     "\r\n\n"
     "Listed items are from current"
     " "
     "item category selected in the menu"
     " "
     "(below the calendar)."
     "\r\n\n"},
    {"Edit Recent Items",
     "Drag and Drop an Item to re-arrange the Recent Items list. "
     "\r\n\n"
     "Left-Click to select item and Right-Click to delete. "
     "Select a group of items with Ctrl or Shift. "},
    {"Names List",
     "Left-Click for Names Database. "
     "\r\n\n"
     "Right-Click to edit Recent Names List."},
    {"Items List",
     "Left-Click for Items Database. "
     "\r\n\n"
     "Right-Click to edit Recent Items List."},
    {"Compare Calendars",
     "Click on Compare."
     "\r\n\n"
     "Select name for second chart"
     "\r\n"
     "in Recent Names List or"
     "\r\n"
     "Names Database."
     "\r\n\n"
     "Quad and Year views can be"
     "\r\n"
     "compared. Select these views"
     "\r\n"
     "before clicking on Compare."},
    {"Insert Name's Image",
     "1. Right-Click inside image viewer"
     " to see webpage with images. "
     "Right-Click any image on webpage and save"
     "\r\n"
     "image on your Hard Drive."
     "\r\n\r\n"
     "2. Left-Click inside image viewer "
     "to load saved image into Solvane Calendar."
     "\r\n\r\n"
     "To Hide Image press F2-key or click on Viewer Border. "
     "To Turn on Viewer press F2-key or use Options."
     "\r\n\r\n"},
};

// View 2, topics 1..6.
constexpr F1Topic kView2Topics[7] = {
    {},
    {"Names List", kView1Topics[7].body},
    {"Recent Names List", kView1Topics[1].body},
    {"Names Database", kView1Topics[2].body},
    {"Edit Recent Names", kView1Topics[3].body},
    {"Keyboard Control",
     "Move mouse cursor over calendar "
     "for daily aspect data. "
     "\r\n\n"
     "Option: Press Cursor keys on keyboard "
     "to move up, down, left or right."},
    {"Copy Calendar",
     "Click to copy calendar(s) for File Output. "
     "A maximum of 4 calendars can be stored."
     "\r\n\n"
     "For subsequent copies, a different name, "
     "month or Long Term View can be selected. "
     "Right-click to remove copy. When finished "
     "copying, click on File (button) in menu. "
     "\r\n\n"},
};

// Topics of view 1's table that concern items, whose box F1Layout puts at left 41 with the items
// width. View 2 numbers its topics differently (its 4 is Edit Recent Names), so the test must not
// be applied there.
bool isItemTopic(int topic) { return topic == 4 || topic == 5 || topic == 6 || topic == 8; }

}  // namespace

// Slot 0 of both tables is an empty filler and is not handed out. For a number outside the table
// the result is nullptr, and the fill then prints an empty heading and body.
const F1Topic* F1TopicText(F1Window window, int topic) {
  if (window == F1Window::View2) return topic >= 1 && topic <= 6 ? &kView2Topics[topic] : nullptr;
  return topic >= 1 && topic <= 10 ? &kView1Topics[topic] : nullptr;
}

// Worked through with the default widths: view 1's topic 1 gets a box at left 220, 172 wide, with
// texts 152 wide; topic 4 moves to left 41, 174 wide; topic 9 to left 170, 222 wide.
F1BoxLayout F1Layout(F1Window window, int topic, const F1Geometry& g) {
  F1BoxLayout l;
  const int rnw = g.RecentNamesWidth, riw = g.RecentItemsWidth;
  switch (window) {
    case F1Window::View1:
      l.box = {rnw + 40, 80, rnw - 8, 370};
      if (isItemTopic(topic)) l.box.left = 41, l.box.width = riw - 4;
      if (topic == 9) l.box.left = rnw - 10, l.box.width = rnw + 42;
      if (topic == 10) l.box.left = rnw - 71, l.box.width = rnw + 42;
      break;
    case F1Window::FormTip:
      l.box = {0, 0, g.AreaWidth, g.AreaHeight};
      if (isItemTopic(topic)) l.box.left = 41, l.box.width = riw - 4;
      if (topic == 9) l.box.left = rnw - 10, l.box.width = rnw + 42;
      break;
    case F1Window::View2:
      l.box = {g.View2GridLeft + rnw + 283, g.RecentNamesTop, 197, 274};
      if (topic == 6) l.box.left = rnw + g.View2GridLeft - 210, l.box.width = 307;
      l.body = {10, 65, topic == 6 ? 270 : 154, 220};
      l.footer = {10, 225, 154, 50};
      // Leaves early because view 2's text rectangles are fixed; falling through would overwrite
      // them with the ones derived from the box width.
      return l;
  }
  l.body = {10, 80, l.box.width - 20, 240};
  l.footer = {10, 320, l.box.width - 20, 40};
  return l;
}

// Only the horizontal extent shrinks. Take a text at left 100, 150 wide, and a cover at left 200,
// 100 wide, on the same rows: the cover's middle 250 lies right of the text's 175, so the right
// edge becomes 190 and 90 pixels remain.
F1Rect F1TextRoom(F1Rect text, const std::vector<F1Rect>& covers, int margin) {
  int left = text.left, right = text.left + text.width;
  for (const F1Rect& c : covers) {
    // Tests against the original text rectangle, not the narrowed one, so the order of the covers
    // does not change the result. The strict comparisons let a cover that merely touches an edge
    // count as beside the text.
    const bool over = c.left < text.left + text.width && c.left + c.width > text.left && c.top < text.top + text.height &&
                      c.top + c.height > text.top;
    if (!over) continue;
    if (2 * c.left + c.width >= 2 * text.left + text.width)
      right = std::min(right, c.left - margin);
    else
      left = std::max(left, c.left + c.width + margin);
  }
  // Covers from both sides can make the edges cross; the width then ends at 0 instead of going
  // negative.
  return {left, text.top, std::max(0, right - left), text.height};
}

F1Action F1Toggle(AppState& app) {
  TipState& t = app.tips;
  if (t.F1TipContext == 0 || app.input.LastKey != platform::Key::F1) return F1Action::None;
  // Counts up and wraps: 0 becomes 1 (show), 1 becomes 2 and then 0 (hide).
  t.F1TipShown[1] += 1;
  if (t.F1TipShown[1] > 1) t.F1TipShown[1] = 0;
  if (t.F1TipShown[1] == 1) return F1Action::Show;
  // With the topic gone, another F1 does nothing until a hover sets one again.
  t.F1TipContext = 0;
  t.HoverArea = 0;
  return F1Action::Hide;
}

bool F1Hover(AppState& app, int topic, int area) {
  TipState& t = app.tips;
  // Stored on every call, even for an unchanged area or with the switch off, so F1 finds the topic
  // under the pointer.
  t.F1TipContext = topic;
  // Repeated moves within one area stop here, which spares a refill on each mouse move.
  if (t.HoverArea == area) return false;
  t.HoverArea = area;
  return t.F1TipShown[1] == 1;
}

void SetupF1Box(F1Box& box, F1Window window) {
  if (!box.PicMisc) return;
  box.PicMisc->SetVisible(false);
  box.PicMisc->SetBorderStyle(platform::BorderStyle::None);
  box.PicMisc->SetBackColor(window == F1Window::FormTip ? RgbColor(245, 245, 245) : RgbColor(255, 255, 255));
  for (platform::Label* l : {box.lblPicMisc1a, box.lblPicMisc1b}) {
    if (!l) continue;
    l->SetTransparent(true);
    l->SetAutoSize(false);
  }
}

void F1TipTextBox(AppState& app, F1Box& box, F1Window window, const F1Geometry& g) {
  platform::PictureBox* pic = box.PicMisc;
  if (!pic) return;
  const int topic = app.tips.F1TipContext;
  if (topic == 0) {
    if (window == F1Window::FormTip) pic->SetVisible(false);
    return;
  }
  const F1BoxLayout l = F1Layout(window, topic, g);
  const F1Topic* text = F1TopicText(window, topic);
  // The popups of other controls go; the parts of the topic's own that are
  // shown stay in front of the box.
  QWidget* container = pic->parentWidget();
  // isVisibleTo asks whether the part would show if the container did, so the answer holds even
  // while the window itself is not yet on screen.
  auto shown = [&](QWidget* w) { return container ? w->isVisibleTo(container) : !w->isHidden(); };
  std::vector<QWidget*> inFront;
  for (const F1Popup& p : box.popups) {
    if (std::none_of(p.parts.begin(), p.parts.end(), shown)) continue;
    if (std::find(p.topics.begin(), p.topics.end(), topic) == p.topics.end()) {
      if (p.close)
        p.close();
      else
        for (QWidget* w : p.parts) w->hide();
      continue;
    }
    for (QWidget* w : p.parts)
      if (shown(w)) inFront.push_back(w);
  }
  std::vector<F1Rect> covers;
  // Only direct children of the container share the panel's coordinates; the position of a deeper
  // part is relative to another parent and could not be compared.
  for (QWidget* w : inFront)
    if (w->parentWidget() == container) covers.push_back({w->x(), w->y(), w->width(), w->height()});
  // A text of the box in the room the popups in front leave it.
  auto placeText = [&](platform::Label& label, const F1Rect& r) {
    // Covers are in container pixels and labels in panel pixels, so the rectangle is shifted by
    // the box origin for the comparison and back for the move.
    const F1Rect room = F1TextRoom({l.box.left + r.left, l.box.top + r.top, r.width, r.height}, covers);
    label.Move(room.left - l.box.left, room.top - l.box.top, room.width, room.height);
  };
  box.shownTopic = topic;
  pic->Cls();
  pic->Move(l.box.left, l.box.top, l.box.width, l.box.height);
  if (window == F1Window::View2) pic->SetVisible(true);
  pic->SetBorderStyle(platform::BorderStyle::None);
  pic->SetFont({"Verdana", 9, true, false});
  pic->SetForeColor(RgbColor(110, 150, 190));
  pic->SetCurrentX(8);
  pic->SetCurrentY(10);
  pic->Print("TIP");
  pic->SetFont({"Arial", 11, true, false});
  pic->SetForeColor(RgbColor(120, 120, 120));
  pic->SetCurrentX(10);
  pic->SetCurrentY(35);
  pic->Print(text ? text->heading : std::string_view());
  if (platform::Label* body = box.lblPicMisc1a) {
    body->SetBorder(false);
    placeText(*body, l.body);
    body->SetFont({"Verdana", 10, false, false});
    body->SetForeColor(RgbColor(60, 60, 60));
    body->SetWordWrap(true);  // the body wraps at word boundaries
    body->SetCaption(text ? text->body : std::string_view());
    body->SetVisible(true);
  }
  if (platform::Label* footer = box.lblPicMisc1b) {
    footer->SetBorder(false);
    placeText(*footer, l.footer);
    footer->SetFont({"Arial", 9, true, false});
    footer->SetForeColor(RgbColor(70, 150, 180));
    footer->SetWordWrap(true);  // two lines in the narrow box of the calendar windows
    footer->SetCaption(kF1Footer);
    footer->SetVisible(true);
  }
  pic->Line(0, 0, pic->ScaleWidth() - 1, pic->ScaleHeight() - 1, RgbColor(0, 0, 0), platform::LineMode::Box);
  pic->SetVisible(true);
  // The box lies over the controls it overlaps (in view 2 the grid rows,
  // loaded after it), so it is never cut off by them; but under the popups
  // that stay in front of it.
  pic->raise();
  if (container) {
    for (QObject* child : container->children()) {  // back to front
      QWidget* w = qobject_cast<QWidget*>(child);
      if (w && std::find(inFront.begin(), inFront.end(), w) != inFront.end()) {
        // Children are listed back to front, so the first match is the rearmost popup part, and
        // going under it leaves the other parts in front too. The break is required: stackUnder
        // reorders the list being walked.
        pic->stackUnder(w);
        break;
      }
    }
  }
}

void F1tipOnOff(AppState& app, F1Box& box, F1Window window, const F1Geometry& g) {
  switch (F1Toggle(app)) {
    case F1Action::Show:
      F1TipTextBox(app, box, window, g);
      if (box.PicMisc) box.PicMisc->SetVisible(true);
      break;
    case F1Action::Hide:
      // F1Toggle has already cleared the topic, so the panel is hidden directly; a fill for topic
      // 0 would leave a view's panel showing.
      if (box.PicMisc) box.PicMisc->SetVisible(false);
      break;
    case F1Action::None:
      break;
  }
}

void F1HoverControl(AppState& app, F1Box& box, F1Window window, const F1Geometry& g, int topic, int area) {
  if (F1Hover(app, topic, area)) F1TipTextBox(app, box, window, g);
}

// F1TipShown[1] is left alone, so with the switch on the next topic hovered opens the box by
// itself. Clearing HoverArea makes a return to the same control count as a new area.
void F1HoverNoTopic(AppState& app, F1Box& box) {
  app.tips.F1TipContext = 0;
  app.tips.HoverArea = 0;
  if (box.PicMisc) box.PicMisc->SetVisible(false);
}

void F1KeyUp(AppState& app, F1Box& box, F1Window window, const F1Geometry& g, int KeyCode) {
  if (app.tips.TipsOn == 1) {
    F1HoverNoTopic(app, box);
    app.tips.F1TipShown[1] = 0;
    return;
  }
  app.input.LastKey = KeyCode;
  F1tipOnOff(app, box, window, g);
}

void F1KeyDownView2(AppState& app, F1Box& box, const F1Geometry& g, int KeyCode) {
  app.input.LastKey = KeyCode;
  if (app.tips.TipsOn == 1) {
    // A zero topic makes the toggle below answer None, which is why the panel's visibility stays
    // untouched.
    app.tips.F1TipContext = 0;
    app.tips.HoverArea = 0;
    app.tips.F1TipShown[1] = 0;
  }
  F1tipOnOff(app, box, F1Window::View2, g);
}

}  // namespace jyx
