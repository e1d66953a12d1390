// The export windows as the rest of the program opens them.
//
// The seam with the views: each view publishes its boxes by setting
//   program.app.exporting.View1Source = [this] { View1ExportSource s; s.PicCal1 = PicCal1; ...; return s; };
//   program.app.exporting.View2Source = [this] { View2ExportSource s; ...; s.CopyCount = CopyCount; return s; };
// (view 1 and view 2 do so in PublishView1ExportSource and
// PublishView2ExportSource, from their Register functions); the File
// button then calls program.windows.openExportView1
// (or 2) and hides itself afterwards. The opener asks the view for its
// boxes at that moment, makes a fresh window, composes its pictures while
// the view is still on screen and shows it. The open window stays in
// app.exporting.ExportWindow1 / ExportWindow2 until the next opening, so
// that the print dialogs can show it again (Show) when they close.
// Without a published source the opener composes from nothing (empty
// pictures) and goes back to nothing.
#pragma once

namespace jyx {

struct Program;

// Fills program.windows.openExportView1 and openExportView2.
void RegisterExportWindows(Program& program);

}  // namespace jyx
