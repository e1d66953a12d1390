/*
 * Holds the fixed data of the tip balloons and works out where a balloon and its text go. A tip is
 * found by name with FindTip, and the entry is then handed to TipLines, TipTextPlaces and
 * TipLineRoom for its wording and layout. The table is constant, and the one thing changed outside
 * a function's own result is the pointer position that BackgroundTipPlace may write back. Tips
 * without a fixed top, such as the day-box and background ones, get it from DayBoxTipTop or
 * BackgroundTipPlace, and TipPlaceInside can then pull a place back from the window's right and
 * bottom edges.
 */
#include "calendar/paintkit/TipTable.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// number, name, window, top (Main, Enhanced, Full), left, width, height,
// check box top and left, text lines, line count, and the place a
// following note gets (when it differs from the tip's own place).
constexpr TipSpec kTips[] = {
    {1, "PicDayBox", TipWindow::View1, {0, 0, 0}, 0, 338, 74, 39, 290, {"TIP:  Click on a calendar day for detailed", "interpretation or right-click for agenda."}, 2, false, {0, 0, 0}, 0},
    {2, "Background", TipWindow::View1, {0, 0, 0}, 0, 340, 74, 39, 310, {"TIP:  Hold down left button on border area", "and drag calendar.  Right-click for options."}, 2, false, {0, 0, 0}, 0},
    {3, "PicComboItem", TipWindow::View1, {334, 494, 494}, 15, 290, 40, 13, 250, {"TIP:  Click here to select an item."}, 1, false, {0, 0, 0}, 0},
    {4, "PicComboCat", TipWindow::View1, {334, 494, 494}, 5, 350, 40, 13, 310, {"TIP:  Click here to select category mode."}, 1, false, {0, 0, 0}, 0},
    {5, "PicRecentItem", TipWindow::View1, {84, 84, 84}, 90, 342, 74, 39, 310, {"TIP:  The list below contains recent items.", "Click item to select or right-click to delete."}, 2, false, {0, 0, 0}, 0},
    {6, "PicRecentName", TipWindow::View1, {84, 84, 84}, 5, 372, 74, 37, 325, {"TIP:  The list below contains recent names.", "Click name to select, or right-click to delete."}, 2, false, {0, 0, 0}, 0},
    {10, "PicDateExit", TipWindow::View1, {334, 422, 422}, 120, 310, 40, 13, 280, {"TIP:  Click arrow to return to start."}, 1, true, {300, 300, 300}, 90},
    {11, "PicCalVert", TipWindow::View1, {334, 422, 422}, 90, 340, 40, 13, 305, {"TIP:  Click for list of keyword influences."}, 1, true, {300, 300, 300}, 95},
    {12, "PicCalendar", TipWindow::View1, {334, 422, 422}, 70, 320, 40, 13, 285, {"TIP:  Click for current month and date."}, 1, true, {300, 300, 300}, 95},
    {13, "PicMonthNext", TipWindow::View1, {302, 390, 390}, 50, 305, 74, 39, 270, {"TIP:  Click to display next month.", "Hold down button for faster access."}, 2, false, {0, 0, 0}, 0},
    {14, "PicMonthBack", TipWindow::View1, {302, 390, 390}, 40, 305, 74, 39, 270, {"TIP:  Click to display previous month.", "Hold down button for faster access."}, 2, false, {0, 0, 0}, 0},
    {15, "MonthSel", TipWindow::View1, {334, 422, 334}, 40, 275, 40, 13, 240, {"TIP:  Click for 12-month range."}, 1, true, {302, 390, 302}, 40},
    {16, "RangeMonthExit", TipWindow::View1, {334, 422, 422}, 90, 330, 40, 13, 300, {"TIP:  Click arrow to exit 12-month range."}, 1, true, {300, 300, 300}, 90},
    {17, "PicYearNext", TipWindow::View1, {302, 390, 390}, 30, 305, 74, 39, 270, {"TIP:  Click to display next year.", "Hold down button for faster access."}, 2, false, {0, 0, 0}, 0},
    {18, "PicYearBack", TipWindow::View1, {302, 390, 390}, 20, 305, 74, 39, 270, {"TIP:  Click to display previous year.", "Hold down button for faster access."}, 2, false, {0, 0, 0}, 0},
    {19, "PicAgenda", TipWindow::View1, {334, 422, 422}, 165, 260, 40, 13, 220, {"TIP:  Click for Daily Agenda."}, 1, false, {0, 0, 0}, 0},
    {20, "PicTextNext", TipWindow::View1, {292, 292, 292}, 185, 245, 40, 13, 210, {"TIP:  Click for next screen."}, 1, false, {0, 0, 0}, 0},
    {21, "PicTextBack", TipWindow::View1, {292, 292, 292}, 160, 270, 40, 13, 235, {"TIP:  Click for previous screen."}, 1, false, {0, 0, 0}, 0},
    {23, "PicTextNextDay", TipWindow::View1, {292, 292, 292}, 10, 220, 40, 13, 185, {"TIP:  Click for next day."}, 1, false, {0, 0, 0}, 0},
    {24, "PicTextBackDay", TipWindow::View1, {292, 292, 292}, 5, 250, 40, 13, 215, {"TIP:  Click for previous day."}, 1, false, {0, 0, 0}, 0},
    {25, "PicVertNextMonth", TipWindow::View1, {292, 292, 292}, 15, 245, 40, 13, 210, {"TIP:  Click for next month."}, 1, false, {0, 0, 0}, 0},
    {26, "PicVertBackMonth", TipWindow::View1, {292, 292, 292}, 5, 265, 40, 13, 230, {"TIP:  Click for previous month."}, 1, false, {0, 0, 0}, 0},
    {27, "PicCalTextBar", TipWindow::View1, {34, 34, 34}, 95, 335, 90, 55, 270, {"TIP:  Colored bars show types of influences.", "Height of bar indicates strength of influence.", "No visible bars means no influences."}, 3, false, {0, 0, 0}, 0},
    {28, "TxtAgenda", TipWindow::View1, {268, 268, 268}, 55, 302, 74, 39, 262, {"TIP:  Click and type your daily agenda,", "in accordance with the influences."}, 2, false, {0, 0, 0}, 0},
    {29, "CalDayRange", TipWindow::View1, {218, 218, 218}, 50, 295, 74, 39, 255, {"TIP:  Click to select day for agenda.", "Right-click to delete agenda text."}, 2, false, {0, 0, 0}, 0},
    {30, "CalVertStrength", TipWindow::View1, {53, 53, 53}, 100, 330, 74, 39, 295, {"TIP:  Colored bars show intensity of", "influences (Short=Weak Long=Strong)."}, 2, false, {0, 0, 0}, 0},
    {31, "CalVertInfluences", TipWindow::View1, {82, 82, 82}, 30, 320, 74, 39, 285, {"TIP:  Daily influences which affect", "selected item (in upper right corner)."}, 2, false, {0, 0, 0}, 0},
    {32, "PicM2", TipWindow::View1, {334, 422, 422}, 175, 250, 40, 13, 210, {"TIP:  Click for Full View."}, 1, false, {0, 0, 0}, 0},
    {33, "PicLTTmonth", TipWindow::View1, {320, 320, 320}, 73, 338, 74, 39, 290, {"TIP:  Click on a Month box for details", "about Long Term Transits influences."}, 2, false, {0, 0, 0}, 0},
    {34, "PicLTPmonth", TipWindow::View1, {345, 345, 345}, 63, 353, 74, 39, 310, {"TIP:  Click on a Month box for details", "about Long Term Progressions influences."}, 2, false, {0, 0, 0}, 0},
    {40, "TipNote", TipWindow::ByActiveView, {0, 0, 0}, 0, 338, 74, 39, 290, {"To turn on tips, right-click on border area", "and in Options menu, click 'Tips On'."}, 2, false, {0, 0, 0}, 0},
    {41, "AW-PicMonthSelect", TipWindow::View2, {354, 354, 354}, 350, 260, 40, 13, 220, {"TIP:  Click to Select Month."}, 1, false, {0, 0, 0}, 0},
    {42, "AW-PicYearNext", TipWindow::View2, {354, 354, 354}, 280, 270, 40, 13, 230, {"TIP:  Click to select next year."}, 1, false, {0, 0, 0}, 0},
    {43, "AW-PicYearBack", TipWindow::View2, {410, 410, 410}, 280, 270, 40, 13, 230, {"TIP:  Click to select past year."}, 1, false, {0, 0, 0}, 0},
    {45, "AW-Pic2MoonAsp", TipWindow::View2, {300, 300, 300}, 190, 352, 94, 57, 305, {"TIP:  Click to toggle Moon Aspects.", "Green Bar:  Transiting Moon Aspects On.", "Gray Bar:    Transiting Moon Aspects Off."}, 3, false, {0, 0, 0}, 0},
    {46, "AW-Pic2PlusAsp", TipWindow::View2, {326, 326, 326}, 190, 390, 94, 57, 350, {"TIP:  Click to show only 2 or more aspects.", "Green Bar:  Shows 2 or more transiting aspects.", "Gray Bar:    Shows 1 or more transiting aspects."}, 3, false, {0, 0, 0}, 0},
    {47, "AW-PictureMulti2", TipWindow::View2, {40, 40, 40}, 335, 400, 94, 57, 350, {"TIP:  Click on colored day boxes to show chartwheel.", "Move mouse cursor left or right from day to day", "to see transiting aspects change. Click to hide."}, 3, false, {0, 0, 0}, 0},
    {48, "AW-lblMultiCategory", TipWindow::View2, {41, 41, 41}, 110, 400, 94, 57, 350, {"TIP:  Moving mouse cursor up and down", "over items related to natal planet (on left)", "shows other related items in container below."}, 3, false, {0, 0, 0}, 0},
    {49, "AW-PlanetBox", TipWindow::View2, {41, 41, 41}, 20, 400, 94, 57, 350, {"TIP:  Moving mouse cursor up and down", "over planet names shows pictures and symbols", "of planets and related items in container below."}, 3, false, {0, 0, 0}, 0},
};

// Replaces the table's "Click for Full View" text of PicM2 when view 1 is not in its main size;
// see TipLines.
constexpr std::string_view kViewSizeMainText = "TIP:  Click for Main View.";

// Entry 0 is an empty filler, so that the scheme numbers 1 to 4 index the array without an offset.
constexpr TipScheme kSchemes[5] = {
    {},
    {{245, 240, 170}, {185, 180, 50}, {225, 220, 130}, {235, 230, 170}, {255, 250, 190}},
    {{190, 240, 230}, {50, 180, 170}, {170, 220, 210}, {200, 230, 220}, {220, 250, 240}},
    {{190, 230, 250}, {50, 170, 190}, {160, 210, 230}, {190, 220, 240}, {210, 240, 255}},
    {{240, 220, 250}, {210, 130, 220}, {210, 185, 220}, {230, 215, 240}, {245, 230, 255}},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and must not
// be taken for a copy.
std::span<const TipSpec> AllTips() { return kTips; }

// The match is exact, including case and the "AW-" prefix of view 2's names. The pointer returned
// leads into the constant table, so callers may keep it and never free it.
const TipSpec* FindTip(std::string_view name) {
  auto it = std::find_if(std::begin(kTips), std::end(kTips), [&](const TipSpec& t) { return t.name == name; });
  return it == std::end(kTips) ? nullptr : &*it;
}

int TipNumber(std::string_view name) {
  const TipSpec* t = FindTip(name);
  // No entry may be numbered 0, since that value stands for a name not found.
  return t ? t->number : 0;
}

std::array<std::string_view, 3> TipLines(const TipSpec& tip, int viewMode) {
  std::array<std::string_view, 3> lines = tip.lines;
  // Works on a copy of the lines, so the table keeps its text. Mode 0 is the main size, where the
  // table's own line holds; only the first line is exchanged, as this tip has just one.
  if (tip.name == "PicM2" && viewMode != 0) lines[0] = kViewSizeMainText;
  return lines;
}

std::array<TipTextPlace, 3> TipTextPlaces(const TipSpec& tip) {
  // Tested by name before the heights: this note is 74 high like many ordinary tips and would
  // otherwise get the general places at the end, without its wider left margin of 30.
  if (tip.name == "TipNote") return {{{30, 20}, {31, 38}, {31, 56}}};
  if (tip.height == 40) return {{{20, 12}, {21, 30}, {21, 48}}};
  if (tip.height == 90) return {{{20, 20}, {21, 37}, {21, 54}}};
  return {{{20, 20}, {21, 38}, {21, 56}}};
}

int TipLineRoom(const TipSpec& tip, int line, int lineHeight) {
  // The index is not checked: line must be 0, 1 or 2.
  const TipTextPlace at = TipTextPlaces(tip)[size_t(line)];
  const int checkTop = tip.checkTop + 1, checkBottom = checkTop + 13;
  // The line and the check box share pixel rows when each starts above the other's end; merely
  // touching does not count.
  const bool besideCheck = at.y < checkBottom && at.y + lineHeight > checkTop;
  return (besideCheck ? tip.checkLeft - kTipCheckGap : tip.width - kTipFrameInset) - at.x;
}

// Clamping keeps the empty entry 0 and indices past the array out of reach: 0 gives scheme 1, 9
// gives scheme 4.
TipScheme TipSchemeColors(int scheme) { return kSchemes[std::clamp(scheme, 1, 4)]; }

int NextTipScheme(int current) { return current + 1 > 4 ? 1 : current + 1; }

// The two offsets add up to 31 pixels below the anchor: an anchorTop of 100 gives 131.
int DayBoxTipTop(float anchorTop) { return int(platform::CIntHalfEven(double(anchorTop) - 34 + 65)); }

std::optional<TipPlace> BackgroundTipPlace(float& anchorTop, float pointerX, int boxHeight, int boxWidth,
                                           int picture1Height) {
  // The left of 48 survives when the pointer is exactly at half the tip's width; the top is
  // replaced in both branches that go on to return a place.
  TipPlace place{45, 48};
  // Near the top there is no room above the pointer, so the tip gets a fixed place. This comes
  // before the bottom test, so a pointer between 20 and the tip's height gets a tip however low
  // the panel is.
  if (anchorTop > 20 && anchorTop < boxHeight) {
    // With a tip 74 high this applies to pointer positions above 20 and below 74.
    place.top = 25;
  } else if (anchorTop > picture1Height - (boxHeight + 10)) {
    // For a panel 480 high and a tip 74 high the limit is 480 - 84 = 396; from beyond that no tip
    // is given, and anchorTop is left unchanged.
    return std::nullopt;
  } else {
    // The cap comes after the bottom test, which must see the real pointer position. As anchorTop
    // is a reference, the caller's value changes too: 350 becomes 320.
    anchorTop = std::min(anchorTop, 320.0f);
    // The extra pixel keeps the tip clear of the pointer: at 200 a tip 74 high starts at 125 and
    // its last row is 198.
    place.top = int(platform::CIntHalfEven(double(anchorTop) - (boxHeight + 1)));
  }
  // Divided as a double so that an odd width keeps its half. For a width of 340 the middle is 170:
  // a pointer at 100 puts the tip at left 5, one at 200 at left 90.
  const double half = boxWidth / 2.0;
  if (pointerX < half)
    place.left = 5;
  else if (pointerX > half)
    place.left = 90;
  return place;
}

TipPlace TipPlaceInside(TipPlace place, int width, int height, int windowWidth, int windowHeight) {
  // A balloon 340 wide at left 90 in a window 400 wide moves to 60. If it is wider than the window
  // the inner maximum makes the limit 0, so its left edge stays in view instead of being pushed
  // out. A place already below the limit is not raised, even when it is negative.
  place.left = std::min(place.left, std::max(0, windowWidth - width));
  place.top = std::min(place.top, std::max(0, windowHeight - height));
  return place;
}

}  // namespace jyx
