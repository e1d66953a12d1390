// The request file and the names the viewer looks pages up by.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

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
  // Each case gets a fresh program folder, so the missing-file case cannot see the file of the
  // case before. ReadHelpRequest() takes no path: it has to find the folder made just above.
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
  // The first folder still exists here, so this also shows that the request goes to the program
  // folder made last.
  ClearHelpRequest();
  EXPECT_EQ(empty.read("Help.qzv"), "\r\n");
}

TEST(HelpRequest, PagesAreFoundInAnyLetterCaseAndNothingElse) {
  // The answer carries the resource's own spelling, whatever the case asked for, and a section is
  // dropped from it. An unresolved name would show up as an empty string in the failure message.
  EXPECT_EQ(ResolveHelpResource("Colors.htm").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource("COLORS.HTM").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource("colors.htm#top").value_or(""), ":/res/Colors.htm");
  EXPECT_EQ(ResolveHelpResource(QUrl("qrc:/res/dst-info.htm")).value_or(""), ":/res/DST-Info.htm");
  EXPECT_EQ(ResolveHelpResource(QUrl("DST-Info.htm")).value_or(""), ":/res/DST-Info.htm");

  // A name with a folder part is refused, not shortened to its last part: sub/Colors.htm does not
  // find Colors.htm. A leading space or a qrc address outside /res is enough to fail too.
  for (const char* name : {"No-Such-Page.htm", "", " Colors.htm", "../Colors.htm", "sub/Colors.htm",
                           "/etc/passwd", "C:\\Cal\\Colors.htm", "file:///etc/passwd", "qrc:/Colors.htm",
                           "http://www.example.com/Colors.htm"})
    EXPECT_FALSE(ResolveHelpResource(name)) << name;
}

TEST(HelpRequest, PageAddressKeepsTheSectionAndChoosesContentsForUnknownPages) {
  EXPECT_EQ(PageAddress("index.htm"), QUrl("qrc:/res/Index.htm"));
  EXPECT_EQ(PageAddress("FAQ.htm#x"), QUrl("qrc:/res/FAQ.htm#x"));
  EXPECT_TRUE(PageAddress("Missing.htm").isEmpty());

  // Unlike PageAddress(), this hands a known name back exactly as it was asked for, so agenda.HTM
  // keeps its letters. One stray control character at the end makes the name unknown, and
  // Contents.htm is chosen.
  EXPECT_EQ(ChooseHomePage("Agenda.htm"), "Agenda.htm");
  EXPECT_EQ(ChooseHomePage("agenda.HTM"), "agenda.HTM");
  EXPECT_EQ(ChooseHomePage("Missing.htm"), "Contents.htm");
  EXPECT_EQ(ChooseHomePage("Contents.htm\x01"), "Contents.htm");
}

TEST(HelpRequest, WebLinks) {
  EXPECT_TRUE(IsWebLink(QUrl("http://www.example.com/")));
  // QUrl turns the scheme into lower case when it parses, so a link written in capitals is still a
  // web link.
  EXPECT_TRUE(IsWebLink(QUrl("HTTPS://www.example.com/solvane")));
  EXPECT_FALSE(IsWebLink(QUrl("Colors.htm")));
  EXPECT_FALSE(IsWebLink(QUrl("qrc:/res/Colors.htm")));
  EXPECT_FALSE(IsWebLink(QUrl("file:///etc/passwd")));
}

namespace {
// The picture in the given format, as a file of that format holds it.
QByteArray Encoded(const QImage& picture, const char* format, bool progressive = false) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A progressive JPEG announces its frame with another marker than a baseline one, so the size
  // reader has to know both.
  if (progressive) writer.setProgressiveScanWrite(true);
  writer.write(picture);
  return bytes;
}
}  // namespace

TEST(PictureHeader, EveryPictureTheViewerCarriesMeasuresAsItDecodes) {
  int pictures = 0;
  for (const QString& name : QDir(QStringLiteral(":/res")).entryList(QDir::Files)) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != "gif" && suffix != "jpg") continue;
    QFile f(QStringLiteral(":/res/") + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QImage decoded = QImage::fromData(bytes);
    ASSERT_FALSE(decoded.isNull()) << name.toStdString();
    // The full decoder is the measure here: the size read from the header alone has to agree with
    // it for each carried GIF and JPEG.
    EXPECT_EQ(PictureSizeFromHeader(bytes), decoded.size()) << name.toStdString();
    ++pictures;
  }
  EXPECT_GT(pictures, 50);
}

TEST(PictureHeader, EachFormatAndWhatIsNoPicture) {
  // Width and height differ, so a reader that swaps them fails. The height of 300 in the second
  // picture does not fit in one byte, so a reader that drops the high byte fails as well.
  QImage picture(37, 23, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QImage tall(9, 300, QImage::Format_RGB32);
  tall.fill(Qt::yellow);
  struct Case {
    const char* what;
    QByteArray bytes;
    QSize size;
  };
  const QByteArray jpeg = Encoded(picture, "JPEG");
  QByteArray jpegWithComment = jpeg;
  // Position 2 is just behind the two-byte start marker. The length 00 07 counts its own two bytes
  // and the five of "hello"; with the marker FF FE that makes 9 bytes. The count is passed because
  // the zero byte would otherwise end the string.
  jpegWithComment.insert(2, QByteArray("\xFF\xFE\x00\x07hello", 9));  // a comment segment before the frame
  // An unreadable size is the invalid QSize(), not 0 by 0. GIF stores the low byte first, so 16 00
  // and 10 00 give 22 by 16. The cut PNG ends after its width, which fills bytes 16 to 19, and the
  // lone JPEG start reaches its scan marker with no frame before it.
  const Case cases[] = {
      {"PNG", Encoded(picture, "PNG"), QSize(37, 23)},
      {"BMP", Encoded(picture, "BMP"), QSize(37, 23)},
      {"tall BMP", Encoded(tall, "BMP"), QSize(9, 300)},
      {"JPEG", jpeg, QSize(37, 23)},
      {"progressive JPEG", Encoded(tall, "JPEG", true), QSize(9, 300)},
      {"JPEG with a comment first", jpegWithComment, QSize(37, 23)},
      {"GIF header", QByteArray("GIF89a\x16\x00\x10\x00", 10), QSize(22, 16)},
      {"GIF of no width", QByteArray("GIF87a\x00\x00\x10\x00", 10), QSize()},
      {"cut GIF", QByteArray("GIF89a\x16\x00", 8), QSize()},
      {"cut PNG", Encoded(picture, "PNG").left(20), QSize()},
      {"JPEG cut before its frame", jpeg.left(20), QSize()},
      {"JPEG start alone", QByteArray("\xFF\xD8\xFF\xDA\x00\x08", 6), QSize()},
      {"text", QByteArray("<html>not a picture</html>"), QSize()},
      {"nothing", QByteArray(), QSize()},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureSizeFromHeader(c.bytes), c.size) << c.what;
}

TEST(PictureHeader, PageTagsWithoutASizeGetTheirPicturesSize) {
  // Sizes come from this function, so the test needs no carried pictures. It compares exact names,
  // so the src value must arrive without its quotes and with its space kept.
  const auto sizeOf = [](const QString& src) {
    if (src == "Arrow.gif") return QSize(22, 16);
    if (src == "Shot one.jpg") return QSize(654, 442);
    return QSize();  // no such picture, or no header understood
  };
  struct Case {
    const char* html;
    const char* expected;
  };
  // The size goes in right after the tag name and the rest of the tag stays as written, with its
  // letter case, quotes and spacing. A closing angle bracket inside a quoted alt text does not end
  // the tag.
  const Case cases[] = {
      {"<p><img src=\"Arrow.gif\" alt=\"Back\"> Contents</p>",
       "<p><img width=\"22\" height=\"16\" src=\"Arrow.gif\" alt=\"Back\"> Contents</p>"},
      {"<IMG SRC='Shot one.jpg'>", "<IMG width=\"654\" height=\"442\" SRC='Shot one.jpg'>"},
      {"<img alt=\"a > b\" src=Arrow.gif />", "<img width=\"22\" height=\"16\" alt=\"a > b\" src=Arrow.gif />"},
      // Two on a line, each sized.
      {"<img src=\"Arrow.gif\"><img src=\"Arrow.gif\">",
       "<img width=\"22\" height=\"16\" src=\"Arrow.gif\"><img width=\"22\" height=\"16\" src=\"Arrow.gif\">"},
      // A size already given, even one of the two, stays the page's.
      {"<img src=\"Arrow.gif\" width=\"44\">", "<img src=\"Arrow.gif\" width=\"44\">"},
      {"<img height=8 src=\"Arrow.gif\">", "<img height=8 src=\"Arrow.gif\">"},
      // No size known, no picture named, or not a picture tag.
      {"<img src=\"Missing.jpg\">", "<img src=\"Missing.jpg\">"},
      {"<img alt=\"nothing\">", "<img alt=\"nothing\">"},
      {"<imgx src=\"Arrow.gif\">", "<imgx src=\"Arrow.gif\">"},
      {"<p>no pictures</p>", "<p>no pictures</p>"},
      // A tag whose quote never closes is left as it is, with what follows.
      {"<img src=\"Arrow.gif\"> <img alt=\"open", "<img width=\"22\" height=\"16\" src=\"Arrow.gif\"> <img alt=\"open"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithPictureSizes(c.html, sizeOf).toStdString(), c.expected) << c.html;
}
