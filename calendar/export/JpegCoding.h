// The pure pieces of the baseline JPEG encoder: tables, quality scaling,
// the forward DCT, Huffman table construction and code assignment, and the
// plan that groups the components into scans.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace jyx {

// A numbered run-time error of the encoder, raised to its caller.
class JpegError : public std::runtime_error {
 public:
  JpegError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// For each natural position (row x 8 + column) of a block, its place 0-63 in
// the zig-zag sequence.
const std::array<int, 64>& zigZagPlace();

// The example quantisation tables of baseline JPEG (luminance and
// chrominance), in zig-zag order.
const std::array<std::uint16_t, 64>& baseLuminanceTable();
const std::array<std::uint16_t, 64>& baseChrominanceTable();

// The scale of a quality 1-100: 200 - 2q from 50 on, 5000 / q below (a half
// to the even neighbour).
int qualityScale(int quality);
// A base table scaled for a quality: (base x S + 50) / 100 in floating point,
// a half to the even neighbour, kept within 1-255.
std::array<std::uint16_t, 64> scaleQuantTable(const std::array<std::uint16_t, 64>& base, int quality);

// Scale factors of the AAN DCT, s[k] = 1 / (a[k] x 2 sqrt 2).
const std::array<double, 8>& dctScaleFactors();
// Multipliers that turn the scaled DCT into quantised coefficients, in
// zig-zag order; raises error 1 "Bad Quantization Table" for an entry outside 1-255.
std::array<float, 64> quantMultipliers(const std::array<std::uint16_t, 64>& entries);

// Scaled floating-point forward DCT of one 8 x 8 block of samples (row by
// row, rows stride values apart). The outputs carry the factor 8 a[u] a[v];
// out is indexed column x 8 + row (transposed), which the caller's
// quantisation reads.
void forwardDct(const float* samples, float* outTransposed, std::ptrdiff_t stride = 8);

// Number of bits of |v| (0 for 0).
inline int category(int v) {
  unsigned a = unsigned(v < 0 ? -v : v);
  return a ? 32 - __builtin_clz(a) : 0;
}

// A Huffman table as it is stored in a file: BITS[1-16] and the symbols.
struct HuffmanSpec {
  std::array<std::uint8_t, 17> bits{};  // bits[n]: codes of length n (bits[0] unused)
  std::vector<std::uint8_t> huffval;
};

// The optimised table for 256 symbol counts (the standard construction with a
// reserved symbol, so no code is all ones, and lengths limited to 16).
HuffmanSpec buildHuffmanTable(const std::array<std::uint32_t, 256>& counts);

// Codes and lengths of every symbol of a table (length 0: not in the table).
struct HuffmanCodes {
  std::array<std::uint8_t, 256> length{};
  std::array<std::uint16_t, 256> code{};
};
// Raises error 1 "Bad Huffman Table" for a table that cannot be valid (more
// than 256 codes, a symbol above maxSymbol or listed twice, an all-ones
// code, no symbol at all).
HuffmanCodes assignHuffmanCodes(const HuffmanSpec& table, int maxSymbol);

// Groups components, given by their H x V products in order, into scans:
// a group grows while its sum stays at most 10 and it has fewer than three
// components. Returns the component indices of each scan.
std::vector<std::vector<int>> scanPlan(const std::vector<int>& samplingProducts);

}  // namespace jyx
