// The natal chart of the current person, as every window that changes the
// current person recomputes it.
#pragma once
#include <string>
#include <string_view>

#include "calendar/startup/SharedState.h"

namespace jyx {

// Computes the natal positions of CurrentPerson into NatalResult and
// NatalPositions (1..11) and BirthDataKnown; an empty or "0" Min of the
// current person becomes "00", as the computation writes it back.
void ComputeNatalPositions(AppState& app);

// What is wrong with birth data that cannot be used, as the messages say it
// ("the birth date is not one the calendar can place").
std::string BirthDataFaultText(BirthDataFault fault);
// What is said when no person left has birth data the calendar can use, so
// nobody is current and the calendar shows no ratings: the person
// chooser's Delete Name of the last usable person says it, and so does a
// calendar built for nobody while no listed person can be used.
std::string NoUsablePersonMessage();
// What a calendar built for nobody says while a listed person can be used
// (an empty or missing ActiveData.qzv): no person is current, the calendar
// shows no ratings, and how to choose one.
std::string NobodyCurrentMessage();
// The text that tells the user the current person's birth data cannot be
// used and the calendar shows no ratings. With nobody current (a blank
// name) it is NoUsablePersonMessage.
std::string UnusableBirthDataMessage(std::string_view name, BirthDataFault fault = BirthDataFault::Date);
// What the birth-data entry's Done says when the person entered still has
// birth data that cannot be used (a record being mended): nothing is stored.
std::string IncompleteBirthDataMessage(std::string_view name, BirthDataFault fault);
// When the current person's chart could not be computed for their birth
// data, tells the user once per person (the calendar shows no ratings
// then); with nobody current, NobodyCurrentMessage or, when no listed
// person can be used, NoUsablePersonMessage. No chart for want of the
// coefficient table is the start's to tell.
void TellIfBirthDataUnusable(AppState& app);

}  // namespace jyx
