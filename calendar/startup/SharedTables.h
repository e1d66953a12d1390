// The fixed tables filled once at start-up: words, colours, aspect angles
// and orbs. Nothing here reads or writes a file.
#pragma once
#include <string>
#include <string_view>

#include "calendar/startup/SharedState.h"

namespace jyx {

// Fills every word table. Messages entry 5 (the daylight-saving note) is
// composed from the DST field of `editPerson` as it is at that moment.
void InitWordTables(WordTables& words, const PersonRecord& editPerson);

// The daylight-saving note of the birth-data entry for a DST text: three
// lines, each ended by CR LF.
std::string dstNoteMessage(std::string_view dst);

// Full month name 1..12 ("January"); empty outside 1..12. Usable before the
// word tables are filled.
std::string_view monthName(int month);

void initColorTables(ColorTables& colors);
void initAspectDefinitions(AspectDefinitions& aspects);

}  // namespace jyx
