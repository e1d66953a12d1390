// Figures of view 1's export window: the load (six styles composed from a
// Full-size stand-in view, offscreen) and one Save of the largest style as
// JPEG (bitmap, read back, encode, write). Goal: each under 100 ms.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "StandInViews.h"
#include "calendar/export/ExportWindows.h"
#include "calendar/export/fSaveJPG.h"
#include "calendar/export/frmFile.h"
#include "calendar/startup/Program.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment. This has to come before
  // the application object, since Qt picks its platform when that is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::UiApplication app(argc, argv);
  const fs::path folder = fs::temp_directory_path() / ("jyx-bench-export-" + std::to_string(getpid()));
  fs::create_directories(folder);
  platform::SetProgramFolder(folder);
  const std::string jpeg = (folder / "bench.jpg").string();
  // Answers the file dialog at once with the same path, so Save needs nobody at the screen.
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, jpeg, "bench.jpg", 1};
  });
  // The cast is unchecked: a modal form of another type shown during a run would be undefined
  // behaviour here.
  platform::SetModalAnswerer([](platform::Form& f) { static_cast<jyx::fSaveJPG&>(f).cmdFinish(1).click(); });

  const int runs = 10;
  // The bests start at 1e9 ms so that the first run replaces them.
  double loadMs = 0, saveMs = 0, bestLoad = 1e9, bestSave = 1e9;
  int W = 0, H = 0;
  for (int i = 0; i < runs; ++i) {
    jyx::Program program;
    jyx::RegisterExportWindows(program);
    exporttest::View1StandIn view;
    program.app.prefs.ViewMode = 2;
    program.app.exporting.View1Source = [&view] { return view.source(); };
    auto t0 = Clock::now();
    program.windows.openExportView1(program);
    auto t1 = Clock::now();
    auto& w = static_cast<jyx::frmFile&>(*program.app.exporting.ExportWindow1);
    w.ChooseStyle(5);  // the largest picture
    W = w.PicFileStyle(5).Width();
    H = w.PicFileStyle(5).Height();
    // Removed before each save, so the existence check below speaks for this run and not an
    // earlier one.
    fs::remove(jpeg);
    auto t2 = Clock::now();
    w.CmdSave_Click();
    auto t3 = Clock::now();
    const double l = std::chrono::duration<double, std::milli>(t1 - t0).count();
    const double s = std::chrono::duration<double, std::milli>(t3 - t2).count();
    loadMs += l;
    saveMs += s;
    bestLoad = std::min(bestLoad, l);
    bestSave = std::min(bestSave, s);
    if (!fs::exists(jpeg)) std::printf("no JPEG written\n");
    // Dropped while `view` is alive: the source lambda refers to it, and locals die in reverse
    // order, `view` before `program`.
    program.app.exporting.ExportWindow1.reset();
  }
  std::printf("export window load (six styles, Full size): mean %.1f ms, best %.1f ms (goal < 100 ms)\n",
              loadMs / runs, bestLoad);
  std::printf("save of style 5 (%d x %d) as bitmap + JPEG: mean %.1f ms, best %.1f ms (goal < 100 ms)\n", W, H,
              saveMs / runs, bestSave);
  platform::SetFileDialogAnswerer(nullptr);
  platform::SetModalAnswerer(nullptr);
  fs::remove_all(folder);
  return 0;
}
