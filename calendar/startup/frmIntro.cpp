/*
 * Runs the start of the program as one sequence on the splash form. StartCalendar installs the
 * save-failure box and loads the form; its load handler claims the single instance, paints the
 * splash, waits, and then loads frmMain, which does the start-up work before the splash unloads.
 * Program carries what the stages share: the front window and the progress strip are set before
 * the main window loads and released before the splash goes.
 */
#include "calendar/startup/frmIntro.h"

#include "calendar/startup/Store.h"
#include "platform/ui/Dialogs.h"

#include "calendar/startup/ProgramPointer.h"

#include <cstdlib>

#include "calendar/startup/PictureTables.h"
#include "calendar/startup/frmMain.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Picture.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Waits.h"

#ifndef JYX_VERSION_MAJOR
// Each number falls back on its own when the build does not define it; with none defined the
// version line reads "Version 1.0.0".
#define JYX_VERSION_MAJOR 1
#endif
#ifndef JYX_VERSION_MINOR
#define JYX_VERSION_MINOR 0
#endif
#ifndef JYX_VERSION_PATCH
#define JYX_VERSION_PATCH 0
#endif

namespace jyx {

namespace {
constexpr int kWidth = 396;
constexpr int kHeight = 252;
constexpr const char* kBackground = "Intro-Background.jpg";
constexpr const char* kLogo = "TLLOGOT-35.GIF";
// The maker's notice and web address.
constexpr const char* kNoticeMark = "\xA9";  // the copyright sign (Windows-1252)
constexpr const char* kNotice = " Solvane Calendar";
constexpr const char* kWebAddress = "www.solvane-calendar.example";

}  // namespace

std::string versionLine() {
  return "Version " + std::to_string(JYX_VERSION_MAJOR) + "." + std::to_string(JYX_VERSION_MINOR) + "." +
         std::to_string(JYX_VERSION_PATCH);
}

frmIntro::frmIntro(Program& program) : Form(platform::FormBorder::None, false), program_(program) {
  Load = [this] { Form_Load(); };
  PicBar2->SetVisible(false);
}

void frmIntro::ActivatePrevInstance() {
  program_.instance = std::make_unique<platform::SingleInstance>(QString::fromStdString(program_.instanceName),
                                                                 platform::ProgramFolder());
  program_.instance->setProgramTitle(platform::ApplicationTitle());
  // quick_exit ends the process here without running destructors or atexit handlers, so nothing
  // below is reached.
  if (!program_.instance->claimOrNotify()) std::quick_exit(0);
  QObject::connect(program_.instance.get(), &platform::SingleInstance::activationRequested, program_.instance.get(),
                   [this] { BringProgramForward(program_); });
  // Listening starts only after the signal is connected, so no request arrives without a receiver.
  program_.instance->listen();
}

void frmIntro::printAt(int x, int y, const platform::FontSpec& font, platform::Color color, std::string_view text,
                       bool newline) {
  SetCurrentX(x);
  SetCurrentY(y);
  SetFont(font);
  SetForeColor(color);
  Print(text, newline);
}

void frmIntro::Form_Load() {
  // Has to come first: a second copy must end before the user's other windows are minimized.
  ActivatePrevInstance();
  SetProgramPointer();
  platform::MinimizeOtherWindows();
  platform::DoEvents();

  // Centres the form: on a screen 1920 by 1080 it stands at 762, 414.
  Move((platform::ScreenWidth() - kWidth) / 2, (platform::ScreenHeight() - kHeight) / 2, kWidth, kHeight);
  const QImage background = platform::LoadPictureResource(kBackground);
  SetPicture(background);

  // The logo goes through the scratch file, which is deleted at once.
  if (const QImage logo = loadOwnPicture(kLogo); !logo.isNull()) PicLogoIntro->SetPicture(logo);
  PicLogoIntro->Move(67, 22, 330, 46);

  printAt(146, 80, {"Verdana", 20}, platform::RGB(160, 100, 190), "solvane calendar");
  printAt(146, 125, {"MS Sans Serif", 10}, platform::RGB(50, 50, 50), versionLine());
  printAt(146, 155, {"MS Sans Serif", 10}, platform::RGB(0, 0, 0), kNoticeMark, false);
  SetFont({"MS Sans Serif", 8});
  Print(kNotice);
  printAt(145, 175, {"Tahoma", 8, true}, platform::RGB(90, 90, 90), kWebAddress);

  Show();
  program_.frontWindow = this;
  PicBar2->Move(1, 70, 249, 16);
  PicBar2->SetBorderStyle(platform::BorderStyle::None);
  PicBar2->SetPicture(background);
  PicBar2->SetVisible(true);
  program_.intro.PicBar2 = PicBar2;
  // The far corner is one less than the size, 395 and 251, so the frame falls inside the form.
  Line(0, 0, kWidth - 1, kHeight - 1, platform::RGB(100, 100, 100), platform::LineMode::Box);

  platform::WaitWithEvents(program_.introWaitSeconds);

  program_.mainWindow = std::make_unique<frmMain>(program_);
  program_.mainWindow->LoadForm();

  // Cleared before the unload, so that no later progress step reaches a strip that is going away.
  program_.intro.PicBar2 = nullptr;
  // Another window may have become the front one during the main load; its entry is then left
  // alone.
  if (program_.frontWindow == this) program_.frontWindow = nullptr;
  UnloadForm();
  platform::ResetScreenPointer();
}

void TellSaveFailures() {
  SetSaveFailureReporter([](const std::vector<std::string>& fileNames) {
    platform::MsgBoxShown(SaveFailureMessage(fileNames), platform::vbOKOnly + platform::vbExclamation,
                          "Save Problem:");
  });
}

void StartCalendar(Program& program) {
  // A file that could not be saved keeps its old content; the user is told.
  TellSaveFailures();
  program.splash = std::make_unique<frmIntro>(program);
  program.splash->LoadForm();
}

}  // namespace jyx
