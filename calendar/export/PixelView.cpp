#include "PixelView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jyx {

namespace {

// Nearest whole number, a half to the even neighbour (the processor's
// default rounding).
inline int roundHalfEven(double v) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(v));
#else
  return int(std::nearbyint(v));
#endif
}

}  // namespace

int readIndex(const PixelView& view, int x, int y) {
  if (!view || x < 0 || y < 0 || x >= view.width || y >= view.height) return 0;
  const std::uint8_t* r = view.row(y);
  switch (view.bitCount) {
    case 1: return (r[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? (r[x >> 1] & 0x0F) : (r[x >> 1] >> 4);
    case 8: return r[x];
    default: return 0;
  }
}

int ShiftedCoordinate(int origin, int offset) {
  const long long v = (long long)origin + offset;
  return v < 0 || v > std::numeric_limits<int>::max() ? -1 : int(v);
}

void readRgbRow(const PixelView& view, int y, int x0, int count, std::uint8_t* rgb) {
  if (count <= 0) return;
  std::memset(rgb, 0, std::size_t(count) * 3);
  if (!view || y < 0 || y >= view.height) return;
  int from = std::max(x0, 0);
  int to = int(std::min<long long>((long long)x0 + count, view.width));  // exclusive
  if (from >= to) return;
  const std::uint8_t* r = view.row(y);
  std::uint8_t* out = rgb + std::size_t(from - x0) * 3;
  switch (view.bitCount) {
    case 24:
    case 32: {
      const int step = view.bitCount / 8;
      const std::uint8_t* p = r + std::size_t(from) * step;
      for (int x = from; x < to; ++x, p += step, out += 3) {
        out[0] = p[2];
        out[1] = p[1];
        out[2] = p[0];
      }
      break;
    }
    case 1:
    case 4:
    case 8:
      for (int x = from; x < to; ++x, out += 3) {
        int i = readIndex(view, x, y);
        if (view.palette && i < view.paletteSize) {
          const RgbQuad& q = view.palette[i];
          out[0] = q.red;
          out[1] = q.green;
          out[2] = q.blue;
        }
      }
      break;
    default:
      break;
  }
}

void AreaStretcher::makeSpans(int srcLen, int dstLen, std::vector<Span>& spans, std::vector<std::uint32_t>& weights) {
  // Overlaps are counted in the coarsest common unit, so the sums stay small.
  const int g = std::gcd(srcLen, dstLen);
  const int s = srcLen / g, d = dstLen / g;
  spans.assign(std::size_t(dstLen), Span{});
  weights.clear();
  for (int i = 0; i < dstLen; ++i) {
    // Blocks of d targets repeat with the source offset by s.
    const int block = i / d, t = i % d;
    // Target t covers [t * s, (t + 1) * s) in units where source pixel k
    // covers [k * d, (k + 1) * d).
    const long long lo = (long long)t * s, hi = lo + s;
    const int k0 = int(lo / d), k1 = int((hi - 1) / d);
    Span& sp = spans[std::size_t(i)];
    sp.first = k0 + block * s;
    sp.count = k1 - k0 + 1;
    sp.offset = int(weights.size());
    for (int k = k0; k <= k1; ++k) {
      const long long a = std::max<long long>(lo, (long long)k * d), b = std::min<long long>(hi, (long long)(k + 1) * d);
      weights.push_back(std::uint32_t(b - a));
    }
  }
}

AreaStretcher::AreaStretcher(int srcW, int srcH, int dstW, int dstH, int step, RowSource source)
    : dstW_(dstW), step_(step), source_(std::move(source)) {
  makeSpans(srcW, dstW, cols_, colWeights_);
  makeSpans(srcH, dstH, rows_, rowWeights_);
  // Whole area of a target pixel in the units of the weights.
  area_ = double(srcW / std::gcd(srcW, dstW)) * double(srcH / std::gcd(srcH, dstH));
  // Whole-number reductions (and copies) across have every weight 1.
  if (srcW % dstW == 0) colsUniform_ = srcW / dstW;
  if (colsUniform_ >= 1 && colsUniform_ <= 4 && srcH % dstH == 0) {
    const std::uint64_t a = std::uint64_t(area_);
    if ((a & (a - 1)) == 0 && a <= 256) {  // sums of at most 256 bytes fit 16 bits
      shift_ = 0;
      while ((std::uint64_t(1) << shift_) < a) ++shift_;
      rowSums_.resize(std::size_t(srcW) * std::size_t(step));
      neighbourSums_.resize(rowSums_.size());
    }
  }
  horiz_.resize(std::size_t(dstW) * 3);
  acc_.resize(std::size_t(dstW) * 3);
}

namespace {

// Sums of k neighbouring pixels (three channels of step bytes apart) for n targets.
template <int K>
void sumNeighbours(const std::uint8_t* p, int step, int n, std::uint32_t* h) {
  for (int x = 0; x < n; ++x, h += 3) {
    std::uint32_t r = 0, g = 0, b = 0;
    for (int j = 0; j < K; ++j, p += step) {
      r += p[0];
      g += p[1];
      b += p[2];
    }
    h[0] = r;
    h[1] = g;
    h[2] = b;
  }
}

}  // namespace

const std::uint32_t* AreaStretcher::horizontal(int sourceRow) {
  if (sourceRow == horizRow_) return horiz_.data();
  const std::uint8_t* p = source_(sourceRow);
  std::uint32_t* h = horiz_.data();
  const int step = step_;
  // A whole-number reduction (or a copy): each target sums k neighbours.
  switch (colsUniform_) {
    case 1: sumNeighbours<1>(p, step, dstW_, h); break;
    case 2: sumNeighbours<2>(p, step, dstW_, h); break;
    case 3: sumNeighbours<3>(p, step, dstW_, h); break;
    case 4: sumNeighbours<4>(p, step, dstW_, h); break;
    default: break;
  }
  if (colsUniform_ < 1 || colsUniform_ > 4) {
    for (int x = 0; x < dstW_; ++x, h += 3) {
      const Span& sp = cols_[std::size_t(x)];
      const std::uint8_t* q = p + std::size_t(sp.first) * step;
      const std::uint32_t* w = colWeights_.data() + sp.offset;
      std::uint32_t r = 0, g = 0, b = 0;
      for (int k = 0; k < sp.count; ++k, q += step) {
        r += w[k] * q[0];
        g += w[k] * q[1];
        b += w[k] * q[2];
      }
      h[0] = r;
      h[1] = g;
      h[2] = b;
    }
  }
  horizRow_ = sourceRow;
  return horiz_.data();
}

namespace {

// Target pixels of a whole-number reduction from byte sums of K rows (step
// values a pixel): each channel's sum over K neighbours, divided by 2^shift
// with a half going to the even neighbour (the usual bias). Neighbour sums and division run over the whole row,
// then every target takes its own three values.
template <int K>
void reduceAcross(const std::uint16_t* v, std::uint16_t* w, int step, int n, int shift, std::uint8_t* out) {
  const std::size_t s = std::size_t(step);
  const std::size_t count = std::size_t(n) * K * s - std::size_t(K - 1) * s;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint16_t a = v[i];
    for (int j = 1; j < K; ++j) a = std::uint16_t(a + v[i + std::size_t(j) * s]);
    w[i] = a;
  }
  if (shift > 0) {
    const auto half = std::uint16_t((1u << (shift - 1)) - 1);
    for (std::size_t i = 0; i < count; ++i) w[i] = std::uint16_t((w[i] + half + ((w[i] >> shift) & 1)) >> shift);
  }
  const std::size_t stride = std::size_t(K) * s;
  for (int x = 0; x < n; ++x, w += stride, out += 3) {
    out[0] = std::uint8_t(w[0]);
    out[1] = std::uint8_t(w[1]);
    out[2] = std::uint8_t(w[2]);
  }
}

}  // namespace

void AreaStretcher::wholeReductionRow(const Span& sp, std::uint8_t* out) {
  // Every weight is 1: sum the span's rows byte by byte first, then the
  // neighbours across.
  std::uint16_t* v = rowSums_.data();
  const std::size_t len = rowSums_.size();
  for (int k = 0; k < sp.count; ++k) {
    const std::uint8_t* p = source_(sp.first + k);
    if (k == 0) {
      for (std::size_t i = 0; i < len; ++i) v[i] = p[i];
    } else {
      for (std::size_t i = 0; i < len; ++i) v[i] = std::uint16_t(v[i] + p[i]);
    }
  }
  std::uint16_t* w = neighbourSums_.data();
  switch (colsUniform_) {
    case 1: reduceAcross<1>(v, w, step_, dstW_, shift_, out); break;
    case 2: reduceAcross<2>(v, w, step_, dstW_, shift_, out); break;
    case 3: reduceAcross<3>(v, w, step_, dstW_, shift_, out); break;
    default: reduceAcross<4>(v, w, step_, dstW_, shift_, out); break;
  }
}

void AreaStretcher::row(int y, std::uint8_t* out) {
  const Span& sp = rows_[std::size_t(y)];
  const std::size_t n = acc_.size();
  if (shift_ >= 0) {
    wholeReductionRow(sp, out);
    return;
  }
  double* acc = acc_.data();
  // The sums are whole numbers far below 2^53, so doubles hold them exactly.
  for (int k = 0; k < sp.count; ++k) {
    const double w = rowWeights_[std::size_t(sp.offset + k)];
    const std::uint32_t* h = horizontal(sp.first + k);
    if (k == 0) {
      for (std::size_t i = 0; i < n; ++i) acc[i] = w * double(h[i]);
    } else {
      for (std::size_t i = 0; i < n; ++i) acc[i] += w * double(h[i]);
    }
  }
  // A correctly rounded division meets a true half exactly, and the
  // conversion rounds it to the even neighbour. A power-of-two area divides
  // exactly through its reciprocal.
  const bool exactInverse = (std::uint64_t(area_) & (std::uint64_t(area_) - 1)) == 0;
  const double inv = 1.0 / area_;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128d av = _mm_set1_pd(area_), iv = _mm_set1_pd(inv);
  for (; i + 2 <= n; i += 2) {
    const __m128d a = _mm_loadu_pd(acc + i);
    const __m128i q = _mm_cvtpd_epi32(exactInverse ? _mm_mul_pd(a, iv) : _mm_div_pd(a, av));
    out[i] = std::uint8_t(_mm_cvtsi128_si32(q));
    out[i + 1] = std::uint8_t(_mm_cvtsi128_si32(_mm_srli_si128(q, 4)));
  }
#endif
  for (; i < n; ++i) out[i] = std::uint8_t(roundHalfEven(exactInverse ? acc[i] * inv : acc[i] / area_));
}

std::vector<std::uint8_t> stretchRgb(const std::uint8_t* src, int srcW, int srcH, int dstW, int dstH) {
  if (dstW <= 0 || dstH <= 0) return {};
  std::vector<std::uint8_t> out(std::size_t(dstW) * dstH * 3);
  if (srcW <= 0 || srcH <= 0) return out;
  if (srcW == dstW && srcH == dstH) {
    std::memcpy(out.data(), src, out.size());
    return out;
  }
  AreaStretcher stretcher(srcW, srcH, dstW, dstH, 3, [&](int y) { return src + std::size_t(y) * srcW * 3; });
  for (int y = 0; y < dstH; ++y) stretcher.row(y, out.data() + std::size_t(y) * dstW * 3);
  return out;
}

}  // namespace jyx
