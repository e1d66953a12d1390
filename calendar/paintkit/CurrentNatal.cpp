#include "calendar/paintkit/CurrentNatal.h"

#include "calendar/engine/NatalInput.h"
#include "calendar/paintkit/PassPainters.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

void ComputeNatalPositions(AppState& app) {
  BirthFields person = BirthFieldsOf(app.people.CurrentPerson);
  ComputeNatalPositions(app.engine, person);
  app.people.CurrentPerson.Min = person.Min;
}

std::string UnusableBirthDataMessage(std::string_view name) {
  return "The birth data of " + std::string(name) +
         " cannot be used: the birth date is not one the calendar can place. The calendar is shown without "
         "ratings. Please correct the birth data with Edit Name.";
}

void TellIfBirthDataUnusable(AppState& app) {
  PeopleState& people = app.people;
  if (app.engine.NatalUsable != 0) {
    people.UnusableBirthDataTold.clear();
    return;
  }
  if (people.UnusableBirthDataTold == people.CurrentPerson.Name) return;
  people.UnusableBirthDataTold = people.CurrentPerson.Name;
  platform::MsgBox(UnusableBirthDataMessage(people.CurrentPerson.Name), platform::vbOKOnly + platform::vbExclamation,
                   "Birth Data Problem:");
}

}  // namespace jyx
