/*
 * Checks what a choice in view 1's pickers does to the program's files and to AppState. Apart from
 * one sorting check, a test builds a Fixture, makes the calls of a picker in their order, such as
 * pick a list, commit it, read its section and apply an entry, and then compares file texts and
 * state fields. Both sides are compared because a choice has to change them together, while a
 * refused, missed or cancelled one has to leave them alone. Several tests take the absence of a
 * file as proof that nothing was written, so the fixture must not create the Active files itself.
 */
#include "calendar/view1/pickers/Choices.h"

#include <gtest/gtest.h>

#include "calendar/startup/SharedTables.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/pickers/Compare.h"
#include "calendar/view1/pickers/ItemSearch.h"
#include "calendar/view1/pickers/PickerRules.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using namespace jyx::view1;
using testsupport::TempProgramFolder;

namespace {

using testsupport::crlf;

// The first block, up to the dashes, names the lists in order, and the tests use a name's
// one-based place there as its list number: Popular Items is 2, Basic Items 3, Colors 10. A
// section then repeats its list's name and holds lines of a two-digit category and a text. The
// blank after "Knowledge Enhancement" is deliberate, since a test expects it to be dropped.
const char* const kItems =
    "Items A - Z\r\nPopular Items\r\nBasic Items\r\nMiscellaneous \r\nAccessories\r\nServices\r\nActivities\r\n"
    "Subjects\r\nFood\r\nColors\r\nPrecious Stones\r\nAnatomy  \r\n-----\r\n"
    "Items A - Z\r\n05 Abstract\r\n04 Beauty\r\n09 Belief\r\n10 Zen\r\n-----\r\n"
    "Popular Items\r\n05 Adventure\r\n10 Zen\r\n-----\r\n"
    "Basic Items\r\n06 Knowledge Enhancement \r\n-----\r\n";

// The folder is declared before the state, so it exists before the constructor body writes into it
// and is destroyed after the state. The starting point that the tests compare against is list 2,
// "Popular Items", with two recent items. FirstShow is 2 because a choice made with 1 starts no
// rebuild.
struct Fixture {
  TempProgramFolder folder;
  AppState app;
  Fixture() {
    InitWordTables(app.words, PersonRecord{});
    folder.write("Items.qzv", kItems);
    folder.write("RecentItems.qzv", crlf({"04 Dating", "02 Real Estate"}));
    app.recent.RecentItemsMax = 22;
    app.recent.RecentNamesMax = 22;
    app.view.FirstShow = 2;
    app.items.SearchBarReserved = 0;
    app.items.ItemListIndex = 2;
    app.items.CurrentItemList = "Popular Items";
  }
  // Appends a record of that name to BirthData.qzv and returns it.
  PersonRecord addPerson(const std::string& name) {
    // Only the name differs between the people added, so a test tells them apart by name alone.
    // The name and the year are the first two lines expected in ActiveData.qzv after a choice.
    PersonRecord p{name, "1977", "7", "Jul", "7", "7", "00", "AM", "U.S.A.", "DC", "Washington", "38N53", "77W00", "5", "1 Hr"};
    AppendBirthData(p);
    return p;
  }
};

}  // namespace

TEST(ItemChoice, AChoiceFromAPickedListWritesTheSelectionFiles) {
  Fixture f;
  PickItemList(f.app, 2, " Popular Items", true);
  EXPECT_EQ(f.app.picks.ItemListChangePending, 1);
  // The pick alone only sets the pending mark. The commit makes the list current and clears the
  // mark, while PickedListName stays readable for the section read that follows.
  CommitPickedItemList(f.app, ShownItemList{" Popular Items", 2});
  const auto entries = ReadItemListSection(f.app, f.app.picks.PickedListName, true);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(f.app.itemCodes.ItemListCount, 2);
  // The row text carries a leading blank and no category, so the category has to come from the
  // entry. Here " Adventure" with 5 becomes the line "05 Adventure" and the number " 5 ", with a
  // blank on both sides.
  const ItemChoiceEffects e = ApplyItemChoice(f.app, " Adventure", 0, entries[0].category, ItemSource::ListItems);
  EXPECT_TRUE(e.rebuild);
  EXPECT_EQ(f.app.view.Busy, 1);
  EXPECT_EQ(f.folder.read("ActiveCategoryEvent.qzv"), " Popular Items\r\n");
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "05 Adventure\r\n");
  EXPECT_EQ(f.folder.read("ActiveEventNumber.qzv"), " 5 \r\n");
  EXPECT_EQ(f.folder.read("ActiveSpecificEvent.qzv"), "Assertion Action\r\n");
  // The middle line is the number of the committed list, 2 here; the pending-pick test expects 3
  // in the same place for Basic Items.
  EXPECT_EQ(f.folder.read("Cal1-SearchBarData.qzv"), " 0 \r\n 2 \r\n 0 \r\n");
  // The chosen line goes in front of the two recent items already there, which keep their order.
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"05 Adventure", "04 Dating", "02 Real Estate"}));
  EXPECT_EQ(f.app.picks.ItemListChangePending, 0);
}

TEST(ItemChoice, CategoryTenAndTrailingBlanks) {
  Fixture f;
  const auto basic = ReadItemListSection(f.app, "Basic Items", true);
  // The blank put in front here and the one that ends the line in kItems must both be gone from
  // the file and from CurrentItemName, or later comparisons by name would miss.
  ApplyItemChoice(f.app, " " + basic[0].text, 0, basic[0].category, ItemSource::LstItemsDB);
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "06 Knowledge Enhancement\r\n");
  EXPECT_EQ(f.app.items.CurrentItemName, "Knowledge Enhancement");
  // Category 10 fills the two-digit field by itself, so it gets no leading zero, unlike "06"
  // above.
  ApplyItemChoice(f.app, "Zen", 1, 10, ItemSource::CmboItem);
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "10 Zen\r\n");
  EXPECT_EQ(f.folder.read("ActiveEventNumber.qzv"), " 10 \r\n");
  // While view 1 is loading no build starts.
  f.app.view.FirstShow = 1;
  EXPECT_FALSE(ApplyItemChoice(f.app, "Zen", 1, 10, ItemSource::CmboItem).rebuild);
}

TEST(ItemChoice, SortedDatabaseEntriesKeepTheirCategories) {
  // A section out of alphabetical order: the sorted popup still rates each
  // entry by its own category, not by the file position's.
  const auto sorted = SortedItemEntries({{5, "beta"}, {2, "Alpha"}, {9, "gamma"}});
  EXPECT_EQ(sorted[0].text, "Alpha");
  EXPECT_EQ(sorted[0].category, 2);
  // This is "beta", which stood first in the input: it moved to the second place and took its
  // category 5 along.
  EXPECT_EQ(sorted[1].category, 5);
}

TEST(ItemChoice, RecentItemRowAppliesItsStoredLine) {
  Fixture f;
  const auto rows = SortedRecentItems({"04 Dating", "02 Real Estate"});
  ASSERT_EQ(rows[1].shown, "02 Real estate");
  // The stored line is applied, not the shown one. The shown form is in sentence case, so applying
  // it would write "02 Real estate" and lose the capital of "Estate".
  ASSERT_TRUE(ApplyRecentItemChoice(f.app, rows[1].stored));
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "02 Real Estate\r\n");
  EXPECT_EQ(f.folder.read("ActiveEventNumber.qzv"), " 2 \r\n");
  EXPECT_EQ(f.folder.read("ActiveSpecificEvent.qzv"), "Home Emotions\r\n");
  EXPECT_EQ(f.app.items.CurrentItemName, "Real Estate");
  // The recent items keep their order; the search-bar file is not written.
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"04 Dating", "02 Real Estate"}));
  EXPECT_FALSE(std::filesystem::exists(f.folder.file("Cal1-SearchBarData.qzv")));
  // A blank row chooses nothing.
  EXPECT_FALSE(ApplyRecentItemChoice(f.app, "   "));
  EXPECT_EQ(f.app.items.CurrentItemName, "Real Estate");
}

// A stored line that names no item, or a category out of 01..10, is
// refused with the reason, and chooses nothing; a sound one is not.
TEST(ItemChoice, ARecentItemOutsideTheCategoriesIsRefusedWithItsReason) {
  Fixture f;
  // The cases cover a number above the range, zero, a category with no text behind it, and 10 as
  // the highest category that is still taken. The refused number is quoted as its two digits stand
  // in the line.
  const struct Case {
    const char* line;
    const char* reason;  // empty: taken
  } cases[] = {
      {"99 Weird thing", "The recent item Weird thing cannot be chosen: its category \"99\" is not one of 01 to 10."},
      {"00 Odd thing", "The recent item Odd thing cannot be chosen: its category \"00\" is not one of 01 to 10."},
      {"05", "The recent item \"05\" names no item."},
      {"10 Research", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto refusal = RecentItemRefusal(c.line);
    if (std::string(c.reason).empty()) {
      EXPECT_FALSE(refusal);
      EXPECT_TRUE(ApplyRecentItemChoice(f.app, c.line));
      continue;
    }
    ASSERT_TRUE(refusal);
    EXPECT_EQ(*refusal, std::string(c.reason) + "\r\nThe current item stays selected.");
    // The line is read again for each refused case, so the comparison holds whatever the state was
    // before that case.
    const std::string before = f.app.items.CurrentItemLine;
    EXPECT_FALSE(ApplyRecentItemChoice(f.app, c.line));
    EXPECT_EQ(f.app.items.CurrentItemLine, before);
  }
}

TEST(ItemSearch, OkAppliesAnExactEntryAndKeepsTheListState) {
  Fixture f;
  // The position 7 has no meaning for the search; it is a value that would show up as changed if
  // applying a found item touched the state of the item list. The list name and the index are
  // compared at the end for the same reason.
  f.app.items.ItemListPosition = 7;
  f.app.items.SearchItemList = 2;
  SearchSession s = OpenItemSearch(f.app, "Items A - Z", 1);
  EXPECT_EQ(f.folder.read("SearchItemHistory.qzv"), "");
  // The caption names the order that the next press gives, not the present one: "Sort" while the
  // history is in stack order, "Stack" once it is sorted.
  EXPECT_EQ(SearchSortCaption(f.app), "Sort");
  ASSERT_EQ(s.catalogue.size(), 4u);

  // A term that no entry equals exactly changes nothing.
  f.app.picks.SearchTerm = "abstract";
  // The term differs from the entry "Abstract" only in its first letter's case, and that is enough
  // for a miss.
  EXPECT_FALSE(SearchItemOk(f.app, s, "").applied);
  EXPECT_FALSE(std::filesystem::exists(f.folder.file("ActiveSelectItem.qzv")));

  // The completed combo text without Enter.
  f.app.picks.SearchTerm.clear();
  // With the search term empty, the combo text passed in decides. Typing "ab" completes to
  // "Abstract", which equals an entry exactly and so can be applied.
  const SearchOkResult r = SearchItemOk(f.app, s, AutoComplete({"Abstract", "Beauty"}, "ab").text);
  ASSERT_TRUE(r.applied);
  EXPECT_TRUE(r.effects.rebuild);
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "05 Abstract\r\n");
  EXPECT_EQ(f.folder.read("SearchItemHistory.qzv"), "Abstract\r\n");
  // A choice from the search commits no list, so the search-bar file stays unwritten and the
  // current list remains Popular Items although the catalogue searched was list 1.
  EXPECT_FALSE(std::filesystem::exists(f.folder.file("Cal1-SearchBarData.qzv")));
  EXPECT_EQ(f.app.items.CurrentItemList, "Popular Items");
  EXPECT_EQ(f.app.items.ItemListPosition, 7);
  EXPECT_EQ(f.app.items.ItemListIndex, 2);
}

// A list picked in the selector stays the pick through a search cancelled:
// the next choice from ListItems, which shows it, makes it the current list.
TEST(ItemSearch, APendingPickOutlivesASearchAndTheShownListIsCommitted) {
  Fixture f;
  PickItemList(f.app, 3, " Basic Items", true);
  // The search opens on list 1 while list 3 is still pending. It must not overwrite the pick, or
  // the next choice would commit the catalogue instead of the list the user picked.
  SearchSession s = OpenItemSearch(f.app, "Items A - Z", 1);
  EXPECT_EQ(f.app.picks.PickedListName, " Basic Items");
  EXPECT_EQ(f.app.picks.PickedListNumber, 3);
  ASSERT_EQ(s.catalogue.size(), 4u);
  SearchItemCancel(f.app, s);
  CommitPickedItemList(f.app, ShownItemList{" Basic Items", 3});
  EXPECT_EQ(f.folder.read("ActiveCategoryEvent.qzv"), " Basic Items\r\n");
  EXPECT_EQ(f.folder.read("Cal1-SearchBarData.qzv"), " 0 \r\n 3 \r\n 0 \r\n");
  EXPECT_EQ(f.app.picks.ItemListChangePending, 0);

  // Without a pick pending the search records its catalogue as the pick.
  OpenItemSearch(f.app, "Items A - Z", 1);
  EXPECT_EQ(f.app.picks.PickedListName, "Items A - Z");
  EXPECT_EQ(f.app.picks.PickedListNumber, 1);
}

// What a choice commits: the list its control shows, while a pick is pending
// or when the control shows another list than the current one; nothing when
// it shows the current list and no pick is pending.
TEST(ItemChoice, TheListCommittedIsTheListTheControlShows) {
  struct Case {
    const char* what;
    bool pending;
    ShownItemList shown;
    const char* current;  // CurrentItemList afterwards
    int index;            // ItemListIndex afterwards
    bool written;
  };
  // Where a pick is pending it is Colors, number 10. The control's list wins over it, even when
  // that is the current list, and only an empty ShownItemList falls back to the pick. In the last
  // case " Popular Items " counts as the current list despite its blanks, so nothing is written
  // and the name keeps its old form.
  const Case cases[] = {
      {"pick pending, control shows it", true, {" Basic Items", 3}, " Basic Items", 3, true},
      {"pick pending, control shows the current list", true, {"Popular Items", 2}, "Popular Items", 2, true},
      {"pick pending, control holds no known list", true, {}, "Colors", 10, true},
      {"no pick, control shows another list", false, {"Colors", 10}, "Colors", 10, true},
      {"no pick, control shows the current list", false, {" Popular Items ", 2}, "Popular Items", 2, false},
  };
  for (const Case& c : cases) {
    // A new fixture per case is needed because the check asks whether ActiveCategoryEvent.qzv
    // exists; a file left by an earlier case would make the unwritten one fail.
    Fixture f;
    if (c.pending) PickItemList(f.app, 10, "Colors", false);
    CommitPickedItemList(f.app, c.shown);
    EXPECT_EQ(f.app.items.CurrentItemList, c.current) << c.what;
    EXPECT_EQ(f.app.items.ItemListIndex, c.index) << c.what;
    // SearchItemList follows the committed index and stays 0 when nothing was committed.
    EXPECT_EQ(f.app.items.SearchItemList, c.written ? c.index : 0) << c.what;
    EXPECT_EQ(std::filesystem::exists(f.folder.file("ActiveCategoryEvent.qzv")), c.written) << c.what;
    EXPECT_EQ(f.app.picks.ItemListChangePending, 0) << c.what;
  }
}

TEST(ItemSearch, CancelChangesNoFileAndSortToggles) {
  Fixture f;
  f.folder.write("SearchItemHistory.qzv", crlf({"beach", "Zen", "Abstract"}));
  SearchSession s = OpenItemSearch(f.app, "Items A - Z", 1);
  EXPECT_EQ(SearchHistoryList(f.app), (std::vector<std::string>{"beach", "Zen", "Abstract"}));
  // The sort compares character codes, so capitals come before small letters and "Zen" stands
  // ahead of "beach". The sorted order goes to a file of its own, which lets the second toggle
  // bring back the stack order with "beach" in front.
  EXPECT_EQ(ToggleSearchHistoryOrder(f.app), (std::vector<std::string>{"Abstract", "Zen", "beach"}));
  EXPECT_EQ(SearchSortCaption(f.app), "Stack");
  EXPECT_EQ(f.folder.read("SearchItemHistorySorted.qzv"), crlf({"Abstract", "Zen", "beach"}));
  EXPECT_EQ(ToggleSearchHistoryOrder(f.app).front(), "beach");
  SearchItemCancel(f.app, s);
  EXPECT_EQ(f.app.items.CurrentItemList, "Popular Items");
  EXPECT_FALSE(std::filesystem::exists(f.folder.file("ActiveSelectItem.qzv")));
}

TEST(PersonChoice, AMissChangesNothingAndADatabaseChoicePushesTheName) {
  Fixture f;
  f.addPerson("Ann Lee");
  f.folder.write("RecentNames.qzv", crlf({"Bob Smith"}));
  f.app.people.CurrentPerson.Name = "Bob Smith";
  int natal = 0;
  // The hook counts its calls through a reference to natal, so the counter has to outlive the
  // hooks. A miss must not reach it, and the first successful choice must call it once.
  PersonChoiceHooks hooks{[&] { ++natal; }};

  // The lookup respects case, so "Ann lee" finds no record and the choice returns false. A
  // trailing blank is tolerated, as "Ann Lee " below shows.
  EXPECT_FALSE(ApplyPersonChoice(f.app, LookUpPersonPick(f.app, "Ann lee"), PersonSource::Popup, hooks));
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Bob Smith");
  EXPECT_EQ(natal, 0);
  EXPECT_FALSE(std::filesystem::exists(f.folder.file("ActiveData.qzv")));

  EXPECT_TRUE(ApplyPersonChoice(f.app, LookUpPersonPick(f.app, "Ann Lee "), PersonSource::Database, hooks));
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Ann Lee");
  EXPECT_EQ(natal, 1);
  EXPECT_EQ(f.app.view2Cursor.PersonChanged, 1);
  EXPECT_EQ(f.folder.read("RecentNames.qzv"), crlf({"Ann Lee", "Bob Smith"}));
  // Searching backwards from position 0 can match only at the start, so this tests that the file
  // begins with the name and the year.
  EXPECT_EQ(f.folder.read("ActiveData.qzv").rfind("Ann Lee\r\n1977\r\n", 0), 0u);
  // Listed already: the recent names keep their order.
  EXPECT_TRUE(ApplyPersonChoice(f.app, LookUpPersonPick(f.app, "Ann Lee"), PersonSource::Database, hooks));
  EXPECT_EQ(f.folder.read("RecentNames.qzv"), crlf({"Ann Lee", "Bob Smith"}));
}

TEST(PersonChoice, RowsKeepTheirStoredNames) {
  Fixture f;
  f.folder.write("Names.qzv", crlf({"ann McBride", "Bob Allan Smith"}));
  const auto rows = NamesDatabaseRows(1);
  ASSERT_EQ(rows.size(), 2u);
  // The last word moves to the front, followed by a comma, and the first letter of each word is
  // raised. The stored name keeps its own spelling, because a lookup needs the exact name and
  // could not use the shown one.
  EXPECT_EQ(rows[0].shown, "McBride, Ann ");
  EXPECT_EQ(rows[0].stored, "ann McBride");
  EXPECT_EQ(rows[1].shown, "Smith, Bob Allan ");
  EXPECT_EQ(NamesDatabaseRows(0)[0].shown, "Ann McBride ");

  const auto recent = RecentNamePopupRows({"zed Doe", "Ann McBride"}, true);
  // The sorted recent names also lower the letters inside a word, which turns "McBride" into
  // "Mcbride". Without sorting, as in the last check, the text stays as stored.
  EXPECT_EQ(recent[0].shown, "Ann Mcbride");
  EXPECT_EQ(recent[0].stored, "Ann McBride");
  EXPECT_EQ(recent[1].shown, "Zed Doe");
  EXPECT_EQ(RecentNamePopupRows({"zed Doe"}, false)[0].shown, "zed Doe");
}

TEST(Compare, CloseBringsBackTheFirstPersonAndTheTips) {
  Fixture f;
  const PersonRecord ann = f.addPerson("Ann Lee");
  const PersonRecord bob = f.addPerson("Bob Smith");
  f.app.people.CurrentPerson = ann;
  f.app.tips.TipsOn = 1;
  int natal = 0;
  PersonChoiceHooks hooks{[&] { ++natal; }};

  // Starting a compare switches the tips off but remembers their old setting, so whatever saves
  // settings during a compare has to ask TipsOnToSave instead of reading TipsOn, which is 0 now.
  CompareSession s = StartCompare(f.app);
  EXPECT_EQ(f.app.view1.CompareOn, 1);
  EXPECT_EQ(f.app.tips.TipsOn, 0);
  EXPECT_EQ(TipsOnToSave(f.app, s), 1);  // an exit meanwhile keeps the balloons on
  ASSERT_TRUE(ApplyPersonChoice(f.app, LookUpPersonPick(f.app, "Bob Smith"), PersonSource::Popup, hooks));
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Bob Smith");

  ASSERT_TRUE(CloseCompare(f.app, s, hooks));
  EXPECT_EQ(f.app.view1.CompareOn, 0);
  EXPECT_EQ(f.app.tips.TipsOn, 1);
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Ann Lee");
  EXPECT_EQ(f.folder.read("ActiveData.qzv").rfind("Ann Lee\r\n", 0), 0u);
  EXPECT_EQ(RestoredNameCaption(f.app), "Ann Lee");

  // The first person deleted meanwhile: the person shown stays.
  s = StartCompare(f.app);
  // No record has this name, so the way back to the first person fails and the call returns false.
  // The tips must still come back on, whether or not the person can be restored.
  f.app.people.CompareOriginalName = "Gone Person";
  f.app.people.CurrentPerson = bob;
  EXPECT_FALSE(CloseCompare(f.app, s, hooks));
  EXPECT_EQ(f.app.people.CurrentPerson.Name, "Bob Smith");
  EXPECT_EQ(f.app.tips.TipsOn, 1);
}

TEST(Editors, DeletingTheCurrentItemMakesTheFirstEntryCurrent) {
  Fixture f;
  const std::vector<std::string> opened = {"05 Adventure", "04 Dating", "02 Real Estate"};
  f.folder.write("RecentItems.qzv", crlf({"05 Adventure", "04 Dating", "02 Real Estate"}));
  f.app.items.CurrentItemName = "Adventure";
  platform::ListBox editor(nullptr);
  editor.SetItemHeight(16);
  editor.SetMultiSelect(platform::MultiSelect::Extended);
  FillEditor(editor, {" Adventure", " Dating", " Real Estate"}, {true, true, true});
  EditorDrag drag;

  // Every row selected: nothing goes, the first row stays selected.
  EXPECT_EQ(RecentItemsEditorRelease(f.app, editor, drag, 2, opened), std::nullopt);
  EXPECT_EQ(EditorRows(editor).size(), 3u);
  EXPECT_EQ(EditorSelection(editor), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"05 Adventure", "04 Dating", "02 Real Estate"}));

  // No row selected: nothing goes, the rows are written as they stand.
  FillEditor(editor, EditorRows(editor));
  EXPECT_EQ(RecentItemsEditorRelease(f.app, editor, drag, 2, opened), std::nullopt);
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"05 Adventure", "04 Dating", "02 Real estate"}));

  // A drag then a release rewrites in sentence case.
  EditorPress(editor, drag, 1, 16 * 2 + 8);
  EditorMove(editor, drag, 16 + 8);
  EXPECT_EQ(RecentItemsEditorRelease(f.app, editor, drag, 1, opened), std::nullopt);
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"05 Adventure", "02 Real estate", "04 Dating"}));

  FillEditor(editor, EditorRows(editor), {true, false, false});
  // The current item's row deleted: the line now first is the one to make
  // current, as the popup's choice makes it.
  const auto next = RecentItemsEditorRelease(f.app, editor, drag, 2, opened);
  ASSERT_EQ(next, "02 Real estate");
  // The editor's rows carry neither a category nor sentence case. The categories in the file come
  // from the opened lines, which is why the same list is passed to each release.
  EXPECT_EQ(EditorRows(editor), (std::vector<std::string>{" Real Estate", " Dating"}));
  EXPECT_EQ(f.folder.read("RecentItems.qzv"), crlf({"02 Real estate", "04 Dating"}));
  // The release returns the line to make current, and the caller has to apply it for the item
  // files to follow.
  ASSERT_TRUE(ApplyRecentItemChoice(f.app, *next));
  EXPECT_EQ(f.app.items.CurrentItemName, "Real estate");
  EXPECT_EQ(f.folder.read("ActiveSelectItem.qzv"), "02 Real estate\r\n");
  EXPECT_EQ(f.folder.read("ActiveEventNumber.qzv"), " 2 \r\n");
}
