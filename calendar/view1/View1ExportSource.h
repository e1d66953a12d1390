// View 1's side of its export window: the boxes the picture styles copy,
// published in app.exporting.View1Source (see calendar/export/ExportWindows.h).
#pragma once

namespace jyx {

struct Program;

// Sets program.app.exporting.View1Source to read the open view 1 window
// (none: an empty source).
void PublishView1ExportSource(Program& program);

}  // namespace jyx
