#include "calendar/startup/StartView.h"

#include "calendar/startup/ExitProgram.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace jyx {

int chooseStartView(AppState& app) {
  Preferences& prefs = app.prefs;
  ViewState& view = app.view;
  const bool view2 = prefs.View2Active != 0 && prefs.StartView != 1 && (prefs.View2Active == 1 || prefs.StartView == 2);
  const int chosen = view2 ? 2 : 1;
  view.ReturnView = chosen;
  view.ActiveWindow = chosen;
  prefs.StartView = chosen;
  prefs.View2Active = view2 ? 1 : 0;
  return chosen;
}

namespace {
// The calendar's window until the calendar windows exist.
class StartViewWindow : public platform::Form {
 public:
  explicit StartViewWindow(Program& program) : Form(platform::FormBorder::FixedSingle, true), program_(program) {
    Load = [this] { Form_Load(); };
    Unload = [this] { ExitProgram(program_.app); };
  }

 private:
  void Form_Load() {
    SetCaption("Solvane Calendar");
    const int w = 360, h = 150;
    Move((platform::ScreenWidth() - w) / 2, (platform::ScreenHeight() - h) / 2, w, h);
    SetBackColor(platform::RGB(245, 245, 245));

    title_->Move(20, 20, 320, 30);
    title_->SetFont({"Verdana", 14});
    title_->SetForeColor(platform::RGB(160, 100, 190));
    title_->SetCaption("solvane calendar");

    person_->Move(20, 58, 320, 20);
    person_->SetFont({"Arial", 9});
    person_->SetCaption(program_.app.people.CurrentPerson.Name);

    cmdExit_->Move(270, 108, 70, 24);
    cmdExit_->SetBorder(true);
    cmdExit_->SetAlignment(platform::Alignment::Center);
    cmdExit_->SetFont({"Arial", 9, true});
    cmdExit_->SetCaption("Exit");
    cmdExit_->Click = [this] { ExitProgram(program_.app); };
  }

  Program& program_;
  platform::Label* title_ = new platform::Label(this);
  platform::Label* person_ = new platform::Label(this);
  platform::Label* cmdExit_ = new platform::Label(this);
};
}  // namespace

void OpenStartView(Program& program, int view) {
  if (view == 2) {
    program.windows.openView2(program);
    return;
  }
  auto window = std::make_unique<StartViewWindow>(program);
  window->Show();
  program.frontWindow = window.get();
  program.startViewWindow = std::move(window);
  if (view == 1 && program.app.view.StartupPhase == 1) {
    program.app.view.StartupPhase = 2;
    program.app.view.FirstShow = 2;
  }
}

}  // namespace jyx
