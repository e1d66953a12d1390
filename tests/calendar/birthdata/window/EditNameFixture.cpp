#include "EditNameFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>

#include "calendar/birthdata/BirthEntryRules.h"
#include "platform/runtime/Files.h"

namespace editnametest {

EditNameFixture::EditNameFixture() {
  program = testsupport::makeLoadedProgram();
  jyx::RegisterBirthDataWindows(*program);
  platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
    messages.push_back(r);
    return answer;
  });
}

EditNameFixture::~EditNameFixture() {
  platform::SetMessageBoxAnswerer(nullptr);
  if (auto* f = jyx::OpenBirthDataWindow(*program)) f->UnloadForm();
  // The closed window goes now, before the program whose state it points
  // at: left for a later loop, it could be made active (and its name box
  // given the focus) while the next test's program starts.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

jyx::frmEditName& EditNameFixture::open(int mode) {
  program->app.birth.EditStep = 0;
  program->app.birth.NameFormDirty = 0;
  program->windows.openBirthData(*program, mode);
  jyx::frmEditName* f = jyx::OpenBirthDataWindow(*program);
  f->rollPause = 0;
  return *f;
}

jyx::frmEditName& EditNameFixture::form() { return *jyx::OpenBirthDataWindow(*program); }

void EditNameFixture::typeName(const std::string& name) { form().TxtName->SetText(name); }

void EditNameFixture::pickYear(int year) {
  jyx::frmEditName& f = form();
  const int page = jyx::editname::YearPageOf(year);
  while (program->app.birth.PickerYearPage > page) f.PicYearBack_MouseUp();
  while (program->app.birth.PickerYearPage < page) f.PicYearNext_MouseUp();
  const auto cell = jyx::editname::YearCellOf(year, program->app.birth.PickerPageStart);
  f.PicYears_MouseDown(55.0f * cell->column + 20, 30.0f * cell->row + 10);
  f.PicYears_MouseUp();
}

void EditNameFixture::pickMonth(int month) {
  const auto cell = jyx::editname::MonthCellOf(month);
  form().PicMonths_MouseDown(44.0f * cell.column + 10, 25.0f * cell.row + 10);
  form().PicMonths_MouseUp();
}

void EditNameFixture::pickDay(int day) {
  form().PicCalendar_MouseDown(33.0f * (jyx::editname::DayColumn(day) - 1) + 10,
                               25.0f * (jyx::editname::DayRow(day) - 1) + 10);
  form().PicCalendar_MouseUp();
}

void EditNameFixture::pickHour(int hour) {
  const auto cell = jyx::editname::HourCellOf(hour);
  form().PicHours_MouseDown(35.0f * cell.column + 10, 25.0f * cell.row + 10);
  form().PicHours_MouseUp();
}

void EditNameFixture::pickMinute(int minute) {
  form().PicMinutes_MouseDown(35.0f * (minute % 10) + 10, 25.0f * (minute / 10) + 10);
  form().PicMinutes_MouseUp();
}

void EditNameFixture::pickAmPm(bool pm) {
  form().PicAmPm_MouseDown(pm ? 30.0f : 5.0f);
  form().PicAmPm_MouseUp();
}

bool EditNameFixture::pick(platform::ListBox& list, const std::string& text) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (platform::Trim(list.List(i)).rfind(text, 0) == 0) {
      if (list.ListIndex() == i) list.SetListIndex(-1);
      list.SetListIndex(i);
      return true;
    }
  return false;
}

bool EditNameFixture::pick(platform::ComboBox& box, const std::string& text) {
  for (int i = 0; i < box.ListCount(); ++i)
    if (box.List(i) == text) {
      box.SetListIndex(i);
      return true;
    }
  return false;
}

void EditNameFixture::walkToCountry(const std::string& name, int year, int month, int day, int hour, int minute,
                                    bool pm) {
  jyx::frmEditName& f = form();
  typeName(name);
  f.NextStep();
  pickYear(year);
  pickMonth(month);
  pickDay(day);
  f.PicArrow_MouseUp();
  pickHour(hour);
  pickMinute(minute);
  pickAmPm(pm);
}

void EditNameFixture::typePlace(const std::string& country, const std::string& city) {
  jyx::frmEditName& f = form();
  pick(*f.ListCountries, country);
  f.lblAddCity_MouseUp();
  f.txtAddCity->SetText(city);
  f.PicArrow_MouseUp();
}

std::vector<std::string> EditNameFixture::leftoverCityLists() const {
  std::vector<std::string> out;
  for (const char* n : {"C-SolCitSbCtry.qzv", "C-SolMajCit.qzv"})
    if (std::filesystem::exists(folder.file(n))) out.push_back(n);
  return out;
}

}  // namespace editnametest
