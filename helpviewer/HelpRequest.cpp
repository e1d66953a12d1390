/*
 * Turns the one-line request file into the address of a built-in page, and reads picture sizes
 * from raw header bytes so that they can be written into a page's HTML. Names and links both end
 * in the QUrl form of ResolveHelpResource, which reduces them to a bare name and looks it up.
 * PageAddress builds on that lookup, and ChooseHomePage uses PageAddress as its test that a page
 * exists. The functions keep no state between calls; only the request file carries anything over.
 */
#include "helpviewer/HelpRequest.h"

#include <climits>

#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"

namespace jyx {

std::string HomePageFromRequestLine(std::string_view firstLine) {
  if (firstLine.empty()) return std::string(ContentsPage);
  return std::string(firstLine);
}

std::string ReadHelpRequest() {
  platform::LineReader reader = platform::LineReader::FromFile(platform::DataPath(HelpRequestFile));
  std::string line;
  if (!reader.readLine(line)) line.clear();
  return HomePageFromRequestLine(line);
}

// The single empty line reads back through ReadHelpRequest as the contents page, so an old request
// does not outlive its viewer.
void ClearHelpRequest() {
  platform::LineWriter w;
  w.emptyLine();
  platform::WriteRequestFile(platform::DataPath(HelpRequestFile), w.bytes());
}

std::optional<QString> ResolveHelpResource(const QUrl& link) {
  if (!link.isValid()) return std::nullopt;
  const QString scheme = link.scheme().toLower();
  if (!scheme.isEmpty() && scheme != QLatin1String("qrc")) return std::nullopt;
  // The path leaves out the fragment and comes percent-decoded, so "Colors.htm#top" gives
  // "Colors.htm" and a slash written as %2F is still caught by the folder check below.
  QString path = link.path();
  if (scheme == QLatin1String("qrc")) {
    // Our own pages live under /res; anything else is not ours.
    if (!path.startsWith(QLatin1String("/res/"), Qt::CaseInsensitive)) return std::nullopt;
    path = path.mid(5);
  }
  if (path.isEmpty() || path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
    return std::nullopt;
  // Kept in a named variable because the string_view passed to the lookup points into its bytes.
  const QByteArray name = path.toLatin1();
  QString found = platform::ResourcePath(std::string_view(name.constData(), size_t(name.size())));
  if (found.isEmpty()) return std::nullopt;
  return found;
}

std::optional<QString> ResolveHelpResource(std::string_view name) {
  const QString text = QString::fromStdString(platform::Cp1252ToUtf8(name));
  // A page name is a file name: no folder parts, never a path to follow.
  if (text.isEmpty() || text.contains(QLatin1Char(':'))) return std::nullopt;
  // Strict parsing makes a malformed name an invalid QUrl, which the other overload turns into
  // nothing.
  return ResolveHelpResource(QUrl(text, QUrl::StrictMode));
}

QUrl PageAddress(std::string_view page) {
  const QString text = QString::fromStdString(platform::Cp1252ToUtf8(page));
  // The QUrl overload would accept "qrc:/res/Colors.htm"; a page request may not carry a scheme,
  // so a colon anywhere, even in the fragment, refuses it.
  if (text.contains(QLatin1Char(':'))) return {};
  const QUrl asLink(text, QUrl::StrictMode);
  auto path = ResolveHelpResource(asLink);
  if (!path) return {};
  // ":/res/Contents.htm" becomes "qrc:/res/Contents.htm". The fragment was lost in the lookup and
  // has to be put back from the original link.
  QUrl address(QStringLiteral("qrc") + *path);
  if (asLink.hasFragment()) address.setFragment(asLink.fragment());
  return address;
}

std::string ChooseHomePage(std::string_view requestedPage) {
  // Returns the request as written, not the resolved path, so its fragment survives until the
  // address is built again.
  if (!PageAddress(requestedPage).isEmpty()) return std::string(requestedPage);
  return std::string(ContentsPage);
}

bool IsWebLink(const QUrl& link) {
  const QString scheme = link.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

namespace {
// The uchar casts stop bytes from 0x80 up being sign-extended where char is signed. Bytes 4A 01
// give 0x014A, or 330. None of these readers checks bounds; callers compare the size first.
int little16(const QByteArray& b, qsizetype at) { return uchar(b[at]) | uchar(b[at + 1]) << 8; }
int big16(const QByteArray& b, qsizetype at) { return uchar(b[at]) << 8 | uchar(b[at + 1]); }
qint64 big32(const QByteArray& b, qsizetype at) { return qint64(big16(b, at)) << 16 | big16(b, at + 2); }
qint64 little32(const QByteArray& b, qsizetype at) {
  return qint64(little16(b, at)) | qint64(little16(b, at + 2)) << 16;
}

// A JPEG's size is in its frame header (a SOF marker other than the DHT,
// JPG and DAC markers among C0..CF), after any number of other segments.
QSize jpegSize(const QByteArray& b) {
  // Starts behind the two-byte FF D8 that the caller has already matched.
  qsizetype at = 2;
  while (at + 4 <= b.size()) {
    if (uchar(b[at]) != 0xFF) return {};
    const uchar marker = uchar(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker, hence the minimum of 2 here and the
    // step of 2 + length below: a segment at 2 with length 16 leads to 20.
    const int length = big16(b, at + 2);
    if (length < 2) return {};
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Nine bytes cover marker, length, one precision byte, height and width; the last seven of
      // them must lie within the stated length.
      if (at + 9 > b.size() || length < 7) return {};
      const int height = big16(b, at + 5), width = big16(b, at + 7);
      return width > 0 && height > 0 ? QSize(width, height) : QSize();
    }
    if (marker == 0xDA || marker == 0xD9) return {};  // scan data or the end before any frame
    at += 2 + length;
  }
  return {};
}
}  // namespace

QSize PictureSizeFromHeader(const QByteArray& b) {
  if (b.size() >= 10 && (b.startsWith("GIF87a") || b.startsWith("GIF89a"))) {
    const int width = little16(b, 6), height = little16(b, 8);
    // A zero side must give QSize(), because QSize(0, 0) counts as valid and would be written into
    // the page.
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
  }
  if (b.size() >= 24 && b.startsWith("\x89PNG\r\n\x1a\n") && b.mid(12, 4) == "IHDR") {
    const qint64 width = big32(b, 16), height = big32(b, 20);
    // Compared as 64-bit values before narrowing, so a huge size is refused instead of turning
    // negative.
    return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX ? QSize(int(width), int(height)) : QSize();
  }
  if (b.size() >= 4 && uchar(b[0]) == 0xFF && uchar(b[1]) == 0xD8) return jpegSize(b);
  if (b.size() >= 26 && b.startsWith("BM")) {
    const qint64 header = little32(b, 14);
    if (header == 12) {  // the old OS/2 header: 16-bit sizes
      const int width = little16(b, 18), height = little16(b, 20);
      return width > 0 && height > 0 ? QSize(width, height) : QSize();
    }
    if (header >= 40) {
      const qint64 width = little32(b, 18);
      qint64 height = little32(b, 22);
      // A height of -300 is stored as 4294966996, and 4294967296 minus that gives 300.
      if (height >= 0x80000000LL) height = 0x100000000LL - height;  // stored top-down
      return width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX ? QSize(int(width), int(height))
                                                                                : QSize();
    }
  }
  return {};
}

QString WithPictureSizes(const QString& html, const std::function<QSize(const QString& src)>& sizeOf) {
  QString out;
  out.reserve(html.size() + 256);
  // Everything before this index is already in the output; text is copied only when a tag gains a
  // size.
  qsizetype done = 0;
  for (qsizetype at = 0; (at = html.indexOf(QLatin1String("<img"), at, Qt::CaseInsensitive)) >= 0;) {
    const qsizetype attributes = at + 4;
    // Whitespace must follow, so longer tag names that merely begin with "<img" are passed over.
    if (attributes >= html.size() || !html[attributes].isSpace()) {
      at = attributes;
      continue;
    }
    // The tag's attributes, to its closing bracket outside quotes.
    QString src;
    bool sized = false;
    qsizetype i = attributes;
    while (i < html.size() && html[i] != QLatin1Char('>')) {
      if (html[i].isSpace() || html[i] == QLatin1Char('/')) {
        ++i;
        continue;
      }
      const qsizetype nameStart = i;
      while (i < html.size() && !html[i].isSpace() && html[i] != QLatin1Char('=') && html[i] != QLatin1Char('>')) ++i;
      // A stray "=" yields an empty name, but its value is still consumed below, so the scan
      // always advances.
      const QString attribute = html.mid(nameStart, i - nameStart).toLower();
      while (i < html.size() && html[i].isSpace()) ++i;
      QString value;
      if (i < html.size() && html[i] == QLatin1Char('=')) {
        ++i;
        while (i < html.size() && html[i].isSpace()) ++i;
        if (i < html.size() && (html[i] == QLatin1Char('"') || html[i] == QLatin1Char('\''))) {
          const QChar quote = html[i];
          const qsizetype end = html.indexOf(quote, i + 1);
          if (end < 0) return out + html.mid(done);  // a broken tag: the rest as it is
          value = html.mid(i + 1, end - i - 1);
          // Jumping past the closing quote keeps a ">" inside a value from ending the tag.
          i = end + 1;
        } else {
          const qsizetype valueStart = i;
          while (i < html.size() && !html[i].isSpace() && html[i] != QLatin1Char('>')) ++i;
          value = html.mid(valueStart, i - valueStart);
        }
      }
      if (attribute == QLatin1String("src")) src = value;
      // Either attribute alone is enough to leave the tag untouched.
      if (attribute == QLatin1String("width") || attribute == QLatin1String("height")) sized = true;
    }
    if (!sized && !src.isEmpty()) {
      const QSize size = sizeOf(src);
      if (size.isValid()) {
        out += html.mid(done, attributes - done);
        // Inserted right after "<img": for a 330 x 46 picture, <img src="a.gif"> becomes <img
        // width="330" height="46" src="a.gif">.
        out += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height());
        done = attributes;
      }
    }
    at = i;
  }
  out += html.mid(done);
  return out;
}

}  // namespace jyx
