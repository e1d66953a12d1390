/*
 * Keeps the calendar picture's box in preview pixels and its placement in inches in step,
 * whichever of the two was changed. Dragging, the slider and the stretch change the box first and
 * then re-derive the inches; the adjuster sets the inches or the width and then the box.
 * KeepOnPage brings the box back inside the margins, and callers re-derive the inches when it has
 * moved something. All of it works on the one PrintDialogState passed in, whose preview page size
 * must be set first because the scales divide by it.
 */
#include "calendar/printing/PrintPreview.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx::printing {

namespace {

float round2(float v) { return static_cast<float>(platform::RoundDecimals(v, 2)); }
// A half goes to the even neighbour, so 46.5 becomes 46 and 47.5 becomes 48.
int wholePixels(double v) { return static_cast<int>(platform::CIntHalfEven(v)); }

// The page's margins (KeepOnPage): top and left at least kNearMargin
// inside; the right edge at most kRightMargin inside, or kWidthRightMargin
// where the width was what ran past it; the bottom at most kBottomMargin.
constexpr double kNearMargin = 5, kRightMargin = 3, kWidthRightMargin = 2, kBottomMargin = 2;

double right(const PreviewBox& b) { return b.left + b.width; }
double bottom(const PreviewBox& b) { return b.top + b.height; }

// Width in whole pixels, height from the aspect: the size the calendar
// picture is painted at.
void sizeFromWidth(PrintDialogState& s, double boxWidth) {
  // The box keeps its width in twips, but the height comes from the painted whole-pixel width.
  // With an aspect of 0.75, a width of 100.4 stays 100.4, is painted 100 wide and gets a height of
  // 75.
  s.picture.width = Twips(boxWidth);
  s.PreviewPictureWidth = wholePixels(s.picture.width);
  ReadAspect(s);
  s.PreviewPictureHeight = s.PictureAspect * static_cast<float>(s.PreviewPictureWidth);
  s.picture.height = Twips(s.PreviewPictureHeight);
}

void setOneInchWide(PrintDialogState& s) {
  // An inch of 47.294 px on the 402 px page becomes 709 twips, so the box is 47.267 px wide and is
  // painted 47 wide.
  sizeFromWidth(s, s.PagePixelsPerInchX);
  s.StretchHandleX = static_cast<float>(right(s.picture));
  s.StretchHandleY = static_cast<float>(bottom(s.picture));
  s.SelectionFrameShown = true;
  UpdatePlacementReadout(s);
  s.SliderFraction = static_cast<float>(s.picture.width / s.PreviewPageWidth);
}

}  // namespace

// 47.294 px is 709.41 twips, which rounds to 709 and comes back as 47.267 px. Boxes can be
// compared exactly elsewhere because both sides have gone through this rounding.
double Twips(double px) { return platform::RoundHalfEven(px * 15.0) / 15.0; }

// Unit 2 is centimetres and any other value shows inches. The conversion comes before the
// rounding, so 6 in shows as 15.24.
float DisplayNumber(float inches, int unitIndex) {
  const float v = unitIndex == 2 ? inches * 2.54f : inches;
  return round2(v);
}

std::string ShownNumberText(float value) {
  std::string t = platform::StrSingle(value);
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

std::string ReadoutText(float inches, int unitIndex) { return ShownNumberText(DisplayNumber(inches, unitIndex)); }

// The aspect is height over width: 800 x 600 gives 0.75. The guard also avoids a division by zero.
void ReadAspect(PrintDialogState& s) {
  if (s.outputWidth > 0 && s.outputHeight > 0)
    s.PictureAspect = static_cast<float>(s.outputHeight) / static_cast<float>(s.outputWidth);
}

void SetLoadDefaults(PrintDialogState& s) {
  s.UnitIndex = 1;
  s.PaperIndex = 1;
  s.PaperWidths[1] = 8.5f;
  s.PaperHeights[1] = 11.0f;
  s.CloseUpView = 0;
  s.QualityIndex = 4;
  s.PlacementRow = 0;
  s.SliderKeepOpen = 0;
  s.SelectionFrameShown = false;
  s.AdjusterHeld = 0;
  s.AdjusterPressed = 0;
  s.MouseHeld = 0;
  s.StretchActive = 0;
  SetDefaultPlacement(s);
}

void SetDefaultPlacement(PrintDialogState& s) {
  s.PictureTopInches = 1.0f;
  // Centred on the sheet: half of 8.5 less half of 6 gives 1.25 in.
  s.PictureLeftInches = round2(8.5f / 2 - 6.0f / 2);
  s.PictureWidthInches = 6.0f;
  ReadAspect(s);
  s.PictureHeightInches = round2(s.PictureAspect * s.PictureWidthInches);
  // The two scales differ, about 47.29 px an inch across and 44.18 down on the 402 x 486 page, so
  // a value along one axis must not be converted with the other's scale.
  s.PagePixelsPerInchX = s.PreviewPageWidth / 8.5f;
  s.PagePixelsPerInchY = s.PreviewPageHeight / 11.0f;
  s.InchesPerPixelX = 8.5f / s.PreviewPageWidth;
  s.InchesPerPixelY = 11.0f / s.PreviewPageHeight;
  s.PreviewPictureTop = wholePixels(s.PagePixelsPerInchY * s.PictureTopInches);
  s.PreviewPictureWidth = wholePixels(s.PagePixelsPerInchX * 6.0f);
  s.PreviewPictureHeight = s.PictureAspect * static_cast<float>(s.PreviewPictureWidth);
  s.PreviewPictureLeft = wholePixels(s.PagePixelsPerInchX * s.PictureLeftInches);
  s.picture = {static_cast<double>(s.PreviewPictureLeft), static_cast<double>(s.PreviewPictureTop),
               static_cast<double>(s.PreviewPictureWidth), Twips(s.PreviewPictureHeight)};
  // The inches are re-derived only if the picture had to be changed; otherwise the round values
  // set above stand, although the box was rounded to whole pixels.
  if (KeepOnPage(s, PageFit::Box)) UpdatePlacementReadout(s);
}

void DerivePlacementRow(PrintDialogState& s, int row) {
  // The row's inch value, the page's pixels an inch along it, and where the
  // box stands along it.
  const auto derive = [](float& inches, float pixelsPerInch, double boxPlace) {
    // The held value is put through the same conversion that places the box, and is replaced only
    // if it lands elsewhere. A top of 1.0 in lands on 44.2 px; with the box at 44, the value
    // becomes 44 / 44.18, which rounds to 1.0 again.
    if (Twips(pixelsPerInch * inches) != boxPlace) inches = round2(static_cast<float>(boxPlace) / pixelsPerInch);
  };
  switch (row) {
    case 1: derive(s.PictureTopInches, s.PagePixelsPerInchY, s.picture.top); break;
    case 2: derive(s.PictureLeftInches, s.PagePixelsPerInchX, s.picture.left); break;
    case 3:
      derive(s.PictureWidthInches, s.PagePixelsPerInchX, s.picture.width);
      ReadAspect(s);
      // The Height is recomputed even if the width value was kept, since the aspect may have
      // changed with the picture being printed.
      s.PictureHeightInches = round2(s.PictureAspect * s.PictureWidthInches);
      break;
    default: break;
  }
}

void UpdatePlacementReadout(PrintDialogState& s) {
  for (int row = 1; row <= 3; ++row) DerivePlacementRow(s, row);
}

std::array<std::string, 4> PlacementTexts(PrintDialogState& s) {
  const std::array<float, 4> inches{s.PictureTopInches, s.PictureLeftInches, s.PictureWidthInches,
                                    s.PictureHeightInches};
  std::array<std::string, 4> out;
  for (size_t i = 0; i < 4; ++i) {
    s.DisplayValue = DisplayNumber(inches[i], s.UnitIndex);
    out[i] = ShownNumberText(s.DisplayValue);
  }
  return out;
}

void ApplyRecord(PrintDialogState& s, const PrintSettingsRecord& r) {
  // The whole record is stored first, so that TakeRecordPicture below can overwrite its picture
  // items with the corrected box. In the other order the correction would be lost.
  s.record = r;
  s.picture.top = Twips(r.RecordPictureTop);
  s.picture.left = Twips(r.RecordPictureLeft);
  sizeFromWidth(s, r.RecordPictureWidth);
  if (KeepOnPage(s, PageFit::Box)) TakeRecordPicture(s);
  // A unit outside the two known ones is brought to the nearer: 0 becomes inches, 7 becomes
  // centimetres. The paper is set to 1 whatever the record holds.
  s.UnitIndex = std::clamp(r.UnitIndex, 1, 2);
  s.PaperIndex = 1;
  // Taken without a range check; QualityDpi answers nothing for a value outside 1 to 4, and the
  // printer's resolution then stays.
  s.QualityIndex = r.QualityIndex;
  UpdatePlacementReadout(s);
}

void TakeRecordPicture(PrintDialogState& s) {
  s.record.RecordPictureTop = static_cast<float>(s.picture.top);
  s.record.RecordPictureLeft = static_cast<float>(s.picture.left);
  s.record.RecordPictureWidth = static_cast<float>(s.picture.width);
  s.record.RecordPictureHeight = static_cast<float>(s.picture.height);
}

void TakeRecordAdded(PrintDialogState& s, const PreviewBox& added) {
  s.record.AddedPictureTop = static_cast<float>(added.top);
  s.record.AddedPictureLeft = static_cast<float>(added.left);
  s.record.AddedPictureWidth = static_cast<float>(added.width);
  s.record.AddedPictureHeight = static_cast<float>(added.height);
}

PrintSettingsRecord RecordToWrite(const PrintDialogState& s, const std::string& settingsName) {
  // The picture items are those last stored by TakeRecordPicture and TakeRecordAdded. A caller
  // must run these after the boxes change, or the earlier places are written.
  PrintSettingsRecord r = s.record;
  r.SettingsName = settingsName;
  r.PaperIndex = s.PaperIndex;
  r.UnitIndex = s.UnitIndex;
  r.QualityIndex = s.QualityIndex;
  return r;
}

// ---- Value adjuster ------------------------------------------------------

bool AdjusterStep(PrintDialogState& s, int row, int button) {
  if (button == LeftButton) s.AdjustDirection = 1.0f;
  else if (button == RightButton) s.AdjustDirection = -1.0f;
  const float dir = s.AdjustDirection;
  if (dir == 0 || row < 1 || row > 3) return false;
  s.PreviousDisplayValue = s.DisplayValue;
  // A reference, so the limits below read the box before the step, and the code after KeepOnPage
  // reads it where it ended.
  const PreviewBox& b = s.picture;
  const float pageW = s.PreviewPageWidth, pageH = s.PreviewPageHeight;

  float held = 0;  // the row's own value in the units shown
  bool refused = false;
  switch (row) {
    case 1:
      held = DisplayNumber(s.PictureTopInches, s.UnitIndex);
      refused = dir < 0 ? b.top <= 5 : bottom(b) > pageH - 3;
      break;
    case 2:
      held = DisplayNumber(s.PictureLeftInches, s.UnitIndex);
      // A step across is about 0.47 px. A right edge that KeepOnPage has put at 399 on the 402 px
      // page is already past 398.8, so the next step to the right is refused here.
      refused = dir < 0 ? b.left <= 5.5 : right(b) >= pageW - 3.2;
      break;
    default:
      // The width starts from the box rather than from the held inches, so the step continues from
      // what is on the page.
      s.PictureWidthInches = static_cast<float>(b.width) / s.PagePixelsPerInchX;
      held = DisplayNumber(s.PictureWidthInches, s.UnitIndex);
      refused = dir < 0 ? b.width <= s.PagePixelsPerInchX : right(b) >= pageW - 3.2;
      break;
  }
  if (refused) return false;
  // Copied after the direction and the previous value were set, so restoring it undoes the
  // placement but keeps those two.
  const PrintDialogState beforeStep = s;

  const float step = dir * 0.01f;
  float v = held + step;
  const float unrounded = v;
  v = round2(v);
  // If single precision swallowed the step, a second one is added so that the value shown moves.
  if (v == held) v = round2(v + step);
  // The inches stay unrounded: 2.55 cm is 1.0039 in. Rounded to 1.00 it would show as 2.54 again,
  // and the adjuster could not get past it.
  const float inches = s.UnitIndex == 2 ? v / 2.54f : v;
  switch (row) {
    case 1:
      s.PictureTopInches = inches;
      // This is the same product that DerivePlacementRow tests, so the value set here survives the
      // next readout update until the picture moves.
      s.picture.top = Twips(s.PagePixelsPerInchY * inches);
      s.SliderFraction = static_cast<float>(s.picture.top / pageH);
      break;
    case 2:
      s.PictureLeftInches = inches;
      s.picture.left = Twips(s.PagePixelsPerInchX * inches);
      s.SliderFraction = static_cast<float>(s.picture.left / pageW);
      break;
    default: {
      float widthInches = s.UnitIndex == 2 ? unrounded / 2.54f : unrounded;
      // A step down ends at one inch: the narrowest the dialog makes the
      // picture, as its slider and stretch do, and the narrowest the
      // settings record takes back.
      if (widthInches < 1.0f) {
        widthInches = 1.0f;
        v = DisplayNumber(1.0f, s.UnitIndex);
      }
      sizeFromWidth(s, widthInches * s.PagePixelsPerInchX);
      // Read back from the box, whose width was rounded to twips, so that the two agree: 6.01 in
      // gives 284.267 px and so 6.0106 in.
      s.PictureWidthInches = static_cast<float>(s.picture.width) / s.PagePixelsPerInchX;
      s.PictureHeightInches = round2(s.PictureAspect * s.PictureWidthInches);
      s.SliderFraction = static_cast<float>(s.picture.width / pageW);
      break;
    }
  }
  // The page's margins: a step they cut short ends on them, the placement
  // and the value shown taken from where the picture stands; one they undo
  // entirely is refused.
  if (KeepOnPage(s, row == 3 ? PageFit::Width : PageFit::Place)) {
    const PreviewBox& a = beforeStep.picture;
    // KeepOnPage compares with the box after the step, this test with the box before it. If they
    // are equal, the margins took the whole step back, and the inches and slider fraction are
    // restored too.
    if (b.left == a.left && b.top == a.top && b.width == a.width && b.height == a.height) {
      s = beforeStep;
      return false;
    }
    UpdatePlacementReadout(s);
    const std::array<float, 3> placed{s.PictureTopInches, s.PictureLeftInches, s.PictureWidthInches};
    v = DisplayNumber(placed[row - 1], s.UnitIndex);
    const std::array<double, 3> fractions{b.top / pageH, b.left / pageW, b.width / pageW};
    s.SliderFraction = static_cast<float>(fractions[row - 1]);
  }
  s.DisplayValue = v;
  return true;
}

void RunHeldAdjuster(AdjusterClock& clock, const std::function<void()>& step,
                     const std::function<bool()>& held) {
  const double pressed = clock.now();
  // Events run before the pause so that a release can be handled and seen by held(), which is
  // asked after the pause. A false answer ends the loop without another step.
  auto waitBand = [&](double seconds) {
    clock.runEvents();
    clock.pause(seconds);
    return held();
  };
  for (;;) {
    step();
    if (clock.now() - pressed < 0.3 && !waitBand(0.5)) return;
    // The time is read again after each pause, so one pass can wait in more than one band. If
    // stepping takes no time, the first step is followed by 0.5 s and then 0.1 s, and the second
    // step comes at 0.6 s.
    double e = clock.now() - pressed;
    if (e >= 0.3 && e < 1.3 && !waitBand(0.1)) return;
    e = clock.now() - pressed;
    if (e >= 1.3 && e < 1.7 && !waitBand(0.01)) return;
    e = clock.now() - pressed;
    if (e >= 1.7 && !waitBand(0.0025)) return;
  }
}

// ---- The page's margins ------------------------------------------------------

bool KeepOnPage(PrintDialogState& s, PageFit changed) {
  PreviewBox& b = s.picture;
  const PreviewBox before = b;
  const double pageW = s.PreviewPageWidth, pageH = s.PreviewPageHeight;
  const double rightMargin = changed == PageFit::Width ? kWidthRightMargin : kRightMargin;
  const double oneInch = wholePixels(s.PagePixelsPerInchX);
  // The aspect must be current before the height limits below use it, since a width that needs no
  // change never reaches sizeFromWidth.
  ReadAspect(s);
  // The widest whole-pixel width whose height, as the picture is painted,
  // ends at `foot` or above from `top`; never below one inch.
  const auto widestAbove = [&](double top, double foot, double widest) {
    // Without an aspect the picture has no height to limit, so only the width given counts.
    if (s.PictureAspect <= 0) return widest;
    // The division gives a first guess, and the loop takes off single pixels where rounding still
    // puts the foot too low. From top 5 to foot 484 at aspect 2, the guess is 239.
    double w = std::min(widest, std::floor((foot - top) / s.PictureAspect));
    while (w > oneInch && top + Twips(s.PictureAspect * static_cast<float>(w)) > foot) --w;
    return std::max(w, oneInch);
  };
  // The size is settled before the place, because the moves at the end use the final width and
  // height.
  switch (changed) {
    case PageFit::Place: break;
    case PageFit::Width: {
      // Cut back from the top left corner: to end 2 px inside the right
      // edge, and no lower than the foot's margin.
      double width = b.width;
      if (right(b) > pageW - kWidthRightMargin) {
        // The room is measured from the whole-pixel left: at 59.4 the width becomes 402 - 59 - 2 =
        // 341. The right edge is then still 0.4 px too far, and the move at the end brings the
        // left to 59.
        s.PreviewPictureLeft = wholePixels(b.left);
        width = wholePixels(pageW - s.PreviewPictureLeft - kWidthRightMargin);
      }
      // At top 44 and aspect 1.5, a width of 341 would end at 555.5, below 484, so it is cut to
      // 293 and ends at 483.5.
      if (b.top + Twips(s.PictureAspect * static_cast<float>(wholePixels(width))) > pageH - kBottomMargin)
        width = widestAbove(b.top, pageH - kBottomMargin, std::floor(width));
      // Compared with the inch in twips, so that a box of 47.267 px left by setOneInchWide passes
      // unchanged.
      if (width < Twips(s.PagePixelsPerInchX)) width = oneInch;
      if (width != b.width) sizeFromWidth(s, width);
      else s.PreviewPictureWidth = wholePixels(b.width);
      break;
    }
    case PageFit::Box: {
      // As wide as the margins leave room for from the left edge, and no
      // higher than they leave room for from the top margin to the foot's.
      const double left = std::max(b.left, kNearMargin);
      // Measured from the top margin rather than the picture's own top, since it can still be
      // moved up. At aspect 2 the default 284 px is cut to 239, which is 478 high, and its top
      // goes from 44 to 6.
      const double widest = widestAbove(kNearMargin, pageH - kBottomMargin, std::floor(pageW - kRightMargin - left));
      // A left edge beyond the page leaves negative room, and one inch then wins: at left 500 the
      // width becomes 47 and the left is moved to 352.
      const double width = std::max(std::min(b.width, widest), oneInch);
      if (width != b.width) sizeFromWidth(s, width);
      break;
    }
  }
  // The place: top and left first, then the right edge and the foot, so
  // that a picture larger than the margins ends on those.
  if (b.top < kNearMargin) b.top = kNearMargin;
  if (b.left < kNearMargin) b.left = kNearMargin;
  if (right(b) > pageW - rightMargin) b.left = Twips(pageW - rightMargin - b.width);
  if (bottom(b) > pageH - kBottomMargin) b.top = Twips(pageH - kBottomMargin - b.height);
  return b.left != before.left || b.top != before.top || b.width != before.width || b.height != before.height;
}

// ---- Drag, centre, slider, stretch ------------------------------------------

void ClampDraggedPicture(PrintDialogState& s) {
  PreviewBox& b = s.picture;
  KeepOnPage(s, PageFit::Place);
  if (s.PlacementRow == 1) s.SliderFraction = static_cast<float>(b.top / s.PreviewPageHeight);
  if (s.PlacementRow == 2) s.SliderFraction = static_cast<float>(b.left / s.PreviewPageWidth);
  // The held corner of the stretch handle is not updated by a drag; ToggleHandle reads it again
  // when the frame comes back on.
  s.SelectionFrameShown = false;
  UpdatePlacementReadout(s);
}

void CenterPicture(PrintDialogState& s) {
  s.SelectionFrameShown = false;
  // On the 402 px page a picture 284 px wide gets a left of 201 - 142 = 59.
  s.picture.left = Twips(s.PreviewPageWidth / 2 - s.picture.width / 2);
  KeepOnPage(s, PageFit::Place);
  UpdatePlacementReadout(s);
}

double ThumbTopFor(double fraction) { return SliderTravel * fraction; }

bool SliderDrag(PrintDialogState& s, double thumbTop) {
  if (s.PlacementRow < 1 || s.PlacementRow > 3) return false;
  // The inverse of ThumbTopFor: a thumb at 88.5 is half the travel and makes row 3 a width of 201
  // px. The margins are not applied during the drag, only in SliderReleased.
  const double fraction = thumbTop / SliderTravel;
  s.SliderFraction = static_cast<float>(fraction);
  switch (s.PlacementRow) {
    case 1: s.picture.top = Twips(s.PreviewPageHeight * fraction); break;
    case 2: s.picture.left = Twips(s.PreviewPageWidth * fraction); break;
    default: {
      // At least one pixel, so the box keeps a width while the thumb is at the top; the one-inch
      // minimum comes with the release.
      const double width = std::max(1.0, s.PreviewPageWidth * fraction);
      sizeFromWidth(s, platform::RoundDecimals(width, 3));
      break;
    }
  }
  UpdatePlacementReadout(s);
  return true;
}

double SliderReleased(PrintDialogState& s, double thumbTop) {
  const float pageW = s.PreviewPageWidth, pageH = s.PreviewPageHeight;
  PreviewBox& b = s.picture;
  // A thumb this near the top means the row's minimum. For the width that is 47 px, and the thumb
  // goes to 177 * 47 / 402, about 20.7, to match it.
  if (thumbTop < 2) {
    thumbTop = 2;
    switch (s.PlacementRow) {
      case 1: b.top = 5; break;
      case 2: b.left = 5; break;
      case 3:
        sizeFromWidth(s, wholePixels(s.PagePixelsPerInchX));
        thumbTop = ThumbTopFor(b.width / pageW);
        break;
      default: break;
    }
    UpdatePlacementReadout(s);
    s.SliderKeepOpen = -1;
    return thumbTop;
  }
  // The thumb follows the picture rather than the pointer, so it jumps back when the margins cut
  // the value short.
  auto placed = [&](double fraction) {
    s.SliderFraction = static_cast<float>(fraction);
    UpdatePlacementReadout(s);
    return ThumbTopFor(fraction);
  };
  switch (s.PlacementRow) {
    case 1:
      if (!KeepOnPage(s, PageFit::Place)) return thumbTop;
      s.SliderKeepOpen = -1;
      return placed(b.top / pageH);
    case 2:
      if (!KeepOnPage(s, PageFit::Place)) return thumbTop;
      s.SliderKeepOpen = -1;
      return placed(b.left / pageW);
    case 3:
      // A width cut back at the right edge or the foot, or brought up to
      // one inch, keeps the slider open; one inside the page leaves it as
      // it was.
      if (KeepOnPage(s, PageFit::Width)) s.SliderKeepOpen = -1;
      return placed(b.width / pageW);
    default:
      return thumbTop;
  }
}

bool StretchPress(PrintDialogState& s, double x, double y, int button) {
  // Cleared on every press, so one that misses the handle or uses another button also ends a
  // stretch still marked as active.
  s.MouseHeld = 0;
  s.StretchActive = 0;
  s.PointerMoved = 0;
  if (button != LeftButton) return false;
  s.StretchHandleX = static_cast<float>(right(s.picture));
  s.StretchHandleY = static_cast<float>(bottom(s.picture));
  if (x > s.StretchHandleX && x < s.StretchHandleX + 20 && y > s.StretchHandleY && y < s.StretchHandleY + 20) {
    s.MouseHeld = -1;
    s.StretchActive = -1;
    return true;
  }
  return false;
}

void StretchMove(PrintDialogState& s, double x, double y) {
  // The flags are set as -1 and tested for exactly that value, so another nonzero value would not
  // count as held.
  if (s.StretchActive != -1 || s.MouseHeld != -1) return;
  s.PointerMoved = -1;
  if (s.picture.width < s.PagePixelsPerInchX) setOneInchWide(s);
  if (x < 28 || x > s.PreviewPageWidth - 10 || y < 9.5 || y > s.PreviewPageHeight - 10) return;
  const double r = right(s.picture), bt = bottom(s.picture);
  // A pointer more than 30 px from the corner is ignored, and the picture waits until it comes
  // near again.
  if (x < r - 30 || x > r + 30 || y < bt - 30 || y > bt + 30) return;
  // Only x sets the width; the height follows from the aspect. The corner stays 5 px behind the
  // pointer: with the corner at 343 and x at 353, a width of 284 becomes 289, and a second move at
  // the same x adds nothing.
  const double width = platform::RoundHalfEven(s.picture.width + x - s.StretchHandleX - 5);
  sizeFromWidth(s, width);
  s.StretchHandleX = static_cast<float>(right(s.picture));
  s.StretchHandleY = static_cast<float>(bottom(s.picture));
  s.SelectionFrameShown = true;
  UpdatePlacementReadout(s);
}

void StretchReleased(PrintDialogState& s, int button) {
  // The right button leaves the stretch as it is. Another button than the left still gets the size
  // checks below, but the held flags stay.
  if (button == RightButton) return;
  if (button == LeftButton) {
    s.MouseHeld = 0;
    s.StretchActive = 0;
  }
  if (s.picture.width <= s.PagePixelsPerInchX) setOneInchWide(s);
  if (!KeepOnPage(s, PageFit::Width)) return;
  // Cut back at the foot: the handle and the slider follow the corner.
  s.StretchHandleX = static_cast<float>(right(s.picture));
  s.StretchHandleY = static_cast<float>(bottom(s.picture));
  s.SliderFraction = static_cast<float>(s.picture.width / s.PreviewPageWidth);
  UpdatePlacementReadout(s);
}

void ToggleHandle(PrintDialogState& s) {
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    return;
  }
  s.PreviewPictureWidth = wholePixels(s.picture.width);
  s.StretchHandleX = static_cast<float>(right(s.picture));
  s.StretchHandleY = static_cast<float>(bottom(s.picture));
  s.SelectionFrameShown = true;
}

void FitAddedToPage(PreviewBox& box, double pageWidth, double pageHeight) {
  if (box.width <= pageWidth && box.height <= pageHeight) return;
  // The smaller ratio makes both sides fit: 804 x 600 on 402 x 486 is halved to 402 x 300. The
  // lower bound of 1 keeps a very thin picture from rounding to nothing.
  const double scale = std::min(pageWidth / box.width, pageHeight / box.height);
  box.width = std::clamp(platform::RoundHalfEven(box.width * scale), 1.0, pageWidth);
  box.height = std::clamp(platform::RoundHalfEven(box.height * scale), 1.0, pageHeight);
}

void StretchAdded(PreviewBox& box, double dx, double dy, double pageWidth, double pageHeight) {
  // The travel is added to the box as passed, so travel counted from the press needs the box as it
  // stood then. A side may reach exactly zero, and RunPrintJob then leaves the picture out.
  if (box.width + dx >= 0) box.width = std::min(box.width + dx, pageWidth);
  if (box.height + dy >= 0) box.height = std::min(box.height + dy, pageHeight);
}

PreviewBox CloseUpPlace(const PrintDialogState& s, double areaWidth, double areaHeight) {
  const double w = s.outputWidth, h = s.outputHeight;
  // The left is negative for a picture wider than the area: 800 px in 442 gives -179, so its
  // middle is what shows.
  return {Twips(areaWidth / 2 - w / 2), Twips(areaHeight / 11 * s.PictureTopInches), w, h};
}

InchRect SheetRectOf(const PreviewBox& box, double pageWidth, double pageHeight) {
  // The height is divided by the page's width on purpose. A box of 201 x 201 px prints as 4.25 x
  // 4.25 in; by the page's height it would come out about 4.55 in high.
  return {box.left / pageWidth * SheetWidthInches, box.top / pageHeight * SheetHeightInches,
          box.width / pageWidth * SheetWidthInches, box.height / pageWidth * SheetWidthInches};
}

}  // namespace jyx::printing
