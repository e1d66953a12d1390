/*
 * Checks the store functions for the active event number, agenda notes, search history and name
 * lists by comparing the exact bytes they leave on disk. The store calls take no path, so each
 * test declares its TempProgramFolder first, and the files they write are then read back through
 * that folder. State passes from step to step through these files, and for the event number and
 * recent names also through an AppState. The order of calls within a test therefore matters: later
 * expectations build on what earlier writes left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using testsupport::TempProgramFolder;

TEST(ActiveEventNumberFile, RoundTripAndOutOfRangeValues) {
  TempProgramFolder folder;
  AppState app;
  app.items.ActiveEventNumber = 10;
  SaveActiveEventNumber(app);
  // The number is stored with a blank on each side and a CRLF. Loading fills both
  // ActiveEventNumber and CurrentCategory from it.
  EXPECT_EQ(folder.read("ActiveEventNumber.qzv"), " 10 \r\n");
  AppState again;
  LoadActiveEventNumber(again);
  EXPECT_EQ(again.items.ActiveEventNumber, 10);
  EXPECT_EQ(again.items.CurrentCategory, 10);

  // 10 was accepted above, so 0 and 11 lie just outside the range. An empty file and a non-number
  // also fall back to 1.
  for (const char* bytes : {" 0 \r\n", " 11 \r\n", "", "x\r\n"}) {
    folder.write("ActiveEventNumber.qzv", bytes);
    AppState a;
    LoadActiveEventNumber(a);
    EXPECT_EQ(a.items.ActiveEventNumber, 1) << bytes;
    EXPECT_EQ(a.items.CurrentCategory, 1);
  }
}

TEST(AgendaNotes, ByteExactRoundTripAndBlankNotes) {
  TempProgramFolder folder;
  // A note with inner line breaks comes back as typed; saving it again keeps the bytes.
  const std::string note = "Dentist 9:30\r\n\r\n  call Ann ";
  EXPECT_EQ(WriteAgendaNote(2010, 3, 5, note), AgendaSave::Written);
  // Writing adds one CRLF and reading takes one off, so the note's own trailing blank survives.
  EXPECT_EQ(folder.read("Agenda-2010-03-05.qzv"), note + "\r\n");
  EXPECT_EQ(ReadAgendaNote(2010, 3, 5), note);
  // If reading left the added line end in place, each open and save would lengthen the file by one
  // CRLF.
  EXPECT_EQ(WriteAgendaNote(2010, 3, 5, ReadAgendaNote(2010, 3, 5)), AgendaSave::Written);
  EXPECT_EQ(folder.read("Agenda-2010-03-05.qzv"), note + "\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("Agenda-2010-03-05Tmp.qzv")));

  // Blanks only: nothing written, the earlier note stays.
  EXPECT_EQ(WriteAgendaNote(2010, 3, 5, "   "), AgendaSave::Blank);
  EXPECT_EQ(ReadAgendaNote(2010, 3, 5), note);
  // Line breaks only are a note.
  EXPECT_EQ(WriteAgendaNote(2009, 11, 12, "\r\n"), AgendaSave::Written);
  // The first CRLF is the note itself, the second the line end that writing adds.
  EXPECT_EQ(folder.read("Agenda-2009-11-12.qzv"), "\r\n\r\n");

  DeleteAgendaNote(2010, 3, 5);
  EXPECT_FALSE(std::filesystem::exists(folder.file("Agenda-2010-03-05.qzv")));
  DeleteAgendaNote(2010, 3, 5);  // missing: no error
  EXPECT_EQ(ReadAgendaNote(2010, 3, 5), "");
}

// The box holds 1500 characters: no more of a note file is read, whatever
// its size, and reading leaves the file as it was.
TEST(AgendaNotes, ANoteIsReadNoFurtherThanTheBoxHolds) {
  TempProgramFolder folder;
  std::string binary(2'000'000, '\0');
  // The multiplier is odd, so every run of 256 bytes holds each byte value once, zero and control
  // bytes included. A CR (13) is followed by 252, never by LF, so the cut falls at exactly 1500.
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = char((i * 7919 + 13) % 256);
  struct Case {
    std::string file;
    std::string shown;
  };
  // The limit counts a line break as two characters: 1498 + 2 fits in 1500, while 1499 + 2 does
  // not. Only the final line end is dropped, so "short" with two breaks keeps one.
  const Case cases[] = {
      {binary, binary.substr(0, 1500)},
      {std::string(1500, 'x') + "\r\n", std::string(1500, 'x')},
      {std::string(1499, 'x') + "\r\n", std::string(1499, 'x')},
      {std::string(1501, 'x') + "\r\n", std::string(1500, 'x')},
      // A line break that the 1500th character would split stays out.
      {std::string(1499, 'x') + "\r\nmore\r\n", std::string(1499, 'x')},
      {std::string(1498, 'x') + "\r\nmore\r\n", std::string(1498, 'x') + "\r\n"},
      {"short\r\n\r\n", "short\r\n"},
      {"no line end", "no line end"},
      {"", ""},
  };
  for (const Case& c : cases) {
    folder.write("Agenda-2007-08-25.qzv", c.file);
    EXPECT_EQ(ReadAgendaNote(2007, 8, 25, 1500), c.shown) << c.file.size();
    EXPECT_EQ(folder.read("Agenda-2007-08-25.qzv"), c.file);
  }
  // Without a limit the whole note comes back.
  folder.write("Agenda-2007-08-25.qzv", std::string(1501, 'x') + "\r\n");
  EXPECT_EQ(ReadAgendaNote(2007, 8, 25), std::string(1501, 'x'));
}

TEST(AgendaNotes, AFailedWriteKeepsTheOldNote) {
  TempProgramFolder folder;
  EXPECT_EQ(WriteAgendaNote(2010, 3, 6, "old"), AgendaSave::Written);
  // A directory where the temporary copy goes makes the write fail.
  std::filesystem::create_directory(folder.file("Agenda-2010-03-06Tmp.qzv"));
  // The entry inside keeps the directory from being empty, so a plain remove of the temporary path
  // cannot clear the way for the write.
  std::filesystem::create_directory(folder.file("Agenda-2010-03-06Tmp.qzv/x"));
  EXPECT_EQ(WriteAgendaNote(2010, 3, 6, "new"), AgendaSave::Failed);
  EXPECT_EQ(folder.read("Agenda-2010-03-06.qzv"), "old\r\n");
}

TEST(SearchHistoryFile, NewTermsGoFirstListedTermsKeepTheirBytes) {
  TempProgramFolder folder;
  EnsureSearchHistory();
  EXPECT_TRUE(std::filesystem::exists(folder.file("SearchItemHistory.qzv")));
  EXPECT_EQ(folder.read("SearchItemHistory.qzv"), "");

  EXPECT_TRUE(AddSearchHistoryTerm("Beauty"));
  EXPECT_TRUE(AddSearchHistoryTerm("Abstract"));
  EXPECT_EQ(folder.read("SearchItemHistory.qzv"), crlf({"Abstract", "Beauty"}));
  // Unlike the agenda's temporary copy, this one stays and matches the history.
  EXPECT_EQ(folder.read("SearchItemHistoryTmp.qzv"), crlf({"Abstract", "Beauty"}));

  // A listed term changes nothing, not even a hand-written blank.
  folder.write("SearchItemHistory.qzv", "Abstract \r\nBeauty\r\n");
  EXPECT_FALSE(AddSearchHistoryTerm("Beauty"));
  EXPECT_EQ(folder.read("SearchItemHistory.qzv"), "Abstract \r\nBeauty\r\n");
}

TEST(SearchHistoryFile, TheHundredAndThirdTermLeaves102Lines) {
  TempProgramFolder folder;
  // Term103 pushes out Term1, the oldest, because new terms enter at the top.
  for (int i = 1; i <= 103; ++i) AddSearchHistoryTerm("Term" + std::to_string(i));
  const auto lines = ReadSearchHistory();
  ASSERT_EQ(lines.size(), 102u);
  EXPECT_EQ(lines.front(), "Term103");
  EXPECT_EQ(lines.back(), "Term2");
}

TEST(SearchHistoryFile, SortedCopyHoldsEveryLine) {
  TempProgramFolder folder;
  // Starting at 1001 gives every number four digits, so text order equals number order. The two
  // later words push out T1001 and T1002, which leaves T1003 as the smallest.
  for (int i = 1; i <= 102; ++i) AddSearchHistoryTerm("T" + std::to_string(1000 + i));
  AddSearchHistoryTerm("apple");
  AddSearchHistoryTerm("Zebra");
  // 102 lines kept; all of them sorted, upper case before lower case.
  const auto sorted = WriteSortedSearchHistory();
  ASSERT_EQ(sorted.size(), 102u);
  EXPECT_EQ(sorted.front(), "T1003");
  EXPECT_EQ(sorted[100], "Zebra");
  EXPECT_EQ(sorted.back(), "apple");
  std::string sortedFile;
  for (const std::string& line : sorted) sortedFile += line + "\r\n";
  EXPECT_EQ(folder.read("SearchItemHistorySorted.qzv"), sortedFile);
}

TEST(NamesFiles, ListNamesAndTheEditorsRecentNames) {
  TempProgramFolder folder;
  WriteListNames({"Smith, Mary Ann ", "Jones, Bob "});
  // List names keep their trailing blanks, whereas the recent names below are trimmed.
  EXPECT_EQ(folder.read("ListNames.qzv"), crlf({"Smith, Mary Ann ", "Jones, Bob "}));

  AppState app;
  app.recent.RecentNamesMax = 22;
  std::vector<std::string> rows;
  for (int i = 1; i <= 24; ++i) rows.push_back(" Name " + std::to_string(i) + " ");
  RewriteRecentNames(app, rows);
  EXPECT_EQ(app.recent.RecentNamesCount, 22);
  // The list is read from index 1, so the first row lands there without its outer blanks.
  EXPECT_EQ(app.recent.RecentNames[1], "Name 1");
  const std::string bytes = folder.read("RecentNames.qzv");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(bytes.rfind("Name 1\r\nName 2\r\n", 0), 0u);
  EXPECT_EQ(folder.read("RecentNamesTmp.qzv"), bytes);
  // One LF per line: 24 rows went in, and RecentNamesMax holds the file to 22.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 22);
}
