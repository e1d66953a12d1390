// helpshots: the pictures of the help pages, made from the real windows.
//
// Each group of pictures starts the windows in a temporary program folder
// with the built packs and the first-run files, on an X server of the
// generator's own, drives them through the handlers the window tests use,
// grabs the window from the screen and writes it as JPEG with the program's
// own encoder. The left arrow every page shows is drawn and written as GIF.
//
//   helpshots <folder>    writes every picture into <folder>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QScreen>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "Encoders.h"
#include "HelpPictures.h"
#include "calendar/birthdata/frmEditName.h"
#include "calendar/engine/TextHelpers.h"
#include "calendar/export/ExportWindows.h"
#include "calendar/export/cJpeg.h"
#include "calendar/export/fSaveJPG.h"
#include "calendar/export/frmFile.h"
#include "calendar/export/frmFile2.h"
#include "calendar/paintkit/FormTip.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/people/frmName.h"
#include "calendar/people/frmNameImage.h"
#include "calendar/people/frmNameList.h"
#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/Program.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/frmIntro.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view2/frmCalendar2.h"
#include "helpviewer/FrmAbout.h"
#include "helpviewer/JyxHelpBrowser.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Picture.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"
#include "support/XDisplay.h"
#include "window/EditNameFixture.h"

namespace {

// Moderate quality: the pictures are read on screen beside the text, and the
// help pack is to stay small.
constexpr int kJpegQuality = 60;
// Wider windows are scaled down to this width so that a picture fits the help
// viewer's page without a horizontal scroll bar.
constexpr int kMaxWidth = 440;

// The absolute output folder. Generate sets it before the first picture is made.
QString gOut;
// The names written so far, which Generate compares with kHelpPictures at the end. The transparent
// std::less<> lets a string_view be looked up without making a string of it.
std::set<std::string, std::less<>> gWritten;

// Gives up the whole run: main catches the exception, prints its text and returns 1.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Lets pending events run and the X server show what was drawn.
void Settle() {
  // Several rounds, since handling one event may post others that a single round could leave
  // waiting.
  for (int i = 0; i < 6; ++i) platform::WaitWithEvents(0.05);
}

// The area is in screen coordinates. It is cut from a picture of the whole screen, so anything
// that lies over a window there is grabbed with it.
QImage GrabArea(QRect area) {
  Settle();
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(area);
}

// Windows as the screen shows them, in one picture: the bounds of their
// regions (a window without a region is its rectangle; rounded corners and
// rolled-up parts have one). Whatever lies outside every region is white, as
// the page around the picture.
QImage GrabWindows(std::initializer_list<QWidget*> windows) {
  QRegion visible;
  for (QWidget* w : windows) {
    const QRect whole(QPoint(0, 0), w->size());
    // A mask is given in the window's own coordinates and may reach beyond it, so it is clipped to
    // the window first and moved to its place on the screen after that.
    const QRegion region = w->mask().isEmpty() ? QRegion(whole) : (w->mask() & whole);
    visible |= region.translated(w->mapToGlobal(QPoint(0, 0)));
  }
  const QRect bounds = visible.boundingRect();
  QImage shot = GrabArea(bounds);
  // The picture starts at the corner of the bounds. With bounds at (300, 200), pixel (5, 5) is
  // tested as the screen point (305, 205).
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (!visible.contains(QPoint(x, y) + bounds.topLeft())) shot.setPixel(x, y, qRgb(255, 255, 255));
  return shot;
}

QImage Grab(QWidget* w) { return GrabWindows({w}); }

bool Listed(std::string_view file) {
  for (const auto& p : helpshots::kHelpPictures)
    if (p.file == file) return true;
  return false;
}

void Save(const QImage& grabbed, std::string_view file) {
  // A name that is not in kHelpPictures stops the run at once, so a mistyped one cannot leave a
  // stray file that no page uses.
  if (!Listed(file)) Fail("not a help picture: " + std::string(file));
  // A grab under 8 pixels either way counts as a window that was not really shown.
  if (grabbed.isNull() || grabbed.width() < 8 || grabbed.height() < 8) Fail("nothing grabbed for " + std::string(file));
  // The height follows the width: 880 by 600 becomes 440 by 300. Narrower pictures are kept as
  // they are and never enlarged.
  const QImage shot = grabbed.width() > kMaxWidth
                          ? grabbed.scaledToWidth(kMaxWidth, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32)
                          : grabbed;
  const std::string path = (gOut + "/").toStdString() + std::string(file);
  // The old picture goes first, so that a failed write cannot leave it behind looking like a new
  // one.
  std::filesystem::remove(path);
  jyx::cJpeg jpeg;
  jpeg.Quality(kJpegQuality);
  if (jpeg.SampleHDC(shot, shot.width(), shot.height(), 0, 0) != 0 || jpeg.ReplaceFile(path) != jyx::cJpeg::Written)
    Fail("cannot write " + path);
  // Noted only after the write has succeeded, since Generate takes a name in this set as a picture
  // made.
  gWritten.insert(std::string(file));
  std::printf("%s %dx%d\n", path.c_str(), shot.width(), shot.height());
}

// Takes a null window as well, so callers can pass on what an open call gave them and the failure
// still names the picture.
void Shoot(QWidget* w, std::string_view file) {
  if (!w) Fail("no window for " + std::string(file));
  Save(Grab(w), file);
}

// The left arrow of the pages' link back to the contents: a purple arrow on
// white, the colour of the pages' headings.
void WriteLeftArrow() {
  QImage img(22, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 70, 140));
  // The outline is symmetrical about y = 8: the tip is at x = 1, the head reaches to x = 9 and the
  // shaft from there to x = 21.
  QPainterPath arrow;
  arrow.moveTo(1, 8);
  arrow.lineTo(9, 1);
  arrow.lineTo(9, 5);
  arrow.lineTo(21, 5);
  arrow.lineTo(21, 11);
  arrow.lineTo(9, 11);
  arrow.lineTo(9, 15);
  arrow.closeSubpath();
  p.drawPath(arrow);
  // The painter has to let go of the image before it is encoded.
  p.end();
  const std::string name(helpshots::kLeftArrow);
  if (!artwork::WriteGif(img, gOut + "/" + QString::fromStdString(name))) Fail("cannot write " + name);
  gWritten.insert(name);
}

// A program loaded in a temporary program folder with the packs and every
// window library registered, as the calendar's main starts it.
struct Session {
  // Declared before the program, so it is destroyed after it, also when the constructor throws
  // half-way.
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  // Points at the object RegisterPeopleWindows returned; the session does not delete it.
  jyx::PeopleWindows* people = nullptr;

  Session() {
    program = testsupport::makeLoadedProgram();
    jyx::Program& p = *program;
    people = &jyx::RegisterPeopleWindows(p);
    people->RollStepWait = 0;
    jyx::RegisterView1Windows(p);
    jyx::RegisterView2Windows(p);
    jyx::RegisterExportWindows(p);
    jyx::RegisterPrintingWindows(p);
    jyx::RegisterBirthDataWindows(p);
  }
  // Takes things down from the outside in: the print dialogs, the export windows, the two views
  // and the program last. A picture function may therefore end with its windows still open.
  ~Session() {
    jyx::AppState& a = program->app;
    for (int v : {1, 2})
      if (jyx::frmPrintFile* d = jyx::OpenPrintDialog(a, v); d && d->IsLoaded()) d->UnloadForm();
    a.exporting.ExportWindow1.reset();
    a.exporting.ExportWindow2.reset();
    jyx::CloseView2(*program);
    program->view1Window.reset();
    program.reset();
    // Deletion through deleteLater only posts an event. Sending those events here destroys the
    // windows now and not in the middle of the next session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
  }
  jyx::AppState& app() { return program->app; }

  // The mode has to be in the preferences before the window is opened. View1Pictures uses 0, 1 and
  // 2 for the pictures named Main, Enhanced and Full.
  jyx::frmCalendarSmall& view1(int mode) {
    app().prefs.ViewMode = mode;
    app().view.FirstShow = 1;
    program->windows.openView1(*program);
    jyx::frmCalendarSmall* w = jyx::OpenView1Window(*program);
    if (!w) Fail("view 1 did not open");
    return *w;
  }
  // Closes the view 2 that is open and carries out its deferred deletion before a new one is made,
  // so a reference from an earlier call must not be used after this one.
  jyx::frmCalendar2& view2(int astro, int longTerm) {
    jyx::CloseView2(*program);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app().prefs.AstroViewOn = astro;
    app().prefs.LongTermView = longTerm;
    jyx::frmCalendar2* w = jyx::OpenView2(*program);
    if (!w) Fail("view 2 did not open");
    return *w;
  }
};

// A day of the displayed month with at least `n` influences in some
// category (category and day through the arguments).
bool FindCell(jyx::AppState& a, int n, int& category, int& day) {
  // The categories form the outer loop, so the hit is the lowest category that has such a day,
  // with its earliest day. When nothing is found, both arguments are left one past their last
  // value.
  for (category = 1; category <= 10; ++category)
    for (day = 1; day <= a.date.DaysInMonth; ++day)
      if (int(a.engine.DailyAspects(category, day, 1, 6)) >= n) return true;
  return false;
}

// Finds the first text box at any depth below the panel, or gives null if there is none.
platform::TextBox* TextBoxOn(QWidget* panel) {
  for (QWidget* w : panel->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<platform::TextBox*>(w)) return t;
  return nullptr;
}

void SplashPicture() {
  testsupport::WindowTestFolder folder;
  folder.write("CheckMain.qzv", "1\r\n");
  auto program = testsupport::makeTestProgram();
  program->introWaitSeconds = 1.0;
  jyx::RegisterView1Windows(*program);
  // The start calls this hook when it is ready to open the first view. The splash window is taken
  // at that point, and OpenStartView then carries on with the start.
  program->openStartView = [](jyx::Program& p, int view) {
    Shoot(p.splash.get(), "Splash.jpg");
    jyx::OpenStartView(p, view);
  };
  jyx::StartCalendar(*program);
  program->view1Window.reset();
  program.reset();
  // Runs the pending deletions while the folder, declared first, still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// All blocks share one session. What a block opens it either closes itself or leaves to the next
// view1 call, so moving a block can change the pictures that follow.
void View1Pictures() {
  Session s;
  {
    jyx::frmCalendarSmall& w = s.view1(0);
    w.PicCurrent_MouseUp(1, 0, 0, 0);
    Shoot(&w, "View1-Main.jpg");
  }
  Shoot(&s.view1(1), "View1-Enhanced.jpg");
  Shoot(&s.view1(2), "View1-Full.jpg");
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    w.lblCmdQuad_MouseUp(1, 0, 0, 0);
    Shoot(&w, "View1-Quad.jpg");
    w.lblCmdQuad_MouseUp(1, 0, 0, 0);  // the overview closes again
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    w.lblCmdYear_MouseUp(1, 0, 0, 0);
    Shoot(&w, "View1-Year.jpg");
    w.lblCmdYear_MouseUp(1, 0, 0, 0);
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    w.lblMonthSel_MouseUp(1, 0, 0, 0);
    Shoot(&w, "View1-Month-Strip.jpg");
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    w.lblCmdOptions_MouseUp(1, 0, 0, 0);
    Shoot(&w, "View1-Options.jpg");
  }
  {
    // Tips on, none ticked off: the next-month arrow's balloon.
    jyx::frmCalendarSmall& w = s.view1(1);
    auto& tips = s.app().tips;
    // The tip settings are saved here and put back below, because the later blocks use the same
    // session.
    const int tipsWere = tips.TipsOn;
    const auto checkedWere = tips.TipChecked;
    tips.TipsOn = 1;
    for (auto& checked : tips.TipChecked) checked = 0;
    tips.TipPending = 0;
    w.PicMonthNext_MouseMove(0, 0, 0, 0);
    // Without this test a plain window would be saved under the balloon's name and nobody would be
    // told.
    if (!w.PicToolTip->isVisible()) Fail("view 1's tip balloon did not show");
    Shoot(&w, "View1-Tip-Balloon.jpg");
    w.PicToolTip->SetVisible(false);
    tips.TipsOn = tipsWere;
    tips.TipChecked = checkedWere;
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    int category = 0, day = 3;
    FindCell(s.app(), 1, category, day);
    w.PicDayBox_MouseMove(day, 0, 0, 20, 10);
    Shoot(&w, "View1-Legend.jpg");
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    jyx::AppState& a = s.app();
    // Looks for the first day on which the current category has an influence, so that the day text
    // has something to show. Day 1 is used if there is none.
    int day = 1;
    for (int d = 1; d <= a.date.DaysInMonth; ++d)
      if (int(a.engine.DailyAspects(a.items.CurrentCategory, d, 1, 6)) > 0) {
        day = d;
        break;
      }
    w.PicDayBox_MouseUp(day, 1, 0, 20, 10);
    Shoot(&w, "View1-Day-Text.jpg");
    // One window serves this picture and the next three, so each centre panel is left before
    // another is opened.
    w.CentrePanelExit();

    w.PicLTTmonth_MouseUp(4, 1, 0, 5, 5);
    Shoot(&w, "View1-Month-Text.jpg");
    w.CentrePanelExit();

    // The second argument is the mouse button: 1 gave the day's text above, 2 gives the agenda of
    // the same day.
    w.PicDayBox_MouseUp(day, 2, 0, 20, 10);
    if (platform::TextBox* note = TextBoxOn(w.PicCalAgenda)) note->SetText("Dentist 9:30\r\nCall Ann about the trip");
    Shoot(&w, "View1-Agenda.jpg");
    w.CentrePanelExit();

    w.hooks.DrawCalVertList(w);
    w.hooks.ShowCalVertScreen(w);
    Shoot(&w, "View1-Vertical-List.jpg");
    w.CentrePanelExit();
  }
  {
    jyx::frmCalendarSmall& w = s.view1(2);
    w.lblSpecific->MouseMove(0, 0, 5, 5);
    Shoot(&w, "View1-Recent-Items.jpg");
    w.Picture1_MouseMove(0, 0, 5, 5);

    w.hooks.CatSelClick(w, 2);
    Shoot(&w, "View1-Category-Selector.jpg");
    w.lblSpecific->MouseUp(1, 0, 5, 5);
    Shoot(&w, "View1-Items-Database.jpg");
  }
  {
    jyx::frmCalendarSmall& w = s.view1(2);
    w.lblName->MouseUp(1, 0, 5, 5);
    Shoot(&w, "View1-Names-Database.jpg");
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    w.hooks.OpenSearchBox(w);
    w.CmboSearchItem->SetText("ab");
    // No key is really pressed, so the key-up handler is called by hand, with the last letter of
    // "ab".
    int key = 'B';
    w.CmboSearchItem->KeyUp(key, 0);
    Shoot(&w, "View1-Search-Box.jpg");
  }
  {
    jyx::frmCalendarSmall& w = s.view1(1);
    // Button 2 on this label leads to the editor, where button 1 led to the items database above.
    w.lblSpecific->MouseUp(2, 0, 5, 5);
    Shoot(&w, "View1-Recent-Items-Editor.jpg");
  }
  {
    // Compare with a second person, picked from the names database.
    jyx::frmCalendarSmall& w = s.view1(2);
    const std::string first = s.app().people.CurrentPerson.Name;
    w.lblCmdCompare_MouseUp(1, 0, 0, 0);
    w.lblName->MouseUp(1, 0, 5, 5);
    // Takes the first entry that is not the current person, as comparing a person with himself
    // would show nothing. The list holds names in another order than CurrentPerson does, so
    // NameFirstLast turns them round before the test.
    for (int i = 0; i < w.LstNamesDB->ListCount(); ++i)
      if (platform::Trim(jyx::NameFirstLast(platform::Trim(w.LstNamesDB->List(i)))) != first) {
        w.LstNamesDB->SetListIndex(i);
        w.LstNamesDB->MouseUp(1, 0, 5, 5);
        break;
      }
    Shoot(&w, "View1-Compare.jpg");
    w.hooks.EndCompare(w);
  }
}

// Each view2 call opens a new window with both preferences set anew, so the blocks need not close
// the panels they open.
void View2Pictures() {
  Session s;
  Shoot(&s.view2(0, 0), "View2-Basic.jpg");
  {
    jyx::frmCalendar2& v = s.view2(1, 0);
    v.Picture1_MouseMove(0, 0, 400, 300);
    Shoot(&v, "View2-Astro.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    v.lblYear_MouseUp(1, 0, 5, 5);
    v.PicYearRange2_MouseMove(0, 0, 5, 27 * 5 + 10);
    Shoot(&v, "View2-Year.jpg");
  }
  Shoot(&s.view2(0, 1), "View2-Long-Term.jpg");
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    v.lblMultiCategory_MouseMove(3, 0, 0, 10, 10);
    Shoot(&v, "View2-Category-Panel.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    v.lblName_MouseMove(0, 0, 5, 5);
    v.PicRecentNames1_MouseMove(0, 0, 20, 20);
    Shoot(&v, "View2-Recent-Names.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    v.lblName_MouseUp(2, 0, 5, 5);
    Shoot(&v, "View2-Names-Editor.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    // Each copy takes a press and a release, as a real click would give them.
    for (int n = 0; n < 2; ++n) {
      v.PicButtonCopy_MouseDown(1, 0, 20, 10);
      v.PicButtonCopy_MouseUp(1, 0, 20, 10);
    }
    Shoot(&v, "View2-Copies.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(1, 0);
    v.Picture1_MouseMove(0, 0, 400, 300);
    v.PicPlanetStyle_MouseMove(0, 0, 30, 10);
    Shoot(&v, "View2-Wheel-Options.jpg");
  }
  for (int astro : {0, 1}) {
    jyx::frmCalendar2& v = s.view2(astro, 0);
    int c = 0, d = 0;
    // A cell with two influences is preferred, then one with a single influence. If both searches
    // fail, category and day have run out of range, so fixed values replace them.
    if (!FindCell(s.app(), 2, c, d) && !FindCell(s.app(), 1, c, d)) c = 3, d = 5;
    // The x value is the middle of the day's column, with columns 14 wide: day 5 gives 63,
    // half-way between 56 and 70.
    v.PictureMulti2_MouseMove(c, 0, 0, float(14 * d - 7), 5);
    Shoot(&v, astro ? "View2-Inspector-Astro.jpg" : "View2-Inspector-Basic.jpg");
  }
  {
    jyx::frmCalendar2& v = s.view2(1, 1);
    v.PictureMulti2_MouseMove(4, 0, 0, float(19 * 3 - 9), 5);
    Shoot(&v, "View2-Inspector-Long-Term.jpg");
  }
}

void PeoplePictures() {
  Session s;
  // The calendar window stood at (300, 200) pixels.
  s.app().places.View1Top = 200 * 15;
  // The factor 15 turns pixels into the unit in which the place is kept, so 300 pixels are stored
  // as 4500.
  s.app().places.View1Left = 300 * 15;
  {
    jyx::frmName& f = s.people->OpenPersonChooser(1);
    Shoot(&f, "Name-Window.jpg");
    f.lblAstroData_MouseUp(platform::LeftButton, 0, 0, 0);
    Shoot(&f, "Name-Window-Astro.jpg");
    s.people->CloseChooser();
  }
  s.people->ShowNamesList(true);
  Shoot(&s.people->NamesList(), "Names-List.jpg");
  s.people->ShowNamesList(false);

  // A portrait for the current person: a plain silhouette.
  std::filesystem::create_directories(s.folder.file("NameImages"));
  QImage face(67, 80, QImage::Format_RGB32);
  face.fill(QColor(205, 220, 235));
  {
    // The inner block ends the painter before the image is saved.
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 105, 130));
    p.drawEllipse(QRectF(20, 12, 27, 32));
    // The shoulders reach from y = 48 to 108 while the image ends at 80, so only their upper part
    // shows.
    p.drawEllipse(QRectF(6, 48, 55, 60));
  }
  // The file name carries the person's name, and the file is put in place before the picture
  // window is opened.
  const std::string person = s.app().people.CurrentPerson.Name;
  platform::SavePicture(face, (s.folder.file("NameImages") / ("SCF-" + person + ".bmp")).string());
  s.app().prefs.NamePictureShown = 1;
  s.people->ShowNamePictureWindow(true);
  jyx::frmNameImage& picture = s.people->NamePicture();
  Shoot(&picture, "Name-Picture.jpg");

  // F1 over the face shows its help box beside the window: both in one picture.
  s.app().tips.TipsOn = 0;
  s.app().tips.F1TipShown[1] = 0;
  picture.ImgNameImageFace_MouseMove(0, 0, 5, 5);
  // 112 is the key code of F1. The pointer move before it puts the face under the pointer.
  picture.PicNameImage_KeyUp(112, 0);
  QWidget* tip = picture.FormTip();
  if (!tip || !tip->isVisible()) Fail("the F1 help box did not show");
  // The box is a window of its own, so both are handed over together; the gap between them comes
  // out white.
  Save(GrabWindows({&picture, tip}), "F1-Help-Box.jpg");
  picture.PicNameImage_KeyUp(112, 0);
  s.people->ShowNamePictureWindow(false);
}

// Walks a new person through the window, taking each picture at the step just reached. The order
// of the calls is the order of the steps, so none can be left out or moved alone.
void BirthDataPictures() {
  auto shoot = [](jyx::frmEditName& f, const char* file) { Shoot(&f, file); };
  {
    editnametest::EditNameFixture fx;
    jyx::frmEditName& f = fx.open(0);
    fx.typeName("Robin Vale");
    shoot(f, "Birth-Name.jpg");
    f.NextStep();
    shoot(f, "Birth-Year.jpg");
    fx.pickYear(1965);
    fx.pickMonth(3);
    shoot(f, "Birth-Day.jpg");
    fx.pickDay(5);
    shoot(f, "Birth-Time.jpg");
    f.PicArrow_MouseUp();
    fx.pickHour(7);
    fx.pickMinute(30);
    fx.pickAmPm(false);
    shoot(f, "Birth-Country.jpg");
    // The choice of the country leads on to the city step, which is the next picture, so a list
    // without this entry ends the run here.
    if (!fx.pick(*f.ListCountries, "U.S.A.")) Fail("no U.S.A. in the country list");
    shoot(f, "Birth-City.jpg");
    f.lblAddCity_MouseUp();
    f.txtAddCity->SetText("Smalltown");
    shoot(f, "Birth-Add-City.jpg");
    f.PicArrow_MouseUp();
    fx.pick(*f.cmboState, " OH");
    f.PicArrow_MouseUp();
    shoot(f, "Birth-Latitude.jpg");
    // The same two boxes serve twice: 41 and 5 with N for the latitude, then, after the arrow, 81
    // and 30 for the longitude.
    f.CmboDegree->SetText("41");
    f.CmboMinute->SetText("5");
    fx.pick(*f.CmboNSEW, " N");
    f.PicArrow_MouseUp();
    f.CmboDegree->SetText("81");
    f.CmboMinute->SetText("30");
    f.PicArrow_MouseUp();
    shoot(f, "Birth-Time-Zone.jpg");
  }
  {
    // A second fixture, so that nothing typed above shows in this picture.
    editnametest::EditNameFixture fx;
    shoot(fx.open(1), "Birth-Edit.jpg");
  }
}

void ExportAndPrintPictures() {
  Session s;
  jyx::AppState& a = s.app();
  {
    jyx::frmCalendarSmall& v = s.view1(2);
    v.lblCmdFile_MouseDown(1, 0, 0, 0);
    v.lblCmdFile_MouseUp(1, 0, 0, 0);
    auto* w = static_cast<jyx::frmFile*>(a.exporting.ExportWindow1.get());
    if (!w) Fail("view 1's export window did not open");
    w->Button_MouseMove(5);
    Shoot(w, "Export-View1.jpg");

    const std::string jpegPath = s.folder.file("picture.jpg").string();
    // Saving asks for a file and then for the JPEG settings. Both answers must be in place before
    // CmdSave_Click, as nobody is there to give them: the first returns the path, the second takes
    // the picture and presses the finish button.
    platform::SetFileDialogAnswerer(
        [&](const platform::FileDialogRequest&) { return platform::FileDialogResult{true, jpegPath, "picture.jpg", 1}; });
    platform::SetModalAnswerer([](platform::Form& f) {
      Shoot(&f, "Jpeg-Settings.jpg");
      static_cast<jyx::fSaveJPG&>(f).cmdFinish(0).click();
    });
    w->CmdSave_Click();
    // The answerer refers to jpegPath, which ends with this block, so it must not stay registered.
    platform::SetFileDialogAnswerer(nullptr);
    platform::SetModalAnswerer(nullptr);

    w->ButPrintOutput_Click();
    jyx::frmPrintFile* d = jyx::OpenPrintDialog(a, 1);
    if (!d) Fail("view 1's print dialog did not open");
    Shoot(d, "Print-View1.jpg");
    d->ButQuality->MouseUp(1, 0, 5, 5);
    Shoot(d, "Print-Quality.jpg");
    // The pointer crosses the menu panel on its way to View, closing the popup.
    d->PicPrintFileMenuBase_MouseMove();
    d->ButView100->MouseUp(1, 0, 5, 5);
    Shoot(d, "Print-Close-Up.jpg");
    // The dialog goes first, then the export window it was opened from, then view 1, before view 2
    // is opened.
    d->UnloadForm();
    a.exporting.ExportWindow1.reset();
    s.program->view1Window.reset();
  }
  {
    jyx::frmCalendar2& v = s.view2(0, 0);
    v.lblCmdFile_MouseDown(1, 0, 20, 10);
    v.lblCmdFile_MouseUp(1, 0, 20, 10);
    auto* w = static_cast<jyx::frmFile2*>(a.exporting.ExportWindow2.get());
    if (!w) Fail("view 2's export window did not open");
    Shoot(w, "Export-View2.jpg");
    w->ButPrintOutput_Click();
    jyx::frmPrintFile* d = jyx::OpenPrintDialog(a, 2);
    if (!d) Fail("view 2's print dialog did not open");
    // The dialog and the export window stay open here; the destructor of Session closes them.
    Shoot(d, "Print-View2.jpg");
  }
}

// The help viewer is a program of its own: the built JyxHelp is started in
// a program folder and its window grabbed from the screen.
void HelpViewerPicture() {
  testsupport::TempProgramFolder folder;
  folder.linkProgram("JyxHelp");
  folder.write("Help.qzv", "Getting-Started.htm\r\n");
  QProcess viewer;
  // The viewer inherits this environment, display included, and xcb makes it draw on the X server,
  // where GrabArea can find it.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  viewer.setProcessEnvironment(env);
  viewer.setProgram(QString::fromStdString(folder.file("JyxHelp").string()));
  viewer.start();
  if (!viewer.waitForStarted(5000)) Fail("JyxHelp did not start");
  // A started process need not have its window up yet. The probe asks the running viewer for an
  // answer, and the wait after it leaves time for the page to be drawn.
  platform::SingleInstance probe("JyxHelp", folder.path());
  if (!probe.notifyRunning(10000)) Fail("JyxHelp did not answer");
  platform::WaitWithEvents(1.5);
  // The window belongs to another process, so there is no widget to ask for its position. It is
  // computed here instead and has to match what the viewer worked out for itself.
  const jyx::HelpWindowLayout l = jyx::ComputeHelpWindowLayout();
  Save(GrabArea(QRect(l.frame.topLeft(), l.client)), "Help-Viewer.jpg");
  ::kill(pid_t(viewer.processId()), SIGTERM);
  // Waits for the viewer to end before the QProcess and the program folder are destroyed.
  viewer.waitForFinished(10000);
}

// The help viewer's About box, in this process (its pictures are linked in).
void AboutBoxPicture() {
  jyx::FrmAbout about;
  // Replaces the opening of web addresses, so no browser can be started from here.
  about.openWebAddress = [](const std::string&) { return true; };
  about.Show();
  Shoot(&about, "Help-About.jpg");
  about.UnloadForm();
}

// Makes the pictures group by group, then returns 1 if an entry of kHelpPictures was not written.
// A new entry there needs its own Shoot or Save call. A failure within a group throws and skips
// the groups after it.
int Generate(const QString& out) {
  gOut = out;
  QDir().mkpath(out);
  WriteLeftArrow();
  SplashPicture();
  View1Pictures();
  View2Pictures();
  PeoplePictures();
  BirthDataPictures();
  ExportAndPrintPictures();
  HelpViewerPicture();
  AboutBoxPicture();
  int missing = 0;
  for (const auto& p : helpshots::kHelpPictures)
    if (!gWritten.count(p.file)) {
      std::fprintf(stderr, "helpshots: %.*s was not made\n", int(p.file.size()), p.file.data());
      ++missing;
    }
  return missing ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: helpshots <folder>\n");
    return 2;
  }
  // Made absolute at once, so the output does not depend on the working folder later on.
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  if (!testsupport::EnsureXDisplay()) {
    std::fprintf(stderr, "helpshots: no X server could be had (Xvfb)\n");
    // An exit code of its own sets a missing X server apart from wrong usage (2) and from a
    // picture that failed (1).
    return 77;
  }
  // Has to be set before the application object exists, since Qt chooses its platform plugin when
  // that is made.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int rc = 1;
  {
    // Lives in a block of its own, so that the application and its connection to the display are
    // gone before the X server is stopped below.
    platform::UiApplication app(argc, argv);
    platform::SetApplicationTitle("Solvane Calendar");
    // Answers each message box with OK, as a box that waits for a click would hold up the run.
    platform::SetMessageBoxAnswerer([](const platform::MessageBoxRequest&) { return int(platform::vbOK); });
    try {
      rc = Generate(out);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "helpshots: %s\n", e.what());
      rc = 1;
    }
  }
  testsupport::StopPrivateXServer();
  return rc;
}
