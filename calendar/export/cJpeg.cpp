#include "cJpeg.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <new>
#include <string_view>

#include "QImagePixels.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// Written into every file as the second comment segment.
constexpr std::string_view kIdentification = "Solvane Calendar JPEG encoder";

constexpr int kMaxCommentLength = 0xFFFF - 2;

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

// Bits go in most significant first; every full byte is appended, a 0xFF
// followed by a stuffed 0x00; flush completes the last byte with 1-bits.
class cJpeg::BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // The code of a symbol; every symbol coded must have one.
  void code(const HuffmanCodes& table, std::size_t symbol) {
    if (table.length[symbol] == 0) throw JpegError(1, "Bad Huffman Table");
    put(table.code[symbol], table.length[symbol]);
  }
  void put(std::uint32_t bits, int count) {
    acc_ = (acc_ << count) | (bits & ((1u << count) - 1));
    n_ += count;
    while (n_ >= 8) {
      n_ -= 8;
      const auto b = std::uint8_t(acc_ >> n_);
      out_.push_back(b);
      if (b == 0xFF) out_.push_back(0x00);
    }
  }
  void flush() {
    if (n_ > 0) put((1u << (8 - n_)) - 1, 8 - n_);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  int n_ = 0;
};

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
  // A frame holds at most 65535 x 65535 pixels; an empty handle has no picture.
  const bool fits = lWidth >= 1 && lHeight >= 1 && lWidth <= 0xFFFF && lHeight <= 0xFFFF;
  if (fits && lHDC) {
    try {
      sampleInto(lHDC, lWidth, lHeight, lSrcLeft, lSrcTop);
      return 0;
    } catch (const std::bad_alloc&) {
    }
  }
  // A failed sampling keeps no picture, so a later SaveFile writes nothing
  // rather than an older picture under the new size.
  for (Component& c : components_) c.coefficients.clear();
  sampled_ = false;
  return 1;
}

void cJpeg::sampleInto(const PixelView& view, int w, int h, int left, int top) {
  // Everything is built aside first: the encoder changes only when all of it
  // could be made.
  std::vector<std::uint8_t> source(std::size_t(w) * h * 3);
  for (int y = 0; y < h; ++y) readRgbRow(view, top + y, left, w, source.data() + std::size_t(y) * w * 3);

  std::vector<Component> comps = components_;
  std::vector<std::uint8_t> padded;  // the samples of the previous size, padded
  int prevW = -1, prevH = -1, prevW8 = 0;
  for (std::size_t ci = 0; ci < comps.size(); ++ci) {
    Component& c = comps[ci];
    c.id = int(ci) + 1;
    const int cw = (c.H * w + hmax_ - 1) / hmax_, ch = (c.V * h + vmax_ - 1) / vmax_;
    const int cw8 = (cw + 7) / 8 * 8, ch8 = (ch + 7) / 8 * 8;
    if (cw != prevW || ch != prevH) {
      // Scaled once per distinct size; components of the same size share.
      std::vector<std::uint8_t> scaled;
      if (cw != w || ch != h) scaled = stretchRgb(source.data(), w, h, cw, ch);
      const std::uint8_t* rows = scaled.empty() ? source.data() : scaled.data();
      padded.assign(std::size_t(cw8) * ch8 * 3, 0);
      for (int y = 0; y < ch8; ++y) {
        std::uint8_t* d = padded.data() + std::size_t(y) * cw8 * 3;
        if (y < ch) {
          std::copy_n(rows + std::size_t(y) * cw * 3, std::size_t(cw) * 3, d);
          // The last real column repeats up to the padded edge.
          for (int x = cw; x < cw8; ++x) std::copy_n(d + std::size_t(x - 1) * 3, 3, d + std::size_t(x) * 3);
        } else {
          // The last real row (with its padding) repeats downwards.
          std::copy_n(d - std::size_t(cw8) * 3, std::size_t(cw8) * 3, d);
        }
      }
      prevW = cw;
      prevH = ch;
      prevW8 = cw8;
    }

    // Per-byte products of the weights: sample = wr[R] + wg[G] + wb[B] + offset.
    float wr[256], wg[256], wb[256];
    const float* k = kWeights[components_.size() == 1 ? 0 : ci];
    for (int v = 0; v < 256; ++v) {
      wr[v] = k[0] * float(v);
      wg[v] = k[1] * float(v);
      wb[v] = k[2] * float(v);
    }
    const float offset = k[3];
    const std::array<float, 64>& mult = multipliers_[std::size_t(c.slot)];
    // Place in the block (zig-zag) and multiplier of each transposed DCT output.
    int place[64];
    float m[64];
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j) {
        place[j * 8 + i] = zigZagPlace()[i * 8 + j];
        m[j * 8 + i] = mult[std::size_t(place[j * 8 + i])];
      }

    c.blocksWide = cw8 / 8;
    c.blocksHigh = ch8 / 8;
    c.coefficients.assign(std::size_t(cw8) * ch8, 0);
    std::int16_t* out = c.coefficients.data();
    float samples[64], dct[64];
    for (int by = 0; by < c.blocksHigh; ++by) {
      for (int bx = 0; bx < c.blocksWide; ++bx, out += 64) {
        for (int y = 0; y < 8; ++y) {
          const std::uint8_t* p = padded.data() + (std::size_t(by * 8 + y) * prevW8 + std::size_t(bx) * 8) * 3;
          float* s = samples + y * 8;
          for (int x = 0; x < 8; ++x, p += 3) s[x] = ((wr[p[0]] + wg[p[1]]) + wb[p[2]]) + offset;
        }
        forwardDct(samples, dct);
        for (int t = 0; t < 64; ++t) {
          // Rounded to the nearest, a half to the even neighbour.
          const long q = std::lrint(m[t] * dct[t]);
          out[place[t]] = std::int16_t(std::clamp(q, -32768L, 32767L));
        }
      }
    }
  }
  components_ = std::move(comps);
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
  for (const std::vector<int>& scan : plan()) {
    std::vector<int> pred(components_.size(), 0);
    forEachBlock(scan, [&](int ci, int b) {
      const Component& c = components_[std::size_t(ci)];
      auto& dc = dcCount[std::size_t(c.slot)];
      auto& ac = acCount[std::size_t(c.slot)];
      if (b < 0) {
        // A filler: DC difference 0 and, for its 63 zeros, an end of block.
        ++dc[0];
        ++ac[0x00];
        return;
      }
      const std::int16_t* blk = c.coefficients.data() + std::size_t(b) * 64;
      ++dc[std::size_t(category(blk[0] - pred[std::size_t(ci)]))];
      pred[std::size_t(ci)] = blk[0];
      int run = 0;
      for (int z = 1; z < 64; ++z) {
        if (blk[z] == 0) {
          ++run;
          continue;
        }
        for (; run > 15; run -= 16) ++ac[0xF0];
        ++ac[std::size_t(run * 16 + category(blk[z]))];
        run = 0;
      }
      if (run > 0) ++ac[0x00];
    });
  }
  estimateBits = 0;
  for (int k = 0; k < 4; ++k) {
    const bool used = std::any_of(components_.begin(), components_.end(), [k](const Component& c) { return c.slot == k; });
    if (!used) continue;
    for (int kind = 0; kind < 2; ++kind) {
      HuffmanSlot& slot = kind == 0 ? dc_[std::size_t(k)] : ac_[std::size_t(k)];
      const auto& counts = kind == 0 ? dcCount[std::size_t(k)] : acCount[std::size_t(k)];
      slot.spec = buildHuffmanTable(counts);
      slot.codes = assignHuffmanCodes(slot.spec, kind == 0 ? 11 : 255);
      for (int s = 0; s < 256; ++s)
        if (counts[std::size_t(s)])
          estimateBits += std::uint64_t(counts[std::size_t(s)]) *
                          std::uint64_t(slot.codes.length[std::size_t(s)] + (kind == 0 ? s : (s & 0x0F)));
    }
  }
}

void cJpeg::codeScan(const std::vector<int>& scan, BitWriter& out) const {
  std::vector<int> pred(components_.size(), 0);
  static const std::int16_t zeros[64] = {};
  forEachBlock(scan, [&](int ci, int b) {
    const Component& c = components_[std::size_t(ci)];
    const HuffmanCodes& dc = dc_[std::size_t(c.slot)].codes;
    const HuffmanCodes& ac = ac_[std::size_t(c.slot)].codes;
    const std::int16_t* blk = b < 0 ? zeros : c.coefficients.data() + std::size_t(b) * 64;
    int& p = pred[std::size_t(ci)];
    const int value = b < 0 ? p : blk[0];
    const int d = value - p;
    p = value;
    const int dcCat = category(d);
    out.code(dc, std::size_t(dcCat));
    if (dcCat) out.put(std::uint32_t(d < 0 ? d - 1 : d), dcCat);
    int run = 0;
    for (int z = 1; z < 64; ++z) {
      const int a = blk[z];
      if (a == 0) {
        ++run;
        continue;
      }
      for (; run > 15; run -= 16) out.code(ac, 0xF0);
      const int cat = category(a);
      const std::size_t sym = std::size_t(run * 16 + cat);
      out.code(ac, sym);
      out.put(std::uint32_t(a < 0 ? a - 1 : a), cat);
      run = 0;
    }
    if (run > 0) out.code(ac, 0x00);
  });
  out.flush();
}

int cJpeg::SaveFile(const std::string& FileName) {
  if (FileName.empty()) return EmptyName;
  const platform::fs::path path(FileName);
  if (platform::FileExists(path)) return FileExists;
  if (!sampled_) return NothingSampled;

  std::uint64_t estimateBits = 0;
  gatherAndBuildTables(estimateBits);
  const double estimate = std::ceil(double(estimateBits) / 8.0);
  std::vector<std::uint8_t> out;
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
      const HuffmanSpec& spec = (kind == 0 ? dc_ : ac_)[std::size_t(slot)].spec;
      putMarker(out, 0xC4);
      put16(out, 19 + int(spec.huffval.size()));
      out.push_back(std::uint8_t(kind * 16 + slot));
      out.insert(out.end(), spec.bits.begin() + 1, spec.bits.end());
      out.insert(out.end(), spec.huffval.begin(), spec.huffval.end());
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

  const std::string_view bytes(reinterpret_cast<const char*>(out.data()), out.size());
  if (!platform::WriteAllBytes(path, bytes)) {
    // Leave no partial file (only a file this call created can be there).
    if (platform::FileExists(path)) platform::DeleteFile(path);
    return WriteFailed;
  }
  return Written;
}

}  // namespace jyx
