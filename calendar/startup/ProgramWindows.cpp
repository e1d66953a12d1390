/*
 * Supplies the default entries through which windows open one another, and a way to replace them
 * one view at a time. Most defaults only log their call in standInCalls, so a call made before a
 * window registers does no harm and can be inspected.
 */
#include "calendar/startup/ProgramWindows.h"

#include "calendar/startup/Program.h"

namespace jyx {

namespace {
// An entry that opens nothing and records its name and argument.
template <typename... Args>
std::function<void(Program&, Args...)> standIn(const char* name) {
  // Arguments are logged as integers after the name, so showNamesList with true records
  // "showNamesList 1".
  return [name](Program& program, Args... args) {
    std::string call = name;
    ((call += " " + std::to_string(int(args))), ...);
    program.windows.standInCalls.push_back(call);
  };
}
}  // namespace

ProgramWindows::ProgramWindows()
    : openView1(standIn<>("openView1")),
      openView2(standIn<>("openView2")),
      rebuildView(standIn<int>("rebuildView")),
      openPersonChooser(standIn<int>("openPersonChooser")),
      openBirthData(standIn<int>("openBirthData")),
      mendBirthData([](Program& program, const PersonRecord& stored) {
        program.windows.standInCalls.push_back("mendBirthData " + stored.Name);
      }),
      showNamesList(standIn<bool>("showNamesList")),
      showNamePicture(standIn<bool>("showNamePicture")),
      openExportView1(standIn<>("openExportView1")),
      openExportView2(standIn<>("openExportView2")),
      openPrintView1(standIn<>("openPrintView1")),
      openPrintView2(standIn<>("openPrintView2")),
      namesListCreated(standIn<int>("namesListCreated")),
      namesListPicked(standIn<int>("namesListPicked")),
      repaintSidePanels(standIn<>("repaintSidePanels")),
      namesListHidden([](Program&) { return false; }),
      namePictureHidden([](Program&) { return false; }),
      hideFormTip([](Program&) {}) {}

// Wraps the present entry, so registrations for different views stack up and the latest one for a
// view wins.
void TakeViewCalls(std::function<void(Program&, int)>& entry, int view, std::function<void(Program&)> forThisView) {
  // The old entry is copied into the new one before the assignment; capturing it by reference
  // would make the entry call itself.
  entry = [previous = entry, view, forThisView = std::move(forThisView)](Program& program, int asked) {
    if (asked == view) {
      forThisView(program);
    } else if (previous) {
      previous(program, asked);
    }
  };
}

}  // namespace jyx
