// View 2's side of its export window: the calendar area, the strip of
// calendar copies and their count, published in app.exporting.View2Source
// (see calendar/export/ExportWindows.h).
#pragma once

namespace jyx {

struct Program;

// Sets program.app.exporting.View2Source to read the open view 2 window
// (none: an empty source).
void PublishView2ExportSource(Program& program);

}  // namespace jyx
