// Regions, labels and the other controls, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Region.h"
#include "platform/ui/Waits.h"

using namespace platform;

TEST(Region, RoundedCornersExcludeTheRightAndBottomEdges) {
  QRegion r = RoundRectRegion(0, 0, 654, 260, 60, 60);
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {
      {0, 0, false},     {653, 0, false},   {0, 259, false},   {653, 259, false},
      {30, 30, true},    {327, 0, true},    {0, 130, true},    {653, 130, true},
      {327, 259, true},  {654, 130, false}, {327, 260, false}, {25, 0, true},
      {24, 0, false},    {628, 0, true},    {629, 0, false},   {0, 25, true},
      {0, 24, false},    {628, 259, true},  {629, 259, false}, {9, 9, true},
      {8, 8, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.contains(QPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
  EXPECT_EQ(r.boundingRect(), QRect(0, 0, 654, 260));
}

TEST(Region, EmptyAndSmallRectangles) {
  EXPECT_TRUE(RoundRectRegion(0, 0, 654, 0, 60, 60).isEmpty());
  // An unroll step 20 pixels high: the corner ellipse shrinks to the height.
  QRegion low = RoundRectRegion(0, 0, 654, 20, 60, 60);
  EXPECT_TRUE(low.contains(QPoint(327, 0)));
  EXPECT_TRUE(low.contains(QPoint(327, 19)));
  EXPECT_FALSE(low.contains(QPoint(0, 10)) && low.contains(QPoint(0, 0)));
  EXPECT_FALSE(low.contains(QPoint(327, 20)));
  // Insets on both sides, as the unrolling windows take them.
  QRegion inset = RoundRectRegion(11, 0, 654 - 22, 100, 60, 60);
  EXPECT_FALSE(inset.contains(QPoint(10, 50)));
  EXPECT_TRUE(inset.contains(QPoint(11, 50)));
  EXPECT_TRUE(inset.contains(QPoint(631, 50)));
  EXPECT_FALSE(inset.contains(QPoint(632, 50)));
}

TEST(Region, ClipsWhatTheWindowShows) {
  Form form(FormBorder::None, false);
  form.Move(0, 0, 100, 80);
  form.SetBackColor(RGB(255, 0, 0));
  auto* box = new PictureBox(&form);
  box->Move(10, 10, 60, 40);
  box->SetBackColor(RGB(0, 0, 255));
  box->SetRoundRegion(0, 0, 60, 40, 20, 20);
  form.Show();
  QImage shown = GrabDisplayed(&form);
  EXPECT_EQ(FromQRgb(shown.pixel(10, 10)), RGB(255, 0, 0));  // box corner cut: form shows
  EXPECT_EQ(FromQRgb(shown.pixel(40, 30)), RGB(0, 0, 255));
  EXPECT_EQ(FromQRgb(shown.pixel(69, 30)), RGB(0, 0, 255));  // right edge column
}

TEST(Fonts, WindowsNamesMapToInstalledFamiliesAt96Dpi) {
  EXPECT_EQ(MapFontFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(MapFontFamily("arial"), "Liberation Sans");
  EXPECT_EQ(MapFontFamily("Times New Roman"), "Liberation Serif");
  EXPECT_EQ(MapFontFamily("Courier"), "Liberation Mono");
  EXPECT_EQ(MapFontFamily("Verdana"), "DejaVu Sans");
  EXPECT_EQ(MapFontFamily("Tahoma"), "DejaVu Sans Condensed");
  EXPECT_EQ(MapFontFamily("MS Sans Serif"), "DejaVu Sans Condensed");
  EXPECT_EQ(FontPixelSize(9), 12);
  EXPECT_EQ(FontPixelSize(8.25), 11);
  EXPECT_EQ(FontPixelSize(12), 16);
  // The mapped families are installed (no silent fallback to another font).
  for (const char* name : {"Arial", "Times New Roman", "Courier", "Verdana", "Tahoma"}) {
    QFontInfo info(MakeFont({name, 10}));
    EXPECT_EQ(info.family(), MapFontFamily(name)) << name;
  }
}

// The stand-in families run wider than the fonts the boxes were laid out
// for: FitFont steps the size down, a pixel at a time, until every word of
// the text fits its box, and no further.
TEST(Fonts, FitFontStepsDownUntilEveryWordFits) {
  const FontSpec arial10Bold{"Arial", 10, true};
  const std::string note = "Note:  Not all places in Newfoundland and Labrador used DST.  Needs verification.";
  struct Case {
    const char* what;
    FontSpec font;
    std::string text;
    int width, height;
    bool wrap;
    bool shrinks;
  };
  const std::vector<Case> cases = {
      {"fits as asked", arial10Bold, "Note:  Needs verification.", 429, 0, false, false},
      {"a line too wide", arial10Bold, note, 429, 0, false, true},
      {"blanks at the end need no room", arial10Bold, "Short   \r\nlines        ", 40, 0, false, false},
      {"the widest of its lines", {"Verdana", 9, true}, "TIP:\r\nand drag calendar.  Right-click for options.", 286,
       0, false, true},
      {"wrapped within a box", {"Verdana", 10}, "Left-Click on a name to load calendar. Place mouse cursor on the "
                                                "Recent Names list, Right-Click to sort names alphabetically.",
       150, 60, true, true},
      {"wrapped, room enough", {"Verdana", 10}, "Left-Click on a name to load calendar.", 150, 100, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FontSpec fitted = FitFont(c.font, c.text, c.width, c.height, c.wrap);
    EXPECT_TRUE(TextFits(fitted, c.text, c.width, c.height, c.wrap));
    EXPECT_EQ(fitted.Name, c.font.Name);
    EXPECT_EQ(fitted.Bold, c.font.Bold);
    if (!c.shrinks) {
      EXPECT_EQ(fitted, c.font);
      continue;
    }
    const int pixels = FontPixelSize(fitted.Size);
    EXPECT_LT(pixels, FontPixelSize(c.font.Size));
    EXPECT_GE(pixels, kSmallestFitPixels);
    // One pixel larger would not fit: the largest size that does.
    FontSpec larger = fitted;
    larger.Size = (pixels + 1) * 0.75;
    EXPECT_FALSE(TextFits(larger, c.text, c.width, c.height, c.wrap));
  }
  // Room for no size down to the smallest: the font asked for, cut as
  // before (a smaller size would not show every word either).
  EXPECT_EQ(FitFont(arial10Bold, note, 200), arial10Bold);
  // The last line's descenders may be cut: eight lines of 15 px in 117.
  const std::string eight = "Solvane\r\nSurprise\r\nDiscovery\r\nRevelation\r\nMetaphysics\r\nParanormal\r\n"
                            "Astrology\r\nPsychology";
  EXPECT_EQ(FitFont(arial10Bold, eight, 90, 117, true), arial10Bold);
  EXPECT_LT(FitFont(arial10Bold, eight, 90, 110, true).Size, arial10Bold.Size);
}

// A label whose caption runs past what its container shows of it draws the
// caption smaller, so that its last word shows: the daylight-saving note,
// a 435-px label at x 6 of a 435-px box. With ShrinkToFit off it is cut at
// the box's edge.
TEST(Label, ShrinkToFitShowsTheLastWordInsideItsContainer) {
  for (const bool shrink : {true, false}) {
    SCOPED_TRACE(shrink ? "shrink to fit" : "cut");
    Form form(FormBorder::None, false);
    form.Move(0, 0, 460, 40);
    form.SetBackColor(RGB(255, 255, 255));
    auto* box = new PictureBox(&form);
    box->Move(10, 10, 435, 24);
    box->SetBackColor(RGB(255, 215, 210));
    auto* note = new Label(box);
    note->Move(6, 3, 435, 15);
    note->SetFont({"Arial", 10, true});
    note->SetForeColor(RGB(60, 60, 60));
    note->SetShrinkToFit(shrink);
    note->SetCaption("Note:  Not all places in British Columbia used DST.  Needs verification.");
    form.Show();
    const QImage img = GrabDisplayed(&form);
    int inkRight = -1;
    for (int y = 10; y < 34; ++y)
      for (int x = 10; x < 445; ++x)
        if (qRed(img.pixel(x, y)) < 200) inkRight = std::max(inkRight, x);
    if (shrink) {
      EXPECT_LT(FontPixelSize(note->DrawnFont().Size), FontPixelSize(10));
      EXPECT_TRUE(TextFits(note->DrawnFont(), note->Caption(), 429));
      EXPECT_GT(inkRight, 10 + 300);       // the text runs on ...
      EXPECT_LT(inkRight, 10 + 435 - 2);   // ... and ends inside the box
    } else {
      EXPECT_EQ(note->DrawnFont(), note->Font());
      EXPECT_GE(inkRight, 10 + 435 - 2);  // cut at the box's edge
    }
  }
}

// A hint stands below the pointer; one kept clear of a panel stands above
// its control where below would cover the panel, and where hints stand
// while that panel is hidden.
TEST(Label, AHintKeptClearOfAPanelStandsAboveItsLabel) {
  Form form(FormBorder::None, false);
  form.Move(200, 200, 400, 300);
  auto* label = new Label(&form);
  label->Move(20, 60, 200, 20);
  label->SetCaption("Marianne Holloway");
  label->SetToolTipText("  Current Name  (Press F1 for Tip)  ");
  auto* panel = new PictureBox(&form);
  panel->Move(120, 82, 150, 200);
  label->SetToolTipClearOf(panel);
  form.Show();
  // A hint shown afresh: the last one gone first (it fades out).
  const auto hintAt = [&](QPoint local) -> QRect {
    QToolTip::hideText();
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) WaitWithEvents(0.02);
    QHelpEvent help(QEvent::ToolTip, local, label->mapToGlobal(local));
    QApplication::sendEvent(label, &help);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->inherits("QTipLabel")) return w->frameGeometry();
    return {};
  };
  const QRect panelOnScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
  const QRect labelOnScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
  QRect hint = hintAt(QPoint(100, 10));
  ASSERT_FALSE(hint.isNull()) << "no hint shown";
  EXPECT_FALSE(hint.intersects(panelOnScreen));
  EXPECT_EQ(hint.bottom() + 1, labelOnScreen.top() - 2);  // above the label
  // While the panel is hidden the hint stands where hints stand, below.
  panel->SetVisible(false);
  hint = hintAt(QPoint(100, 10));
  ASSERT_FALSE(hint.isNull());
  EXPECT_GT(hint.top(), labelOnScreen.top() + 10);  // below the pointer
  QToolTip::hideText();
}

TEST(Label, DrawsItsCaptionAlignedAndClippedOverWhatLiesBelow) {
  Form form(FormBorder::None, false);
  form.Move(0, 0, 200, 60);
  form.SetBackColor(RGB(0, 128, 0));
  auto* left = new Label(&form);
  left->Move(0, 0, 100, 20);
  left->SetFont({"Arial", 12, true});
  left->SetCaption("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII");  // longer than the label
  left->SetShrinkToFit(false);  // cut at its edge, not drawn smaller
  auto* right = new Label(&form);
  right->Move(0, 30, 200, 20);
  right->SetAlignment(Alignment::Right);
  right->SetCaption("x");
  right->SetTransparent(false);
  right->SetBackColor(RGB(255, 255, 255));
  form.Show();
  QImage img = GrabDisplayed(&form);
  auto inkIn = [&](int x1, int y1, int x2, int y2, QRgb bg) {
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        if (img.pixel(x, y) != bg) return true;
    return false;
  };
  QRgb green = qRgb(0, 128, 0), white = qRgb(255, 255, 255);
  EXPECT_TRUE(inkIn(0, 0, 100, 20, green));      // transparent: green around the text
  EXPECT_EQ(img.pixel(99, 19), green);
  EXPECT_FALSE(inkIn(100, 0, 200, 28, green));   // clipped at its width (wraps below its height)
  EXPECT_TRUE(inkIn(170, 30, 200, 50, white));   // right aligned
  EXPECT_FALSE(inkIn(0, 30, 150, 50, white));

  // Whether the left label's caption shows in blue, and in grey.
  struct Ink {
    bool blue = false, grey = false;
  };
  auto leftInk = [&] {
    img = GrabDisplayed(&form);
    Ink ink;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 100; ++x) {
        QColor c(img.pixel(x, y));
        if (c.blue() > 200 && c.red() < 50) ink.blue = true;
        if (c.red() == 128 && c.green() == 128 && c.blue() == 128) ink.grey = true;
      }
    return ink;
  };
  // Disabled: the caption turns grey.
  left->SetEnabled(false);
  left->SetForeColor(RGB(0, 0, 255));
  Ink ink = leftInk();
  EXPECT_FALSE(ink.blue);
  EXPECT_TRUE(ink.grey);

  // A label keeps its colour while only its window is disabled (a build
  // disables the window): it is not repainted grey for that time.
  left->SetEnabled(true);
  form.SetEnabled(false);
  ink = leftInk();
  EXPECT_TRUE(ink.blue);
  EXPECT_FALSE(ink.grey);
}

// A label that notes the look of each paint it gets.
class LookLabel : public Label {
 public:
  using Label::Label;
  int paints = 0;
  bool drewDisabled = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    Label::paintEvent(e);
    ++paints;
    drewDisabled = LooksDisabled();
  }
};

// A window with one button: a box and its caption.
struct ButtonWindow {
  Form form{FormBorder::None, false};
  PictureBox* box = new PictureBox(&form);
  LookLabel* caption = new LookLabel(box);
  ButtonWindow() {
    form.Move(10, 10, 160, 60);
    box->Move(10, 10, 140, 26);
    caption->Move(0, 5, 140, 20);
    caption->SetCaption("   OK");
    form.Show();
    QApplication::processEvents();
  }
};

// The caption drawn last follows the label's own Enabled whichever order the
// program sets it and its container in, also while the container (a button
// box, a window disabled for a build) is disabled: Qt tells a control nothing
// of a setting changed then. Disabling and enabling the window alone leaves
// the caption unpainted.
TEST(Label, TheDrawnCaptionFollowsItsOwnEnabledWhateverItsContainers) {
  using Set = void (*)(QWidget*, bool);
  const Set viaControl = [](QWidget* w, bool on) {
    if (auto* l = dynamic_cast<Label*>(w))
      l->SetEnabled(on);
    else
      static_cast<PictureBox*>(w)->SetEnabled(on);
  };
  const Set viaQt = [](QWidget* w, bool on) { w->setEnabled(on); };
  struct Step {
    char who;  // 'b' the button box, 'l' its caption, 'w' the window
    bool on;
  };
  struct Case {
    const char* name;
    Set set;
    std::vector<Step> steps;
    bool greyAtEnd;
  };
  const Case cases[] = {
      {"box and caption off, then on (a chooser's OK)", viaControl,
       {{'b', false}, {'l', false}, {'b', true}, {'l', true}}, false},
      {"the same through Qt's own setting", viaQt, {{'b', false}, {'l', false}, {'b', true}, {'l', true}}, false},
      {"caption on before its box", viaControl, {{'b', false}, {'l', false}, {'l', true}, {'b', true}}, false},
      {"caption on while the window is built", viaControl,
       {{'l', false}, {'w', false}, {'l', true}}, false},
      {"caption off while the window is built", viaControl, {{'w', false}, {'l', false}}, true},
      {"caption off while the window is built, window on", viaQt, {{'w', false}, {'l', false}, {'w', true}}, true},
      {"caption on while its box stays off", viaControl, {{'l', false}, {'b', false}, {'l', true}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonWindow w;
    Form& form = w.form;
    PictureBox* box = w.box;
    LookLabel* caption = w.caption;
    ASSERT_GT(caption->paints, 0);
    for (const Step& st : c.steps) {
      QWidget* target = st.who == 'b' ? static_cast<QWidget*>(box)
                        : st.who == 'l' ? static_cast<QWidget*>(caption)
                                        : static_cast<QWidget*>(&form);
      if (st.who == 'w')
        form.SetEnabled(st.on);
      else
        c.set(target, st.on);
      QApplication::processEvents();
    }
    EXPECT_EQ(caption->drewDisabled, c.greyAtEnd);
  }

  // A build: the window disabled and enabled again repaints no caption of
  // a button.
  ButtonWindow w;
  QTest::qWait(50);  // the window shown and painted
  const int paints = w.caption->paints;
  w.form.SetEnabled(false);
  QApplication::processEvents();
  w.form.SetEnabled(true);
  QApplication::processEvents();
  EXPECT_EQ(w.caption->paints, paints);
  EXPECT_FALSE(w.caption->drewDisabled);
}

// The focus going between boxes that draw themselves repaints none of them:
// a month step gives the arrow the focus with its press and the background
// box the focus again at the build's end, and a background box repainted
// repaints every control over it, the whole window.
TEST(PictureBox, AFocusMoveRepaintsNothing) {
  class CountedBox : public PictureBox {
   public:
    using PictureBox::PictureBox;
    int paints = 0;

   protected:
    void paintEvent(QPaintEvent* e) override {
      PictureBox::paintEvent(e);
      ++paints;
    }
  };
  Form form{FormBorder::None, false};
  auto* background = new CountedBox(&form);
  auto* arrow = new PictureBox(background);
  auto* caption = new LookLabel(arrow);
  form.Move(10, 10, 160, 60);
  background->Move(0, 0, 160, 60);
  arrow->Move(10, 10, 140, 26);
  caption->Move(0, 5, 140, 20);
  caption->SetCaption("   Next");
  form.Show();
  background->SetFocus();
  QTest::qWait(50);  // the window shown, active and painted
  ASSERT_EQ(QApplication::focusWidget(), background);
  const int backgroundPaints = background->paints, captionPaints = caption->paints;
  for (PictureBox* to : {arrow, static_cast<PictureBox*>(background), arrow, static_cast<PictureBox*>(background)}) {
    to->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(to));
  }
  EXPECT_EQ(background->paints, backgroundPaints);
  EXPECT_EQ(caption->paints, captionPaints);
}

TEST(Label, AutoSizeFitsTheText) {
  Label l(nullptr);
  l.SetFont({"Arial", 9});
  l.SetAutoSize(true);
  l.SetCaption("Short");
  int w1 = l.Width();
  l.SetCaption("A much longer caption");
  EXPECT_GT(l.Width(), w1);
  int h1 = l.Height();
  l.SetCaption("Two\r\nlines");
  EXPECT_GT(l.Height(), h1);
}

TEST(Waits, WaitsFollowTheMonotonicClock) {
  double t0 = Clock();
  WaitWithEvents(0.03);
  double t1 = Clock();
  EXPECT_GE(t1 - t0, 0.03);
  WaitWithoutInput(0.02);
  EXPECT_GE(Clock() - t1, 0.02);
  int ran = 0;
  QTimer::singleShot(0, [&] { ++ran; });
  DoEvents();
  EXPECT_EQ(ran, 1);
}

TEST(Waits, APassWithoutInputRunsTimersAndPaints) {
  Form form(FormBorder::None, false);
  form.Move(10, 10, 60, 40);
  PictureBox* box = new PictureBox(&form);
  box->Move(0, 0, 60, 40);
  form.show();
  int timers = 0;
  QTimer::singleShot(0, [&] { ++timers; });
  box->SetBackColor(RGB(0, 128, 0));
  DoEventsWithoutInput();
  EXPECT_EQ(timers, 1);
  EXPECT_EQ(GrabDisplayed(box).pixel(5, 5) & 0xFFFFFF, 0x008000u);
}

// A window closed by a handler that ran inside another handler's pass over
// the events (a second click taken while the first click's command lets
// events run) stays while that first handler runs on, through its later
// passes, and goes once the main loop waits for input again.
TEST(Waits, AClosedWindowGoesOnlyOnceTheMainLoopIsIdle) {
  QEventLoop mainLoop;
  QPointer<Form> window = new Form(FormBorder::None, false);
  bool stayedThroughThePasses = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] { DeleteWhenIdle(window.data()); });
    DoEvents();
    DoEvents();
    stayedThroughThePasses = !window.isNull();
  });
  QTimer gone;
  QObject::connect(&gone, &QTimer::timeout, [&] {
    if (window.isNull()) mainLoop.quit();
  });
  gone.start(1);
  QTimer::singleShot(5000, &mainLoop, &QEventLoop::quit);
  mainLoop.exec();
  EXPECT_TRUE(stayedThroughThePasses);
  EXPECT_TRUE(window.isNull()) << "the closed window never went";
}

// Work asked for while the program is busy (a close from outside during a
// build) waits: it does not run within the handler's own passes over the
// events, nor at an idle moment while its condition fails; it runs once, at
// the first idle moment at which the condition holds. Work whose object has
// gone meanwhile never runs.
TEST(Waits, WorkForAnIdleMomentWaitsUntilItsConditionHolds) {
  QEventLoop mainLoop;
  bool busy = true;
  int ran = 0, ranWithinTheHandler = -1, ranWhileBusy = -1, orphanRan = 0;
  QObject owner;
  auto* goneFirst = new QObject;
  QTimer::singleShot(0, [&] {
    RunWhenIdle(&owner, [&] { return !busy; }, [&] { ++ran; });
    RunWhenIdle(goneFirst, {}, [&] { ++orphanRan; });
    busy = false;
    DoEvents();
    DoEvents();
    ranWithinTheHandler = ran;
    busy = true;
    delete goneFirst;
  });
  // Idle moments come and go while the condition fails.
  QTimer::singleShot(60, [&] {
    ranWhileBusy = ran;
    busy = false;
  });
  // Once it has run, a few more idle moments, then the end.
  int idleAfter = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (ran > 0 && ++idleAfter == 5) mainLoop.quit();
  });
  watch.start(1);
  QTimer::singleShot(5000, &mainLoop, &QEventLoop::quit);
  mainLoop.exec();
  EXPECT_EQ(ranWithinTheHandler, 0);
  EXPECT_EQ(ranWhileBusy, 0);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(orphanRan, 0);
}

TEST(Form, AFixedDialogHasACloseBoxAndNoMinimiseButton) {
  platform::Form dialog(platform::FormBorder::FixedSingle, false);
  const Qt::WindowFlags flags = dialog.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}
