/*
 * Marks balloons and their own parts with dynamic Qt properties, so each mark lives and dies with
 * its widget.
 */
#include "platform/ui/Covers.h"

namespace platform {

namespace {
constexpr const char* kBalloon = "platformBalloon";
constexpr const char* kBalloonOwnPart = "platformBalloonOwnPart";
}  // namespace

void MakeBalloon(QWidget* balloon, QWidget* ownPart) {
  if (!balloon) return;
  balloon->setProperty(kBalloon, true);
  if (ownPart) ownPart->setProperty(kBalloonOwnPart, true);
}

// A widget never marked yields an invalid QVariant, which toBool reads as false.
bool IsBalloon(const QWidget* widget) { return widget && widget->property(kBalloon).toBool(); }

bool IsBalloonsOwnPart(const QWidget* widget) { return widget && widget->property(kBalloonOwnPart).toBool(); }

}  // namespace platform
