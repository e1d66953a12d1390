// Pure decisions of the export windows, without a window: which style
// pictures view 1's export window composes and how, which buttons it shows
// or enables, the starting style, the JPEG dialog's sub-sampling entries and
// quality caption, the window's place, view 2's strip arithmetic.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jyx {

// ---- View 1's export window.

// Sizes (pixels) of view 1's boxes that the composers read.
struct View1BoxSizes {
  int PicHeadingWidth = 0, PicHeadingHeight = 0;
  int PicNameHeight = 0;
  int CalWidth = 0, CalHeight = 0;  // C: the vertical list, the quad overview or the month grid
  int Picture2Height = 0;
  int PicCalCenterWidth = 0, PicCalCenterHeight = 0;
  int PicLTBaseHeight = 0;
  int PicLTBakHeight = 0;
};

// Where a style composer takes one piece from.
enum class ComposeSource {
  HeadingFramed,  // view 1's heading picture with a black frame on its outermost pixels
  PicName,        // the screen from PicName's corner
  Calendar,       // the screen from C's corner
  Picture2,       // the screen from Picture2's corner
  PicCalCenter,   // the screen from PicCalCenter's corner
  PicLTBak,       // the screen from PicLTBak's corner
  PicLTBase,      // the screen from PicLTBase's corner
  Style1,         // the kept picture of style 1 (3, 4)
  Style3,
  Style4,
};

enum class ComposeOp { Copy, Frame, HLine, BandFill };

// One drawing step of a composer. Copy: the area srcW x srcH from (srcX,
// srcY) of the source to (x, y). Frame: a black box outline (x, y)-(x2, y2).
// HLine: a black line from (x, y) to (x2, y) inclusive. BandFill: the
// lavender band (x, y)-(x2, y2) filled, then outlined black.
struct ComposeStep {
  ComposeOp Op = ComposeOp::Copy;
  ComposeSource Source = ComposeSource::Style1;
  int x = 0, y = 0;
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  int x2 = 0, y2 = 0;
  bool operator==(const ComposeStep&) const = default;
};

// A composed style picture: its size and place in PicFileStyleBase, and the
// steps that fill it.
struct StylePlan {
  int Width = 0, Height = 0, Left = 0, Top = 0;
  std::vector<ComposeStep> Steps;
};

// The plan of style n (1..6). `composed` gives the sizes of the pictures
// composed before it (index = style); VertListOn frames styles 1 and 4.
StylePlan PlanStyle(int n, const View1BoxSizes& s, int VertListOn, const std::array<StylePlan, 7>& composed);

// The styles the load composes, in order: Main 1, 2, 3; Enhanced and Full
// 1, 2, 3, 4, 5, 6, or 3, 6 in the quad view.
std::vector<int> StylesComposed(int ViewMode, int QuadViewOn);

// Button numbers of view 1's export window in the order ButtonsOff visits
// them, with captions and places.
struct ExportButtonEntry {
  int Number;
  const char* Name;
  int Top;
  const char* NormalCaption;
  const char* LitCaption;
};
const std::array<ExportButtonEntry, 12>& View1ExportButtons();
const std::array<ExportButtonEntry, 6>& View2ExportButtons();

// Shown and enabled state of button 1..12 for a view-1 size and quad view.
struct ButtonState {
  bool Shown = true;
  bool Enabled = true;
};
ButtonState View1ButtonState(int number, int ViewMode, int QuadViewOn);

// The starting style: 3 in the quad view, else 1.
int StartingStyle(int QuadViewOn);
// The arrow's top for style n.
int ArrowTop(int style);
// Pic1's height for style n taken from a picture h high: h - 1 for style
// 2, else h - 2 (styles 1 and 3).
int OutputCopyHeight(int style, int pictureHeight);

// The window's left and top (twips) centred on the view's window (twips).
struct TwipPlace {
  int Left, Top;
};
TwipPlace CentreOn(int viewLeft, int viewTop, int viewWidth, int viewHeight, int ownWidth, int ownHeight);

// ---- View 2's export window.

// h = Picture1 height - 236; S = CopyCount x h + 4 x CopyCount - 4.
int CopyHeight(int picture1Height);
int StripHeight(int copyCount, int picture1Height);
// The scroll bar of the Multi preview: its maximum and whether it moves. One
// copy would give -10 (values running backwards): the bar is shown inert.
struct StripScroll {
  int Max = 0;
  bool Active = false;
};
StripScroll MultiScroll(int copyCount, int picture1Height);

// ---- The JPEG settings dialog.

// The sixteen entries of the sub-sampling list.
const std::array<std::string_view, 16>& SubSampleEntries();
// Luminance factors read from an entry: H its first character, V its third.
struct SamplingFactors {
  int H = 1, V = 1;
  bool operator==(const SamplingFactors&) const = default;
};
SamplingFactors FactorsOfEntry(std::string_view entry);
// "Quality: " followed by the value.
std::string QualityCaption(int value);

// The texts of the export windows.
inline constexpr std::string_view kSaveAsTitle = "Save As ...";
inline constexpr std::string_view kJpegFilter = "JPEG Files [*.jpg; *.jpeg]|*.jpg;*.jpeg|All Files [*.*]|*.*";
inline constexpr std::string_view kJpegDefaultExt = "*.jpg";
inline constexpr std::string_view kFileOutputHeading = "          File Output";
inline constexpr std::string_view kPrintOutputTip = "  Print Output Menu    ";
// "Can not load picture file", a line break, the path in double quotes, in
// the screen's code (the path by the file system's bytes).
std::string FileLoadErrorText(std::string_view path);

}  // namespace jyx
