#include "calendar/startup/frmMain.h"

#include "calendar/startup/InitProgram.h"
#include "calendar/startup/IntroProgress.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/RestoreDefaultFiles.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

frmMain::frmMain(Program& program) : Form(platform::FormBorder::None, false), program_(program) {
  Load = [this] { Form_Load(); };
}

void frmMain::Form_Load() {
  hide();
  Move(0, 0, platform::ScreenWidth(), platform::ScreenHeight());
  LoadStartupState(program_);
  program_.app.places.RestoreWindowPos = 0;
  const int view = chooseStartView(program_.app);
  program_.openStartView(program_, view);
}

void LoadStartupState(Program& program) {
  AppState& app = program.app;
  // What the start meets of the files (a save it could not complete, a
  // folder or a place it cannot write, a person file it cannot read) is
  // told in one box at its end, as the exit tells its files.
  std::vector<std::string> saveProblems;
  SaveFailureBatch failures;

  // A person save that a stop cut short is completed (or leaves no trace)
  // before any person file is read; a damaged journal of one is said.
  if (const auto damaged = RecoverPersonFiles()) saveProblems.push_back(*damaged);
  // A read-only program folder is said once, here, not file by file.
  if (const auto readOnly = ProgramFolderReadOnlyMessage()) saveProblems.push_back(*readOnly);

  // From now on the packs serve requests.
  OpenPackGate();

  const FirstRunRestore firstRun = runFirstRunRestore(program);

  app.view.StartupPhase = 1;
  app.view.FirstShow = 1;
  LoadPreferences(app);
  InitProgram(program);
  // Without the natal data table no chart is computed: the calendar shows
  // no ratings, and the start's box says why, once.
  const std::optional<std::string> natal = NatalTableProblemMessage(program.natalTable);
  app.view.SkipFirstBuild = 0;
  loadCmboItemCheck(app);
  // A person file whose place holds something else (a pipe, a folder, a
  // broken link) reads as nothing: the start names it once, with what
  // stands there.
  const std::optional<std::string> places = PersonFilePlacesMessage();
  LoadActiveData(app);
  // Nobody is current for that cause, or for want of the default files:
  // said, so not said again as nobody current.
  if (!WhatStandsInPlaceOf(files::ActiveData).empty() || firstRun.nobodyCurrent)
    app.people.UnusableBirthDataTold = app.people.CurrentPerson.Name;

  // The person as it was when the run began (Monthnumber and DST unused).
  PeopleState& people = app.people;
  for (int n = 1; n <= PersonRecord::kFieldCount; ++n)
    if (n != 3 && n != 15) people.SavedPerson.field(n) = people.CurrentPerson.field(n);
  people.CompareOriginalName = people.CurrentPerson.Name;

  LoadActiveCategoryEvent(app);
  IntroProgressStep(program);
  LoadActiveSpecificEvent(app);
  LoadPlanData(app);
  LoadRecentNamesSort(app);

  if (const std::vector<std::string> files = failures.Take(); !files.empty())
    saveProblems.push_back(SaveFailureMessage(files));
  // What became of the defaults, after the marker it could not save.
  if (!firstRun.note.empty()) saveProblems.push_back(firstRun.note);
  std::string said;
  for (const std::string& s : saveProblems) said += (said.empty() ? "" : "\r\n\r\n") + s;
  for (const std::optional<std::string>& also : {natal, places})
    if (also) said += (said.empty() ? "" : "\r\n\r\n") + *also;
  // A box of the natal table or the person files alone says what the
  // calendar goes without.
  const char* title = !saveProblems.empty() ? "Save Problem:" : natal ? "Birth Chart Problem:" : "Birth Data Problem:";
  if (!said.empty()) platform::MsgBoxShown(said, platform::vbOKOnly + platform::vbExclamation, title);
}

}  // namespace jyx
