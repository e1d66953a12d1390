// cImage with arbitrary sizes and depths: Create, the transformations, the
// copies from another picture at any offset, and painting anywhere. Pictures
// that would take more than 16 MB are only asked to be made (which must
// refuse what cannot be held before allocating), or left out when they could
// be held; they are not filled or transformed.
#include <fuzzer/FuzzedDataProvider.h>

#include <QImage>

#include "calendar/export/cImage.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const short depths[] = {1, 4, 8, 24, 0, 2, 16, 32, -1};
  auto depth = [&] { return in.ConsumeBool() ? in.PickValueInArray(depths) : in.ConsumeIntegral<short>(); };
  // Sizes: small ones mostly, any int sometimes.
  auto extent = [&] { return in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 40) : in.ConsumeIntegral<int>(); };
  auto small = [](int w, int h, int bits) {
    return w > 0 && h > 0 && scanLineBytes(w, bits) <= (16 << 20) / h && w <= (4 << 20) / h;
  };

  const int w = extent(), h = extent();
  const short bits = depth();
  scanLineBytes(w, bits);
  cImage img;
  // Sizes past 2^31 - 1 bytes (or not above 0) must be refused before any
  // allocation; sizes between 16 MB and that are left out (they would be made).
  const bool unholdable = w <= 0 || h <= 0 || scanLineBytes(w, bits) > 0x7FFFFFFFLL / h;
  if (unholdable && cImage().Create(w, h, bits)) __builtin_trap();
  const bool made = small(w, h, bits) && img.Create(w, h, bits);
  if (made) {
    std::uint8_t* p = img.DIBitsPtr();
    const std::size_t bytes = std::size_t(img.BytesPerScanLine()) * img.Height();
    for (std::size_t i = 0; i < bytes && in.remaining_bytes() > 0; i += 7) p[i] = in.ConsumeIntegral<std::uint8_t>();
  }
  const int w2 = extent(), h2 = extent();
  if (!made || small(w2, h2, 24)) img.Resample(w2, h2);
  img.Greyscale();
  img.Mirror(in.ConsumeBool());
  img.Rotate(in.ConsumeIntegral<int>());
  img.Rotate(90 * in.ConsumeIntegralInRange(-5, 5));

  QImage source(in.ConsumeIntegralInRange(1, 12), in.ConsumeIntegralInRange(1, 12),
                in.ConsumeBool() ? QImage::Format_Indexed8 : QImage::Format_RGB32);
  if (source.format() == QImage::Format_Indexed8) source.setColorCount(in.ConsumeIntegralInRange(1, 256));
  source.fill(in.ConsumeIntegral<std::uint8_t>());
  cImage copy;
  const int w3 = extent(), h3 = extent();
  const short bits3 = depth();
  if (small(w3, h3, 24)) copy.CopyHDC(source, w3, h3, bits3, in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
  short stdBits = depth();
  if (small(source.width(), source.height(), 24)) copy.CopyStdPicture(source, stdBits);
  copy.CopyPalletHDC(img.hDC());
  QImage target(9, 7, QImage::Format_RGB32);
  const std::uint32_t rops[] = {SrcCopy, SrcPaint, SrcAnd, SrcInvert, NotSrcCopy};
  img.PaintHDC(target, in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>(), in.PickValueInArray(rops));
  copy.PaintHDC(target, in.ConsumeIntegralInRange(-20, 20), in.ConsumeIntegralInRange(-20, 20),
                in.ConsumeIntegral<std::uint32_t>());
  return 0;
}
