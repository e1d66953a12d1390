/*
 * Works out the sizes, positions and drawing steps of the export windows as plain numbers and
 * text, and draws nothing itself. StylesComposed gives the order in which styles are planned, and
 * finished plans go back into PlanStyle through `composed`, because some styles are built from the
 * sizes of earlier ones. The steps of a plan are in painting order, so a later step covers an
 * earlier one. The other functions turn a button number, a style, a size or a list entry into a
 * result and keep no state beyond constant tables.
 */
#include "calendar/export/ExportLayout.h"

#include <cmath>

#include "platform/runtime/Files.h"

namespace jyx {

namespace {

// Halves go to the even neighbour, as every rounding of the export windows.
int roundEven(double v) { return int(std::nearbyint(v)); }

ComposeStep copy(ComposeSource src, int x, int y, int srcX, int srcY, int w, int h) {
  ComposeStep s;
  s.Op = ComposeOp::Copy;
  s.Source = src;
  s.x = x;
  s.y = y;
  s.srcX = srcX;
  s.srcY = srcY;
  s.srcW = w;
  s.srcH = h;
  return s;
}

// Source keeps its default Style1 here, which has no meaning for a shape; only Copy steps name a
// real source.
ComposeStep shape(ComposeOp op, int x, int y, int x2, int y2) {
  ComposeStep s;
  s.Op = op;
  s.x = x;
  s.y = y;
  s.x2 = x2;
  s.y2 = y2;
  return s;
}

}  // namespace

// Styles 2 and 4 read composed[1], style 5 reads composed[4] and style 6 reads composed[3], so
// those plans must be filled first; an empty slot counts as size 0. A number outside 1..6 gives an
// empty plan.
StylePlan PlanStyle(int n, const View1BoxSizes& s, int VertListOn, const std::array<StylePlan, 7>& composed) {
  StylePlan p;
  p.Top = 30;
  const StylePlan& p1 = composed[1];
  const StylePlan& p3 = composed[3];
  const StylePlan& p4 = composed[4];
  switch (n) {
    case 1:
      p.Width = s.CalWidth;
      p.Height = s.PicHeadingHeight + s.PicNameHeight + s.CalHeight;
      p.Steps.push_back(copy(ComposeSource::HeadingFramed, 0, 0, 0, 0, s.PicHeadingWidth, s.PicHeadingHeight));
      // Starts on the heading's last row, so the two pieces share one line. With a heading of 40
      // and a name box of 20, the name fills rows 39 to 57.
      p.Steps.push_back(
          copy(ComposeSource::PicName, 0, s.PicHeadingHeight - 1, 0, 0, s.CalWidth - 2, s.PicNameHeight - 1));
      // Reading from (1, 1) with two pixels less each way leaves out the calendar's outermost
      // pixels. With a calendar height of 300 it fills rows 58 to 355 of a picture 360 high.
      p.Steps.push_back(copy(ComposeSource::Calendar, 0, s.PicHeadingHeight + s.PicNameHeight - 2, 1, 1,
                             s.CalWidth - 2, s.CalHeight - 2));
      if (VertListOn == 1) {
        // Height - 5 is the last row the calendar copy reaches (355 of 360 in the example above),
        // so the frame closes directly on it.
        p.Steps.push_back(shape(ComposeOp::Frame, 0, 0, p.Width - 1, p.Height - 5));
        p.Steps.push_back(shape(ComposeOp::HLine, 0, 40, p.Width - 1, 40));
      }
      break;
    case 2:
      p.Width = p1.Width + 20;
      p.Height = p1.Height + 20;
      p.Steps.push_back(shape(ComposeOp::Frame, 0, 0, p.Width - 3, p.Height - 4));
      // The 20 extra pixels each way leave a margin of 10 around style 1.
      p.Steps.push_back(copy(ComposeSource::Style1, 10, 10, 0, 0, p1.Width, p1.Height));
      break;
    case 3:
      p.Width = s.PicCalCenterWidth;
      p.Height = s.Picture2Height + s.PicCalCenterHeight;
      p.Steps.push_back(copy(ComposeSource::Picture2, 0, 0, 0, 0, p.Width, p.Height));
      p.Steps.push_back(copy(ComposeSource::PicCalCenter, 0, s.Picture2Height, 0, 0, p.Width, p.Height));
      break;
    case 4:
      p.Width = p1.Width - 2;
      p.Height = p1.Height + s.PicLTBakHeight + 2;
      p.Steps.push_back(copy(ComposeSource::Style1, 0, 0, 0, 0, p1.Width, p1.Height));
      // Painted after style 1 and before PicLTBak: it covers the last five rows of style 1, and
      // its own last two rows are then covered by PicLTBak.
      p.Steps.push_back(shape(ComposeOp::BandFill, 0, p1.Height - 5, p1.Width - 3, p1.Height + 3));
      p.Steps.push_back(
          copy(ComposeSource::PicLTBak, 0, p1.Height + 2, 0, 0, p.Width, p.Height - (p1.Height + 2)));
      // This picture is two pixels narrower than style 1, which cuts off the right edge of style
      // 1's own frame, so the frame is drawn anew around the whole.
      if (VertListOn == 1) {
        p.Steps.push_back(shape(ComposeOp::Frame, 0, 0, p.Width - 1, p.Height - 1));
        p.Steps.push_back(shape(ComposeOp::HLine, 0, 40, p.Width - 1, 40));
      }
      break;
    case 5:
      p.Width = p4.Width + 20;
      p.Height = p4.Height + 20;
      p.Steps.push_back(shape(ComposeOp::Frame, 0, 0, p.Width - 1, p.Height - 1));
      p.Steps.push_back(copy(ComposeSource::Style4, 10, 10, 0, 0, p4.Width, p4.Height));
      break;
    case 6:
      p.Top = 20;
      p.Width = p3.Width;
      p.Height = p3.Height + s.PicLTBaseHeight;
      p.Steps.push_back(copy(ComposeSource::Style3, 0, 0, 0, 0, p3.Width, p3.Height));
      p.Steps.push_back(copy(ComposeSource::PicLTBase, 0, p3.Height, 0, 0, p.Width, p.Height - p3.Height));
      break;
    default:
      return {};
  }
  // Centres the picture on x = 215. A width of 301 gives 64.5, rounded to 64, and style 1 would
  // then stand at 65.
  p.Left = roundEven(215.0 - p.Width / 2.0) + (n == 1 ? 1 : 0);
  return p;
}

// ViewMode 0 is tested first, so it gives 1, 2, 3 even with QuadViewOn 1. In each list a style
// comes after the ones it is built from.
std::vector<int> StylesComposed(int ViewMode, int QuadViewOn) {
  if (ViewMode == 0) return {1, 2, 3};
  if (QuadViewOn == 1) return {3, 6};
  return {1, 2, 3, 4, 5, 6};
}

// ArrowTop takes styles 1 to 6 by position, so these must stay the first six rows, in order. Close
// has the lower number but stands below Exit.
const std::array<ExportButtonEntry, 12>& View1ExportButtons() {
  static const std::array<ExportButtonEntry, 12> table{{
      {1, "cmdFileStyle01", 90, "Style  1", "Style  1"},
      {2, "cmdFileStyle02", 111, "Style  2", "Style  2"},
      {3, "cmdFileStyle03", 132, "Style  3", "Style  3"},
      {4, "cmdFileStyle04", 153, "Style  4", "Style  4"},
      {5, "cmdFileStyle05", 174, "Style  5", "Style  5"},
      {6, "cmdFileStyle06", 195, "Style  6", "Style  6"},
      {7, "CmdSave", 300, "Save", "Save File"},
      {8, "ButPrintOutput", 321, "Print", "Print Output"},
      {9, "CmdHelp", 342, "Help", "Help"},
      {10, "CmdCancel", 363, "Cancel", "Cancel"},
      {11, "CmdClose", 405, "Close", "Close File Menu"},
      {12, "CmdExit", 384, "Exit", "Exit Program"},
  }};
  return table;
}

// Positions here do not match Number - 1, so a row has to be found by its Number.
const std::array<ExportButtonEntry, 6>& View2ExportButtons() {
  static const std::array<ExportButtonEntry, 6> table{{
      {7, "CmdSave", 20, "Save", "Save File"},
      {8, "ButPrintOutput", 41, "Print", "Print Output"},
      {9, "CmdHelp", 62, "Help", "Help"},
      {10, "CmdCancel", 83, "Cancel", "Cancel"},
      {11, "CmdClose", 125, "Close", "Close File Menu"},
      {12, "CmdExit", 104, "Exit", "Exit Program"},
  }};
  return table;
}

// With QuadViewOn 1 the style buttons left enabled are 3 and 6, the two styles composed for the
// quad view. Buttons 7 to 12 keep both defaults.
ButtonState View1ButtonState(int number, int ViewMode, int QuadViewOn) {
  ButtonState b;
  if (number >= 4 && number <= 6) b.Shown = ViewMode == 1 || ViewMode == 2;
  if (number == 1 || number == 2 || number == 4 || number == 5) b.Enabled = QuadViewOn != 1;
  return b;
}

int StartingStyle(int QuadViewOn) { return QuadViewOn == 1 ? 3 : 1; }

int ArrowTop(int style) { return style >= 1 && style <= 6 ? View1ExportButtons()[style - 1].Top : 90; }

int OutputCopyHeight(int style, int pictureHeight) { return pictureHeight - (style == 2 ? 1 : 2); }

// Rounds twice, first the centre and then the corner. A view at 0 of width 101 has its centre at
// 50, so an own width of 50 starts at 25, where a single rounding of 25.5 would give 26.
TwipPlace CentreOn(int viewLeft, int viewTop, int viewWidth, int viewHeight, int ownWidth, int ownHeight) {
  const int cx = roundEven(viewLeft + viewWidth / 2.0);
  const int cy = roundEven(viewTop + viewHeight / 2.0);
  return {roundEven(cx - ownWidth / 2.0), roundEven(cy - ownHeight / 2.0)};
}

int CopyHeight(int picture1Height) { return picture1Height - 236; }

int StripHeight(int copyCount, int picture1Height) {
  return copyCount * CopyHeight(picture1Height) + 4 * copyCount - 4;
}

StripScroll MultiScroll(int copyCount, int picture1Height) {
  if (copyCount < 1) return {};
  // Three copies with a picture height of 336 are 100 high each, the strip is 308, and the maximum
  // is 198.
  const int max = StripHeight(copyCount, picture1Height) - CopyHeight(picture1Height) - 10;
  if (max <= 0) return {0, false};
  return {max, true};
}

// FactorsOfEntry reads the first and third characters, so each entry must begin with digit, colon,
// digit; the bracketed words are ignored.
const std::array<std::string_view, 16>& SubSampleEntries() {
  static const std::array<std::string_view, 16> entries{
      "1:1  [Max Quality]", "1:2", "2:1", "2:2  [Default]", "1:3", "3:1", "2:3", "3:2",
      "3:3",                "1:4", "4:1", "2:4",            "4:2", "3:4", "4:3", "4:4  [Max Compress]",
  };
  return entries;
}

SamplingFactors FactorsOfEntry(std::string_view entry) {
  auto digit = [&](std::size_t i) {
    // A missing or non-digit character gives 0, not the struct's default of 1, so an empty entry
    // yields {0, 0}.
    if (i >= entry.size() || entry[i] < '0' || entry[i] > '9') return 0;
    return entry[i] - '0';
  };
  return {digit(0), digit(2)};
}

std::string QualityCaption(int value) { return "Quality: " + std::to_string(value); }

std::string FileLoadErrorText(std::string_view path) {
  return "Can not load picture file\r\n\"" + platform::PathShown(std::string(path)) + "\"";
}

}  // namespace jyx
