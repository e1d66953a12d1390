// The drawn parts of view 1's pickers: the recent-items popup with its dot
// strip, the recent-names popup, the heading strip of the item popups, the
// category selector's buttons and the comparison's headings and snapshots.
#pragma once
#include <string>
#include <vector>

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/startup/SharedState.h"
#include "calendar/view1/pickers/Choices.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace jyx::view1 {

// The recent-items popup: one row a line (16 pixels) with the dot strip.
void DrawRecentItemsPopup(AppState& app, platform::PictureBox& PicRecentItems, platform::PictureBox& PicPlanets,
                          const std::vector<RecentItemRow>& rows);
// Row r of the popup lit (r from 1); the row lit before (`lastRow`) back to
// normal. Rows outside 1..n light nothing.
void HighlightRecentItemRow(platform::PictureBox& PicRecentItems, const std::vector<RecentItemRow>& rows, int r,
                            int lastRow);
// Row r drawn pressed.
void PressRecentItemRow(platform::PictureBox& PicRecentItems, const std::vector<RecentItemRow>& rows, int r);

// The heading strip above the item popups: its colour and the two captions.
void DrawItemHeading(platform::PictureBox& PicHeading2, platform::Label& lblHeading2a, platform::Label& lblHeading2b,
                     platform::Color back, std::string_view left, std::string_view right);

// The recent-names popup: one row a name; nothing drawn for no name.
void DrawRecentNamesPopup(platform::PictureBox& PicRecentNames1, const std::vector<NameRow>& rows);
// Row r of the recent-names popup drawn pressed (nothing outside 1..n).
void PressRecentNameRow(platform::PictureBox& PicRecentNames1, const std::vector<NameRow>& rows, int r);
void HighlightRecentNameRow(platform::PictureBox& PicRecentNames1, const std::vector<NameRow>& rows, int r,
                            int lastRow);

// The strip colours of the category selector's rows: element k (1..4) is
// row k's.
inline constexpr CatSelColors CatSelButtonColors = {0, RgbColor(230, 250, 250), RgbColor(235, 245, 250),
                                                    RgbColor(230, 250, 240), RgbColor(230, 250, 250), 0};

// The twelve category-selector buttons in their normal faces, in three
// columns of four, and the frame of the button area.
void DrawPicCatSelButtons(AppState& app, platform::ControlArray<platform::PictureBox>& PicCatSel,
                          platform::PictureBox& PicCategorySelect);

// A heading written three times (shadow, light, text) in Verdana 11.
void DrawEngravedHeading(platform::Canvas& box, int x, int y, std::string_view text);
// The comparison panels' headings: "Calendar Comparison" and "Calendar 1"
// on the left panel, "Calendar 2" on the right one.
void DrawCompareHeadings(platform::PictureBox& PicEmptyBox2, platform::PictureBox& PicEmptyBox3);
// Freezes what the window shows from the source's top-left corner (400 x 500
// pixels, controls drawn in) into the target, placed at (left, 30) and
// 372 x 420.
void SnapshotPanel(QWidget& source, platform::PictureBox& target, int left);

}  // namespace jyx::view1
