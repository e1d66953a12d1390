// The system's libjpeg as an independent reference for the JPEG writer: a
// decoder for round trips and coefficient checks, and its own baseline
// encoder for comparisons.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct DecodedJpeg {
  bool ok = false;
  std::string error;
  int width = 0, height = 0, components = 0;
  std::vector<std::uint8_t> pixels;  // rows top-down, components per pixel (1 grey or 3 RGB)
};
DecodedJpeg DecodeJpeg(const std::string& fileBytes, bool asGrey = false);

// The quantised coefficients stored in a file, per component: its block
// grid and 64 values a block in natural order (row x 8 + column).
struct JpegCoefficients {
  bool ok = false;
  std::string error;
  struct Component {
    int blocksWide = 0, blocksHigh = 0;
    std::vector<std::int16_t> blocks;
    const std::int16_t* block(int bx, int by) const { return blocks.data() + (std::size_t(by) * blocksWide + bx) * 64; }
  };
  std::vector<Component> components;
};
JpegCoefficients ReadJpegCoefficients(const std::string& fileBytes);

// libjpeg's baseline encoder with its defaults (luminance 2 x 2) at a quality.
std::string EncodeJpegReference(const std::uint8_t* rgb, int width, int height, int quality);

// Peak signal-to-noise ratio of two byte sequences of the same length, in dB.
double Psnr(const std::uint8_t* a, const std::uint8_t* b, std::size_t n);

}  // namespace testsupport
