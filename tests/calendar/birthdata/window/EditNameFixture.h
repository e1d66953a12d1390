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
  // Runs the name, the date and the time through the grids to the country
  // step (1977 July 7, 7:00 AM unless told otherwise).
  void walkToCountry(const std::string& name, int year = 1977, int month = 7, int day = 7, int hour = 7,
                     int minute = 0, bool pm = false);
  // At the country step: picks the country, presses Add City, types the
  // city and confirms it with the arrow.
  void typePlace(const std::string& country, const std::string& city);
  // Files of the program folder with any leftover city list.
  std::vector<std::string> leftoverCityLists() const;

  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  std::vector<platform::MessageBoxRequest> messages;
  int answer = platform::vbOK;
};

}  // namespace editnametest
