// The help page request: the page name that the calendar leaves in Help.qzv,
// how the viewer turns it into a page of its own, and how it clears it.
// No window here, so tests call these directly.
#pragma once
#include <QByteArray>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace jyx {

inline constexpr std::string_view HelpRequestFile = "Help.qzv";
inline constexpr std::string_view ContentsPage = "Contents.htm";
inline constexpr std::string_view IndexPage = "Index.htm";

// The page a first request line names: an empty line means the contents page,
// anything else is taken unchanged.
std::string HomePageFromRequestLine(std::string_view firstLine);

// Reads the first line of Help.qzv in the program folder. A missing file or
// a file without any line reads as the contents page.
std::string ReadHelpRequest();

// Empties Help.qzv: one empty line. Failures are ignored.
void ClearHelpRequest();

// The resource that a page name or link names ("Colors.htm", "colors.HTM",
// "Colors.htm#top", "qrc:/res/Colors.htm"), in any letter case: its exact
// resource path (":/res/Colors.htm"), or nothing when the viewer carries no
// such page or picture. Only a bare name is looked up; a name with a folder
// part or another scheme names nothing of ours.
std::optional<QString> ResolveHelpResource(const QUrl& link);
std::optional<QString> ResolveHelpResource(std::string_view name);

// The address the browser is sent to for a page ("qrc:/res/Contents.htm",
// with the fragment kept), or an empty address when there is no such page.
QUrl PageAddress(std::string_view page);

// The home page the viewer opens: the requested page when it exists, else
// the contents page (never an empty view).
std::string ChooseHomePage(std::string_view requestedPage);

// True for addresses that belong to the web and open in the default browser.
bool IsWebLink(const QUrl& link);

// The width and height a picture's header gives (GIF, PNG, JPEG, BMP), read
// without decoding the picture; an invalid size when the bytes hold no header
// understood here.
QSize PictureSizeFromHeader(const QByteArray& bytes);

// The page's HTML with width and height written into each picture tag that
// has neither, as `sizeOf` gives them for the tag's src (an invalid size
// leaves the tag as it is).
QString WithPictureSizes(const QString& html, const std::function<QSize(const QString& src)>& sizeOf);

}  // namespace jyx
