/*
 * Sets the application's screen pointer from a cursor resource, and leaves the current pointer
 * unchanged when that resource is missing or too short.
 */
#include "calendar/startup/ProgramPointer.h"

#include "platform/resources/Resources.h"
#include "platform/ui/Application.h"
#include "platform/ui/Picture.h"

namespace jyx {

void SetProgramPointer() {
  auto bytes = platform::ResourceBytes("ARROW01");
  if (!bytes || bytes->size() < 14) return;
  // Bytes 10-13 of the cursor file: the hot spot.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes->constData());
  // Each coordinate is two bytes, low byte first: 16 and 0 give 16, while 0 and 1 give 256.
  platform::SetScreenPointer(platform::LoadPictureBytes(*bytes), b[10] | (b[11] << 8), b[12] | (b[13] << 8));
}

void ResetProgramPointer() { platform::ResetScreenPointer(); }

}  // namespace jyx
