// View 2's load: the window is built at run time in a fixed order of
// phases, from the busy state and the placement to the first calendar and
// the person picture window. From the grid frame on, a phase that cannot do
// a step leaves that control as it was and the load goes on.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

#include "calendar/engine/Ephemeris.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/startup/Store.h"
#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"
#include "calendar/view2/inspector/InspectorRules.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using namespace view2;

// The phases depend on each other's results. The placement sets the width that the background and
// the reveal use, the title strip sets the grid's left edge for nearly all later phases, and the
// date caption corrects the displayed month before the date selector shows it. The window stays
// hidden until LoadPhaseReveal, and the first calendar is built only after all controls and
// pictures are in place.
void frmCalendar2::Form_Load() {
  LoadPhaseStart();
  LoadPhaseCopies();
  LoadPhasePlacement();
  ChangeBkgd();
  hide();
  LoadPhaseTitleStrip();
  LoadPhaseNatal();
  LoadPhaseTitleStripRest();
  LoadPhaseDateCaption();
  LoadPhaseMiniWheel();
  LoadPhaseGridFrame();
  LoadPhaseMenuBar();
  LoadPhaseDateSelector();
  LoadPhaseExtras();
  LoadPhaseWheelOptions();
  LoadPhaseInfoPanels();
  LoadPhaseReveal();
  LoadPhaseNamesAndLongTerm();
  LoadPhaseWheelBox();
  LoadPhaseWindowButtons();
  {
    // The wheel's pictures and the data panel's glyph sets come from one
    // start of the resource pack.
    const PackPictureBatch pictures(LoadPictureNames());
    LoadPhaseWheelPictures();
    LoadAvData();
    LoadPhaseClosing();
  }
  // Comes after the block so that the picture batch has already ended when the first calendar is
  // built.
  LoadPhaseBuild();
  LoadPhasePersonPicture();
}

// Sets the shared state the other phases and handlers rely on. Busy = 1 holds off the hover
// handlers that test it, and it stays set until LoadPhaseBuild has made the first calendar.
void frmCalendar2::LoadPhaseStart() {
  AppState& a = app();
  a.view.ActiveWindow = 2;
  a.prefs.View2Active = 1;
  a.view.Busy = 1;
  a.view2Cursor.PersonChanged = 0;
  a.tips.HoverArea = 0;
  // Styles a damaged Pref.qzv left outside their ranges are brought back
  // into them, so every painter and fetcher works on a style that exists.
  a.prefs.WheelStyle = ClampOption(a.prefs.WheelStyle, 1, 6);
  // For the zodiac and planet glyph styles 0 is a valid choice meaning off, so their ranges start
  // there. The wheel style has no such choice and starts at 1.
  a.prefs.ZodiacStyle = ClampOption(a.prefs.ZodiacStyle, 0, 8);
  a.prefs.PlanetGlyphStyle = ClampOption(a.prefs.PlanetGlyphStyle, 0, 4);
  a.prefs.AspectStyle = ClampOption(a.prefs.AspectStyle, 0, 3);
  a.prefs.ActivePlanetsOnly = ClampOption(a.prefs.ActivePlanetsOnly, 0, 1);
  hide();
  // A provisional size: LoadPhasePlacement sets height and width again from the pixel size of the
  // view.
  SetHeightTwips(8985);
  SetWidthTwips(12500);
  SetBackColor(RGB(0, 0, 0));
  SetupTipBox(a, View2TipWindows(), 2);
}

void frmCalendar2::LoadPhaseCopies() {
  // The copies of this run come back from their files. A copy whose file
  // cannot be read back is dropped and the later ones move up into its
  // place, their files and descriptions with them, so that the count, the
  // strip and the captions tell of the copies that are there.
  View2Layout& v = app().view2;
  for (int n = 1; n <= kMaxCopies; ++n) {
    if (!PicCopy.Exists(n)) PicCopy.Load(n, PicMultiCal);
  }
  // Returns only after the elements have been created, so PicCopy holds all its numbers even when
  // no copy was saved.
  if (v.CopyCount <= 0) return;
  // A stored count above the limit is cut down, so the loops never go past the elements created
  // above.
  const int held = std::min(v.CopyCount, kMaxCopies);
  int kept = 0;
  for (int n = 1; n <= held; ++n) {
    const QImage copy = platform::LoadPicture(platform::DataPath(CopyFileName(n)).string());
    if (copy.isNull()) continue;
    // With four copies of which file 2 is unreadable, 1 stays, 3 becomes 2 and 4 becomes 3.
    // Because kept is never larger than n, an entry is overwritten only after it has been read.
    // The picture itself is already in memory when its file is written under the new number.
    if (++kept != n) {
      v.CopyCaptions[kept] = v.CopyCaptions[n];
      v.CopyCaptions2[kept] = v.CopyCaptions2[n];
      v.CopyPictureNames[kept] = v.CopyPictureNames[n];
      v.CopyGridModes[kept] = v.CopyGridModes[n];
      platform::SavePicture(copy, platform::DataPath(CopyFileName(kept)).string());
    }
    PicCopy(kept).Move(0, 0, kCopyWidth, CopyHeight(540));
    PicCopy(kept).SetPicture(copy);
  }
  // Empties the places left over at the end. In the example that is number 4, which would
  // otherwise still show the description that has moved to 3.
  for (int n = kept + 1; n <= held; ++n) {
    PicCopy(n).ClearPicture();
    v.CopyCaptions[n].clear();
    v.CopyCaptions2[n].clear();
    v.CopyPictureNames[n].clear();
    v.CopyGridModes[n] = 0;
  }
  // The new count must be stored before the strip is measured and drawn, since both deal with the
  // copies that remain.
  v.CopyCount = kept;
  if (kept == 0) return;
  // The strip as it was saved while every copy came back; else drawn anew
  // from the copies that did.
  const QImage strip = kept == held ? platform::LoadPicture(platform::DataPath("Multical.bmp").string()) : QImage();
  PicMultiCal->Move(PicMultiCal->Left(), PicMultiCal->Top(), kCopyWidth, CopyStripHeight(540));
  // The strip is null either because a copy was dropped or because its own file could not be read.
  // Both cases lead to the same redrawing from the single copies.
  if (!strip.isNull()) {
    PicMultiCal->SetPicture(strip);
  } else {
    PicMultiCal->ClearPicture();
    PicMultiCal->SetBackColor(RGB(255, 255, 255));
    drawCopyStrip();
  }
}

// Decides where the window opens: a saved place of view 2 wins, then a requested restore, then the
// centre of the screen. Controls are measured in pixels and the window in twips, hence the
// conversions.
void frmCalendar2::LoadPhasePlacement() {
  AppState& a = app();
  WindowPositions& pos = a.places;
  a.view2.View2Width = 800;
  Picture1->hide();
  Picture1->Move(0, 0, a.view2.View2Width, 540);
  const int W = platform::PixelsToTwips(a.view2.View2Width), H = platform::PixelsToTwips(540);
  // Does nothing unless a place was saved. Besides moving the window it copies the place into the
  // View1 fields, which the restore branch reads.
  auto savedPlace = [&] {
    if (pos.View2PosSaved == 1) {
      SetTopTwips(pos.View2Top);
      SetLeftTwips(pos.View2Left);
      pos.View1Top = pos.View2Top;
      pos.View1Left = pos.View2Left;
    }
  };
  // Called before the branch so that a restore finds view 2's place in the View1 fields, and again
  // after it because the centring would otherwise override the saved place. With a saved top of
  // 3000 both branches end at 3000.
  savedPlace();
  if (program_.app.places.RestoreWindowPos == 1) {
    // The request counts once; clearing it keeps the next load from restoring again.
    program_.app.places.RestoreWindowPos = 0;
    SetTopTwips(pos.View1Top);
    SetLeftTwips(pos.View1Left);
  } else {
    // Half the screen less half the window. If the screen is 16200 twips high and the window 8100,
    // the top becomes 8100 - 4050 = 4050.
    SetTopTwips(platform::ScreenHeightTwips() / 2.0 - H / 2.0);
    SetLeftTwips(platform::ScreenWidthTwips() / 2.0 - W / 2.0);
  }
  savedPlace();
  // Records the place finally reached, whichever branch led to it, so the View1 fields are right
  // after centring too.
  pos.View1Top = TopTwips();
  pos.View1Left = LeftTwips();
  SetHeightTwips(H - 15);
  SetWidthTwips(W);
}

// Chooses the next texture, tiles it over Picture1 and draws the rounded border on top. It needs
// View2Width, so it cannot run before the placement.
void frmCalendar2::ChangeBkgd() {
  AppState& a = app();
  const TextureChoice t = NextTexture(a.prefs.FixedTextureOn, a.background.BackgroundTexture, a.prefs.SavedTexture);
  a.background.BackgroundTexture = t.BackgroundTexture;
  a.background.TextureName = t.TextureName;
  const auto& textures = program_.pictures.TexturePictures;
  // Entry 0 and numbers beyond the table are skipped, and Picture1 then keeps the background it
  // had.
  if (t.BackgroundTexture >= 1 && t.BackgroundTexture < int(textures.size()))
    TilePicture(*Picture1, textures[t.BackgroundTexture]);
  const int w = a.view2.View2Width;
  a.view2.RegionCornerSize = 30;
  Picture1->SetRoundRegion(0, 0, w, 535, 30, 30);
  struct Outline {
    int width, x1, y1, x2, y2, radius;
    platform::Color color;
  };
  // Three outlines, each further in and lighter than the one before. At a width of 800 they end at
  // x = 797, 795 and 794, which gives the edge a raised look.
  const Outline outlines[] = {{3, 1, 1, w - 3, 532, 14, RGB(120, 120, 120)},
                              {3, 3, 3, w - 5, 530, 14, RGB(160, 160, 160)},
                              {2, 5, 5, w - 6, 529, 12, RGB(190, 190, 190)}};
  for (const Outline& o : outlines) {
    Picture1->SetDrawWidth(o.width);
    DrawRoundRect(*Picture1, o.x1, o.y1, o.x2, o.y2, o.radius, o.color);
  }
  // Back to one pixel, because later lines on Picture1 would otherwise be drawn with the width of
  // the last outline.
  Picture1->SetDrawWidth(1);
  Picture1->SetRoundRegion(0, 0, w, 535, 30, 30);
}

void frmCalendar2::LoadPhaseTitleStrip() {
  AppState& a = app();
  // Sets the left edge that the later phases read as G; a phase moved ahead of this one would
  // place its controls from an old value.
  const int G = a.view2.View2GridLeft = 20;
  PicImageListShow->Move(305, 19, 61, 21);
  PicImageListShow->SetBackColor(RGB(255, 255, 255));
  PicImageListShow->SetPicture(program_.pictures.View1Picture5);
  FrameAll(*PicImageListShow);
  PicImageListShow->hide();
  for (platform::Label* l : {lblName, lblSpecific}) {
    l->SetFont(Arial(10));
    l->SetForeColor(RGB(70, 70, 70));
  }
  lblName->SetCaption(a.people.CurrentPerson.Name);
  lblName->SetToolTipText("  Left-Click for database or Right-Click for Recent Names Editor  ");
  lblSpecific->SetCaption(astroView().title);
  // The strip is divided without gaps: the title from 0 to 286, Picture4 from there to 524, and
  // Picture6 from there to 756.
  Picture2->Move(G, 29, 758, 40);
  Picture2->SetBackColor(RGB(215, 220, 255));
  Picture2->Line(0, 10, 758, 10, RGB(0, 0, 0));
  Picture2->Line(0, 30, 758, 30, RGB(0, 0, 0));
  Picture2->show();
  PicTitle->Move(0, 10, 286, 21);
  PicTitle->SetBackColor(RGB(215, 220, 255));
  Picture3->SetPicture(program_.pictures.View2Picture2);
  // The negative offset cuts off the left 58 pixels of the picture. Without a picture the plain
  // background colour remains.
  if (!program_.pictures.View2Picture2.isNull()) PicTitle->PaintPicture(program_.pictures.View2Picture2, -58, 0);
  // Frames are given by their last pixel, not by their size, so a box of 286 by 21 is framed to
  // 285, 20. The same holds for the other frames in this load.
  Frame(*PicTitle, 0, 0, 285, 20);
  PicTitle->show();
  Picture4->Move(286, 11, 238, 19);
  DrawHorizGradient1(*Picture4, 1, 0, 0, 238, 19, 1, 4);
  Picture4->Line(237, 0, 237, 20, RGB(0, 0, 0));
  Picture4->show();
}

// Works out the natal positions before the wheel phases and the first hover, since the natal spoke
// is drawn from them.
void frmCalendar2::LoadPhaseNatal() { ComputeNatalPositions(app()); }

void frmCalendar2::LoadPhaseTitleStripRest() {
  AppState& a = app();
  lblName->Move(7, 1, 200, 18);
  lblName->SetCaption(a.people.CurrentPerson.Name);
  lblName->show();
  Picture6->Move(524, 11, 232, 19);
  DrawHorizGradient1(*Picture6, 1, 0, 0, 231, 19, 1, 2);
  Picture6->show();
  FrameAll(*Picture2);
  lblSpecific->Move(7, 1, 245, 18);
  lblSpecific->show();
}

void frmCalendar2::LoadPhaseDateCaption() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  PicCalMonth2->Move(G + 104, 68, 182, 23);
  PicCalMonth2->SetBackColor(RGB(238, 238, 238));
  FrameAll(*PicCalMonth2);
  PicCalMonth2->show();
  CalMonth2->Move(7, 3, 172, 23);
  CalMonth2->SetForeColor(RGB(110, 110, 110));
  CalMonth2->SetFont(Arial(11));
  CalMonth2->SetBorder(false);
  // The displayed date through the checked converters: a month that is no
  // month of the range becomes today's month clamped into the range.
  const platform::DateParts today = platform::Today();
  // Year and month are corrected together and stored through ShowYear and ShowMonth, so the date
  // selector and the first calendar start from the same month as this caption.
  const DisplayMonth d = CheckedDisplayMonth(program_.ephemeris.range, a.date.DisplayedYear, a.date.DisplayedMonth,
                                             today.year, today.month);
  if (d.replaced) {
    a.date.ShowYear(d.year);
    a.date.ShowMonth(d.month);
  }
  // The month is used as an index into the names, so it is held to 1 to 12 even after the check; a
  // 0 would show the first month.
  const int m = std::clamp(a.date.DisplayedMonth, 1, 12);
  a.view2Cursor.MonthCaption = a.words.MonthNames[m];
  CalMonth2->SetCaption(DateCaption(a.prefs.LongTermView, a.view2Cursor.MonthCaption, a.date.DisplayedYear));
  CalMonth2->show();
}

void frmCalendar2::LoadPhaseMiniWheel() {
  const int G = app().view2.View2GridLeft;
  // The picture is scaled to the control, so its own size does not change the layout.
  ImgMiniWheel->SetStretch(true);
  ImgMiniWheel->SetBorder(true);
  ImgMiniWheel->Move(G, 68, 105, 63);
  ImgMiniWheel->SetPicture(program_.pictures.View2Picture3);
  ImgMiniWheel->show();
}

// Builds the fixed part of the grid from top to bottom. The elements of the control arrays are
// created only if they do not exist yet, so a second load reuses them.
void frmCalendar2::LoadPhaseGridFrame() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  // Neighbouring boxes overlap by one pixel so that their frames fall on one line. The caption box
  // ends at 68 + 23 = 91 and this one starts at 90; it ends at 114 and the moon heading starts at
  // 113.
  PicCategoryHead->Move(G + 104, 90, 182, 24);
  PicCategoryHead->SetBackColor(RGB(215, 220, 255));
  Frame(*PicCategoryHead, 0, 0, 181, 23);
  PicCategoryHead->show();
  lblMultiCategoryHead->Move(7, 3, 202, 20);
  lblMultiCategoryHead->SetFont(Arial(10));
  lblMultiCategoryHead->SetForeColor(RGB(0, 0, 0));
  lblMultiCategoryHead->SetCaption("Basic Items");
  lblMultiCategoryHead->show();

  // The left edge 124 equals G + 104 for G = 20. It is written as a number, so it does not follow
  // a change of View2GridLeft as the headings above do.
  PicMultiBak->Move(124, 132, 182, 201);
  Frame(*PicMultiBak, 0, 0, 181, 200);
  for (int k = 1; k <= 10; ++k) {
    if (!PictureMulti.Exists(k)) PictureMulti.Load(k, PicMultiBak);
    platform::PictureBox& row = PictureMulti(k);
    // Rows are 21 high but set 20 apart, so they share borders. The tenth starts at 180 and ends
    // at 201, exactly the height of PicMultiBak.
    row.Move(0, 20 * (k - 1), 182, 21);
    row.show();
    DrawPlanetHorizGradient(a, row, k, 0, 0, 184, 21, 1, 4);
    if (!lblMultiCategory.Exists(k)) lblMultiCategory.Load(k, &row);
    platform::Label& l = lblMultiCategory(k);
    l.SetCaption(a.words.CategoryNames[k]);
    l.Move(7, 2, 170, 20);
    l.SetFont(Arial(10));
    l.show();
  }
  PicMultiBak->show();

  PicMoonHead->Move(G + 104, 113, 182, 20);
  PicMoonHead->SetBackColor(RGB(220, 220, 220));
  Frame(*PicMoonHead, 0, 0, 181, 19);
  PicMoonHead->SetFillStyle(platform::FillStyle::Solid);
  PicMoonHead->SetFillColor(RGB(255, 255, 255));
  // The white disc is drawn first and the grey one over it, two pixels to the right, which leaves
  // a white crescent on the left. The order of the two circles therefore matters. The disc at 65
  // stays whole.
  PicMoonHead->Circle(12, 9, 5, RGB(0, 0, 0));
  PicMoonHead->SetFillColor(RGB(160, 160, 160));
  PicMoonHead->Circle(14, 9, 4, RGB(0, 0, 0), std::nullopt, std::nullopt, 1.2);
  PicMoonHead->SetFillColor(RGB(255, 255, 255));
  PicMoonHead->Circle(65, 9, 5, RGB(0, 0, 0));
  // Filling is switched off again so that later shapes on this heading are drawn as outlines only.
  PicMoonHead->SetFillStyle(platform::FillStyle::Transparent);
  struct Legend {
    platform::Label* label;
    int left, width, caption;
  };
  for (const Legend& m : {Legend{lblMoon1, 21, 35, 1}, Legend{lblMoon2, 74, 80, 2}}) {
    m.label->Move(m.left, 1, m.width, 18);
    m.label->SetFont(Arial(10));
    m.label->SetForeColor(RGB(70, 70, 70));
    m.label->SetCaption(a.words.View2Captions[m.caption]);
    m.label->show();
  }
  PicMoonHead->show();

  // Takes the same rectangle as the moon heading and stays hidden. LoadPhaseClosing shows it in
  // the long-term view when the astro view is off.
  PicHead2->Move(G + 104, 113, 182, 20);
  PicHead2->SetBackColor(RGB(240, 240, 240));
  FrameAll(*PicHead2);
  PicHead2->hide();

  for (int k = 1; k <= 10; ++k) {
    if (!SymbolPic2.Exists(k)) SymbolPic2.Load(k, SymbolBak);
    SymbolPic2(k).hide();
  }
  SymbolBak->show();
  if (a.prefs.AstroViewOn == 1) DrawPlanetGlyph2();

  for (int k = 1; k <= 10; ++k) {
    if (!PlanetBox.Exists(k)) PlanetBox.Load(k, Picture1);
    platform::PictureBox& box = PlanetBox(k);
    // The name boxes line up with the category rows: box 1 is at 132, where PicMultiBak begins,
    // and box 10 is at 312.
    box.Move(G + 20, 112 + 20 * k, 85, 21);
    box.SetBackColor(a.colors.CategoryColors[k]);
    PrintAt(box, 10, 2, a.words.PlanetNames[k], Arial(10), RGB(80, 80, 80));
    Frame(box, 0, 0, 84, 20);
    box.show();
  }
  PicVerticalPlanets->hide();
  DrawVerticalPlanets();
  // Only the place and the height are set here; the width is kept as it was. The three date
  // headings take the heights of the boxes to their left, so the lines run on across the grid.
  PicDayLetter->Move(G + 285, 90, PicDayLetter->Width(), 24);
  // The cells' elements must exist before the keyboard is given to one of them just below.
  for (int k = 1; k <= 10; ++k) {
    if (!PictureMulti2.Exists(k)) PictureMulti2.Load(k, Picture1);
    if (!PictureMulti3.Exists(k)) PictureMulti3.Load(k, Picture1);
  }
  // Opened, the window gives the keys to the grid row of the category
  // shown: its key handler steps the cells.
  SetKeyControl(&PictureMulti2(std::clamp(a.date.SelectedCategory, 1, 10)));
  PicDayNumber->Move(G + 285, 68, PicDayNumber->Width(), 23);
  PicMoonphase->Move(G + 285, 113, PicMoonphase->Width(), 20);
  for (platform::PictureBox* end : {PicCalEnd, PicCalEnd2}) {
    // From 68 with a height of 265 the strips end at 333, the lower edge of the category rows (132
    // + 201).
    end->Move(end->Left(), 68, end->Width(), 265);
    end->SetBackColor(RGB(215, 220, 255));
  }
}

// Places the eight buttons from one table, in two columns 84 apart and four rows 27 apart. At 85
// by 28 each button overlaps the next by one pixel.
void frmCalendar2::LoadPhaseMenuBar() {
  AppState& a = app();
  PicMenu->hide();
  PicMenu->Move(609, 390, 169, 109);
  PicMenu->SetBackColor(RGB(220, 220, 220));
  struct Item {
    MenuButton b;
    int left, top, caption;
    const char* tip;
  };
  const Item items[] = {{MenuButton::Back, 0, 0, 3, "  Previous Month  "},
                        {MenuButton::Next, 84, 0, 4, "  Next Month  "},
                        {MenuButton::File, 0, 27, 5, "  File Output  "},
                        {MenuButton::Name, 84, 27, 6, "  Get Name from Database  "},
                        {MenuButton::Help, 0, 54, 7, "  Help  "},
                        {MenuButton::Main, 84, 54, 8, "  Main Calendar  "},
                        {MenuButton::Astro, 0, 81, 22, ""},
                        {MenuButton::Quit, 84, 81, 10, "  Exit from program  "}};
  for (const Item& it : items) {
    platform::PictureBox* button = menuButton(it.b);
    button->Move(it.left, it.top, 85, 28);
    ButVG1(*button, 85, 28);
    platform::Label* label = menuLabel(it.b);
    label->Move(15, 6, 70, 24);
    label->SetFont(Arial(10));
    // Months cannot be stepped in the long-term view in the same way, so the two arrows are
    // greyed. This changes the colour only; the label keeps its hint and its handlers.
    const bool grey = (it.b == MenuButton::Back || it.b == MenuButton::Next) && a.prefs.LongTermView == 1;
    label->SetForeColor(grey ? RGB(130, 130, 130) : RGB(70, 70, 70));
    // The text of this button depends on the view that is on, so it comes from astroView() and not
    // from the word table. The title in the strip is set from the same look, which keeps the two
    // in agreement.
    if (it.b == MenuButton::Astro) {
      const view2::AstroViewLook look = astroView();
      label->SetCaption(look.button);
      label->SetToolTipText(look.switchTip);
      lblSpecific->SetCaption(look.title);
    } else {
      label->SetCaption(a.words.View2Captions[it.caption]);
      label->SetToolTipText(it.tip);
    }
    label->show();
  }
  // Shown in a loop of their own, after every button has been painted and labelled.
  for (const Item& it : items) menuButton(it.b)->show();
  PicMenu->show();
}

// Builds the year arrows, the current-date field, the month table and the hidden year list. All of
// them start from the displayed year and month that LoadPhaseDateCaption has already checked.
void frmCalendar2::LoadPhaseDateSelector() {
  AppState& a = app();
  PicMenuDate->Move(368, 390, 230, 109);
  PicMenuDate->SetBackColor(RGB(220, 220, 220));
  PicYearSelect->Move(0, 0, 59, 82);
  PicYearSelect->show();
  PicYearNext->Move(0, 0, 59, 28);
  PicYearNext->SetToolTipText("  Next Year  ");
  // YearArrowHover is set to match the arrow about to be painted, 1 for next and 0 for back, so it
  // must be changed before each call of YearHLoff.
  a.view2Buttons.YearArrowHover = 1;
  YearHLoff(*PicYearNext, true);
  PicYearNext->show();
  PicYear->Move(0, 27, 59, 28);
  paintPicYear(RGB(195, 225, 250));
  PicYear->show();
  lblYear->Move(0, 6, 59, 28);
  lblYear->SetAlignment(platform::Alignment::Center);
  lblYear->SetFont(Arial(10));
  lblYear->SetForeColor(RGB(50, 50, 50));
  lblYear->SetCaption(std::to_string(a.date.DisplayedYear));
  lblYear->show();
  PicYearBack->Move(0, 54, 59, 28);
  PicYearBack->SetToolTipText("  Previous Year  ");
  a.view2Buttons.YearArrowHover = 0;
  YearHLoff(*PicYearBack, false);
  PicYearBack->show();
  PicYearRange2->Move(368, 147, 59, 298);
  // The first year of the list is computed before the list is painted, from the range of the
  // ephemeris and the displayed year.
  yearListTop = YearListTopYear(program_.ephemeris.range, a.date.DisplayedYear);
  paintYearList();
  PicYearRange2->hide();
  PicYearRangeBut->hide();
  // Both flags are cleared to agree with the list being hidden above.
  a.view2Buttons.YearRangeOpen = 0;
  a.view2Buttons.YearArrowDown2 = 0;
  PicYearRangeBut->Move(0, 0, 59, 28);
  PicYearRangeBut->SetBackColor(a.colors.HoverColor);
  Frame(*PicYearRangeBut, 0, 0, 58, 27);
  PicYearRangeBut->SetPictureFromImage();
  PicCurrent->Move(0, 81, 59, 28);
  paintPicCurrent(RGB(205, 240, 250));
  PicCalendar->Move(11, 5, 37, 18);
  PicCalendar->SetPicture(program_.pictures.View2Picture1);
  PicCalendar->SetToolTipText("  Current Date  ");
  PicCalendar->show();
  PicCurrent->show();
  PicMonthSelect->Move(58, 0, 172, 109);
  // A month of 0 becomes 1, so MonthCell is asked for a cell that exists. The row and column must
  // be stored before paintMonthSelect draws the table.
  a.view2.PickedMonth = std::max(1, a.date.DisplayedMonth);
  const Cell c = MonthCell(a.view2.PickedMonth);
  a.view2.MonthSelectRow = c.row;
  a.view2.MonthSelectCol = c.col;
  paintMonthSelect();
  PicMonthSelect->show();
  PicMenuDate->show();
}

void frmCalendar2::LoadPhaseExtras() {
  AppState& a = app();
  PicExtras->Move(259, 390, 98, 109);
  PicExtras->SetBackColor(RGB(225, 225, 225));
  FrameAll(*PicExtras);
  const int tops[] = {0, 27, 54};
  platform::PictureBox* toggles[] = {Pic2MoonAsp, Pic2PlusAsp, PicLTTbutton};
  // The toggles are numbered from 1 in the paint routines, hence i + 1 for an array counted from
  // 0.
  for (int i = 0; i < 3; ++i) {
    toggles[i]->Move(0, tops[i], 98, 28);
    paintOptionFace(i + 1, Face::Normal);
    paintOptionIndicator(i + 1);
    toggles[i]->show();
  }
  Pic2MoonAsp->SetToolTipText("  Include Moon aspects (on/off)  ");
  Pic2PlusAsp->SetToolTipText("  Show two or more aspects only (on/off)  ");
  PicLTTbutton->SetToolTipText("  Display Long-Term influences  (on/off)  ");
  PicButtonCopy->SetToolTipText("  Copy calendar ( F1: Info )  ");
  PicButtonWheel->SetToolTipText(
      "  Show chartwheel (toggle on/off) or right-click to cycle through wheel styles");
  if (a.prefs.WheelStyle == 0) a.prefs.WheelStyle = 1;
  // Both buttons are put into the fourth slot, at 3 x 27 = 81. They never show together, because
  // their visibility below is set by opposite tests of AstroViewOn.
  for (int k : {9, 4}) {
    platform::PictureBox* b = optionButton(k);
    b->Move(0, 81, 98, 28);
    b->SetBackColor(RGB(220, 235, 255));
    paintOptionFace(k, Face::Normal);
    paintOptionIndicator(k);
  }
  PicButtonWheel->setVisible(a.prefs.AstroViewOn == 1);
  PicButtonCopy->setVisible(a.prefs.AstroViewOn != 1);
  PicExtras->show();
}

void frmCalendar2::LoadPhaseWheelOptions() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  PicWheelOptions->Move(152, 390, 108, 109);
  PicWheelOptions->setVisible(a.prefs.AstroViewOn != 0);
  PicZodiacStyle->SetToolTipText("  Change zodiac sign style in chart wheel (0 = off)  right-click to go back     ");
  PicPlanetStyle->SetToolTipText("  Change planet glyph style in chartwheel (0 = off)  right-click to go back  ");
  PicAspectStyle->SetToolTipText("  Change aspect style in chartwheel  ");
  PicActive->SetToolTipText("  Show only the planets which are involved in aspects ( Toggle on/off )  ");
  // Options 5 to 8 fill the panel from the top, at 0, 27, 54 and 81.
  for (int k = 5; k <= 8; ++k) {
    optionButton(k)->Move(0, 27 * (k - 5), 108, 28);
    paintOptionFace(k, Face::Normal);
    paintOptionIndicator(k);
    optionButton(k)->show();
  }
  PlanetBox2->Move(G + 20, 343, 85, 21);
  PlanetBox2->SetFont(Arial(8));
  PlanetBox2->SetForeColor(RGB(100, 100, 100));
  PlanetBox2->SetBackColor(a.colors.CategoryColors[1]);
  PlanetBox2->hide();
  // The blank cover goes to the left of PlanetBox2 and is placed from its position, so PlanetBox2
  // has to be moved first.
  PicGlyphHide1->Move(PlanetBox2->Left() - 20, PlanetBox2->Top(), 21, 21);
  // The planet glyph's slot, the same place: the long-term progression rows
  // show the box in the Basic Items View too, where the blank cover hides it.
  SymbolPic3->Move(PlanetBox2->Left() - 20, PlanetBox2->Top(), 21, 21);
  PicGlyphHide1->SetBackColor(RGB(215, 220, 255));
  Frame(*PicGlyphHide1, 0, 0, 20, 20);
  PicGlyphHide1->hide();
  PlanetPics->Move(G, 363, 105, 139);
  PlanetPics->hide();
  ImgPlanet->SetStretch(false);
  ImgPlanet->Move(21, 0, 64, 64);
  ImgPlanet->show();
  // The symbol stays hidden until a category is hovered; in the astro view the category handler
  // shows it with its picture.
  ImgSymbol->SetStretch(false);
  ImgSymbol->Move(21, 70, 64, 64);
  ImgSymbol->hide();
  ShowAstroViewWhileLoading();
  SymbolBak->show();
}

// Lays out the area under the grid and hides most of it until a hover or a day fills it. The
// raising loop near the end fixes which control covers which: each raise goes in front of those
// before it, so the last one, PicGlyphHide1, covers SymbolPic3, which has the same place.
void frmCalendar2::LoadPhaseInfoPanels() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  PicText->Move(G + 104, 343, 392, 40);
  PicText->hide();
  lblPicText1->show();
  lblPicText2->show();
  PicXtraItems->Move(G + 104, 382, 392, 120);
  Frame(*PicXtraItems, 0, 0, 391, 119);
  PicXtraItems->hide();
  for (int k = 1; k <= 4; ++k) {
    if (!LblXtraItem.Exists(k)) LblXtraItem.Load(k, PicXtraItems);
    platform::Label& l = LblXtraItem(k);
    // Four columns 95 apart: the fourth starts at 292 and ends at 382, inside the panel's 392.
    l.Move(7 + 95 * (k - 1), 3, 90, 122);
    l.SetForeColor(RGB(50, 50, 50));
    l.SetFont(Arial(10));
    l.SetWordWrap(true);
    l.show();
  }
  // No row is 0, so the first category hovered passes the guard and fills the panel.
  a.view2Cursor.LastDetailRow = 0;
  PicDayColorMeaning->Move(G + 495, 343, 208, 40);
  PicDayColorMeaning->hide();
  lblDayColorMeaning1->Move(7, 3, 208, 17);
  lblDayColorMeaning2->Move(7, 21, 208, 20);
  for (platform::Label* l : {lblDayColorMeaning1, lblDayColorMeaning2}) {
    l->SetFont(Arial(10));
    l->SetForeColor(RGB(0, 0, 0));
    l->show();
  }
  PicMixedRate->Move(G + 702, 343, 56, 40);
  PicMixedRate->hide();
  FillBox(*PicMixedRate, 0, 1, 55, 38, RGB(255, 255, 255));
  // The scale is drawn after the white box and before the frame. SetPictureFromImage then makes
  // the finished drawing the control's picture, as the background for what is drawn later.
  for (int i = 1; i <= 10; ++i) PicMixedRate->Line(5 * i, 0, 5 * i, 39, RGB(150, 150, 150));
  PicMixedRate->Line(0, 20, 55, 20, RGB(60, 60, 60));
  Frame(*PicMixedRate, 0, 0, 55, 39);
  PicMixedRate->SetPictureFromImage();
  const int tops[] = {388, 428, 468};
  platform::PictureBox* rows[] = {PicDayAspectView, PicDayAspectView2, PicDayAspectView3};
  for (int i = 0; i < 3; ++i) {
    // The sum is 19 + 392 + 85 + 170 + 34 + 38 = 738, so a row starting at 40 ends at 778, flush
    // with the title strip. It reads the widths of PicText and PlanetBox2, which must have been
    // placed by then.
    const int W = 19 + PicText->Width() + PlanetBox2->Width() + 170 + 34 + 38;
    rows[i]->Move(G + 20, tops[i], W, 35);
    rows[i]->SetFont(Arial(8));
    rows[i]->hide();
  }
  // Placed relative to the first aspect row, so that row must be moved before. The result is left
  // 20, top 343 and width 758.
  PicAVBak1->Move(PicDayAspectView->Left() - 20, PicDayAspectView->Top() - 45, PicDayAspectView->Width() + 20, 55);
  PicAVBak1->SetBackColor(RGB(215, 220, 255));
  PicAVBak1->hide();
  PicAVBak2->Move(PicDayAspectView->Left() - 19, PicDayAspectView->Top() - 20, 103, 53);
  PicAVBak2->SetBackColor(RGB(215, 220, 255));
  PicAVBak2->hide();
  PicGlyphHide1->hide();
  for (platform::PictureBox* s : {SymbolPic4, SymbolPic5, SymbolPic6}) s->Move(s->Left(), s->Top(), 17, 17);
  for (platform::PictureBox* s : {SymbolPic3, SymbolPic4, SymbolPic5, SymbolPic6, AspectPic4, AspectPic5, AspectPic6})
    s->hide();
  // The stacking of the information area, front to back.
  for (platform::PictureBox* p : {PicAVBak1, PicText, PlanetBox2, PicDayColorMeaning, PicMixedRate, PicDayAspectView,
                                  PicDayAspectView2, PicDayAspectView3, SymbolPic3, SymbolPic4, SymbolPic5, SymbolPic6,
                                  AspectPic4, AspectPic5, AspectPic6, PicXtraItems, PicExtras, PicMenuDate, PicMenu,
                                  PlanetPics, PicWheelOptions, PicAVBak2, PicGlyphHide1})
    p->raise();
  SetBackColor(RGB(200, 200, 200));
}

// Opens the window like a blind in 20 steps of 0.02 seconds. The visible height grows from 5
// pixels (1% of 535, rounded) to 514 at i = 96, and the last region sets the full 535.
void frmCalendar2::LoadPhaseReveal() {
  AppState& a = app();
  const int w = a.view2.View2Width;
  a.view2.RegionCornerSize = 30;
  for (int i = 1; i <= 96; i += 5) {
    platform::WaitWithoutInput(0.02);
    // The region is cut before show(), so the window never appears at its full height first.
    SetRoundRegion(1, 1, w, int(platform::RoundHalfEven(i / 100.0 * 535)), 30, 30);
    show();
    Picture1->show();
  }
  SetRoundRegion(1, 1, w, 535, 30, 30);
}

void frmCalendar2::LoadPhaseNamesAndLongTerm() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  a.recent.RecentNameRowHeight = 16;
  a.recent.RecentNamesMax = 22;
  // The width follows Picture4: 238 + 2 = 240. It is read back into RecentNamesWidth, and the two
  // lists are made one pixel narrower.
  PicRecentNames1->Move(G + 285, 59, Picture4->Width() + 2, PicRecentNames1->Height());
  a.recent.RecentNamesWidth = PicRecentNames1->Width();
  PicRecentNames1->SetBackColor(RGB(245, 245, 245));
  PicRecentNames1->hide();
  // The lists start at the height of a single row, and the row height is the same as in the recent
  // names popup.
  LstEditRecentNames->Move(G + 285, 59, a.recent.RecentNamesWidth - 1, 16);
  LstEditRecentNames->SetBackColor(RGB(255, 245, 200));
  LstEditRecentNames->SetForeColor(RGB(70, 70, 70));
  LstEditRecentNames->SetFont(Arial(10));
  LstEditRecentNames->SetMultiSelect(platform::MultiSelect::Extended);
  LstEditRecentNames->SetItemHeight(a.recent.RecentNameRowHeight);
  LstEditRecentNames->hide();
  LstNamesDB->Move(G + 285, 59, a.recent.RecentNamesWidth - 1, 16);
  LstNamesDB->SetBackColor(RGB(225, 230, 255));
  LstNamesDB->SetForeColor(RGB(70, 70, 90));
  LstNamesDB->SetFont(Arial(10));
  LstNamesDB->SetItemHeight(a.recent.RecentNameRowHeight);
  LstNamesDB->hide();
  loadRecentNames(a);
  a.view2Cursor.RecentNamesShown = a.recent.RecentNamesCount;
  // The list is emptied before it is filled, so a repeated load does not double the names. They
  // are stored from 1, and the leading blank sets them off from the edge.
  LstEditRecentNames->Clear();
  for (int n = 1; n <= a.recent.RecentNamesCount; ++n) LstEditRecentNames->AddItem(" " + a.recent.RecentNames[n]);

  PicLTback->hide();
  PicLThead->hide();
  PicLTback->Move(G + 729, 68, 29, 265);
  PicLTback->SetBackColor(RGB(215, 220, 255));
  Frame(*PicLTback, 0, 0, 28, 264);
  // Paints over the left side of the frame with the background colour, leaving its topmost pixel,
  // so the strip looks joined to the grid.
  PicLTback->Line(0, 1, 0, 265, RGB(215, 220, 255));
  PicLThead->Move(0, 0, 29, 65);
  PicLThead->SetBackColor(RGB(240, 240, 240));
  Frame(*PicLThead, 0, 0, 28, 64);
  PicLThead->Line(0, 22, 29, 22, RGB(0, 0, 0));
  PicLThead->Line(0, 45, 29, 45, RGB(0, 0, 0));
  PicLThead->Line(14, 45, 14, 65, RGB(0, 0, 0));
  PrintAt(*PicLThead, 8, 26, "LT", Arial(9), RGB(100, 100, 100));
  PrintAt(*PicLThead, 4, 47, "T", Arial(9, false), RGB(100, 100, 100));
  PrintAt(*PicLThead, 18, 47, "P", Arial(9, false), RGB(100, 100, 100));
  for (int i = 1; i <= 10; ++i) {
    for (auto* arr : {&PicLTTmonth, &PicLTPmonth}) {
      if (!arr->Exists(i)) arr->Load(i, PicLTback);
      platform::PictureBox& b = (*arr)(i);
      // Two columns 15 wide, at 0 and 14, share the middle line. The first field is at 64 inside a
      // strip placed at 68, so it lies at 132 like category row 1; the tenth ends at 265, the
      // strip's height.
      b.Move(arr == &PicLTTmonth ? 0 : 14, 64 + 20 * (i - 1), 15, 21);
      b.SetBackColor(RGB(255, 255, 255));
      Frame(b, 0, 0, 14, 20);
      b.show();
    }
  }
}

// Places the wheel and brings it to the front while it is still hidden; LoadPhaseWheelPictures
// shows it once its picture is complete.
void frmCalendar2::LoadPhaseWheelBox() {
  AppState& a = app();
  PicWheelAV1->Move(a.view2.View2GridLeft, 90, 245, 243);
  PicWheelAV1->SetFillStyle(platform::FillStyle::Transparent);
  PicWheelAV1->hide();
  // In front of the planet name column and the left of the headings.
  PicWheelAV1->raise();
  PicMultiBak->show();
  // The rows are painted and waiting events handled before the pictures are loaded. Busy is still
  // 1 at this point, so hovers that test it do nothing.
  PicMultiBak->Refresh();
  platform::DoEvents();
  paintOptionIndicator(2);
  paintOptionIndicator(4);
  paintOptionIndicator(3);
}

void frmCalendar2::LoadPhaseWindowButtons() {
  PicFormControl->Move(745, 9, 33, 17);
  PicFormControl->SetBackColor(RGB(230, 230, 230));
  for (int k = 1; k <= 2; ++k) {
    if (!PicFormControlBut.Exists(k)) PicFormControlBut.Load(k, PicFormControl);
    // Two buttons of 17 that overlap by one pixel fill the width of 33.
    PicFormControlBut(k).Move(k == 1 ? 0 : 16, 0, 17, 17);
    PicFormControlBut(k).SetToolTipText(k == 1 ? "  Minimize  " : "  End program  ");
    paintFormControlBut(k, RGB(235, 235, 235));
    PicFormControlBut(k).show();
  }
  PicFormControl->hide();
}

// Lists in advance what the batch has to bring: the pictures of the chosen styles plus the glyph
// sets of the data panel. A picture fetched inside the batch's block in Form_Load should also be
// named here. Set 5 is the one LoadPhaseWheelPictures asks for.
std::vector<std::string> frmCalendar2::LoadPictureNames() {
  const PictureTables& pics = program_.pictures;
  std::vector<std::string> names = StylePictureNames(app().prefs, pics);
  for (const auto& set : {namesFrom(pics.PlanetGlyphNames[5]), namesFrom(pics.SignGlyphNames),
                          namesFrom(pics.AspectGlyphNames)})
    names.insert(names.end(), set.begin(), set.end());
  return names;
}

void frmCalendar2::LoadPhaseWheelPictures() {
  AppState& a = app();
  PictureTables& pics = program_.pictures;
  FetchWheelPicture(a.prefs, pics);
  // Style 0 means no zodiac ring, so nothing is fetched and the image list is left alone.
  if (a.prefs.ZodiacStyle > 0) {
    FetchZodiacPicture(a.prefs, pics);
    ImgLstZodiacs.Clear();
    // A picture that failed to load is not added; the list then stays empty after the Clear above.
    if (!pics.ZodiacPicture.isNull()) ImgLstZodiacs.Add(pics.ZodiacPicture);
    ImgLstZodiacs.SetMaskColor(RGB(255, 255, 255));
  }
  if (a.prefs.PlanetGlyphStyle > 0) {
    FetchPlanetPictures(a.prefs, pics);
    a.wheel.GlyphSize = planetGlyphSize(pics, a.prefs.PlanetGlyphStyle);
    a.view2Cursor.GlyphSize2 = a.wheel.GlyphSize;
    // The offset is half the glyph size, rounded up for 17 and 15: 9 and 8. Smaller glyphs use 7.
    // A size of 16, or one above 17, keeps the offset that was set before.
    if (a.wheel.GlyphSize == 17)
      a.wheel.GlyphOffset = 9;
    else if (a.wheel.GlyphSize == 15)
      a.wheel.GlyphOffset = 8;
    else if (a.wheel.GlyphSize < 15)
      a.wheel.GlyphOffset = 7;
    // The tables count from 1, so entry 0 is left out of the list. The images are put into
    // ImgLstGlyphs now because the table is filled with another set further down.
    FillGlyphList(ImgLstGlyphs, {pics.PlanetGlyphPictures.begin() + 1, pics.PlanetGlyphPictures.end()},
                  a.wheel.GlyphSize);
  }
  // Every glyph style composes the same resting wheel: the wheel picture, the
  // zodiac ring, the natal ring and the inner disc (the ring is not left out
  // when the glyphs are off: the natal dots stand in for them).
  RebuildWheelBase();
  if (a.prefs.AstroViewOn == 1) PicWheelAV1->show();
  PicVerticalPlanets->show();
  if (a.prefs.AstroViewOn == 1) DrawPlanetGlyph2();

  PicAvData->Move(a.view2.View2GridLeft, 337, 758, 171);
  PicAvData->hide();
  prepareAvData();
  const std::vector<QImage> glyphs = fetchPackPictures(namesFrom(pics.PlanetGlyphNames[5]));
  // From here on the size is that of the data panel's glyphs. It may change only after the wheel
  // has been composed above with the size of the chosen style.
  a.wheel.GlyphSize = a.view2Cursor.GlyphSize2 = 15;
  // A glyph the pack did not produce is drawn as nothing: its planet's row
  // shows no glyph rather than another style's or planet's picture.
  for (int k = 1; k <= 10; ++k) pics.PlanetGlyphPictures[k] = size_t(k - 1) < glyphs.size() ? glyphs[k - 1] : QImage();
  FillGlyphList(ImgLstGlyphsAvData, {pics.PlanetGlyphPictures.begin() + 1, pics.PlanetGlyphPictures.end()}, 15);
}

// Draws the empty table of the data panel, which is 758 by 171: white ground, frame, row lines and
// the shaded column.
void frmCalendar2::prepareAvData() {
  PicAvData->ClearPicture();
  PicAvData->SetBackColor(RGB(255, 255, 255));
  Frame(*PicAvData, 0, 0, 757, 170);
  // Lines every 17 pixels, from 17 down to 170, separate the ten rows in the left 245 pixels.
  for (int k = 1; k <= 10; ++k) PicAvData->Line(0, 17 * k, 245, 17 * k, RGB(0, 0, 0));
  DrawHorizGradient2(*PicAvData, 1, 245, 1, 305, 168, 1, 4);
  // Shades every other row over the general gradient. Row 3 starts at 17 x 3 - 16 = 35 and is 15
  // high, which leaves the line above it free.
  for (int k = 1; k <= 9; k += 2) DrawHorizGradient2(*PicAvData, 2, 245, 17 * k - 16, 304, 15, 1, 4);
}

// Makes the visible controls agree with the view that is on. It runs after the wheel phase because
// that phase shows PicVerticalPlanets in either view, and here it is hidden again when the astro
// view is off.
void frmCalendar2::LoadPhaseClosing() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  PicButtonCopy->hide();
  if (a.prefs.AstroViewOn == 0) {
    for (platform::PictureBox* row : {PicDayAspectView, PicDayAspectView2, PicDayAspectView3})
      row->Move(G + 20, row->Top(), PicText->Width() + PlanetBox2->Width() + 261, row->Height());
    PicHead2->hide();
    lblMultiCategoryHead->show();
    if (a.prefs.LongTermView == 1) PicHead2->show();
    for (platform::PictureBox* p : {PicWheelAV1, PicVerticalPlanets, PicWheelOptions, PicButtonWheel, SymbolPic3})
      p->hide();
    DrawPlanetGlyph2();
    // Hidden after DrawPlanetGlyph2, so that the symbols are drawn but not seen in this view.
    for (int k = 1; k <= 10; ++k) SymbolPic2(k).hide();
    PicButtonCopy->show();
  } else {
    PicButtonWheel->show();
  }
  lblCmdAstro->SetCaption(astroView().button);
  lblSpecific->SetCaption(astroView().title);
}

// Builds the first calendar, releases the view for input and puts the keyboard cursor on its
// starting cell.
void frmCalendar2::LoadPhaseBuild() {
  AppState& a = app();
  platform::DoEvents();
  // DoEvents can let the user close the window, so the flag is tested right after it and no
  // calendar is built for a window that is going away.
  if (closing) return;
  // The flag is up only around the build, and Busy is cleared after it. Hover handlers that test
  // Busy therefore stay quiet until the grid is complete.
  loadKeepsBusy = true;
  Create_Calendar2();
  loadKeepsBusy = false;
  a.view.Busy = 0;
  // Opened with the keys on the category grid (its key control), the window
  // has its keyboard cursor in the grid, on the first row and on the day
  // (or month) the grid's cursor was last on, the first one until then:
  // the arrow keys step the cells at once. The row's category panel is
  // drawn by the first key, as the pointer's coming into the row draws it.
  View2Cursor& c = a.view2Cursor;
  c.AstroDayShown = 1;
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
  a.date.SelectedCategory = 1;
  c.LastDetailRow = 0;
  // The remembered day is fitted to the month now shown, for instance a 31 carried over to a month
  // of 30 days. Both cursor fields get the same value, so the cursor starts with no move pending.
  c.CursorDayPrev = c.CursorDay = ClampCursorDay(c.CursorDayPrev, a.date.DaysInMonth);
  c.CursorColumn = std::clamp(c.CursorColumn, 1, 12);
  // The main window may not exist, so the pointer is tested before it is used.
  if (a.prefs.MaximizeMainWindow == 1 && program_.mainWindow) {
    program_.mainWindow->SetWindowState(platform::WindowState::Maximized);
  }
}

void frmCalendar2::LoadPhasePersonPicture() {
  AppState& a = app();
  // With the picture switched off the call is still made, with false, and the path and the placing
  // are skipped.
  if (a.prefs.NamePictureShown != 1) {
    program_.windows.showNamePicture(program_, false);
    return;
  }
  // The path and the name are stored before the picture window is shown at the end.
  a.view2Cursor.NamePicturePath =
      NamePictureFile(platform::ProgramFolder().string(), a.people.CurrentPerson.Name);
  a.view2Cursor.NameBeforeEdit = a.people.CurrentPerson.Name;
  WindowPositions& pos = a.places;
  // Done once, as long as the picture window has no place. The calendar moves right by 1600 twips
  // first, because the picture's place is measured from its new position: from a left edge of 4000
  // it goes to 5600, and the picture to 5600 - 3620 = 1980. The two offsets are kept alongside.
  if (pos.NamePicturePlaced == 0) {
    pos.NamePicturePlaced = 1;
    SetLeftTwips(LeftTwips() + 1600);
    pos.NamePictureTop = TopTwips() - 400;
    pos.NamePictureLeft = LeftTwips() - 3620;
    pos.View1TopOffset = 400;
    pos.View1LeftOffset = 3620;
  }
  program_.windows.showNamePicture(program_, true);
}

}  // namespace jyx
