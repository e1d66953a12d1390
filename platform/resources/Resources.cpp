/*
 * Finds resources in Qt's ":/res" folder, first by the exact spelling and then through a
 * lower-cased index built once, on first need. ResourceBytes opens whatever path ResourcePath
 * settles on, so both treat a name alike.
 */
#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace platform {

namespace {
const QHash<QString, QString>& nameIndex() {
  static const QHash<QString, QString> index = [] {
    QHash<QString, QString> h;
    for (const QString& n : ResourceNames()) h.insert(n.toLower(), n);
    return h;
  }();
  return index;
}
}  // namespace

QString ResourcePath(std::string_view name) {
  // A name in its stored letter case is found directly, without listing every
  // resource (the ephemeris pack carries about two thousand).
  const QString exact = QStringLiteral(":/res/") + QString::fromLatin1(name.data(), qsizetype(name.size()));
  // A name with a slash skips this test, so it cannot reach into a subfolder; the index holds no
  // such key either, as it lists only files directly in ":/res".
  if (!name.empty() && name.find('/') == std::string_view::npos && QFileInfo(exact).isFile()) return exact;
  QString key = QString::fromLatin1(name.data(), qsizetype(name.size())).toLower();
  auto it = nameIndex().constFind(key);
  if (it == nameIndex().constEnd()) return {};
  return QStringLiteral(":/res/") + it.value();
}

std::optional<QByteArray> ResourceBytes(std::string_view name) {
  QString path = ResourcePath(name);
  if (path.isEmpty()) return std::nullopt;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

QStringList ResourceNames() { return QDir(QStringLiteral(":/res")).entryList(QDir::Files); }

}  // namespace platform
