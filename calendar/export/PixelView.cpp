#include "PixelView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace jyx {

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

void readRgbRow(const PixelView& view, int y, int x0, int count, std::uint8_t* rgb) {
  if (count <= 0) return;
  std::memset(rgb, 0, std::size_t(count) * 3);
  if (!view || y < 0 || y >= view.height) return;
  int from = std::max(x0, 0);
  int to = std::min(x0 + count, view.width);  // exclusive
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

namespace {

// One target pixel's share of the source along one axis: the source pixels
// first .. first + weights.size() - 1 with their overlaps, in units of
// 1 / (target length) source pixels, summing to the source length.
struct Span {
  int first = 0;
  std::vector<std::uint32_t> weights;
};

std::vector<Span> areaSpans(int srcLen, int dstLen) {
  // Overlaps are counted in the coarsest common unit, so the sums stay small.
  const int g = std::gcd(srcLen, dstLen);
  srcLen /= g;
  dstLen /= g;
  std::vector<Span> spans(std::size_t(dstLen) * g);
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // Blocks of dstLen targets repeat with the source offset by srcLen.
    const int block = int(i / std::size_t(dstLen)), d = int(i % std::size_t(dstLen));
    Span& sp = spans[i];
    // The target pixel covers [d * srcLen, (d + 1) * srcLen) in units where a
    // source pixel s covers [s * dstLen, (s + 1) * dstLen).
    long long lo = (long long)d * srcLen, hi = lo + srcLen;
    int s0 = int(lo / dstLen), s1 = int((hi - 1) / dstLen);
    sp.first = s0 + block * srcLen;
    for (int s = s0; s <= s1; ++s) {
      long long a = std::max<long long>(lo, (long long)s * dstLen);
      long long b = std::min<long long>(hi, (long long)(s + 1) * dstLen);
      sp.weights.push_back(std::uint32_t(b - a));
    }
  }
  return spans;
}


}  // namespace

std::vector<std::uint8_t> stretchRgb(const std::uint8_t* src, int srcW, int srcH, int dstW, int dstH) {
  if (dstW <= 0 || dstH <= 0) return {};
  std::vector<std::uint8_t> out(std::size_t(dstW) * dstH * 3);
  if (srcW <= 0 || srcH <= 0) return out;
  if (srcW == dstW && srcH == dstH) {
    std::memcpy(out.data(), src, out.size());
    return out;
  }
  const std::vector<Span> cols = areaSpans(srcW, dstW), rows = areaSpans(srcH, dstH);
  // Horizontal pass: weighted sums (not yet divided) for every source row.
  std::vector<std::uint32_t> horiz(std::size_t(dstW) * srcH * 3);
  for (int y = 0; y < srcH; ++y) {
    const std::uint8_t* s = src + std::size_t(y) * srcW * 3;
    std::uint32_t* h = horiz.data() + std::size_t(y) * dstW * 3;
    for (int x = 0; x < dstW; ++x, h += 3) {
      const Span& sp = cols[x];
      const std::uint8_t* p = s + std::size_t(sp.first) * 3;
      std::uint32_t r = 0, g = 0, b = 0;
      for (std::uint32_t w : sp.weights) {
        r += w * p[0];
        g += w * p[1];
        b += w * p[2];
        p += 3;
      }
      h[0] = r;
      h[1] = g;
      h[2] = b;
    }
  }
  // Vertical pass and the division by the whole area.
  // Whole area of a target pixel in the units of the weights.
  const double area = double(srcW / std::gcd(srcW, dstW)) * double(srcH / std::gcd(srcH, dstH));
  std::vector<std::uint64_t> acc(std::size_t(dstW) * 3);
  for (int y = 0; y < dstH; ++y) {
    std::fill(acc.begin(), acc.end(), 0);
    const Span& sp = rows[y];
    for (std::size_t k = 0; k < sp.weights.size(); ++k) {
      const std::uint64_t w = sp.weights[k];
      const std::uint32_t* h = horiz.data() + std::size_t(sp.first + int(k)) * dstW * 3;
      for (std::size_t i = 0; i < acc.size(); ++i) acc[i] += w * h[i];
    }
    std::uint8_t* o = out.data() + std::size_t(y) * dstW * 3;
    // The sums are exact integers, so a correctly rounded division meets a
    // true half exactly and nearbyint takes it to the even neighbour.
    for (std::size_t i = 0; i < acc.size(); ++i) o[i] = std::uint8_t(std::nearbyint(double(acc[i]) / area));
  }
  return out;
}

}  // namespace jyx
