#include "cJpeg.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "QImagePixels.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// Written into every file as the second comment segment.
constexpr std::string_view kIdentification = "Solvane Calendar JPEG encoder";

constexpr int kMaxCommentLength = 0xFFFF - 2;
constexpr int kMaxJpegSide = 65500;

// Colour weights of the three planes (red, green, blue, offset); all three
// come out centred on 0.
constexpr float kWeights[3][4] = {
    {0.299f, 0.587f, 0.114f, -128.0f},
    {-0.16874f, -0.33126f, 0.5f, 0.0f},
    {0.5f, -0.41869f, -0.08131f, 0.0f},
};

void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
  out.push_back(std::uint8_t(v & 0xFF));
}

void putMarker(std::vector<std::uint8_t>& out, std::uint8_t code) {
  out.push_back(0xFF);
  out.push_back(code);
}

void putComment(std::vector<std::uint8_t>& out, std::string_view text) {
  putMarker(out, 0xFE);
  put16(out, int(text.size()) + 2);
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

// Bits go in most significant first. The coded bits are laid down without
// stuffing (each put stores the pending bits as eight bytes and moves on by
// the whole bytes, so there are no branches per code); finish then completes
// the last byte with 1-bits and puts a 0x00 after every 0xFF. The buffer
// grows as the stream needs: room for the worst block is made before each
// block.
class cJpeg::BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out), start_(out.size()), pos_(out.size()) {}
  // Room for the worst case of one block (64 codes of at most 27 bits) and
  // the eight bytes that every put stores.
  void makeRoom() {
    constexpr std::size_t kWorstBlock = 64 * 27 / 8 + 16;
    if (out_.size() - pos_ < kWorstBlock)
      out_.resize(std::max({out_.capacity(), pos_ + 4096, out_.size() + out_.size() / 2}));
  }
  // A symbol's code followed by extra bits. Every symbol coded was counted
  // when the tables were built, so it has a code.
  void code(const HuffmanCodes& table, std::size_t symbol, std::uint32_t extra = 0, int extraCount = 0) {
    put((std::uint32_t(table.code[symbol]) << extraCount) | (extra & ((1u << extraCount) - 1)),
        table.length[symbol] + extraCount);
  }
  // count 1-27 bits.
  void put(std::uint32_t bits, int count) {
    acc_ = (acc_ << count) | bits;
    n_ += count;
    const std::uint64_t aligned = acc_ << (64 - n_);
    std::uint8_t be[8];
    for (int k = 0; k < 8; ++k) be[k] = std::uint8_t(aligned >> (56 - 8 * k));
    std::memcpy(out_.data() + pos_, be, 8);
    pos_ += std::size_t(n_ >> 3);
    n_ &= 7;
  }
  // Pads the last byte with 1-bits, stuffs the 0xFF bytes and cuts the
  // buffer to what was written.
  void finish() {
    if (n_ > 0) put((1u << (8 - n_)) - 1, 8 - n_);
    std::uint8_t* d = out_.data();
    std::vector<std::size_t> ffs;
    for (const std::uint8_t* p = d + start_; (p = static_cast<const std::uint8_t*>(std::memchr(p, 0xFF, std::size_t(d + pos_ - p)))); ++p)
      ffs.push_back(std::size_t(p - d));
    out_.resize(pos_ + ffs.size());
    d = out_.data();
    // Move the pieces behind each 0xFF up, from the last one back.
    std::size_t end = pos_;
    for (std::size_t k = ffs.size(); k-- > 0;) {
      const std::size_t from = ffs[k] + 1;
      std::memmove(d + from + k + 1, d + from, end - from);
      d[from + k] = 0x00;
      end = from;
    }
    pos_ = out_.size();
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t start_, pos_;
  std::uint64_t acc_ = 0;
  int n_ = 0;
};

namespace {

// Bit z set for every non-zero value among places 1-63 of a block.
inline std::uint64_t nonZeroAc(const std::int16_t* blk) {
#if defined(__SSE2__)
  std::uint64_t zeros = 0;
  const __m128i zero = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blk + 16 * i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blk + 16 * i + 8));
    const __m128i z = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
    zeros |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(z))) << (16 * i);
  }
  return ~zeros & ~std::uint64_t(1);
#else
  std::uint64_t m = 0;
  for (int z = 1; z < 64; ++z) m |= std::uint64_t(blk[z] != 0) << z;
  return m;
#endif
}

// The low category bits of a value: the value itself, or value - 1 below 0.
inline std::uint32_t extraBits(int v) { return std::uint32_t(v < 0 ? v - 1 : v); }

}  // namespace

cJpeg::cJpeg() {
  SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  Quality(75);
}

void cJpeg::Quality(int vData) {
  if (vData <= 0 || vData > 100) return;
  quality_ = vData;
  quant_[0] = scaleQuantTable(baseLuminanceTable(), vData);
  quant_[1] = scaleQuantTable(baseChrominanceTable(), vData);
  multipliers_[0] = quantMultipliers(quant_[0]);
  multipliers_[1] = quantMultipliers(quant_[1]);
}

void cJpeg::SetSamplingFrequencies(int H1, int V1, int H2, int V2, int H3, int V3) {
  const auto ok = [](int f) { return f >= 1 && f <= 4; };
  if (!ok(H1) || !ok(V1)) throw JpegError(1, "Invalid Sampling Value");
  const bool grey = H2 == 0 && V2 == 0 && H3 == 0 && V3 == 0;
  if (!grey && (!ok(H2) || !ok(V2) || !ok(H3) || !ok(V3))) throw JpegError(1, "Invalid Sampling Value");
  // Decoders (libjpeg among them) open only files whose every factor divides
  // the largest one: 3 x 1 luminance with 2 x 1 chrominance would be
  // fractional sampling, a file no one reads back.
  if (!grey) {
    const int hmax = std::max({H1, H2, H3}), vmax = std::max({V1, V2, V3});
    for (int f : {H1, H2, H3})
      if (hmax % f != 0) throw JpegError(1, "Invalid Sampling Value");
    for (int f : {V1, V2, V3})
      if (vmax % f != 0) throw JpegError(1, "Invalid Sampling Value");
  }
  components_.clear();
  sampled_ = false;
  if (grey) {
    components_.push_back(Component{0, 1, 1, 0, 0, 0, {}});
  } else {
    components_.push_back(Component{0, H1, V1, 0, 0, 0, {}});
    components_.push_back(Component{0, H2, V2, 1, 0, 0, {}});
    components_.push_back(Component{0, H3, V3, 1, 0, 0, {}});
  }
  hmax_ = vmax_ = 1;
  for (const Component& c : components_) {
    hmax_ = std::max(hmax_, c.H);
    vmax_ = std::max(vmax_, c.V);
  }
}

void cJpeg::Comment(const std::string& Value) {
  if (Value.size() > std::size_t(kMaxCommentLength)) throw JpegError(1, "Illegal Comment Length");
  comment_ = Value;
}

int cJpeg::SampleHDC(const QImage& lHDC, int lWidth, int lHeight, int lSrcLeft, int lSrcTop) {
  QImagePixels source(lHDC);
  return SampleHDC(source.view(), lWidth, lHeight, lSrcLeft, lSrcTop);
}

int cJpeg::SampleHDC(const PixelView& lHDC, int lWidth, int lHeight, int lSrcLeft, int lSrcTop) {
  // A frame could name 65535 x 65535 pixels, but libjpeg opens no picture
  // wider or higher than 65500; an empty handle has no picture.
  const bool fits = lWidth >= 1 && lHeight >= 1 && lWidth <= kMaxJpegSide && lHeight <= kMaxJpegSide;
  if (fits && lHDC) {
    try {
      sampleInto(lHDC, lWidth, lHeight, lSrcLeft, lSrcTop);
      return 0;
    } catch (const std::bad_alloc&) {
    }
  }
  // A failed sampling keeps no picture, so a later ReplaceFile writes nothing
  // rather than an older picture under the new size.
  for (Component& c : components_) c.coefficients.clear();
  sampled_ = false;
  return 1;
}

namespace {

// One block's coefficients in zig-zag order: multiplier times DCT output,
// rounded to the nearest whole number with a half to the even neighbour
// (the processor's default rounding), kept within 16 bits.
inline void quantise(const float* dct, const int* from, const float* m, std::int16_t* out) {
  alignas(16) float zz[64];
  for (int z = 0; z < 64; ++z) zz[z] = dct[from[z]];
#if defined(__SSE2__)
  for (int z = 0; z < 64; z += 8) {
    const __m128i a = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(m + z), _mm_load_ps(zz + z)));
    const __m128i b = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(m + z + 4), _mm_load_ps(zz + z + 4)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + z), _mm_packs_epi32(a, b));
  }
#else
  for (int z = 0; z < 64; ++z) out[z] = std::int16_t(std::clamp(std::lrint(m[z] * zz[z]), -32768L, 32767L));
#endif
}

// Spreads count pixels of three bytes each (step 3 or 4 bytes apart) over
// three planes of floats: byte 0 to c0, byte 1 to c1, byte 2 to c2.
inline void toPlanes(const std::uint8_t* p, int step, int count, float* c0, float* c1, float* c2) {
  int x = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each read as a 32-bit word; the group stops short
  // of the last pixel so no read passes the end of the row.
  const __m128i low = _mm_set1_epi32(0xFF);
  for (; x + 5 <= count; x += 4, p += 4 * step) {
    std::uint32_t w[4];
    for (int k = 0; k < 4; ++k) std::memcpy(&w[k], p + k * step, 4);
    const __m128i v = _mm_set_epi32(int(w[3]), int(w[2]), int(w[1]), int(w[0]));
    _mm_storeu_ps(c0 + x, _mm_cvtepi32_ps(_mm_and_si128(v, low)));
    _mm_storeu_ps(c1 + x, _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 8), low)));
    _mm_storeu_ps(c2 + x, _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(v, 16), low)));
  }
#endif
  for (; x < count; ++x, p += step) {
    c0[x] = float(p[0]);
    c1[x] = float(p[1]);
    c2[x] = float(p[2]);
  }
}

// One block row of a component: each block's samples from the colour planes
// (rows cw8 values long) with the component's weights, transformed and
// quantised into the next places of out.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
// Built twice; processors with AVX2 take the wider version (the same arithmetic).
__attribute__((target_clones("avx2", "default")))
#endif
void codeBlockRow(const float* red, const float* green, const float* blue, int cw8, const float* weights,
                  const int* from, const float* m, std::int16_t* out) {
  const float kr = weights[0], kg = weights[1], kb = weights[2], off = weights[3];
  alignas(32) float samples[64], dct[64];
  for (int bx = 0; bx < cw8 / 8; ++bx, out += 64) {
    for (int r = 0; r < 8; ++r) {
      const std::size_t at = std::size_t(r) * std::size_t(cw8) + std::size_t(bx) * 8;
      for (int c = 0; c < 8; ++c)
        samples[r * 8 + c] = ((kr * red[at + c] + kg * green[at + c]) + kb * blue[at + c]) + off;
    }
    forwardDct(samples, dct);
    quantise(dct, from, m, out);
  }
}

}  // namespace

void cJpeg::sampleInto(const PixelView& view, int w, int h, int left, int top) {
  // Components of the same sampled size are read together, eight padded rows
  // (one block row) at a time, so each size is scaled once.
  std::vector<std::uint8_t> rgbRow, sourceRow;
  std::vector<float> planes;
  for (std::size_t first = 0; first < components_.size();) {
    const int cw = (components_[first].H * w + hmax_ - 1) / hmax_;
    const int ch = (components_[first].V * h + vmax_ - 1) / vmax_;
    std::size_t last = first + 1;
    while (last < components_.size() && (components_[last].H * w + hmax_ - 1) / hmax_ == cw &&
           (components_[last].V * h + vmax_ - 1) / vmax_ == ch)
      ++last;
    const int cw8 = (cw + 7) / 8 * 8, ch8 = (ch + 7) / 8 * 8;
    const std::size_t strip = std::size_t(cw8) * 8;  // values of one plane's strip
    rgbRow.resize(std::size_t(cw) * 3);
    planes.resize(strip * 3);  // red, green, blue of eight padded rows

    // Rows of the picture: straight from its blue, green, red bytes when the
    // rectangle lies inside a true-colour picture, else read as red, green,
    // blue (black outside). At full size they are used as they are; any
    // other size is stretched.
    const bool direct = (view.bitCount == 24 || view.bitCount == 32) && left >= 0 && top >= 0 &&
                        (long long)left + w <= view.width && (long long)top + h <= view.height;
    const int step = direct ? view.bitCount / 8 : 3;
    sourceRow.resize(direct ? 0 : std::size_t(w) * 3);
    const auto readSource = [&](int y) -> const std::uint8_t* {
      if (direct) return view.row(top + y) + std::size_t(left) * step;
      readRgbRow(view, ShiftedCoordinate(top, y), left, w, sourceRow.data());
      return sourceRow.data();
    };
    std::unique_ptr<AreaStretcher> stretcher;
    if (cw != w || ch != h) stretcher = std::make_unique<AreaStretcher>(w, h, cw, ch, step, readSource);

    struct Work {
      float weights[4];  // red, green, blue, offset
      int from[64];      // the (transposed) DCT output of each zig-zag place
      const float* m;    // multipliers in zig-zag order
      std::int16_t* out;
    };
    std::vector<Work> work(last - first);
    for (std::size_t ci = first; ci < last; ++ci) {
      Work& wk = work[ci - first];
      Component& c = components_[ci];
      c.id = int(ci) + 1;
      c.blocksWide = cw8 / 8;
      c.blocksHigh = ch8 / 8;
      c.coefficients.resize(std::size_t(cw8) * ch8);
      wk.out = c.coefficients.data();
      std::copy_n(kWeights[components_.size() == 1 ? 0 : ci], 4, wk.weights);
      wk.m = multipliers_[std::size_t(c.slot)].data();
      for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) wk.from[zigZagPlace()[std::size_t(i * 8 + j)]] = j * 8 + i;
    }

    float* red = planes.data();
    float* green = red + strip;
    float* blue = green + strip;
    for (int by = 0; by < ch8 / 8; ++by) {
      for (int r = 0; r < 8; ++r) {
        float* pr = red + std::size_t(r) * cw8;
        float* pg = green + std::size_t(r) * cw8;
        float* pb = blue + std::size_t(r) * cw8;
        const int y = by * 8 + r;
        if (y >= ch) {
          // The last real row (with its padding) repeats downwards.
          std::copy_n(pr - cw8, cw8, pr);
          std::copy_n(pg - cw8, cw8, pg);
          std::copy_n(pb - cw8, cw8, pb);
          continue;
        }
        const std::uint8_t* p = stretcher ? (stretcher->row(y, rgbRow.data()), rgbRow.data()) : readSource(y);
        const int pstep = stretcher ? 3 : step;
        if (direct)
          toPlanes(p, pstep, cw, pb, pg, pr);
        else
          toPlanes(p, pstep, cw, pr, pg, pb);
        // The last real column repeats up to the padded edge.
        std::fill(pr + cw, pr + cw8, pr[cw - 1]);
        std::fill(pg + cw, pg + cw8, pg[cw - 1]);
        std::fill(pb + cw, pb + cw8, pb[cw - 1]);
      }
      for (Work& wk : work) {
        codeBlockRow(red, green, blue, cw8, wk.weights, wk.from, wk.m, wk.out);
        wk.out += strip;
      }
    }
    first = last;
  }
  precision_ = 8;
  width_ = w;
  height_ = h;
  sampledQuant_ = quant_;
  sampled_ = true;
}

template <class F>
void cJpeg::forEachBlock(const std::vector<int>& scan, F&& f) const {
  if (scan.size() == 1) {
    const Component& c = components_[std::size_t(scan[0])];
    const int n = c.blocksWide * c.blocksHigh;
    for (int b = 0; b < n; ++b) f(scan[0], b);
    return;
  }
  // Interleaved: MCUs row by row; inside each, every component's V rows of
  // H blocks. Blocks beyond the component's grid are fillers (-1).
  const int mcusX = (width_ + 8 * hmax_ - 1) / (8 * hmax_), mcusY = (height_ + 8 * vmax_ - 1) / (8 * vmax_);
  for (int my = 0; my < mcusY; ++my)
    for (int mx = 0; mx < mcusX; ++mx)
      for (int ci : scan) {
        const Component& c = components_[std::size_t(ci)];
        for (int r = 0; r < c.V; ++r)
          for (int col = 0; col < c.H; ++col) {
            const int gy = my * c.V + r, gx = mx * c.H + col;
            f(ci, gx < c.blocksWide && gy < c.blocksHigh ? gy * c.blocksWide + gx : -1);
          }
      }
}

std::vector<std::vector<int>> cJpeg::plan() const {
  std::vector<int> products;
  for (const Component& c : components_) products.push_back(c.H * c.V);
  return scanPlan(products);
}

void cJpeg::gatherAndBuildTables(std::uint64_t& estimateBits) {
  std::array<std::array<std::uint32_t, 256>, 4> dcCount{}, acCount{};
  masks_.resize(components_.size());
  for (std::size_t ci = 0; ci < components_.size(); ++ci) {
    const Component& c = components_[ci];
    auto& ac = acCount[std::size_t(c.slot)];
    const std::size_t blocks = c.coefficients.size() / 64;
    masks_[ci].resize(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
      const std::int16_t* blk = c.coefficients.data() + b * 64;
      std::uint64_t m = nonZeroAc(blk);
      masks_[ci][b] = m;
      int last = 0;
      for (; m; m &= m - 1) {
        const int z = __builtin_ctzll(m);
        int run = z - last - 1;
        for (; run > 15; run -= 16) ++ac[0xF0];
        ++ac[std::size_t(run * 16 + category(blk[z]))];
        last = z;
      }
      if (last != 63) ++ac[0x00];
    }
  }
  for (const std::vector<int>& scan : plan()) {
    std::vector<int> pred(components_.size(), 0);
    forEachBlock(scan, [&](int ci, int b) {
      const Component& c = components_[std::size_t(ci)];
      auto& dc = dcCount[std::size_t(c.slot)];
      if (b < 0) {
        // A filler: DC difference 0 and, for its 63 zeros, an end of block.
        ++dc[0];
        ++acCount[std::size_t(c.slot)][0x00];
        return;
      }
      const int value = c.coefficients[std::size_t(b) * 64];
      ++dc[std::size_t(category(value - pred[std::size_t(ci)]))];
      pred[std::size_t(ci)] = value;
    });
  }
  estimateBits = 0;
  for (int k = 0; k < 4; ++k) {
    const bool used = std::any_of(components_.begin(), components_.end(), [k](const Component& c) { return c.slot == k; });
    if (!used) continue;
    for (int kind = 0; kind < 2; ++kind) {
      HuffmanSlot& slot = kind == 0 ? dc_[std::size_t(k)] : ac_[std::size_t(k)];
      const auto& counts = kind == 0 ? dcCount[std::size_t(k)] : acCount[std::size_t(k)];
      slot.table = buildHuffmanTable(counts);
      slot.codes = assignHuffmanCodes(slot.table, kind == 0 ? 11 : 255);
      for (int sym = 0; sym < 256; ++sym)
        if (counts[std::size_t(sym)] && !slot.codes.length[std::size_t(sym)]) throw JpegError(1, "Bad Huffman Table");
      for (int s = 0; s < 256; ++s)
        if (counts[std::size_t(s)])
          estimateBits += std::uint64_t(counts[std::size_t(s)]) *
                          std::uint64_t(slot.codes.length[std::size_t(s)] + (kind == 0 ? s : (s & 0x0F)));
    }
  }
}

void cJpeg::codeScan(const std::vector<int>& scan, BitWriter& out) const {
  std::vector<int> pred(components_.size(), 0);
  forEachBlock(scan, [&](int ci, int b) {
    const Component& c = components_[std::size_t(ci)];
    const HuffmanCodes& dc = dc_[std::size_t(c.slot)].codes;
    const HuffmanCodes& ac = ac_[std::size_t(c.slot)].codes;
    out.makeRoom();
    int& p = pred[std::size_t(ci)];
    if (b < 0) {
      // A filler: DC difference 0 and 63 zeros.
      out.code(dc, 0);
      out.code(ac, 0x00);
      return;
    }
    const std::int16_t* blk = c.coefficients.data() + std::size_t(b) * 64;
    const int d = blk[0] - p;
    p = blk[0];
    const int dcCat = category(d);
    out.code(dc, std::size_t(dcCat), extraBits(d), dcCat);
    int last = 0;
    for (std::uint64_t m = masks_[std::size_t(ci)][std::size_t(b)]; m; m &= m - 1) {
      const int z = __builtin_ctzll(m);
      int run = z - last - 1;
      for (; run > 15; run -= 16) out.code(ac, 0xF0);
      const int a = blk[z];
      const int cat = category(a);
      out.code(ac, std::size_t(run * 16 + cat), extraBits(a), cat);
      last = z;
    }
    if (last != 63) out.code(ac, 0x00);
  });
  out.finish();
}

int cJpeg::ReplaceFile(const std::string& FileName) {
  if (FileName.empty()) return EmptyName;
  if (!sampled_) return NothingSampled;
  // Written whole beside its place and renamed over it: no part of it is
  // ever left, and a link there is written through as every file the user
  // names is.
  const std::string_view bytes = encode();
  return WriteUserFile(platform::fs::path(FileName), bytes) ? Written : WriteFailed;
}

std::string_view cJpeg::encode() {
  std::uint64_t estimateBits = 0;
  gatherAndBuildTables(estimateBits);
  const double estimate = std::ceil(double(estimateBits) / 8.0);
  // The encoder keeps the buffer's memory between saves; each save starts it empty.
  std::vector<std::uint8_t>& out = output_;
  out.clear();
  // Sized from the estimate; the buffer grows should the stream need more.
  out.reserve(std::size_t(platform::RoundHalfEven(estimate * 1.3 + 1000 + double(comment_.size()))) + 1);

  const bool colour = components_.size() == 3;
  putMarker(out, 0xD8);
  // JFIF 1.01, no units, density 1 x 1, no thumbnail.
  const std::uint8_t app0[] = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
  out.insert(out.end(), std::begin(app0), std::end(app0));
  if (!comment_.empty()) putComment(out, comment_);
  putComment(out, kIdentification);

  for (int slot = 0; slot < (colour ? 2 : 1); ++slot) {
    putMarker(out, 0xDB);
    put16(out, 0x43);
    out.push_back(std::uint8_t(slot));
    for (std::uint16_t q : sampledQuant_[std::size_t(slot)]) {
      if (q > 255) throw JpegError(1, "Illegal precission in Quantization Table");
      out.push_back(std::uint8_t(q));
    }
  }

  putMarker(out, 0xC0);
  put16(out, 3 * int(components_.size()) + 8);
  out.push_back(std::uint8_t(precision_));
  put16(out, height_);
  put16(out, width_);
  out.push_back(std::uint8_t(components_.size()));
  for (const Component& c : components_) {
    out.push_back(std::uint8_t(c.id));
    out.push_back(std::uint8_t(c.H * 16 + c.V));
    out.push_back(std::uint8_t(c.slot));
  }

  for (int slot = 0; slot < (colour ? 2 : 1); ++slot) {
    for (int kind = 0; kind < 2; ++kind) {
      const HuffmanSpec& table = (kind == 0 ? dc_ : ac_)[std::size_t(slot)].table;
      putMarker(out, 0xC4);
      put16(out, 19 + int(table.huffval.size()));
      out.push_back(std::uint8_t(kind * 16 + slot));
      out.insert(out.end(), table.bits.begin() + 1, table.bits.end());
      out.insert(out.end(), table.huffval.begin(), table.huffval.end());
    }
  }

  for (const std::vector<int>& scan : plan()) {
    putMarker(out, 0xDA);
    put16(out, 6 + 2 * int(scan.size()));
    out.push_back(std::uint8_t(scan.size()));
    for (int ci : scan) {
      const Component& c = components_[std::size_t(ci)];
      out.push_back(std::uint8_t(c.id));
      out.push_back(std::uint8_t(c.slot * 16 + c.slot));
    }
    out.push_back(0x00);
    out.push_back(0x3F);
    out.push_back(0x00);
    BitWriter bits(out);
    codeScan(scan, bits);
  }
  putMarker(out, 0xD9);
  return std::string_view(reinterpret_cast<const char*>(out.data()), out.size());
}

}  // namespace jyx
