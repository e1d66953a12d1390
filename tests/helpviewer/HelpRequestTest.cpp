// The request file and the names the viewer looks pages up by.
#include <gtest/gtest.h>

#include "helpviewer/HelpRequest.h"
#include "support/TempProgramFolder.h"

using namespace jyx;

TEST(HelpRequest, FirstLineNamesTheHomePage) {
  struct Case {
    const char* file;  // nullptr: no file at all
    const char* page;
  };
  const Case cases[] = {
      {"Entering-Birth-Data.htm\r\n", "Entering-Birth-Data.htm"},
      {"\r\n", "Contents.htm"},                       // empty line
      {"", "Contents.htm"},                           // empty file
      {nullptr, "Contents.htm"},                      // missing file
      {"Basic-Items-View.htm", "Basic-Items-View.htm"},  // no line end
      {"Colors.htm\r\nFAQ.htm\r\n", "Colors.htm"},    // only the first line counts
      {"Colors.htm\n", "Colors.htm"},
  };
  for (const Case& c : cases) {
    testsupport::TempProgramFolder folder;
    if (c.file) folder.write("Help.qzv", c.file);
    EXPECT_EQ(ReadHelpRequest(), c.page) << (c.file ? c.file : "(no file)");
  }
}

TEST(HelpRequest, ClearingLeavesOneEmptyLine) {
  testsupport::TempProgramFolder folder;
  folder.write("Help.qzv", "Agenda.htm\r\n");
  ClearHelpRequest();
  EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  // A missing file is made.
  testsupport::TempProgramFolder empty;
  ClearHelpRequest();
  EXPECT_EQ(empty.read("Help.qzv"), "\r\n");
}

TEST(HelpRequest, PagesAreFoundInAnyLetterCaseAndNothingElse) {
  EXPECT_EQ(ResolveHelpResource("Colors.htm").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource("COLORS.HTM").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource("colors.htm#top").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource(QUrl("qrc:/res/dst-info.htm")).value_or(""), ":/res/DST-Info.htm");
  EXPECT_EQ(ResolveHelpResource(QUrl("DST-Info.htm")).value_or(""), ":/res/DST-Info.htm");

  for (const char* name : {"No-Such-Page.htm", "", " Colors.htm", "../Colors.htm", "sub/Colors.htm",
                           "/etc/passwd", "C:\\Cal\\Colors.htm", "file:///etc/passwd", "qrc:/Colors.htm",
                           "http://www.example.com/Colors.htm"})
    EXPECT_FALSE(ResolveHelpResource(name)) << name;
}

TEST(HelpRequest, PageAddressKeepsTheSectionAndChoosesContentsForUnknownPages) {
  EXPECT_EQ(PageAddress("index.htm"), QUrl("qrc:/res/Index.htm"));
  EXPECT_EQ(PageAddress("FAQ.htm#x"), QUrl("qrc:/res/FAQ.htm#x"));
  EXPECT_TRUE(PageAddress("Missing.htm").isEmpty());

  EXPECT_EQ(ChooseHomePage("Agenda.htm"), "Agenda.htm");
  EXPECT_EQ(ChooseHomePage("agenda.HTM"), "agenda.HTM");
  EXPECT_EQ(ChooseHomePage("Missing.htm"), "Contents.htm");
  EXPECT_EQ(ChooseHomePage("Contents.htm\x01"), "Contents.htm");
}

TEST(HelpRequest, WebLinks) {
  EXPECT_TRUE(IsWebLink(QUrl("http://www.example.com/")));
  EXPECT_TRUE(IsWebLink(QUrl("HTTPS://www.example.com/solvane")));
  EXPECT_FALSE(IsWebLink(QUrl("Colors.htm")));
  EXPECT_FALSE(IsWebLink(QUrl("qrc:/res/Colors.htm")));
  EXPECT_FALSE(IsWebLink(QUrl("file:///etc/passwd")));
}
