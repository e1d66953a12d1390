/*
 * Paints the pickers' popups, buttons and comparison panels at fixed pixel positions. For each
 * popup a Draw function lays out all rows, and the Highlight and Press functions then paint single
 * rows over that picture, so they need the same rows in the same order. Row numbers count from 1
 * while the vectors count from 0. Neighbouring rows share edge pixels, which is why a former row
 * is restored before the new one is lit and covered frame lines are redrawn after the fills.
 */
#include "calendar/view1/pickers/PickerPainters.h"

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/textscreens/CentrePanel.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/ui/ScreenCopy.h"

namespace jyx::view1 {

namespace t = view1texts;
using platform::LineMode;
using platform::RGB;

namespace {

// Row r starts at y = 16 * (r - 1), and n rows need 16 * n + 3 pixels: three rows give a height of
// 51 with the frame's bottom line at y 50.
constexpr int kRow = 16;

void rowText(platform::Canvas& box, double x, int r, std::string_view text, platform::Color fore) {
  box.SetFontName("Arial");
  box.SetFontSize(10);
  box.SetFontBold(true);
  box.SetFontItalic(false);
  box.SetForeColor(fore);
  box.SetCurrentX(x);
  box.SetCurrentY(kRow * (r - 1) + 1);
  box.Print(text);
}

// Drops the category at the start of the line; the popup shows it as the dot's colour instead.
std::string itemRowText(const RecentItemRow& row) { return ItemNameOfLine(row.shown); }

}  // namespace

void DrawRecentItemsPopup(AppState& app, platform::PictureBox& PicRecentItems, platform::PictureBox& PicPlanets,
                          const std::vector<RecentItemRow>& rows) {
  const int n = int(rows.size());
  PicRecentItems.SetHeight(kRow * n + 3);
  PicPlanets.SetHeight(kRow * n + 3);
  PicPlanets.Cls();
  PicRecentItems.SetBackColor(RGB(245, 245, 245));
  PicRecentItems.Cls();
  PicRecentItems.SetDrawWidth(1);
  PicRecentItems.Line(0, 0, 177, kRow * n + 2, kBlack, LineMode::Box);
  PicPlanets.SetDrawWidth(1);
  PicPlanets.Line(0, 0, 23, kRow * n + 2, kBlack, LineMode::Box);
  for (int r = 1; r <= n; ++r) {
    rowText(PicRecentItems, 7, r, itemRowText(rows[r - 1]), RGB(90, 90, 90));
    const int c = ItemCategoryOfLine(rows[r - 1].shown);
    PicPlanets.SetFillStyle(platform::FillStyle::Solid);
    // A category outside 1 to 10 gets a black dot, which keeps the index within the colours for 1
    // to 10.
    PicPlanets.SetFillColor(c >= 1 && c <= 10 ? app.colors.CategoryColors[c] : kBlack);
    PicPlanets.Circle(12, kRow * (r - 1) + 9, 5, kBlack);
    PicPlanets.SetForeColor(RGB(90, 90, 90));
  }
  PicRecentItems.Changed();
  PicPlanets.Changed();
}

void HighlightRecentItemRow(platform::PictureBox& box, const std::vector<RecentItemRow>& rows, int r, int lastRow) {
  const int n = int(rows.size());
  box.Line(0, 0, 177, kRow * n + 2, kBlack, LineMode::Box);
  if (lastRow >= 1 && lastRow <= n) {
    const int q = lastRow;
    // The fill runs to 16 * q + 2, two pixels into the next row, to wipe the lit row's lower edge:
    // for q = 2 it covers y 16 to 34. In the first and last rows it also covers part of the frame,
    // which is redrawn below.
    box.Line(1, kRow * (q - 1), 176, kRow * q + 2, RGB(245, 245, 245), LineMode::BoxFill);
    if (q == 1) box.Line(0, 0, 177, 0, kBlack);
    if (q == n) box.Line(0, kRow * q + 2, 177, kRow * q + 2, kBlack);
    rowText(box, 7, q, itemRowText(rows[q - 1]), RGB(90, 90, 90));
  }
  // The bottom margin and rows past the entries light nothing.
  if (r >= 1 && r <= n) {
    box.Line(1, kRow * (r - 1), 176, kRow * r + 1, RGB(220, 215, 255), LineMode::BoxFill);
    // An edge that falls on the frame stays black. With three rows, row 1 has its top at y 0 in
    // black and its bottom at y 18 in violet.
    box.Line(1, kRow * (r - 1), 177, kRow * (r - 1), r == 1 ? kBlack : RGB(170, 130, 210));
    box.Line(1, kRow * r + 2, 177, kRow * r + 2, r == n ? kBlack : RGB(170, 130, 210));
    rowText(box, 7, r, itemRowText(rows[r - 1]), RGB(90, 90, 90));
  }
  box.Changed();
}

void PressRecentItemRow(platform::PictureBox& box, const std::vector<RecentItemRow>& rows, int r) {
  const int n = int(rows.size());
  if (r < 1 || r > n) return;
  // The fill stops one pixel short of the lower edge, so the last row leaves the frame's bottom
  // line intact and draws none of its own. The text moves one pixel right. HighlightRecentItemRow
  // with this row as `lastRow` paints over the whole pressed look.
  box.Line(1, kRow * (r - 1) + 1, 176, kRow * r + 1, RGB(90, 250, 200), LineMode::BoxFill);
  box.Line(1, kRow * (r - 1), 177, kRow * (r - 1), r == 1 ? kBlack : RGB(90, 200, 160));
  if (r != n) box.Line(1, kRow * r + 2, 177, kRow * r + 2, RGB(90, 200, 160));
  rowText(box, 8, r, itemRowText(rows[r - 1]), RGB(90, 90, 90));
  box.Changed();
}

void DrawItemHeading(platform::PictureBox& PicHeading2, platform::Label& a, platform::Label& b, platform::Color back,
                     std::string_view left, std::string_view right) {
  // The fill covers the same rectangle as the frame, so the frame has to come second.
  PicHeading2.Line(0, 0, PicHeading2.ScaleWidth() - 1, PicHeading2.ScaleHeight() - 1, back, LineMode::BoxFill);
  PicHeading2.Line(0, 0, PicHeading2.ScaleWidth() - 1, PicHeading2.ScaleHeight() - 1, kBlack, LineMode::Box);
  a.SetCaption(left);
  b.SetCaption(right);
  b.SetVisible(true);
  PicHeading2.SetVisible(true);
  PicHeading2.Changed();
}

void DrawRecentNamesPopup(platform::PictureBox& box, const std::vector<NameRow>& rows) {
  const int n = int(rows.size());
  // Returns before touching the box, which keeps its former size and picture.
  if (n == 0) return;
  box.SetDrawWidth(1);
  box.SetBackColor(RGB(245, 245, 245));
  box.Cls();
  box.SetHeight(kRow * n + 3);
  box.Line(0, 0, 179, kRow * n + 2, RGB(245, 245, 245), LineMode::BoxFill);
  box.Line(0, 0, 179, kRow * n + 2, kBlack, LineMode::Box);
  for (int r = 1; r <= n; ++r) rowText(box, 7, r, rows[r - 1].shown, RGB(70, 70, 70));
  box.Changed();
}

void PressRecentNameRow(platform::PictureBox& box, const std::vector<NameRow>& rows, int r) {
  const int n = int(rows.size());
  if (r < 1 || r > n) return;
  box.SetDrawWidth(1);
  box.Line(1, kRow * (r - 1) + 1, 178, kRow * r + 1, RGB(150, 250, 200), LineMode::BoxFill);
  box.Line(1, kRow * (r - 1), 178, kRow * (r - 1), r == 1 ? kBlack : RGB(50, 170, 130));
  box.Line(1, kRow * r + 2, 178, kRow * r + 2, r == n ? kBlack : RGB(50, 170, 130));
  rowText(box, 7, r, rows[r - 1].shown, RGB(70, 70, 70));
  box.Changed();
}

void HighlightRecentNameRow(platform::PictureBox& box, const std::vector<NameRow>& rows, int r, int lastRow) {
  const int n = int(rows.size());
  if (lastRow >= 1 && lastRow <= n) {
    const int q = lastRow;
    box.Line(1, kRow * (q - 1), 178, kRow * q + 2, RGB(245, 245, 245), LineMode::BoxFill);
    if (q == 1) box.Line(0, 0, 179, 0, kBlack);
    if (q == n) box.Line(0, kRow * q + 2, 178, kRow * q + 2, kBlack);
    rowText(box, 7, q, rows[q - 1].shown, RGB(70, 70, 70));
  }
  if (r >= 1 && r <= n) {
    // Comes after the restore: moving from row 2 to row 3 lays the new fill over y 32 to 34, which
    // both rows cover. With r equal to `lastRow` the row ends up lit.
    box.Line(1, kRow * (r - 1), 178, kRow * r + 2, RGB(220, 215, 255), LineMode::BoxFill);
    box.Line(1, kRow * (r - 1), 179, kRow * (r - 1), r == 1 ? kBlack : RGB(170, 130, 210));
    box.Line(1, kRow * r + 2, 179, kRow * r + 2, r == n ? kBlack : RGB(170, 130, 210));
    rowText(box, 7, r, rows[r - 1].shown, RGB(70, 70, 70));
  }
  box.Changed();
}

void DrawPicCatSelButtons(AppState& app, platform::ControlArray<platform::PictureBox>& PicCatSel,
                          platform::PictureBox& PicCategorySelect) {
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 4; ++r) {
      // Numbers run down the columns: column 2, row 3 is button 7. Numbers without a control are
      // skipped.
      const int n = 4 * (c - 1) + r;
      if (!PicCatSel.Exists(n)) continue;
      platform::PictureBox& b = PicCatSel(n);
      const CatSelPlace place = CatSelButtonPlace(n, b.Width());
      b.Move(place.left, place.top, b.Width(), b.Height());
      app.buttons.ButtonPressed = 0;
      PaintCatSelButton(app, b, n, Face::Normal, CatSelButtonColors);
      b.SetVisible(true);
    }
  PicCategorySelect.Line(0, 0, PicCategorySelect.ScaleWidth() - 1, PicCategorySelect.ScaleHeight() - 1, kBlack,
                         LineMode::Box);
  PicCategorySelect.Changed();
}

void DrawEngravedHeading(platform::Canvas& box, int x, int y, std::string_view text) {
  box.SetFontName("Verdana");
  box.SetFontSize(11);
  box.SetFontBold(false);
  box.SetFontItalic(false);
  // Painted back to front: for a heading at (13, 10) the grey copy lands at (15, 12), the white
  // one at (14, 11) and the dark text on top at (13, 10).
  const struct {
    int dx;
    platform::Color c;
  } layers[] = {{2, RGB(230, 230, 230)}, {1, RGB(255, 255, 255)}, {0, RGB(60, 60, 60)}};
  for (const auto& l : layers) {
    box.SetForeColor(l.c);
    box.SetCurrentX(x + l.dx);
    box.SetCurrentY(y + l.dx);
    box.Print(text);
  }
}

void DrawCompareHeadings(platform::PictureBox& PicEmptyBox2, platform::PictureBox& PicEmptyBox3) {
  DrawEngravedHeading(PicEmptyBox2, 13, 10, t::CalendarComparison);
  DrawEngravedHeading(PicEmptyBox2, 270, 10, t::Calendar1Caption);
  PicEmptyBox2.SetVisible(true);
  DrawEngravedHeading(PicEmptyBox3, 270, 10, t::Calendar2Caption);
  PicEmptyBox3.SetVisible(true);
  PicEmptyBox2.Changed();
  PicEmptyBox3.Changed();
}

void SnapshotPanel(QWidget& source, platform::PictureBox& target, int left) {
  // Hidden before the grab, so that the target cannot appear in its own picture, and still hidden
  // on return: showing it is left to the caller.
  target.SetVisible(false);
  target.Move(left, 30, 372, 420);
  target.SetBorderStyle(platform::BorderStyle::None);
  target.SetBackColor(RGB(220, 220, 220));
  target.Cls();
  const QImage area = platform::GrabDisplayedArea(&source, 0, 0, 400, 500);
  target.PaintPicture(area, 0, 0);
  target.Changed();
}

}  // namespace jyx::view1
