// The help pages the viewer carries: all there, every link between them
// resolves, and the contents and the index reach every page.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "helpviewer/HelpRequest.h"
#include "helpviewer/JyxHelpBrowser.h"
#include "platform/resources/Resources.h"

using namespace jyx;

namespace {
// The pages the calendar and the pages themselves ask for.
const QStringList kPages = {
    "Agenda.htm", "Astro-Methods.htm", "Astrological-Data.htm", "Basic-Items-Astro-View.htm",
    "Basic-Items-View.htm", "Colors.htm", "Contents.htm", "DST-Info.htm", "Editing-Birth-Data.htm",
    "Entering-Birth-Data.htm", "Exact-Birthtime-AddCity.htm", "Exact-Birthtime-Details.htm",
    "Exact-Birthtime-Method.htm", "FAQ.htm", "Features.htm", "Full-View.htm", "Getting-Started.htm",
    "Index.htm", "Introduction-CloseUp.htm", "Introduction.htm", "Items.htm", "Main-Calendar-Feedback.htm",
    "Main-Calendar-File.htm", "Main-Calendar-Print.htm", "Main-Change-Month-Year.htm",
    "Main-Common-Procedures.htm", "Main-Select-Item.htm", "Main-Select-Name.htm", "Name.htm",
    "Names-Items.htm", "Natal-Planets.htm", "New-Objects.htm", "Options-Background.htm",
    "Options-Show-Tips.htm", "Options-Skin-Texture.htm", "Options.htm", "Program-Sections-Main-Calendar.htm",
    "Program-Sections.htm", "Recent-Names-Items.htm", "Simple-Method.htm", "Skin-Texture.htm",
    "Tips-Knowledge-Base.htm", "Tropical-Zodiac.htm", "Vertical-List-Calendar.htm"};

QString PageText(const QString& page) {
  auto bytes = platform::ResourceBytes(page.toStdString());
  return bytes ? QString::fromUtf8(*bytes) : QString();
}

// Every href and src of a page.
QStringList Links(const QString& html) {
  QStringList out;
  static const QRegularExpression re(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                     QRegularExpression::CaseInsensitiveOption);
  for (auto it = re.globalMatch(html); it.hasNext();) out << it.next().captured(1);
  return out;
}
}  // namespace

TEST(HelpPages, AllFortyFourPagesAreCarriedUnderTheirNames) {
  ASSERT_EQ(kPages.size(), 44);
  QStringList carried;
  for (const QString& n : platform::ResourceNames())
    if (n.endsWith(".htm", Qt::CaseInsensitive)) carried << n;
  carried.sort();
  QStringList expected = kPages;
  expected.sort();
  EXPECT_EQ(carried, expected);
}

TEST(HelpPages, EveryLinkResolves) {
  int links = 0;
  for (const QString& page : kPages) {
    const QString html = PageText(page);
    ASSERT_FALSE(html.isEmpty()) << page.toStdString();
    for (const QString& link : Links(html)) {
      ++links;
      const QUrl url = QUrl(QStringLiteral("qrc:/res/") + page).resolved(QUrl(link));
      if (IsWebLink(url)) continue;
      EXPECT_TRUE(ResolveHelpResource(url)) << page.toStdString() << " -> " << link.toStdString();
    }
  }
  EXPECT_GT(links, 44 * 4);
}

TEST(HelpPages, ContentsAndIndexLinkEveryPageAndEveryPageLinksBack) {
  for (const char* hub : {"Contents.htm", "Index.htm"}) {
    QSet<QString> targets;
    for (const QString& link : Links(PageText(hub))) targets << QUrl(link).path().toLower();
    for (const QString& page : kPages) {
      if (page == hub) continue;
      EXPECT_TRUE(targets.contains(page.toLower())) << hub << " lacks " << page.toStdString();
    }
  }
  for (const QString& page : kPages) {
    const QStringList links = Links(PageText(page));
    EXPECT_TRUE(links.contains("Contents.htm")) << page.toStdString();
    EXPECT_TRUE(links.contains("Index.htm")) << page.toStdString();
  }
}

TEST(HelpPages, TheSharedStyleSheetColoursTheHeadings) {
  HelpTextBrowser browser;
  browser.setSource(QUrl("qrc:/res/FAQ.htm"));
  QTextCursor c = browser.document()->find("Frequently Asked Questions");
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0x6e, 0x46, 0x8c));
}

TEST(HelpPages, EachPageShowsItsHeadingInTheBrowser) {
  HelpTextBrowser browser;
  for (const QString& page : kPages) {
    browser.setSource(QUrl(QStringLiteral("qrc:/res/") + page));
    const QString text = browser.toPlainText();
    const QString title = browser.documentTitle();
    ASSERT_TRUE(title.endsWith(" - Solvane Calendar Help")) << page.toStdString();
    const QString heading = title.left(title.size() - int(strlen(" - Solvane Calendar Help")));
    EXPECT_TRUE(text.contains(heading)) << page.toStdString();
    EXPECT_GT(text.size(), 300) << page.toStdString();
  }
}
