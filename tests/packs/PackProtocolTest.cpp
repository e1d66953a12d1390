/*
 * Pins down the rules a pack applies before it serves anything: how a requested name maps to the
 * produced one, which names may be served, and when the gate file lets it work. The name rules are
 * tested on plain strings, the gate on a real file in a temporary folder.
 */
#include <gtest/gtest.h>

#include "packs/PackProtocol.h"
#include "support/TempProgramFolder.h"

using namespace jyx;

TEST(PackProtocol, ProducedNames) {
  struct { const char* requested; bool enciphered; const char* produced; } cases[] = {
      {"CRC-Texture-001.jpg", true, "Texture-001.jpg"},
      {"CRC-Texture-001.jpg   ", true, "Texture-001.jpg"},
      {"CRC-  Star-001.jpg", true, "Star-001.jpg"},
      {"CRCXzodiac05.jpg", true, "zodiac05.jpg"},  // any fourth character goes
      {"crc-Texture-001.jpg", false, "crc-Texture-001.jpg"},
      {"Items.qzv", false, "Items.qzv"},
      {"CRC", true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsEncipheredName(c.requested), c.enciphered) << c.requested;
    EXPECT_EQ(ProducedFileName(c.requested), c.produced) << c.requested;
  }
}

// A prefixed name is judged by what it produces as well: "CRC-   " leaves an empty name and
// "CRC-../x" a path. Two dots in a row are refused even inside a name, as in "x..y", while "a.b.c"
// passes.
TEST(PackProtocol, NamesThatCouldLeaveTheFolderAreRefused) {
  for (const char* ok : {"Items.qzv", "CRC-Texture-001.jpg", "M2005-03.EPC", "a.b.c"})
    EXPECT_TRUE(IsServableName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "../Items.qzv", "sub/Items.qzv", "/etc/passwd", "..\\x", "a\\b",
                          "CRC-../x", "CRC-", "CRC-   ", "CRC-..", "x..y"})
    EXPECT_FALSE(IsServableName(bad)) << bad;
}

TEST(PackProtocol, Gate) {
  testsupport::TempProgramFolder folder;
  EXPECT_FALSE(GateOpen(folder.path()));  // missing
  // The first field counts as text, not as a number: "  0,1" is closed but "01" is open. An empty
  // file is closed, yet a file holding one blank line is open.
  struct { const char* content; bool open; } cases[] = {
      {"", false}, {"0\r\n", false}, {"0", false}, {"  0,1\r\n", false},
      {"1\r\n", true}, {"\r\n", true}, {"01\r\n", true},
  };
  for (const auto& c : cases) {
    folder.write("CheckMain.qzv", c.content);
    EXPECT_EQ(GateOpen(folder.path()), c.open) << '"' << c.content << '"';
  }
}
