#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Files.h"
#include "support/PlacesInTheWay.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using storetest::person;
using storetest::recordText;
using testsupport::TempProgramFolder;

namespace {
std::string names22(int from = 1, int count = 22) {
  std::string out;
  for (int i = from; i < from + count; ++i) out += "Person " + std::to_string(i) + "\r\n";
  return out;
}
}  // namespace

TEST(PersonStore, ActiveDataRoundTripsByteForByte) {
  TempProgramFolder folder;
  AppState app;
  // A comma and a leading double quote stay part of their values.
  app.people.CurrentPerson = person("Mary Ann O'Neil, Jr.");
  app.people.CurrentPerson.City = "\"Old\" Town";
  app.people.CurrentPerson.State = "";
  SaveActiveData(app);
  std::string bytes = folder.read("ActiveData.qzv");
  EXPECT_EQ(bytes, recordText(app.people.CurrentPerson));

  AppState again;
  LoadActiveData(again);
  EXPECT_EQ(again.people.CurrentPerson, app.people.CurrentPerson);
  EXPECT_EQ(again.engine.BirthDataKnown, 1);
  SaveActiveData(again);
  EXPECT_EQ(folder.read("ActiveData.qzv"), bytes);
}

TEST(PersonStore, LoadActiveDataFillsMonthnameAndKeepsWhatTheFileLacks) {
  TempProgramFolder folder;
  AppState app;
  PersonRecord p = person("Ann Lee");
  p.Monthname = "";
  p.Monthnumber = "11";
  p.Country = "> No Country";
  folder.write("ActiveData.qzv", recordText(p));
  LoadActiveData(app);
  EXPECT_EQ(app.people.CurrentPerson.Monthname, "Nov");
  EXPECT_EQ(app.engine.BirthDataKnown, 0);

  // A month number outside 1-12, or one no int holds, leaves Monthname empty.
  for (const char* month : {"13", "0", "12.6", "1e19", "-1e19", "1234567890123456789012", "9e999"}) {
    p.Monthnumber = month;
    folder.write("ActiveData.qzv", recordText(p));
    LoadActiveData(app);
    EXPECT_EQ(app.people.CurrentPerson.Monthname, "") << month;
    EXPECT_EQ(app.people.CurrentPerson.Monthnumber, month);
  }

  // Three lines only: the other twelve fields keep their values.
  app.people.CurrentPerson = person("Old Person");
  folder.write("ActiveData.qzv", crlf({"New Person", "2001", "   3"}));
  LoadActiveData(app);
  EXPECT_EQ(app.people.CurrentPerson.Name, "New Person");
  EXPECT_EQ(app.people.CurrentPerson.Monthnumber, "3");
  EXPECT_EQ(app.people.CurrentPerson.City, "Washington");
  EXPECT_EQ(app.engine.BirthDataKnown, 1);

  platform::DeleteFile(folder.file("ActiveData.qzv"));
  LoadActiveData(app);
  EXPECT_EQ(app.people.CurrentPerson.Name, "New Person");
}

TEST(PersonStore, AppendKeepsRecordsAndNamesWhole) {
  TempProgramFolder folder;
  AppendBirthData(person("Ann Lee"));
  AppendNameToNames("Ann Lee");
  AppendBirthData(person("Bob Ray", "1980"));
  AppendNameToNames("Bob Ray");
  EXPECT_EQ(folder.read("BirthData.qzv"), recordText(person("Ann Lee")) + recordText(person("Bob Ray", "1980")));
  EXPECT_EQ(folder.read("Names.qzv"), crlf({"Ann Lee", "Bob Ray"}));

  // A last line without its line end is ended before the new one.
  folder.write("Names.qzv", "Ann Lee\r\nBob Ray");
  AppendNameToNames("Cy Day");
  EXPECT_EQ(folder.read("Names.qzv"), crlf({"Ann Lee", "Bob Ray", "Cy Day"}));
}

TEST(PersonStore, FindBirthDataRecordReportsAMissAndChangesNothing) {
  TempProgramFolder folder;
  AppState app;
  app.people.CurrentPerson = person("Untouched");
  EXPECT_EQ(FindBirthDataRecord("Ann Lee"), std::nullopt);  // no file

  folder.write("BirthData.qzv", recordText(person("Ann Lee", "1970")) + recordText(person("Bob Ray", "1980")));
  EXPECT_EQ(FindBirthDataRecord("  Ann Lee  "), person("Ann Lee", "1970"));  // trimmed before the comparison

  EXPECT_EQ(FindBirthDataRecord("Nobody"), std::nullopt);  // not the file's last record
  EXPECT_EQ(FindBirthDataRecord("ann lee"), std::nullopt);  // letter case counts
  EXPECT_EQ(app.people.CurrentPerson, person("Untouched"));

  const std::optional<PersonRecord> bob = FindBirthDataRecord("Bob Ray");
  ASSERT_TRUE(bob);
  SetPersonFromRecord(app, *bob);
  EXPECT_EQ(app.people.CurrentPerson, person("Bob Ray", "1980"));
}

TEST(PersonStore, LoadBirthDataByNameMatchesExactlyAndSavesOnlyAFoundPerson) {
  TempProgramFolder folder;
  PersonRecord stored = person("Ann Lee", "1970");
  stored.Monthname = "";
  stored.Monthnumber = "2";
  folder.write("BirthData.qzv", recordText(person("Bob Ray")) + recordText(stored));
  folder.write("ActiveData.qzv", recordText(person("Bob Ray")));
  AppState app;
  // Another letter case is a miss: the name is not paired with the fields
  // held before, and ActiveData.qzv keeps the person saved last.
  app.people.CurrentPerson = person("ann lee", "1999");
  EXPECT_FALSE(LoadBirthDataByName(app, "ann lee"));
  EXPECT_EQ(app.people.CurrentPerson, person("ann lee", "1999"));
  EXPECT_EQ(folder.read("ActiveData.qzv"), recordText(person("Bob Ray")));

  EXPECT_TRUE(LoadBirthDataByName(app, "Ann Lee"));
  PersonRecord expected = stored;
  expected.Monthname = "Feb";
  EXPECT_EQ(app.people.CurrentPerson, expected);
  EXPECT_EQ(folder.read("ActiveData.qzv"), recordText(expected));
}

TEST(PersonStore, DeleteBirthDataRecordKeepsOtherRecordsAsStored) {
  TempProgramFolder folder;
  PersonRecord sparse = person("Cy Day", "", "");  // empty Year and State
  std::string keptCy = recordText(sparse);
  std::string odd = recordText(person("Dee Fox"));
  odd.replace(odd.find("---------------------"), 21, "=====");  // separator with other text
  folder.write("BirthData.qzv", recordText(person("Ann Lee")) + keptCy + recordText(person("Ann Lee", "1990")) + odd +
                                    "Eve Gray\r\n1960\r\n");  // cut short at the end
  DeleteBirthDataRecord("Ann Lee");
  // The record the file's end cut short keeps the lines it lost marked.
  PersonRecord eve;
  for (int n = 3; n <= PersonRecord::kFieldCount; ++n) eve.field(n) = "(lost)";
  eve.Name = "Eve Gray";
  eve.Year = "1960";
  std::string expected = keptCy + recordText(person("Dee Fox")) + recordText(eve);
  EXPECT_EQ(folder.read("BirthData.qzv"), expected);
  EXPECT_EQ(folder.read("BirthDataTmp.qzv"), expected);  // the copy stays

  // Blank lines after the last record make no record; a missing file is
  // rewritten as an empty one.
  folder.write("BirthData.qzv", recordText(person("Bob Ray")) + "\r\n  \r\n");
  DeleteBirthDataRecord("Ann Lee");
  EXPECT_EQ(folder.read("BirthData.qzv"), recordText(person("Bob Ray")));
  platform::DeleteFile(folder.file("BirthData.qzv"));
  DeleteBirthDataRecord("Ann Lee");
  EXPECT_TRUE(platform::FileExists(folder.file("BirthData.qzv")));
  EXPECT_EQ(folder.read("BirthData.qzv"), "");
}

TEST(PersonStore, DeletingAPersonFromTheNameLists) {
  TempProgramFolder folder;
  folder.write("Names.qzv", crlf({"Ann Lee", "Bob Ray", "Ann Lee ", "ann lee", "  Ann Lee"}));
  folder.write("RecentNames.qzv", crlf({"Bob Ray", "Ann Lee"}));
  DeleteNameFromNames("Ann Lee");
  DeleteNameFromRecentNames("Ann Lee");
  // Exact comparison: a trailing blank or other letter case is another name;
  // leading blanks are not part of a value.
  EXPECT_EQ(folder.read("Names.qzv"), crlf({"Bob Ray", "Ann Lee ", "ann lee"}));
  EXPECT_EQ(folder.read("RecentNames.qzv"), crlf({"Bob Ray"}));
  EXPECT_EQ(folder.read("NamesTmp.qzv"), folder.read("Names.qzv"));
}

TEST(PersonStore, ReplaceEditedPersonInAllThreeFiles) {
  TempProgramFolder folder;
  folder.write("BirthData.qzv", recordText(person("Ann Lee")) + recordText(person("Bob Ray")) +
                                    recordText(person(" Bob Ray ", "1999")));
  folder.write("Names.qzv", crlf({"Ann Lee", "Bob Ray", "Bob Ray "}));
  std::string recent = names22(1, 10) + "Bob Ray\r\n" + names22(11, 11);  // 22 lines
  folder.write("RecentNames.qzv", recent + crlf({"Person 99"}));
  AppState app;
  ReplaceEditedPerson(app, " Bob Ray", person("Robert Ray", "1981"));
  EXPECT_EQ(folder.read("BirthData.qzv"),
            recordText(person("Ann Lee")) + recordText(person("Robert Ray", "1981")) +
                recordText(person("Robert Ray", "1981")));
  EXPECT_EQ(folder.read("Names.qzv"), crlf({"Ann Lee", "Robert Ray", "Robert Ray"}));
  std::string recentAfter = folder.read("RecentNames.qzv");
  EXPECT_EQ(recentAfter, names22(1, 10) + "Robert Ray\r\n" + names22(11, 11));  // 22 lines, same place
}

// The line that ends a record: five hyphens or more, blanks around them
// allowed, nothing else on the line.
TEST(PersonStore, SeparatorLines) {
  const struct {
    const char* line;
    bool separator;
  } cases[] = {{"---------------------", true}, {"  -----  ", true}, {"-----", true},  {"----", false},
               {"-- ---", false},               {"", false},         {"     ", false}, {"\t-----", false},
               {"----- x", false},              {"x-----", false}};
  for (const auto& c : cases) EXPECT_EQ(storedetail::isSeparatorLine(c.line), c.separator) << c.line;
}

// The records a delete leaves, read once, answer every lookup as a lookup
// of its own does: the first record of a name, the name exact (case,
// accents and blanks count), nothing for a name no record bears.
TEST(PersonStore, RecordsLeftByADeleteFindWhatEachLookupFinds) {
  TempProgramFolder folder;
  folder.write("BirthData.qzv", recordText(person("Ann Lee", "1970")) + recordText(person("  Bob Ray", "1971")) +
                                    recordText(person("Cy Day", "1960")) + recordText(person("Ann Lee", "1999")) +
                                    recordText(person("ann lee", "1972")) +
                                    recordText(person("\xC9mile Zola", "1973")) +
                                    recordText(person("Bob Ray ", "1974")));
  AppState app;
  int handed = 0;
  EXPECT_TRUE(DeletePerson(app, "Cy Day", [&](const BirthDataRecords& left) {
    ++handed;
    for (const char* name : {"Ann Lee", "Bob Ray", "Bob Ray ", "  Bob Ray", "ann lee", "\xC9mile Zola",
                             "\xE9mile Zola", "Nobody", "", " Ann Lee", "Cy Day"}) {
      EXPECT_EQ(left.Named(name), BirthDataRecordNamed(name)) << name;
    }
    ASSERT_TRUE(left.Named("Ann Lee"));
    EXPECT_EQ(left.Named("Ann Lee")->Year, "1970");
    EXPECT_EQ(left.Named("Bob Ray")->Year, "1971");
    EXPECT_FALSE(left.Named("Cy Day").has_value());
  }));
  EXPECT_EQ(handed, 1);
}

// Done's save with names stored twice or with blanks around them writes
// the files as it always did: the old name looked up exactly, every record
// and line whose trimmed name is the old one replaced; an old name that no
// record bears exactly is a new person, appended.
TEST(PersonStore, EnteredPersonSavesTrickyNamesAsBefore) {
  const std::string birth = recordText(person("Ann Lee")) + recordText(person("Bob Ray")) +
                            recordText(person(" Bob Ray ", "1999")) + recordText(person("Bob Ray", "2001")) +
                            recordText(person("Cy Day "));
  const std::string names = crlf({"Ann Lee", "Bob Ray", " Bob Ray ", "Bob Ray", "Cy Day "});
  const struct Case {
    const char* what;
    std::optional<std::string> oldName;
    EnteredPersonSave result;
    std::string birthAfter, namesAfter;
  } cases[] = {
      {"an edited name stored three times", "Bob Ray", EnteredPersonSave::Replaced,
       recordText(person("Ann Lee")) + recordText(person("Robert Ray", "1981")) +
           recordText(person("Robert Ray", "1981")) + recordText(person("Robert Ray", "1981")) +
           recordText(person("Cy Day ")),
       crlf({"Ann Lee", "Robert Ray", "Robert Ray", "Robert Ray", "Cy Day"})},
      {"an old name stored only with a blank after it", "Cy Day", EnteredPersonSave::Added,
       birth + recordText(person("Robert Ray", "1981")),
       crlf({"Ann Lee", "Bob Ray", "Bob Ray", "Bob Ray", "Cy Day", "Robert Ray"})},
      {"a new person", std::nullopt, EnteredPersonSave::Added, birth + recordText(person("Robert Ray", "1981")),
       crlf({"Ann Lee", "Bob Ray", "Bob Ray", "Bob Ray", "Cy Day", "Robert Ray"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    folder.write("BirthData.qzv", birth);
    folder.write("Names.qzv", names);
    folder.write("RecentNames.qzv", crlf({"Bob Ray", "Ann Lee"}));
    AppState app;
    const std::optional<std::string_view> oldName =
        c.oldName ? std::optional<std::string_view>(*c.oldName) : std::nullopt;
    EXPECT_EQ(StoreEnteredPerson(app, person("Robert Ray", "1981"), oldName), c.result);
    EXPECT_EQ(folder.read("BirthData.qzv"), c.birthAfter);
    EXPECT_EQ(folder.read("Names.qzv"), c.namesAfter);
    EXPECT_EQ(folder.read("ActiveData.qzv"), recordText(person("Robert Ray", "1981")));
  }
}

TEST(PersonStore, RemoveRecentNameAndReload) {
  TempProgramFolder folder;
  folder.write("RecentNames.qzv", crlf({"Ann Lee", "Bob Ray", " Ann Lee ", "Cy Day"}));
  AppState app;
  RemoveRecentName(app, "Ann Lee ");
  EXPECT_EQ(folder.read("RecentNames.qzv"), crlf({"Bob Ray", "Cy Day"}));
  EXPECT_EQ(app.recent.RecentNamesCount, 2);
  EXPECT_EQ(app.recent.RecentNames[1], "Bob Ray");
  EXPECT_EQ(app.recent.RecentNames[2], "Cy Day");

  // 25 names: the reload stops at 22; blank lines are no names.
  folder.write("RecentNames.qzv", "\r\n" + names22(1, 25));
  RemoveRecentName(app, "Nobody");
  EXPECT_EQ(app.recent.RecentNamesCount, 22);
  EXPECT_EQ(app.recent.RecentNames[1], "Person 1");
  EXPECT_EQ(app.recent.RecentNames[22], "Person 22");
  EXPECT_EQ(app.recent.RecentNames[23], "");
}

TEST(PersonStore, RecentNamesNewestFirstAtMostTwentyTwo) {
  TempProgramFolder folder;
  AppState app;
  EXPECT_TRUE(pushRecentName(app, "Ann Lee"));  // no file yet
  EXPECT_EQ(folder.read("RecentNames.qzv"), crlf({"Ann Lee"}));

  folder.write("RecentNames.qzv", names22());
  EXPECT_TRUE(pushRecentName(app, "Ann Lee"));
  EXPECT_EQ(folder.read("RecentNames.qzv"), "Ann Lee\r\n" + names22(1, 21));

  // A listed name (compared trimmed) stays where it is and nothing is written.
  std::string before = folder.read("RecentNames.qzv");
  platform::DeleteFile(folder.file("RecentNamesTmp.qzv"));
  EXPECT_FALSE(pushRecentName(app, " Person 5 "));
  EXPECT_EQ(folder.read("RecentNames.qzv"), before);
  EXPECT_FALSE(platform::FileExists(folder.file("RecentNamesTmp.qzv")));

  loadRecentNames(app);
  EXPECT_EQ(app.recent.RecentNamesCount, 22);
  EXPECT_EQ(app.recent.RecentNames[1], "Ann Lee");
  EXPECT_EQ(app.recent.RecentNames[6], "Person 5");
}

TEST(PersonStore, LookupsAnswerWhetherTheNameIsThere) {
  TempProgramFolder folder;
  EXPECT_FALSE(NameExistsInNames("Ann Lee"));  // missing files find nothing
  EXPECT_FALSE(BirthDataRecordNamed("Bob Ray").has_value());
  EXPECT_FALSE(NameHasImage("Cy Day"));

  folder.write("Names.qzv", crlf({"Bob Ray", "Ann Lee"}));
  // Bob Ray's name only stands in a field of another record: no match there.
  PersonRecord ann = person("Ann Lee");
  ann.City = "Bob Ray";
  folder.write("BirthData.qzv", recordText(ann) + recordText(person("Bob Ray")));
  EXPECT_TRUE(NameExistsInNames("Ann Lee"));
  EXPECT_TRUE(BirthDataRecordNamed("Bob Ray").has_value());
  EXPECT_FALSE(BirthDataRecordNamed("Washington").has_value());
  EXPECT_FALSE(NameExistsInNames("ann lee"));

  appendNameToImagesList("Cy Day");
  EXPECT_TRUE(NameHasImage("Cy Day"));
  EXPECT_EQ(folder.read("Names-Images-List.qzv"), crlf({"Cy Day"}));
}

// Whether a listed person has birth data that can be used: the record must
// be listed, usable and whole.
TEST(PersonStore, AnyListedPersonUsable) {
  PersonRecord damaged = person("Zed Roe");
  damaged.Year = "abcd";
  PersonRecord lost = person("Zed Roe");
  lost.DST = "(lost)";
  const struct {
    const char* what;
    std::string names, records;
    bool usable;
  } rows[] = {
      {"no files", "", "", false},
      {"a listed usable person among damaged ones", crlf({"Zed Roe", "Ann Lee"}),
       recordText(damaged) + recordText(person("Ann Lee")), true},
      {"a usable person not listed", crlf({"Zed Roe"}), recordText(damaged) + recordText(person("Ann Lee")), false},
      {"a listed name without a record", crlf({"Ann Lee"}), recordText(damaged), false},
      {"only a damaged person", crlf({"Zed Roe"}), recordText(damaged), false},
      {"only a person whose daylight saving was lost", crlf({"Zed Roe"}), recordText(lost), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TempProgramFolder folder;
    if (!row.names.empty()) folder.write("Names.qzv", row.names);
    if (!row.records.empty()) folder.write("BirthData.qzv", row.records);
    EXPECT_EQ(AnyListedPersonUsable(AppState{}), row.usable);
  }
}

// Capitals for the names that name no record; a name stored as its record
// is named keeps its letters ("oscar Wilde", "émile Zola" as a first-run
// import took them), so no listed name parts from its record.
TEST(PersonStore, CapitalizedNamesKeepTheNamesTheirRecordsBear) {
  TempProgramFolder folder;
  folder.write("BirthData.qzv", recordText(person("oscar Wilde")) + recordText(person("\xE9mile Zola")) +
                                    recordText(person("\xC9mile Zola")) + recordText(person("Ann Lee")));
  folder.write("Names.qzv", crlf({"mary ann de la cruz", "oscar Wilde", "\xE9mile Zola", "\xC9mile Zola", "ann lee",
                                  "Ann Lee", "bob ray", "Cy, \"Day\""}));
  CapitalizeNamesFile();
  EXPECT_EQ(folder.read("Names.qzv"), crlf({"Mary Ann De La cruz", "oscar Wilde", "\xE9mile Zola", "\xC9mile Zola",
                                            "Ann Lee", "Ann Lee", "Bob Ray", "Cy, \"Day\""}));
}

// Something other than a file where a person file goes reads as nothing:
// the start's message names each such place once, with what stands there
// and what the calendar goes without, and it is left as it stands. Every
// place and kind on its own; all four files at once (each kind once); a
// place a failed save of this run has named already is left out; files,
// links to files and missing files say nothing.
TEST(PersonStore, ThePlacesOfPersonFilesThatAreNotFilesAreNamedOnce) {
  using testsupport::PlaceKind;
  const struct {
    const char* file;
    std::string sentence;  // after "<what> named <file> stands in the program folder in place of "
  } places[] = {
      {"ActiveData.qzv",
       "the file that holds the current person, so no person is current and the calendar is shown without ratings."},
      {"BirthData.qzv", "the file that holds the birth data of the people, so no person can be chosen."},
      {"Names.qzv", "the file that lists the names, so no name is listed."},
      {"RecentNames.qzv", "the file that lists the recent names, so no recent name is listed."},
  };
  const auto said = [](const std::string& what, const std::string& file, const std::string& sentence) {
    std::string text = what + " named " + file + " stands in the program folder in place of " + sentence;
    text[0] = char(std::toupper((unsigned char)text[0]));
    return text;
  };
  for (const auto& place : places) {
    for (const PlaceKind kind : testsupport::kPlaceKinds) {
      const std::string what = testsupport::PlaceWords(kind);
      SCOPED_TRACE(std::string(place.file) + " " + what);
      TempProgramFolder folder;
      folder.write("Names.qzv", "Ann Lee\r\n");
      std::filesystem::remove(folder.file(place.file));
      ASSERT_TRUE(testsupport::MakePlace(kind, folder.file(place.file)));
      EXPECT_EQ(WhatStandsInPlaceOf(place.file), what);
      EXPECT_EQ(PersonFilePlacesMessage(), said(what, place.file, place.sentence) + " It is left as it stands.");
      EXPECT_TRUE(testsupport::PlaceStands(kind, folder.file(place.file)));
    }
  }

  TempProgramFolder folder;
  EXPECT_EQ(PersonFilePlacesMessage(), std::nullopt);
  folder.write("BirthData.qzv", recordText(person("Ann Lee")));
  folder.write("Elsewhere.qzv", "Ann Lee\r\n");
  std::filesystem::create_symlink(folder.file("Elsewhere.qzv"), folder.file("Names.qzv"));
  EXPECT_EQ(PersonFilePlacesMessage(), std::nullopt);
  std::filesystem::remove(folder.file("Names.qzv"));

  std::string all;
  for (size_t i = 0; i < std::size(places); ++i) {
    const PlaceKind kind = testsupport::kPlaceKinds[i];
    std::filesystem::remove(folder.file(places[i].file));
    ASSERT_TRUE(testsupport::MakePlace(kind, folder.file(places[i].file)));
    all += (i ? "\r\n" : "") + said(testsupport::PlaceWords(kind), places[i].file, places[i].sentence);
  }
  EXPECT_EQ(PersonFilePlacesMessage(), all + "\r\nThey are left as they stand.");

  // The current person's save, refused by the pipe in its place, has named
  // it: the start does not name it again.
  std::vector<std::string> told;
  SetSaveFailureReporter([&](const std::vector<std::string>& f) { told.push_back(SaveFailureMessage(f)); });
  AppState app;
  app.people.CurrentPerson = person("Ann Lee");
  EXPECT_FALSE(SaveActiveData(app));
  SetSaveFailureReporter({});
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], "The file ActiveData.qzv could not be saved (a pipe of that name stands in its place). It is "
                     "left as it stands.");
  EXPECT_EQ(PersonFilePlacesMessage(), all.substr(all.find("\r\n") + 2) + "\r\nThey are left as they stand.");
}
