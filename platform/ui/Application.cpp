#include "platform/ui/Application.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/Fonts.h"

namespace platform {

void PrepareUi() {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  setenv("QT_FONT_DPI", "96", 1);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void InitUi() {
  if (auto* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  FontSpec f;
  f.Name = "MS Sans Serif";
  f.Size = 8.25;
  QApplication::setFont(MakeFont(f));
}

void MinimizeOtherWindows() {}

void ShowTaskbar(bool) {}

void SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
  // A window system (and the offscreen platform's own cursor) queues the
  // move itself; only the minimal platform needs one posted.
  QString platformName = QGuiApplication::platformName();
  if (platformName != QLatin1String("minimal")) return;
  QPoint global(x, y);
  QWidget* target = QApplication::widgetAt(global);
  if (!target) return;
  // Posted, as a real one arrives: after the handler that moved the pointer
  // has returned, once.
  QPointF local = target->mapFromGlobal(QPointF(global));
  QApplication::postEvent(target, new QMouseEvent(QEvent::MouseMove, local, QPointF(global), Qt::NoButton,
                                                  QGuiApplication::mouseButtons(),
                                                  QGuiApplication::keyboardModifiers()));
}

void SetScreenPointer(const QImage& picture, int hotX, int hotY) {
  ResetScreenPointer();
  if (picture.isNull()) return;
  QApplication::setOverrideCursor(QCursor(QPixmap::fromImage(picture), hotX, hotY));
}

void ResetScreenPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace platform
