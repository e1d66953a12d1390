/*
 * Installs a callback that builds a fresh snapshot of view 1 whenever it is called, so the window
 * is looked up then and not at publication. The callback refers to the program, which must outlive
 * it. The snapshot's closures hold the bare window pointer or the state, and are valid only while
 * those exist.
 */
#include "calendar/view1/View1ExportSource.h"

#include "calendar/startup/Program.h"
#include "calendar/view1/frmCalendarSmall.h"

namespace jyx {

void PublishView1ExportSource(Program& program) {
  program.app.exporting.View1Source = [&program] {
    View1ExportSource s;
    auto* w = dynamic_cast<frmCalendarSmall*>(program.view1Window.get());
    // Reached with no window or one of another class; the closures are then left unset as well.
    if (!w) return s;
    AppState& a = program.app;
    s.frmCalendarSmall = w;
    s.Picture2 = w->Picture2;
    s.PicHeading = w->PicHeading;
    s.PicName = w->PicName;
    s.PicCalCenter = w->PicCalCenter;
    s.PicCal1 = w->PicCal1;
    s.PicCalQuad = w->PicCalQuad;
    s.PicCalVertScreen = w->PicCalVertScreen;
    s.PicLTBase = w->PicLTBase;
    s.PicLTBak = w->PicLTBak;
    s.VertListOn = a.centre.VertListOn;
    s.QuadViewOn = a.view1.QuadViewOn;
    s.QuadSavedYear = a.view1.QuadSavedYear;
    s.QuadSavedMonth = a.view1.QuadSavedMonth;
    // Shown again as it was: view 1 is not rebuilt.
    s.ShowView = [w] { w->show(); };
    s.UnloadView = [w] { w->UnloadForm(); };
    s.EndQuadView = [&a] { a.view1.QuadViewOn = 0; };
    return s;
  };
}

}  // namespace jyx
