// A program loaded in a temporary folder with the built packs, the birth-data
// window registered, message boxes answered and recorded, and helpers that
// press the window's grids and pick list entries through its handlers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "calendar/birthdata/frmEditName.h"
#include "platform/ui/Dialogs.h"
#include "support/WindowTest.h"

namespace editnametest {

struct EditNameFixture {
  EditNameFixture();
  ~EditNameFixture();

  // Opens the window as the chooser does: 0 New Name, 1 Edit Name.
  jyx::frmEditName& open(int mode);
  jyx::frmEditName& form();

  void typeName(const std::string& name);
  void pickYear(int year);
  void pickMonth(int month);
  void pickDay(int day);
  void pickHour(int hour);
  void pickMinute(int minute);
  void pickAmPm(bool pm);
  // Presses the entry of a list whose trimmed text begins with `text`.
  bool pick(platform::ListBox& list, const std::string& text);
  bool pick(platform::ComboBox& box, const std::string& text);
  // Runs the whole date and time: the name, 1977 July 7, 7:00 AM.
  void walkToCountry(const std::string& name);
  // Files of the program folder with any leftover city list.
  std::vector<std::string> leftoverCityLists() const;

  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  std::vector<platform::MessageBoxRequest> messages;
  int answer = platform::vbOK;
};

}  // namespace editnametest
