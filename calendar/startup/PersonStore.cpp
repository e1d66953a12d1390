// The person files: BirthData.qzv (every person's record, in order of
// entry), Names.qzv (their names), ActiveData.qzv (the current person),
// RecentNames.qzv (recently chosen persons, newest first) and
// Names-Images-List.qzv (persons with a picture).
#include "calendar/engine/NatalInput.h"
#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/SharedTables.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using namespace storedetail;
using platform::LineWriter;
using platform::Trim;

namespace {

// An empty Monthname becomes the first three letters of the month that
// Monthnumber begins with; outside 1-12 it stays empty.
void fillMonthname(PersonRecord& p) {
  if (!p.Monthname.empty()) return;
  const auto m = platform::CIntIfHeld(platform::Val(p.Monthnumber));
  if (m && *m >= 1 && *m <= 12) p.Monthname = std::string(monthName(*m).substr(0, 3));
}

// Rewrites a one-name-a-line file through its Tmp copy, keeping the lines
// for which `keep` holds and writing `replace(line)` in place of each line.
template <typename Keep, typename Replace>
void rewriteNameList(std::string_view fileName, Keep keep, Replace replace, int maxLines = -1) {
  LineWriter out;
  int written = 0;
  for (const std::string& line : readLines(fileName)) {
    if (maxLines >= 0 && written >= maxLines) break;
    if (!keep(line)) continue;
    out.text(replace(line));
    ++written;
  }
  rewriteThroughTmp(fileName, out);
}

const std::string& asStored(const std::string& line) { return line; }

// LookupFound (and the result) = a line of the file holds exactly `wanted`.
bool lookUpLine(AppState& app, std::string_view fileName, const std::string& wanted) {
  app.people.LookupFound = 0;
  for (const std::string& line : readLines(fileName)) {
    if (lineValue(line) == wanted) {
      app.people.LookupFound = 1;
      break;
    }
  }
  return app.people.LookupFound == 1;
}

}  // namespace

void LoadActiveData(AppState& app) {
  PersonRecord& p = app.people.CurrentPerson;
  std::vector<std::string> lines = readLines(files::ActiveData);
  for (int n = 1; n <= PersonRecord::kFieldCount && n <= (int)lines.size(); ++n)
    p.field(n) = lineValue(lines[n - 1]);
  app.engine.BirthDataKnown = (!p.Country.empty() && p.Country[0] == '>') ? 0 : 1;
  fillMonthname(p);
}

bool SaveActiveData(AppState& app) {
  LineWriter out;
  writeRecord(out, app.people.CurrentPerson);
  return writeFile(files::ActiveData, out);
}

bool LoadBirthDataByName(AppState& app) {
  PersonRecord& cur = app.people.CurrentPerson;
  bool found = false;
  for (const RecordLines& r : readRecords(files::BirthData)) {
    if (lineValue(r[0]) != cur.Name) continue;
    PersonRecord rec = recordFromLines(r);
    for (int n = 2; n <= PersonRecord::kFieldCount; ++n) cur.field(n) = rec.field(n);
    found = true;
    break;
  }
  // A name without a record would pair that name with the fields of the
  // person current before: nothing is filled in or saved then, and the
  // caller decides whom to keep.
  if (!found) return false;
  fillMonthname(cur);
  SaveActiveData(app);
  return true;
}

std::optional<PersonRecord> FindBirthDataRecord(std::string_view name) { return BirthDataRecordNamed(Trim(name)); }

void SetPersonFromRecord(AppState& app, const PersonRecord& record) { app.people.CurrentPerson = record; }

std::optional<PersonRecord> BirthDataRecordNamed(std::string_view name) {
  for (const RecordLines& r : readRecords(files::BirthData))
    if (lineValue(r[0]) == name) return recordFromLines(r);
  return std::nullopt;
}

BirthDataFault PersonRecordFault(const AppState& app, const PersonRecord& p) {
  const BirthFields fields{p.Year, p.Monthnumber, p.Day, p.Hour, p.Min, p.AmPm, p.Country, p.Lat, p.Long, p.TZ, p.DST};
  return NatalInputFault(app.engine.Coefficients, fields);
}

bool AppendBirthData(AppState& app) {
  LineWriter out;
  writeRecord(out, app.people.EditPerson);
  return appendToFile(files::BirthData, out);
}

bool AppendNameToNames(AppState& app) {
  LineWriter out;
  out.text(app.people.EditPerson.Name);
  return appendToFile(files::Names, out);
}

bool AppendNewPerson(AppState& app) {
  // A record whose name is not listed would be a person no one can choose:
  // the two are saved together or not at all.
  PersonFilesSave save;
  AppendBirthData(app);
  AppendNameToNames(app);
  return save.Commit();
}

bool NameExistsInNames(AppState& app) { return lookUpLine(app, files::Names, app.people.EditPerson.Name); }

bool BirthDataHasName(AppState& app) {
  app.people.LookupFound = 0;
  for (const RecordLines& r : readRecords(files::BirthData)) {
    if (lineValue(r[0]) == app.people.SavedPerson.Name) {
      app.people.LookupFound = 1;
      break;
    }
  }
  return app.people.LookupFound == 1;
}

std::vector<std::string> readNamesFile() {
  std::vector<std::string> names;
  for (const std::string& line : readLines(files::Names)) names.push_back(lineValue(line));
  return names;
}

void FillNameCombo(AppState& app, const std::function<void(const std::string&)>& addItem) {
  for (const std::string& name : readNamesFile()) {
    // The capitalised name is also left as the buffer's name, as every
    // capitalisation of a read name does.
    app.people.PersonBuffer.Name = CapitalizeName(name);
    addItem(app.people.PersonBuffer.Name);
  }
}

void CapitalizeNamesFile(AppState& app) {
  rewriteNameList(
      files::Names, [](const std::string&) { return true; },
      [&](const std::string& line) {
        app.people.PersonBuffer.Name = CapitalizeName(lineValue(line));
        return app.people.PersonBuffer.Name;
      });
}

void DeleteNameFromNames(AppState& app) {
  const std::string& name = app.people.NameToDelete;
  rewriteNameList(files::Names, [&](const std::string& line) { return lineValue(line) != name; }, asStored);
}

void DeleteNameFromRecentNames(AppState& app) {
  const std::string& name = app.people.NameToDelete;
  rewriteNameList(files::RecentNames, [&](const std::string& line) { return lineValue(line) != name; },
                  asStored);
}

void DeleteBirthDataRecord(AppState& app) {
  // Every record of that name goes; the others are copied as they were
  // stored (empty fields stay empty: an empty State or Monthname means
  // something to the readers of the record).
  LineWriter out;
  for (const RecordLines& r : readRecords(files::BirthData)) {
    if (lineValue(r[0]) == app.people.NameToDelete) continue;
    writeRecordAsStored(out, r);
  }
  rewriteThroughTmp(files::BirthData, out);
}

bool ReplaceEditedPerson(AppState& app) {
  PersonFilesSave save;
  const std::string oldName = Trim(app.people.SavedPerson.Name);
  const PersonRecord& edited = app.people.EditPerson;
  auto isOld = [&](const std::string& line) { return Trim(lineValue(line)) == oldName; };

  LineWriter records;
  for (const RecordLines& r : readRecords(files::BirthData)) {
    if (isOld(r[0]))
      writeRecord(records, edited);
    else
      writeRecordAsStored(records, r);
  }
  rewriteThroughTmp(files::BirthData, records);

  auto substitute = [&](const std::string& line) { return isOld(line) ? edited.Name : line; };
  auto keepAll = [](const std::string&) { return true; };
  rewriteNameList(files::Names, keepAll, substitute);
  rewriteNameList(files::RecentNames, keepAll, substitute, app.recent.RecentNamesMax);
  return save.Commit();
}

bool StoreEnteredPerson(AppState& app, bool editing, bool& added) {
  PersonFilesSave save;
  added = !(editing && BirthDataHasName(app));
  if (added)
    AppendNewPerson(app);
  else
    ReplaceEditedPerson(app);
  app.people.LookupFound = 0;
  SaveActiveData(app);
  CapitalizeNamesFile(app);
  return save.Commit();
}

bool DeletePerson(AppState& app, const std::function<void()>& makeNextCurrent) {
  const PersonRecord before = app.people.CurrentPerson;
  PersonFilesSave save;
  DeleteBirthDataRecord(app);
  DeleteNameFromNames(app);
  DeleteNameFromRecentNames(app);
  if (makeNextCurrent) makeNextCurrent();
  if (save.Commit()) return true;
  app.people.CurrentPerson = before;
  return false;
}

void RemoveRecentName(AppState& app) {
  const std::string name = Trim(app.people.NameToRemove);
  rewriteNameList(files::RecentNames, [&](const std::string& line) { return Trim(lineValue(line)) != name; },
                  asStored);
  loadRecentNames(app);
}

bool pushRecentName(AppState& app, std::string_view name) {
  const std::string wanted = Trim(name);
  std::vector<std::string> lines = readLines(files::RecentNames);
  for (const std::string& line : lines)
    if (Trim(lineValue(line)) == wanted) return false;
  LineWriter out;
  out.text(name);
  int count = 1;
  for (const std::string& line : lines) {
    if (count >= app.recent.RecentNamesMax) break;
    out.text(line);
    ++count;
  }
  rewriteThroughTmp(files::RecentNames, out);
  return true;
}

void saveRecentNamesList(AppState& app, const std::vector<std::string>& names) {
  LineWriter out;
  int count = 0;
  for (const std::string& name : names) {
    const std::string t = Trim(name);
    if (t.empty() || count >= app.recent.RecentNamesMax) continue;
    out.text(t);
    ++count;
  }
  rewriteThroughTmp(files::RecentNames, out);
  loadRecentNames(app);
}

void loadRecentNames(AppState& app) {
  RecentLists& r = app.recent;
  const int limit = std::min<int>(r.RecentNamesMax, int(r.RecentNames.size()) - 1);
  int count = 0;
  for (const std::string& line : readLines(files::RecentNames)) {
    if (count >= limit) break;
    std::string name = lineValue(line);
    if (Trim(name).empty()) continue;
    r.RecentNames[++count] = name;
  }
  r.RecentNamesCount = count;
}

bool NameHasImage(AppState& app) { return lookUpLine(app, files::NamesImagesList, app.people.CurrentPerson.Name); }

void appendNameToImagesList(AppState& app) {
  LineWriter out;
  out.text(app.people.CurrentPerson.Name);
  appendToFile(files::NamesImagesList, out);
}

std::string NamePictureFile(const std::string& programFolder, std::string_view name) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "NameImages/SCF-" + std::string(name) + ".bmp";
}

}  // namespace jyx
