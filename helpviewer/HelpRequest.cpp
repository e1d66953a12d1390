#include "helpviewer/HelpRequest.h"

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

void ClearHelpRequest() {
  platform::LineWriter w;
  w.emptyLine();
  platform::WriteRequestFile(platform::DataPath(HelpRequestFile), w.bytes());
}

std::optional<QString> ResolveHelpResource(const QUrl& link) {
  if (!link.isValid()) return std::nullopt;
  const QString scheme = link.scheme().toLower();
  if (!scheme.isEmpty() && scheme != QLatin1String("qrc")) return std::nullopt;
  QString path = link.path();
  if (scheme == QLatin1String("qrc")) {
    // Our own pages live under /res; anything else is not ours.
    if (!path.startsWith(QLatin1String("/res/"), Qt::CaseInsensitive)) return std::nullopt;
    path = path.mid(5);
  }
  if (path.isEmpty() || path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
    return std::nullopt;
  const QByteArray name = path.toLatin1();
  QString found = platform::ResourcePath(std::string_view(name.constData(), size_t(name.size())));
  if (found.isEmpty()) return std::nullopt;
  return found;
}

std::optional<QString> ResolveHelpResource(std::string_view name) {
  const QString text = QString::fromStdString(platform::Cp1252ToUtf8(name));
  // A page name is a file name: no folder parts, never a path to follow.
  if (text.isEmpty() || text.contains(QLatin1Char(':'))) return std::nullopt;
  return ResolveHelpResource(QUrl(text, QUrl::StrictMode));
}

QUrl PageAddress(std::string_view page) {
  const QString text = QString::fromStdString(platform::Cp1252ToUtf8(page));
  if (text.contains(QLatin1Char(':'))) return {};
  const QUrl asLink(text, QUrl::StrictMode);
  auto path = ResolveHelpResource(asLink);
  if (!path) return {};
  QUrl address(QStringLiteral("qrc") + *path);
  if (asLink.hasFragment()) address.setFragment(asLink.fragment());
  return address;
}

std::string ChooseHomePage(std::string_view requestedPage) {
  if (!PageAddress(requestedPage).isEmpty()) return std::string(requestedPage);
  return std::string(ContentsPage);
}

bool IsWebLink(const QUrl& link) {
  const QString scheme = link.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

}  // namespace jyx
