/*
 * Gives each view 2 test a freshly loaded program in its own temporary folder, and helpers to open
 * the window, move the pointer, read data files and take screenshots. SetUp opens no window; open
 * does, after writing its options into the shared AppState that the window loads from.
 */
#include "View2Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <cstdio>

#include "calendar/startup/PackClients.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Waits.h"

namespace view2test {

void View2Fixture::SetUp() {
  folder = std::make_unique<testsupport::WindowTestFolder>();
  program = testsupport::makeLoadedProgram();
  jyx::RegisterView2Windows(*program);
}

// Undoes SetUp in reverse, window first while its program still exists. Deferred deletions are
// flushed by hand, as no event loop runs between tests. The empty answerer drops a test's lambda,
// whose captured locals are already gone.
void View2Fixture::TearDown() {
  jyx::CloseView2(*program);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  platform::SetMessageBoxAnswerer({});
  program.reset();
  folder.reset();
}

jyx::frmCalendar2& View2Fixture::open(const View2Options& o) {
  jyx::AppState& a = program->app;
  a.date.ShowYear(o.year, jyx::Spelling::Signed);
  a.date.ShowMonth(o.month);
  a.prefs.AstroViewOn = o.astro;
  a.prefs.LongTermView = o.longTerm;
  a.prefs.TwoPlusAspectsOnly = o.twoPlus;
  a.prefs.NamePictureShown = o.namePicture;
  a.prefs.NamesListShown = o.namesList;
  w = jyx::OpenView2(*program);
  return *w;
}

void View2Fixture::pointTo(QWidget* control, float x, float y) {
  const QPoint global = control->mapToGlobal(QPointF(x, y)).toPoint();
  platform::SetCursorPos(global.x(), global.y());
  // Lets the move reach the control before the test goes on.
  platform::DoEvents();
}

std::string View2Fixture::fileBytes(const std::string& name) const {
  return platform::ReadAllBytes(platform::DataPath(name));
}

bool View2Fixture::fileExists(const std::string& name) const {
  return platform::FileExists(platform::DataPath(name));
}

QImage shoot(jyx::frmCalendar2& w, const QString& dir, const char* name) {
  // Several rounds, because handling one event can post another.
  for (int i = 0; i < 5; ++i) platform::DoEvents();
  QImage shot = platform::GrabDisplayed(&w).convertToFormat(QImage::Format_RGB32);
  QDir().mkpath(dir);
  const QString path = dir + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

QPoint at(QWidget* control, int x, int y) { return control->mapTo(control->window(), QPoint(x, y)); }

// qRgb sets alpha to 255, as pixels read from shoot's RGB32 image have, so the two compare equal.
QRgb rgbOf(jyx::ColorValue c) { return qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)); }

}  // namespace view2test
