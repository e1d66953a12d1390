#include "platform/process/MeetingFolders.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace platform {

namespace {
std::filesystem::path resolvedFolder(const std::filesystem::path& programFolder) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(programFolder, ec);
  return ec ? programFolder : folder;
}
}  // namespace

QString SingleInstanceKey(const QString& programName, const std::filesystem::path& programFolder) {
  const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(resolvedFolder(programFolder).string()),
                                                     QCryptographicHash::Sha1).toHex().left(16);
  return programName + QLatin1Char('-') + QString::fromLatin1(digest);
}

std::vector<MeetingFolder> MeetingFolders(const std::filesystem::path& programFolder) {
  using Kind = MeetingFolder::Kind;
  std::vector<MeetingFolder> folders;
  const std::string own = "jyx-" + std::to_string(::geteuid());
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
    folders.push_back({runtime, Kind::Given});
  const std::string temp = QFile::encodeName(QDir::cleanPath(QDir::tempPath())).toStdString();
  folders.push_back({temp + "/" + own, Kind::Made});
  if (temp != "/tmp") folders.push_back({"/tmp/" + own, Kind::Made});
  std::string cache;
  if (const char* c = std::getenv("XDG_CACHE_HOME"); c && c[0] == '/')
    cache = c;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    cache = std::string(home) + "/.cache";
  if (!cache.empty()) folders.push_back({cache + "/" + own, Kind::Made});
  folders.push_back({resolvedFolder(programFolder), Kind::ProgramFolder});
  return folders;
}

}  // namespace platform
