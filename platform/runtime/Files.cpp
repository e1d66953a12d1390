#include "Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "Numbers.h"


namespace platform {

namespace {

fs::path detectProgramFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe.parent_path();
  return fs::current_path(ec);
}

fs::path& folderStorage() {
  static fs::path folder = detectProgramFolder();
  return folder;
}

}  // namespace

const fs::path& ProgramFolder() { return folderStorage(); }
void SetProgramFolder(const fs::path& folder) { folderStorage() = folder; }
fs::path DataPath(std::string_view fileName) { return ProgramFolder() / fs::path(std::string(fileName)); }

std::string ReadAllBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return data;
}

bool WriteAllBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), (std::streamsize)bytes.size());
  out.close();
  return !out.fail();
}

bool WriteRequestFile(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  fs::remove(path, ec);
  return WriteAllBytes(path, bytes);
}

bool AppendBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), (std::streamsize)bytes.size());
  out.close();
  return !out.fail();
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

long long FileLength(const fs::path& path) {
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? -1 : (long long)n;
}

bool DeleteFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  return !FileExists(path);
}

bool CopyFileOver(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!FileExists(from)) return false;
  // Copy through bytes so a failed copy leaves the target as it was as far as
  // the file system allows; fs::copy_file with overwrite truncates first.
  std::string bytes = ReadAllBytes(from);
  if ((long long)bytes.size() != FileLength(from)) return false;
  return WriteAllBytes(to, bytes);
}

bool MakeFolder(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

fs::path TmpPathFor(const fs::path& path) {
  fs::path p = path;
  std::string stem = p.stem().string();
  std::string ext = p.extension().string();
  return p.parent_path() / (stem + "Tmp" + ext);
}

bool ReplaceFileBytes(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string scratch = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(scratch.data());
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  // The scratch file is made 0600; a produced file reads like any other.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = done == bytes.size() && fchmod(fd, 0666 & ~mask) == 0;
  if (close(fd) != 0) ok = false;
  if (!ok || std::rename(scratch.c_str(), path.c_str()) != 0) {
    std::remove(scratch.c_str());
    return false;
  }
  return true;
}

bool RewriteThroughTmp(const fs::path& path, std::string_view bytes) {
  fs::path tmp = TmpPathFor(path);
  if (!WriteAllBytes(tmp, bytes)) return false;
  if (FileLength(tmp) != (long long)bytes.size()) return false;
  return CopyFileOver(tmp, path);
}

LineWriter& LineWriter::text(std::string_view t) {
  out_.append(t);
  out_ += "\r\n";
  return *this;
}
LineWriter& LineWriter::number(long long v) { return text(FileNumber(v)); }
LineWriter& LineWriter::numberSingle(float v) { return text(FileNumberSingle(v)); }
LineWriter& LineWriter::numberDouble(double v) { return text(FileNumberDouble(v)); }
LineWriter& LineWriter::emptyLine() { return text(""); }

void LineReader::skipLineEnd() {
  if (pos_ < data_.size() && data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
}

static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool LineReader::readItem(std::string& item) {
  if (atEnd()) return false;
  while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
  std::string out;
  if (pos_ < data_.size() && data_[pos_] == '"') {
    ++pos_;
    while (pos_ < data_.size() && data_[pos_] != '"') out += data_[pos_++];
    if (pos_ < data_.size()) ++pos_;  // closing quote
    // What follows the closing quote up to the comma or line end is dropped.
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) ++pos_;
  } else {
    while (pos_ < data_.size() && data_[pos_] != ',' && !isLineEnd(data_[pos_])) out += data_[pos_++];
  }
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
  } else {
    skipLineEnd();
  }
  item = std::move(out);
  return true;
}

bool LineReader::readNumber(double& value) {
  std::string item;
  if (!readItem(item)) return false;
  value = Val(item);
  return true;
}

bool LineReader::readLine(std::string& line) {
  if (atEnd()) return false;
  size_t start = pos_;
  while (pos_ < data_.size() && !isLineEnd(data_[pos_])) ++pos_;
  line.assign(data_, start, pos_ - start);
  skipLineEnd();
  return true;
}

std::vector<std::string> LineReader::readAllItems() {
  std::vector<std::string> out;
  std::string s;
  while (readItem(s)) out.push_back(s);
  return out;
}

std::vector<std::string> LineReader::readAllLines() {
  std::vector<std::string> out;
  std::string s;
  while (readLine(s)) out.push_back(s);
  return out;
}

namespace {
// Windows-1252 code points of bytes 0x80..0x9F (0 where the code page has none).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    char32_t cp = b;
    if (b >= 0x80 && b < 0xA0) cp = kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : b;
    appendUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    char32_t cp;
    int len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c >> 5) == 6 && i + 1 < s.size()) { cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F); len = 2; }
    else if ((c >> 4) == 14 && i + 2 < s.size()) { cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F); len = 3; }
    else if ((c >> 3) == 30 && i + 3 < s.size()) { cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F); len = 4; }
    else { cp = '?'; len = 1; }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) { out += char(cp); continue; }
    char mapped = '?';
    for (size_t k = 0; k < kCp1252High.size(); ++k)
      if (kCp1252High[k] == cp) mapped = char(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string LTrim(std::string_view s) {
  size_t a = 0;
  while (a < s.size() && s[a] == ' ') ++a;
  return std::string(s.substr(a));
}
std::string RTrim(std::string_view s) {
  size_t b = s.size();
  while (b > 0 && s[b - 1] == ' ') --b;
  return std::string(s.substr(0, b));
}
std::string Trim(std::string_view s) { return RTrim(LTrim(s)); }

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return r;
}
std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (auto& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return r;
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

}  // namespace platform
