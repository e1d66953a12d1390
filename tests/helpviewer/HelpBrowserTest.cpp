// The viewer's window: the requested page, the buttons, links, closing, and
// being brought to the front by a second copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <set>
#include <utility>
#include <QTest>
#include <QFile>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <vector>

#include "helpviewer/FrmAbout.h"
#include "helpviewer/HelpRequest.h"
#include "helpviewer/JyxHelpBrowser.h"
#include "platform/ui/SingleInstance.h"
#include "support/TempProgramFolder.h"

using namespace jyx;

namespace {
// A viewer loaded in a fresh program folder with the given request file.
struct Viewer {
  testsupport::TempProgramFolder folder;
  JyxHelpBrowser window;
  std::vector<std::string> opened;
  explicit Viewer(const char* request) {
    if (request) folder.write("Help.qzv", request);
    window.openWebAddress = [this](const std::string& a) {
      opened.push_back(a);
      return true;
    };
    window.Show();
    QApplication::processEvents();
  }
  ~Viewer() {
    if (window.aboutBox()) window.aboutBox()->UnloadForm();
    window.UnloadForm();
  }
  QString shown() const { return window.browser()->source().toString(); }
  QString heading() const {
    QString t = window.browser()->documentTitle();
    return t.left(t.indexOf(" - "));
  }
};
}  // namespace

TEST(HelpWindow, LayoutInPixels) {
  const HelpWindowLayout l = ComputeHelpWindowLayout();
  EXPECT_EQ(l.frame, QRect(275, 67, 475, 457));
  EXPECT_EQ(l.browser, QRect(1, 27, 466, 391));
  const int lefts[6] = {1, 66, 130, 194, 258, 322};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(l.buttons[size_t(i)], QRect(lefts[i], 2, 63, 23)) << i;
  // The browser fits inside the window.
  EXPECT_LE(l.browser.right() + 1, l.client.width());
  EXPECT_LE(l.browser.bottom() + 1, l.client.height());
}

TEST(HelpWindow, OpensTheRequestedPage) {
  struct Case {
    const char* request;
    const char* source;
    const char* heading;
  };
  const Case cases[] = {
      {"Contents.htm\r\n", "qrc:/res/Contents.htm", "Contents"},
      {"\r\n", "qrc:/res/Contents.htm", "Contents"},
      {nullptr, "qrc:/res/Contents.htm", "Contents"},
      {"Entering-Birth-Data.htm\r\n", "qrc:/res/Entering-Birth-Data.htm", "Entering Birth Data"},
      {"Basic-Items-View.htm\r\n", "qrc:/res/Basic-Items-View.htm", "Basic Items View"},
      {"Basic-Items-Astro-View.htm\r\n", "qrc:/res/Basic-Items-Astro-View.htm", "Basic Items Astro View"},
      {"colors.HTM\r\n", "qrc:/res/Colors.htm", "Colors"},
      // A page the viewer does not carry opens the contents, never an empty view.
      {"No-Such-Page.htm\r\n", "qrc:/res/Contents.htm", "Contents"},
      {"..\\Secret.txt\r\n", "qrc:/res/Contents.htm", "Contents"},
  };
  for (const Case& c : cases) {
    Viewer v(c.request);
    EXPECT_EQ(v.shown().toStdString(), c.source) << (c.request ? c.request : "(no file)");
    EXPECT_EQ(v.heading().toStdString(), c.heading);
    EXPECT_TRUE(v.window.browser()->toPlainText().contains(c.heading));
    EXPECT_EQ(v.window.windowTitle(), "Solvane Calendar Help");
    EXPECT_TRUE(v.window.isVisible());
  }
}

TEST(HelpWindow, ButtonsStandWhereTheLayoutPutsThem) {
  Viewer v("\r\n");
  const HelpWindowLayout l = ComputeHelpWindowLayout();
  const char* captions[6] = {"Back", "Next", "Home", "Index", "About", "Close"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v.window.button(i)->text(), captions[i]);
    EXPECT_EQ(v.window.button(i)->geometry(), l.buttons[size_t(i)]);
  }
  EXPECT_EQ(v.window.browser()->geometry(), l.browser);
  EXPECT_EQ(v.window.size(), l.client);
  // The layout is set once: resizing moves and resizes nothing.
  v.window.resize(700, 600);
  QApplication::processEvents();
  EXPECT_EQ(v.window.browser()->geometry(), l.browser);
}

TEST(HelpWindow, HomeIndexBackAndNext) {
  Viewer v("Entering-Birth-Data.htm\r\n");
  // Back and Next with no history change nothing.
  QTest::mouseClick(v.window.button(0), Qt::LeftButton);
  QTest::mouseClick(v.window.button(1), Qt::LeftButton);
  EXPECT_EQ(v.heading(), "Entering Birth Data");

  QTest::mouseClick(v.window.button(3), Qt::LeftButton);  // Index
  EXPECT_EQ(v.shown(), "qrc:/res/Index.htm");
  QTest::mouseClick(v.window.button(2), Qt::LeftButton);  // Home: the requested page, not the contents
  EXPECT_EQ(v.shown(), "qrc:/res/Entering-Birth-Data.htm");
  QTest::mouseClick(v.window.button(0), Qt::LeftButton);  // Back
  EXPECT_EQ(v.shown(), "qrc:/res/Index.htm");
  QTest::mouseClick(v.window.button(0), Qt::LeftButton);
  EXPECT_EQ(v.shown(), "qrc:/res/Entering-Birth-Data.htm");
  QTest::mouseClick(v.window.button(1), Qt::LeftButton);  // Next
  EXPECT_EQ(v.shown(), "qrc:/res/Index.htm");
  QTest::mouseClick(v.window.button(3), Qt::LeftButton);  // Index from Index stays there
  EXPECT_EQ(v.shown(), "qrc:/res/Index.htm");
}

TEST(HelpWindow, LinksOpenPagesAndWebLinksOpenTheBrowser) {
  Viewer v("Contents.htm\r\n");
  QTextBrowser* b = v.window.browser();
  emit b->anchorClicked(QUrl("qrc:/res/simple-method.htm"));
  EXPECT_EQ(v.shown(), "qrc:/res/Simple-Method.htm");
  EXPECT_EQ(v.heading(), "Simple Method: Birth Time Unknown");
  // A link to a page that is not there shows nothing new.
  emit b->anchorClicked(QUrl("qrc:/res/Gone.htm"));
  EXPECT_EQ(v.shown(), "qrc:/res/Simple-Method.htm");
  EXPECT_TRUE(v.opened.empty());
  emit b->anchorClicked(QUrl("https://www.example.com/solvane"));
  EXPECT_EQ(v.shown(), "qrc:/res/Simple-Method.htm");
  ASSERT_EQ(v.opened.size(), 1u);
  EXPECT_EQ(v.opened[0], "https://www.example.com/solvane");
  // Back returns over the followed link.
  QTest::mouseClick(v.window.button(0), Qt::LeftButton);
  EXPECT_EQ(v.shown(), "qrc:/res/Contents.htm");
}

TEST(HelpWindow, ClosingLeavesOneEmptyLineInTheRequest) {
  for (bool closeBox : {false, true}) {
    Viewer v("Agenda.htm\r\n");
    if (closeBox)
      v.window.close();
    else
      QTest::mouseClick(v.window.button(5), Qt::LeftButton);
    EXPECT_FALSE(v.window.isVisible());
    EXPECT_EQ(v.folder.read("Help.qzv"), "\r\n");
    // A request that comes while it closes opens it again on the page asked
    // for, with a history of its own.
    v.folder.write("Help.qzv", "FAQ.htm\r\n");
    v.window.BringToFront();
    EXPECT_TRUE(v.window.isVisible());
    EXPECT_EQ(v.shown(), "qrc:/res/FAQ.htm");
    QTest::mouseClick(v.window.button(0), Qt::LeftButton);  // Back: no page before it
    EXPECT_EQ(v.shown(), "qrc:/res/FAQ.htm");
  }
}

TEST(HelpWindow, AboutOpensOneBoxThatOutlivesTheViewer) {
  Viewer v("\r\n");
  QTest::mouseClick(v.window.button(4), Qt::LeftButton);
  FrmAbout* about = v.window.aboutBox();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(v.window.isVisible());  // it does not block or hide the viewer
  QTest::mouseClick(v.window.button(4), Qt::LeftButton);
  EXPECT_EQ(v.window.aboutBox(), about);
  EXPECT_EQ(about->loadCount(), 1);

  QTest::mouseClick(v.window.button(5), Qt::LeftButton);
  EXPECT_FALSE(v.window.isVisible());
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(v.folder.read("Help.qzv"), "\r\n");
  // A Help click while only the box is open opens the viewer again, on the
  // page asked for.
  v.folder.write("Help.qzv", "Basic-Items-View.htm\r\n");
  v.window.BringToFront();
  EXPECT_TRUE(v.window.isVisible());
  EXPECT_EQ(v.shown(), "qrc:/res/Basic-Items-View.htm");
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(v.window.aboutBox(), about);
}

TEST(HelpWindow, ASecondCopyBringsTheFirstToTheFront) {
  Viewer v("Colors.htm\r\n");
  platform::SingleInstance first("JyxHelp", v.folder.path());
  ASSERT_TRUE(first.claim());
  first.listen();
  QObject::connect(&first, &platform::SingleInstance::activationRequested, &v.window, [&v] { v.window.BringToFront(); });
  v.window.showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(v.window.isMinimized());

  // The second copy finds the first, tells it, and is told to end.
  platform::SingleInstance second("JyxHelp", v.folder.path());
  EXPECT_FALSE(second.claim());
  EXPECT_TRUE(second.notifyRunning(2000));
  QTRY_VERIFY_WITH_TIMEOUT(!v.window.isMinimized(), 3000);
  EXPECT_TRUE(v.window.isVisible());
  EXPECT_EQ(v.shown(), "qrc:/res/Colors.htm");  // the page it showed
  // Another program folder has its own copy.
  testsupport::TempProgramFolder other;
  platform::SingleInstance elsewhere("JyxHelp", other.path());
  EXPECT_TRUE(elsewhere.claim());
}

namespace {
// A plain text browser given the same pages as they are stored: it measures
// each picture by decoding it as it lays the page out.
class DecodingBrowser : public QTextBrowser {
 public:
  QVariant loadResource(int type, const QUrl& name) override {
    auto path = ResolveHelpResource(name);
    if (!path) return {};
    QFile f(*path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
      return QString::fromUtf8(bytes);
    return bytes;
  }
};

// Each picture of the page and the size its document holds it at now.
std::vector<std::pair<QString, QSize>> PicturesHeld(QTextDocument& page) {
  std::vector<std::pair<QString, QSize>> pictures;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
      if (!image.isValid()) continue;
      const QVariant held = page.resource(QTextDocument::ImageResource, QUrl(image.name()));
      pictures.emplace_back(image.name(), held.userType() == QMetaType::QPixmap ? held.value<QPixmap>().size()
                                                                                 : held.value<QImage>().size());
    }
  return pictures;
}
}  // namespace

TEST(HelpWindow, APageIsLaidOutBeforeItsPicturesAreDecodedAndLooksTheSame) {
  // The contents (the left arrow), pages with pictures of the windows, and a
  // page shown a second time.
  const char* const pages[] = {"Contents.htm", "Entering-Birth-Data.htm", "Basic-Items-Astro-View.htm", "FAQ.htm",
                               "Entering-Birth-Data.htm"};
  HelpTextBrowser viewer;
  DecodingBrowser plain;
  std::set<QString> shownBefore;  // pictures painted on an earlier page
  for (const char* page : pages) {
    for (QTextBrowser* b : {static_cast<QTextBrowser*>(&viewer), static_cast<QTextBrowser*>(&plain)}) {
      b->resize(466, 391);
      b->setSource(PageAddress(page));
      b->document()->setTextWidth(440);
    }
    // Laid out to its end, at the same height, with no picture decoded for
    // it: the document holds a one-pixel stand-in for each picture not
    // shown before.
    EXPECT_EQ(viewer.document()->size(), plain.document()->size()) << page;
    const auto decoded = PicturesHeld(*plain.document());
    ASSERT_FALSE(decoded.empty()) << page;
    auto expected = decoded;
    for (auto& [name, size] : expected)
      if (!shownBefore.count(name)) size = QSize(1, 1);
    EXPECT_EQ(PicturesHeld(*viewer.document()), expected) << page;
    // Painted: each picture decoded first, the same pixels.
    const QImage shown = viewer.grab().toImage(), plainly = plain.grab().toImage();
    EXPECT_EQ(PicturesHeld(*viewer.document()), decoded) << page;
    for (const auto& [name, size] : decoded) shownBefore.insert(name);
    EXPECT_TRUE(shown == plainly) << page;
  }
}
