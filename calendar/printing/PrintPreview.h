// The print dialogs' preview page without widgets: where the calendar
// picture lies on the 402 x 486 page that stands for the 8.5 x 11 in sheet,
// the placement in inches derived from it, the readout texts, the held
// value adjuster, the end-of-drag clamp, the slider and the corner stretch.
// The forms place their widgets from PrintDialogState::picture.
//
// Places and sizes of the page's boxes are held in whole twips (n/15 px),
// as the page's controls hold them; every rounding takes a half to the even
// neighbour.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "calendar/startup/SharedState.h"

namespace jyx::printing {

inline constexpr double SheetWidthInches = 8.5;
inline constexpr double SheetHeightInches = 11.0;
// The slider's track is 201 px high; its thumb travels 201 - 24 px.
inline constexpr double SliderTravel = 177.0;

// A place or size as the page's controls hold it: whole twips.
double Twips(double px);

// The value shown for an inch value: 2.54 times it in centimetres (single
// precision), rounded to two decimals.
float DisplayNumber(float inches, int unitIndex);
// The shortest decimal text of a shown value: "." as the point, no "0"
// before it below 1, no blanks (.75, 1.5, 6).
std::string ShownNumberText(float value);
std::string ReadoutText(float inches, int unitIndex);

// PictureAspect from the picture being printed; a picture without width or
// height keeps the aspect held.
void ReadAspect(PrintDialogState& s);

// The load's placement (and Default's): page scale, 1.0 / 1.25 / 6.0 in,
// the picture at top 44, left 59, 284 px wide on the 402 x 486 page; a
// picture too high for the page there is kept on it (KeepOnPage) and the
// placement follows it.
void SetDefaultPlacement(PrintDialogState& s);
// The load's other defaults: paper 1, inches, quality 4, page view.
void SetLoadDefaults(PrintDialogState& s);

// Re-derives one row of the inch placement (1 Top, 2 Left, 3 Width with
// the aspect and the Height) from the calendar picture's box, to two
// decimals, unless the value held already puts the box where it stands: a
// value the adjuster set (2.55 cm, 1.0039 in) stays as set, in either unit,
// until the picture moves along that row.
void DerivePlacementRow(PrintDialogState& s, int row);
// Re-derives the inch placement from the calendar picture's box: the three
// rows, each as DerivePlacementRow.
void UpdatePlacementReadout(PrintDialogState& s);
// The Position table's four values (Top, Left, Width, Height) in the units
// shown, from the inch values; DisplayValue ends holding the Height value.
std::array<std::string, 4> PlacementTexts(PrintDialogState& s);

// Applies a record's calendar-picture items: top, left and width; the
// height follows the picture's own proportions. The picture is then kept on
// the page by the page's margins (KeepOnPage); where that moved or resized
// it, items 4-7 are taken from the picture as it stands. Units and paper
// come from the record too, and the quality; the placement readout is
// re-derived.
void ApplyRecord(PrintDialogState& s, const PrintSettingsRecord& r);
// Record items 4-7 from the calendar picture; 10-13 from the added picture
// of the dialog that writes.
void TakeRecordPicture(PrintDialogState& s);
void TakeRecordAdded(PrintDialogState& s, const PreviewBox& added);
// The record to write: items as held, item 1 named `settingsName`.
PrintSettingsRecord RecordToWrite(const PrintDialogState& s, const std::string& settingsName);

// ---- Value adjuster ------------------------------------------------------

enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// One step of the adjuster of `row` (1 Top, 2 Left, 3 Width): 0.01 in the
// units shown, up for the left button, down for the right one, the last
// direction for another button. A step that a limit refuses changes
// nothing; one the page's margins cut short ends on them (KeepOnPage),
// and one they would undo entirely is refused. The result tells whether
// the placement changed.
bool AdjusterStep(PrintDialogState& s, int row, int button);

// The clock of a held adjuster: a reading in seconds, a chance for pending
// window events and a pause. Tests give a fake one.
struct AdjusterClock {
  virtual ~AdjusterClock() = default;
  virtual double now() = 0;
  virtual void runEvents() = 0;
  virtual void pause(double seconds) = 0;
};
// Steps at once, then after each step pauses by the time since the press:
// 0.5 s below 0.3 s, 0.1 s below 1.3 s, 0.01 s below 1.7 s, then 0.0025 s,
// with window events let run once before each pause. Ends after the pause
// in which `held` turned false (a release, or the dialog closing).
void RunHeldAdjuster(AdjusterClock& clock, const std::function<void()>& step,
                     const std::function<bool()>& held);

// ---- The page's margins ------------------------------------------------------

// The one rule by which the calendar picture is kept wholly on the page,
// whatever changed it: the slider's release, the held adjuster's steps, the
// end of a drag, Center, the stretch's release, a settings record, and the
// load's and Default's placement. The margins: top and left at least 5 px
// inside the page, the right edge at most 3 px inside (2 px where the width
// was what changed) and the foot at most 2 px; the picture at least one inch
// wide (47 px). `changed` names what was set, and so how the picture is
// brought back: its place moved, or its width cut with its top left corner
// kept (its height follows its proportions). Where the margins cannot hold
// it all, the right edge and the foot win.
enum class PageFit {
  Place,  // the place (the Top and Left rows, a drag, Center): moved back
  Width,  // the width (the Width row, the stretch): one inch at least, cut
          // back to what the right edge and the foot leave room for below
          // and right of its top left corner; moved up only where one inch
          // does not fit below its top
  Box,    // place and width from outside the dialog (a settings record, the
          // load's and Default's placement): made no wider than its left
          // edge leaves room for and no higher than the page's margins, then
          // moved inside them
};
// True when the rule moved or resized the picture.
bool KeepOnPage(PrintDialogState& s, PageFit changed);

// ---- Drag, centre, slider, stretch ------------------------------------------

// The end of a drag: the picture held inside the page by the page's
// margins (the place rule); the slider's fraction follows for rows 1 and 2.
void ClampDraggedPicture(PrintDialogState& s);
// Centres the picture across the page (the top stays).
void CenterPicture(PrintDialogState& s);
// The slider thumb's top for the fraction held.
double ThumbTopFor(double fraction);
// The thumb dragged to `thumbTop` (track pixels) sets the chosen row's
// value; false when the row has no slider (the thumb then stays).
bool SliderDrag(PrintDialogState& s, double thumbTop);
// The thumb released at `thumbTop`: clamps the picture into the page or
// snaps to the minimum; returns the thumb's top afterwards.
double SliderReleased(PrintDialogState& s, double thumbTop);

// Stretching by the bottom-right corner. A left press strictly inside the
// 20 x 20 square below and right of the corner starts a stretch (true).
bool StretchPress(PrintDialogState& s, double x, double y, int button);
void StretchMove(PrintDialogState& s, double x, double y);
void StretchReleased(PrintDialogState& s, int button);

// A click on the picture (or "Drag"): the selection frame and the stretch
// handle at the picture's corner come on, or go off when they were on.
void ToggleHandle(PrintDialogState& s);

// The added picture's box is no larger than the page can show. A picture
// placed at its own size: larger than the page, it is brought down to the
// page with its proportions kept (whole pixels).
void FitAddedToPage(PreviewBox& box, double pageWidth, double pageHeight);
// The added picture stretched by the pointer's travel from its press: each
// side grows on its own, up to the page's size; one that would turn
// negative keeps its size.
void StretchAdded(PreviewBox& box, double dx, double dy, double pageWidth, double pageHeight);

// The 100 % close-up: the picture at its own pixel size on a page of the
// preview area's size (442 x 525), centred across, its top the sheet's
// inches down at that page's scale.
PreviewBox CloseUpPlace(const PrintDialogState& s, double areaWidth, double areaHeight);

// ---- The printed page --------------------------------------------------------

struct InchRect {
  double x = 0, y = 0, width = 0, height = 0;
};
// Where a box of the preview page lands on the sheet, from its corner: its
// left and width at the page's inches across, its top at the inches down,
// and its height at the inches across as well, so that it keeps the
// proportions it has on the page (the page's pixels are not square: 402 /
// 8.5 across, 486 / 11 down).
InchRect SheetRectOf(const PreviewBox& box, double pageWidth, double pageHeight);

}  // namespace jyx::printing
