/*
 * Supplies the arithmetic of a baseline JPEG encoder. A quality becomes a scale, the scale a
 * quantisation table, and the table multipliers that also remove the scaling forwardDct leaves in
 * its outputs. Symbol counts become a Huffman table, which assignHuffmanCodes checks and turns
 * into codes. Quantisation tables stay in zig-zag order throughout, and the only lasting state is
 * constant tables built on first use.
 */
#include "JpegCoding.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Numbers.h"

namespace jyx {

const std::array<int, 64>& zigZagPlace() {
  static const std::array<int, 64> table = [] {
    std::array<int, 64> t{};
    int k = 0;
    // Diagonals of constant row + column; even ones run upwards (row falling),
    // odd ones downwards.
    for (int s = 0; s <= 14; ++s) {
      // These bounds keep both row and s - row within 0-7: diagonal 9 covers rows 2 to 7.
      const int lo = std::max(0, s - 7), hi = std::min(s, 7);
      if (s % 2 == 0)
        for (int row = hi; row >= lo; --row) t[row * 8 + (s - row)] = k++;
      else
        for (int row = lo; row <= hi; ++row) t[row * 8 + (s - row)] = k++;
    }
    return t;
  }();
  return table;
}

namespace {

std::array<std::uint16_t, 64> toZigZag(const std::array<std::uint16_t, 64>& natural) {
  std::array<std::uint16_t, 64> z{};
  for (int i = 0; i < 64; ++i) z[zigZagPlace()[i]] = natural[i];
  return z;
}

}  // namespace

const std::array<std::uint16_t, 64>& baseLuminanceTable() {
  // Typed row by row and reordered once: the 12 that starts the second row lands at place 2, after
  // 16 and 11.
  static const std::array<std::uint16_t, 64> table = toZigZag({
      16, 11, 10, 16, 24, 40, 51, 61,      //
      12, 12, 14, 19, 26, 58, 60, 55,      //
      14, 13, 16, 24, 40, 57, 69, 56,      //
      14, 17, 22, 29, 51, 87, 80, 62,      //
      18, 22, 37, 56, 68, 109, 103, 77,    //
      24, 35, 55, 64, 81, 104, 113, 92,    //
      49, 64, 78, 87, 103, 121, 120, 101,  //
      72, 92, 95, 98, 112, 100, 103, 99,
  });
  return table;
}

const std::array<std::uint16_t, 64>& baseChrominanceTable() {
  static const std::array<std::uint16_t, 64> table = toZigZag({
      17, 18, 24, 47, 99, 99, 99, 99,  //
      18, 21, 26, 66, 99, 99, 99, 99,  //
      24, 26, 56, 99, 99, 99, 99, 99,  //
      47, 66, 99, 99, 99, 99, 99, 99,  //
      99, 99, 99, 99, 99, 99, 99, 99,  //
      99, 99, 99, 99, 99, 99, 99, 99,  //
      99, 99, 99, 99, 99, 99, 99, 99,  //
      99, 99, 99, 99, 99, 99, 99, 99,
  });
  return table;
}

int qualityScale(int quality) {
  if (quality >= 50) return 200 - 2 * quality;
  // Quality 30 gives 166.67, so 167. Quality is the divisor here and must not be 0.
  return int(platform::RoundHalfEven(5000.0 / quality));
}

std::array<std::uint16_t, 64> scaleQuantTable(const std::array<std::uint16_t, 64>& base, int quality) {
  const int s = qualityScale(quality);
  std::array<std::uint16_t, 64> out{};
  for (int i = 0; i < 64; ++i) {
    // At quality 75 the scale is 50, so 16 becomes 850 / 100 = 8.5 and rounds to 8. At quality 100
    // the scale is 0, every entry rounds to 0 and the clamp raises it to 1, because
    // quantMultipliers divides by it.
    double v = platform::RoundHalfEven((double(base[i]) * s + 50) / 100.0);
    out[i] = std::uint16_t(std::clamp(v, 1.0, 255.0));
  }
  return out;
}

const std::array<double, 8>& dctScaleFactors() {
  static const std::array<double, 8> s = {0.353553390593273, 0.25489778955208,  0.270598050073098,
                                          0.300672443467523, 0.353553390593273, 0.449988111568207,
                                          0.653281482438186, 1.28145772387074};
  return s;
}

std::array<float, 64> quantMultipliers(const std::array<std::uint16_t, 64>& entries) {
  std::array<float, 64> m{};
  const auto& s = dctScaleFactors();
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      const int z = zigZagPlace()[i * 8 + j];
      const int q = entries[z];
      if (q < 1 || q > 255) throw JpegError(1, "Bad Quantization Table");
      // A flat block of value 10 leaves forwardDct as 640 at position 0; with entry 16 the
      // multiplier is 0.125 / 16 and the coefficient 5.
      m[z] = float(s[i] * s[j] / q);
    }
  return m;
}

namespace {

// One pass of the AAN DCT over eight lanes at once: d[k][lane] is sample k of
// lane's sequence; the outputs replace the inputs. Products with the
// constants are formed in double precision and every stored value is single.
inline void dctPass(float (&d)[8][8]) {
  constexpr double c707 = 0.707106781186548, c382 = 0.382683432365091, c541 = 0.541196100146196,
                   c1306 = 1.30656296487638;
  for (int l = 0; l < 8; ++l) {
    // All inputs of the lane are read before the first output is stored, which lets the pass work
    // in place. The sums feed the even outputs, the differences the odd ones.
    const float t0 = d[0][l] + d[7][l], t7 = d[0][l] - d[7][l];
    const float t1 = d[1][l] + d[6][l], t6 = d[1][l] - d[6][l];
    const float t2 = d[2][l] + d[5][l], t5 = d[2][l] - d[5][l];
    const float t3 = d[3][l] + d[4][l], t4 = d[3][l] - d[4][l];

    const float e10 = t0 + t3, e13 = t0 - t3, e11 = t1 + t2, e12 = t1 - t2;
    d[0][l] = e10 + e11;
    d[4][l] = e10 - e11;
    const float z1 = float(double(e12 + e13) * c707);
    d[2][l] = e13 + z1;
    d[6][l] = e13 - z1;

    const float p10 = t4 + t5, p11 = t5 + t6, p12 = t6 + t7;
    const float z5 = float(double(p12 - p10) * c382);
    const float z2 = float(double(p10) * c541 - double(z5));
    const float z4 = float(double(p12) * c1306 - double(z5));
    const float z3 = float(double(p11) * c707);
    const float z11 = t7 + z3, z13 = t7 - z3;
    d[5][l] = z13 + z2;
    d[3][l] = z13 - z2;
    d[1][l] = z11 + z4;
    d[7][l] = z11 - z4;
  }
}

}  // namespace

#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
// Built twice; processors with AVX2 take the wider version (the same arithmetic).
__attribute__((target_clones("avx2", "default")))
#endif
void forwardDct(const float* samples, float* outTransposed, std::ptrdiff_t stride) {
  float a[8][8];
  // Columns first: the lanes are the columns, the rows their samples.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) a[r][c] = samples[r * stride + c];
  dctPass(a);
  // Then rows: transposed, so the lanes are the rows.
  float b[8][8];
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) b[c][r] = a[r][c];
  dctPass(b);
  // b is indexed by horizontal frequency first and is copied without being turned back, hence the
  // transposed output.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) outTransposed[r * 8 + c] = b[r][c];
}

HuffmanSpec buildHuffmanTable(const std::array<std::uint32_t, 256>& counts) {
  constexpr int n = 257;  // symbol 256 is reserved
  std::array<std::uint64_t, n> freq{};
  std::array<int, n> codeSize{}, others{};
  std::copy(counts.begin(), counts.end(), freq.begin());
  // A count of 1 and the tie rule below make the reserved symbol the first one merged, so it ends
  // at the longest length, where one code is taken off later.
  freq[256] = 1;
  others.fill(-1);

  // The symbols with a non-zero frequency, in increasing order.
  std::vector<int> live;
  for (int i = 0; i < n; ++i)
    if (freq[i]) live.push_back(i);
  for (;;) {
    // The smallest non-zero frequency; among equals, the highest symbol.
    int v1 = -1, v2 = -1;
    for (int i : live)
      if (v1 < 0 || freq[i] <= freq[v1]) v1 = i;
    for (int i : live)
      if (i != v1 && (v2 < 0 || freq[i] <= freq[v2])) v2 = i;
    if (v2 < 0) {
      if (v1 >= 0) freq[v1] = 0;
      break;
    }
    // The merged group lives on in v1's slot, so the sum must be stored before the walk below
    // moves v1. Erasing v2 keeps live ascending, which the tie rule needs.
    freq[v1] += freq[v2];
    freq[v2] = 0;
    live.erase(std::find(live.begin(), live.end(), v2));
    // others chains the members of a group. Every member of both groups gets one bit longer, and
    // v2's chain is hung on the end of v1's. Counts 5 and 2 for symbols 0 and 1 give lengths 1 and
    // 2, with 2 for the reserved symbol.
    ++codeSize[v1];
    while (others[v1] >= 0) {
      v1 = others[v1];
      ++codeSize[v1];
    }
    others[v1] = v2;
    ++codeSize[v2];
    while (others[v2] >= 0) {
      v2 = others[v2];
      ++codeSize[v2];
    }
  }

  int largest = 0;
  for (int i = 0; i < n; ++i) largest = std::max(largest, codeSize[i]);
  std::vector<int> bits(std::size_t(std::max(largest, 16)) + 1, 0);
  for (int i = 0; i < n; ++i)
    if (codeSize[i]) ++bits[codeSize[i]];
  if (largest > 16) {
    for (int i = largest; i >= 17; --i) {
      // Takes two codes of length i: one moves up to their shared prefix at i - 1, the other pairs
      // with a code of length j, both becoming j + 1. The number of codes and the code space used
      // stay the same.
      while (bits[i] > 0) {
        int j = i - 2;
        while (bits[j] == 0 && j >= 1) --j;
        bits[i] -= 2;
        bits[i - 1] += 1;
        bits[j + 1] += 2;
        bits[j] -= 1;
      }
    }
    bits[16] -= 1;
  } else {
    // With no counts at all, largest is 0 and this touches only bits[0], which is not copied;
    // assignHuffmanCodes then refuses the empty table.
    bits[largest] -= 1;
  }

  HuffmanSpec table;
  for (int i = 1; i <= 16; ++i) table.bits[i] = std::uint8_t(bits[i]);
  // Ordering by the unlimited lengths still fits after limiting, since codes are dealt out in this
  // order and shorter ones come first.
  for (int size = 1; size <= largest; ++size)
    for (int sym = 0; sym < 256; ++sym)
      if (codeSize[sym] == size) table.huffval.push_back(std::uint8_t(sym));
  return table;
}

HuffmanCodes assignHuffmanCodes(const HuffmanSpec& table, int maxSymbol) {
  const auto bad = [] { return JpegError(1, "Bad Huffman Table"); };
  int total = 0;
  for (int len = 1; len <= 16; ++len) total += table.bits[len];
  // Checked first so that k cannot run past huffval below.
  if (total > 256 || total == 0 || std::size_t(total) > table.huffval.size()) throw bad();
  HuffmanCodes out;
  std::array<bool, 256> seen{};
  unsigned code = 0;
  int k = 0;
  for (int len = 1; len <= 16; ++len) {
    for (int i = 0; i < table.bits[len]; ++i) {
      const int sym = table.huffval[std::size_t(k++)];
      if (sym > maxSymbol || seen[sym]) throw bad();
      // At length 2 the code 3 is refused; the test also stops a table with more codes than a
      // length can hold.
      if (code >= (1u << len) - 1) throw bad();  // would be all ones
      seen[sym] = true;
      out.length[sym] = std::uint8_t(len);
      out.code[sym] = std::uint16_t(code);
      ++code;
    }
    // Runs for unused lengths too, so each code extends the previous prefix: after code 0 of
    // length 1, the first of length 2 is binary 10.
    code <<= 1;
  }
  return out;
}

std::vector<std::vector<int>> scanPlan(const std::vector<int>& samplingProducts) {
  std::vector<std::vector<int>> scans;
  int sum = 0;
  for (int i = 0; i < int(samplingProducts.size()); ++i) {
    const int p = samplingProducts[i];
    // Products 4, 4, 4 give scans {0, 1} and {2}, as 12 exceeds 10. A product above 10 still gets
    // a scan of its own.
    if (scans.empty() || scans.back().size() >= 3 || sum + p > 10) {
      scans.push_back({i});
      sum = p;
    } else {
      scans.back().push_back(i);
      sum += p;
    }
  }
  return scans;
}

}  // namespace jyx
