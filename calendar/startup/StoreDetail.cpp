#include "calendar/startup/StoreDetail.h"

#include <algorithm>
#include <climits>

#include "platform/runtime/Numbers.h"

namespace jyx::storedetail {

using platform::DataPath;

std::string lineValue(std::string_view line) {
  size_t a = 0;
  while (a < line.size() && (line[a] == ' ' || line[a] == '\t')) ++a;
  return std::string(line.substr(a));
}

std::vector<std::string> readLines(std::string_view fileName) {
  return platform::LineReader::FromFile(DataPath(fileName)).readAllLines();
}

std::vector<RecordLines> readRecords(std::string_view fileName) {
  std::vector<std::string> lines = readLines(fileName);
  std::vector<RecordLines> records;
  for (size_t start = 0; start < lines.size(); start += 16) {
    size_t n = std::min<size_t>(16, lines.size() - start);
    RecordLines r;
    bool anyText = false;
    for (size_t i = 0; i < n; ++i) {
      r[i] = lines[start + i];
      if (!platform::Trim(r[i]).empty()) anyText = true;
    }
    if (n < 16) {
      if (!anyText) break;  // blank lines after the last record
      r[15] = kRecordSeparator;
    }
    records.push_back(std::move(r));
  }
  return records;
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

void rewriteThroughTmp(std::string_view fileName, const platform::LineWriter& content) {
  platform::RewriteThroughTmp(DataPath(fileName), content.bytes());
}

void writeFile(std::string_view fileName, const platform::LineWriter& content) {
  platform::WriteAllBytes(DataPath(fileName), content.bytes());
}

void appendToFile(std::string_view fileName, const platform::LineWriter& content) {
  auto path = DataPath(fileName);
  std::string bytes;
  std::string old = platform::ReadAllBytes(path);
  if (!old.empty() && old.back() != '\n' && old.back() != '\r') bytes = "\r\n";
  bytes += content.bytes();
  platform::AppendBytes(path, bytes);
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

}  // namespace jyx::storedetail
