// The person files: BirthData.qzv (every person's record, in order of
// entry), Names.qzv (their names), ActiveData.qzv (the current person),
// RecentNames.qzv (recently chosen persons, newest first) and
// Names-Images-List.qzv (persons with a picture).
#include <algorithm>
#include <cctype>
#include <unordered_set>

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

// Whether a line of the file holds exactly `wanted`.
bool lookUpLine(std::string_view fileName, std::string_view wanted) {
  for (const std::string& line : readLines(fileName))
    if (lineValue(line) == wanted) return true;
  return false;
}

}  // namespace

std::string WhatStandsInPlaceOf(std::string_view fileName) {
  return WhatHoldsThePlace(platform::PlaceError(platform::DataPath(fileName)));
}

std::optional<std::string> PersonFilePlacesMessage() {
  struct Place {
    std::string_view file;
    const char* holds;
    const char* without;
  };
  const Place places[] = {
      {files::ActiveData, "the file that holds the current person",
       "no person is current and the calendar is shown without ratings"},
      {files::BirthData, "the file that holds the birth data of the people", "no person can be chosen"},
      {files::Names, "the file that lists the names", "no name is listed"},
      {files::RecentNames, "the file that lists the recent names", "no recent name is listed"},
  };
  std::string text;
  int told = 0;
  for (const Place& p : places) {
    std::string holder = WhatStandsInPlaceOf(p.file);
    // A place a failed save of this run has named is not named again.
    if (holder.empty() || storedetail::placeToldThisRun(p.file)) continue;
    holder[0] = char(std::toupper((unsigned char)holder[0]));
    text += std::string(told++ ? "\r\n" : "") + holder + " named " + std::string(p.file) +
            " stands in the program folder in place of " + p.holds + ", so " + p.without + ".";
  }
  if (told == 0) return std::nullopt;
  return text + (told == 1 ? " It is left as it stands." : "\r\nThey are left as they stand.");
}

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

bool LoadBirthDataByName(AppState& app, std::string_view name) {
  // A name without a record would pair that name with the fields of the
  // person current before: nothing is filled in or saved then, and the
  // caller decides whom to keep.
  const std::optional<PersonRecord> rec = BirthDataRecordNamed(name);
  if (!rec) return false;
  LoadBirthDataRecord(app, name, *rec);
  return true;
}

void LoadBirthDataRecord(AppState& app, std::string_view name, const PersonRecord& record) {
  PersonRecord& cur = app.people.CurrentPerson;
  cur.Name = std::string(name);
  for (int n = 2; n <= PersonRecord::kFieldCount; ++n) cur.field(n) = record.field(n);
  fillMonthname(cur);
  SaveActiveData(app);
}

std::optional<PersonRecord> FindBirthDataRecord(std::string_view name) { return BirthDataRecordNamed(Trim(name)); }

void SetPersonFromRecord(AppState& app, const PersonRecord& record) { app.people.CurrentPerson = record; }

std::optional<PersonRecord> BirthDataRecordNamed(std::string_view name) {
  const std::optional<RecordLines> r = firstRecordNamed(files::BirthData, name);
  if (!r) return std::nullopt;
  return recordFromLines(*r);
}

BirthFields BirthFieldsOf(const PersonRecord& p) {
  return {p.Year, p.Monthnumber, p.Day, p.Hour, p.Min, p.AmPm, p.Country, p.Lat, p.Long, p.TZ, p.DST};
}

namespace {
std::vector<PersonRecord> personsOf(const std::vector<RecordLines>& lines) {
  std::vector<PersonRecord> persons;
  persons.reserve(lines.size());
  for (const RecordLines& r : lines) persons.push_back(recordFromLines(r));
  return persons;
}
}  // namespace

BirthDataRecords::BirthDataRecords(std::vector<PersonRecord> records) : records_(std::move(records)) {
  for (size_t i = 0; i < records_.size(); ++i) first_.emplace(records_[i].Name, i);
}

std::optional<PersonRecord> BirthDataRecords::Named(std::string_view name) const {
  const auto at = first_.find(std::string(name));
  if (at == first_.end()) return std::nullopt;
  return records_[at->second];
}

bool LostPartOfRecord(const PersonRecord& p) {
  for (int n = 1; n <= PersonRecord::kFieldCount; ++n)
    if (p.field(n) == kLostFieldLine) return true;
  return false;
}

BirthDataFault PersonRecordFault(const AppState& app, const PersonRecord& p) {
  if (LostPartOfRecord(p)) return BirthDataFault::Lost;
  return NatalInputFault(app.engine.Coefficients, BirthFieldsOf(p));
}

bool AnyListedPersonUsable(const AppState& app) {
  std::unordered_set<std::string> listed;
  for (const std::string& name : readNamesFile()) listed.insert(Trim(name));
  for (const RecordLines& r : readRecords(files::BirthData)) {
    const PersonRecord p = recordFromLines(r);
    if (listed.count(Trim(p.Name)) && PersonRecordFault(app, p) == BirthDataFault::None) return true;
  }
  return false;
}

PersonRecord ReadableRecord(const PersonRecord& record) {
  // The lost fields but the daylight saving (the last field) are asked for
  // anew.
  PersonRecord person = record;
  for (int n = 1; n < PersonRecord::kFieldCount; ++n)
    if (person.field(n) == kLostFieldLine) person.field(n).clear();
  const BirthFields fields = BirthFieldsOf(person);
  if (BirthFieldsFault(fields) == BirthDataFault::None) return person;
  const BirthFieldsRead read = ReadBirthFields(fields);
  PersonRecord p = person;
  const std::pair<bool, std::string*> checked[] = {
      {read.Year, &p.Year}, {read.Monthnumber, &p.Monthnumber}, {read.Monthnumber, &p.Monthname},
      {read.Day, &p.Day},   {read.Hour, &p.Hour},               {read.Min, &p.Min},
      {read.AmPm, &p.AmPm}, {read.TZ, &p.TZ},                   {read.Lat, &p.Lat},
      {read.Long, &p.Long}};
  for (const auto& [reads, field] : checked)
    if (!reads) field->clear();
  return p;
}

bool AppendBirthData(const PersonRecord& person) {
  // Every record starts sixteen lines after the one before, so a reader
  // that takes sixteen lines a record finds each name where a name stands.
  // A last record cut short (a hand edit, an append an older program broke
  // off) is first completed as the readers read it, its lines kept, each
  // field line it lost marked as lost and its separator added: it then
  // reads as a person whose birth data cannot be used, to be mended or
  // deleted. Blank lines after the last record go.
  const std::string stored = storedBytes(files::BirthData);
  const std::vector<std::string> lines = platform::LineReader(stored).readAllLines();
  const RecordFileEnd end = recordFileEnd(lines);
  LineWriter out;
  if (end.blankTail > 0)
    for (size_t i = 0; i + end.blankTail < lines.size(); ++i) out.text(lines[i]);
  for (int i = 1; i < end.missing; ++i) out.text(kLostFieldLine);
  if (end.missing > 0) out.text(kRecordSeparator);
  writeRecord(out, person);
  if (end.blankTail > 0) return rewriteThroughTmp(files::BirthData, out);
  return appendToFile(files::BirthData, stored, out);
}

bool AppendNameToNames(std::string_view name) {
  LineWriter out;
  out.text(name);
  return appendToFile(files::Names, out);
}

bool AppendNewPerson(const PersonRecord& person) {
  // A record whose name is not listed would be a person no one can choose:
  // the two are saved together or not at all.
  PersonFilesSave save;
  AppendBirthData(person);
  AppendNameToNames(person.Name);
  return save.Commit();
}

bool NameExistsInNames(std::string_view name) { return lookUpLine(files::Names, name); }

std::vector<std::string> readNamesFile() {
  std::vector<std::string> names;
  for (const std::string& line : readLines(files::Names)) names.push_back(lineValue(line));
  return names;
}

void CapitalizeNamesFile() {
  // A name stored as its record is named keeps its letters, capitals or
  // not (only the blanks around it go): a record's name is the key every
  // lookup goes by ("oscar Wilde", "émile Zola" as a first-run import took
  // them). Only a name that names no record takes capitals.
  std::unordered_set<std::string> recordNames;
  for (const RecordLines& r : readRecords(files::BirthData)) recordNames.insert(lineValue(r[0]));
  rewriteNameList(
      files::Names, [](const std::string&) { return true; },
      [&](const std::string& line) {
        const std::string name = lineValue(line);
        return recordNames.count(name) ? Trim(name) : CapitalizeName(name);
      });
}

void DeleteNameFromNames(std::string_view name) {
  rewriteNameList(files::Names, [&](const std::string& line) { return lineValue(line) != name; }, asStored);
}

void DeleteNameFromRecentNames(std::string_view name) {
  rewriteNameList(files::RecentNames, [&](const std::string& line) { return lineValue(line) != name; },
                  asStored);
}

namespace {

// DeleteBirthDataRecord; the records left.
std::vector<RecordLines> deleteBirthDataRecord(std::string_view name) {
  // Every record of that name goes; the others are copied as they were
  // stored (empty fields stay empty: an empty State or Monthname means
  // something to the readers of the record).
  std::vector<RecordLines> left = readRecords(files::BirthData);
  std::erase_if(left, [&](const RecordLines& r) { return lineValue(r[0]) == name; });
  LineWriter out;
  for (const RecordLines& r : left) writeRecordAsStored(out, r);
  rewriteThroughTmp(files::BirthData, out);
  return left;
}

}  // namespace

void DeleteBirthDataRecord(std::string_view name) { deleteBirthDataRecord(name); }

namespace {

// Whether a record is named exactly `name`.
bool BirthDataHasName(const std::vector<RecordLines>& records, std::string_view name) {
  return std::any_of(records.begin(), records.end(), [&](const RecordLines& r) { return lineValue(r[0]) == name; });
}

// ReplaceEditedPerson on the records of BirthData.qzv as read.
void replaceEditedRecords(AppState& app, std::string_view oldName, const PersonRecord& edited,
                          const std::vector<RecordLines>& stored) {
  const std::string wanted = Trim(oldName);
  auto isOld = [&](const std::string& line) { return Trim(lineValue(line)) == wanted; };

  LineWriter records;
  for (const RecordLines& r : stored) {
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
}

}  // namespace

bool ReplaceEditedPerson(AppState& app, std::string_view oldName, const PersonRecord& edited) {
  PersonFilesSave save;
  replaceEditedRecords(app, oldName, edited, readRecords(files::BirthData));
  return save.Commit();
}

EnteredPersonSave StoreEnteredPerson(AppState& app, const PersonRecord& person,
                                     std::optional<std::string_view> oldName) {
  const PersonRecord before = app.people.CurrentPerson;
  PersonFilesSave save;
  // BirthData.qzv is read once: whether the old name has a record, and the
  // records the edited person takes its place among.
  const std::vector<RecordLines> stored = oldName ? readRecords(files::BirthData) : std::vector<RecordLines>{};
  const bool added = !(oldName && BirthDataHasName(stored, *oldName));
  if (added)
    AppendNewPerson(person);
  else
    replaceEditedRecords(app, *oldName, person, stored);
  app.people.CurrentPerson = person;
  SaveActiveData(app);
  CapitalizeNamesFile();
  if (save.Commit()) return added ? EnteredPersonSave::Added : EnteredPersonSave::Replaced;
  app.people.CurrentPerson = before;
  return EnteredPersonSave::Failed;
}

bool DeletePerson(AppState& app, std::string_view name,
                  const std::function<void(const BirthDataRecords& left)>& makeNextCurrent) {
  const PersonRecord before = app.people.CurrentPerson;
  // The name may be the current person's, which makeNextCurrent changes.
  const std::string deleted(name);
  PersonFilesSave save;
  const std::vector<RecordLines> left = deleteBirthDataRecord(deleted);
  DeleteNameFromNames(deleted);
  DeleteNameFromRecentNames(deleted);
  if (makeNextCurrent) makeNextCurrent(BirthDataRecords(personsOf(left)));
  if (save.Commit()) return true;
  app.people.CurrentPerson = before;
  return false;
}

void RemoveRecentName(AppState& app, std::string_view name) {
  const std::string removed = Trim(name);
  rewriteNameList(files::RecentNames, [&](const std::string& line) { return Trim(lineValue(line)) != removed; },
                  asStored);
  loadRecentNames(app);
}

bool pushRecentName(AppState& app, std::string_view name) {
  const std::string wanted = Trim(name);
  // No person current (none left whose birth data can be used): no name.
  if (wanted.empty()) return false;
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

void RewriteRecentNames(AppState& app, const std::vector<std::string>& rows) {
  RecentLists& r = app.recent;
  const int limit = std::min<int>(r.RecentNamesMax, int(r.RecentNames.size()) - 1);
  LineWriter out;
  int count = 0;
  for (const std::string& row : rows) {
    if (count >= limit) break;
    r.RecentNames[++count] = Trim(row);
    out.text(r.RecentNames[count]);
  }
  r.RecentNamesCount = count;
  rewriteThroughTmp(files::RecentNames, out);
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

bool NameHasImage(std::string_view name) { return lookUpLine(files::NamesImagesList, name); }

void appendNameToImagesList(std::string_view name) {
  LineWriter out;
  out.text(name);
  appendToFile(files::NamesImagesList, out);
}

std::string NamePictureFile(const std::string& programFolder, std::string_view name) {
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "NameImages/SCF-" + std::string(name) + ".bmp";
}

}  // namespace jyx
