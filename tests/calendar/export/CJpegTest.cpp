#include "calendar/export/cJpeg.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <random>

#include "calendar/export/cImage.h"
#include "support/LibjpegReference.h"
#include "support/OutsideFolder.h"
#include "support/PlacesInTheWay.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using testsupport::DecodeJpeg;
using testsupport::Psnr;
using testsupport::ReadJpegCoefficients;
using testsupport::TempProgramFolder;

namespace {

// The sixteen luminance samplings of the settings dialog, chrominance 1 x 1.
const std::vector<std::pair<int, int>> kSamplings = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 3}, {3, 1}, {2, 3}, {3, 2},
                                                     {3, 3}, {1, 4}, {4, 1}, {2, 4}, {4, 2}, {3, 4}, {4, 3}, {4, 4}};

// A picture whose pixel (x, y) is colour(x, y).
template <class Colour>
QImage pictureOf(int w, int h, Colour&& colour) {
  QImage q(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) q.setPixel(x, y, colour(x, y));
  return q;
}

QImage smoothPicture(int w, int h) {
  return pictureOf(w, h, [](int x, int y) { return qRgb(60 + 3 * x + 2 * y, 90 + 2 * x + 3 * y, 200 - 2 * x - 2 * y); });
}

QImage noisePicture(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  return pictureOf(w, h, [&](int, int) { return qRgb(int(rng() % 256), int(rng() % 256), int(rng() % 256)); });
}

std::vector<std::uint8_t> rgbOf(const QImage& q) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < q.height(); ++y)
    for (int x = 0; x < q.width(); ++x) {
      const QRgb c = q.pixel(x, y);
      out.insert(out.end(), {std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))});
    }
  return out;
}

std::vector<std::uint8_t> lumaOf(const QImage& q) {
  const auto rgb = rgbOf(q);
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < rgb.size(); i += 3)
    out.push_back(std::uint8_t(std::lround(0.299 * rgb[i] + 0.587 * rgb[i + 1] + 0.114 * rgb[i + 2])));
  return out;
}

// The luminance that a decoder reads back, against the picture's.
double lumaPsnr(const std::string& jpeg, const QImage& original) {
  const auto d = DecodeJpeg(jpeg, true);
  EXPECT_TRUE(d.ok) << d.error;
  const auto luma = lumaOf(original);
  if (!d.ok || d.pixels.size() != luma.size()) return 0;
  return Psnr(d.pixels.data(), luma.data(), luma.size());
}

std::string readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One marker segment of a file; a scan also carries its entropy-coded data.
struct Segment {
  std::uint8_t marker = 0;
  std::string body;     // after the length field
  std::string entropy;  // scans only
};

std::vector<Segment> parseSegments(const std::string& f) {
  std::vector<Segment> out;
  std::size_t pos = 0;
  auto byte = [&](std::size_t i) { return std::uint8_t(f.at(i)); };
  while (pos + 1 < f.size()) {
    EXPECT_EQ(byte(pos), 0xFF) << "at " << pos;
    Segment s;
    s.marker = byte(pos + 1);
    pos += 2;
    if (s.marker == 0xD8 || s.marker == 0xD9) {
      out.push_back(s);
      continue;
    }
    const std::size_t len = std::size_t(byte(pos)) << 8 | byte(pos + 1);
    s.body = f.substr(pos + 2, len - 2);
    pos += len;
    if (s.marker == 0xDA) {
      const std::size_t start = pos;
      while (pos + 1 < f.size() && !(byte(pos) == 0xFF && byte(pos + 1) != 0x00)) ++pos;
      s.entropy = f.substr(start, pos - start);
    }
    out.push_back(s);
  }
  return out;
}

std::string bytesOf(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(char(b));
  return s;
}

std::string withQuantTable(int slot, const std::array<std::uint16_t, 64>& t) {
  std::string s(1, char(slot));
  for (auto e : t) s.push_back(char(e));
  return s;
}

// A stored Huffman table: 16 counts then its symbols, all codes shorter than
// the all-ones code of their length, each symbol once and within the limit.
void expectValidDht(const std::string& body, int maxSymbol, const std::string& where) {
  ASSERT_GE(body.size(), 17u) << where;
  std::uint64_t kraft = 0;
  std::size_t total = 0;
  for (int len = 1; len <= 16; ++len) {
    const auto n = std::uint8_t(body[std::size_t(len)]);
    total += n;
    kraft += std::uint64_t(n) << (16 - len);
  }
  EXPECT_EQ(body.size(), 17 + total) << where;
  EXPECT_LE(total, 256u) << where;
  EXPECT_GT(total, 0u) << where;
  EXPECT_LT(kraft, 1u << 16) << where << ": an all-ones code";
  std::set<int> seen;
  for (std::size_t i = 17; i < body.size(); ++i) {
    const int sym = std::uint8_t(body[i]);
    EXPECT_LE(sym, maxSymbol) << where;
    EXPECT_TRUE(seen.insert(sym).second) << where << ": symbol twice";
  }
}

struct Encoded {
  int result = -1;
  std::string bytes;
};

Encoded encode(cJpeg& j, const QImage& q, const std::filesystem::path& file) {
  EXPECT_EQ(j.SampleHDC(q, q.width(), q.height(), 0, 0), 0);
  Encoded e;
  e.result = j.ReplaceFile(file.string());
  e.bytes = readBytes(file);
  std::filesystem::remove(file);
  return e;
}

double colourPsnr(const std::string& jpeg, const QImage& original) {
  const auto d = DecodeJpeg(jpeg);
  EXPECT_TRUE(d.ok) << d.error;
  if (!d.ok) return 0;
  EXPECT_EQ(d.width, original.width());
  EXPECT_EQ(d.height, original.height());
  EXPECT_EQ(d.components, 3);
  const auto rgb = rgbOf(original);
  if (d.pixels.size() != rgb.size()) return 0;
  return Psnr(d.pixels.data(), rgb.data(), rgb.size());
}

}  // namespace

TEST(CJpeg, MarkerBytesForAllSixteenSamplings) {
  TempProgramFolder folder;
  const QImage picture = smoothPicture(17, 17);
  const std::string app0 = bytesOf({0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
                                    0x00, 0x01, 0x00, 0x00});
  for (auto [h, v] : kSamplings) {
    const std::string where = std::to_string(h) + "x" + std::to_string(v);
    cJpeg j;
    j.SetSamplingFrequencies(h, v, 1, 1, 1, 1);
    j.Quality(90);
    const Encoded e = encode(j, picture, folder.file("out.jpg"));
    ASSERT_EQ(e.result, cJpeg::Written) << where;
    EXPECT_EQ(e.bytes.substr(0, 2), bytesOf({0xFF, 0xD8}));
    EXPECT_EQ(e.bytes.substr(2, 18), app0) << where;
    EXPECT_EQ(e.bytes.substr(e.bytes.size() - 2), bytesOf({0xFF, 0xD9}));

    const auto segs = parseSegments(e.bytes);
    std::vector<int> markers;
    for (const auto& s : segs) markers.push_back(s.marker);
    // Scans: Y with chrominance while H x V + 2 stays within 10; 3 x 3 pairs
    // Y with Cb; from 12 on Y goes alone.
    const int hv = h * v;
    const std::vector<std::vector<int>> scans = hv + 2 <= 10 ? std::vector<std::vector<int>>{{1, 2, 3}}
                                                : hv == 9    ? std::vector<std::vector<int>>{{1, 2}, {3}}
                                                             : std::vector<std::vector<int>>{{1}, {2, 3}};
    std::vector<int> expected = {0xD8, 0xE0, 0xFE, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4, 0xC4, 0xC4};
    for (std::size_t i = 0; i < scans.size(); ++i) expected.push_back(0xDA);
    expected.push_back(0xD9);
    ASSERT_EQ(markers, expected) << where;

    EXPECT_EQ(segs[3].body, withQuantTable(0, scaleQuantTable(baseLuminanceTable(), 90))) << where;
    EXPECT_EQ(segs[4].body, withQuantTable(1, scaleQuantTable(baseChrominanceTable(), 90))) << where;
    EXPECT_EQ(segs[5].body, bytesOf({8, 0, 17, 0, 17, 3, 1, h * 16 + v, 0, 2, 0x11, 1, 3, 0x11, 1})) << where;
    const int classes[] = {0x00, 0x10, 0x01, 0x11};
    for (int t = 0; t < 4; ++t) {
      const std::string& body = segs[std::size_t(6 + t)].body;
      ASSERT_FALSE(body.empty());
      EXPECT_EQ(std::uint8_t(body[0]), classes[t]) << where;
      expectValidDht(body, (classes[t] & 0x10) ? 255 : 11, where);
    }
    for (std::size_t s = 0; s < scans.size(); ++s) {
      std::vector<int> header = {int(scans[s].size())};
      for (int id : scans[s]) header.insert(header.end(), {id, id == 1 ? 0x00 : 0x11});
      header.insert(header.end(), {0x00, 0x3F, 0x00});
      std::string want;
      for (int b : header) want.push_back(char(b));
      EXPECT_EQ(segs[10 + s].body, want) << where << " scan " << s;
    }
    EXPECT_GE(colourPsnr(e.bytes, picture), 30.0) << where;
  }
}

TEST(CJpeg, RoundTripsThroughAnIndependentDecoder) {
  TempProgramFolder folder;
  const std::vector<std::pair<int, int>> sizes = {{1, 1}, {8, 8}, {9, 8}, {17, 17}, {33, 9}};
  for (auto [w, h] : sizes) {
    const QImage picture = smoothPicture(w, h);
    for (auto [sh, sv] : kSamplings) {
      cJpeg j;
      j.SetSamplingFrequencies(sh, sv, 1, 1, 1, 1);
      j.Quality(90);
      const Encoded e = encode(j, picture, folder.file("rt.jpg"));
      ASSERT_EQ(e.result, cJpeg::Written);
      EXPECT_GE(colourPsnr(e.bytes, picture), 30.0) << w << "x" << h << " sampled " << sh << "x" << sv;
    }
    // Grey: one component, one quantisation table, two Huffman tables, one scan.
    cJpeg g;
    g.SetSamplingFrequencies(2, 2, 0, 0, 0, 0);
    g.Quality(90);
    const Encoded e = encode(g, picture, folder.file("grey.jpg"));
    ASSERT_EQ(e.result, cJpeg::Written);
    const auto segs = parseSegments(e.bytes);
    std::vector<int> markers;
    for (const auto& s : segs) markers.push_back(s.marker);
    EXPECT_EQ(markers, (std::vector<int>{0xD8, 0xE0, 0xFE, 0xDB, 0xC0, 0xC4, 0xC4, 0xDA, 0xD9}));
    EXPECT_EQ(segs[4].body, bytesOf({8, h >> 8, h & 0xFF, w >> 8, w & 0xFF, 1, 1, 0x11, 0}));
    EXPECT_EQ(segs[7].body, bytesOf({1, 1, 0x00, 0x00, 0x3F, 0x00}));
    EXPECT_EQ(DecodeJpeg(e.bytes).components, 1);
    EXPECT_GE(lumaPsnr(e.bytes, picture), 30.0) << "grey " << w << "x" << h;
  }
}

TEST(CJpeg, ReplaceFileResults) {
  TempProgramFolder folder;
  cJpeg j;
  EXPECT_EQ(j.ReplaceFile(folder.file("none.jpg").string()), cJpeg::NothingSampled);
  EXPECT_FALSE(std::filesystem::exists(folder.file("none.jpg")));

  const QImage picture = smoothPicture(10, 10);
  ASSERT_EQ(j.SampleHDC(picture, 10, 10, 0, 0), 0);
  EXPECT_EQ(j.ReplaceFile(""), cJpeg::EmptyName);

  // A file there is replaced by the JPEG whole.
  folder.write("there.jpg", "old");
  EXPECT_EQ(j.ReplaceFile(folder.file("there.jpg").string()), cJpeg::Written);
  EXPECT_TRUE(DecodeJpeg(folder.read("there.jpg")).ok);

  // A folder that does not exist, and a folder of the same name: nothing is
  // written and nothing is left behind.
  EXPECT_EQ(j.ReplaceFile(folder.file("missing/x.jpg").string()), cJpeg::WriteFailed);
  std::filesystem::create_directory(folder.file("dir.jpg"));
  EXPECT_EQ(j.ReplaceFile(folder.file("dir.jpg").string()), cJpeg::WriteFailed);
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("dir.jpg")));

  // Saved twice, the same picture is coded the same way.
  ASSERT_EQ(j.ReplaceFile(folder.file("a.jpg").string()), cJpeg::Written);
  ASSERT_EQ(j.ReplaceFile(folder.file("b.jpg").string()), cJpeg::Written);
  EXPECT_EQ(folder.read("a.jpg"), folder.read("b.jpg"));

  // New sampling factors drop the picture.
  j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(j.ReplaceFile(folder.file("c.jpg").string()), cJpeg::NothingSampled);

  // A failed sampling keeps no picture either.
  ASSERT_EQ(j.SampleHDC(picture, 10, 10, 0, 0), 0);
  EXPECT_EQ(j.SampleHDC(PixelView{}, 10, 10, 0, 0), 1);
  EXPECT_EQ(j.SampleHDC(picture, 0, 10, 0, 0), 1);
  EXPECT_EQ(j.SampleHDC(picture, 70000, 10, 0, 0), 1);
  EXPECT_EQ(j.ReplaceFile(folder.file("d.jpg").string()), cJpeg::NothingSampled);
  EXPECT_FALSE(std::filesystem::exists(folder.file("d.jpg")));
}

// ReplaceFile puts the JPEG in its file's place whole, whatever stands
// there: nothing, a read-only file (replaced by a new file, read-only as
// the old one was), a link to a read-only file the user keeps elsewhere (written
// through: the link stays, the file keeps its permissions), a link beside
// it at the name plus ".part" (never used). What no JPEG can replace stays
// as it stands with the error that names it: a link to nothing (nothing is
// made where it leads), a pipe, a socket, a folder. No scratch file is left
// on either side.
TEST(CJpeg, ReplaceFileTakesThePlaceWholeOrLeavesIt) {
  namespace fs = std::filesystem;
  using testsupport::PlaceKind;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const fs::perms fresh = fs::perms(0666 & ~mask);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  cJpeg j;
  const QImage picture = smoothPicture(24, 16);
  ASSERT_EQ(j.SampleHDC(picture, 24, 16, 0, 0), 0);
  std::string coded;
  {
    TempProgramFolder f;
    ASSERT_EQ(j.ReplaceFile(f.file("coded.jpg").string()), cJpeg::Written);
    coded = f.read("coded.jpg");
  }
  ASSERT_EQ(coded.substr(0, 2), "\xFF\xD8");

  struct Row {
    const char* what;
    std::function<void(const fs::path& place, const testsupport::OutsideFolder& out)> lay;
    int error;  // 0: written
  };
  const Row rows[] = {
      {"nothing", [](const fs::path&, const testsupport::OutsideFolder&) {}, 0},
      {"a read-only file",
       [&](const fs::path& place, const testsupport::OutsideFolder&) {
         platform::WriteAllBytes(place, "OLD");
         fs::permissions(place, readOnly);
       },
       0},
      {"a link to a read-only file outside",
       [&](const fs::path& place, const testsupport::OutsideFolder& out) {
         out.write("kept.jpg", "OLD");
         fs::permissions(out.file("kept.jpg"), readOnly);
         fs::create_symlink(out.file("kept.jpg"), place);
       },
       0},
      {"a link to nothing outside at the name plus .part",
       [](const fs::path& place, const testsupport::OutsideFolder& out) {
         fs::create_symlink(out.file("part.jpg"), place.string() + ".part");
       },
       0},
      {"a link to nothing outside",
       [](const fs::path& place, const testsupport::OutsideFolder& out) {
         fs::create_symlink(out.file("made.jpg"), place);
       },
       platform::kDanglingLinkError},
      {"a pipe", [](const fs::path& place, const testsupport::OutsideFolder&) { testsupport::MakePlace(PlaceKind::Pipe, place); },
       ESPIPE},
      {"a socket",
       [](const fs::path& place, const testsupport::OutsideFolder&) { testsupport::MakePlace(PlaceKind::Socket, place); },
       ENXIO},
      {"a folder",
       [](const fs::path& place, const testsupport::OutsideFolder&) { testsupport::MakePlace(PlaceKind::Folder, place); },
       EISDIR},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempProgramFolder folder;
    testsupport::OutsideFolder out;
    const fs::path place = folder.file("three.jpg");
    row.lay(place, out);
    const fs::file_type before = fs::symlink_status(place).type();
    const std::vector<std::string> outside = out.names();
    if (row.error) {
      EXPECT_EQ(j.ReplaceFile(place.string()), cJpeg::WriteFailed);
      EXPECT_EQ(platform::LastFileError(), row.error);
      EXPECT_EQ(fs::symlink_status(place).type(), before);
    } else {
      ASSERT_EQ(j.ReplaceFile(place.string()), cJpeg::Written);
      EXPECT_EQ(platform::ReadAllBytes(place), coded);
      if (before == fs::file_type::symlink) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(place)));
        EXPECT_EQ(out.read("kept.jpg"), coded);
        EXPECT_EQ(fs::status(out.file("kept.jpg")).permissions(), readOnly);
      } else {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(place)));
        // A file the user made read-only keeps its mode, as through a link.
        const bool wasReadOnly = std::string_view(row.what) == "a read-only file";
        EXPECT_EQ(fs::status(place).permissions(), wasReadOnly ? readOnly : fresh);
      }
    }
    // Outside, nothing was made, and the file a link leads to is the only
    // one written.
    EXPECT_EQ(out.names(), outside);
    if (fs::exists(fs::symlink_status(folder.file("three.jpg.part")))) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file("three.jpg.part"))));
    }
    EXPECT_TRUE(testsupport::HiddenFilesIn(folder.path()).empty());
    EXPECT_TRUE(testsupport::HiddenFilesIn(out.path()).empty());
  }

  // Nothing is made where a link leads to nothing.
  TempProgramFolder folder;
  testsupport::OutsideFolder out;
  fs::create_symlink(out.file("made.jpg"), folder.file("link.jpg"));
  EXPECT_EQ(j.ReplaceFile(folder.file("link.jpg").string()), cJpeg::WriteFailed);
  EXPECT_TRUE(out.names().empty());
  EXPECT_EQ(j.ReplaceFile(""), cJpeg::EmptyName);
  j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(j.ReplaceFile(folder.file("none.jpg").string()), cJpeg::NothingSampled);
  EXPECT_FALSE(fs::exists(folder.file("none.jpg")));
}

TEST(CJpeg, SettingsValidation) {
  cJpeg j;
  EXPECT_EQ(j.Quality(), 75);
  const auto at75 = j.quantTable(0);
  for (int bad : {0, -5, 101}) {
    j.Quality(bad);
    EXPECT_EQ(j.Quality(), 75);
    EXPECT_EQ(j.quantTable(0), at75);
  }
  j.Quality(3);
  EXPECT_EQ(j.quantTable(0)[0], 255);  // 16 x 1667
  EXPECT_EQ(j.quantTable(1)[0], 255);

  ASSERT_EQ(j.SampleHDC(smoothPicture(9, 9), 9, 9, 0, 0), 0);
  for (auto args : std::vector<std::array<int, 6>>{{0, 1, 1, 1, 1, 1}, {5, 1, 1, 1, 1, 1}, {2, 2, 1, 0, 1, 1}, {2, 2, 0, 0, 0, 5}}) {
    try {
      j.SetSamplingFrequencies(args[0], args[1], args[2], args[3], args[4], args[5]);
      ADD_FAILURE() << "accepted " << args[0] << args[1] << args[2] << args[3] << args[4] << args[5];
    } catch (const JpegError& e) {
      EXPECT_EQ(e.number(), 1);
      EXPECT_STREQ(e.what(), "Invalid Sampling Value");
    }
  }
  // Refused values change nothing: still three components with the sampled picture.
  ASSERT_EQ(j.components().size(), 3u);
  EXPECT_EQ(j.components()[0].H, 2);
  EXPECT_FALSE(j.components()[0].coefficients.empty());

  // Full-size sampling: all three components on the same block grid.
  j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
  ASSERT_EQ(j.SampleHDC(smoothPicture(17, 9), 17, 9, 0, 0), 0);
  for (const auto& c : j.components()) {
    EXPECT_EQ(c.blocksWide, 3);
    EXPECT_EQ(c.blocksHigh, 2);
  }
  // 17 wide with Y 2 x 2: Y 3 block columns, Cb and Cr 2 (9 columns padded to 16).
  j.SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
  ASSERT_EQ(j.SampleHDC(smoothPicture(17, 17), 17, 17, 0, 0), 0);
  EXPECT_EQ(j.components()[0].blocksWide, 3);
  EXPECT_EQ(j.components()[1].blocksWide, 2);
  EXPECT_EQ(j.components()[2].blocksWide, 2);

  j.Comment("short");
  const std::string longest(65533, 'x');
  EXPECT_NO_THROW(j.Comment(longest));
  try {
    j.Comment(longest + "x");
    ADD_FAILURE() << "accepted a comment too long";
  } catch (const JpegError& e) {
    EXPECT_EQ(e.number(), 1);
    EXPECT_STREQ(e.what(), "Illegal Comment Length");
  }
  EXPECT_EQ(j.Comment(), longest);
}

// Every sampling the writer accepts writes a file libjpeg opens; fractional
// sampling ((3,1,2,1,1,1): 3 is no multiple of 2) is refused instead.
TEST(CJpeg, EveryAcceptedSamplingOpensInLibjpeg) {
  TempProgramFolder folder;
  const QImage picture = smoothPicture(11, 7);
  const auto divides = [](int a, int b, int c) {
    const int m = std::max({a, b, c});
    return m % a == 0 && m % b == 0 && m % c == 0;
  };
  int accepted = 0;
  for (int code = 0; code < 4096; ++code) {
    int f[6];
    for (int i = 0, rest = code; i < 6; ++i, rest /= 4) f[i] = 1 + rest % 4;
    const std::string where = std::to_string(f[0]) + "," + std::to_string(f[1]) + "," + std::to_string(f[2]) + "," +
                              std::to_string(f[3]) + "," + std::to_string(f[4]) + "," + std::to_string(f[5]);
    const bool readable = divides(f[0], f[2], f[4]) && divides(f[1], f[3], f[5]);
    cJpeg j;
    try {
      j.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
    } catch (const JpegError& e) {
      EXPECT_FALSE(readable) << where;
      EXPECT_STREQ(e.what(), "Invalid Sampling Value");
      continue;
    }
    ASSERT_TRUE(readable) << "accepted " << where;
    ++accepted;
    const Encoded e = encode(j, picture, folder.file("out.jpg"));
    ASSERT_EQ(e.result, cJpeg::Written) << where;
    const auto d = DecodeJpeg(e.bytes);
    EXPECT_TRUE(d.ok) << where << ": " << d.error;
  }
  EXPECT_GT(accepted, 16);
  for (const auto& refused : std::vector<std::array<int, 6>>{{3, 1, 2, 1, 1, 1}, {4, 1, 3, 1, 1, 1}}) {
    cJpeg j;
    EXPECT_THROW(j.SetSamplingFrequencies(refused[0], refused[1], refused[2], refused[3], refused[4], refused[5]),
                 JpegError);
  }
}

// Sides up to 65500 pixels are sampled; longer ones, which libjpeg does not
// open, are refused and no picture is kept.
TEST(CJpeg, SidesBeyond65500AreRefused) {
  struct Case { int width, height, result; };
  const Case cases[] = {{65500, 1, 0}, {1, 65500, 0}, {65501, 1, 1}, {1, 65501, 1}, {65535, 1, 1},
                        {65536, 1, 1}, {0, 1, 1},     {1, -1, 1}};
  for (const Case& c : cases) {
    const QImage picture(std::max(c.width, 1), std::max(c.height, 1), QImage::Format_RGB32);
    cJpeg j;
    j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(j.SampleHDC(picture, c.width, c.height, 0, 0), c.result) << c.width << " x " << c.height;
    if (c.result != 0) EXPECT_TRUE(j.components()[0].coefficients.empty());
  }
}

// A rectangle near the int limits lies outside the picture: it samples as
// black, with no coordinate overflowing.
TEST(CJpeg, RectanglesNearTheIntLimitsSampleBlack) {
  const QImage picture = smoothPicture(9, 9);
  for (const auto& [left, top] : {std::pair{2147483647, 0}, std::pair{0, 2147483647},
                                  std::pair{2147483640, 2147483640}, std::pair{-2147483647 - 1, 0}}) {
    cJpeg j;
    j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    ASSERT_EQ(j.SampleHDC(picture, 9, 9, left, top), 0) << left << ", " << top;
    cJpeg black;
    black.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
    ASSERT_EQ(black.SampleHDC(QImage(9, 9, QImage::Format_RGB32), 9, 9, 100, 100), 0);
    for (std::size_t c = 0; c < 3; ++c)
      EXPECT_EQ(j.components()[c].coefficients, black.components()[c].coefficients) << left << ", " << top;
  }
}

TEST(CJpeg, CommentSegments) {
  TempProgramFolder folder;
  cJpeg j;
  j.Comment("Calendar \xE9t\xE9");  // bytes as held, one a character
  const Encoded e = encode(j, smoothPicture(8, 8), folder.file("c.jpg"));
  ASSERT_EQ(e.result, cJpeg::Written);
  const auto segs = parseSegments(e.bytes);
  ASSERT_GE(segs.size(), 4u);
  EXPECT_EQ(segs[2].marker, 0xFE);
  EXPECT_EQ(segs[2].body, "Calendar \xE9t\xE9");
  EXPECT_EQ(segs[3].marker, 0xFE);
  EXPECT_FALSE(segs[3].body.empty());
  EXPECT_EQ(e.bytes.substr(20, 4), bytesOf({0xFF, 0xFE, 0x00, 0x0E}));
}

// Colour conversion, transform and quantisation seen through the file: a flat
// block holds only its DC term, 8 x the sample at quality 100.
TEST(CJpeg, FlatColoursGiveTheirDcTerms) {
  TempProgramFolder folder;
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(qRgb(255, 0, 0));
  cJpeg j;
  j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
  j.Quality(100);
  const Encoded e = encode(j, red, folder.file("red.jpg"));
  ASSERT_EQ(e.result, cJpeg::Written);
  const auto coef = ReadJpegCoefficients(e.bytes);
  ASSERT_TRUE(coef.ok) << coef.error;
  ASSERT_EQ(coef.components.size(), 3u);
  // Y = 0.299 x 255 - 128, Cb = -0.16874 x 255, Cr = 0.5 x 255.
  const int dc[] = {-414, -344, 1020};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(coef.components[std::size_t(c)].block(0, 0)[0], dc[c]) << c;
    EXPECT_EQ(j.components()[std::size_t(c)].coefficients[0], dc[c]) << c;
    for (int k = 1; k < 64; ++k) EXPECT_EQ(coef.components[std::size_t(c)].block(0, 0)[k], 0) << c << " " << k;
  }

  // One grey block: DC 8 (category 4, code 0), end of block (code 0), so the
  // scan is 0 1000 0 and two 1-bits of padding: 0x43.
  QImage grey(8, 8, QImage::Format_RGB32);
  grey.fill(qRgb(129, 129, 129));
  cJpeg g;
  g.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
  g.Quality(100);
  const Encoded ge = encode(g, grey, folder.file("grey.jpg"));
  const auto segs = parseSegments(ge.bytes);
  ASSERT_EQ(segs[7].marker, 0xDA);
  EXPECT_EQ(segs[7].entropy, bytesOf({0x43}));
}

// The last real column and row repeat into the padded blocks.
TEST(CJpeg, EdgesRepeatIntoThePadding) {
  TempProgramFolder folder;
  for (bool wide : {true, false}) {
    const int w = wide ? 9 : 8, h = wide ? 8 : 9;
    QImage q(w, h, QImage::Format_RGB32);
    q.fill(qRgb(0, 0, 0));
    for (int i = 0; i < 8; ++i) q.setPixel(wide ? 8 : i, wide ? i : 8, qRgb(255, 255, 255));
    cJpeg j;
    j.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    j.Quality(100);
    const Encoded e = encode(j, q, folder.file("pad.jpg"));
    const auto coef = ReadJpegCoefficients(e.bytes);
    ASSERT_TRUE(coef.ok) << coef.error;
    const auto& c = coef.components[0];
    ASSERT_EQ(c.blocksWide, wide ? 2 : 1);
    ASSERT_EQ(c.blocksHigh, wide ? 1 : 2);
    const std::int16_t* padded = wide ? c.block(1, 0) : c.block(0, 1);
    EXPECT_EQ(padded[0], 8 * 127);  // all white
    for (int k = 1; k < 64; ++k) EXPECT_EQ(padded[k], 0) << k;
  }
}

// Filler blocks of an interleaved scan write an end of block. With
// luminance 2 x 2, a 16 x 8 noise picture at quality 100 has two real
// luminance blocks that end in non-zero values and two fillers below them,
// so only the fillers need the end-of-block code. (At 9 x 8 the second block
// column repeats one pixel column and ends in zeros.)
TEST(CJpeg, FillerBlocksHaveTheirEndOfBlockCode) {
  TempProgramFolder folder;
  for (auto [w, needsFillerEob] : {std::pair{16, true}, std::pair{9, false}}) {
    bool found = false;
    for (unsigned seed = 1; seed < 50 && !found; ++seed) {
      cJpeg j;
      j.Quality(100);
      const QImage q = noisePicture(w, 8, seed);
      ASSERT_EQ(j.SampleHDC(q, w, 8, 0, 0), 0);
      const auto& y = j.components()[0];
      ASSERT_EQ(y.blocksWide * y.blocksHigh, 2);
      if (needsFillerEob && (y.coefficients[63] == 0 || y.coefficients[127] == 0)) continue;
      found = true;
      ASSERT_EQ(j.ReplaceFile(folder.file("noise.jpg").string()), cJpeg::Written);
      const std::string bytes = readBytes(folder.file("noise.jpg"));
      std::filesystem::remove(folder.file("noise.jpg"));
      const auto segs = parseSegments(bytes);
      const std::string& acLuma = segs[7].body;  // class 1, table 0
      ASSERT_EQ(std::uint8_t(acLuma[0]), 0x10);
      EXPECT_NE(acLuma.find('\0', 17), std::string::npos) << "no end-of-block symbol";
      EXPECT_GE(lumaPsnr(bytes, q), 40.0) << w;
    }
    EXPECT_TRUE(found) << w;
  }
}

TEST(CJpeg, NoisyPicturesStuffTheirFfBytes) {
  TempProgramFolder folder;
  const QImage q = noisePicture(96, 64, 5);
  cJpeg j;
  j.SetSamplingFrequencies(1, 1, 1, 1, 1, 1);
  j.Quality(100);
  j.Comment(std::string(300, 'c'));
  const Encoded e = encode(j, q, folder.file("n.jpg"));
  ASSERT_EQ(e.result, cJpeg::Written);
  int stuffed = 0;
  for (const auto& s : parseSegments(e.bytes)) {
    for (std::size_t i = 0; i < s.entropy.size(); ++i)
      if (std::uint8_t(s.entropy[i]) == 0xFF) {
        ASSERT_LT(i + 1, s.entropy.size());
        EXPECT_EQ(s.entropy[i + 1], '\0');
        ++stuffed;
        ++i;
      }
  }
  EXPECT_GT(stuffed, 0);
  EXPECT_GE(colourPsnr(e.bytes, q), 40.0);
}

// Quality changed after sampling: the file carries the tables the picture
// was quantised with.
TEST(CJpeg, TablesOfTheSampledPictureAreWritten) {
  TempProgramFolder folder;
  const QImage q = smoothPicture(16, 16);
  cJpeg j;
  j.Quality(90);
  ASSERT_EQ(j.SampleHDC(q, 16, 16, 0, 0), 0);
  j.Quality(10);
  ASSERT_EQ(j.ReplaceFile(folder.file("q.jpg").string()), cJpeg::Written);
  const std::string bytes = folder.read("q.jpg");
  const auto segs = parseSegments(bytes);
  EXPECT_EQ(segs[3].body, withQuantTable(0, scaleQuantTable(baseLuminanceTable(), 90)));
  EXPECT_GE(colourPsnr(bytes, q), 30.0);
}

// The export road: a 32-bit picture with alpha into a cImage, sampled
// through its handle (rows bottom-up), a rectangle of it at an offset.
TEST(CJpeg, SamplesAThirtyTwoBitPictureThroughCImage) {
  TempProgramFolder folder;
  QImage q = smoothPicture(40, 30).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) q.setPixelColor(x, y, [&] { QColor c = q.pixelColor(x, y); c.setAlpha(x * 6); return c; }());
  cImage img;
  short bits = 0;
  ASSERT_TRUE(img.CopyStdPicture(q, bits));
  EXPECT_EQ(bits, 24);
  cJpeg j;
  j.Quality(90);
  ASSERT_EQ(j.SampleHDC(img.hDC(), img.Width(), img.Height(), 0, 0), 0);
  ASSERT_EQ(j.ReplaceFile(folder.file("whole.jpg").string()), cJpeg::Written);
  EXPECT_GE(colourPsnr(folder.read("whole.jpg"), smoothPicture(40, 30)), 30.0);

  ASSERT_EQ(j.SampleHDC(img.hDC(), 20, 10, 15, 12), 0);
  ASSERT_EQ(j.ReplaceFile(folder.file("part.jpg").string()), cJpeg::Written);
  EXPECT_GE(colourPsnr(folder.read("part.jpg"), smoothPicture(40, 30).copy(15, 12, 20, 10)), 30.0);
}
