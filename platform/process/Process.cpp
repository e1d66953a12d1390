#include "Process.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "platform/runtime/Files.h"

namespace platform {

namespace {
QString programPath(std::string_view name) {
  return QString::fromStdString(DataPath(name).string());
}
}  // namespace

RunResult RunProgramAndWait(std::string_view programName, int timeoutMs) {
  QString path = programPath(programName);
  if (!FileExists(path.toStdString())) return RunResult::NotFound;
  QProcess p;
  p.setProgram(path);
  p.setWorkingDirectory(QString::fromStdString(ProgramFolder().string()));
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start();
  if (!p.waitForStarted(5000)) return RunResult::Failed;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(2000);
    return RunResult::TimedOut;
  }
  return p.exitStatus() == QProcess::NormalExit ? RunResult::Finished : RunResult::Failed;
}

bool StartProgram(std::string_view programName) {
  QString path = programPath(programName);
  if (!FileExists(path.toStdString())) return false;
  return QProcess::startDetached(path, {}, QString::fromStdString(ProgramFolder().string()));
}

namespace {
WebAddressAnswerer gWebAnswerer;
}

void SetWebAddressAnswerer(WebAddressAnswerer answerer) { gWebAnswerer = std::move(answerer); }

bool OpenWebAddress(std::string_view address) {
  if (gWebAnswerer) return gWebAnswerer(address);
  return QDesktopServices::openUrl(QUrl(QString::fromUtf8(address.data(), qsizetype(address.size()))));
}

}  // namespace platform
