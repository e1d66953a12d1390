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

bool AgendaNoteHasText(int year, int month, int day) {
  const std::string text = platform::ReadAllBytes(AgendaNotePath(year, month, day));
  return !platform::Trim(text).empty();
}

}  // namespace jyx
