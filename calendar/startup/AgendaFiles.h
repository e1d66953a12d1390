// The agenda note of a day: one file per day in the program folder,
// "Agenda-YYYY-MM-DD.qzv", holding the note text and one CR LF.
#pragma once
#include <filesystem>
#include <string_view>

namespace jyx {

std::filesystem::path AgendaNotePath(int year, int month, int day);
// Whether a file name is that of a day's note ("Agenda-" and ".qzv", not its
// Tmp copy).
bool IsAgendaNoteName(std::string_view fileName);
// True when the day's note file holds anything but blanks (a line break
// counts as text); a missing or unreadable file is no note.
bool AgendaNoteHasText(int year, int month, int day);

}  // namespace jyx
