#include "Files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <set>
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

namespace {

thread_local int lastError = 0;

// Keeps the error number of a failed write for LastFileError; false.
bool failed(int error) {
  lastError = error;
  return false;
}

// The error a file's place gives when something other than a file holds
// it (0 for a file): a folder, a pipe, a socket (ENXIO, as the system's
// open gives for one), a device.
int notAFileError(mode_t mode) {
  if (S_ISREG(mode)) return 0;
  if (S_ISDIR(mode)) return EISDIR;
  if (S_ISFIFO(mode)) return ESPIPE;
  if (S_ISSOCK(mode)) return ENXIO;
  return ENODEV;
}

// True for the errors that name what holds a file's place.
bool isPlaceError(int error) {
  return error == EISDIR || error == ESPIPE || error == ENXIO || error == ENODEV || error == ENOLINK;
}

// The error of what stands at the end of `path` (links followed) when it
// is not a file; 0 for a file or nothing.
int errorOfPlace(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? notAFileError(st.st_mode) : 0;
}

// Opens a file of the program folder, links followed, only when it is a
// plain file. What else stands there (a folder, a pipe, a device) is not
// opened at all; a pipe or a device put there between that look and the
// open is opened without waiting (O_NONBLOCK: no wait for the other end of
// a pipe), seen for what it is and closed at once. -1, with the error kept
// for LastFileError, when it is no file to use; else the open file and its
// length.
int openPlainFile(const fs::path& path, int flags, off_t& size) {
  if (const int error = errorOfPlace(path)) {
    failed(error);
    return -1;
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    // ENXIO: a pipe without a reader, a device without its hardware.
    const int error = errno == ENXIO ? errorOfPlace(path) : 0;
    failed(error ? error : errno);
    return -1;
  }
  struct stat st {};
  const int error = ::fstat(fd, &st) != 0 ? errno : notAFileError(st.st_mode);
  if (error) {
    ::close(fd);
    failed(error);
    return -1;
  }
  // A plain file's reads and writes never wait: the flag is let go.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  size = st.st_size;
  return fd;
}

// Opens a plain file for reading: anything else (a folder, a device, a
// pipe, a link loop, a file without read permission) is no file to read.
// A failed read keeps no error: readers say nothing of why.
int openRegularFile(const fs::path& path, off_t& size) {
  const int kept = lastError;
  const int fd = openPlainFile(path, O_RDONLY, size);
  lastError = kept;
  return fd;
}

// Writes all of `bytes` to `fd`; false on any error (a full disk among them).
bool writeWhole(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(errno);
    if (n == 0) return failed(ENOSPC);
    done += std::size_t(n);
  }
  return true;
}

// The permissions of the new content of a file: those of the file it
// replaces when that is a user's file (as the user set them, read-only
// included, wherever he keeps it), else those of any new file (0666 less
// the umask).
mode_t newFileMode(const fs::path& replaced, bool keepOld) {
  const mode_t mask = umask(0);
  umask(mask);
  struct stat st {};
  if (keepOld && ::stat(replaced.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  return 0666 & ~mask;
}

// Makes a rename or a new file in `folder` lasting.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The CRC-32 of the bytes (the polynomial of zip and PNG).
std::uint32_t crc32Of(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Scratch names. A writer puts a file's new content under a hidden name
// beside it: ".jyx", the CRC-32 of the file's name in eight hex digits, a
// point and six letters or digits that make it unique. The name is as long
// whatever the file's name (19 bytes), so every name a folder takes can be
// written; the CRC ties what a stopped save left to its file.
constexpr std::string_view kScratchMark = ".jyx";
constexpr std::size_t kScratchStemLength = 13;  // the mark, eight hex digits and the point
constexpr std::size_t kScratchLength = kScratchStemLength + 6;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool isAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// True for a name the writers give a file's new content now.
bool isShortScratchName(std::string_view n) {
  if (n.size() != kScratchLength || n.substr(0, kScratchMark.size()) != kScratchMark) return false;
  const std::string_view hex = n.substr(kScratchMark.size(), 8), unique = n.substr(kScratchStemLength);
  return std::all_of(hex.begin(), hex.end(), isHexDigit) && n[kScratchStemLength - 1] == '.' &&
         std::all_of(unique.begin(), unique.end(), isAlnum);
}

// Earlier versions named a file's new content "." + the file's name + "."
// and six letters or digits. No writer makes such a name any more, and a
// user's own hidden files and the names sync tools give a file they are
// still receiving look the same (".Pref.qzv.backup", ".Pref.qzv.Xy12Ab"):
// such a name is taken only where the journal of a stopped save names it,
// never found by its look. The file's name, or nothing when `n` is no such
// name.
std::optional<std::string_view> earlierScratchOf(std::string_view n) {
  if (n.size() < 9 || n[0] != '.' || n[n.size() - 7] != '.') return std::nullopt;
  const std::string_view unique = n.substr(n.size() - 6);
  if (!std::all_of(unique.begin(), unique.end(), isAlnum)) return std::nullopt;
  return n.substr(1, n.size() - 8);
}

// True for a scratch name of the new content of the file named `fileName`
// that a writer of this version gives it.
bool isScratchOf(std::string_view n, std::string_view fileName) {
  return isShortScratchName(n) && n.substr(0, kScratchStemLength) == ScratchStemOf(fileName);
}

// True for a name a journal may give the new content of the file named
// `fileName`: a writer's of this version, or an earlier version's.
bool isJournalScratchOf(std::string_view n, std::string_view fileName) {
  return isScratchOf(n, fileName) || earlierScratchOf(n) == fileName;
}

// Makes a new, private (0600) scratch file beside `path` for its new
// content; the open file, its name in `scratch`, or -1 with the error kept.
int makeScratch(const fs::path& path, std::string& scratch) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  scratch = (folder / (ScratchStemOf(path.filename().string()) + "XXXXXX")).string();
  const int fd = mkstemp(scratch.data());
  if (fd < 0) failed(errno);
  return fd;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  off_t size = 0;
  const int fd = openRegularFile(path, size);
  if (fd < 0) return std::nullopt;
  std::string data;
  data.reserve(size > 0 ? std::size_t(size) : 0);
  char buffer[65536];
  bool failed = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) break;
    data.append(buffer, std::size_t(n));
  }
  ::close(fd);
  // Shorter than the file was when opened: cut under the reader's feet.
  if (failed || (long long)data.size() < (long long)size) return std::nullopt;
  return data;
}

std::string ReadFirstBytes(const fs::path& path, std::size_t count) {
  off_t size = 0;
  const int fd = openRegularFile(path, size);
  if (fd < 0) return {};
  std::string data(std::min<std::size_t>(count, size > 0 ? std::size_t(size) : 0), '\0');
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::read(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::close(fd);
  data.resize(done);
  return data;
}

std::string ReadAllBytes(const fs::path& path) {
  std::optional<std::string> data = ReadWholeFile(path);
  return data ? std::move(*data) : std::string();
}

int LastFileError() { return lastError; }

std::string ScratchStemOf(std::string_view fileName) {
  char stem[kScratchStemLength + 1];
  std::snprintf(stem, sizeof stem, ".jyx%08x.", crc32Of(fileName));
  return stem;
}

bool FolderTakesNewFiles(const fs::path& folder) {
  std::string probe;
  const int fd = makeScratch(folder / "Probe", probe);
  if (fd < 0) return false;
  ::close(fd);
  std::remove(probe.c_str());
  return true;
}

bool WriteAllBytes(const fs::path& path, std::string_view bytes) {
  off_t size = 0;
  const int fd = openPlainFile(path, O_WRONLY | O_CREAT, size);
  if (fd < 0) return false;
  // Cut only once it is known to be a file, and only when it holds
  // something: ext4 pushes a file that was cut (even one already empty) to
  // the disk at its close, which costs milliseconds, and a new file (every
  // pack request) has nothing to cut.
  bool ok = size == 0 || ::ftruncate(fd, 0) == 0 || failed(errno);
  ok = ok && writeWhole(fd, bytes);
  if (::close(fd) != 0 && ok) ok = failed(errno);
  return ok;
}

bool AppendBytes(const fs::path& path, std::string_view bytes, bool durable) {
  // A link to a file is appended to through; one that leads to nothing
  // would make a file at its end.
  if (FileBehindLinks(path).empty()) return false;
  off_t before = 0;
  const int fd = openPlainFile(path, O_WRONLY | O_CREAT | O_APPEND, before);
  if (fd < 0) return false;
  bool ok = writeWhole(fd, bytes);
  if (ok && durable && ::fsync(fd) != 0) ok = failed(errno);
  // Half an append is taken back: the file keeps what it held.
  if (!ok && ::ftruncate(fd, before) == 0 && durable) ::fsync(fd);
  if (::close(fd) != 0 && ok) {
    ok = false;
    [[maybe_unused]] const int cut = ::truncate(path.c_str(), before);
  }
  return ok;
}

bool WriteOwnFile(const fs::path& path, std::string_view bytes) {
  // Only a file or a link is removed: a folder, a pipe or a device stays.
  if (!PlaceTakesAFile(path)) return false;
  // The new file is made where nothing stands, and never at the end of a
  // link: one put back between the removal and the making is removed again.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return failed(errno);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return failed(errno);
    bool ok = writeWhole(fd, bytes);
    if (::close(fd) != 0 && ok) ok = failed(errno);
    return ok;
  }
  return failed(EEXIST);
}

bool WriteRequestFile(const fs::path& path, std::string_view bytes) { return WriteOwnFile(path, bytes); }

fs::path FileBehindLinks(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* end = ::realpath(path.c_str(), nullptr);
  if (!end) {
    // A missing target or a loop of links: a link that leads to nothing.
    const int error = errno;
    failed(error == ENOENT || error == ELOOP || error == ENOTDIR ? kDanglingLinkError : error);
    return {};
  }
  fs::path target(end);
  ::free(end);
  return target;
}

bool MakeEmptyFile(const fs::path& path) {
  const fs::path place = FileBehindLinks(path);
  if (place.empty()) return false;
  struct stat st {};
  if (::stat(place.c_str(), &st) == 0) {
    const int error = notAFileError(st.st_mode);
    return error == 0 || failed(error);
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return failed(errno);
  ::close(fd);
  return true;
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
  // Only a file or a link goes: what else stands there was never the
  // program's file.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) ::unlink(path.c_str());
  return !FileExists(path);
}

int PlaceError(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  if (S_ISLNK(st.st_mode)) {
    // A link is what it leads to; one that leads to nothing (or only to
    // links, round and round) is a broken link.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? ENOLINK : 0;
  }
  return notAFileError(st.st_mode);
}

bool PlaceTakesAFile(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return true;
  const int error = notAFileError(st.st_mode);
  return error == 0 || failed(error);
}

bool CopyFileOver(const fs::path& from, const fs::path& to, AtLink links) {
  // Only a copy read whole is written, and it replaces the target whole:
  // the target is never truncated before the new bytes are in place.
  std::optional<std::string> bytes = ReadWholeFile(from);
  if (!bytes) return false;
  return ReplaceFileBytes(to, *bytes, false, links);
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

bool ReplaceFileBytes(const fs::path& linkedPath, std::string_view bytes, bool durable, AtLink links) {
  // Written through a link, the file at its end is the one replaced.
  const fs::path path = links == AtLink::WriteThrough ? FileBehindLinks(linkedPath) : linkedPath;
  if (path.empty()) return false;
  // A folder, a pipe or a device in the file's place stays as it stands.
  if (!PlaceTakesAFile(path)) return false;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string scratch;
  const int fd = makeScratch(path, scratch);
  if (fd < 0) return false;
  // The scratch file is made 0600; a produced file reads like any other,
  // and a user's file keeps the mode he gave it, in place or through a link.
  bool ok = writeWhole(fd, bytes) &&
            (fchmod(fd, newFileMode(path, links == AtLink::WriteThrough)) == 0 || failed(errno));
  if (ok && durable && ::fsync(fd) != 0) ok = failed(errno);
  if (::close(fd) != 0 && ok) ok = failed(errno);
  if (ok && std::rename(scratch.c_str(), path.c_str()) != 0) ok = failed(errno);
  if (!ok) {
    std::remove(scratch.c_str());
    return false;
  }
  if (durable) syncFolder(folder);
  return true;
}

fs::path WriteScratchFile(const fs::path& folder, std::string_view hint, std::string_view bytes) {
  std::string scratch;
  const int fd = makeScratch(folder / std::string(hint), scratch);
  if (fd < 0) return {};
  bool ok = writeWhole(fd, bytes);
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    std::remove(scratch.c_str());
    return {};
  }
  return fs::path(scratch);
}

bool RewriteThroughTmp(const fs::path& path, std::string_view bytes, bool durable, AtLink links) {
  // A link that leads to nothing changes nothing, not even the copy.
  if (links == AtLink::WriteThrough && FileBehindLinks(path).empty()) return false;
  // The Tmp copy is written as before and stays, a file of the program's
  // own; the file itself is then replaced whole by a new file renamed over
  // it, so at every moment it holds either its old or its new content,
  // never a part.
  fs::path tmp = TmpPathFor(path);
  if (!WriteOwnFile(tmp, bytes)) return false;
  if (FileLength(tmp) != (long long)bytes.size()) return failed(0);
  return ReplaceFileBytes(path, bytes, durable, links);
}

namespace {

std::function<int(const std::string&)>& stepHook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}

// Runs the test's view of a step: false, with its error kept, when the
// step is to fail.
bool stepAllowed(const std::string& step) {
  if (!stepHook()) return true;
  const int error = stepHook()(step);
  return error == 0 || failed(error);
}

// Writes `bytes` under a new hidden name beside `path`, flushed to disk, with
// the permissions `path` has when `keepMode` (newFileMode); the scratch path,
// or empty (nothing left behind) when it could not be written.
fs::path writeLastingScratch(const fs::path& path, std::string_view bytes, bool keepMode = false) {
  std::string scratch;
  const int fd = makeScratch(path, scratch);
  if (fd < 0) return {};
  bool ok = writeWhole(fd, bytes) && (fchmod(fd, newFileMode(path, keepMode)) == 0 || failed(errno));
  if (ok && ::fsync(fd) != 0) ok = failed(errno);
  if (::close(fd) != 0 && ok) ok = failed(errno);
  if (!ok) {
    std::remove(scratch.c_str());
    return {};
  }
  return fs::path(scratch);
}

// The end line of a journal whose lines before it are `body`: "end", the
// number of those lines and their CRC-32 (eight hex digits), tab-separated.
std::string journalEndLine(std::string_view body, size_t lines) {
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", crc32Of(body));
  return "end\t" + std::to_string(lines) + "\t" + crc + "\r\n";
}

// What a whole journal says: the (place, source) pairs to move, and how a
// recovery resolved a damaged one ("undone", "completed"; empty for a
// journal a set wrote itself).
struct JournalBody {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string resolved;
  // A recovery's: the (place, source) new contents of the set that its way
  // leaves unused, removed once the moves are done.
  std::vector<std::pair<std::string, std::string>> spent;
};
constexpr std::string_view kResolvedTag = "#resolved";
constexpr std::string_view kSpentTag = "#spent";

// A journal's text: a line "#resolved<TAB>how" when it is a recovery's, a
// line "place<TAB>source" for each move, a line "#spent<TAB>place<TAB>source"
// for each new content a recovery leaves unused, and the end line.
std::string journalText(const JournalBody& journal) {
  std::string body;
  size_t lines = journal.entries.size() + journal.spent.size();
  if (!journal.resolved.empty()) {
    body += std::string(kResolvedTag) + "\t" + journal.resolved + "\r\n";
    ++lines;
  }
  for (const auto& [place, source] : journal.entries) body += place + "\t" + source + "\r\n";
  for (const auto& [place, source] : journal.spent)
    body += std::string(kSpentTag) + "\t" + place + "\t" + source + "\r\n";
  return body + journalEndLine(body, lines);
}

// The "place<TAB>source" lines of a journal's text, whole or not: what
// each line names, its tag lines and its end line among them.
std::vector<std::pair<std::string, std::string>> journalLines(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const std::string& line : LineReader(text).readAllLines())
    if (const size_t tab = line.find('\t'); tab != std::string::npos)
      lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  return lines;
}

// What a whole journal says: it ends with its end line, which counts the
// lines before it and matches their CRC-32. Nothing for a journal cut short
// or damaged.
std::optional<JournalBody> readJournal(const std::string& journal) {
  if (journal.size() < 2 || journal.compare(journal.size() - 2, 2, "\r\n") != 0) return std::nullopt;
  const size_t endAt = journal.rfind("\r\n", journal.size() - 3);
  const size_t bodySize = endAt == std::string::npos ? 0 : endAt + 2;
  const std::string body = journal.substr(0, bodySize);
  JournalBody read;
  const std::vector<std::pair<std::string, std::string>> lines = journalLines(body);
  if (lines.size() != LineReader(body).readAllLines().size()) return std::nullopt;
  for (const auto& [first, rest] : lines) {
    if (first == kResolvedTag) {
      read.resolved = rest;
    } else if (first == kSpentTag) {
      const size_t tab = rest.find('\t');
      if (tab == std::string::npos) return std::nullopt;
      read.spent.emplace_back(rest.substr(0, tab), rest.substr(tab + 1));
    } else {
      read.entries.emplace_back(first, rest);
    }
  }
  if (journal.substr(bodySize) != journalEndLine(body, lines.size())) return std::nullopt;
  return read;
}

// The names of the folder's entries.
std::vector<std::string> folderNames(const fs::path& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir)) names.emplace_back(e->d_name);
  ::closedir(dir);
  return names;
}

// The old content of a file of a set, kept beside it until the set is
// through: "<journal>-before-<file>" for a file that exists,
// "<journal>-absent-<file>" (empty) for one that does not.
constexpr std::string_view kKeptBefore = "-before-";
constexpr std::string_view kKeptAbsent = "-absent-";
fs::path keptPath(const fs::path& journal, std::string_view kind, const std::string& place) {
  return journal.parent_path() / (journal.filename().string() + std::string(kind) + place);
}

// Removes every kept old content of the journal's sets.
void removeKeptContents(const fs::path& journal) {
  const fs::path folder = journal.has_parent_path() ? journal.parent_path() : fs::path(".");
  const std::string prefix = journal.filename().string();
  for (const std::string& n : folderNames(folder))
    if (n.rfind(prefix + std::string(kKeptBefore), 0) == 0 || n.rfind(prefix + std::string(kKeptAbsent), 0) == 0)
      std::remove((folder / n).c_str());
}

// Keeps the old content of the file of `place` (`target`: the file itself,
// or the one a link in its place leads to) beside the journal, under the
// place's name: a second link to the file (free of cost), or a copy flushed
// to disk where the file system makes no links (or the file lies on
// another); an empty marker when there is no file. The path kept, or empty
// (nothing left behind) when it could not be made.
fs::path keepOldContent(const fs::path& journal, const fs::path& place, const fs::path& target) {
  const std::string name = place.filename().string();
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      failed(errno);
      return {};
    }
    const fs::path marker = keptPath(journal, kKeptAbsent, name);
    if (!WriteOwnFile(marker, "")) return {};
    return marker;
  }
  const fs::path kept = keptPath(journal, kKeptBefore, name);
  if (::link(target.c_str(), kept.c_str()) == 0) return kept;
  std::optional<std::string> old = ReadWholeFile(target);
  if (!old) {
    failed(EIO);
    return {};
  }
  const fs::path copy = writeLastingScratch(kept, *old);
  if (copy.empty()) return {};
  if (std::rename(copy.c_str(), kept.c_str()) != 0) {
    failed(errno);
    std::remove(copy.c_str());
    return {};
  }
  return kept;
}

// Where the file of a set's place is replaced: the place itself, or the
// file a link there leads to; nothing when a link there leads to nothing.
fs::path setTarget(const fs::path& folder, const std::string& place) {
  const int kept = lastError;
  fs::path target = FileBehindLinks(folder / place);
  lastError = kept;
  return target;
}

// Moves `from` over `target` (a kept old content, or a new one written
// beside its file); where they lie on different file systems, the content
// is copied over the target whole and `from` removed.
void moveOver(const fs::path& from, const fs::path& target) {
  if (std::rename(from.c_str(), target.c_str()) == 0 || errno != EXDEV) return;
  const std::optional<std::string> bytes = ReadWholeFile(from);
  if (bytes && ReplaceFileBytes(target, *bytes, true)) std::remove(from.c_str());
}

// The scratch files the writers make for `place` (isScratchOf).
std::vector<std::string> scratchNamesOf(const std::vector<std::string>& names, const std::string& place) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (isScratchOf(n, place)) out.push_back(n);
  return out;
}

// A name of this folder, never one that leads out of it.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// What one journal line moves: the content it takes (`from`: the new
// content written beside the file, or the old content kept beside the
// journal) and the file it replaces (`target`: the place, or the file a
// link there leads to, beside which its new content was written). Nothing
// for a line the recovery never follows: a name that leads out of the
// folder, a source that is neither a new content of that very file (under
// this version's name or an earlier one's) nor an old content this journal
// kept, a link that leads to nothing.
struct JournalMove {
  fs::path from, target;
  bool newContent = false;
};
std::optional<JournalMove> journalMove(const fs::path& journal, const std::string& place, const std::string& source) {
  if (!plainName(place) || !plainName(source)) return std::nullopt;
  const fs::path folder = journal.has_parent_path() ? journal.parent_path() : fs::path(".");
  const bool keptBefore = source.rfind(journal.filename().string(), 0) == 0;
  const fs::path target = setTarget(folder, place);
  if (target.empty()) return std::nullopt;
  if (!keptBefore && !isJournalScratchOf(source, target.filename().string())) return std::nullopt;
  const bool linked = target.parent_path() != folder;
  return JournalMove{(keptBefore || !linked ? folder : target.parent_path()) / source, target, !keptBefore};
}

// A set whose journal (`damaged`, its text) is damaged: its files found
// from the old contents kept beside them, each with its new content (a
// scratch file of its own not yet moved, else the file in place), the way
// taken as `resolve` chooses. A file's new content not yet moved is the
// one the journal's own lines name for it, where a line still names one
// that is there (under this version's name or an earlier one's), else the
// one its look shows (this version's names alone: a user's look-alike of an
// earlier name is never taken). The moves of that way, and the new contents
// it leaves unused, as a whole journal made lasting before any file moves;
// nothing when no file of the set is kept, no way was chosen or the journal
// could not be written.
std::optional<JournalBody> resolveDamagedSet(const fs::path& journal, const std::string& damaged,
                                             const FileSetResolver& resolve) {
  const fs::path folder = journal.has_parent_path() ? journal.parent_path() : fs::path(".");
  const std::vector<std::string> names = folderNames(folder);
  const std::vector<std::pair<std::string, std::string>> lines = journalLines(damaged);
  const std::string prefix = journal.filename().string();
  std::vector<StoppedFile> files;
  std::vector<std::string> keptNames, scratchNames;
  JournalBody moves;
  for (const std::string& n : names) {
    StoppedFile f;
    if (n.rfind(prefix + std::string(kKeptBefore), 0) == 0) {
      f.name = n.substr(prefix.size() + kKeptBefore.size());
      f.before = ReadWholeFile(folder / n);
    } else if (n.rfind(prefix + std::string(kKeptAbsent), 0) == 0) {
      f.name = n.substr(prefix.size() + kKeptAbsent.size());
      f.existedBefore = false;
      f.before = std::string();
    } else {
      continue;
    }
    if (!plainName(f.name)) continue;
    // A file kept elsewhere and linked into the folder has its new content
    // written beside it there.
    const fs::path target = setTarget(folder, f.name);
    const bool linked = !target.empty() && target.parent_path() != folder;
    const fs::path beside = linked ? target.parent_path() : folder;
    std::vector<std::string> scratch;
    for (const auto& [place, source] : lines) {
      const std::optional<JournalMove> move = place == f.name ? journalMove(journal, place, source) : std::nullopt;
      if (move && move->newContent && FileExists(move->from) &&
          std::find(scratch.begin(), scratch.end(), source) == scratch.end())
        scratch.push_back(source);
    }
    if (scratch.empty() && !target.empty())
      scratch = linked ? scratchNamesOf(folderNames(beside), target.filename().string()) : scratchNamesOf(names, f.name);
    // Its own scratch file is still there until it is moved; with none, the
    // new content is in place. Two or more cannot be told apart.
    f.placed = scratch.empty();
    if (scratch.size() == 1) f.after = ReadWholeFile(beside / scratch.front());
    if (f.placed) f.after = ReadWholeFile(folder / f.name);
    for (const std::string& source : scratch) moves.spent.emplace_back(f.name, source);
    files.push_back(std::move(f));
    keptNames.push_back(n);
    scratchNames.push_back(scratch.size() == 1 ? scratch.front() : std::string());
  }
  if (files.empty() || !resolve) return std::nullopt;
  const std::optional<FileSetResolution> way = resolve(files);
  if (!way) return std::nullopt;

  moves.resolved = *way == FileSetResolution::Undo ? "undone" : "completed";
  for (size_t i = 0; i < files.size(); ++i) {
    if (*way == FileSetResolution::Undo) {
      if (!files[i].before) return std::nullopt;
      moves.entries.emplace_back(files[i].name, keptNames[i]);
    } else {
      if (!files[i].after) return std::nullopt;
      if (!files[i].placed) moves.entries.emplace_back(files[i].name, scratchNames[i]);
    }
  }
  if (!ReplaceFileBytes(journal, journalText(moves), true)) return std::nullopt;
  return moves;
}

// Removes a plain file (never a folder, a link or anything else); true when
// it was removed.
bool removePlainFile(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::remove(p.c_str()) == 0;
}

}  // namespace

void SetFileSetStepHook(std::function<int(const std::string& step)> hook) { stepHook() = std::move(hook); }

FileSetResult ReplaceFilesTogether(const std::vector<FileReplacement>& files, const fs::path& journal) {
  FileSetResult result;
  std::vector<fs::path> written;
  // The file each replaces: its place, or the file a link there leads to.
  std::vector<fs::path> targets;
  auto fail = [&](const fs::path& file) {
    for (const fs::path& w : written) std::remove(w.c_str());
    removeKeptContents(journal);
    result.ok = false;
    result.failed = file;
    result.error = lastError;
    return result;
  };
  lastError = 0;
  // Nothing is written when the journal could not be made (a folder in its
  // place).
  if (!PlaceTakesAFile(journal)) return fail(journal);
  // Old contents an earlier set left behind belong to no set of this one.
  removeKeptContents(journal);
  // Every place is looked at before anything is written.
  for (const FileReplacement& f : files) {
    const fs::path target = FileBehindLinks(f.path);
    if (target.empty() || !PlaceTakesAFile(target)) return fail(f.path);
    targets.push_back(target);
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const FileReplacement& f = files[i];
    const std::string name = f.path.filename().string();
    const fs::path& target = targets[i];
    if (f.tmpCopy) {
      const fs::path tmp = TmpPathFor(f.path);
      // A folder, a pipe or a device in the copy's place is named itself.
      if (!stepAllowed(name + " copy") || !WriteOwnFile(tmp, f.bytes))
        return fail(isPlaceError(lastError) ? tmp : f.path);
      if (FileLength(tmp) != (long long)f.bytes.size()) {
        failed(0);
        return fail(f.path);
      }
    }
    fs::path scratch = stepAllowed(name + " written") ? writeLastingScratch(target, f.bytes, true) : fs::path();
    if (scratch.empty()) return fail(f.path);
    written.push_back(std::move(scratch));
  }
  // The old contents are kept until the set is through: a set whose
  // journal is later found damaged can still be taken back whole.
  for (size_t i = 0; i < files.size(); ++i)
    if (!stepAllowed(files[i].path.filename().string() + " kept") ||
        keepOldContent(journal, files[i].path, targets[i]).empty())
      return fail(files[i].path);

  // The journal names each written file and its place, and ends with a
  // line that counts them and holds their checksum; once it is on the disk
  // (with the kept old contents, in the same folder) the set counts as
  // saved.
  JournalBody moves;
  for (size_t i = 0; i < files.size(); ++i)
    moves.entries.emplace_back(files[i].path.filename().string(), written[i].filename().string());
  if (!stepAllowed("journal") || !ReplaceFileBytes(journal, journalText(moves), true)) return fail(journal);

  const fs::path folder = journal.has_parent_path() ? journal.parent_path() : fs::path(".");
  bool allPlaced = true;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = files[i].path.filename().string();
    // Past the journal a step that fails is completed at the next start.
    if (!stepAllowed(name + " replaced") || std::rename(written[i].c_str(), targets[i].c_str()) != 0)
      allPlaced = false;
  }
  syncFolder(folder);
  for (const fs::path& target : targets)
    if (target.parent_path() != folder) syncFolder(target.parent_path());
  if (allPlaced && stepAllowed("journal removed")) {
    std::remove(journal.c_str());
    syncFolder(folder);
    if (stepAllowed("kept contents removed")) removeKeptContents(journal);
  }
  return result;
}

FileSetRecovery RecoverFileSet(const fs::path& journal, const FileSetResolver& resolve) {
  std::optional<std::string> list = ReadWholeFile(journal);
  const fs::path folder = journal.has_parent_path() ? journal.parent_path() : fs::path(".");
  if (!list) {
    // No set stopped after its journal: old contents kept are a stopped
    // set's before its journal, or a finished set's.
    removeKeptContents(journal);
    return FileSetRecovery::None;
  }
  std::optional<JournalBody> moves = readJournal(*list);
  if (!moves) moves = resolveDamagedSet(journal, *list, resolve);
  if (!moves) {
    // Which files it names cannot be trusted and no way can be taken: none
    // is moved.
    std::remove(journal.c_str());
    syncFolder(folder);
    removeKeptContents(journal);
    return FileSetRecovery::Damaged;
  }
  std::set<fs::path> touched = {folder};
  for (const auto& [place, source] : moves->entries) {
    // Only names of this folder, and what they lead to: nothing else is
    // moved. A file kept elsewhere and linked into the folder is replaced
    // at the link's end, from its new content written beside it there (a
    // scratch file of its own name) or from its old content kept here.
    const std::optional<JournalMove> move = journalMove(journal, place, source);
    if (!move || !FileExists(move->from)) continue;
    moveOver(move->from, move->target);
    touched.insert(move->target.parent_path());
  }
  // The new contents a recovered set left unused are the set's own: they
  // go with it, wherever they were written.
  for (const auto& [place, source] : moves->spent)
    if (const std::optional<JournalMove> spent = journalMove(journal, place, source); spent && spent->newContent) {
      removePlainFile(spent->from);
      touched.insert(spent->from.parent_path());
    }
  for (const fs::path& f : touched) syncFolder(f);
  std::remove(journal.c_str());
  syncFolder(folder);
  removeKeptContents(journal);
  if (moves->resolved == "undone") return FileSetRecovery::Undone;
  if (moves->resolved == "completed") return FileSetRecovery::CompletedAfterDamage;
  return FileSetRecovery::Completed;
}

namespace {
// Removes the plain files of the folder whose names `pick` takes
// (removePlainFile); the number removed.
int removeFilesWhere(const fs::path& folder, const std::function<bool(std::string_view)>& pick) {
  int removed = 0;
  for (const std::string& n : folderNames(folder))
    if (pick(n) && removePlainFile(folder / n)) ++removed;
  return removed;
}
}  // namespace

int RemoveScratchFiles(const fs::path& folder) { return removeFilesWhere(folder, isShortScratchName); }

int RemoveScratchCopiesOf(const fs::path& file) {
  const std::string name = file.filename().string();
  return removeFilesWhere(file.has_parent_path() ? file.parent_path() : fs::path("."),
                          [&](std::string_view n) { return isScratchOf(n, name); });
}

LineWriter& LineWriter::text(std::string_view t) {
  out_.append(t);
  out_ += "\r\n";
  return *this;
}
LineWriter& LineWriter::number(long long v) { return text(FileNumber(v)); }
LineWriter& LineWriter::numberSingle(float v) { return text(FileNumberSingle(v)); }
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

bool LineReader::readLine(std::string& line) {
  std::string_view seen;
  if (!readLine(seen)) return false;
  line.assign(seen);
  return true;
}

bool LineReader::readLine(std::string_view& line) {
  if (atEnd()) return false;
  // Read through a local pointer, not the member position, which would be
  // stored again at every byte (a long file has tens of thousands of lines).
  const char* const from = data_.data() + pos_;
  const char* const end = data_.data() + data_.size();
  const char* at = from;
  while (at < end && !isLineEnd(*at)) ++at;
  line = std::string_view(from, size_t(at - from));
  pos_ += line.size();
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
  const std::vector<std::string_view> lines = readAllLineViews();
  return std::vector<std::string>(lines.begin(), lines.end());
}

std::vector<std::string_view> LineReader::readAllLineViews() {
  std::vector<std::string_view> out;
  std::string_view s;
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

char32_t Cp1252Char(unsigned char b) {
  return b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80] ? kCp1252High[b - 0x80] : char32_t(b);
}

std::optional<unsigned char> Cp1252Byte(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch < 0x100)) return (unsigned char)ch;
  for (size_t k = 0; k < kCp1252High.size(); ++k)
    if (kCp1252High[k] == ch) return (unsigned char)(0x80 + k);
  return std::nullopt;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) appendUtf8(out, Cp1252Char(b));
  return out;
}

std::string PathShown(const fs::path& path) {
  const std::string& bytes = path.native();
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char c = bytes[i];
    // The length of the UTF-8 character that begins here, 0 for none.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len > 1) {
      if (i + len > bytes.size()) len = 0;
      for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) len = 0;
    }
    if (len == 0) {
      appendUtf8(out, Cp1252Char(c));
      ++i;
    } else {
      out.append(bytes, i, len);
      i += len;
    }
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
    out += char(Cp1252Byte(cp).value_or('?'));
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
