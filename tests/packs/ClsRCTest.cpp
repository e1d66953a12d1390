/*
 * Checks the cipher class against published RC4 results, then its key handling, its progress
 * values and its file decipher call. Enciphering and deciphering are one operation, so the tests
 * get cipher text from EByte and turn it back with DByte or DFile. A keyed object keeps its key
 * and scheduled table between calls, which is why most cases build a fresh clsRC and a few reuse
 * one on purpose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "packs/ClsRC.h"
#include "platform/runtime/AppError.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using jyx::clsRC;

namespace {
std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }
// Two lower-case digits per byte, high half first, so 0x0a gives "0a" and the result can be
// compared with the vectors as text.
std::string hex(const std::vector<std::uint8_t>& v) {
  static const char* h = "0123456789abcdef";
  std::string s;
  for (auto b : v) s += h[b >> 4], s += h[b & 15];
  return s;
}
// Returns the progress values in the order they were raised while n bytes were enciphered. The
// byte value and the key play no part in the expectations; only the length varies.
std::vector<int> progressOf(std::size_t n) {
  clsRC rc;
  std::vector<int> seen;
  rc.Progress = [&](int p) { seen.push_back(p); };
  std::vector<std::uint8_t> data(n, 0x41);
  rc.EByte(data, "Key");
  return seen;
}
}  // namespace

TEST(ClsRC, PublishedRc4Vectors) {
  struct { const char* key; const char* plain; const char* cipher; } cases[] = {
      {"Key", "Plaintext", "bbf316e8d940af0ad3"},
      {"Wiki", "pedia", "1021bf0420"},
      {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
  };
  for (const auto& c : cases) {
    clsRC rc;
    auto data = bytesOf(c.plain);
    rc.EByte(data, c.key);
    EXPECT_EQ(hex(data), c.cipher) << c.key;
    rc.DByte(data, c.key);  // the same operation gives the plain bytes back
    EXPECT_EQ(std::string(data.begin(), data.end()), c.plain);
  }
}

TEST(ClsRC, EveryRunStartsFromTheScheduledTable) {
  clsRC rc;
  auto a = bytesOf("Plaintext"), b = bytesOf("Plaintext");
  rc.EByte(a, "Key");
  // Had the first run left its permuted table or its indexes behind, this second run would get
  // other key bytes and b would differ from a.
  rc.EByte(b, "");  // an empty key keeps the key set before
  EXPECT_EQ(a, b);
  EXPECT_EQ(hex(b), "bbf316e8d940af0ad3");
}

TEST(ClsRC, KeyTableOnlyChangesWithTheKeyText) {
  clsRC rc;
  for (auto v : rc.keyTable()) ASSERT_EQ(v, 0);
  auto data = bytesOf("unchanged");
  rc.EByte(data, "");  // never keyed: all-zero table, bytes stay
  EXPECT_EQ(std::string(data.begin(), data.end()), "unchanged");
  rc.Key("");  // equal to the stored empty text: nothing happens
  for (auto v : rc.keyTable()) ASSERT_EQ(v, 0);

  rc.Key("K");  // one character feeds every step of the schedule
  auto table = rc.keyTable();
  std::array<std::int16_t, 256> s{};
  for (int i = 0; i < 256; ++i) s[i] = std::int16_t(i);
  // The RC4 key schedule worked out independently of the class. 'K' is 75, so j runs 75, 151, 228
  // and then 306 % 256 = 50.
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + 'K') % 256;
    std::swap(s[i], s[j]);
  }
  EXPECT_EQ(table, s);
  rc.Key("k");  // letter case counts
  EXPECT_NE(rc.keyTable(), table);
}

TEST(ClsRC, ProgressSteps) {
  EXPECT_EQ(progressOf(0), (std::vector<int>{100}));
  EXPECT_EQ(progressOf(1), (std::vector<int>{0, 100}));
  // With three bytes the positions 0, 1 and 2 give 0, 33 and 66 in whole percent, and the closing
  // 100 follows.
  EXPECT_EQ(progressOf(3), (std::vector<int>{0, 33, 66, 100}));
  EXPECT_EQ(progressOf(10), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  std::vector<int> every;
  for (int p = 0; p <= 100; ++p) every.push_back(p);
  EXPECT_EQ(progressOf(1000), every);
  // Each next step lies one position past the next percent, so 100 bytes
  // raise every second percent.
  auto hundred = progressOf(100);
  ASSERT_GE(hundred.size(), 4u);
  EXPECT_EQ((std::vector<int>(hundred.begin(), hundred.begin() + 4)), (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(hundred.back(), 100);
  EXPECT_LE(hundred.size(), 52u);
  // However long the data, no more than one call per whole percent from 0 to 100 is accepted.
  EXPECT_LE(progressOf(123457).size(), 101u);
}

TEST(ClsRC, DFileReplacesTheDestinationWholeAndRaisesProgress) {
  testsupport::TempProgramFolder folder;
  const std::string plain = "2007,3,2,11,1\r\n";
  clsRC enc;
  auto data = bytesOf(plain);
  enc.EByte(data, "KPWM3TQZ47HNVJ318862");
  folder.write("CRC-Table.qzv", std::string(data.begin(), data.end()));
  folder.write("Table.qzv", std::string(500, 'x'));  // older and longer

  clsRC rc;
  std::vector<int> seen;
  rc.Progress = [&](int p) { seen.push_back(p); };
  rc.DFile(folder.file("CRC-Table.qzv").string(), folder.file("Table.qzv").string(), "KPWM3TQZ47HNVJ318862");
  EXPECT_EQ(folder.read("Table.qzv"), plain);
  EXPECT_TRUE(platform::FileExists(folder.file("CRC-Table.qzv")));  // the source stays
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 100);

  folder.write("Empty", "");
  // An empty source must still leave a destination file, now empty, in place of the text
  // deciphered above.
  rc.DFile(folder.file("Empty").string(), folder.file("Table.qzv").string(), "");
  EXPECT_TRUE(platform::FileExists(folder.file("Table.qzv")));
  EXPECT_EQ(folder.read("Table.qzv"), "");
}

TEST(ClsRC, DFileWithoutSourceRaisesAndTouchesNothing) {
  testsupport::TempProgramFolder folder;
  folder.write("Keep.qzv", "old");
  clsRC rc;
  // Caught by hand so that number and description can both be compared; FAIL leaves the test at
  // once if nothing is thrown.
  try {
    rc.DFile(folder.file("Missing").string(), folder.file("Keep.qzv").string(), "K");
    FAIL() << "no error raised";
  } catch (const platform::AppError& e) {
    EXPECT_EQ(e.number(), -2147221504);
    EXPECT_EQ(e.description(), "Error in Skipjack EFile procedure (Source file does not exist).");
  }
  EXPECT_EQ(folder.read("Keep.qzv"), "old");
}
