// The help pages the viewer carries: all there, every link between them
// resolves, and the contents and the index reach every page.
#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "helpshots/HelpPictures.h"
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

// A page that is not carried comes back as an empty string, just like one with nothing in it.
// Links() and Images() then find nothing, so a loop over them needs its own check that there was
// text or that enough was found.
QString PageText(const QString& page) {
  auto bytes = platform::ResourceBytes(page.toStdString());
  return bytes ? QString::fromUtf8(*bytes) : QString();
}

// Every href and src of a page.
QStringList Links(const QString& html) {
  QStringList out;
  // Only values in double quotes match, in either letter case: HREF="FAQ.htm" yields FAQ.htm,
  // while the same value in single quotes is not listed.
  static const QRegularExpression re(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                     QRegularExpression::CaseInsensitiveOption);
  for (auto it = re.globalMatch(html); it.hasNext();) out << it.next().captured(1);
  return out;
}

struct Img {
  QString src, alt;
};
// Every <img> of a page with its src and alt texts (empty when missing).
QList<Img> Images(const QString& html) {
  QList<Img> out;
  // The tag is cut out first and src and alt are looked up inside it, so their order does not
  // matter and one picture never gets the alt text of the next. The tag ends at the first closing
  // angle bracket, even one inside quotes.
  static const QRegularExpression tag(QStringLiteral("<img\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression src(QStringLiteral("\\bsrc\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression alt(QStringLiteral("\\balt\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QString t = it.next().captured(0);
    out << Img{src.match(t).captured(1), alt.match(t).captured(1)};
  }
  return out;
}

bool IsPicture(const QString& name) {
  return name.endsWith(".jpg", Qt::CaseInsensitive) || name.endsWith(".gif", Qt::CaseInsensitive);
}

// The pictures the About box draws itself; no page needs them.
const QStringList kAboutBoxPictures = {"About-Marble.jpg", "TLLOGOT-35.GIF"};

// The windows a user of the calendar and of its help meets (the tip and F1
// boxes are windows of their own).
const QStringList kProgramWindows = {
    "frmIntro",    "frmCalendarSmall", "frmCalendar2", "frmName",      "frmNameList",   "frmNameImage", "frmEditName",
    "frmFile",     "frmFile2",         "fSaveJPG",     "frmPrintFile", "frmPrintFile2", "frmFormTip",
    "JyxHelpBrowser", "FrmAbout"};
}  // namespace

TEST(HelpPages, AllFortyFourPagesAreCarriedUnderTheirNames) {
  ASSERT_EQ(kPages.size(), 44);
  // Both lists are sorted and compared whole, so a missing page, an extra one or a name in another
  // letter case fails. A new page needs its entry in kPages and a new count above.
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
      // The link is resolved against the address of its own page, as a browser would do it:
      // FAQ.htm becomes qrc:/res/FAQ.htm, and a bare #section leads back to the page itself.
      const QUrl url = QUrl(QStringLiteral("qrc:/res/") + page).resolved(QUrl(link));
      if (IsWebLink(url)) continue;
      EXPECT_TRUE(ResolveHelpResource(url)) << page.toStdString() << " -> " << link.toStdString();
    }
  }
  // Guards against a pass with nothing checked: if the pattern in Links() stopped matching, the
  // loop above would find no fault. The 44 pages must hold more than 176 links together.
  EXPECT_GT(links, 44 * 4);
}

TEST(HelpPages, ContentsAndIndexLinkEveryPageAndEveryPageLinksBack) {
  for (const char* hub : {"Contents.htm", "Index.htm"}) {
    QSet<QString> targets;
    // Taking the path drops a section, so FAQ.htm#x counts as a link to faq.htm. Lower case on
    // both sides lets a hub spell a page name its own way.
    for (const QString& link : Links(PageText(hub))) targets << QUrl(link).path().toLower();
    for (const QString& page : kPages) {
      if (page == hub) continue;
      EXPECT_TRUE(targets.contains(page.toLower())) << hub << " lacks " << page.toStdString();
    }
  }
  // The way back is compared as written, letter case included and without a section. The two hubs
  // are in kPages as well, so each must also link to itself.
  for (const QString& page : kPages) {
    const QStringList links = Links(PageText(page));
    EXPECT_TRUE(links.contains("Contents.htm")) << page.toStdString();
    EXPECT_TRUE(links.contains("Index.htm")) << page.toStdString();
  }
}

TEST(HelpPages, TheSharedStyleSheetColoursTheHeadings) {
  HelpTextBrowser browser;
  browser.setSource(QUrl("qrc:/res/FAQ.htm"));
  // The colour is read from the laid-out document, not from the style sheet's text. The search
  // takes the first match on the page, so the heading has to come before any other use of these
  // words.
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
    // This must hold before the next line cuts the ending off by its length, 24 characters: "FAQ -
    // Solvane Calendar Help" leaves "FAQ", which the visible text has to contain.
    ASSERT_TRUE(title.endsWith(" - Solvane Calendar Help")) << page.toStdString();
    const QString heading = title.left(title.size() - int(strlen(" - Solvane Calendar Help")));
    EXPECT_TRUE(text.contains(heading)) << page.toStdString();
    EXPECT_GT(text.size(), 300) << page.toStdString();
  }
}

TEST(HelpPages, EveryPictureOfEveryPageIsCarriedAndHasAnAltText) {
  int pictures = 0;
  for (const QString& page : kPages) {
    for (const Img& img : Images(PageText(page))) {
      ++pictures;
      // Web addresses get no exception here, unlike in the link test. An image without a src
      // resolves to the page itself, which is carried, and fails only when it is decoded as a
      // picture below.
      const auto path = ResolveHelpResource(QUrl(QStringLiteral("qrc:/res/") + page).resolved(QUrl(img.src)));
      ASSERT_TRUE(path) << page.toStdString() << " -> " << img.src.toStdString();
      EXPECT_FALSE(QImage(*path).isNull()) << img.src.toStdString();
      EXPECT_GE(img.alt.trimmed().size(), 5) << page.toStdString() << " " << img.src.toStdString();
    }
  }
  EXPECT_GT(pictures, 44 * 2);
}

TEST(HelpPages, EveryPageShowsTheLeftArrowAsItsWayBackToTheContents) {
  const QString arrow = QString::fromUtf8(helpshots::kLeftArrow.data(), int(helpshots::kLeftArrow.size()));
  const QImage glyph(*ResolveHelpResource(arrow.toStdString()));
  ASSERT_FALSE(glyph.isNull());
  EXPECT_LE(glyph.width(), 32);
  EXPECT_LE(glyph.height(), 32);
  // The match is strict: the image follows the link tag directly and src is its first attribute.
  // The arrow's name is escaped so that the dot in it matches only a dot.
  static const QRegularExpression link(
      QStringLiteral("<a href=\"Contents.htm\"><img src=\"") + QRegularExpression::escape(arrow) + "\"");
  for (const QString& page : kPages) EXPECT_TRUE(link.match(PageText(page)).hasMatch()) << page.toStdString();
}

TEST(HelpPages, EveryPictureResourceIsUsedByAPageAndEveryWindowIsShown) {
  QMap<QString, QStringList> usedBy;  // picture (lower case) -> pages
  for (const QString& page : kPages)
    for (const Img& img : Images(PageText(page))) usedBy[img.src.toLower()] << page;

  for (const QString& n : platform::ResourceNames())
    if (IsPicture(n) && !kAboutBoxPictures.contains(n))
      EXPECT_TRUE(usedBy.contains(n.toLower())) << n.toStdString() << " is used by no page";

  // A window counts as shown only when a page uses one of its pictures; a picture that is merely
  // carried does not help. One window may have several pictures, and one used picture is enough.
  QSet<QString> shown;
  for (const auto& p : helpshots::kHelpPictures) {
    const QString file = QString::fromUtf8(p.file.data(), int(p.file.size()));
    EXPECT_TRUE(ResolveHelpResource(p.file)) << file.toStdString() << " is not carried";
    if (usedBy.contains(file.toLower())) shown << QString::fromUtf8(p.window.data(), int(p.window.size()));
  }
  for (const QString& w : kProgramWindows) EXPECT_TRUE(shown.contains(w)) << w.toStdString() << " is on no page";
}
