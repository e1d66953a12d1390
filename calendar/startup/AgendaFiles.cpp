/*
 * Builds the path of a day's note from its date, recognises such names, and tells whether a note
 * has text.
 */
#include "calendar/startup/AgendaFiles.h"

#include <cstdio>
#include <string>

#include "platform/runtime/Files.h"

namespace jyx {

std::filesystem::path AgendaNotePath(int year, int month, int day) {
  char name[48];
  std::snprintf(name, sizeof name, "Agenda-%04d-%02d-%02d.qzv", year, month, day);
  return platform::DataPath(name);
}

bool IsAgendaNoteName(std::string_view fileName) {
  const std::string name = platform::LowerCase(fileName);
  const auto endsWith = [&](std::string_view end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  // Case is ignored and the date part is not checked; a name ending in "Tmp.qzv" also ends in
  // ".qzv", hence the separate exclusion.
  return name.rfind("agenda-", 0) == 0 && endsWith(".qzv") && !endsWith("tmp.qzv");
}

bool AgendaNoteHasText(int year, int month, int day) {
  const std::string text = platform::ReadAllBytes(AgendaNotePath(year, month, day));
  return !platform::Trim(text).empty();
}

}  // namespace jyx
