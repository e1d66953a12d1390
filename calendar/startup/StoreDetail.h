// Reading and writing helpers shared by the store's files. Internal to the
// store.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/startup/SharedState.h"
#include "platform/runtime/Files.h"

namespace jyx::storedetail {

// One value a line: the line with its leading blanks and tabs skipped.
std::string lineValue(std::string_view line);
// The same seen in the line.
std::string_view lineValueSeen(std::string_view line);

// The lines of a file of the program folder (a missing file has none).
std::vector<std::string> readLines(std::string_view fileName);

// The 16 lines of a record as stored (separator last).
using RecordLines = std::array<std::string, 16>;
// The records of a record file, 16 lines each. A record cut short before
// the next separator is skipped without losing step; a last record that is
// cut short is completed: each field line it lost reads kLostFieldLine,
// and its separator is added; lines at the end that are all blank make no
// record.
std::vector<RecordLines> readRecords(std::string_view fileName);
// The first of those records whose name (its first line's value) is
// `name`, the others only looked through: what a lookup of one person
// reads of a long file.
std::optional<RecordLines> firstRecordNamed(std::string_view fileName, std::string_view name);
PersonRecord recordFromLines(const RecordLines& lines);
// What a record cut short at the end of its file holds in each field line
// it lost (a record that lost its separator alone has all its fields):
// every writer of the record file keeps it, so the record reads as damaged
// (LostPartOfRecord) until the person is mended or deleted.
inline constexpr const char* kLostFieldLine = "(lost)";
// How a record file ends, as the record readers see it: `blankTail` blank
// lines after its last line with text (they make no record), and, when its
// last record is cut short, the `missing` lines that complete it to 16 (0
// when it ends whole). The readers take such a record with the lines it
// kept, kLostFieldLine for each field line it lost, and its separator.
struct RecordFileEnd {
  size_t blankTail = 0;
  int missing = 0;
};
RecordFileEnd recordFileEnd(const std::vector<std::string>& lines);

// Writes a person's fifteen fields and the separator line.
void writeRecord(platform::LineWriter& out, const PersonRecord& person);
// Writes a record's fifteen fields as stored and the separator line.
void writeRecordAsStored(platform::LineWriter& out, const RecordLines& lines);

// What the store's writers do with a symbolic link in a file's place. A
// file the user keeps (a person file, a settings or selection file, the
// search history, the names list, the last print settings, a day note of
// the agenda) that is a link to a file kept elsewhere is written through
// it: the link stays and the file it leads to gets the save, whole; a link
// that leads to nothing makes the save fail with the error that names it.
// Such a file keeps its mode at every save, in place or behind a link
// alike, and a delete follows the same rule (deleteFile). Every other file
// the store writes (the Tmp copies, the sorted copy of the search history,
// the shipped tables) is the program's own and replaces a link in its
// place. The one table of the files the user keeps decides both.
platform::AtLink linksOf(std::string_view fileName);
// What a start removes of what stopped writes left, and nothing else: the
// program deletes only what it made. In the program folder, the scratch
// files its writers make (ScratchStemOf: ".jyx", the CRC-32 of the file's
// name, six letters or digits); beside a file of the user's kept elsewhere
// behind a link (a file linksOf writes through), that file's own scratch
// files, which its writes put there. A name an earlier version gave a
// file's new content (".<file's name>.XXXXXX") is taken only where the
// journal of a stopped save names it for that file, whose recovery moves
// it over its file or removes it with the save it takes back
// (RecoverPersonFiles). A user's own hidden files
// (".BirthData.qzv.backup") and the names a sync tool gives a file it is
// still receiving (".Pref.qzv.Xy12Ab") stay, in the program folder and
// beside a linked file alike.
void removeWhatStoppedWritesLeft();

// Rewrites a file of the program folder through its "Tmp" copy; the file is
// replaced whole, a link in its place as linksOf says. False, the file
// unchanged and the failure reported, when it could not be written (a
// user's file's link that leads to nothing among the causes).
bool rewriteThroughTmp(std::string_view fileName, const platform::LineWriter& content);
// Writes a data file of the program folder anew: written beside it and
// renamed over it (a link in its place as linksOf says). False, the old
// file kept and the failure reported, when it could not be written whole.
// A file the program writes on its own for the user (a settings file, the
// last print settings) whose place holds something other than a file is
// told the first time only.
bool writeFile(std::string_view fileName, const platform::LineWriter& content);
// Deletes a file of the program folder by the rule that writes it
// (linksOf): a file in the folder goes, as does a link of the program's
// own; a user's file kept elsewhere behind a link is emptied where it is
// kept (the link stays, so the next save reaches it again, and an empty
// file holds nothing, as no file does), keeping its mode. A link that leads
// to nothing, or something other than a file, is left as it stands. False,
// and the failure reported, when the file kept elsewhere could not be
// emptied.
bool deleteFile(std::string_view fileName);
// Writes a request or gate file, a new file of the program's own (the packs
// and the help viewer read it; nothing of the user's is in it; a link in its
// place is replaced, never written through). One that cannot be written is
// told once a run (reportRequestFailure) and skipped: false.
bool writeRequestFile(std::string_view fileName, const platform::LineWriter& content);
// Tells the user that a request or gate file could not be written, for the
// cause the last failed write gave, unless its place has been told this run
// (NoteRequestPlaceTold); it is told from then on.
void reportRequestFailure(std::string_view fileName);
// Appends lines to a file; a last line without its line end is ended first,
// so the new text never runs on in it. Whole or not at all: false, the file
// as it was and the failure reported, when the append failed.
bool appendToFile(std::string_view fileName, const platform::LineWriter& content);
// The same for a file whose bytes were just read (storedBytes).
bool appendToFile(std::string_view fileName, const std::string& stored, const platform::LineWriter& content);
// A file of the program folder as the store reads it: what the person save
// under way holds for it, else its bytes on disk ("" when missing).
std::string storedBytes(std::string_view fileName);
// The one way a failed write of a file of the program folder is told:
// through the program's reporter (or gathered while a SaveFailureBatch is
// open), for the cause the last failed write gave or for the one given.
// A read-only folder (the program folder, or the folder a link of the
// user's leads to) is told once a run; something other than a file in the
// place of a file the program writes on its own for the user (a settings
// file, the last print settings) the first time only (placeToldThisRun);
// any other failure each time.
void reportSaveFailure(std::string_view fileName);
void reportSaveFailure(std::string_view fileName, int systemError);
// Whether a failed save of this run has named what stands in that file's
// place (a folder, a pipe, ...).
bool placeToldThisRun(std::string_view fileName);
// Tells the files through the reporter, now; their read-only folders count
// as told (markTold alone: told by the caller).
void tell(const std::vector<std::string>& fileNames);
void markTold(const std::vector<std::string>& fileNames);
// What the person save under way holds for a file (nullptr: read the disk).
const std::string* heldPersonFile(std::string_view fileName);
// A reader of a data file of the program folder (an empty one where the
// file cannot be read).
platform::LineReader readerOf(std::string_view fileName);
// A line of hyphens: the separator that ends a record.
bool isSeparatorLine(std::string_view line);

// A number item of a settings file.
enum class NumberRead { End, NotANumber, Ok };
NumberRead readWholeNumber(platform::LineReader& in, int& value);
// The same for a value that has a range: a number outside lo..hi is read as
// no number and the held value stays.
NumberRead readWholeNumber(platform::LineReader& in, int& value, int lo, int hi);

}  // namespace jyx::storedetail
