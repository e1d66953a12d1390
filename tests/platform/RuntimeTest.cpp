#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <unistd.h>

#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "support/TempProgramFolder.h"

using namespace platform;

TEST(Numbers, ValReadsTheLeadingNumber) {
  struct Case { const char* text; double value; bool isNumber; };
  const Case cases[] = {
      {"12", 12, true},        {"  -3.5x", -3.5, true}, {"1 2", 12, true},
      {"\t4\n5", 45, true},    {"abc", 0, false},       {"", 0, false},
      {"-", 0, false},         {".5", 0.5, true},       {"1.2.3", 1.2, true},
      {"2E3", 2000, true},     {"2e-2", 0.02, true},    {"3E", 3, true},
      {"+7", 7, true},         {" 0 ", 0, true},        {"1D2", 100, true},
      {"45N5", 45, true},      {" 05.45 hr E", 5.45, true}, {"359.995", 359.995, true},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ValIfNumber(c.text).has_value(), c.isNumber) << '"' << c.text << '"';
  }
}

TEST(Numbers, NumberTextsCarryTheSignPosition) {
  EXPECT_EQ(StrInt(1), " 1");
  EXPECT_EQ(StrInt(-1), "-1");
  EXPECT_EQ(StrInt(0), " 0");
  EXPECT_EQ(FileNumber(1), " 1 ");
  EXPECT_EQ(FileNumber(-1), "-1 ");
  EXPECT_EQ(FileNumber(2026), " 2026 ");
  EXPECT_EQ(StrSingle(2.5f), " 2.5");
  EXPECT_EQ(StrSingle(0.5f), " .5");
  EXPECT_EQ(StrSingle(-0.25f), "-.25");
  EXPECT_EQ(StrSingle(123.456f), " 123.456");
  EXPECT_EQ(StrSingle(1.0f / 3.0f), " .3333333");
  EXPECT_EQ(StrSingle(359.99f), " 359.99");
  EXPECT_EQ(StrDouble(0.1), " .1");
  EXPECT_EQ(StrDouble(1e20), " 1E+20");
  EXPECT_EQ(StrDouble(0.00001), " 1E-05");
  EXPECT_EQ(FileNumberSingle(-5.75f), "-5.75 ");
  // What the writer writes, the reader reads back.
  for (float v : {0.0f, 1.5f, -0.125f, 359.995f, 12345.67f, -0.001f})
    EXPECT_FLOAT_EQ((float)Val(FileNumberSingle(v)), v) << v;
}

TEST(Numbers, RoundingRules) {
  struct Case { double x; double even; int sgn; };
  const Case cases[] = {
      {2.5, 2, 1},   {3.5, 4, 1},    {-2.5, -2, -1}, {-1.5, -2, -1},
      {0.5, 0, 1},   {1.49, 1, 1},   {0, 0, 0},      {-0.2, -0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.x), c.even) << c.x;
    EXPECT_EQ(Sgn(c.x), c.sgn) << c.x;
  }
  EXPECT_DOUBLE_EQ(RoundDecimals(1.25, 1), 1.2);
  EXPECT_DOUBLE_EQ(RoundDecimals(1.35, 1), 1.4);
}

// Numbers read from outside that no int holds: the checked conversions give
// nothing, the plain ones stay defined (NaN 0, the nearest end beyond range).
TEST(Numbers, ConversionsOfValuesNoIntHolds) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  const long long llMax = std::numeric_limits<long long>::max();
  struct Case { double x; std::optional<int> even, floor, fix; };
  const Case cases[] = {
      {2147483647.0, 2147483647, 2147483647, 2147483647},
      {2147483647.5, std::nullopt, 2147483647, 2147483647},  // rounds to 2^31
      {2147483648.0, std::nullopt, std::nullopt, std::nullopt},
      {-2147483648.0, -2147483647 - 1, -2147483647 - 1, -2147483647 - 1},
      {-2147483648.5, -2147483647 - 1, std::nullopt, -2147483647 - 1},
      {-2147483649.0, std::nullopt, std::nullopt, std::nullopt},
      {1e19, std::nullopt, std::nullopt, std::nullopt},
      {-1e19, std::nullopt, std::nullopt, std::nullopt},
      {1e22, std::nullopt, std::nullopt, std::nullopt},
      {inf, std::nullopt, std::nullopt, std::nullopt},
      {-inf, std::nullopt, std::nullopt, std::nullopt},
      {nan, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CIntIfHeld(c.x), c.even) << c.x;
    EXPECT_EQ(IntFloorIfHeld(c.x), c.floor) << c.x;
    EXPECT_EQ(FixIfHeld(c.x), c.fix) << c.x;
  }
  EXPECT_EQ(CIntHalfEven(1e19), llMax);
  EXPECT_EQ(CIntHalfEven(nan), 0);
  // Texts: a number no int holds reads as a text without one.
  struct TextCase { const char* text; int value; };
  const TextCase texts[] = {{"12.9", 12}, {"-12.9", -12}, {"abc", 0},
                            {"1234567890123456789012", 0}, {"1e19", 0}, {"-9e999", 0}, {"2147483647", 2147483647}};
  for (const auto& t : texts) EXPECT_EQ(ValInt(t.text), t.value) << t.text;
}

TEST(LineReader, ItemsFollowTheDataFileRules) {
  LineReader r("  abc\r\none,two\r\n\"a, quoted\" tail,next\r\n\r\n   \r\nlast");
  std::vector<std::string> items = r.readAllItems();
  std::vector<std::string> expected = {"abc", "one", "two", "a, quoted", "next", "", "", "last"};
  EXPECT_EQ(items, expected);
}

TEST(LineReader, WholeLinesKeepBlanksAndCommas) {
  LineReader r(" a, b \r\nc\nd\r\r\n");
  std::vector<std::string> expected = {" a, b ", "c", "d", ""};
  EXPECT_EQ(r.readAllLines(), expected);
}

// A line ends at CR LF, CR or LF, whichever kind the file (or a line of
// it) has; its lines seen in the bytes are the same lines.
TEST(LineReader, LinesEndAtEveryKindOfLineEnd) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\nc", {"a", "b", "c"}},
      {"a\rb\rc\r", {"a", "b", "c"}},
      {"a\n\r\nb\r\rc\n\nd", {"a", "", "b", "", "c", "", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"long line one\nx\r\ny\rlast", {"long line one", "x", "y", "last"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineReader(c.bytes).readAllLines(), c.lines) << c.bytes;
    LineReader seen(c.bytes);
    const std::vector<std::string_view> views = seen.readAllLineViews();
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.lines) << c.bytes;
  }
}

TEST(LineReader, EndOfFileLeavesTheValueAlone) {
  LineReader r(" 7 \r\n");
  std::string s;
  EXPECT_TRUE(r.readItem(s));
  EXPECT_EQ(s, "7 ");
  s = "kept";
  EXPECT_FALSE(r.readItem(s));
  EXPECT_EQ(s, "kept");
}

TEST(Files, MissingFileReadsEmpty) {
  testsupport::TempProgramFolder folder;
  EXPECT_EQ(ReadAllBytes(DataPath("Nothing.qzv")), "");
  EXPECT_TRUE(LineReader::FromFile(DataPath("Nothing.qzv")).atEnd());
  EXPECT_EQ(FileLength(DataPath("Nothing.qzv")), -1);
  EXPECT_FALSE(FileExists(DataPath("Nothing.qzv")));
  EXPECT_TRUE(DeleteFile(DataPath("Nothing.qzv")));
}

TEST(Files, RewriteGoesThroughTheTmpCopyAndKeepsIt) {
  testsupport::TempProgramFolder folder;
  EXPECT_EQ(TmpPathFor(DataPath("Names.qzv")), DataPath("NamesTmp.qzv"));
  folder.write("Names.qzv", "old\r\n");
  LineWriter w;
  w.text("Ann Example").number(1).numberSingle(-2.5f).emptyLine();
  ASSERT_TRUE(RewriteThroughTmp(DataPath("Names.qzv"), w.bytes()));
  EXPECT_EQ(folder.read("Names.qzv"), "Ann Example\r\n 1 \r\n-2.5 \r\n\r\n");
  EXPECT_EQ(folder.read("NamesTmp.qzv"), folder.read("Names.qzv"));
  ASSERT_TRUE(AppendBytes(DataPath("Names.qzv"), "more\r\n"));
  EXPECT_EQ(FileLength(DataPath("Names.qzv")), 33);
}

TEST(Files, RewriteIntoAnUnwritableFolderChangesNothing) {
  EXPECT_FALSE(RewriteThroughTmp("/nonexistent-folder/Names.qzv", "x"));
  EXPECT_FALSE(WriteAllBytes("/nonexistent-folder/Names.qzv", "x"));
}

TEST(Files, ARequestFileIsANewFileEachTime) {
  testsupport::TempProgramFolder folder;
  folder.write("Request.qzv", "a longer earlier request\r\n");
  ASSERT_TRUE(WriteRequestFile(DataPath("Request.qzv"), "x\r\n"));
  EXPECT_EQ(folder.read("Request.qzv"), "x\r\n");
  ASSERT_TRUE(WriteRequestFile(DataPath("Fresh.qzv"), "\r\n"));
  EXPECT_EQ(folder.read("Fresh.qzv"), "\r\n");
  // A request file linked elsewhere is replaced, never written through.
  folder.write("Elsewhere.qzv", "kept");
  std::filesystem::create_symlink(DataPath("Elsewhere.qzv"), DataPath("Linked.qzv"));
  ASSERT_TRUE(WriteRequestFile(DataPath("Linked.qzv"), "y\r\n"));
  EXPECT_EQ(folder.read("Elsewhere.qzv"), "kept");
  EXPECT_EQ(folder.read("Linked.qzv"), "y\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(DataPath("Linked.qzv")));
  EXPECT_FALSE(WriteRequestFile("/nonexistent-folder/Request.qzv", "x"));
}

namespace {
// Whether the file's data still waits for the system's delayed write-back
// (the file system has not yet given it a place on the disk); nothing where
// the file system does not say (no extent map, or data kept in the inode).
std::optional<bool> WaitsForWriteBack(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  alignas(fiemap) char buffer[sizeof(fiemap) + 4 * sizeof(fiemap_extent)] = {};
  auto* map = reinterpret_cast<fiemap*>(buffer);
  map->fm_length = FIEMAP_MAX_OFFSET;
  map->fm_extent_count = 4;
  const bool read = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0;
  ::close(fd);
  if (!read || map->fm_mapped_extents == 0 || (map->fm_extents[0].fe_flags & FIEMAP_EXTENT_DATA_INLINE))
    return std::nullopt;
  return (map->fm_extents[0].fe_flags & FIEMAP_EXTENT_DELALLOC) != 0;
}
}  // namespace

// The pack requests are written twice for every month a calendar asks for,
// twelve months for the year overview: each is left to the system's own
// write-back, never pushed to the disk at its close, which would cost
// milliseconds a request has no need of. (ext4 pushes a file at its close
// once it was cut to nothing, even one that was empty.) The write-back may
// take a file at any moment, so a few writes are looked at: on the fault
// none of them waits.
TEST(Files, ARequestFileIsNotPushedToTheDiskAtItsClose) {
  testsupport::TempProgramFolder folder;
  folder.write("Probe.qzv", "x\r\n");
  if (!WaitsForWriteBack(DataPath("Probe.qzv")))
    GTEST_SKIP() << "the folder's file system does not tell where a file's data waits";
  // What writes the file, and the file it writes.
  struct Row {
    const char* what;
    const char* file;
    std::function<bool()> write;
  } rows[] = {
      {"a request over the earlier one", "EphSel.qzv",
       [] { return WriteRequestFile(DataPath("EphSel.qzv"), "M2007-10.EPC\r\n"); }},
      {"a request emptied", "EphSel.qzv", [] { return WriteRequestFile(DataPath("EphSel.qzv"), "\r\n"); }},
      {"a new file", "New.qzv",
       [] { return DeleteFile(DataPath("New.qzv")) && WriteAllBytes(DataPath("New.qzv"), "M2007-10.EPC\r\n"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int waiting = 0;
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(row.write());
      if (WaitsForWriteBack(DataPath(row.file)).value_or(false)) ++waiting;
    }
    EXPECT_GT(waiting, 0) << "every write was pushed to the disk at its close";
  }
}

TEST(Files, FoldersCopiesAndDeletes) {
  testsupport::TempProgramFolder folder;
  ASSERT_TRUE(MakeFolder(DataPath("NameImages")));
  folder.write("a.qzv", "abc");
  ASSERT_TRUE(CopyFileOver(DataPath("a.qzv"), DataPath("NameImages") / "b.qzv"));
  EXPECT_EQ(ReadAllBytes(DataPath("NameImages") / "b.qzv"), "abc");
  EXPECT_FALSE(CopyFileOver(DataPath("missing.qzv"), DataPath("c.qzv")));
  EXPECT_TRUE(DeleteFile(DataPath("a.qzv")));
  EXPECT_FALSE(FileExists(DataPath("a.qzv")));
}

TEST(Texts, Cp1252RoundTripsAndTrims) {
  std::string bytes = "Caf\xE9 \x80 \x93";
  EXPECT_EQ(Cp1252ToUtf8(bytes), "Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(bytes)), bytes);
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim(" a  "), " a");
  EXPECT_TRUE(EqualsIgnoreCase("Items.QZV", "items.qzv"));
}

TEST(Dates, CalendarRules) {
  EXPECT_EQ(Weekday(2026, 12, 12), 7);  // a Saturday
  EXPECT_EQ(Weekday(2007, 3, 5), 2);    // a Monday
  EXPECT_EQ(Weekday(1900, 1, 1), 2);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
  EXPECT_EQ(DateSerial(1899, 12, 30), 0);
  EXPECT_EQ(DateSerial(1900, 1, 1), 2);
  DateParts d = AddDays({1900, 1, 1}, -1);
  EXPECT_EQ(d.year, 1899);
  EXPECT_EQ(d.month, 12);
  EXPECT_EQ(d.day, 31);
  d = AddDays({2024, 2, 28}, 1);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  DateParts t = Today();
  EXPECT_GE(t.year, 2000);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, DaysInMonth(t.year, t.month));
  double a = MonotonicSeconds();
  EXPECT_GE(MonotonicSeconds(), a);
}

// A path shown in a box keeps its bytes: UTF-8 as it stands, and a byte
// that begins no UTF-8 character (a name written by another program in
// Windows-1252) shown as that code page's character, never dropped.
TEST(Texts, APathIsShownByItsOwnBytes) {
  const struct {
    const char* bytes;
    const char* shown;
  } rows[] = {
      {"/tmp/D/cal.jpg", "/tmp/D/cal.jpg"},
      {"/tmp/Photos-\xC3\xA9t\xC3\xA9/cal.jpg", "/tmp/Photos-\xC3\xA9t\xC3\xA9/cal.jpg"},
      {"/tmp/\xE6\x97\xA5\xE6\x9C\xAC/a", "/tmp/\xE6\x97\xA5\xE6\x9C\xAC/a"},
      {"/tmp/ete-\xE9t\xE9.jpg", "/tmp/ete-\xC3\xA9t\xC3\xA9.jpg"},
      {"/tmp/cut-\xC3", "/tmp/cut-\xC3\x83"},
  };
  for (const auto& r : rows) EXPECT_EQ(platform::PathShown(r.bytes), r.shown) << r.bytes;
}
