/*
 * Checks the numeric stages of JPEG encoding one at a time: quantisation tables scaled by quality,
 * zig-zag order, the forward DCT, Huffman tables and the grouping of components into scans.
 * Expected values are fixed numbers or, for the DCT, a direct evaluation of the definition. The
 * Huffman tests pass the result of buildHuffmanTable to assignHuffmanCodes, so the two must agree
 * on how code counts and symbols are laid out.
 */
#include "calendar/export/JpegCoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <set>

using namespace jyx;

namespace {

std::vector<int> first(const std::array<std::uint16_t, 64>& t, int n) { return std::vector<int>(t.begin(), t.begin() + n); }

}  // namespace

TEST(JpegQuality, TablesAtTheListedQualities) {
  const auto& lum = baseLuminanceTable();
  const auto& chr = baseChrominanceTable();
  // Each entry is base times scale plus 50, divided by 100, with halves going to the even
  // neighbour. Quality 90 has scale 20, so a base of 10 gives 250 / 100 = 2.5 and becomes 2, the
  // sixth value here.
  EXPECT_EQ(first(scaleQuantTable(lum, 90), 16), (std::vector<int>{4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 4, 4, 4, 4, 5, 8}));
  EXPECT_EQ(first(scaleQuantTable(chr, 90), 16),
            (std::vector<int>{4, 4, 4, 5, 5, 5, 10, 6, 6, 10, 20, 14, 12, 14, 20, 20}));
  EXPECT_EQ(first(scaleQuantTable(lum, 75), 10), (std::vector<int>{8, 6, 6, 8, 6, 6, 8, 8, 7, 8}));
  EXPECT_EQ(first(scaleQuantTable(chr, 75), 7), (std::vector<int>{9, 10, 10, 12, 11, 12, 24}));
  // At 50 the half after + 50 goes to the even neighbour: odd entries rise by one.
  EXPECT_EQ(first(scaleQuantTable(lum, 50), 16),
            (std::vector<int>{16, 12, 12, 14, 12, 10, 16, 14, 14, 14, 18, 18, 16, 20, 24, 40}));
  // The extremes run into the clamp: results stay within 1 to 255, the range that quantMultipliers
  // accepts.
  for (int q : {100, 1}) {
    for (const auto* base : {&lum, &chr}) {
      const auto t = scaleQuantTable(*base, q);
      for (int i = 0; i < 64; ++i) EXPECT_EQ(t[i], q == 100 ? 1 : 255) << "quality " << q << " entry " << i;
    }
  }
  EXPECT_EQ(qualityScale(3), 1667);
  EXPECT_EQ(qualityScale(50), 100);
  EXPECT_EQ(qualityScale(49), 102);  // 102.04
  EXPECT_EQ(qualityScale(1), 5000);
}

// The index is row * 8 + column and the value is the place in the zig-zag run, so index 8 (row 1,
// column 0) has place 2.
TEST(JpegQuality, ZigZagPlaces) {
  const auto& z = zigZagPlace();
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {8, 2}, {16, 3}, {9, 4}, {2, 5}, {3, 6},
                                                  {7, 28}, {56, 35}, {15, 42}, {62, 62}, {63, 63}};
  for (auto [natural, place] : cases) EXPECT_EQ(z[natural], place) << natural;
  std::set<int> all(z.begin(), z.end());
  EXPECT_EQ(all.size(), 64u);
}

TEST(JpegQuality, MultipliersRefuseEntriesOutsideTheRange) {
  std::array<std::uint16_t, 64> t;
  t.fill(10);
  EXPECT_NO_THROW(quantMultipliers(t));
  // Both values sit just outside the accepted range. Only entry 5 changes, so the other 63 cannot
  // cause the refusal.
  for (std::uint16_t bad : {0, 256}) {
    t[5] = bad;
    try {
      quantMultipliers(t);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const JpegError& e) {
      EXPECT_EQ(e.number(), 1);
      EXPECT_STREQ(e.what(), "Bad Quantization Table");
    }
  }
}

// The scaled DCT times the scale factors is the true 2-D DCT.
TEST(JpegDct, ScaledTransformMatchesTheDefinition) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dist(-128.0f, 127.0f);
  float samples[64], out[64];
  for (float& s : samples) s = dist(rng);
  forwardDct(samples, out);
  const auto& s = dctScaleFactors();
  const double pi = std::acos(-1.0);
  for (int u = 0; u < 8; ++u)
    for (int v = 0; v < 8; ++v) {
      double sum = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          sum += samples[y * 8 + x] * std::cos((2 * y + 1) * u * pi / 16) * std::cos((2 * x + 1) * v * pi / 16);
      // For a flat block of 3 the sum is 192 and the true DC term is 0.25 * 0.5 * 192 = 24, so the
      // scale factors have to supply the remaining 1/8.
      const double cu = u ? 1.0 : 1 / std::sqrt(2.0), cv = v ? 1.0 : 1 / std::sqrt(2.0);
      const double expected = 0.25 * cu * cv * sum;
      // u is the vertical frequency, paired with y, yet it is the column index in out: the
      // transform leaves its result transposed relative to samples.
      EXPECT_NEAR(out[v * 8 + u] * s[u] * s[v], expected, 2e-3) << u << "," << v;
    }
  // A flat block has only its DC term: 64 times the sample.
  std::fill(std::begin(samples), std::end(samples), 3.0f);
  forwardDct(samples, out);
  EXPECT_FLOAT_EQ(out[0], 192.0f);
  for (int i = 1; i < 64; ++i) EXPECT_NEAR(out[i], 0.0f, 1e-4) << i;
}

TEST(JpegHuffman, SmallTableByHand) {
  // Counts 5, 3, 1 with the reserved symbol: ties take the higher symbol, so
  // the sizes come out 1, 2, 3 and the reserved code (111) is dropped.
  std::array<std::uint32_t, 256> counts{};
  counts[0] = 5;
  counts[1] = 3;
  counts[2] = 1;
  // Merging the two smallest counts each time gives 1 + 1 = 2, 2 + 3 = 5 and 5 + 5 = 10, so symbol
  // 2 and the reserved symbol sit deepest, at three bits.
  const HuffmanSpec table = buildHuffmanTable(counts);
  EXPECT_EQ(table.bits[1], 1);
  EXPECT_EQ(table.bits[2], 1);
  EXPECT_EQ(table.bits[3], 1);
  EXPECT_EQ(table.huffval, (std::vector<std::uint8_t>{0, 1, 2}));
  const HuffmanCodes codes = assignHuffmanCodes(table, 255);
  EXPECT_EQ(codes.length[0], 1);
  EXPECT_EQ(codes.code[0], 0b0);
  EXPECT_EQ(codes.length[1], 2);
  EXPECT_EQ(codes.code[1], 0b10);
  EXPECT_EQ(codes.length[2], 3);
  EXPECT_EQ(codes.code[2], 0b110);
  EXPECT_EQ(codes.length[3], 0);

  // A single symbol still gets a one-bit code (0), never all ones.
  counts = {};
  counts[0x00] = 40;
  const HuffmanSpec one = buildHuffmanTable(counts);
  EXPECT_EQ(one.bits[1], 1);
  EXPECT_EQ(one.huffval, (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(assignHuffmanCodes(one, 255).code[0], 0);
}

// Checks what every stored table must satisfy: at most 256 codes of 1-16 bits
// that fit below the all-ones code of their length, each symbol once.
void expectValidTable(const HuffmanSpec& table, std::size_t symbols) {
  // A code of length len takes 2^(16 - len) of the 65536 sixteen-bit patterns. Lengths 1, 2 and 3
  // take 32768 + 16384 + 8192 = 57344, which leaves the all-ones pattern free.
  std::uint64_t kraft = 0;
  int total = 0;
  for (int len = 1; len <= 16; ++len) {
    total += table.bits[len];
    kraft += std::uint64_t(table.bits[len]) << (16 - len);
  }
  EXPECT_EQ(std::size_t(total), symbols);
  EXPECT_EQ(table.huffval.size(), symbols);
  EXPECT_LT(kraft, 1u << 16) << "a code would be all ones";
  std::set<int> distinct(table.huffval.begin(), table.huffval.end());
  EXPECT_EQ(distinct.size(), symbols);
  EXPECT_NO_THROW(assignHuffmanCodes(table, 255));
}

TEST(JpegHuffman, LongCodesAreLimitedToSixteenBits) {
  // Fibonacci counts make a chain of code sizes far beyond 16.
  std::array<std::uint32_t, 256> counts{};
  std::uint32_t a = 1, b = 1;
  for (int i = 0; i < 30; ++i) {
    counts[i] = a;
    std::uint32_t c = a + b;
    a = b;
    b = c;
  }
  const HuffmanSpec table = buildHuffmanTable(counts);
  expectValidTable(table, 30);
  // The two most frequent symbols have the shortest codes.
  EXPECT_EQ((std::set<int>{table.huffval[0], table.huffval[1]}), (std::set<int>{28, 29}));
  EXPECT_GT(table.bits[16], 0);

  // All 256 symbols equally often.
  counts.fill(3);
  // 256 codes of eight bits would use up every pattern, all ones included, so some codes must be
  // longer.
  expectValidTable(buildHuffmanTable(counts), 256);
}

TEST(JpegHuffman, CodeAssignmentRefusesBadTables) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 17> bits;
    std::vector<std::uint8_t> huffval;
    int maxSymbol;
  };
  std::array<std::uint8_t, 17> twoOfOne{}, none{}, many{};
  twoOfOne[1] = 2;
  // A count holds at most 255, so 257 codes have to be spread over two lengths.
  many[16] = 255;
  many[15] = 2;
  std::array<std::uint8_t, 17> twoOfTwo{};
  // Two codes of two bits, 00 and 01, are well formed, so the cases using them fail on their
  // symbols alone.
  twoOfTwo[2] = 2;
  std::vector<std::uint8_t> allSymbols(257, 0);
  std::iota(allSymbols.begin(), allSymbols.end() - 1, 0);
  const std::vector<Case> cases = {
      {"an all-ones code", twoOfOne, {0, 1}, 255},
      {"no symbol", none, {}, 255},
      {"more than 256 codes", many, allSymbols, 255},
      {"a DC symbol above 11", twoOfTwo, {3, 12}, 11},
      {"a symbol twice", twoOfTwo, {3, 3}, 255},
  };
  for (const Case& c : cases) {
    HuffmanSpec table{c.bits, c.huffval};
    try {
      assignHuffmanCodes(table, c.maxSymbol);
      ADD_FAILURE() << "accepted " << c.what;
    } catch (const JpegError& e) {
      EXPECT_EQ(e.number(), 1) << c.what;
      EXPECT_STREQ(e.what(), "Bad Huffman Table") << c.what;
    }
  }
}

TEST(JpegScanPlan, GroupsBySumAndCount) {
  struct Case {
    std::vector<int> products;
    std::vector<std::vector<int>> scans;
  };
  // Components join the current scan while their products add up to at most 10: 8 + 1 + 1 fits, 9
  // + 1 + 1 does not. A product above 10 still gets a scan to itself. Order is kept, so in 1, 16,
  // 1 the last does not go back to join the first.
  const std::vector<Case> cases = {
      {{1}, {{0}}},
      {{4, 1, 1}, {{0, 1, 2}}},
      {{8, 1, 1}, {{0, 1, 2}}},
      {{9, 1, 1}, {{0, 1}, {2}}},
      {{12, 1, 1}, {{0}, {1, 2}}},
      {{16, 1, 1}, {{0}, {1, 2}}},
      {{1, 16, 1}, {{0}, {1}, {2}}},
      {{1, 1, 1}, {{0, 1, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(scanPlan(c.products), c.scans) << c.products[0];
}
