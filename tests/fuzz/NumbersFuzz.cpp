// The number readers and writers, the item and whole-line readers.
#include <cmath>

#include "FuzzSupport.h"
#include "platform/runtime/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzsupport::Text(data, size);
  const auto v = platform::ValIfNumber(text);
  const double x = platform::Val(text);
  // Text refused as a number must also give Val zero; the converse is not tested, since "0" is a
  // number whose value is zero.
  if (!v && x != 0) __builtin_trap();
  platform::ValInt(text);
  platform::CIntIfHeld(x), platform::IntFloorIfHeld(x), platform::FixIfHeld(x);
  platform::CIntHalfEven(x);
  platform::RoundDecimals(x, 2);
  // What the writers write, the reader reads back.
  if (std::isfinite(x)) {
    const double back = platform::Val(platform::StrDouble(x));
    // The tolerance scales with x: 1000 may come back off by 1e-11, while 0 must come back
    // exactly.
    if (std::fabs(back - x) > std::fabs(x) * 1e-14) __builtin_trap();
    platform::FileNumberSingle(float(x));
  }

  platform::LineReader items{std::string(text)};
  std::string item;
  // Ends only when readItem returns false, so a reader that stopped advancing would hang here.
  while (items.readItem(item)) {
  }
  platform::LineReader lines{std::string(text)};
  while (lines.readLine(item)) platform::Trim(item);
  platform::Utf8ToCp1252(platform::Cp1252ToUtf8(text));
  return 0;
}
