// The item-list generator: it reproduces the committed files and refuses
// sources that would make a faulty list.
#include <gtest/gtest.h>

#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"
#include "tools/items/ItemsGenerator.h"

using namespace jyx::itemsgen;

namespace {

const std::filesystem::path kSource = JYX_SOURCE_DIR;

// A lists folder with one item in each list source, "Items A - Z" empty.
void WriteMinimalSources(const testsupport::TempProgramFolder& folder) {
  // Counts only the sources that have a file, so the texts pair with those sources in the order of
  // ListSources. A new source with a file needs a text added at its place in the array.
  int n = 0;
  for (const ListSource& source : ListSources()) {
    if (source.file.empty()) continue;
    const char* items[] = {"", "05 Adventure\n", "01 Energy Self\n", "03 Letters\n", "04 Ring\n", "07 Lawyer\n",
                           "03 Reading\n", "07 Law\n", "04 Apples\n", "05 Red\n", "01 Diamond\n", "01 Heart\n"};
    folder.write(source.file, items[n++]);
  }
}

}  // namespace

TEST(ItemsGenerator, ReproducesTheCommittedFiles) {
  const auto generated = GenerateItemsFile(kSource / "tools" / "items" / "lists");
  ASSERT_EQ(generated.error, "");
  const auto resources = kSource / "resources" / "JyxRes";
  EXPECT_EQ(generated.bytes, platform::ReadAllBytes(resources / "Items.qzv"))
      << "run `ninja items_regen` after changing tools/items/lists";
  // Both committed copies hold the same bytes, so both have to be replaced when the lists change.
  EXPECT_EQ(generated.bytes, platform::ReadAllBytes(resources / "enciphered" / "SolItems.qzv"));
}

TEST(ItemsGenerator, BuildsTheCatalogueSortedWithMarkedBlanks) {
  testsupport::TempProgramFolder folder;
  WriteMinimalSources(folder);
  // The comment and the empty line must vanish, and the two items stand out of order to show that
  // sorting goes by name, not by category number.
  folder.write("01-items-a-z.txt", "# only here\n09 zebra crossing\n\n04 Beauty\n");
  // The "|" marks where a name ends, so the blank before it is kept in Basic Items but dropped in
  // Items A - Z. Trailing blanks without the mark, as after Energy Self, are cut.
  folder.write("03-basic-items.txt", "06 Knowledge Enhancement |\n01 Energy Self   \n");
  const auto generated = GenerateItemsFile(folder.path());
  ASSERT_EQ(generated.error, "");
  // The first block names the lists, then each list has a block of its own closed by dashes.
  // Behavior and Traits get empty blocks but are not named at the top. Items A - Z gathers the
  // items of the other lists together with those of its own file.
  const std::string expected =
      "Items A - Z\r\nPopular Items\r\nBasic Items\r\nMiscellaneous \r\nAccessories\r\nServices\r\nActivities\r\n"
      "Subjects\r\nFood\r\nColors\r\nPrecious Stones\r\nAnatomy  \r\n-----\r\n"
      "Items A - Z\r\n05 Adventure\r\n04 Apples\r\n04 Beauty\r\n01 Diamond\r\n01 Energy Self\r\n01 Heart\r\n"
      "06 Knowledge Enhancement\r\n07 Law\r\n07 Lawyer\r\n03 Letters\r\n03 Reading\r\n05 Red\r\n04 Ring\r\n"
      "09 zebra crossing\r\n-----\r\n"
      "Popular Items\r\n05 Adventure\r\n-----\r\n"
      "Basic Items\r\n01 Energy Self\r\n06 Knowledge Enhancement \r\n-----\r\n"
      "Miscellaneous \r\n03 Letters\r\n-----\r\nAccessories\r\n04 Ring\r\n-----\r\nServices\r\n07 Lawyer\r\n-----\r\n"
      "Activities\r\n03 Reading\r\n-----\r\nSubjects\r\n07 Law\r\n-----\r\nFood\r\n04 Apples\r\n-----\r\n"
      "Colors\r\n05 Red\r\n-----\r\nPrecious Stones\r\n01 Diamond\r\n-----\r\nAnatomy  \r\n01 Heart\r\n-----\r\n"
      "Behavior\r\n-----\r\nTraits\r\n-----\r\n";
  EXPECT_EQ(generated.bytes, expected);
}

TEST(ItemsGenerator, RefusesFaultySources) {
  struct Case {
    const char* file;
    const char* text;
    // A part of the expected message, so the rest of its wording may change freely.
    const char* why;
  };
  // Names are compared without regard to case, so "03 pens" repeats "03 Pens". One name may not
  // carry two categories in different lists, and the file for Items A - Z may not repeat an item
  // that another list already supplies.
  const Case cases[] = {
      {"04-miscellaneous.txt", "11 Comet\n", "category outside 01-10"},
      {"04-miscellaneous.txt", "00 Nothing\n", "category outside 01-10"},
      {"04-miscellaneous.txt", "5 Hammer\n", "not an item line"},
      {"04-miscellaneous.txt", "03 Pens, pencils\n", "character other than a letter"},
      {"04-miscellaneous.txt", "03 \"Quoted\n", "character other than a letter"},
      {"04-miscellaneous.txt", "03  Pens\n", "leading blank"},
      {"04-miscellaneous.txt", "03 Pens|x\n", "after the \"|\""},
      {"04-miscellaneous.txt", "03 Pens\n03 pens\n", "already on line 1"},
      {"04-miscellaneous.txt", "02 Heart\n", "differs from its entry"},  // Anatomy has 01 Heart
      {"01-items-a-z.txt", "01 Heart\n", "is taken from"},
  };
  for (const Case& c : cases) {
    testsupport::TempProgramFolder folder;
    // The good sources come first and one file is then replaced, so the error can only stem from
    // that text.
    WriteMinimalSources(folder);
    folder.write(c.file, c.text);
    const auto generated = GenerateItemsFile(folder.path());
    EXPECT_NE(generated.error.find(c.why), std::string::npos) << c.text << " gave: " << generated.error;
    // A refusal gives no bytes at all, so a caller never holds half a list.
    EXPECT_TRUE(generated.bytes.empty()) << c.text;
  }
  testsupport::TempProgramFolder empty;
  EXPECT_NE(GenerateItemsFile(empty.path()).error.find("missing"), std::string::npos);
}
