// Reading and writing helpers shared by the store's files. Internal to the
// store.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/startup/SharedState.h"
#include "platform/runtime/Files.h"

namespace jyx::storedetail {

// One value a line: the line with its leading blanks and tabs skipped.
std::string lineValue(std::string_view line);

// The lines of a file of the program folder (a missing file has none).
std::vector<std::string> readLines(std::string_view fileName);

// The 16 lines of a record as stored (separator last).
using RecordLines = std::array<std::string, 16>;
// The records of a record file, 16 lines each. A last record that is cut
// short is completed with empty fields; lines at the end that are all blank
// make no record.
std::vector<RecordLines> readRecords(std::string_view fileName);
PersonRecord recordFromLines(const RecordLines& lines);

// Writes a person's fifteen fields and the separator line.
void writeRecord(platform::LineWriter& out, const PersonRecord& person);
// Writes a record's fifteen fields as stored and the separator line.
void writeRecordAsStored(platform::LineWriter& out, const RecordLines& lines);

// Rewrites a file of the program folder through its "Tmp" copy.
void rewriteThroughTmp(std::string_view fileName, const platform::LineWriter& content);
// Writes a file of the program folder anew.
void writeFile(std::string_view fileName, const platform::LineWriter& content);
// Appends lines to a file; a last line without its line end is ended first,
// so the new text never runs on in it.
void appendToFile(std::string_view fileName, const platform::LineWriter& content);

// A number item of a settings file.
enum class NumberRead { End, NotANumber, Ok };
NumberRead readWholeNumber(platform::LineReader& in, int& value);

}  // namespace jyx::storedetail
