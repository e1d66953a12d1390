// A produced file of either pack is written beside its place and renamed over
// it: a symbolic link already standing there (to a file outside the program
// folder, or to nothing yet) is replaced, never written through.
#include <gtest/gtest.h>

#include <cstdlib>

#include "packs/PackFixtures.h"
#include "platform/runtime/Files.h"

namespace fs = std::filesystem;

TEST(ProducedFiles, ALinkInThePlaceIsReplacedNotFollowed) {
  const struct {
    const char* program;  // the pack run
    const char* link;     // the name the link stands under
    const char* request;  // request file and its text
    const char* requestText;
    bool targetExists;  // the link leads to an existing file outside, or to none
    bool linkReplaced;  // the pack produces a file under the link's name
  } cases[] = {
      {"JyxRes", "Items.qzv", "ResSel.qzv", "Items.qzv\r\n", true, true},
      {"JyxRes", "Items.qzv", "ResSel.qzv", "Items.qzv\r\n", false, true},
      {"JyxRes", "Texture-001.jpg", "ResSel.qzv", "CRC-Texture-001.jpg\r\n", true, true},
      {"JyxRes", "Texture-001.jpg", "ResSel.qzv", "CRC-Texture-001.jpg\r\n", false, true},
      // The enciphered bytes are staged under the requested name first.
      {"JyxRes", "CRC-Texture-001.jpg", "ResSel.qzv", "CRC-Texture-001.jpg\r\n", true, false},
      {"JyxEph", "Eph-Range.qzv", "Eph-Range-Extract.qzv", "1\r\n", true, true},
      {"JyxEph", "Eph-Range-Extract.qzv", "EphSel.qzv", "", true, true},
      {"JyxEph", "M2000-01.EPC", "EphSel.qzv", "M2000-01.EPC\r\n", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.link + (c.targetExists ? " (to a file)" : " (dangling)"));
    testsupport::TempProgramFolder outside;
    testsupport::TempProgramFolder folder;
    if (std::string(c.program) == "JyxRes")
      packtest::LinkProgramAs(folder, JYX_FIXTURE_JYXRES, "JyxRes");
    else
      folder.linkProgram("JyxEph");
    packtest::OpenGate(folder);
    const fs::path target = outside.file("victim");
    if (c.targetExists) outside.write("victim", "outside");
    if (std::string(c.link) == "Eph-Range-Extract.qzv") {
      // The mode file is itself the link: range mode reads "1" through it.
      outside.write("victim", "1\r\n");
    } else if (std::string(c.request) == "EphSel.qzv") {
      folder.write("Eph-Range-Extract.qzv", "2\r\n");
    }
    fs::create_symlink(target, folder.file(c.link));
    if (*c.requestText) folder.write(c.request, c.requestText);
    ASSERT_EQ(std::system(("\"" + folder.file(c.program).string() + "\"").c_str()), 0);

    const std::string before = std::string(c.link) == "Eph-Range-Extract.qzv" ? "1\r\n" : "outside";
    if (c.targetExists || std::string(c.link) == "Eph-Range-Extract.qzv")
      EXPECT_EQ(outside.read("victim"), before);
    else
      EXPECT_FALSE(fs::exists(target));
    if (c.linkReplaced) {
      EXPECT_FALSE(fs::is_symlink(folder.file(c.link)));
      EXPECT_TRUE(fs::is_regular_file(folder.file(c.link)));
    }
    for (const auto& e : fs::directory_iterator(folder.path()))
      EXPECT_NE(e.path().filename().string()[0], '.') << "scratch file left: " << e.path();
  }
}
