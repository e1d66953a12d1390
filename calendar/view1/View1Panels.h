// View 1's text screens, agenda, day list, legends and pickers plugged into
// the window: RegisterView1Panels adds the installer that fills the hooks of
// every new frmCalendarSmall and binds the handlers of the pickers' own
// controls.
#pragma once

namespace jyx {

void RegisterView1Panels();

}  // namespace jyx
