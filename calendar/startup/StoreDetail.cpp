#include "calendar/startup/StoreDetail.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>

#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "platform/runtime/Numbers.h"

namespace jyx::storedetail {

using platform::DataPath;

std::string_view lineValueSeen(std::string_view line) {
  size_t a = 0;
  while (a < line.size() && (line[a] == ' ' || line[a] == '\t')) ++a;
  return line.substr(a);
}

std::string lineValue(std::string_view line) { return std::string(lineValueSeen(line)); }

std::vector<std::string> readLines(std::string_view fileName) {
  if (const std::string* held = heldPersonFile(fileName)) return platform::LineReader(*held).readAllLines();
  return platform::LineReader::FromFile(DataPath(fileName)).readAllLines();
}

namespace {
// Whether a line holds something besides blanks.
bool hasText(std::string_view line) { return line.find_first_not_of(' ') != std::string_view::npos; }
}  // namespace

bool isSeparatorLine(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  // Most lines are told by their first character.
  if (first == std::string_view::npos || line[first] != '-') return false;
  const size_t last = line.find_last_not_of(' ');
  const std::string_view t = line.substr(first, last + 1 - first);
  return t.size() >= 5 && t.find_first_not_of('-') == std::string_view::npos;
}

namespace {

// Where a record stands among a record file's lines: its first line and how
// many it has (16; fewer for a last record the file ends inside).
struct RecordSpan {
  size_t start = 0, lines = 0;
};

// The records among the lines of a record file, as readRecords reads them.
template <typename Line>
std::vector<RecordSpan> recordSpans(const std::vector<Line>& lines) {
  // Blank lines after the last line with text belong to no record.
  size_t end = lines.size();
  while (end > 0 && !hasText(lines[end - 1])) --end;
  std::vector<RecordSpan> records;
  records.reserve(end / 16 + 1);
  size_t start = 0;
  while (start < end) {
    // A record is fifteen fields and its separator. A cut record (an append
    // that a full disk broke off in an older file) has fewer lines before
    // the next separator: they are skipped, and the records after it are
    // read in step. Separators that hold other text are taken as they come,
    // sixteen lines at a time.
    size_t next = start;
    while (next < end && !isSeparatorLine(lines[next])) ++next;
    if (next < end) {
      const size_t before = next - start;
      const size_t cut = (before + 1) % 16;  // lines of a record broken off ahead of whole ones
      if (cut != 0) {
        start += cut;
        continue;
      }
    }
    records.push_back({start, std::min<size_t>(16, end - start)});
    start += 16;
  }
  return records;
}

// The record's lines, taken from `lines` (moved from strings, copied from
// views of a file's bytes). When the file ends inside the record, the
// field lines it lost are marked as lost, never read as empty fields (an
// empty daylight saving would read as none).
template <typename Line>
RecordLines recordAt(std::vector<Line>& lines, RecordSpan span) {
  RecordLines r;
  for (size_t i = 0; i < span.lines; ++i) {
    if constexpr (std::is_same_v<Line, std::string>)
      r[i] = std::move(lines[span.start + i]);
    else
      r[i] = std::string(lines[span.start + i]);
  }
  if (span.lines < 16) {
    for (size_t i = span.lines; i < 15; ++i) r[i] = kLostFieldLine;
    r[15] = kRecordSeparator;
  }
  return r;
}

}  // namespace

std::vector<RecordLines> readRecords(std::string_view fileName) {
  std::vector<std::string> lines = readLines(fileName);
  const std::vector<RecordSpan> spans = recordSpans(lines);
  std::vector<RecordLines> records;
  records.reserve(spans.size());
  // Each line is taken once: the records never share one.
  for (const RecordSpan& span : spans) records.push_back(recordAt(lines, span));
  return records;
}

std::optional<RecordLines> firstRecordNamed(std::string_view fileName, std::string_view name) {
  platform::LineReader reader(storedBytes(fileName));
  std::vector<std::string_view> lines = reader.readAllLineViews();
  for (const RecordSpan& span : recordSpans(lines)) {
    if (lineValueSeen(lines[span.start]) == name) return recordAt(lines, span);
  }
  return std::nullopt;
}

RecordFileEnd recordFileEnd(const std::vector<std::string>& lines) {
  RecordFileEnd end;
  size_t last = lines.size();
  while (last > 0 && !hasText(lines[last - 1])) --last;
  end.blankTail = lines.size() - last;
  // The records after the last separator are read sixteen lines at a time.
  size_t start = last;
  while (start > 0 && !isSeparatorLine(lines[start - 1])) --start;
  const size_t cut = (last - start) % 16;
  end.missing = cut == 0 ? 0 : int(16 - cut);
  return end;
}

PersonRecord recordFromLines(const RecordLines& lines) {
  PersonRecord p;
  for (int n = 1; n <= PersonRecord::kFieldCount; ++n) p.field(n) = lineValue(lines[n - 1]);
  return p;
}

void writeRecord(platform::LineWriter& out, const PersonRecord& person) {
  for (int n = 1; n <= PersonRecord::kFieldCount; ++n) out.text(person.field(n));
  out.text(kRecordSeparator);
}

void writeRecordAsStored(platform::LineWriter& out, const RecordLines& lines) {
  for (int i = 0; i < PersonRecord::kFieldCount; ++i) out.text(lines[i]);
  out.text(kRecordSeparator);
}

namespace {

// The last failure reported for each file: its cause (a system error
// number, 0 when unknown, and what it means for the file's path), the
// folder that refused it, and whether a file stood in its place (a failed
// write leaves the place as it was).
struct Failure {
  int error = 0;
  SaveCause cause = SaveCause::Unknown;
  platform::fs::path place;
  bool stood = true;
};
std::map<std::string, Failure, std::less<>>& causeStorage() {
  static std::map<std::string, Failure, std::less<>> causes;
  return causes;
}

SaveFailureReporter& reporterStorage() {
  static SaveFailureReporter reporter;
  return reporter;
}

// The files failed while a batch is open (nullptr when none is).
std::vector<std::string>*& batchStorage() {
  static std::vector<std::string>* batch = nullptr;
  return batch;
}

// The files the user keeps: the person files, and the settings and
// selection files, the search history, the names list and the print
// dialogs' last settings, which the program writes on its own (at the exit,
// at a choice, at a move on the print page), and the first-run marker. The
// agenda's day notes are the user's too (IsAgendaNoteName).
enum class Kept {
  Person,    // saved as the user asks, flushed to disk, each failure told
  OnItsOwn,  // written on the program's own, again and again: a place that refuses it told once a run
  Marker,    // the first-run marker, written once a start
};
struct KeptFile {
  std::string_view name;
  Kept kind;
};
constexpr KeptFile kKeptFiles[] = {
    {files::BirthData, Kept::Person},
    {files::Names, Kept::Person},
    {files::ActiveData, Kept::Person},
    {files::RecentNames, Kept::Person},
    {files::NamesImagesList, Kept::Person},
    {"NewNames.qzv", Kept::Person},
    {"NewBirthData.qzv", Kept::Person},
    {files::Pref, Kept::OnItsOwn},
    {files::TipCheckCalSmall, Kept::OnItsOwn},
    {files::PlanData, Kept::OnItsOwn},
    {files::ActiveCategoryEvent, Kept::OnItsOwn},
    {files::ActiveSpecificEvent, Kept::OnItsOwn},
    {files::ActiveSelectItem, Kept::OnItsOwn},
    {files::ActiveEventNumber, Kept::OnItsOwn},
    {files::RecentItems, Kept::OnItsOwn},
    {files::RecentNamesSort, Kept::OnItsOwn},
    {files::CmboItemCheck, Kept::OnItsOwn},
    {files::SearchBarData, Kept::OnItsOwn},
    {files::F1tipRun, Kept::OnItsOwn},
    {files::ChartWheel, Kept::OnItsOwn},
    {files::SearchItemHistory, Kept::OnItsOwn},
    {files::ListNames, Kept::OnItsOwn},
    {files::LastPrintSettings1, Kept::OnItsOwn},
    {files::LastPrintSettings2, Kept::OnItsOwn},
    {files::InstallCheck, Kept::Marker},
};

const KeptFile* keptFile(std::string_view fileName) {
  for (const KeptFile& f : kKeptFiles)
    if (platform::EqualsIgnoreCase(f.name, fileName)) return &f;
  return nullptr;
}

// The person files are flushed to disk before they replace the old ones: a
// power cut never leaves one of them empty.
bool isPersonFile(std::string_view fileName) {
  const KeptFile* f = keptFile(fileName);
  return f && f->kind == Kept::Person;
}

// A file the program writes on its own for the user (a settings file, the
// last print settings): when something other than a file holds its place,
// that is told once a run, not at every write.
bool writtenOnItsOwn(std::string_view fileName) {
  const KeptFile* f = keptFile(fileName);
  return f && f->kind == Kept::OnItsOwn;
}

}  // namespace

platform::AtLink linksOf(std::string_view fileName) {
  return keptFile(fileName) || IsAgendaNoteName(fileName) ? platform::AtLink::WriteThrough
                                                          : platform::AtLink::Replace;
}

void removeWhatStoppedWritesLeft() {
  const platform::fs::path& folder = platform::ProgramFolder();
  platform::RemoveScratchFiles(folder);
  // Read as the writes read it (linksOf): a file of the user's kept
  // elsewhere and linked into the folder gets its new content written
  // beside it there.
  std::error_code ec;
  for (const platform::fs::directory_entry& e : platform::fs::directory_iterator(folder, ec)) {
    std::error_code linkError;
    if (linksOf(e.path().filename().string()) != platform::AtLink::WriteThrough || !e.is_symlink(linkError))
      continue;
    const platform::fs::path target = platform::FileBehindLinks(e.path());
    if (!target.empty() && target.parent_path() != folder) platform::RemoveScratchCopiesOf(target);
  }
}

namespace {

// The folders the user has been told this run that they are read-only:
// the program folder (at the start, or at the first save it refused) and
// the folders that links of the user's files lead to.
std::set<platform::fs::path>& toldReadOnlyPlaces() {
  static std::set<platform::fs::path> told;
  return told;
}

// The folder that takes a file of the program folder when it is written:
// the one a link in its place leads to, else the program folder.
platform::fs::path folderTaking(std::string_view fileName) {
  const platform::fs::path path = DataPath(fileName);
  const platform::fs::path target = platform::FileBehindLinks(path);
  if (target.empty() || target == path) return platform::ProgramFolder();
  std::error_code ec;
  if (platform::fs::equivalent(target.parent_path(), platform::ProgramFolder(), ec)) return platform::ProgramFolder();
  return target.parent_path();
}

// The request and gate files whose failed place the user has been told of
// (their paths: one program folder a run).
std::set<std::string, std::less<>>& toldRequestPlaces() {
  static std::set<std::string, std::less<>> told;
  return told;
}

// The files whose place a failed save has named (a folder, a pipe, ... in
// it), by path.
std::set<std::string, std::less<>>& toldSavePlaces() {
  static std::set<std::string, std::less<>> told;
  return told;
}

// The person save under way (nullptr when none is).
PersonFilesSave*& personSaveStorage() {
  static PersonFilesSave* save = nullptr;
  return save;
}

}  // namespace

}  // namespace jyx::storedetail

namespace jyx {

// ---- Person saves -----------------------------------------------------------

PersonFilesSave::PersonFilesSave() : outer_(storedetail::personSaveStorage()) {
  if (!outer_) storedetail::personSaveStorage() = this;
}

PersonFilesSave::~PersonFilesSave() {
  if (!outer_) storedetail::personSaveStorage() = nullptr;
}

bool PersonFilesSave::Commit() {
  if (outer_ || committed_) return true;  // the outer save writes them
  committed_ = true;
  storedetail::personSaveStorage() = nullptr;
  if (held_.empty()) return true;
  std::vector<platform::FileReplacement> set;
  for (const Held& h : held_) set.push_back({platform::DataPath(h.fileName), h.bytes, h.tmpCopy});
  const platform::FileSetResult r = platform::ReplaceFilesTogether(set, platform::DataPath(kPersonSaveJournal));
  if (r.ok) return true;
  // The file that failed is named, the journal too (a folder in its place
  // stops every person save until it goes).
  storedetail::reportSaveFailure(r.failed.filename().string(), r.error);
  return false;
}

bool PersonFilesSave::holds(std::string_view fileName) const {
  for (std::string_view f : {files::BirthData, files::Names, files::RecentNames, files::ActiveData})
    if (f == fileName) return true;
  return false;
}

const std::string* PersonFilesSave::held(std::string_view fileName) const {
  for (const Held& h : held_)
    if (h.fileName == fileName) return &h.bytes;
  return nullptr;
}

void PersonFilesSave::hold(std::string_view fileName, std::string bytes, bool tmpCopy) {
  for (Held& h : held_) {
    if (h.fileName != fileName) continue;
    h.bytes = std::move(bytes);
    h.tmpCopy = h.tmpCopy || tmpCopy;
    return;
  }
  held_.push_back({std::string(fileName), std::move(bytes), tmpCopy});
}

std::optional<std::string> ProgramFolderReadOnlyMessage() {
  if (platform::FolderTakesNewFiles(platform::ProgramFolder())) return std::nullopt;
  if (SaveCauseOf(platform::LastFileError()) != SaveCause::ReadOnly) return std::nullopt;
  storedetail::toldReadOnlyPlaces().insert(platform::ProgramFolder());
  return "The program folder " + platform::PathShown(platform::ProgramFolder()) +
         " is read-only: nothing can be saved in it, and the calendar cannot fetch its ratings, pictures and moon "
         "phases. Please allow changes to the folder.";
}

bool ProgramFolderReadOnlyTold() { return storedetail::toldReadOnlyPlaces().count(platform::ProgramFolder()) != 0; }

// ---- The start's recovery of a stopped person save -----------------------
// A whole journal is completed; one found cut short or damaged is taken
// back or on, the way the person files themselves show to be the sound one.
namespace {

using namespace storedetail;
using platform::FileSetResolution;

constexpr std::string_view kPersonFiles[] = {files::BirthData, files::Names, files::RecentNames, files::ActiveData};

// The person files' contents in one state, by file name.
using PersonFileContents = std::map<std::string, std::string, std::less<>>;

// Who a state of the person files holds, read as the store reads them.
struct PeopleInFiles {
  std::set<std::string> recorded;   // the names of BirthData.qzv's records
  std::vector<std::string> listed;  // the names of Names.qzv and RecentNames.qzv
  std::string current;              // ActiveData.qzv's name, empty when it holds none
};

PeopleInFiles peopleIn(const PersonFileContents& contents) {
  // The store's readers read what a person save holds: this one is only
  // read through, never committed.
  PersonFilesSave lens;
  for (const auto& [name, bytes] : contents) lens.hold(name, bytes, false);
  PeopleInFiles p;
  for (const RecordLines& r : readRecords(files::BirthData)) p.recorded.insert(platform::Trim(lineValue(r[0])));
  for (std::string_view list : {files::Names, files::RecentNames})
    for (const std::string& line : readLines(list))
      if (!platform::Trim(line).empty()) p.listed.push_back(platform::Trim(line));
  const std::vector<RecordLines> active = readRecords(files::ActiveData);
  if (!active.empty()) p.current = platform::Trim(lineValue(active.front()[0]));
  return p;
}

// Every listed and recent name has its record, and the current person is
// a stored one.
bool agree(const PeopleInFiles& p) {
  for (const std::string& n : p.listed)
    if (!p.recorded.count(n)) return false;
  return !p.current.empty() && p.recorded.count(p.current) != 0;
}

// One way a stopped save can be taken: the person files as they would then
// be, and how many files it changes.
struct Way {
  bool possible = true;
  PersonFileContents files;
  int moves = 0;
};

// The way that leaves the person files agreeing, keeps the most of the
// persons whose records stand in the files as found (in BirthData.qzv, or
// as the current person in ActiveData.qzv), and changes the fewest files;
// back before on.
std::optional<FileSetResolution> resolveStoppedPersonSave(const std::vector<platform::StoppedFile>& stopped) {
  PersonFileContents found;
  for (std::string_view f : kPersonFiles) found[std::string(f)] = platform::ReadAllBytes(platform::DataPath(f));
  Way back{true, found}, on{true, found};
  for (const platform::StoppedFile& f : stopped) {
    back.possible = back.possible && f.before.has_value();
    on.possible = on.possible && f.after.has_value();
    back.files[f.name] = f.before.value_or(std::string());
    on.files[f.name] = f.after.value_or(std::string());
    ++(f.placed ? back.moves : on.moves);
  }
  if (!back.possible || !on.possible) {
    if (back.possible) return FileSetResolution::Undo;
    if (on.possible) return FileSetResolution::Complete;
    return std::nullopt;
  }
  const PeopleInFiles now = peopleIn(found);
  std::set<std::string> held = now.recorded;
  if (!now.current.empty()) held.insert(now.current);
  // Agreeing first, then the fewest persons lost, then the fewest files
  // changed: the smaller rating wins.
  auto rate = [&](const Way& w) {
    const PeopleInFiles p = peopleIn(w.files);
    size_t lost = 0;
    for (const std::string& n : held) lost += p.recorded.count(n) ? 0 : 1;
    return std::tuple(!agree(p), lost, w.moves);
  };
  return rate(on) < rate(back) ? FileSetResolution::Complete : FileSetResolution::Undo;
}

}  // namespace

std::optional<std::string> RecoverPersonFiles() {
  const platform::FileSetRecovery journal =
      platform::RecoverFileSet(platform::DataPath(kPersonSaveJournal), resolveStoppedPersonSave);
  removeWhatStoppedWritesLeft();
  const std::string cut = "The last change to the people was not completed: its journal " +
                          std::string(kPersonSaveJournal) + " was damaged.";
  switch (journal) {
    case platform::FileSetRecovery::Undone: return cut + " The people are as they were before that change.";
    case platform::FileSetRecovery::CompletedAfterDamage:
      return cut + " It has been completed from the files it had already written: the people are as they are "
                   "after that change.";
    case platform::FileSetRecovery::Damaged:
      return cut + " Which files it had changed cannot be told, so the person files are left as they stand.";
    case platform::FileSetRecovery::None:
    case platform::FileSetRecovery::Completed: break;
  }
  return std::nullopt;
}

void SetSaveFailureReporter(SaveFailureReporter reporter) { storedetail::reporterStorage() = std::move(reporter); }

void ReportSaveFailure(std::string_view fileName) { storedetail::reportSaveFailure(fileName); }

SaveFailureBatch::SaveFailureBatch() : outer_(storedetail::batchStorage()) {
  storedetail::batchStorage() = &failed_;
}

SaveFailureBatch::~SaveFailureBatch() {
  storedetail::batchStorage() = outer_;
  if (failed_.empty()) return;
  if (outer_) {
    for (const std::string& f : failed_) outer_->push_back(f);
  } else {
    storedetail::tell(failed_);
  }
}

std::vector<std::string> SaveFailureBatch::Take() {
  std::vector<std::string> failed;
  failed.swap(failed_);
  storedetail::markTold(failed);
  return failed;
}


SaveCause SaveCauseOf(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SaveCause::DiskFull;
    case EISDIR: return SaveCause::FolderInPlace;
    case ESPIPE: return SaveCause::PipeInPlace;
    case ENXIO: return SaveCause::SocketInPlace;
    case ENODEV: return SaveCause::DeviceInPlace;
    case ENOLINK: return SaveCause::BrokenLinkInPlace;
    case ENAMETOOLONG:
      if (path.empty()) return SaveCause::NameTooLong;
      for (const std::filesystem::path& name : path)
        if (name.native().size() > NAME_MAX) return SaveCause::NameTooLong;
      return SaveCause::PathTooLong;
    case EACCES:
    case EPERM:
    case EROFS: return SaveCause::ReadOnly;
    default: return SaveCause::Unknown;
  }
}

namespace {
// The thing that holds a file's place for a cause that names one ("pipe",
// "broken link"); empty for any other cause.
std::string holderNoun(SaveCause cause) {
  switch (cause) {
    case SaveCause::FolderInPlace: return "folder";
    case SaveCause::PipeInPlace: return "pipe";
    case SaveCause::SocketInPlace: return "socket";
    case SaveCause::DeviceInPlace: return "device";
    case SaveCause::BrokenLinkInPlace: return "broken link";
    default: return {};
  }
}
}  // namespace

std::string WhatHoldsThePlace(int error) {
  const std::string noun = holderNoun(SaveCauseOf(error));
  return noun.empty() ? noun : "a " + noun;
}

namespace {
// Why one file or several could not be written, for a cause they share, in
// the screen's code (a folder named by its path): files of the program
// folder (`place` empty or the program folder), of the folder a link
// leads to, or a file of a folder the user chose (`userFolder`: "the
// folder").
std::string causeText(SaveCause cause, bool one, const platform::fs::path& place = {}, bool userFolder = false) {
  if (const std::string holder = holderNoun(cause); !holder.empty())
    return one ? "a " + holder + " of that name stands in its place" : holder + "s of those names stand in their place";
  switch (cause) {
    case SaveCause::DiskFull: return "the disk is full";
    case SaveCause::NameTooLong:
      return one ? "its path holds a name too long for the file system"
                 : "their paths hold a name too long for the file system";
    case SaveCause::PathTooLong:
      return one ? "its path is too long for the file system" : "their paths are too long for the file system";
    case SaveCause::ReadOnly:
      if (userFolder) return "the folder or the file is read-only";
      if (place.empty() || place == platform::ProgramFolder()) return "the program folder or the file is read-only";
      return "the folder " + platform::PathShown(place) + " or the file is read-only";
    default: return "the disk may be full or the file may be in use";
  }
}
}  // namespace

std::string SaveCauseText(int error, const std::filesystem::path& path) {
  return causeText(SaveCauseOf(error, path), true);
}

std::string UserFileCauseText(int error, const std::filesystem::path& path) {
  // A folder the user chose may be gone since it was chosen.
  if (error == ENOENT || error == ENOTDIR) return "its folder is not there";
  return causeText(SaveCauseOf(error, path), true, {}, true);
}

bool WriteUserFile(const std::filesystem::path& path, std::string_view bytes) {
  return platform::ReplaceFileBytes(path, bytes, false, platform::AtLink::WriteThrough);
}

void NoteRequestPlaceTold(std::string_view fileName) {
  storedetail::toldRequestPlaces().insert(platform::DataPath(fileName).string());
}

std::string SaveFailureMessage(const std::vector<std::string>& fileNames) {
  // The files are told in groups, one a cause (and, for a read-only folder,
  // one a folder), in the order they failed: each with its true words.
  struct Group {
    SaveCause cause;
    platform::fs::path place;
    bool stood;  // the files stood there before
    std::vector<std::string> files;
  };
  std::vector<Group> groups;
  for (const std::string& f : fileNames) {
    const auto at = storedetail::causeStorage().find(f);
    const storedetail::Failure failure = at != storedetail::causeStorage().end() ? at->second : storedetail::Failure{};
    const platform::fs::path place = failure.cause == SaveCause::ReadOnly ? failure.place : platform::fs::path();
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) {
      return x.cause == failure.cause && x.place == place && x.stood == failure.stood;
    });
    if (g == groups.end()) g = groups.insert(groups.end(), Group{failure.cause, place, failure.stood, {}});
    g->files.push_back(f);
  }
  std::string message;
  for (const Group& g : groups) {
    const bool one = g.files.size() == 1;
    std::string list;
    for (const std::string& f : g.files) list += (list.empty() ? "" : ", ") + f;
    std::string said = std::string(one ? "The file " : "The files ") + list + " could not be saved (" +
                       causeText(g.cause, one, g.place) + "). ";
    if (one && g.files.front() == kPersonSaveJournal) {
      // The journal holds nothing of the user's: what stays is the people.
      said += "The people stay as they were.";
    } else if (!holderNoun(g.cause).empty()) {
      // Something other than a file in the place held nothing of the
      // file: it is left as it stands.
      said += one ? "It is left as it stands." : "They are left as they stand.";
    } else if (g.stood) {
      said += std::string(one ? "It keeps" : "They keep") + " what " + (one ? "it" : "they") + " held before.";
    } else {
      said += one ? "It was not there before and could not be made there."
                  : "They were not there before and could not be made there.";
    }
    message += (message.empty() ? "" : "\r\n") + said;
  }
  return message;
}

}  // namespace jyx

namespace jyx::storedetail {

void reportSaveFailure(std::string_view fileName) { reportSaveFailure(fileName, platform::LastFileError()); }

void reportSaveFailure(std::string_view fileName, int error) {
  const platform::fs::path place = folderTaking(fileName);
  const platform::fs::path path = DataPath(fileName);
  causeStorage()[std::string(fileName)] = {error, SaveCauseOf(error, path), place, platform::FileExists(path)};
  // A read-only folder is told once a run: the program folder at the
  // start, a folder a link leads to with the first files it refused.
  if (SaveCauseOf(error) == SaveCause::ReadOnly && toldReadOnlyPlaces().count(place)) return;
  if (!WhatHoldsThePlace(error).empty()) {
    // Such a place stays so for the run: a file the program writes on its
    // own would say the same at every write.
    if (writtenOnItsOwn(fileName) && placeToldThisRun(fileName)) return;
    toldSavePlaces().insert(DataPath(fileName).string());
  }
  if (std::vector<std::string>* batch = batchStorage()) {
    if (std::find(batch->begin(), batch->end(), fileName) == batch->end()) batch->emplace_back(fileName);
    return;
  }
  tell({std::string(fileName)});
}

void markTold(const std::vector<std::string>& fileNames) {
  for (const std::string& f : fileNames)
    if (const auto at = causeStorage().find(f);
        at != causeStorage().end() && at->second.cause == SaveCause::ReadOnly)
      toldReadOnlyPlaces().insert(at->second.place);
}

void tell(const std::vector<std::string>& fileNames) {
  markTold(fileNames);
  if (reporterStorage()) reporterStorage()(fileNames);
}

bool placeToldThisRun(std::string_view fileName) { return toldSavePlaces().count(DataPath(fileName).string()) != 0; }

const std::string* heldPersonFile(std::string_view fileName) {
  PersonFilesSave* save = personSaveStorage();
  return save ? save->held(fileName) : nullptr;
}

bool rewriteThroughTmp(std::string_view fileName, const platform::LineWriter& content) {
  if (PersonFilesSave* save = personSaveStorage(); save && save->holds(fileName)) {
    save->hold(fileName, content.bytes(), true);
    return true;
  }
  const bool person = isPersonFile(fileName);
  const bool ok = platform::RewriteThroughTmp(DataPath(fileName), content.bytes(), person, linksOf(fileName));
  if (ok) return true;
  // A folder, a pipe or a device that holds no place of the file itself
  // (nor the end of a link there) holds its Tmp copy's: that place is named.
  const int error = platform::LastFileError();
  const platform::fs::path file = platform::FileBehindLinks(DataPath(fileName));
  const bool tmpPlace = !WhatHoldsThePlace(error).empty() && !file.empty() && platform::PlaceTakesAFile(file);
  reportSaveFailure(tmpPlace ? platform::TmpPathFor(DataPath(fileName)).filename().string() : std::string(fileName),
                     error);
  return false;
}

bool writeFile(std::string_view fileName, const platform::LineWriter& content) {
  if (PersonFilesSave* save = personSaveStorage(); save && save->holds(fileName)) {
    save->hold(fileName, content.bytes(), false);
    return true;
  }
  const bool ok =
      platform::ReplaceFileBytes(DataPath(fileName), content.bytes(), isPersonFile(fileName), linksOf(fileName));
  if (!ok) reportSaveFailure(fileName, platform::LastFileError());
  return ok;
}

bool deleteFile(std::string_view fileName) {
  const platform::fs::path path = DataPath(fileName);
  if (linksOf(fileName) == platform::AtLink::WriteThrough) {
    const platform::fs::path target = platform::FileBehindLinks(path);
    // A link that leads to nothing holds nothing to delete.
    if (target.empty()) return true;
    if (target != path) {
      if (platform::ReplaceFileBytes(path, "", false, platform::AtLink::WriteThrough)) return true;
      reportSaveFailure(fileName, platform::LastFileError());
      return false;
    }
  }
  return platform::DeleteFile(path);
}

void reportRequestFailure(std::string_view fileName) {
  if (toldRequestPlaces().count(DataPath(fileName).string())) return;
  const int error = platform::LastFileError();
  NoteRequestPlaceTold(fileName);
  reportSaveFailure(fileName, error);
}

bool writeRequestFile(std::string_view fileName, const platform::LineWriter& content) {
  if (platform::WriteRequestFile(DataPath(fileName), content.bytes())) return true;
  reportRequestFailure(fileName);
  return false;
}

std::string storedBytes(std::string_view fileName) {
  const std::string* held = heldPersonFile(fileName);
  return held ? *held : platform::ReadAllBytes(DataPath(fileName));
}

bool appendToFile(std::string_view fileName, const platform::LineWriter& content) {
  return appendToFile(fileName, storedBytes(fileName), content);
}

bool appendToFile(std::string_view fileName, const std::string& old, const platform::LineWriter& content) {
  auto path = DataPath(fileName);
  std::string bytes;
  if (!old.empty() && old.back() != '\n' && old.back() != '\r') bytes = "\r\n";
  bytes += content.bytes();
  if (PersonFilesSave* save = personSaveStorage(); save && save->holds(fileName)) {
    save->hold(fileName, old + bytes, false);
    return true;
  }
  const bool ok = platform::AppendBytes(path, bytes, isPersonFile(fileName));
  if (!ok) reportSaveFailure(fileName, platform::LastFileError());
  return ok;
}

platform::LineReader readerOf(std::string_view fileName) {
  return platform::LineReader::FromFile(platform::DataPath(fileName));
}

NumberRead readWholeNumber(platform::LineReader& in, int& value) {
  std::string item;
  if (!in.readItem(item)) return NumberRead::End;
  const auto v = platform::ValIfNumber(item);
  const auto whole = v ? platform::CIntIfHeld(*v) : std::nullopt;
  if (!whole) return NumberRead::NotANumber;
  value = *whole;
  return NumberRead::Ok;
}

NumberRead readWholeNumber(platform::LineReader& in, int& value, int lo, int hi) {
  int read = value;
  const NumberRead r = readWholeNumber(in, read);
  if (r != NumberRead::Ok) return r;
  if (read < lo || read > hi) return NumberRead::NotANumber;
  value = read;
  return NumberRead::Ok;
}

}  // namespace jyx::storedetail
