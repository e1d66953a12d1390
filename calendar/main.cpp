// JYX, the calendar program. The splash runs the start-up and opens the
// start view; the program ends only through ExitProgram.
#include <QApplication>

#include "calendar/birthdata/frmEditName.h"
#include "calendar/export/ExportWindows.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/Program.h"
#include "calendar/startup/frmIntro.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char** argv) {
  platform::UiApplication app(argc, argv);
  platform::SetApplicationTitle("Solvane Calendar");
  jyx::Program program;
  jyx::RegisterPeopleWindows(program);
  jyx::RegisterView1Windows(program);
  jyx::RegisterView2Windows(program);
  jyx::RegisterExportWindows(program);
  jyx::RegisterPrintingWindows(program);
  jyx::RegisterBirthDataWindows(program);
  jyx::StartCalendar(program);
  return app.exec();
}
