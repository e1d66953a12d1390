#include "calendar/startup/Program.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "calendar/startup/PackClients.h"
#include "calendar/startup/StartView.h"
#include "platform/ui/Form.h"
#include "platform/ui/SingleInstance.h"

namespace jyx {

Program::Program() : ephemeris(PackEphemerisFetch()), openStartView(OpenStartView) {}

Program::~Program() {
  // The windows go before the state they point at.
  view1Window.reset();
  startViewWindow.reset();
  mainWindow.reset();
  splash.reset();
}

bool IsOpenCalendarWindow(const Program& program, const platform::Form& window) {
  return program.frontWindow == &window && window.isVisible();
}

void BringProgramForward(Program& program) {
  std::vector<platform::Form*> standing;
  if (program.frontWindow && program.frontWindow->isVisible()) {
    standing.push_back(program.frontWindow);
  } else {
    // The windows shown in the calendar window's place (a minimised one
    // stands too); hints and popups are left as they are.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* form = dynamic_cast<platform::Form*>(top);
      const Qt::WindowType type = top->windowType();
      if (form && form->isVisible() && type != Qt::ToolTip && type != Qt::Popup) standing.push_back(form);
    }
  }
  // The active one last, so it ends in front.
  const QWidget* active = QApplication::activeWindow();
  std::stable_partition(standing.begin(), standing.end(), [&](const platform::Form* f) { return f != active; });
  for (platform::Form* f : standing) f->BringToFront();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

}  // namespace jyx
