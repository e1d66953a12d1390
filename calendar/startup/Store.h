// The data-file store: one reader and one writer per data and settings file
// of the program folder, used by every window. Each routine reads or writes
// its file whole (or appends to it). The settings routines and those of the
// current person take the shared state and leave what they read in it; the
// other person routines take the person or the name they work on and return
// what they find.
//
// Files are read leniently: a missing file reads as empty, a value that
// cannot be read leaves its variable as it was, and nothing is reported.
// Lines end with CR LF; texts are written bare, numbers as " 1 ".
//
// The person files (BirthData.qzv, ActiveData.qzv, Names.qzv, RecentNames.qzv,
// Names-Images-List.qzv) hold one value a line and are read a whole line at a
// time (leading blanks skipped), so a comma or a leading double quote in a
// name or a place stays part of its value. Rewrites of the person lists go
// through their "Tmp" copy, written whole before it is copied over the file.
//
// Every file is replaced whole: the new content is written beside it and
// renamed over it (the person files flushed to disk first), so a file holds
// its old or its new content at every moment. A save that fails (a full
// disk, a folder in the way) keeps the old file and is reported through the
// save-failure reporter, which the program turns into a message.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calendar/startup/SharedState.h"

namespace jyx {

// ---- Save failures ----------------------------------------------------------

// Told the names of the files that could not be saved (their old content
// kept). Unset, failures are only returned.
using SaveFailureReporter = std::function<void(const std::vector<std::string>& fileNames)>;
void SetSaveFailureReporter(SaveFailureReporter reporter);
// Reports that a file of the program folder could not be saved, for the
// cause of the last failed write (platform::LastFileError).
void ReportSaveFailure(std::string_view fileName);
// While alive, failures are gathered and reported once, together, when it
// ends (the start and the exit routine save many files).
class SaveFailureBatch {
 public:
  SaveFailureBatch();
  ~SaveFailureBatch();
  // The files gathered so far, for a caller that tells them itself (with
  // other words, in one box); they are not reported again.
  std::vector<std::string> Take();
  SaveFailureBatch(const SaveFailureBatch&) = delete;
  SaveFailureBatch& operator=(const SaveFailureBatch&) = delete;

 private:
  std::vector<std::string> failed_;
  std::vector<std::string>* outer_;
};
// The message that tells the user which files were not saved and why (the
// cause last reported for them: a full disk, a folder, a pipe, a socket, a
// device or a broken link in the file's place, a name too long, a
// read-only folder or file, the folder named where a link leads out of the
// program folder), one sentence for the files of each cause, in the
// screen's code (UTF-8: a folder keeps its bytes). A file whose place
// something else holds is left as it stands; any other keeps what it held
// before, or, where none stood, could not be made there.
std::string SaveFailureMessage(const std::vector<std::string>& fileNames);
enum class SaveCause {
  Unknown,
  DiskFull,
  FolderInPlace,
  PipeInPlace,
  SocketInPlace,
  DeviceInPlace,
  BrokenLinkInPlace,
  NameTooLong,
  PathTooLong,
  ReadOnly
};
// The cause of a failed write of `path`: a name too long (ENAMETOOLONG)
// where every name of the path fits the file system is the whole path too
// long, as in a program folder deep in other folders; without a path, a
// name too long.
SaveCause SaveCauseOf(int systemError, const std::filesystem::path& path = {});
// What holds a file's place when something other than a file was found
// there (the error of platform::LastFileError or platform::PlaceError): "a
// folder", "a pipe", "a socket", "a device", "a broken link"; empty for any
// other error.
std::string WhatHoldsThePlace(int systemError);
// Why a file could not be written, as SaveFailureMessage says it of one
// file: "a pipe of that name stands in its place", "the disk is full", ...
// (SaveCauseOf: the path tells a name too long from a path too long).
std::string SaveCauseText(int systemError, const std::filesystem::path& path = {});

// ---- Files the user names ------------------------------------------------

// Writes a file the user named in a file dialog, in any folder (a JPEG, a
// print settings file): written whole beside it and renamed over it, so it
// holds its old or its new content at every moment and no part of it is
// ever left. A link in its place that leads to a file is written through,
// as the links of the user's files in the program folder are: the link
// stays, and the file it leads to gets the new content. The file keeps its
// permissions, in place or behind a link: one the user made read-only
// stays read-only. False, the place as it was and the cause kept for
// platform::LastFileError, when it could not be written (a link that leads
// to nothing, a folder, a pipe, a socket or a device in its place, a
// read-only folder, a full disk).
bool WriteUserFile(const std::filesystem::path& path, std::string_view bytes);
// Why a file the user named could not be written, for the cause its write
// gave: "a broken link of that name stands in its place", "the folder or
// the file is read-only", "its folder is not there", ...
std::string UserFileCauseText(int systemError, const std::filesystem::path& path = {});

// The program's own request and gate files (the packs' and the help
// viewer's) hold nothing of the user's. A write of one that fails (a
// folder, a pipe or a device in its place) is told once a run: by a pack's
// box when a request meets the place first, else by the write itself.
// Marks the place as told.
void NoteRequestPlaceTold(std::string_view fileName);

// At start: when no file can be made in the program folder because it is
// read-only, the message that says so, in the screen's code (else
// nothing). From then on the saves that fail for that cause are not
// reported again: the user has been told once.
std::optional<std::string> ProgramFolderReadOnlyMessage();
// True once the user has been told that the program folder is read-only.
bool ProgramFolderReadOnlyTold();

// ---- Person saves -------------------------------------------------------------

// One user action on the persons (New Name, an edit, a delete) changes
// BirthData.qzv, Names.qzv, RecentNames.qzv and ActiveData.qzv together.
// While a PersonFilesSave is alive the store's writes of those four files are
// held back, and its readers see what is held; Commit writes them together
// (platform::ReplaceFilesTogether): all of them or, after a failure, none,
// which is then reported once, with its cause. A save stopped at any instant
// (a kill, a power cut) is completed by RecoverPersonFiles at the next start
// once it counted as saved, and leaves no trace before. A save begun inside
// another joins it: only the outermost writes. Not committed, nothing is
// written.
class PersonFilesSave {
 public:
  PersonFilesSave();
  ~PersonFilesSave();
  PersonFilesSave(const PersonFilesSave&) = delete;
  PersonFilesSave& operator=(const PersonFilesSave&) = delete;
  // True when the files were written (or are left to the outer save).
  bool Commit();

  // The store's side: whether a file is one this save holds back, what is
  // held for it (nullptr when nothing yet) and a new content for it.
  bool holds(std::string_view fileName) const;
  const std::string* held(std::string_view fileName) const;
  void hold(std::string_view fileName, std::string bytes, bool tmpCopy);

 private:
  struct Held {
    std::string fileName;
    std::string bytes;
    bool tmpCopy = false;
  };
  std::vector<Held> held_;
  PersonFilesSave* outer_;
  bool committed_ = false;
};
// The journal of a person save, until its files are all in place.
inline constexpr std::string_view kPersonSaveJournal = ".PersonSave.qzv";
// At start, before any person file is read: completes a person save that
// was stopped after it counted as saved, and removes what stopped saves
// left, and only that (storedetail::removeWhatStoppedWritesLeft: the
// program's own scratch files; an earlier version's only where a line of
// the journal, whole or damaged, names them for their files: the recovery
// moves them, or removes them with the save it takes back). A save whose
// journal is cut short or damaged is taken back or completed, whichever
// keeps every person whose record stands in one of the person files as
// they are found and leaves the four files agreeing (every listed name with
// its record, the current person stored), else whichever changes fewer
// files; never half.
// The message that tells the user which way it went is returned, once.
std::optional<std::string> RecoverPersonFiles();

// File names of the program folder.
namespace files {
inline constexpr std::string_view BirthData = "BirthData.qzv";
inline constexpr std::string_view ActiveData = "ActiveData.qzv";
inline constexpr std::string_view Names = "Names.qzv";
inline constexpr std::string_view RecentNames = "RecentNames.qzv";
inline constexpr std::string_view NamesImagesList = "Names-Images-List.qzv";
inline constexpr std::string_view Pref = "Pref.qzv";
inline constexpr std::string_view TipCheckCalSmall = "TipCheckCalSmall.qzv";
inline constexpr std::string_view PlanData = "PlanData.qzv";
inline constexpr std::string_view ActiveCategoryEvent = "ActiveCategoryEvent.qzv";
inline constexpr std::string_view ActiveSpecificEvent = "ActiveSpecificEvent.qzv";
inline constexpr std::string_view ActiveSelectItem = "ActiveSelectItem.qzv";
inline constexpr std::string_view RecentItems = "RecentItems.qzv";
inline constexpr std::string_view RecentNamesSort = "RecentNamesSort.qzv";
inline constexpr std::string_view CmboItemCheck = "CmboItemCheck.qzv";
inline constexpr std::string_view SearchBarData = "Cal1-SearchBarData.qzv";
inline constexpr std::string_view F1tipRun = "F1tipRun.qzv";
inline constexpr std::string_view ChartWheel = "ChartWheel.qzv";
inline constexpr std::string_view Items = "Items.qzv";
inline constexpr std::string_view EphRangeExtract = "Eph-Range-Extract.qzv";
inline constexpr std::string_view EphSel = "EphSel.qzv";
inline constexpr std::string_view Help = "Help.qzv";
inline constexpr std::string_view CheckMain = "CheckMain.qzv";
inline constexpr std::string_view InstallCheck = "InstallCheck.qzv";
}  // namespace files

// ---- Person record store ------------------------------------------------

// What stands in the place of a file of the program folder when it is not
// a file to read ("a pipe", "a broken link"; WhatHoldsThePlace); empty for
// a file, a link to one, or no file.
std::string WhatStandsInPlaceOf(std::string_view fileName);
// What the start tells when something other than a file stands in the place
// of a person file (ActiveData.qzv, BirthData.qzv, Names.qzv,
// RecentNames.qzv): each place, what stands there and what the calendar
// goes without; they are left as they stand. A place a failed save of this
// run has named already is left out; nothing when none is left.
std::optional<std::string> PersonFilePlacesMessage();
// CurrentPerson from ActiveData.qzv (fields the file lacks keep their value);
// sets BirthDataKnown and fills an empty Monthname from Monthnumber.
void LoadActiveData(AppState& app);
// ActiveData.qzv anew: the fifteen fields of CurrentPerson and the separator.
bool SaveActiveData(AppState& app);
// Makes the person of the first record named exactly `name` current: Name
// becomes `name`, fields 2-15 come from the record, an empty Monthname is
// filled, then ActiveData.qzv is saved. On a miss nothing changes and
// nothing is saved. True when found.
bool LoadBirthDataByName(AppState& app, std::string_view name);
// The same with the record already looked up (BirthDataRecordNamed,
// BirthDataRecords): Name becomes `name`, fields 2-15 come from the record.
void LoadBirthDataRecord(AppState& app, std::string_view name, const PersonRecord& record);
// The record named `name` trimmed (the name as a list shows it): the first
// named exactly so; nothing when no record bears the name, so no caller
// makes a wrong person current.
std::optional<PersonRecord> FindBirthDataRecord(std::string_view name);
// CurrentPerson = the record (all fifteen fields).
void SetPersonFromRecord(AppState& app, const PersonRecord& record);
// The record that LoadBirthDataByName loads for `name`: the first named
// exactly so; nothing when no record bears the name.
std::optional<PersonRecord> BirthDataRecordNamed(std::string_view name);
// The records of BirthData.qzv as read once, for a caller that looks up
// many names: Named(name) is the record BirthDataRecordNamed(name) would
// give, found without reading the file again.
class BirthDataRecords {
 public:
  // The records, in file order.
  explicit BirthDataRecords(std::vector<PersonRecord> records);
  std::optional<PersonRecord> Named(std::string_view name) const;

 private:
  std::vector<PersonRecord> records_;
  std::unordered_map<std::string, size_t> first_;  // each name's first record
};
// What the engine needs of a person record: its birth fields.
BirthFields BirthFieldsOf(const PersonRecord& person);
// Whether a person's birth data can be used, by the one test that the
// calendars go by when they compute the chart (NatalInputFault, with the
// loaded coefficient table): None when it can. The pickers refuse a person
// whose data cannot be used, as they refuse a name without a record.
// A record that lost lines (Lost) first, whatever lines it lost.
BirthDataFault PersonRecordFault(const AppState& app, const PersonRecord& person);
// Whether a record lost some of its field lines: BirthData.qzv ended inside
// it, and the lines it lost read as lost, never as empty fields.
bool LostPartOfRecord(const PersonRecord& person);
// Whether a person listed in Names.qzv has a record whose birth data can be
// used (PersonRecordFault): someone the person lists can make current.
bool AnyListedPersonUsable(const AppState& app);
// A record as far as its birth fields read, to be mended in the birth-data
// entry: when its birth data cannot be used (BirthFieldsFault), every field
// that the chart cannot read (ReadBirthFields) is emptied, Monthname with
// its Monthnumber, so the entry asks for it or gives its default; a record
// whose fields read is returned as stored. The fields a record lost are
// emptied too, but for its daylight saving, which stays lost until the
// entry finds it again with the birth place (or the hours are chosen), so
// that the record is not stored without it.
PersonRecord ReadableRecord(const PersonRecord& person);
// Appends the person as a record to BirthData.qzv / a name to Names.qzv.
// False when the append failed: the file is as it was. Every writer that
// adds a record goes through AppendBirthData: the record starts on a
// record's first line, a last record cut short being completed first with
// empty fields and its separator (as the readers read it; nothing it holds
// is lost) and blank lines after the last record dropped.
bool AppendBirthData(const PersonRecord& person);
bool AppendNameToNames(std::string_view name);
// AppendBirthData, then AppendNameToNames, saved together (PersonFilesSave):
// no person is half stored. False on failure, the files as they were.
bool AppendNewPerson(const PersonRecord& person);
// Whether a line of Names.qzv equals `name` exactly.
bool NameExistsInNames(std::string_view name);
// Rewrites Names.qzv with every name capitalised but those that name a
// record of BirthData.qzv as they stand: a listed name and its record's
// name never part.
void CapitalizeNamesFile();
// Rewrite Names.qzv / RecentNames.qzv without the lines equal to `name`,
// BirthData.qzv without the records of that name. Kept lines and records
// stay exactly as stored.
void DeleteNameFromNames(std::string_view name);
void DeleteNameFromRecentNames(std::string_view name);
void DeleteBirthDataRecord(std::string_view name);
// Puts `edited` in place of the person named `oldName` (both trimmed) in
// BirthData.qzv, Names.qzv and RecentNames.qzv, saved together
// (PersonFilesSave). False on failure: none of them changed.
bool ReplaceEditedPerson(AppState& app, std::string_view oldName, const PersonRecord& edited);
// How Done's person save ended.
enum class EnteredPersonSave { Failed, Added, Replaced };
// Done of the birth-data entry, as one person save: `person` takes the place
// of the record named `oldName` (the name an edited person had when the edit
// began) when there is one (ReplaceEditedPerson), else it is appended (a new
// person has no `oldName`); then it is made current and saved as such, and
// the names capitalised. Added or Replaced says which; Failed: nothing
// changed (the current person kept) and the user told once.
EnteredPersonSave StoreEnteredPerson(AppState& app, const PersonRecord& person,
                                     std::optional<std::string_view> oldName);
// Delete Name, as one person save: the records and listed and recent names
// of `name` go, and `makeNextCurrent` (which reads the files as they will
// be, and is handed the records left, so that BirthData.qzv is read once)
// makes the person shown next current, saving ActiveData.qzv. False,
// nothing changed (the current person kept) and the user told once, when it
// could not be saved.
bool DeletePerson(AppState& app, std::string_view name,
                  const std::function<void(const BirthDataRecords& left)>& makeNextCurrent);
// Rewrites RecentNames.qzv without `name` (both trimmed) and reloads
// RecentNames and RecentNamesCount.
void RemoveRecentName(AppState& app, std::string_view name);

// The names of Names.qzv in file order.
std::vector<std::string> readNamesFile();
// Puts `name` first in RecentNames.qzv unless a line already holds it
// (trimmed, exact), or it is blank: then the file is left as it is and the
// result is false.
// The list keeps at most RecentNamesMax lines.
bool pushRecentName(AppState& app, std::string_view name);
// RecentNames.qzv anew (through RecentNamesTmp.qzv) from a recent-names
// editor's rows: each row trimmed, at most RecentNamesMax lines;
// RecentNames 1.. and RecentNamesCount become what was written.
void RewriteRecentNames(AppState& app, const std::vector<std::string>& rows);
// RecentNames 1.. = the names of RecentNames.qzv (blank lines skipped), at
// most RecentNamesMax; RecentNamesCount = the number read.
void loadRecentNames(AppState& app);
// Whether a line of Names-Images-List.qzv equals `name` exactly.
bool NameHasImage(std::string_view name);
// Appends `name` to Names-Images-List.qzv.
void appendNameToImagesList(std::string_view name);
// The picture file of a person: <folder>/NameImages/SCF-<Name>.bmp. Empty
// for a name that would lead out of that folder (a path separator, or an
// empty name).
std::string NamePictureFile(const std::string& programFolder, std::string_view name);

// ---- Preferences files --------------------------------------------------

// Pref.qzv into Preferences, the texture derived from it, and
// TipCheckCalSmall.qzv into TipsOn and TipChecked.
void LoadPreferences(AppState& app);
// SavedTexture = TextureName; writes Pref.qzv (21 lines) and
// TipCheckCalSmall.qzv (51 lines).
void SavePreferences(AppState& app);
// TipCheckCalSmall.qzv alone: TipsOn and TipChecked 1-50.
void saveTipCheckFile(const AppState& app);
// TextureName and BackgroundTexture from a saved texture name, stepped back
// by one so that the first background paint shows the saved texture.
void deriveTexture(const std::string& savedTexture, BackgroundState& background);

// ---- Selection and recent-item files ------------------------------------

// The number a PlanData.qzv value stands for: read as far as it reads as a
// number and rounded, a half to the even neighbour; a text without one, or a
// number no int holds, is 0 (no year or month, so the view shows today's).
int PlanDataNumber(std::string_view item);
// Reads the shown year and month; a missing file or value leaves them.
void LoadPlanData(AppState& app);
void SavePlanData(const AppState& app);
void LoadActiveCategoryEvent(AppState& app);
void SaveActiveCategoryEvent(const AppState& app);
void LoadActiveSpecificEvent(AppState& app);
void SaveActiveSpecificEvent(const AppState& app);
void LoadActiveSelectItem(AppState& app);
void saveActiveSelectItem(const AppState& app);
// An item line ("NN text", as ActiveSelectItem.qzv and RecentItems.qzv hold
// it). Its name is the trimmed line from the fourth character on, trimmed
// again; its category the value of the trimmed line's first two characters
// (0 when they are no number). Every reader of an item line takes both here.
std::string ItemNameOfLine(std::string_view line);
int ItemCategoryOfLine(std::string_view line);
// Pushes CurrentItemLine onto RecentItems.qzv and saves it as the current
// item, unless its text is already listed; true when the lists were written.
bool AddRecentItem(AppState& app);
// RecentItems.qzv anew with RecentItems 1..RecentItemsCount.
void saveRecentItems(const AppState& app);
// RecentNamesSorted from RecentNamesSort.qzv; an empty or missing file is
// created holding 0.
void LoadRecentNamesSort(AppState& app);

// ---- Settings of view 1's item selector and the exit ---------------------

void loadCmboItemCheck(AppState& app);
void saveCmboItemCheck(const AppState& app);
void loadSearchBarData(AppState& app);
void saveSearchBarData(const AppState& app);
// F1 help switch from F1tipRun.qzv (created as "0000000000" when empty).
void loadF1TipRun(AppState& app);
// AstroViewOn from ChartWheel.qzv (created holding 0 when empty).
void loadChartWheel(AppState& app);
// The file steps of the exit routine, in order: removes the staged files,
// empties the request files, saves every settings file and closes the gate
// of the packs. The caller ends the process afterwards.
void saveExitFiles(AppState& app);


// ---- Print settings records ---------------------------------------------

namespace files {
inline constexpr std::string_view LastPrintSettings1 = "Last-Print-Settings.qzv";
inline constexpr std::string_view LastPrintSettings2 = "Last-Print-Settings2.qzv";
inline constexpr std::string_view UserPrintSettings1 = "Print-Settings-01.ups";
inline constexpr std::string_view UserPrintSettings2 = "Print-Settings2-01.ups";
}  // namespace files

// Reads a print settings record (thirteen lines) into `record`. Item 9, the
// added picture's path, is taken as its whole line; the others as items.
// An item that is missing or not a number keeps its value, and so does one
// out of its range: a paper other than 1 becomes 1, units are clamped to
// 1-2, a quality outside 1-4 or a value no single holds keeps the value
// held. Places and sizes are preview-page pixels (402 x 486): a calendar
// picture narrower than one inch (47 px) or wider than the page, an added
// picture wider or higher than the page, a size not above 0 (an added
// picture's: below 0), a calendar height above 32767, and a place that puts
// its box wholly off the page keep the values held. False, with nothing
// read, when the file is missing or empty; reading never creates it.
bool ReadPrintSettingsRecord(const std::filesystem::path& path, PrintSettingsRecord& record);
// The same for a print dialog's last-settings file, which a first opening
// leaves behind empty when it is missing.
bool ReadLastPrintSettings(const std::filesystem::path& path, PrintSettingsRecord& record);
// Writes the thirteen items, CR LF after each (whole numbers " 4 ", reals
// " 283.7333 ", " .5 ", "-12.5 "), to a file the user named
// (WriteUserFile). False when the file could not be written, the cause
// kept for UserFileCauseText.
bool WritePrintSettingsRecord(const std::filesystem::path& path, const PrintSettingsRecord& record);
// The same to a print dialog's last-settings file of the program folder
// (files::LastPrintSettings1 or 2), a file the user keeps: a link there to
// a file kept elsewhere is written through. False, and the failure told,
// when it could not be written; something other than a file in its place
// is told the first time only, as it stands at every write of the run.
bool SaveLastPrintSettings(std::string_view fileName, const PrintSettingsRecord& record);

}  // namespace jyx
