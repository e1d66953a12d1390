#include "calendar/paintkit/CurrentNatal.h"

#include "calendar/engine/NatalInput.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

void ComputeNatalPositions(AppState& app) {
  // A record that lost lines gives no chart, whatever lines it lost.
  if (LostPartOfRecord(app.people.CurrentPerson)) {
    RefuseNatalChart(app.engine, BirthDataFault::Lost);
    app.engine.BirthDataKnown = BirthDataKnownOf(BirthFieldsOf(app.people.CurrentPerson));
    return;
  }
  BirthFields person = BirthFieldsOf(app.people.CurrentPerson);
  ComputeNatalPositions(app.engine, person);
  app.people.CurrentPerson.Min = person.Min;
}

std::string BirthDataFaultText(BirthDataFault fault) {
  switch (fault) {
    case BirthDataFault::Time: return "the birth time is not a time of day";
    case BirthDataFault::Zone: return "the time zone is not a number of hours";
    case BirthDataFault::Place: return "the latitude or longitude of the birth place is not a number of degrees";
    case BirthDataFault::Lost: return "the end of its record was lost (its file was cut short there)";
    case BirthDataFault::Date:
    case BirthDataFault::None: break;
  }
  return "the birth date is not one the calendar can place";
}

std::string NoUsablePersonMessage() {
  return "No person left has birth data the calendar can use, so no person is current and the calendar is shown "
         "without ratings.\r\nSelect a person in the names box and mend it with Edit Name, or enter one with New "
         "Name.";
}

std::string NobodyCurrentMessage() {
  return "No person is current, so the calendar is shown without ratings.\r\nTo choose one, click Name, select "
         "the person in the names box and click OK.";
}

std::string UnusableBirthDataMessage(std::string_view name, BirthDataFault fault) {
  // Nobody is current: there are no birth data of anyone to correct.
  if (platform::Trim(name).empty()) return NoUsablePersonMessage();
  return "The birth data of " + std::string(name) + " cannot be used: " + BirthDataFaultText(fault) +
         ". The calendar is shown without ratings. Please correct the birth data with Edit Name.";
}

std::string IncompleteBirthDataMessage(std::string_view name, BirthDataFault fault) {
  // A record that lost its end lost its daylight saving with it, which the
  // entry finds again with the birth place.
  if (fault == BirthDataFault::Lost)
    return "The birth data of " + platform::Trim(name) + " cannot be stored yet: the daylight saving of the birth "
           "time was lost with the end of its record.\r\nStep on with Next to the birth place and choose it.";
  return "The birth data of " + platform::Trim(name) + " cannot be stored yet: " + BirthDataFaultText(fault) +
         ".\r\nStep on with Next and choose it.";
}

void TellIfBirthDataUnusable(AppState& app) {
  PeopleState& people = app.people;
  // No chart for want of the coefficient table is nothing of the person's:
  // the start has said it, once.
  if (app.engine.NatalUsable != 0 || app.engine.NatalFault == BirthDataFault::None) {
    people.UnusableBirthDataTold.reset();
    return;
  }
  if (people.UnusableBirthDataTold == people.CurrentPerson.Name) return;
  people.UnusableBirthDataTold = people.CurrentPerson.Name;
  std::string message;
  if (!platform::Trim(people.CurrentPerson.Name).empty())
    message = UnusableBirthDataMessage(people.CurrentPerson.Name, app.engine.NatalFault);
  else  // nobody current: the delete's words only when they are true
    message = AnyListedPersonUsable(app) ? NobodyCurrentMessage() : NoUsablePersonMessage();
  platform::MsgBox(message, platform::vbOKOnly + platform::vbExclamation, "Birth Data Problem:");
}

}  // namespace jyx
