// cJpeg: baseline JPEG encoder (JFIF 1.01, 8-bit samples, sequential DCT,
// Huffman tables optimised for each picture). SampleHDC reads a picture and
// keeps its quantised coefficients; ReplaceFile codes them and writes the
// file.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "JpegCoding.h"
#include "PixelView.h"

class QImage;

namespace jyx {

class cJpeg {
 public:
  // Results of ReplaceFile.
  enum SaveResult : int {
    Written = 0,
    EmptyName = 1,
    NothingSampled = 3,  // no picture has been sampled; nothing written
    WriteFailed = 4,     // the file could not be written; no file is left
  };

  // Luminance sampled 2 x 2, each chrominance 1 x 1, quality 75.
  cJpeg();

  void Quality(int vData);  // 1-100; other values are ignored
  int Quality() const { return quality_; }
  // Sampling factors (1-4) of Y, Cb and Cr; H2, V2, H3, V3 all 0 selects one
  // grey component. Raises error 1 "Invalid Sampling Value" for a factor
  // outside 1-4 and for fractional sampling (a factor that does not divide
  // the largest of its direction). Drops any sampled picture.
  void SetSamplingFrequencies(int H1, int V1, int H2, int V2, int H3, int V3);
  // Samples the lWidth x lHeight rectangle at (lSrcLeft, lSrcTop) of a
  // picture: 0 done, 1 failed (then no picture is kept); sides of 1 to
  // 65500 pixels, the largest libjpeg opens.
  int SampleHDC(const PixelView& lHDC, int lWidth, int lHeight, int lSrcLeft, int lSrcTop);
  int SampleHDC(const QImage& lHDC, int lWidth, int lHeight, int lSrcLeft, int lSrcTop);
  // Text of an extra comment segment (bytes); raises error 1 "Illegal
  // Comment Length" for a text that does not fit a segment.
  void Comment(const std::string& Value);
  const std::string& Comment() const { return comment_; }
  // Codes the sampled picture and writes it as the file of that name,
  // replacing what the file held, whole (WriteUserFile: a link there to a
  // file is written through). EmptyName, NothingSampled, Written, or
  // WriteFailed with the place as it was and the cause kept for
  // platform::LastFileError.
  int ReplaceFile(const std::string& FileName);

  // What the encoder holds, for inspection.
  struct Component {
    int id = 0;
    int H = 1, V = 1;
    int slot = 0;
    int blocksWide = 0, blocksHigh = 0;  // block grid of the padded samples
    std::vector<std::int16_t> coefficients;  // 64 a block, zig-zag order, raster order of blocks
  };
  const std::vector<Component>& components() const { return components_; }
  const std::array<std::uint16_t, 64>& quantTable(int slot) const { return quant_[slot]; }

 private:
  struct HuffmanSlot {
    HuffmanSpec table;
    HuffmanCodes codes;
  };
  // Output of the entropy coder: bytes with 0xFF stuffed, padded with ones.
  class BitWriter;

  void sampleInto(const PixelView& view, int w, int h, int left, int top);
  std::vector<std::vector<int>> plan() const;
  // Calls f(component index, block index or -1 for a filler) in scan order.
  template <class F>
  void forEachBlock(const std::vector<int>& scan, F&& f) const;
  void gatherAndBuildTables(std::uint64_t& estimateBits);
  void codeScan(const std::vector<int>& scan, BitWriter& out) const;
  // The whole file of the sampled picture. The view is of output_: it
  // lives until the next encode() or the encoder's end, whichever comes
  // first, so a caller writes it out before either.
  std::string_view encode();

  std::array<std::array<std::uint16_t, 64>, 4> quant_{};
  std::array<std::array<float, 64>, 4> multipliers_{};
  // The tables the kept coefficients were quantised with; the file carries these.
  std::array<std::array<std::uint16_t, 64>, 4> sampledQuant_{};
  std::array<HuffmanSlot, 4> dc_{}, ac_{};
  std::vector<Component> components_;
  // Per component and block: the places 1-63 that hold non-zero values.
  std::vector<std::vector<std::uint64_t>> masks_;
  std::vector<std::uint8_t> output_;  // the file being assembled
  int precision_ = 0;
  int height_ = 0, width_ = 0;
  int hmax_ = 1, vmax_ = 1;
  int quality_ = 0;
  std::string comment_;
  bool sampled_ = false;
};

}  // namespace jyx
