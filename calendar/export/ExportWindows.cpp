/*
 * Fills the program's two opener slots. Each opener asks its view for the boxes at the moment of
 * the call, falling back to an empty source, moves them into a fresh window and stores that window
 * in app.exporting before showing it.
 */
#include "calendar/export/ExportWindows.h"

#include "calendar/export/frmFile.h"
#include "calendar/export/frmFile2.h"
#include "calendar/startup/Program.h"

namespace jyx {

void RegisterExportWindows(Program& program) {
  program.windows.openExportView1 = [](Program& p) {
    View1ExportSource source = p.app.exporting.View1Source ? p.app.exporting.View1Source() : View1ExportSource{};
    auto window = std::make_shared<frmFile>(p, std::move(source));
    p.app.exporting.ExportWindow1 = window;
    window->Show();
  };
  program.windows.openExportView2 = [](Program& p) {
    View2ExportSource source = p.app.exporting.View2Source ? p.app.exporting.View2Source() : View2ExportSource{};
    auto window = std::make_shared<frmFile2>(p, std::move(source));
    p.app.exporting.ExportWindow2 = window;
    window->Show();
  };
}

}  // namespace jyx
