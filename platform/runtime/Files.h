// File access of the program folder. Every data file lives in the program
// folder (the folder of the running executable); no path depends on the
// process's current folder. Texts are kept as bytes (one byte a character).
#pragma once
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// The program folder: the folder of the running executable unless a test or
// a tool has pointed it elsewhere.
const fs::path& ProgramFolder();
void SetProgramFolder(const fs::path& folder);
// A file of the program folder by name.
fs::path DataPath(std::string_view fileName);

// What a writer does with a symbolic link in a file's place: a file of the
// program's own replaces it (Replace); a user's file kept elsewhere and
// linked into the folder is written through it, so the link stays and the
// file it leads to gets the change (WriteThrough).
enum class AtLink { Replace, WriteThrough };

// Whole-file access. Anything that is not a readable file (missing, a folder,
// a pipe, a device, a link loop, no read permission) reads as empty; nothing
// throws. Writers return false when the file could not be written whole.
// No reader or writer waits on what is not a plain file: a pipe, a device or
// a folder in a file's place is never read or written (a pipe is never
// opened in a way that waits for its other end), and a writer leaves it as
// it stands and fails with the error that names it (LastFileError).
std::string ReadAllBytes(const fs::path& path);
// The whole file, or nothing when it is not a readable file or a read came
// short of the length the file had when it was opened.
std::optional<std::string> ReadWholeFile(const fs::path& path);
// The file's first `count` bytes (all of a shorter file); empty when it is
// not a readable file. A file of any length costs no more than `count`.
std::string ReadFirstBytes(const fs::path& path, std::size_t count);
// Writes a file the user named in place (a link there is written through).
bool WriteAllBytes(const fs::path& path, std::string_view bytes);
// Writes a file the program makes for itself (a scratch file, a Tmp copy, a
// request or gate file): what stands at its place, a file or a symbolic
// link, is removed and a new file of its own made there (O_EXCL and
// O_NOFOLLOW), so a link is never written through and a file nothing of
// which is the program's is never reached through it. A folder, a pipe or a
// device in its place stays (PlaceTakesAFile). A new file is not flushed to
// the disk on close, as a file cut to zero and written again is by file
// systems that guard replaced contents (ext4): milliseconds such a file has
// no need of.
bool WriteOwnFile(const fs::path& path, std::string_view bytes);
// Writes a short-lived request file another program reads at once (the pack
// and help requests): a file of the program's own (WriteOwnFile).
bool WriteRequestFile(const fs::path& path, std::string_view bytes);
// Makes an empty file where nothing stands; true when a file (or a link to
// one) stands there already or one was made. Never made at the end of a
// link: a link that leads to no file fails with kDanglingLinkError, a
// folder, a pipe or a device with the error that names it.
bool MakeEmptyFile(const fs::path& path);
// Appends whole or not at all: on a failed write (a full disk) the file is
// cut back to its old length. `durable` flushes it to disk before returning.
// A link to a file is appended to through; a link that leads to no file is
// not followed to make one at its end: false with kDanglingLinkError.
bool AppendBytes(const fs::path& path, std::string_view bytes, bool durable = false);
bool FileExists(const fs::path& path);
long long FileLength(const fs::path& path);  // -1 when missing
// Removes a file, or a symbolic link (the link itself, never what it leads
// to); true when no file stands there afterwards. A folder, a pipe, a
// socket or a device in its place is not the program's to remove: it is
// left as it stands.
bool DeleteFile(const fs::path& path);
// True when a file can be put in that place: nothing, a file or a link
// stands there. A folder, a pipe or a device cannot be replaced by a file:
// false then, with the error that names it kept for LastFileError.
bool PlaceTakesAFile(const fs::path& path);
// Replaces `to` by a copy of `from` read whole (written beside it and renamed
// over it, a link in its place replaced or written through as ReplaceFileBytes
// does); false, and `to` unchanged, when `from` cannot be read whole.
bool CopyFileOver(const fs::path& from, const fs::path& to, AtLink links = AtLink::Replace);
bool MakeFolder(const fs::path& path);
// The error a writer gives when a symbolic link that leads to no file (its
// target missing, or a loop of links) stands where it is to write a file
// through links: nothing is made at the link's end.
inline constexpr int kDanglingLinkError = ENOLINK;

// The file a write through links reaches: `path` itself where no symbolic
// link stands, else the file at the end of the link (all links followed).
// Empty, with kDanglingLinkError kept for LastFileError, when a link there
// leads to nothing.
fs::path FileBehindLinks(const fs::path& path);

// Writes a file whole beside its place (a hidden scratch name in the same
// folder, ScratchStemOf) and renames it over the place, so it holds its old
// or its new content at every moment. A symbolic link in the place is
// replaced by the new file (AtLink::Replace: a file of the program's own,
// made with the permissions of any new file) or written through: the new
// file is written beside the link's end and renamed over it
// (AtLink::WriteThrough, a user's file; a link that leads to nothing fails
// with kDanglingLinkError and makes nothing). A user's file keeps the
// permissions it had, in place or through a link alike: one he made
// read-only is replaced and stays read-only.
// False, and the place unchanged, when the file could not be written whole
// or a folder, a pipe or a device stands in its place (PlaceTakesAFile).
// `durable` flushes the new file to disk before the rename and the folder
// after it.
bool ReplaceFileBytes(const fs::path& path, std::string_view bytes, bool durable = false,
                      AtLink links = AtLink::Replace);

// Writes `bytes` whole under a new private name in `folder` (the hidden
// scratch name of a file named `hint`, unique to the caller); the path, or
// an empty path when it could not be written whole (nothing is left behind
// then).
fs::path WriteScratchFile(const fs::path& folder, std::string_view hint, std::string_view bytes);

// The temporary copy of a rewrite: "Tmp" before the extension
// (Names.qzv -> NamesTmp.qzv).
fs::path TmpPathFor(const fs::path& path);
// Whole-file rewrite through the temporary copy: the copy, a file of the
// program's own beside `path` (WriteOwnFile), is written whole and closed
// and stays; then the file is replaced whole (ReplaceFileBytes, with `links`
// for a link in its place), so it holds its old or its new content at every
// moment. Nothing of the file is changed when either cannot be written; a
// link that leads to nothing (AtLink::WriteThrough) gets no copy either.
bool RewriteThroughTmp(const fs::path& path, std::string_view bytes, bool durable = false,
                       AtLink links = AtLink::Replace);

// The system's error number of the last write of this thread that failed
// (a full disk, a read-only folder, ...); 0 when the cause is unknown. A
// place held by something other than a file gives EISDIR for a folder,
// ESPIPE for a pipe, ENXIO for a socket, ENODEV for a device and ENOLINK
// (kDanglingLinkError) for a broken link (one that leads to nothing).
int LastFileError();
// What stands in a file's place when it is not a file to read or write, as
// the error LastFileError gives for it: EISDIR, ESPIPE, ENXIO, ENODEV, or
// ENOLINK for a link that leads to nothing (a link is otherwise what it
// leads to). 0 for a file, a link to one, or nothing there.
int PlaceError(const fs::path& path);

// True when a new file can be made in `folder` (it is made and removed
// again); false, with LastFileError telling why, when not.
bool FolderTakesNewFiles(const fs::path& folder);

// Several files of one folder replaced together: after a stop at any instant
// (a kill, a power cut) either all of them hold their new content, at the
// latest once RecoverFileSet has run at the next start, or none does.
// A file of the set that is a symbolic link to a file kept elsewhere stays
// a link: the file it leads to is the one replaced (its new content written
// beside it, with its permissions, and renamed over it); a link that leads
// to nothing fails the set with kDanglingLinkError before anything is
// written.
// Each new content is first written whole beside its file (and its "Tmp"
// copy, a file of the program's own, when asked), and each file's old
// content is kept beside the journal (a second link to it, or a copy; an
// empty marker for a file that does not exist yet); a failure there (a full
// disk, a folder in a file's or in the journal's place) removes what was
// written and changes nothing.
// Then a small journal naming the written files is made lasting: from that
// moment the set counts as saved, and the files are renamed over their
// places one by one, the journal removed and the old contents let go. The
// journal ends with a line that counts its lines and holds the CRC-32 of the
// lines before it, so that a journal cut short or damaged is known and never
// half applied.
struct FileReplacement {
  fs::path path;
  std::string bytes;
  bool tmpCopy = false;  // also write the "Tmp" copy (TmpPathFor) first
};
struct FileSetResult {
  bool ok = true;
  fs::path failed;  // the file whose new content (or Tmp copy) could not be written; the Tmp
                    // copy's own path when a folder, a pipe or a device stands in its place
  int error = 0;    // its error number (0 when unknown)
};
FileSetResult ReplaceFilesTogether(const std::vector<FileReplacement>& files, const fs::path& journal);

// A file of a set that was stopped after its journal was written, the
// journal then found cut short or damaged: its content before the set
// (existedBefore false: there was no such file; before nothing: it cannot
// be read), its new content (nothing: it cannot be found), and whether the
// new content is in the file's place already.
struct StoppedFile {
  std::string name;
  bool existedBefore = true;
  std::optional<std::string> before;
  std::optional<std::string> after;
  bool placed = false;
};
// Which way such a set is taken: back to the old contents, or on to the new.
enum class FileSetResolution { Undo, Complete };
// Chooses the way, knowing what the files mean; nothing when neither way
// can be taken (a content it needs is not there).
using FileSetResolver = std::function<std::optional<FileSetResolution>(const std::vector<StoppedFile>& files)>;
enum class FileSetRecovery {
  None,       // no set was left stopped
  Completed,  // a set with a whole journal: completed
  Undone,     // a damaged journal: every file of the set holds its old content
  CompletedAfterDamage,  // a damaged journal: every file holds its new content
  Damaged,    // a damaged journal, and neither way could be taken: nothing moved
};
// At the next start: completes a set whose journal is whole and removes the
// journal. A set whose journal is cut short or damaged is taken back or on
// as `resolve` chooses, from the old contents kept beside its files and the
// new ones written beside them; the choice is written as a whole journal
// before any file moves, so that a stop during the recovery goes on the
// same way at the start after it. A file that did not exist before the set
// is left empty when the set is taken back. A file of the set that is a
// link to a file kept elsewhere is completed or taken back at the link's
// end, from the new content written beside that file (a scratch file of
// its name) or the old content kept beside the journal. A whole journal's
// entry is followed only when its source is a new content of that very
// file (a scratch name of this version's writers, or the name an earlier
// version gave it, ".<file's name>." and six letters or digits) or an old
// content the journal kept. A damaged journal's set is found by its kept
// old contents; a file's new content is the one a line of the journal still
// names for that file, where it is there, else the one this version's
// scratch names show (never an earlier version's name by its look alone,
// which a user's own hidden files share). Once the set is taken one way,
// the new contents it found and left unused are removed with it; what no
// line names is left alone. The written files left over are for
// RemoveScratchFiles (and, beside a file kept elsewhere,
// RemoveScratchCopiesOf).
FileSetRecovery RecoverFileSet(const fs::path& journal, const FileSetResolver& resolve);
// The hidden name under which a writer puts a file's new content beside
// it, less its last six characters (letters or digits that make it
// unique): ".jyx", the CRC-32 of the file's name in eight hex digits and a
// point. 19 bytes in all, whatever the file's name, so a file of any name
// the folder takes can be written.
std::string ScratchStemOf(std::string_view fileName);
// Removes the scratch files that a stopped save left in `folder`: the
// hidden files ReplaceFileBytes, WriteScratchFile and the file sets make
// (ScratchStemOf and six letters or digits). Nothing else is touched: not
// a name an earlier version gave (".<file's name>.XXXXXX", which a user's
// hidden files and a sync tool's names share: only RecoverFileSet takes
// one, where a whole journal names it). The number removed.
int RemoveScratchFiles(const fs::path& folder);
// Removes the hidden scratch copies (ScratchStemOf of its name) that a
// writer of that file stopped mid-way left beside it; the file itself is
// not touched. The number removed.
int RemoveScratchCopiesOf(const fs::path& file);
// A test's view of the steps of ReplaceFilesTogether: called before each
// step with its name ("<file> copy", "<file> written", "<file> kept",
// "journal", "<file> replaced", "journal removed", "kept contents removed");
// a result other than 0 makes that step fail with that error number.
void SetFileSetStepHook(std::function<int(const std::string& step)> hook);

// Builds the text of a data file: one value a line, CR LF line ends.
class LineWriter {
 public:
  LineWriter& text(std::string_view t);       // written bare
  LineWriter& number(long long v);            // " 1 "
  LineWriter& numberSingle(float v);          // " 2.5 "
  LineWriter& emptyLine();
  const std::string& bytes() const { return out_; }

 private:
  std::string out_;
};

// Reads a data file's values in the two ways the files are read: by items
// (leading blanks skipped, a comma ends an item and the rest of the line is
// the next item, an item that begins with a double quote runs to the closing
// quote) or by whole lines as written. Line ends are CR LF, a lone CR or LF.
class LineReader {
 public:
  LineReader() = default;
  explicit LineReader(std::string bytes) : data_(std::move(bytes)) {}
  static LineReader FromFile(const fs::path& path) { return LineReader(ReadAllBytes(path)); }

  bool atEnd() const { return pos_ >= data_.size(); }
  // Next item; false at the end of the file (the value is left unchanged).
  bool readItem(std::string& item);
  // Next whole line without its line end; false at the end.
  bool readLine(std::string& line);
  // The same, seen in the reader's bytes (valid while the reader lives).
  bool readLine(std::string_view& line);

  // All items / all lines of what is left.
  std::vector<std::string> readAllItems();
  std::vector<std::string> readAllLines();
  // All lines of what is left, seen in the reader's bytes: a long file's
  // lines without a copy of each.
  std::vector<std::string_view> readAllLineViews();

 private:
  void skipLineEnd();
  std::string data_;
  size_t pos_ = 0;
};

// A path as words shown to the user, in the screen's code (UTF-8): the
// file system's bytes as they stand, a byte that begins no UTF-8 character
// shown as the Windows-1252 character it would be. The path itself keeps
// its bytes: only the words that name it are made.
std::string PathShown(const fs::path& path);

// Texts are Windows-1252 bytes in the data; these convert for display.
std::string Cp1252ToUtf8(std::string_view bytes);
std::string Utf8ToCp1252(std::string_view utf8);  // unmappable -> '?'
// The character a Windows-1252 byte stands for (bytes the code page leaves
// undefined stand for themselves), and the byte of a character (nothing when
// the code page has none).
char32_t Cp1252Char(unsigned char byte);
std::optional<unsigned char> Cp1252Byte(char32_t ch);

// Trims blanks from either side: spaces only; tabs and line ends stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// ASCII upper / lower case of a byte text.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
