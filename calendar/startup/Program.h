// The calendar program as one owner: the shared state, the picture tables,
// the ephemeris loader and what the start-up sequence keeps between its
// steps. main() makes one; the windows receive it by reference; a test makes
// its own in a temporary program folder.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "calendar/engine/Ephemeris.h"
#include "calendar/engine/NatalCoefficients.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/startup/ProgramWindows.h"
#include "calendar/startup/SharedState.h"

namespace platform {
class Canvas;
class Form;
class SingleInstance;
}  // namespace platform

namespace jyx {

struct Program;

// How the start-up initialiser's natal data table came in: loaded, or the
// step that failed (its scratch copy not written, or not read back, or the
// table the program carries refused) and why.
struct NatalTableLoad {
  enum class Step { Loaded, NotWritten, NotRead, Refused };
  Step step = Step::Loaded;
  int error = 0;                                // NotWritten: the write's error (LastFileError)
  CoefficientLoad table = CoefficientLoad::Ok;  // Refused: why
};

// The splash's progress strip: its step counter and stage, and the strip
// itself while the splash shows it (null otherwise: the steps still count).
struct IntroProgress {
  int IntroProgressCount = 0;
  int IntroProgressStage = 1;
  platform::Canvas* PicBar2 = nullptr;
};

// Opens the start view: 1 view 1, 2 view 2. Defaults to OpenStartView
// (StartView.h); a test may put its own in front of it.
using StartViewOpener = std::function<void(Program&, int view)>;

struct Program {
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  AppState app;
  PictureTables pictures;
  // The ephemeris range and key are set at start-up; its texts come from the
  // ephemeris pack.
  EphemerisLoader ephemeris;
  // The packs the user has been told cannot serve the calendar.
  PackProblemsTold packProblemsTold;
  // How the natal data table came in at the start.
  NatalTableLoad natalTable;

  IntroProgress intro;
  // The splash's wait before the main window loads, in seconds.
  double introWaitSeconds = 1.0;

  StartViewOpener openStartView;
  // How one window opens another (stand-ins until a window registers).
  ProgramWindows windows;
  // The splash while it shows, then the open calendar window (the one
  // opened last; it may be hidden meanwhile for a window that stands in its
  // place: the person chooser, an export window).
  platform::Form* frontWindow = nullptr;
  // The single-instance check: one running copy of this name per program
  // folder.
  std::string instanceName = "JYX";
  std::unique_ptr<platform::SingleInstance> instance;

  // The splash, the hidden main window (loaded for the whole run) and the
  // start view's window.
  std::unique_ptr<platform::Form> splash;
  std::unique_ptr<platform::Form> mainWindow;
  std::unique_ptr<platform::Form> startViewWindow;
  // View 1 while it is open (a fresh window at each opening).
  std::unique_ptr<platform::Form> view1Window;
};

// Whether `window` is the program's open calendar window: the one it opened
// last (frontWindow), shown. One calendar window is open at a time, and only
// that one takes its menu's commands: input that reaches a calendar window
// after a click before it left that window (a release whose press came
// first, input the program was too busy to take at once) opens no second
// window and ends nothing.
bool IsOpenCalendarWindow(const Program& program, const platform::Form& window);

// A second start of the program: the windows the user has in front come
// forward. The open calendar window while it is shown; else the windows
// shown in its place (the person chooser, the birth-data window, an export
// or print window). A window the program has hidden is never shown again
// here: the window that hid it brings it back when it closes. A modal box
// stays in front with the focus.
void BringProgramForward(Program& program);

}  // namespace jyx
