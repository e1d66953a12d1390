#include "calendar/startup/Program.h"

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

}  // namespace jyx
