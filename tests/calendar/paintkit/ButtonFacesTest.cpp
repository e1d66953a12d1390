// View 1's button faces in their normal, lit and pressed states, and the
// arrow and close buttons.
#include <gtest/gtest.h>

#include <QWidget>
#include <ostream>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

using namespace jyx;
using namespace paintkit_test;

namespace {
// Flat colours of the lit and pressed faces. The tests sample them well away from outlines, bars
// and triangles, where a normal face would show its grey instead.
constexpr Px kHover{210, 205, 255};
constexpr Px kPressed{85, 250, 195};
}  // namespace

// One button and one caption go through all three faces in turn, so each call has to replace
// whatever the call before it painted or set.
TEST(ButtonFaces, MenuButtonNormalLitPressedAndItsCaption) {
  AppState app = makeApp();
  QWidget host;
  platform::PictureBox button(&host);
  button.Move(0, 0, 60, 22);
  platform::Label caption(&button);

  PaintMenuButton(app, button, &caption, Face::Normal);
  // The normal face is a vertical ramp from 255 to 191 over the 22 rows: row 1 gives 255 - 64 * 1
  // / 22 = 252.1, row 20 gives 196.8, which rounds to 197.
  EXPECT_EQ(px(button, 30, 1), px(grey(252)));
  EXPECT_EQ(px(button, 30, 20), px(grey(197)));
  EXPECT_EQ(px(button, 0, 10), px(grey(50)));
  // The last pixel of a 60 by 22 button: the outline lies inside the button's own area.
  EXPECT_EQ(px(button, 59, 21), px(grey(50)));
  EXPECT_EQ(caption.Top(), 4);
  EXPECT_EQ(caption.Width(), 60);
  EXPECT_EQ(caption.Alignment(), platform::Alignment::Center);
  EXPECT_TRUE(caption.Font().Bold);
  EXPECT_EQ(caption.ForeColor(), grey(90));

  // The two extra arguments are the caption's top and left alignment. They hold for this call
  // only, as the next one shows by leaving them out.
  PaintMenuButton(app, button, &caption, Face::Lit, 3, true);
  EXPECT_EQ(px(button, 30, 10), kHover);
  EXPECT_EQ(px(button, 0, 0), px(grey(50)));
  EXPECT_EQ(caption.Top(), 3);
  EXPECT_EQ(caption.Alignment(), platform::Alignment::Left);

  PaintMenuButton(app, button, &caption, FaceOf(1, 1));  // pressed wins over lit
  EXPECT_EQ(px(button, 30, 10), kPressed);
  EXPECT_EQ(caption.Top(), 4);  // the next call without the setting: top 4 again
  EXPECT_EQ(caption.Alignment(), platform::Alignment::Center);
}

// The full truth table: the pressed flag decides first, and the lit flag counts only while pressed
// is 0.
TEST(ButtonFaces, FaceOfTheLitAndPressedFlags) {
  EXPECT_EQ(FaceOf(0, 0), Face::Normal);
  EXPECT_EQ(FaceOf(1, 0), Face::Lit);
  EXPECT_EQ(FaceOf(0, 1), Face::Pressed);
  EXPECT_EQ(FaceOf(1, 1), Face::Pressed);
}

// HLon and HLoff choose what to paint from the flags in app.buttons, so a flag must be set before
// the call. HLoff also clears the flags it has handled, which makes a repeated call harmless to
// the canvases.
TEST(ButtonFaces, MenuBarButtonsAndTheHoverProtocol) {
  AppState app = makeApp();
  platform::Canvas menu(40, 22), exitButton(40, 22), current(30, 20);
  // A colour unlike the one given to the two menu bar buttons, so an unpainted canvas can be told
  // from the others.
  current.SetBackColor(RgbColor(7, 7, 7));
  // HLoff with no flag set paints nothing.
  menu.SetBackColor(RgbColor(1, 2, 3));
  exitButton.SetBackColor(RgbColor(1, 2, 3));
  HLoff(app, menu, exitButton, current);
  EXPECT_EQ(px(menu, 20, 10), (Px{1, 2, 3}));
  EXPECT_EQ(px(current, 10, 10), (Px{7, 7, 7}));

  app.buttons.MenuButtonHover = 1;
  HLon(app, menu, exitButton);
  EXPECT_EQ(px(menu, 20, 10), kHover);
  // Only the button whose flag is set is lit; the exit button keeps its cleared colour.
  EXPECT_EQ(px(exitButton, 20, 10), (Px{1, 2, 3}));
  // This second flag makes HLoff paint the current button as well, in the same call that takes the
  // light off the menu button.
  app.buttons.CalendarButtonDown = 1;
  HLoff(app, menu, exitButton, current);
  EXPECT_EQ(app.buttons.MenuButtonHover, 0);
  EXPECT_EQ(px(menu, 20, 1), px(grey(252)));
  // Column 39 is the last of the 40, so the outline has come back along with the normal ramp.
  EXPECT_EQ(px(menu, 39, 5), px(grey(50)));
  EXPECT_EQ(px(current, 10, 10), (Px{195, 245, 235}));
  EXPECT_EQ(px(current, 0, 0), (Px{0, 0, 0}));
  EXPECT_EQ(app.buttons.CalendarButtonDown, 0);
}

// The bars are painted over the face in every state, so the face colour is sampled at column 2,
// left of the bars.
TEST(ButtonFaces, ViewSizeButtonStatesAndBars) {
  AppState app = makeApp();
  platform::Canvas b(36, 22);
  PicBut(app, b, Face::Normal);
  EXPECT_EQ(px(b, 2, 1), px(grey(252)));
  EXPECT_EQ(px(b, 7, 10), (Px{180, 250, 220}));  // bar 1
  EXPECT_EQ(px(b, 13, 10), (Px{180, 220, 255}));  // bar 2
  // Neighbouring bars share one outline column: 11 both closes bar 1 and opens bar 2.
  EXPECT_EQ(px(b, 11, 10), (Px{0, 0, 0}));        // shared outline column
  EXPECT_EQ(px(b, 35, 21), (Px{0, 0, 0}));
  PicBut(app, b, FaceOf(1, 1));
  EXPECT_EQ(px(b, 2, 3), kPressed);
  // Bar 3 has the colour of bar 1 and is still there on the pressed face.
  EXPECT_EQ(px(b, 20, 10), (Px{180, 250, 220}));  // bar 3
  EXPECT_EQ(px(b, 0, 0), (Px{0, 0, 0}));
  PicBut(app, b, FaceOf(1, 0));
  EXPECT_EQ(px(b, 2, 3), kHover);
}

// An item number is mapped twice, to a strip colour and to a gradient scheme. Different items may
// share both: 5 and 12 each give colour 4 and scheme 14.
TEST(ButtonFaces, CategorySelectorButtonsAndHeading) {
  EXPECT_EQ(CatSelStripColorIndex(5), 4);
  EXPECT_EQ(CatSelScheme(5), 14);
  EXPECT_EQ(CatSelStripColorIndex(12), 4);
  EXPECT_EQ(CatSelScheme(12), 14);
  EXPECT_EQ(CatSelScheme(8), 11);
  EXPECT_EQ(CatSelScheme(10), 12);

  AppState app = makeApp();
  CatSelColors strips{};
  // The strip colours are read from index 1 up. Each is the grey of its own index, so a sampled
  // pixel tells which entry was used.
  for (int k = 1; k <= 4; ++k) strips[size_t(k)] = RgbColor(k, k, k);
  platform::Canvas b(116, 19);
  b.SetBackColor(RgbColor(9, 9, 9));
  PaintCatSelButton(app, b, 12, Face::Normal, strips);
  EXPECT_EQ(px(b, 10, 10), (Px{4, 4, 4}));            // strip colour 4
  EXPECT_EQ(px(b, 20, 1), (Px{230, 250, 250}));       // scheme 14 starts at the strip's end
  // The gradient is 94 wide from column 20 and steps by 2, so columns 112 and 113 form the band of
  // position 92, the last before the outline at 114.
  EXPECT_EQ(px(b, 113, 17), px(GradientColor({230, 250, 250}, {190, 230, 245}, 94, 92)));
  EXPECT_EQ(px(b, 114, 5), px(grey(60)));              // outline at W - 2
  // The canvas was cleared to 9, yet the column right of the outline shows strip colour 4: the
  // call lays the strip colour under the whole button first.
  EXPECT_EQ(px(b, 115, 5), (Px{4, 4, 4}));
  PaintCatSelButton(app, b, 3, Face::Normal, strips);
  // Item 3 has its outline in the very last column, one further right than item 12.
  EXPECT_EQ(px(b, 115, 5), px(grey(60)));
  EXPECT_EQ(px(b, 10, 10), (Px{3, 3, 3}));
  PaintCatSelButton(app, b, 3, Face::Lit, strips);
  // Column 50 lies in the gradient part, which a lit button replaces with the flat hover colour.
  EXPECT_EQ(px(b, 50, 10), kHover);

  platform::Canvas head(345, 19);
  app.prefs.ViewMode = 1;
  PaintMenuBar(app, head, Face::Normal);
  EXPECT_EQ(px(head, 0, 5), (Px{210, 215, 225}));     // dark at the outer ends
  EXPECT_EQ(px(head, 170, 5), px(grey(250)));          // the middle
  EXPECT_EQ(px(head, 10, 18), (Px{255, 255, 255}));    // no underline in Enhanced
  app.prefs.ViewMode = 2;
  PaintMenuBar(app, head, Face::Normal);
  EXPECT_EQ(px(head, 10, 18), (Px{0, 0, 0}));
  app.prefs.CatSelHeadPlain = 1;
  // Clearing to white removes the underline of the call before. Without this the old black row
  // would still be there and the check could not tell whether the plain heading draws one.
  head.SetBackColor(RgbColor(255, 255, 255));
  PaintMenuBar(app, head, Face::Normal);
  EXPECT_EQ(px(head, 10, 18), (Px{255, 255, 255}));
}

// The box has to be drawn before the tick, which is inked over it.
TEST(ButtonFaces, OptionsCheckBoxAndTick) {
  AppState app = makeApp();
  platform::Canvas entry(120, 19);
  DrawCheckMarkBox(entry);
  EXPECT_EQ(px(entry, 92, 4), px(grey(50)));
  EXPECT_EQ(px(entry, 98, 10), px(grey(240)));
  DrawCheckMark(entry);
  EXPECT_EQ(px(entry, 97, 13), px(grey(50)));  // the lowest point of the tick
  // One row below the tick's lowest point the light grey is unchanged.
  EXPECT_EQ(px(entry, 97, 14), px(grey(240)));
}

// The tests reuse one canvas for several arrows. Each painter must therefore cover the whole
// earlier face, and also leave the fill style transparent so that later boxes and lines are not
// filled by accident.
TEST(ArrowButtons, TrianglesAndStates) {
  AppState app = makeApp();
  platform::Canvas b(22, 22);
  // Lit and pressed back/next button: pressed face with its triangle.
  CalTextButHL(app, b, Side::Next, FaceOf(1, 1));
  // This corner is clear of both the triangle and the outline, so it shows the face alone.
  EXPECT_EQ(px(b, 19, 19), kPressed);
  EXPECT_EQ(px(b, 9, 11), (Px{185, 255, 230}));
  EXPECT_EQ(px(b, 21, 0), (Px{0, 0, 0}));
  EXPECT_EQ(b.FillStyle(), platform::FillStyle::Transparent);
  // The fill style is put back after the triangle, but the fill colour stays that of the triangle.
  EXPECT_EQ(b.FillColor(), RgbColor(185, 255, 230));
  // The text panel's next-screen arrow held: its own pressed face, whatever
  // the lit and pressed flags, with a light blue triangle pointing right.
  CalTextButDn(b, Side::Next);
  EXPECT_EQ(px(b, 19, 19), kPressed);
  EXPECT_EQ(px(b, 8, 11), (Px{200, 230, 255}));
  EXPECT_EQ(px(b, 19, 11), kPressed);
  EXPECT_EQ(px(b, 21, 0), (Px{0, 0, 0}));
  EXPECT_EQ(px(b, 0, 21), (Px{0, 0, 0}));
  EXPECT_EQ(b.FillStyle(), platform::FillStyle::Transparent);
  EXPECT_EQ(b.FillColor(), RgbColor(200, 230, 255));

  // The scroll arrow pointing down has its apex at (10, 16).
  ScrollHL(app, b, Side::Next, Face::Normal);
  EXPECT_EQ(px(b, 10, 12), (Px{195, 245, 245}));
  // Two rows below the apex the face shows again. The next point is beside the triangle, which has
  // already narrowed by row 15.
  EXPECT_EQ(px(b, 10, 18), px(grey(240)));
  EXPECT_EQ(px(b, 5, 15), px(grey(240)));

  // Year arrows: a lit arrow loses its lit face through ReplaceHighlight.
  platform::Canvas back(22, 22), next(22, 22);
  YearHLon(app, next, Side::Next);
  EXPECT_EQ(px(next, 2, 2), kHover);
  // Both arrows are repainted in their normal state, whichever was lit: back was never painted
  // before this call and still gets its face and triangle.
  ReplaceHighlight(back, next);
  EXPECT_EQ(px(next, 2, 1), px(grey(252)));
  EXPECT_EQ(px(back, 2, 1), px(grey(252)));
  EXPECT_EQ(px(back, 9, 11), (Px{200, 230, 255}));   // pointing left
  EXPECT_EQ(px(next, 12, 11), (Px{200, 230, 255}));  // pointing right
}

// The triangle keeps its place when the strip is one column wider, while the outline follows the
// width.
TEST(ArrowButtons, ExitArrowApexAtColumnTwentyOnBothStrips) {
  for (int width : {27, 28}) {
    AppState app = makeApp();
    platform::Canvas b(width, 22);
    RangeExitOff(b);
    EXPECT_EQ(px(b, 15, 11), (Px{195, 245, 245})) << width;
    // Just right of the apex the normal ramp shows: row 11 of 22 is halfway, 255 - 32 = 223.
    EXPECT_EQ(px(b, 21, 11), px(grey(GradientChannel(255, 191, 22, 11)))) << width;
    EXPECT_EQ(px(b, width - 1, 0), (Px{0, 0, 0}));
    RangeExitDn(b);
    EXPECT_EQ(px(b, 23, 5), kPressed);
    RangeExitOn(app, b);
    EXPECT_EQ(px(b, 23, 5), kHover);
    EXPECT_EQ(px(b, 0, 5), (Px{0, 0, 0}));  // the black outline covers the grey one
  }
}

TEST(ArrowButtons, CloseButtonFaces) {
  AppState app = makeApp();
  platform::Canvas b(22, 22);
  PicTextExitHL(app, b, Face::Normal);
  EXPECT_EQ(px(b, 2, 20), px(grey(240)));
  EXPECT_EQ(px(b, 21, 21), (Px{0, 0, 0}));
  // Counts the pixels inside the outline that differ from the flat face. A low threshold is
  // enough, since the exact shape of the drawn letter depends on the font.
  int inked = 0;
  for (int y = 1; y < 21; ++y)
    for (int x = 1; x < 21; ++x) inked += px(b, x, y) == px(grey(240)) ? 0 : 1;
  EXPECT_GT(inked, 10);  // the "x"
  PicTextExitHL(app, b, FaceOf(1, 0));
  EXPECT_EQ(px(b, 2, 20), kHover);
  PicTextExitHL(app, b, FaceOf(1, 1));
  EXPECT_EQ(px(b, 2, 20), kPressed);
}
