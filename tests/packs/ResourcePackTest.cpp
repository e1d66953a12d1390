// The resource pack run in a temporary program folder. The fixture pack is
// JyxRes's own program with small fixture resources; the enciphered ones were
// enciphered by the build from tests/packs/fixture_JyxRes/enciphered.
#include <gtest/gtest.h>

#include <cstdlib>

#include "packs/ClsRC.h"
#include "packs/PackFixtures.h"
#include "packs/PackProtocol.h"
#include "platform/runtime/Files.h"

using packtest::FolderFiles;
using Files = std::set<std::string>;

namespace {
// Expected contents, read from the fixture sources. Files under "enciphered/" are the plain bytes
// there, so they compare directly with what the pack deciphers.
std::string fixture(const std::string& relative) {
  return platform::ReadAllBytes(std::filesystem::path(JYX_FIXTURE_DIR) / relative);
}

// Each test gets a new folder holding the fixture pack, with no gate file. A test that expects
// output has to open the gate before its first request.
class ResourcePack : public ::testing::Test {
 protected:
  void SetUp() override { packtest::LinkProgramAs(folder, JYX_FIXTURE_JYXRES, "JyxRes"); }
  // Writes the request file and runs the pack to its end, so results can be read straight
  // afterwards. Exit status 0 is demanded even when nothing is served, as with a closed gate or
  // unknown names.
  void request(const std::string& lines) {
    folder.write("ResSel.qzv", lines);
    ASSERT_EQ(std::system(("\"" + folder.file("JyxRes").string() + "\"").c_str()), 0);
  }
  testsupport::TempProgramFolder folder;
};
}  // namespace

TEST_F(ResourcePack, ClosedGateWritesNothing) {
  const std::string req = "Items.qzv\r\nCRC-Texture-001.jpg\r\n";
  // The missing gate has to come first, because the file written for a later case stays in the
  // folder.
  for (const char* gate : {static_cast<const char*>(nullptr), "", "0\r\n"}) {
    if (gate) folder.write("CheckMain.qzv", gate);
    folder.write("Texture-001.jpg", "earlier");
    request(req);
    Files expected{"ResSel.qzv", "Texture-001.jpg"};
    if (gate) expected.insert("CheckMain.qzv");
    EXPECT_EQ(FolderFiles(folder), expected) << (gate ? gate : "(missing)");
    EXPECT_EQ(folder.read("Texture-001.jpg"), "earlier");
    EXPECT_EQ(folder.read("ResSel.qzv"), req);
  }
}

// Resources are found whatever the letter case, but the file is written in the case the request
// used. The expected set holds both "texture-001.JPG" and "Texture-001.jpg", so the test needs a
// file system that tells them apart.
TEST_F(ResourcePack, WritesExactlyTheRequestedFilesDecipheredInTheRequestsLetterCase) {
  packtest::OpenGate(folder);
  folder.write("Texture-001.jpg", std::string(5000, 'z'));  // an older, longer file
  // Besides letter case, these lines cover trailing spaces, the same name asked for twice, and two
  // names the pack doesn't carry, which are passed over without stopping the run.
  request(
      "items.QZV\r\n"
      "CRC-texture-001.JPG\r\n"
      "CRC-chartwheel07.jpg   \r\n"
      "ZC01.gif\r\n"
      "CRC-SolDstPerUsa.qzv\r\n"
      "CRC-SolDstPerUsa.qzv\r\n"
      "No-Such-Resource.qzv\r\n"
      "CRC-No-Such-Picture.jpg\r\n");
  // The exact set also shows that no file is left under a "CRC-" name once its deciphered copy is
  // written.
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv", "items.QZV", "texture-001.JPG",
                                        "Texture-001.jpg", "chartwheel07.jpg", "ZC01.gif", "SolDstPerUsa.qzv"}));
  EXPECT_EQ(folder.read("items.QZV"), fixture("Items.qzv"));
  EXPECT_EQ(folder.read("ZC01.gif"), fixture("ZC01.gif"));
  EXPECT_EQ(folder.read("texture-001.JPG"), fixture("enciphered/Texture-001.jpg"));
  EXPECT_EQ(folder.read("chartwheel07.jpg"), fixture("enciphered/chartwheel07.jpg"));
  EXPECT_EQ(folder.read("SolDstPerUsa.qzv"), fixture("enciphered/SolDstPerUsa.qzv"));
  EXPECT_EQ(folder.read("Texture-001.jpg"), std::string(5000, 'z'));  // another name: untouched here

  request("CRC-Texture-001.jpg\r\n");  // replaces the older, longer file whole
  EXPECT_EQ(folder.read("Texture-001.jpg"), fixture("enciphered/Texture-001.jpg"));
}

TEST_F(ResourcePack, LowerCaseCrcIsAPlainNameAndGivesTheStoredBytes) {
  packtest::OpenGate(folder);
  request("crc-Texture-001.jpg\r\n");
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv", "crc-Texture-001.jpg"}));
  const std::string plain = fixture("enciphered/Texture-001.jpg");
  std::vector<std::uint8_t> stored(plain.begin(), plain.end());
  jyx::clsRC rc;
  // The cipher is symmetric, so enciphering the plain fixture with the pack's key rebuilds the
  // stored bytes to compare with.
  rc.EByte(stored, std::string(jyx::kResourceKey));
  EXPECT_EQ(folder.read("crc-Texture-001.jpg"), std::string(stored.begin(), stored.end()));
}

TEST_F(ResourcePack, EmptyFirstLineAndUnsafeNamesWriteNothing) {
  packtest::OpenGate(folder);
  // A blank first line ends the request, so the two valid names after it must not be produced.
  request("\r\nItems.qzv\r\nCRC-Texture-001.jpg\r\n");
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv"}));

  const auto outside = folder.path().parent_path();
  // Covers a climb to the parent folder, the same behind the prefix, a prefix with no name after
  // it, and an absolute path. The absolute one points into the pack's own folder and is refused
  // all the same.
  request("../Items.qzv\r\nCRC-../Texture-001.jpg\r\nCRC-\r\n" + folder.path().string() + "/Items.qzv\r\n");
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv"}));
  // The folder listing can't show a file written one level up, so the parent is checked
  // separately.
  EXPECT_FALSE(platform::FileExists(outside / "Items.qzv"));
  EXPECT_FALSE(platform::FileExists(outside / "Texture-001.jpg"));
}

TEST_F(ResourcePack, RealPackServesEveryFileItCarries) {
  // The shipped pack: each file of resources/JyxRes comes back under its name,
  // and each plain file dropped into resources/JyxRes/enciphered comes back,
  // asked for as "CRC-<name>", byte for byte.
  testsupport::TempProgramFolder real;
  // A second folder is needed because the fixture's own already holds the small test pack under
  // the name JyxRes.
  real.linkProgram("JyxRes");
  packtest::OpenGate(real);
  const std::filesystem::path source = std::filesystem::path(JYX_SOURCE_DIR) / "resources/JyxRes";
  std::vector<std::pair<std::string, std::filesystem::path>> wanted;  // request, plain file
  if (std::filesystem::is_directory(source))
    for (const auto& e : std::filesystem::recursive_directory_iterator(source)) {
      const std::string name = e.path().filename().string();
      if (!e.is_regular_file() || name == "README.md" || name == ".gitkeep") continue;
      // The directory a file lies in decides how it is asked for: one directly under "enciphered"
      // gets the "CRC-" prefix, the others keep their bare name.
      const bool enciphered = e.path().parent_path().filename() == "enciphered";
      wanted.emplace_back(enciphered ? "CRC-" + name : name, e.path());
    }
  if (wanted.empty()) GTEST_SKIP() << "the shipped pack carries no resources yet";
  std::string req;
  // Everything goes into one request, so a single run has to serve the whole pack.
  for (const auto& w : wanted) req += w.first + "\r\n";
  real.write("ResSel.qzv", req);
  ASSERT_EQ(std::system(("\"" + real.file("JyxRes").string() + "\"").c_str()), 0);
  for (const auto& w : wanted) {
    EXPECT_EQ(real.read(jyx::ProducedFileName(w.first)), platform::ReadAllBytes(w.second)) << w.first;
    // The copy staged under the requested name must be gone after the run.
    if (jyx::IsEncipheredName(w.first)) { EXPECT_FALSE(platform::FileExists(real.file(w.first))) << w.first; }
  }
}

// Two packs serving one folder at once: each deciphers from a scratch copy
// of its own, so neither reads what the other is replacing or deleting, and
// the produced file is always the whole resource.
TEST_F(ResourcePack, TwoPacksAtOnceNeverProduceACutFile) {
  packtest::OpenGate(folder);
  folder.write("ResSel.qzv", "CRC-Texture-001.jpg\r\nCRC-chartwheel07.jpg\r\nCRC-SolDstPerUsa.qzv\r\n");
  const std::string pack = "\"" + folder.file("JyxRes").string() + "\"";
  for (int round = 0; round < 25; ++round) {
    // The shell starts three packs in the background, and wait holds it until all have ended;
    // without it the reads below could meet files still being written. A bare wait returns 0
    // whatever the packs returned, so the comparisons below are what judges their work.
    ASSERT_EQ(std::system(("(" + pack + " & " + pack + " & " + pack + " & wait)").c_str()), 0);
    // From the second round on, the packs replace files that are already there, so replacing is
    // tried as well as creating.
    EXPECT_EQ(folder.read("Texture-001.jpg"), fixture("enciphered/Texture-001.jpg")) << "round " << round;
    EXPECT_EQ(folder.read("chartwheel07.jpg"), fixture("enciphered/chartwheel07.jpg")) << "round " << round;
    EXPECT_EQ(folder.read("SolDstPerUsa.qzv"), fixture("enciphered/SolDstPerUsa.qzv")) << "round " << round;
  }
  // After 25 rounds no scratch copy of any of the packs may remain, nor a file under a "CRC-"
  // name.
  EXPECT_EQ(FolderFiles(folder), (Files{"CheckMain.qzv", "ResSel.qzv", "Texture-001.jpg", "chartwheel07.jpg",
                                        "SolDstPerUsa.qzv"}));
}
