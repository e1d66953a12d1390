#include "calendar/startup/StoreView1.h"

#include <algorithm>

#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Files.h"

namespace jyx {

using namespace storedetail;
using platform::LineReader;
using platform::LineWriter;
using platform::Trim;

namespace {

std::vector<std::string> trimmedLines(std::string_view fileName) {
  std::vector<std::string> out;
  for (const std::string& line : readLines(fileName)) out.push_back(Trim(line));
  return out;
}

}  // namespace

void LoadActiveEventNumber(AppState& app) {
  LineReader in = LineReader::FromFile(platform::DataPath(files::ActiveEventNumber));
  int value = 0;
  if (readWholeNumber(in, value) != NumberRead::Ok) value = 0;
  if (value < 1 || value > 10) value = 1;
  app.items.ActiveEventNumber = value;
  app.items.CurrentCategory = value;
}

void SaveActiveEventNumber(const AppState& app) {
  LineWriter out;
  out.number(app.items.ActiveEventNumber);
  writeFile(files::ActiveEventNumber, out);
}

std::string ReadAgendaNote(int year, int month, int day, std::size_t limit) {
  const std::filesystem::path path = AgendaNotePath(year, month, day);
  const std::size_t wanted = limit > std::string::npos - 2 ? limit : limit + 2;  // the cut and a final CR LF
  std::string text = platform::ReadFirstBytes(path, wanted);
  // The final CR LF is dropped where it ends the file.
  const bool whole = platform::FileLength(path) == (long long)text.size();
  if (whole && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  if (text.size() > limit) {
    // A line break (CR LF) is kept whole or not at all.
    const bool splitsLineBreak = limit > 0 && text[limit - 1] == '\r' && text[limit] == '\n';
    text.resize(splitsLineBreak ? limit - 1 : limit);
  }
  return text;
}

AgendaSave WriteAgendaNote(int year, int month, int day, std::string_view note) {
  if (Trim(note).empty()) return AgendaSave::Blank;
  const std::filesystem::path path = AgendaNotePath(year, month, day);
  const std::filesystem::path tmp = platform::TmpPathFor(path);
  std::string bytes(note);
  bytes += "\r\n";
  // The day's file is replaced only by a copy that was written whole, so a
  // full disk or a read-only folder never leaves half a note behind.
  if (!platform::WriteOwnFile(tmp, bytes)) {
    platform::DeleteFile(tmp);
    storedetail::reportSaveFailure(path.filename().string());
    return AgendaSave::Failed;
  }
  const bool copied = platform::CopyFileOver(tmp, path, linksOf(path.filename().string()));
  platform::DeleteFile(tmp);
  if (!copied) storedetail::reportSaveFailure(path.filename().string());
  return copied ? AgendaSave::Written : AgendaSave::Failed;
}

void DeleteAgendaNote(int year, int month, int day) {
  const std::filesystem::path path = AgendaNotePath(year, month, day);
  // A note the user keeps elsewhere behind a link is emptied there.
  deleteFile(path.filename().string());
  // A copy left by an interrupted save would keep the deleted note's text.
  platform::DeleteFile(platform::TmpPathFor(path));
}

void EnsureSearchHistory() {
  const auto path = platform::DataPath(files::SearchItemHistory);
  platform::MakeEmptyFile(path);
}

std::vector<std::string> ReadSearchHistory() { return trimmedLines(files::SearchItemHistory); }

bool AddSearchHistoryTerm(std::string_view term) {
  const std::string wanted = Trim(term);
  const std::vector<std::string> old = ReadSearchHistory();
  if (std::find(old.begin(), old.end(), wanted) != old.end()) return false;
  LineWriter out;
  out.text(wanted);
  for (size_t i = 0; i < old.size() && int(i) < kSearchHistoryMax - 1; ++i) out.text(old[i]);
  // The history is replaced by its copy only once the copy was written.
  if (writeFile(files::SearchItemHistoryTmp, out) &&
      !platform::CopyFileOver(platform::DataPath(files::SearchItemHistoryTmp),
                              platform::DataPath(files::SearchItemHistory), linksOf(files::SearchItemHistory)))
    reportSaveFailure(files::SearchItemHistory, platform::LastFileError());
  return true;
}

std::vector<std::string> WriteSortedSearchHistory() {
  const std::vector<std::string> lines = ReadSearchHistory();
  // Every line is sorted, however long the history is.
  std::vector<std::string> buffer(lines.size() + 1);
  std::copy(lines.begin(), lines.end(), buffer.begin() + 1);
  ShellSortList(int(lines.size()), buffer);
  LineWriter out;
  for (size_t i = 1; i < buffer.size(); ++i) out.text(buffer[i]);
  writeFile(files::SearchItemHistorySorted, out);
  return {buffer.begin() + 1, buffer.end()};
}

void WriteListNames(const std::vector<std::string>& entries) {
  LineWriter out;
  for (const std::string& e : entries) out.text(e);
  writeFile(files::ListNames, out);
}

}  // namespace jyx
