// The files of view 1's text screens and pickers: the category of the current
// item, the day notes of the agenda, the item search history with its
// rewrite and sorted copies, the names list as last listed, and the recent
// names as the editor leaves them. All live in the program folder, CR LF
// line ends, one value a line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "calendar/startup/SharedState.h"

namespace jyx {

namespace files {
inline constexpr std::string_view ActiveEventNumber = "ActiveEventNumber.qzv";
inline constexpr std::string_view SearchItemHistory = "SearchItemHistory.qzv";
inline constexpr std::string_view SearchItemHistoryTmp = "SearchItemHistoryTmp.qzv";
inline constexpr std::string_view SearchItemHistorySorted = "SearchItemHistorySorted.qzv";
inline constexpr std::string_view ListNames = "ListNames.qzv";
inline constexpr std::string_view RecentNamesTmp = "RecentNamesTmp.qzv";
}  // namespace files

// The most terms the search history keeps, and the most it lists.
inline constexpr int kSearchHistoryMax = 102;
inline constexpr int kSearchHistoryShown = 101;

// ---- Category of the current item -----------------------------------------

// ActiveEventNumber from the first number of ActiveEventNumber.qzv; a value
// outside 1..10 (or none) becomes 1. CurrentCategory takes it too.
void LoadActiveEventNumber(AppState& app);
// ActiveEventNumber.qzv anew: ActiveEventNumber as one number (" 5 ").
void SaveActiveEventNumber(const AppState& app);

// ---- Agenda notes ----------------------------------------------------------

// The note of a day as the box shows it: the file with one final CR LF
// dropped, cut to its first `limit` characters; empty when there is no file.
// No more of the file is read than the cut keeps, so a damaged note file of
// any size reads at once.
std::string ReadAgendaNote(int year, int month, int day, std::size_t limit = std::string::npos);

enum class AgendaSave {
  Blank,    // only blanks: nothing written, an earlier note left as it was
  Written,  // the note and one CR LF are the day's file
  Failed,   // the file could not be written; the day's earlier file is intact
};
// Writes the note followed by CR LF as the day's file, replacing an earlier
// one. The note is written whole to a temporary copy first and copied over
// the day's file only when that succeeded.
AgendaSave WriteAgendaNote(int year, int month, int day, std::string_view note);
// Removes the day's note file and any temporary copy of it; a missing file
// is no error. A note kept elsewhere behind a link is emptied where it is
// kept (the link stays): no day shows it any more.
void DeleteAgendaNote(int year, int month, int day);

// ---- Item search history ---------------------------------------------------

// Creates SearchItemHistory.qzv empty when it is missing.
void EnsureSearchHistory();
// Every line of SearchItemHistory.qzv, trimmed, in file order.
std::vector<std::string> ReadSearchHistory();
// Puts `term` (trimmed) first in the history unless a line already equals it
// exactly: the new history (the term and the first 101 old lines, each
// trimmed) is written to SearchItemHistoryTmp.qzv and copied over
// SearchItemHistory.qzv. False (and nothing written) when it was listed.
bool AddSearchHistoryTerm(std::string_view term);
// Every history line, trimmed, sorted by character codes, written anew as
// SearchItemHistorySorted.qzv; returns the sorted lines.
std::vector<std::string> WriteSortedSearchHistory();

// ---- Names lists -------------------------------------------------------------

// ListNames.qzv anew: the entries as given, one a line.
void WriteListNames(const std::vector<std::string>& entries);

}  // namespace jyx
