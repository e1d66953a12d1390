// The one way a window opens a window of another folder. Program owns one
// ProgramWindows; each window library fills in its own entries when the
// program starts (main.cpp calls every library's Register function), and a
// test fills in what it links. An entry nobody filled in is a stand-in: it
// opens nothing and records the call in `standInCalls`, so a test sees that
// the window was asked for.
//
// Opening a window may close the one that asked, or another window may close
// it while the opening lets events run. A closed window is hidden at once and
// deleted only once the program is idle (platform::DeleteWhenIdle), so the
// handler that made the call can always ask whether its window is still the
// open one; when it is not, the handler does nothing more to it. A window
// that a switch opens keeps Busy set while its load lets events run, so a
// release on it, or on the window that asked, starts no second switch inside
// the first.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace jyx {

struct Program;
struct PersonRecord;

struct ProgramWindows {
  ProgramWindows();

  // View 1 (frmCalendarSmall) and view 2 (frmCalendar2).
  std::function<void(Program&)> openView1;
  std::function<void(Program&)> openView2;
  // Rebuild the open calendar window after another window changed the
  // current person or what the calendar shows (view 1 or 2). The person
  // chooser asks it of view 1 when it closes: view 1 recomputes its
  // long-term bars and unrolls over its background tiled anew.
  std::function<void(Program&, int view)> rebuildView;

  // The person chooser (frmName), opened from the view named by returnView.
  std::function<void(Program&, int returnView)> openPersonChooser;
  // The birth-data window (frmEditName): editMode 0 a new person, 1 edit the
  // current one.
  std::function<void(Program&, int editMode)> openBirthData;
  // The birth-data window editing that stored person rather than the
  // current one: a record whose birth data cannot be used, mended from the
  // person chooser.
  std::function<void(Program&, const PersonRecord& stored)> mendBirthData;
  // The names list (frmNameList) and person picture (frmNameImage) side
  // windows: shown or hidden.
  std::function<void(Program&, bool show)> showNamesList;
  std::function<void(Program&, bool show)> showNamePicture;

  // The export windows of view 1 (frmFile) and view 2 (frmFile2).
  std::function<void(Program&)> openExportView1;
  std::function<void(Program&)> openExportView2;
  // The print dialogs of view 1 (frmPrintFile) and view 2 (frmPrintFile2).
  std::function<void(Program&)> openPrintView1;
  std::function<void(Program&)> openPrintView2;

  // The names list side window's calls into the calendar window `view`
  // (1 or 2). namesListCreated: the list has just been built; the view
  // closes its recent-names popup, its recent-names edit list and its
  // side-window button. namesListPicked: a row made its person current (the
  // files are written, RecentNames reloaded, PersonChanged set as the view
  // needs it); the view captions its name label with the person, adds the
  // recent names to its edit list and redraws itself for the person.
  std::function<void(Program&, int view)> namesListCreated;
  std::function<void(Program&, int view)> namesListPicked;

  // The side windows that are switched on (NamePictureShown,
  // NamesListShown) take the current background texture anew, with their
  // rounded region and frames; a switched-on window not built yet is built.
  std::function<void(Program&)> repaintSidePanels;
  // Whether the names list and the person picture side windows are hidden
  // now (a minimised calendar hides them; the calendar's background shows
  // them again while their switches are on). hideFormTip hides the picture
  // window's F1 tip window (frmFormTip). The calendar asks these on every
  // pointer move, so their stand-ins record nothing: they report no hidden
  // window and hide nothing.
  std::function<bool(Program&)> namesListHidden;
  std::function<bool(Program&)> namePictureHidden;
  std::function<void(Program&)> hideFormTip;

  // What the stand-ins were asked, in order: "openView2", "openPersonChooser 1" ...
  std::vector<std::string> standInCalls;
};

// Makes an entry that takes a view number run `forThisView` for calls about `view`
// and pass calls about any other view on to what the entry held before (each
// calendar window library takes its own view's calls this way).
void TakeViewCalls(std::function<void(Program&, int view)>& entry, int view, std::function<void(Program&)> forThisView);

}  // namespace jyx
