/*
 * Starts and ends a comparison; CompareOriginalName in the app and the caller's CompareSession
 * carry the first person and the tip switch from StartCompare to CloseCompare, so the two must be
 * called in that order with the same session.
 */
#include "calendar/view1/pickers/Compare.h"

#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/Store.h"

namespace jyx::view1 {

CompareSession StartCompare(AppState& app) {
  CompareSession s;
  app.view1.CompareOn = 1;
  s.tipsWereOn = app.tips.TipsOn;
  app.tips.TipsOn = 0;
  app.people.CompareOriginalName = app.people.CurrentPerson.Name;
  app.tips.F1TipContext = 0;
  app.tips.HoverArea = 0;
  app.buttons.ButtonPressed = 0;
  return s;
}

bool CloseCompare(AppState& app, const CompareSession& session, const PersonChoiceHooks& hooks) {
  app.view1.CompareOn = 0;
  app.tips.TipsOn = session.tipsWereOn;
  PeopleState& people = app.people;
  // The record is looked up again by name; when none is found, CompareOn and the tips have already
  // been reset.
  const std::optional<PersonRecord> record = FindBirthDataRecord(people.CompareOriginalName);
  if (!record) return false;
  SetPersonFromRecord(app, *record);
  people.PreviousName = people.CurrentPerson.Name;
  SaveActiveData(app);
  if (hooks.computeNatal)
    hooks.computeNatal();
  else
    ComputeNatalPositions(app);
  return true;
}

int TipsOnToSave(const AppState& app, const CompareSession& session) {
  return app.view1.CompareOn == 1 ? session.tipsWereOn : app.tips.TipsOn;
}

std::string RestoredNameCaption(const AppState& app) { return app.people.CurrentPerson.Name; }

}  // namespace jyx::view1
