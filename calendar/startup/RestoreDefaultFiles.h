// The first-run restore: writes the default data files the calendar carries
// as its own "BAS-" resources, tidies the person files, imports the persons
// handed over in NewNames.qzv / NewBirthData.qzv and creates the person
// picture folder.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/startup/Program.h"

namespace jyx {

// Resource names 1..23 of the default files ("BAS-" + the target file).
// Entries 1-13 are written only when their file is missing or empty,
// entries 14-23 every time.
inline constexpr int kRestoreKeepCount = 13;
inline constexpr int kRestoreCount = 23;
const std::array<std::string_view, kRestoreCount + 1>& restoreTable();
// The file a restore entry writes: the resource name without "BAS-", trimmed.
std::string restoreTargetOf(std::string_view resourceName);

// The tidies never drop a person: a tidy that would leave a person file with
// fewer values than it holds keeps the file as it was.
// Names.qzv keeps every name, without leading blanks; blank lines are
// skipped. Nothing changes when it holds no name. NamesTmp.qzv stays.
void tidyNamesFile();
// BirthData.qzv keeps its complete 16-line records and loses blank lines at
// its end; a last record cut short keeps the file as it was (the readers
// take what it holds). Nothing changes when it holds no complete record.
// BirthDataTmp.qzv stays.
void tidyBirthDataFile();
// Appends the persons of NewNames.qzv (one name a line, up to the first
// empty line) with their records from NewBirthData.qzv (16 lines each, in
// the same order) to BirthData.qzv and Names.qzv, skipping persons already
// in Names.qzv. The import stops at the first name without a complete
// record. Both files are left as they are.
void importNewPersons();

// The whole restore, in order.
void RestoreDefaultFiles(Program& program);
// The files RestoreMissingFiles wrote: those it found missing, and those it
// found empty.
struct MissingFilesRestored {
  std::vector<std::string> missing, empty;
};
// The restore of the files that are missing alone: the default files and
// F1tipRun.qzv where no file stands (or something that reads as none),
// and the person-picture folder. A setting or a table found empty holds
// nothing to read and gets its default too; a list the user empties
// (BirthData.qzv, Names.qzv, RecentItems.qzv, RecentNames.qzv) stays empty,
// as he left it. A file that holds anything is left as it is, the shipped
// tables and the user's choices alike, and the person files are neither
// tidied nor added to.
MissingFilesRestored RestoreMissingFiles(Program& program);

// The first-run marker InstallCheck.qzv: pending when it is missing, empty,
// or its first value reads as 0.
bool firstRunPending();
// How the main window's first-run step went: whether a restore ran, what
// the start's one box adds of it ("" when nothing), and whether that says
// that no person is current.
struct FirstRunRestore {
  bool ran = false;
  std::string note;
  bool nobodyCurrent = false;
};
// The main window's step: when the restore is pending the marker gets "0",
// the restore runs and only then is " 1 " written, so a restore that is cut
// short runs again at the next start. A marker that cannot be written is
// reported once a start, with its cause. Where the folder refuses it
// (read-only, full, its path too long) the restore does not run, and the
// note says so when a default file is missing. Where something other than a
// file holds its place (a folder, a pipe, a device, a link that leads to
// nothing) the restore runs whole once, while none of its files stands
// yet, and at every later start restores only the files that are missing
// (RestoreMissingFiles): the user's settings and the lists he emptied are
// never rewritten at each start, and the note names what it restored.
FirstRunRestore runFirstRunRestore(Program& program);

}  // namespace jyx
