// JyxHelp, the help viewer: shows the help page the calendar asked for in
// Help.qzv. One copy runs at a time; a second start brings it to the front.
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "helpviewer/JyxHelpBrowser.h"
#include "platform/ui/SingleInstance.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"

namespace {
int gSignalPipe[2] = {-1, -1};

void onTerminate(int) {
  char c = 1;
  [[maybe_unused]] auto n = ::write(gSignalPipe[0], &c, 1);
}

// A request to end (the session closing, a kill) closes the windows the way
// their close boxes do, so the request file is cleared as on every close,
// and ends the viewer there and then: a later copy's request to come to the
// front that waited beside it (the calendar asked for a page just before)
// opens no window again.
void closeWindowsOnTerminate(QApplication& app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
    char c;
    [[maybe_unused]] auto n = ::read(gSignalPipe[1], &c, 1);
    app.closeAllWindows();
    QCoreApplication::exit(0);
  });
  struct sigaction sa = {};
  sa.sa_handler = onTerminate;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  // (The window layer's application: its input rules give the viewer the
  // keys as it opens and as it is asked for again.)
  platform::UiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("JyxHelp"));
  QCoreApplication::setApplicationVersion(QStringLiteral("2007.02.0002"));
  closeWindowsOnTerminate(app);

  // Another copy of this program folder runs: it comes to the front, and
  // this copy ends without reading or writing the request.
  platform::SingleInstance instance(QStringLiteral("JyxHelp"), platform::ProgramFolder());
  instance.setProgramTitle(jyx::JyxHelpBrowser::Caption);
  if (!instance.claimOrNotify()) return 0;

  // A later request brings the window to the front; once it was closed
  // (only the About box left open) it opens again on the page asked for.
  jyx::JyxHelpBrowser viewer;
  QObject::connect(&instance, &platform::SingleInstance::activationRequested, &viewer,
                   [&viewer] { viewer.ComeToFront(); });
  instance.listen();
  viewer.Show();
  return app.exec();
}
