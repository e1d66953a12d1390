#include "calendar/paintkit/CurrentNatal.h"

#include "calendar/engine/NatalInput.h"
#include "calendar/paintkit/PassPainters.h"

namespace jyx {

void ComputeNatalPositions(AppState& app) {
  BirthFields person = BirthFieldsOf(app.people.CurrentPerson);
  ComputeNatalPositions(app.engine, person);
  app.people.CurrentPerson.Min = person.Min;
}

}  // namespace jyx
