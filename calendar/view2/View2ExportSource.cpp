#include "calendar/view2/View2ExportSource.h"

#include "calendar/startup/Program.h"
#include "calendar/view2/frmCalendar2.h"

namespace jyx {

void PublishView2ExportSource(Program& program) {
  program.app.exporting.View2Source = [&program] {
    View2ExportSource s;
    frmCalendar2* w = OpenView2Window(program);
    if (!w) return s;
    s.frmCalendar2 = w;
    s.Picture1 = w->Picture1;
    s.PicMultiCal = w->PicMultiCal;
    s.CopyCount = program.app.view2.CopyCount;
    // Shown again exactly as it was hidden: view 2 is not rebuilt.
    s.ShowView = [w] { w->show(); };
    s.UnloadView = [&program] { CloseView2(program); };
    return s;
  };
}

}  // namespace jyx
