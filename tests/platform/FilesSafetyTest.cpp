// The file layer against what is not a readable file, failed writes and
// kills: readers never throw, appends and replacements are whole or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/FileLimit.h"
#include "support/HangGuard.h"
#include "support/PlacesInTheWay.h"
#include "support/StoppedSave.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::TempProgramFolder;

namespace {

// A socket bound at `path`: its descriptor, for the caller to close; -2
// when it could not be made.
int bindSocketAt(const fs::path& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  if (fd < 0 || name.size() >= sizeof address.sun_path) return -2;
  name.copy(address.sun_path, name.size());
  return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? fd : -2;
}

}  // namespace

TEST(FilesSafety, WhatIsNotAReadableFileReadsAsNothing) {
  TempProgramFolder folder;
  fs::create_directory(folder.file("Folder.qzv"));
  ASSERT_EQ(mkfifo(folder.file("Pipe.qzv").c_str(), 0600), 0);
  fs::create_symlink(folder.file("Loop.qzv"), folder.file("Loop.qzv"));
  fs::create_symlink(folder.file("Gone.qzv"), folder.file("Dangling.qzv"));
  for (const char* name : {"Folder.qzv", "Pipe.qzv", "Loop.qzv", "Dangling.qzv", "Missing.qzv"}) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(EXPECT_EQ(platform::ReadAllBytes(folder.file(name)), ""));
    EXPECT_FALSE(platform::ReadWholeFile(folder.file(name)).has_value());
    EXPECT_EQ(platform::LineReader::FromFile(folder.file(name)).readAllLines().size(), 0u);
    // Nothing is written through them, and a copy from them changes nothing.
    folder.write("Target.qzv", "kept\r\n");
    EXPECT_FALSE(platform::CopyFileOver(folder.file(name), folder.file("Target.qzv")));
    EXPECT_EQ(folder.read("Target.qzv"), "kept\r\n");
  }
  // A folder in the way of a save stays, and the save says it failed.
  EXPECT_FALSE(platform::RewriteThroughTmp(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_FALSE(platform::ReplaceFileBytes(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_FALSE(platform::AppendBytes(folder.file("Folder.qzv"), "new\r\n"));
  EXPECT_TRUE(fs::is_directory(folder.file("Folder.qzv")));
  EXPECT_FALSE(platform::AppendBytes(folder.file("Pipe.qzv"), "new\r\n"));
}

// What stands where a file goes, as the error that names it: each kind of
// thing that is not a file has its own, and a link is what it leads to; a
// link that leads to nothing (or round to itself) is a broken link. A file,
// a link to one and an empty place give 0; nothing is made or changed.
TEST(FilesSafety, PlaceErrorNamesWhatStandsWhereAFileGoes) {
  using testsupport::PlaceKind;
  TempProgramFolder folder;
  folder.write("File.qzv", "x\r\n");
  fs::create_symlink(folder.file("File.qzv"), folder.file("LinkToFile.qzv"));
  fs::create_directory(folder.file("Folder"));
  fs::create_symlink(folder.file("Folder"), folder.file("LinkToFolder.qzv"));
  fs::create_symlink(folder.file("Gone.qzv"), folder.file("Dangling.qzv"));
  fs::create_symlink(folder.file("Loop.qzv"), folder.file("Loop.qzv"));
  fs::create_symlink("/dev/null", folder.file("Device.qzv"));
  const struct {
    const char* name;
    std::optional<PlaceKind> made;  // made here, else laid above
    int error;
  } rows[] = {
      {"Missing.qzv", std::nullopt, 0},
      {"File.qzv", std::nullopt, 0},
      {"LinkToFile.qzv", std::nullopt, 0},
      {"Pipe.qzv", PlaceKind::Pipe, ESPIPE},
      {"Socket.qzv", PlaceKind::Socket, ENXIO},
      {"Folder.qzv", PlaceKind::Folder, EISDIR},
      {"LinkToFolder.qzv", std::nullopt, EISDIR},
      {"Device.qzv", std::nullopt, ENODEV},
      {"Broken.qzv", PlaceKind::BrokenLink, ENOLINK},
      {"Dangling.qzv", std::nullopt, ENOLINK},
      {"Loop.qzv", std::nullopt, ENOLINK},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.made) ASSERT_TRUE(testsupport::MakePlace(*row.made, folder.file(row.name)));
    EXPECT_EQ(platform::PlaceError(folder.file(row.name)), row.error);
    if (row.made) EXPECT_TRUE(testsupport::PlaceStands(*row.made, folder.file(row.name)));
  }
  EXPECT_FALSE(fs::exists(folder.file("Missing.qzv")));
  EXPECT_FALSE(fs::exists(folder.file("Gone.qzv")));
}

// Removing a file of the folder removes a file, or a link (never what it
// leads to); a pipe, a socket or a folder in its place was never the
// program's file and stays. Either way no file stands there afterwards.
TEST(FilesSafety, ADeleteRemovesAFileOrALinkAndLeavesWhatElseStands) {
  using testsupport::PlaceKind;
  TempProgramFolder folder;
  folder.write("Kept.qzv", "kept\r\n");
  fs::create_directory(folder.file("Kept"));
  const struct {
    const char* name;
    std::function<bool(const fs::path&)> make;
    bool removed;
  } rows[] = {
      {"File.qzv", [&](const fs::path& p) { return platform::WriteAllBytes(p, "x\r\n"); }, true},
      {"LinkToFile.qzv", [&](const fs::path& p) { return fs::create_symlink(folder.file("Kept.qzv"), p), true; }, true},
      {"LinkToFolder.qzv", [&](const fs::path& p) { return fs::create_symlink(folder.file("Kept"), p), true; }, true},
      {"Broken.qzv", [](const fs::path& p) { return testsupport::MakePlace(PlaceKind::BrokenLink, p); }, true},
      {"Pipe.qzv", [](const fs::path& p) { return testsupport::MakePlace(PlaceKind::Pipe, p); }, false},
      {"Socket.qzv", [](const fs::path& p) { return testsupport::MakePlace(PlaceKind::Socket, p); }, false},
      {"Folder.qzv", [](const fs::path& p) { return testsupport::MakePlace(PlaceKind::Folder, p); }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path place = folder.file(row.name);
    ASSERT_TRUE(row.make(place));
    const fs::file_type before = fs::symlink_status(place).type();
    EXPECT_TRUE(platform::DeleteFile(place));
    EXPECT_EQ(fs::symlink_status(place).type(), row.removed ? fs::file_type::not_found : before);
  }
  EXPECT_TRUE(fs::is_directory(folder.file("Folder.qzv") / "kept"));
  EXPECT_EQ(folder.read("Kept.qzv"), "kept\r\n");
  EXPECT_TRUE(fs::is_directory(folder.file("Kept")));
  EXPECT_TRUE(platform::DeleteFile(folder.file("Missing.qzv")));
}

TEST(FilesSafety, AnAppendIsWholeOrNotAtAll) {
  TempProgramFolder folder;
  const std::string old = "line one\r\nline two\r\n";
  folder.write("Names.qzv", old);
  const std::string added(4000, 'x');
  for (const bool durable : {false, true}) {
    const int code = testsupport::WithFileLimit(old.size() + 100, [&] {
      return platform::AppendBytes(folder.file("Names.qzv"), added, durable) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(folder.read("Names.qzv"), old);
  }
  EXPECT_TRUE(platform::AppendBytes(folder.file("Names.qzv"), "line three\r\n", true));
  EXPECT_EQ(folder.read("Names.qzv"), old + "line three\r\n");
}

TEST(FilesSafety, AFailedReplacementKeepsTheOldFileAndLeavesNoScratch) {
  TempProgramFolder folder;
  folder.write("BirthData.qzv", "old\r\n");
  const int code = testsupport::WithFileLimit(2, [&] {
    const bool replaced = platform::ReplaceFileBytes(folder.file("BirthData.qzv"), "a new content\r\n", true);
    const bool rewritten = platform::RewriteThroughTmp(folder.file("BirthData.qzv"), "a new content\r\n", true);
    return replaced || rewritten ? 1 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(folder.read("BirthData.qzv"), "old\r\n");
  for (const auto& e : fs::directory_iterator(folder.path()))
    EXPECT_TRUE(e.path().filename() == "BirthData.qzv" || e.path().filename() == "BirthDataTmp.qzv")
        << e.path().filename();
}

TEST(FilesSafety, ACopyOverReplacesTheTargetWhole) {
  TempProgramFolder folder;
  folder.write("From.qzv", "new content\r\n");
  folder.write("To.qzv", "old content that is longer\r\n");
  struct stat before {};
  stat(folder.file("To.qzv").c_str(), &before);
  ASSERT_TRUE(platform::CopyFileOver(folder.file("From.qzv"), folder.file("To.qzv")));
  struct stat after {};
  stat(folder.file("To.qzv").c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file, not the old one cut and rewritten
  EXPECT_EQ(folder.read("To.qzv"), "new content\r\n");
}

TEST(FilesSafety, AScratchFileIsPrivateAndWhole) {
  TempProgramFolder folder;
  const fs::path a = platform::WriteScratchFile(folder.path(), "Table.qzv", "abc");
  const fs::path b = platform::WriteScratchFile(folder.path(), "Table.qzv", "def");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(platform::ReadAllBytes(a), "abc");
  EXPECT_EQ(platform::ReadAllBytes(b), "def");
  EXPECT_EQ(a.parent_path(), folder.path());
  EXPECT_TRUE(platform::WriteScratchFile(folder.file("NoSuchFolder"), "x", "abc").empty());
}

// What a writer stopped mid-way leaves is removed, and nothing else: the
// scratch copies of one file, then those of every file the programs write
// (the short names ScratchStemOf gives); never the file itself, a name that
// only looks alike, a folder, or a name of an earlier version's shape
// (".<file's name>." and six letters or digits), which a user's hidden
// files and a sync tool's names share: such a name is left to a journal
// that names it.
TEST(FilesSafety, ScratchLeftoversAreRemovedAndNothingElse) {
  const std::string epc = platform::ScratchStemOf("M2005-03.EPC"), items = platform::ScratchStemOf("Items.qzv");
  struct Row {
    std::string name;
    bool copyOfEpc;  // removed by RemoveScratchCopiesOf(M2005-03.EPC)
    bool scratch;    // removed by RemoveScratchFiles
  };
  const Row rows[] = {
      {"M2005-03.EPC", false, false},
      {epc + "Ab12Cd", true, true},
      {epc + "zz99ZZ", true, true},
      {items + "Qw34Er", false, true},
      {epc + "Ab12", false, false},
      {epc + "Ab12Cd.x", false, false},
      {epc + "Ab-2Cd", false, false},
      {".notes.txt.Ab12Cd", false, false},
      {".M2005-03.EPC.Ab12Cd", false, false},  // an earlier version's name, no journal naming it
      {".Items.qzv.Zx98Yw", false, false},
      {".BirthData.qzv.backup", false, false},  // a user's own copies
      {".Pref.qzv.bak", false, false},
      {".Pref.qzv.Xy12Ab", false, false},  // a sync tool's file still being received
  };
  for (const bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "RemoveScratchFiles" : "RemoveScratchCopiesOf");
    TempProgramFolder folder;
    for (const Row& r : rows) folder.write(r.name, "half");
    fs::create_directory(folder.file(epc + "Fo1der"));
    fs::create_directory(folder.file(items + "Fo1der"));
    int expected = 0;
    for (const Row& r : rows) expected += wholeFolder ? r.scratch : r.copyOfEpc;
    EXPECT_EQ(wholeFolder ? platform::RemoveScratchFiles(folder.path())
                          : platform::RemoveScratchCopiesOf(folder.file("M2005-03.EPC")),
              expected);
    for (const Row& r : rows)
      EXPECT_EQ(fs::exists(folder.file(r.name)), !(wholeFolder ? r.scratch : r.copyOfEpc)) << r.name;
    EXPECT_TRUE(fs::is_directory(folder.file(epc + "Fo1der")));
    EXPECT_TRUE(fs::is_directory(folder.file(items + "Fo1der")));
  }
}

// A name of an earlier version's shape (".<file's name>." and six letters
// or digits) is a file's new content only where a journal names it for
// that very file: a whole journal's set is finished from it; a damaged
// journal's line that still names it for a file whose old content the set
// kept makes it that file's new content, taken or left as the recovery
// chooses, and gone either way. A user's look-alike that no journal names,
// one a journal gives another file, a name of another shape, and a
// look-alike beside a damaged journal whose line for it is damaged stay as
// they are, and the file is not replaced by them.
TEST(FilesSafety, AnEarlierVersionsNameIsTakenOnlyWhereAJournalNamesItForThatFile) {
  enum class Damage { None, InTheLine, InTheEndLine };
  struct Row {
    const char* what;
    std::vector<std::pair<std::string, std::string>> moves;
    Damage damage;
    platform::FileSetResolution way;  // the recovery's choice for a damaged journal
    std::string names;                // Names.qzv after the recovery
    std::vector<std::string> gone, kept;
  };
  using platform::FileSetResolution;
  const Row rows[] = {
      {"named for that file", {{"Names.qzv", ".Names.qzv.Ab12Cd"}}, Damage::None, FileSetResolution::Complete,
       "new names\r\n", {".Names.qzv.Ab12Cd"}, {".Names.qzv.backup", ".Names.qzv.Xy12Ab"}},
      {"named for another file", {{"Names.qzv", ".Pref.qzv.Xy12Ab"}}, Damage::None, FileSetResolution::Complete,
       "old names\r\n", {}, {".Pref.qzv.Xy12Ab", ".Names.qzv.Ab12Cd", ".Names.qzv.backup"}},
      {"a name of another shape", {{"Names.qzv", ".Names.qzv.bak"}}, Damage::None, FileSetResolution::Complete,
       "old names\r\n", {}, {".Names.qzv.bak", ".Names.qzv.Ab12Cd"}},
      {"its line damaged", {{"Names.qzv", ".Names.qzv.Ab12Cd"}}, Damage::InTheLine, FileSetResolution::Complete,
       "old names\r\n", {}, {".Names.qzv.Ab12Cd", ".Names.qzv.backup"}},
      {"named by a damaged journal, completed", {{"Names.qzv", ".Names.qzv.Ab12Cd"}}, Damage::InTheEndLine,
       FileSetResolution::Complete, "new names\r\n", {".Names.qzv.Ab12Cd"},
       {".Names.qzv.backup", ".Names.qzv.Xy12Ab", ".Pref.qzv.Xy12Ab"}},
      {"named by a damaged journal, taken back", {{"Names.qzv", ".Names.qzv.Ab12Cd"}}, Damage::InTheEndLine,
       FileSetResolution::Undo, "old names\r\n", {".Names.qzv.Ab12Cd"},
       {".Names.qzv.backup", ".Names.qzv.Xy12Ab", ".Pref.qzv.Xy12Ab"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TempProgramFolder folder;
    folder.write("Names.qzv", "old names\r\n");
    for (const char* n : {".Names.qzv.Ab12Cd", ".Names.qzv.backup", ".Names.qzv.Xy12Ab", ".Names.qzv.bak",
                          ".Pref.qzv.Xy12Ab"})
      folder.write(n, "new names\r\n");
    std::string journal = testsupport::WholeJournal(r.moves);
    const bool damaged = r.damage != Damage::None;
    if (r.damage == Damage::InTheLine) journal[0] ^= 0x20;  // "names.qzv": the end line's checksum no longer holds
    if (r.damage == Damage::InTheEndLine) journal[journal.size() - 3] ^= 0x01;  // its checksum's last digit
    if (damaged) folder.write(".Set.qzv-before-Names.qzv", "old names\r\n");  // as a save keeps it
    folder.write(".Set.qzv", journal);
    std::vector<platform::StoppedFile> found;
    const platform::FileSetRecovery recovery =
        platform::RecoverFileSet(folder.file(".Set.qzv"), [&](const std::vector<platform::StoppedFile>& files) {
          found = files;
          return r.way;
        });
    EXPECT_EQ(recovery, !damaged                                 ? platform::FileSetRecovery::Completed
                        : r.way == FileSetResolution::Complete ? platform::FileSetRecovery::CompletedAfterDamage
                                                               : platform::FileSetRecovery::Undone);
    if (damaged) {
      // The file's new content: the one its line names, else the file as
      // it stands (no new content of this version's beside it).
      const bool named = r.damage == Damage::InTheEndLine;
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found.front().placed, !named);
      EXPECT_EQ(found.front().after, std::optional<std::string>(named ? "new names\r\n" : "old names\r\n"));
    }
    EXPECT_EQ(folder.read("Names.qzv"), r.names);
    for (const std::string& n : r.gone) EXPECT_FALSE(fs::exists(folder.file(n))) << n;
    for (const std::string& n : r.kept) EXPECT_EQ(folder.read(n), "new names\r\n") << n;
    EXPECT_FALSE(fs::exists(folder.file(".Set.qzv")));
  }
}

// A save that an earlier version stopped after its journal, its new contents
// under the names that version gave them (".<name>.XXXXXX"), is finished at
// the next start as one stopped now is.
TEST(FilesSafety, ASetStoppedByAnEarlierVersionIsFinishedFromItsJournal) {
  TempProgramFolder folder;
  folder.write("Names.qzv", "old names\r\n");
  folder.write("BirthData.qzv", "old births\r\n");
  folder.write(".Names.qzv.Ab12Cd", "new names\r\n");
  folder.write(".BirthData.qzv.Ef34Gh", "new births\r\n");
  folder.write(".Set.qzv", testsupport::WholeJournal({{"Names.qzv", ".Names.qzv.Ab12Cd"},
                                                       {"BirthData.qzv", ".BirthData.qzv.Ef34Gh"}}));
  EXPECT_EQ(platform::RecoverFileSet(folder.file(".Set.qzv"), {}), platform::FileSetRecovery::Completed);
  EXPECT_EQ(folder.read("Names.qzv"), "new names\r\n");
  EXPECT_EQ(folder.read("BirthData.qzv"), "new births\r\n");
  for (const char* gone : {".Names.qzv.Ab12Cd", ".BirthData.qzv.Ef34Gh", ".Set.qzv"})
    EXPECT_FALSE(fs::exists(folder.file(gone))) << gone;
}

// The scratch name is short and as long whatever the file's name: a name
// of any length the folder takes is written (here 250 and 255 bytes), and
// one longer than the file system takes fails with the error that says so,
// leaving nothing behind.
TEST(FilesSafety, EveryNameAFolderTakesIsWrittenAndALongerOneSaysSo) {
  TempProgramFolder folder;
  EXPECT_EQ(platform::ScratchStemOf("a").size(), 13u);
  EXPECT_EQ(platform::ScratchStemOf(std::string(255, 'a')).size(), 13u);
  EXPECT_NE(platform::ScratchStemOf("Names.qzv"), platform::ScratchStemOf("Names.qzw"));
  for (size_t length : {size_t(250), size_t(255)}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'a') + ".jpg";
    ASSERT_TRUE(platform::ReplaceFileBytes(folder.file(name), "JPEG", false, platform::AtLink::WriteThrough));
    EXPECT_EQ(folder.read(name), "JPEG");
    fs::remove(folder.file(name));
  }
  const std::string tooLong = std::string(256, 'a');
  EXPECT_FALSE(platform::ReplaceFileBytes(folder.file(tooLong), "JPEG", false, platform::AtLink::WriteThrough));
  EXPECT_EQ(platform::LastFileError(), ENAMETOOLONG);
  EXPECT_TRUE(std::none_of(fs::directory_iterator(folder.path()), fs::directory_iterator(),
                           [](const fs::directory_entry& e) { return e.path().filename().string()[0] == '.'; }));
}

// A pipe (with or without a reader at its other end), a socket, a link to a
// device or a folder where a data file goes: no reader or writer waits on
// it (a hang ends the test program in bounded time), none reads or writes
// it, and it stays as it stood. A writer fails with the error that names
// what stands there. A link is replaced by the writers that replace a file
// whole and in the place of a rewrite's Tmp copy (never written through);
// those that write in place refuse the device it leads to.
TEST(FilesSafety, APipeOrADeviceInAFilesPlaceIsNeitherWaitedOnNorWritten) {
  struct Place {
    const char* what;
    std::function<int(const fs::path&)> make;  // a descriptor to close afterwards, -1 for none, -2 failed
    fs::file_type stands;
    int error;
  };
  const auto pipe = [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0 ? -1 : -2; };
  const auto heldPipe = [](const fs::path& p) {
    if (mkfifo(p.c_str(), 0600) != 0) return -2;
    const int reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);  // a reader waits at the other end
    return reader >= 0 ? reader : -2;
  };
  const auto linkTo = [](const char* device) {
    return [device](const fs::path& p) {
      fs::create_symlink(device, p);
      return -1;
    };
  };
  const Place places[] = {
      {"a pipe", pipe, fs::file_type::fifo, ESPIPE},
      {"a pipe with a reader", heldPipe, fs::file_type::fifo, ESPIPE},
      {"a socket", bindSocketAt, fs::file_type::socket, ENXIO},
      {"a link to /dev/zero", linkTo("/dev/zero"), fs::file_type::symlink, ENODEV},
      {"a link to /dev/urandom", linkTo("/dev/urandom"), fs::file_type::symlink, ENODEV},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p) ? -1 : -2; }, fs::file_type::directory,
       EISDIR},
  };
  testsupport::HangGuard guard(std::chrono::seconds(60));
  for (const Place& place : places) {
    SCOPED_TRACE(place.what);
    TempProgramFolder folder;
    const fs::path data = folder.file("Data.qzv");
    const bool link = place.stands == fs::file_type::symlink;
    const auto remake = [&] {
      std::error_code ec;
      fs::remove_all(data, ec);
      const int held = place.make(data);
      EXPECT_NE(held, -2) << "could not make " << place.what;
      return held;
    };
    const auto standsAsItStood = [&](const char* after) {
      std::error_code ec;
      EXPECT_EQ(fs::symlink_status(data, ec).type(), place.stands) << "after " << after;
    };
    int held = remake();

    guard.step(std::string("reading ") + place.what);
    EXPECT_EQ(platform::ReadAllBytes(data), "");
    EXPECT_FALSE(platform::ReadWholeFile(data).has_value());
    EXPECT_EQ(platform::ReadFirstBytes(data, 16), "");
    EXPECT_TRUE(platform::LineReader::FromFile(data).atEnd());
    EXPECT_FALSE(platform::FileExists(data));
    EXPECT_EQ(platform::FileLength(data), -1);
    folder.write("Target.qzv", "kept\r\n");
    EXPECT_FALSE(platform::CopyFileOver(data, folder.file("Target.qzv")));
    EXPECT_EQ(folder.read("Target.qzv"), "kept\r\n");
    standsAsItStood("the reads");

    // The writers that write in place.
    const std::pair<const char*, std::function<bool()>> inPlace[] = {
        {"WriteAllBytes", [&] { return platform::WriteAllBytes(data, "new\r\n"); }},
        {"AppendBytes", [&] { return platform::AppendBytes(data, "new\r\n"); }},
        {"AppendBytes lasting", [&] { return platform::AppendBytes(data, "new\r\n", true); }},
    };
    for (const auto& [writer, write] : inPlace) {
      guard.step(std::string(writer) + " into " + place.what);
      EXPECT_FALSE(write()) << writer;
      EXPECT_EQ(platform::LastFileError(), place.error) << writer;
      standsAsItStood(writer);
    }
    // The Tmp copy of a rewrite where the special thing stands.
    guard.step(std::string("a rewrite whose Tmp copy is ") + place.what);
    std::error_code ec;
    fs::rename(data, folder.file("DataTmp.qzv"), ec);
    ASSERT_FALSE(ec);
    folder.write("Data.qzv", "old\r\n");
    if (link) {
      // The Tmp copy is the program's own: a link in its place is replaced,
      // never followed to the device.
      EXPECT_TRUE(platform::RewriteThroughTmp(data, "new\r\n"));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("DataTmp.qzv"), ec)));
      EXPECT_EQ(folder.read("Data.qzv"), "new\r\n");
      fs::remove(folder.file("DataTmp.qzv"));
      place.make(folder.file("DataTmp.qzv"));
      EXPECT_TRUE(platform::ReplaceFilesTogether({{data, "new\r\n", true}}, folder.file(".Set.qzv")).ok);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file("DataTmp.qzv"), ec)));
    } else {
      EXPECT_FALSE(platform::RewriteThroughTmp(data, "new\r\n"));
      EXPECT_EQ(platform::LastFileError(), place.error);
      EXPECT_EQ(folder.read("Data.qzv"), "old\r\n");
      EXPECT_EQ(fs::symlink_status(folder.file("DataTmp.qzv"), ec).type(), place.stands);
      // In a set of files the Tmp copy's own place is named.
      const platform::FileSetResult withTmp =
          platform::ReplaceFilesTogether({{data, "new\r\n", true}}, folder.file(".Set.qzv"));
      EXPECT_FALSE(withTmp.ok);
      EXPECT_EQ(withTmp.failed, folder.file("DataTmp.qzv"));
      EXPECT_EQ(withTmp.error, place.error);
      EXPECT_EQ(folder.read("Data.qzv"), "old\r\n");
    }
    fs::remove(data);
    fs::rename(folder.file("DataTmp.qzv"), data, ec);
    if (link) {
      fs::remove(data);
      held = remake();
    }

    // The writers that replace the file whole: a link is replaced, anything
    // else stays.
    const std::pair<const char*, std::function<bool()>> replacing[] = {
        {"ReplaceFileBytes", [&] { return platform::ReplaceFileBytes(data, "new\r\n"); }},
        {"ReplaceFileBytes lasting", [&] { return platform::ReplaceFileBytes(data, "new\r\n", true); }},
        {"WriteRequestFile", [&] { return platform::WriteRequestFile(data, "new\r\n"); }},
        {"RewriteThroughTmp", [&] { return platform::RewriteThroughTmp(data, "new\r\n"); }},
        {"CopyFileOver", [&] { return platform::CopyFileOver(folder.file("Target.qzv"), data); }},
    };
    for (const auto& [writer, write] : replacing) {
      guard.step(std::string(writer) + " over " + place.what);
      if (link) {
        EXPECT_TRUE(write()) << writer;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data, ec))) << writer;
        if (held >= 0) ::close(held);
        held = remake();
        continue;
      }
      EXPECT_FALSE(write()) << writer;
      EXPECT_EQ(platform::LastFileError(), place.error) << writer;
      standsAsItStood(writer);
    }
    // A set of files replaced together leaves every file as it was.
    guard.step(std::string("a set of files with ") + place.what);
    if (!link) {
      folder.write("Other.qzv", "other\r\n");
      const platform::FileSetResult set = platform::ReplaceFilesTogether(
          {{folder.file("Other.qzv"), "new other\r\n", false}, {data, "new\r\n", false}},
          folder.file(".Set.qzv"));
      EXPECT_FALSE(set.ok);
      EXPECT_EQ(set.failed, data);
      EXPECT_EQ(set.error, place.error);
      EXPECT_EQ(folder.read("Other.qzv"), "other\r\n");
      standsAsItStood("a set of files");
    }
    if (held >= 0) ::close(held);
  }
}
