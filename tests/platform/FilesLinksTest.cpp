// Symbolic links where the programs write: a file the program makes for
// itself (a scratch file, a Tmp copy, a request, a set's journal) replaces
// a link in its place and never reaches the file the link leads to; a
// user's file kept elsewhere and linked into the folder is written through
// the link, which stays; a link that leads to nothing is never followed to
// make a file at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Files.h"
#include "support/OutsideFolder.h"
#include "support/TempProgramFolder.h"

namespace fs = std::filesystem;
using testsupport::OutsideFolder;
using testsupport::TempProgramFolder;

namespace {

constexpr const char* kLinked = "LINKED\r\n";

// The kinds of link a user (or another program) may leave where a file goes.
struct LinkKind {
  const char* what;
  bool leadsToAFile;
  // Makes the link at `place`; the file it leads to (or would) in `out`.
  std::function<void(const fs::path& place, const OutsideFolder& out)> make;
};

const std::vector<LinkKind>& linkKinds() {
  static const std::vector<LinkKind> kinds = {
      {"a link to a file outside", true,
       [](const fs::path& place, const OutsideFolder& out) {
         out.write("notes.txt", kLinked);
         fs::create_symlink(out.file("notes.txt"), place);
       }},
      {"a relative link to a file outside, by way of a second link", true,
       [](const fs::path& place, const OutsideFolder& out) {
         out.write("notes.txt", kLinked);
         fs::create_symlink("notes.txt", out.file("via.txt"));
         fs::create_symlink(fs::relative(out.file("via.txt"), place.parent_path()), place);
       }},
      {"a link to a missing file outside", false,
       [](const fs::path& place, const OutsideFolder& out) { fs::create_symlink(out.file("missing.txt"), place); }},
      {"a link to itself", false, [](const fs::path& place, const OutsideFolder&) { fs::create_symlink(place, place); }},
  };
  return kinds;
}

bool isLink(const fs::path& p) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(p, ec));
}
bool isPlainFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(p, ec));
}

// Outside, the file a link led to holds what it held, and nothing was made
// where a link led to no file.
void expectOutsideUntouched(const OutsideFolder& out, const LinkKind& kind, const std::string& where) {
  if (kind.leadsToAFile) {
    EXPECT_EQ(out.read("notes.txt"), kLinked) << where;
  }
  EXPECT_FALSE(fs::exists(out.file("missing.txt"))) << where;
  EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty()) << where;
}

}  // namespace

// Every writer of a file of the program's own, with each kind of link in
// the place it writes: the write goes through, the place then holds a plain
// file of the program's own with the new content, and outside nothing is
// written or made.
TEST(FilesLinks, TheProgramsOwnFilesReplaceALinkAndNeverReachItsEnd) {
  struct OwnWrite {
    const char* writer;
    const char* place;  // where the link stands
    std::function<bool(const TempProgramFolder&)> write;
    const char* expected;  // the place's content afterwards (nullptr: gone)
  };
  const std::vector<OwnWrite> writes = {
      {"WriteOwnFile", "tmp", [](const TempProgramFolder& f) { return platform::WriteOwnFile(f.file("tmp"), "own\r\n"); },
       "own\r\n"},
      {"WriteRequestFile", "Help.qzv",
       [](const TempProgramFolder& f) { return platform::WriteRequestFile(f.file("Help.qzv"), "\r\n"); }, "\r\n"},
      {"ReplaceFileBytes", "Multical.bmp",
       [](const TempProgramFolder& f) { return platform::ReplaceFileBytes(f.file("Multical.bmp"), "BM\r\n"); },
       "BM\r\n"},
      {"RewriteThroughTmp's Tmp copy", "NamesTmp.qzv",
       [](const TempProgramFolder& f) { return platform::RewriteThroughTmp(f.file("Names.qzv"), "Ann\r\n"); },
       "Ann\r\n"},
      {"RewriteThroughTmp's Tmp copy of a file written through links", "NamesTmp.qzv",
       [](const TempProgramFolder& f) {
         return platform::RewriteThroughTmp(f.file("Names.qzv"), "Ann\r\n", true, platform::AtLink::WriteThrough);
       },
       "Ann\r\n"},
      {"ReplaceFilesTogether's Tmp copy", "BirthDataTmp.qzv",
       [](const TempProgramFolder& f) {
         return platform::ReplaceFilesTogether({{f.file("BirthData.qzv"), "record\r\n", true}}, f.file(".Set.qzv")).ok;
       },
       "record\r\n"},
      {"ReplaceFilesTogether's journal", ".Set.qzv",
       [](const TempProgramFolder& f) {
         return platform::ReplaceFilesTogether({{f.file("BirthData.qzv"), "record\r\n", false}}, f.file(".Set.qzv")).ok;
       },
       nullptr},
  };
  for (const OwnWrite& w : writes) {
    for (const LinkKind& kind : linkKinds()) {
      const std::string where = std::string(w.writer) + " over " + kind.what;
      TempProgramFolder folder;
      OutsideFolder out;
      kind.make(folder.file(w.place), out);
      EXPECT_TRUE(w.write(folder)) << where;
      if (w.expected) {
        EXPECT_TRUE(isPlainFile(folder.file(w.place))) << where;
        EXPECT_EQ(folder.read(w.place), w.expected) << where;
      } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(w.place)))) << where;
      }
      expectOutsideUntouched(out, kind, where);
      EXPECT_TRUE(testsupport::HiddenFilesIn(folder.path()).empty()) << where << ": " << testsupport::HiddenFilesIn(folder.path()).front();
    }
  }
}

namespace {

// The writers of a user's file that write through links, each writing
// Names.qzv (with Other.qzv in a set), and what the file at the link's end
// holds afterwards when it held kLinked.
struct ThroughWrite {
  const char* writer;
  std::function<bool(const TempProgramFolder&)> write;
  const char* through;
};
const std::vector<ThroughWrite>& throughWrites() {
  static const std::vector<ThroughWrite> writes = {
      {"ReplaceFileBytes",
       [](const TempProgramFolder& f) {
         return platform::ReplaceFileBytes(f.file("Names.qzv"), "new\r\n", false, platform::AtLink::WriteThrough);
       },
       "new\r\n"},
      {"ReplaceFileBytes lasting",
       [](const TempProgramFolder& f) {
         return platform::ReplaceFileBytes(f.file("Names.qzv"), "new\r\n", true, platform::AtLink::WriteThrough);
       },
       "new\r\n"},
      {"RewriteThroughTmp",
       [](const TempProgramFolder& f) {
         return platform::RewriteThroughTmp(f.file("Names.qzv"), "new\r\n", true, platform::AtLink::WriteThrough);
       },
       "new\r\n"},
      {"AppendBytes", [](const TempProgramFolder& f) { return platform::AppendBytes(f.file("Names.qzv"), "new\r\n"); },
       "LINKED\r\nnew\r\n"},
      {"AppendBytes lasting",
       [](const TempProgramFolder& f) { return platform::AppendBytes(f.file("Names.qzv"), "new\r\n", true); },
       "LINKED\r\nnew\r\n"},
      {"MakeEmptyFile", [](const TempProgramFolder& f) { return platform::MakeEmptyFile(f.file("Names.qzv")); },
       "LINKED\r\n"},
      {"ReplaceFilesTogether",
       [](const TempProgramFolder& f) {
         f.write("Other.qzv", "other\r\n");
         const platform::FileSetResult r = platform::ReplaceFilesTogether(
             {{f.file("Other.qzv"), "new other\r\n", true}, {f.file("Names.qzv"), "new\r\n", true}},
             f.file(".Set.qzv"));
         if (!r.ok) {
           EXPECT_EQ(r.failed, f.file("Names.qzv"));
         }
         return r.ok;
       },
       "new\r\n"},
  };
  return writes;
}

// The names in a folder, in order.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

// A user's file kept elsewhere and linked into the folder, written by each
// writer that writes through links: the link stays as it was and the file
// at its end holds the new content with the permissions it had, with
// nothing left beside either. Where
// the link leads to no file, each fails with the error that names it, makes
// nothing at the link's end, and leaves the link, the folder and a set's
// other file as they were.
TEST(FilesLinks, AUsersFileKeptElsewhereIsWrittenThroughItsLinkAndNoneIsMadeWhereItLeadsNowhere) {
  for (const ThroughWrite& w : throughWrites()) {
    for (const LinkKind& kind : linkKinds()) {
      const std::string where = std::string(w.writer) + (kind.leadsToAFile ? " through " : " at ") + kind.what;
      TempProgramFolder folder;
      OutsideFolder out;
      kind.make(folder.file("Names.qzv"), out);
      // The user keeps the file private.
      if (kind.leadsToAFile) fs::permissions(out.file("notes.txt"), fs::perms::owner_read | fs::perms::owner_write);
      const fs::path link = fs::read_symlink(folder.file("Names.qzv"));
      const std::vector<std::string> outside = out.names();
      EXPECT_EQ(w.write(folder), kind.leadsToAFile) << where;
      ASSERT_TRUE(isLink(folder.file("Names.qzv"))) << where << ": the link was replaced";
      EXPECT_EQ(fs::read_symlink(folder.file("Names.qzv")), link) << where;
      EXPECT_EQ(out.names(), outside) << where;
      const bool set = fs::exists(folder.file("Other.qzv"));
      if (kind.leadsToAFile) {
        EXPECT_TRUE(isPlainFile(out.file("notes.txt"))) << where;
        EXPECT_EQ(out.read("notes.txt"), w.through) << where;
        EXPECT_EQ(fs::status(out.file("notes.txt")).permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << where;
        if (fs::exists(folder.file("NamesTmp.qzv"))) {
          EXPECT_TRUE(isPlainFile(folder.file("NamesTmp.qzv"))) << where;
        }
        if (set) {
          EXPECT_EQ(folder.read("Other.qzv"), "new other\r\n") << where;
        }
      } else {
        EXPECT_EQ(platform::LastFileError(), platform::kDanglingLinkError) << where;
        const std::vector<std::string> left = set ? std::vector<std::string>{"Names.qzv", "Other.qzv"}
                                                  : std::vector<std::string>{"Names.qzv"};
        EXPECT_EQ(namesIn(folder.path()), left) << where;
        if (set) {
          EXPECT_EQ(folder.read("Other.qzv"), "other\r\n") << where;
        }
      }
      EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty()) << where << ": " << testsupport::HiddenFilesIn(out.path()).front();
      EXPECT_TRUE(testsupport::HiddenFilesIn(folder.path()).empty()) << where << ": " << testsupport::HiddenFilesIn(folder.path()).front();
    }
  }
}

// An empty file is made where nothing stands; a file there is kept as it
// is (links: the table above).
TEST(FilesLinks, AnEmptyFileIsMadeOnlyWhereNothingStands) {
  TempProgramFolder folder;
  folder.write("Kept.qzv", "kept\r\n");
  EXPECT_TRUE(platform::MakeEmptyFile(folder.file("Kept.qzv")));
  EXPECT_EQ(folder.read("Kept.qzv"), "kept\r\n");
  EXPECT_TRUE(platform::MakeEmptyFile(folder.file("Made.qzv")));
  EXPECT_TRUE(isPlainFile(folder.file("Made.qzv")));
  EXPECT_EQ(platform::FileLength(folder.file("Made.qzv")), 0);
}
