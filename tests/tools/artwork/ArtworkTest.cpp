// The pictures the four programs carry: every name the picture tables and the
// resource pack's table list is there with its pixel size and file type, each
// file decodes with decoders independent of ours (ImageMagick, libjpeg's
// djpeg), white stays exactly white where it is the transparent colour, the
// textures tile without seams, and the generator reproduces what is committed.
#include "Catalogue.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The macro must expand to a string literal, since it is joined to "/resources" by the
// preprocessor's literal concatenation. Picture paths in the tests are built from this root,
// except those the generator writes to its temporary directory.
const QString kRoot = QStringLiteral(JYX_SOURCE_DIR "/resources");

// Filled by position as {path, width, height, format} in the two lambdas of expectedPictures, so
// the order of the fields matters. The format serves three uses: the prefix that tells identify
// how to read the file, the start of the type it must report, and the choice of header checks.
struct Expected {
  QString path;    // below resources/
  int width;
  int height;
  QString format;  // as ImageMagick names it
};

// Pads with zeros to at least two digits, as the numbered file names need: 3 gives "03", 10 gives
// "10".
QString two(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// The order is part of the file names: planet number p, counted from 1, takes entry p - 1, so
// number 4 is always paired with "venus". Reordering the list would make the tests look for files
// that are not there.
const char* kPlanets[10] = {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"};

// A resource JyxRes is asked for: plain names lie in resources/JyxRes, the
// "CRC-" ones in plain form in resources/JyxRes/enciphered without "CRC-".
QString packPath(const QString& requested) {
  return requested.startsWith("CRC-") ? "JyxRes/enciphered/" + requested.mid(4) : "JyxRes/" + requested;
}

// The list the first three tests walk. It is written out by hand and not taken from the
// generator's catalogue, so a picture dropped there is still missed here. A new entry changes the
// total of 153 asserted below, and a new JPEG also the count of 44.
std::vector<Expected> expectedPictures() {
  std::vector<Expected> e;
  auto jyx = [&](const QString& name, int w, int h, const char* format) { e.push_back({"JYX/" + name, w, h, format}); };
  auto pack = [&](const QString& name, int w, int h, const char* format) { e.push_back({packPath(name), w, h, format}); };

  // The splash: background, logo and the program's cursor.
  jyx("Intro-Background.jpg", 400, 300, "JPEG");
  jyx("TLLOGOT-35.GIF", 330, 46, "GIF");
  jyx("ARROW01", 32, 32, "CUR");
  // The start-up pictures of JYX's own data resources.
  jyx("FormSmallHeading05.jpg", 351, 21, "JPEG");
  jyx("ImageListShowBut.gif", 61, 21, "GIF");
  jyx("Solvane-Calendar-Title-03.jpg", 351, 21, "JPEG");
  jyx("PicCmboItemCat.jpg", 165, 22, "JPEG");
  jyx("calendar2.gif", 37, 18, "GIF");
  jyx("calendar3.gif", 29, 14, "GIF");
  jyx("calvert.gif", 29, 14, "GIF");
  jyx("Agenda-Icon.gif", 29, 14, "GIF");
  jyx("Mini-Wheel2f.jpg", 105, 63, "JPEG");
  jyx("TitleMask.jpg", 322, 36, "JPEG");
  jyx("TitleMask2.jpg", 322, 4, "JPEG");
  // JYX's bitmap resources.
  for (const char* planet : kPlanets) jyx(QString("symbol2-") + planet, 21, 21, "BMP");
  for (const char* planet : kPlanets) jyx(QString("symbol3-") + planet, 21, 19, "BMP");
  for (const char* kind : {"conjunct", "sextile", "square", "trine", "opposite", "conjunct-red"})
    jyx(QString("aspect1-") + kind, 21, 19, "BMP");
  jyx("opposite-arrows", 16, 16, "BMP");

  // The resource pack's pictures, by the names JYX asks for.
  for (const char* wheel : {"CW07.jpg", "CW12.jpg", "CW15.jpg", "CW17.jpg", "CW20.jpg", "CW23.jpg"})
    pack(QString("CRC-") + wheel, 245, 243, "JPEG");
  pack("CRC-chartwheel07.jpg", 228, 182, "JPEG");
  pack("CRC-zodiac05.jpg", 228, 182, "JPEG");
  for (int z = 1; z <= 8; ++z) pack("ZC" + two(z) + ".gif", 245, 243, "GIF");
  // Indexed by set number from 1, so entry 0 is only a filler. Set 2, planet 3 gives
  // "PG02-03-17x.gif" at 17 by 17 pixels; set 5 is the one kept as BMP, so its planet 3 is
  // "PG05-03-15x.bmp".
  const int glyphSize[6] = {0, 15, 17, 13, 13, 15};
  for (int set = 1; set <= 5; ++set)
    for (int p = 1; p <= 10; ++p) {
      const int n = glyphSize[set];
      pack("PG" + two(set) + "-" + two(p) + "-" + QString::number(n) + "x." + (set <= 4 ? "gif" : "bmp"), n, n,
           set <= 4 ? "GIF" : "BMP");
    }
  for (int k = 1; k <= 5; ++k) pack("AG01-" + two(k) + "-15x.bmp", 15, 15, "BMP");
  for (int s = 1; s <= 12; ++s) pack("SG01-" + two(s) + "-15x.bmp", 15, 15, "BMP");
  for (int p = 1; p <= 10; ++p) {
    // For p = 4 this asks for "CRC-plan04-venus-64px-01.jpg", which packPath turns into
    // JyxRes/enciphered/plan04-venus-64px-01.jpg.
    pack("CRC-plan" + two(p) + "-" + kPlanets[p - 1] + "-64px-01.jpg", 64, 64, "JPEG");
    pack("CRC-symb" + two(p) + "-" + kPlanets[p - 1] + "-64px.jpg", 64, 64, "JPEG");
  }
  // Tile sizes are ours to choose; the textures only have to tile.
  for (int n = 1; n <= 4; ++n) pack("CRC-Star-00" + QString::number(n) + ".jpg", 256, 128, "JPEG");
  for (int n = 1; n <= 5; ++n) pack("CRC-Texture-00" + QString::number(n) + ".jpg", 256, 256, "JPEG");
  return e;
}

QString full(const Expected& e) { return kRoot + "/" + e.path; }

// The exit code starts at -1, so a program that never ran or never finished cannot pass for one
// that succeeded.
struct ProcessResult {
  int exitCode = -1;
  QByteArray out, err;
};

// Runs a program to its end and collects both output streams. A program that cannot be started, or
// takes longer than two minutes, gives -1 with empty output; one that crashes gives -1 with
// whatever it had written. A missing decoder therefore fails the calling test instead of skipping
// it.
ProcessResult run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  ProcessResult r;
  if (!process.waitForFinished(120000)) return r;
  r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  r.out = process.readAllStandardOutput();
  r.err = process.readAllStandardError();
  return r;
}

// Creates the application on the first call and returns the same one afterwards. The argument
// count and array are static because Qt keeps referring to them for as long as the application
// lives.
QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "tools_artwork_test";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's font engines must not outlive it at exit.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  return *application;
}

// Reads a picture with Qt and brings it to 32-bit RGB, so palette GIFs and 24-bit bitmaps are
// compared in the same way. A file that cannot be read gives a null image, which callers notice by
// isNull or by its size.
QImage decode(const QString& path, const char* format) {
  app();
  QImageReader reader(path, format);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Rounds to the nearest pixel and drops the alpha byte, which is 0xFF in an RGB32 image and would
// make a comparison with kWhite fail. The caller must keep the point inside the image.
QRgb pixel(const QImage& image, double x, double y) { return image.pixel(int(std::lround(x)), int(std::lround(y))) & 0xFFFFFFu; }

// Without alpha, so pixels are masked with 0xFFFFFF before they are compared with it. The match is
// exact: 0xFEFEFE would not count as transparent.
constexpr QRgb kWhite = 0xFFFFFFu;

TEST(Artwork, EveryNamedPictureHasItsSizeAndTypeByAnIndependentDecoder) {
  // The files go to identify in one run, and its lines are then matched to the list by path, so
  // the order of the output does not matter.
  const std::vector<Expected> expected = expectedPictures();
  ASSERT_EQ(expected.size(), 153u);  // 41 of JYX, 112 of JyxRes's 121 resources
  QStringList files;
  for (const Expected& e : expected) {
    EXPECT_TRUE(QFileInfo::exists(full(e))) << e.path.toStdString();
    files << e.format + ":" + full(e);  // some names have no extension to tell the type
  }
  // %k counts the colours, so ImageMagick decodes every pixel, not only the header.
  const ProcessResult r = run("identify", QStringList{"-format", "%i|%m|%w|%h|%k\\n"} << files);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  // Keyed by the path as identify prints it, which must equal full(e) without the format prefix.
  // The empty piece after the last newline has one field and is dropped. Should a file yield
  // several lines, one for each frame, the last one stands.
  QMap<QString, QStringList> seen;
  for (const QByteArray& line : r.out.split('\n')) {
    const QStringList f = QString::fromUtf8(line).split('|');
    if (f.size() == 5) seen[f[0]] = f;
  }
  for (const Expected& e : expected) {
    const QStringList f = seen.value(full(e));
    ASSERT_EQ(f.size(), 5) << e.path.toStdString() << " not identified";
    EXPECT_TRUE(f[1].startsWith(e.format)) << e.path.toStdString() << " is " << f[1].toStdString();  // BMP3 is a BMP
    EXPECT_EQ(f[2].toInt(), e.width) << e.path.toStdString();
    EXPECT_EQ(f[3].toInt(), e.height) << e.path.toStdString();
    // A blank or wholly filled picture would pass the size and type checks, so at least two
    // colours are required.
    EXPECT_GT(f[4].toInt(), 1) << e.path.toStdString() << " is a single colour";
  }
}

TEST(Artwork, JpegsDecodeWithDjpeg) {
  int jpegs = 0;
  for (const Expected& e : expectedPictures()) {
    if (e.format != "JPEG") continue;
    ++jpegs;
    // The decoded picture is thrown away; what counts is that djpeg reads to the end. Its error
    // stream must be empty too, so a mere warning about the data fails the test.
    const ProcessResult r = run("djpeg", {"-outfile", "/dev/null", full(e)});
    EXPECT_EQ(r.exitCode, 0) << e.path.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << e.path.toStdString() << ": " << r.err.toStdString();
  }
  // 7 below JYX and 37 in the pack: 6 wheels, 2 chart pictures, 20 planet pictures and symbols, 9
  // textures. The count keeps the loop from passing because the format filter matched too little.
  EXPECT_EQ(jpegs, 44);
}

TEST(Artwork, FileHeadersAreThoseOfTheirType) {
  for (const Expected& e : expectedPictures()) {
    QFile file(full(e));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.path.toStdString();
    const QByteArray head = file.read(40);
    ASSERT_GE(head.size(), 30) << e.path.toStdString();
    // Reads a little-endian 16-bit number: bytes 18 00 (hex) give 24. The cast to uchar keeps
    // bytes from 0x80 upwards from turning negative and spoiling the upper half.
    auto u16 = [&](int at) { return int(uchar(head[at])) | int(uchar(head[at + 1])) << 8; };
    if (e.format == "GIF") {
      EXPECT_TRUE(head.startsWith("GIF89a") || head.startsWith("GIF87a")) << e.path.toStdString();
    } else if (e.format == "JPEG") {
      EXPECT_TRUE(head.startsWith("\xFF\xD8\xFF")) << e.path.toStdString();
    } else if (e.format == "BMP") {
      EXPECT_TRUE(head.startsWith("BM")) << e.path.toStdString();
      EXPECT_EQ(u16(28), 24) << e.path.toStdString() << " is not a 24-bit bitmap";
      EXPECT_EQ(u16(30), 0) << e.path.toStdString() << " is compressed";
    } else {
      // A cursor file opens with a zero word, the type (2 for cursors, 1 for icons) and the number
      // of images. The first image's entry begins at byte 6 and holds the hot spot's x and y at
      // its bytes 4 and 6, hence 10 and 12.
      EXPECT_EQ(u16(0), 0);
      EXPECT_EQ(u16(2), 2) << "a cursor, not an icon";
      EXPECT_EQ(u16(4), 1);
      EXPECT_LE(u16(10), 2) << "the hot spot is the arrow's tip, at the top left";
      EXPECT_LE(u16(12), 2);
    }
  }
}

// View 2 draws the zodiac rings and the glyphs with white as the transparent
// colour: what is not ring or symbol must be exactly white.
TEST(Artwork, ZodiacRingsAreWhiteOutsideTheSignBand) {
  // The middle of a 245 by 243 picture, whose pixels run from 0 to 244 and from 0 to 242.
  const double cx = 122, cy = 121, degree = 3.14159265358979 / 180.0;
  for (int z = 1; z <= 8; ++z) {
    const QString name = "ZC" + two(z) + ".gif";
    const QImage ring = decode(kRoot + "/JyxRes/" + name, "GIF");
    ASSERT_FALSE(ring.isNull()) << name.toStdString();
    for (QPoint corner : {QPoint(0, 0), QPoint(244, 0), QPoint(0, 242), QPoint(244, 242)})
      EXPECT_EQ(ring.pixel(corner) & 0xFFFFFFu, kWhite) << name.toStdString();
    int bandPixels = 0;
    // 72 rays, five degrees apart. Angle 0 points left and angles grow counterclockwise, since y
    // runs downwards: at radius 60, 0 degrees is (62, 121) and 90 degrees is (122, 181).
    for (int d = 0; d < 360; d += 5) {
      const double c = std::cos(d * degree), s = std::sin(d * degree);
      EXPECT_EQ(pixel(ring, cx - 60 * c, cy + 60 * s), kWhite) << name.toStdString() << " natal area at " << d;
      EXPECT_EQ(pixel(ring, cx, cy), kWhite);
      EXPECT_EQ(pixel(ring, cx - 100 * c, cy + 100 * s), kWhite) << name.toStdString() << " planet area at " << d;
      for (double r = 78; r <= 88; r += 1)
        if (pixel(ring, cx - r * c, cy + r * s) != kWhite) ++bandPixels;
    }
    // The radii 78 to 88 give 11 samples on each of the 72 rays, 792 in all. More than 72 must be
    // coloured, so on average more than one on each ray.
    EXPECT_GT(bandPixels, 72) << name.toStdString() << " shows too little of a ring";
  }
}

TEST(Artwork, GlyphsStandOnExactWhite) {
  // Must agree with glyphSize in expectedPictures, because the size is also part of the file name.
  const int sizes[6] = {0, 15, 17, 13, 13, 15};
  // An ASSERT in here leaves only the lambda, so the remaining glyphs are still checked. A file
  // that does not decode has width 0 and stops at the first one, before its pixels are read.
  auto check = [](const QString& path, const char* format, int n) {
    const QImage glyph = decode(path, format);
    ASSERT_EQ(glyph.width(), n) << path.toStdString();
    for (QPoint corner : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
      EXPECT_EQ(glyph.pixel(corner) & 0xFFFFFFu, kWhite) << path.toStdString();
    // Counts clearly dark pixels, so faint edge smoothing is not taken for a symbol. A 15-pixel
    // glyph needs at least 15 of its 225 pixels darker than gray 160.
    int ink = 0;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (qGray(glyph.pixel(x, y)) < 160) ++ink;
    EXPECT_GE(ink, n) << path.toStdString() << " has almost no ink";
  };
  for (int set = 1; set <= 5; ++set)
    for (int p = 1; p <= 10; ++p)
      check(kRoot + "/JyxRes/PG" + two(set) + "-" + two(p) + "-" + QString::number(sizes[set]) + "x." +
                (set <= 4 ? "gif" : "bmp"),
            set <= 4 ? "GIF" : "BMP", sizes[set]);
  for (int k = 1; k <= 5; ++k) check(kRoot + "/JyxRes/AG01-" + two(k) + "-15x.bmp", "BMP", 15);
  for (int s = 1; s <= 12; ++s) check(kRoot + "/JyxRes/SG01-" + two(s) + "-15x.bmp", "BMP", 15);
}

// The wheels carry black lines and dots: their natal and planet areas stay light.
TEST(Artwork, WheelAreasStayLightForBlackDrawing) {
  const double degree = 3.14159265358979 / 180.0;
  // The mean of 120 points on a circle, three degrees apart. Being a mean, it tolerates a few dark
  // lines that cross the circle but not an area that is dark overall.
  auto meanGray = [&](const QImage& wheel, double cx, double cy, double r) {
    double sum = 0;
    int n = 0;
    for (int d = 0; d < 360; d += 3) {
      sum += qGray(wheel.pixel(int(cx - r * std::cos(d * degree)), int(cy + r * std::sin(d * degree))));
      ++n;
    }
    return sum / n;
  };
  for (const char* name : {"CW07.jpg", "CW12.jpg", "CW15.jpg", "CW17.jpg", "CW20.jpg", "CW23.jpg"}) {
    const QImage wheel = decode(kRoot + "/JyxRes/enciphered/" + name, "JPEG");
    // The radii leave out the band from 78 to 88 where the zodiac ring lies. The largest, 110,
    // still stays inside the picture: x from 12 to 232, y from 11 to 231.
    for (double r : {20.0, 45.0, 60.0, 95.0, 110.0})
      EXPECT_GT(meanGray(wheel, 122, 121, r), 200) << name << " at radius " << r;
  }
  for (const char* name : {"chartwheel07.jpg", "zodiac05.jpg"}) {
    const QImage wheel = decode(kRoot + "/JyxRes/enciphered/" + name, "JPEG");
    // These pictures are 228 by 182, so the centre is about (113, 90) and the height limits the
    // radius: 65 reaches rows 25 to 155.
    for (double r : {25.0, 45.0, 65.0}) EXPECT_GT(meanGray(wheel, 113, 90, r), 200) << name << " at radius " << r;
  }
}

// A tiled texture shows no seam: the step from the last column to the first
// (and the last row to the first) is no larger than steps inside the tile.
TEST(Artwork, TexturesTileWithoutSeams) {
  QStringList names;
  for (int n = 1; n <= 5; ++n) names << "Texture-00" + QString::number(n) + ".jpg";
  for (int n = 1; n <= 4; ++n) names << "Star-00" + QString::number(n) + ".jpg";
  for (const QString& name : names) {
    const QImage tile = decode(kRoot + "/JyxRes/enciphered/" + name, "JPEG");
    const int w = tile.width(), h = tile.height();
    // The mean difference in gray between two columns, taken row by row. Comparing the columns'
    // averages instead would miss a seam whose brighter and darker places cancel out.
    auto columnStep = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < h; ++y) sum += std::abs(qGray(tile.pixel(a, y)) - qGray(tile.pixel(b, y)));
      return sum / h;
    };
    auto rowStep = [&](int a, int b) {
      double sum = 0;
      for (int x = 0; x < w; ++x) sum += std::abs(qGray(tile.pixel(x, a)) - qGray(tile.pixel(x, b)));
      return sum / w;
    };
    // The usual step between neighbours, averaged over the w - 1 pairs inside the tile, is the
    // measure for the seam. A busy texture may thus have a larger step at its edge than a smooth
    // one.
    double inside = 0;
    for (int x = 0; x + 1 < w; ++x) inside += columnStep(x, x + 1);
    inside /= (w - 1);
    double insideRows = 0;
    for (int y = 0; y + 1 < h; ++y) insideRows += rowStep(y, y + 1);
    insideRows /= (h - 1);
    // With a usual step of 2.0 the seam may reach 4.0. The added 1.0 leaves a nearly flat tile,
    // whose usual step is close to 0, room for rounding and JPEG noise.
    EXPECT_LE(columnStep(w - 1, 0), 1.5 * inside + 1.0) << name.toStdString();
    EXPECT_LE(rowStep(h - 1, 0), 1.5 * insideRows + 1.0) << name.toStdString();
  }
}

TEST(Artwork, TitleMasksRampToBlack) {
  const QImage mask = decode(kRoot + "/JYX/TitleMask.jpg", "JPEG");
  const QImage line = decode(kRoot + "/JYX/TitleMask2.jpg", "JPEG");
  // Sampled in the middle row of each mask, 18 of 36 and 2 of 4, at the first and last of the 322
  // columns. The tolerance of 6 allows for JPEG loss, so 128 may read as 122 to 134.
  EXPECT_NEAR(qGray(mask.pixel(0, 18)), 128, 6);
  EXPECT_NEAR(qGray(mask.pixel(321, 18)), 0, 6);
  EXPECT_NEAR(qGray(line.pixel(0, 2)), 200, 6);
  EXPECT_NEAR(qGray(line.pixel(321, 2)), 0, 6);
  // Each sample may be at most 2 brighter than the one eight pixels to its left, so compression
  // noise passes but a bump in the ramp does not.
  for (int x = 8; x < 322; x += 8) EXPECT_LE(qGray(mask.pixel(x, 18)), qGray(mask.pixel(x - 8, 18)) + 2);
}

// The pictures are committed because they depend on the font renderer; the
// generator must still reproduce them (exactly, where the renderer is the
// same; within a small tolerance otherwise).
TEST(Artwork, GeneratorReproducesTheCommittedPictures) {
  // Must come before the generator runs: Qt needs the application object before fonts can be used.
  app();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_EQ(artwork::GenerateAll(dir.path()), 0);
  int identical = 0;
  for (const artwork::Picture& picture : artwork::Catalogue()) {
    // The same catalogue entry under two roots gives the committed file and its fresh counterpart.
    const QString committed = artwork::PicturePath(kRoot, picture);
    const QString fresh = artwork::PicturePath(dir.path(), picture);
    QFile a(committed), b(fresh);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << committed.toStdString();
    ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << fresh.toStdString();
    // Equal bytes settle the matter without decoding. Otherwise both files are decoded again from
    // their paths, since the open ones have been read to their end.
    if (a.readAll() == b.readAll()) {
      ++identical;
      continue;
    }
    const char* format = picture.type == artwork::Type::Jpeg  ? "JPEG"
                         : picture.type == artwork::Type::Gif ? "GIF"
                         : picture.type == artwork::Type::Bmp ? "BMP"
                                                              : "CUR";
    const QImage x = decode(committed, format), y = decode(fresh, format);
    ASSERT_EQ(x.size(), y.size()) << picture.name.toStdString();
    // The gray differences are summed and then divided by the number of pixels. A 15 by 15 glyph
    // has 225, so its sum may reach 450; two pixels changed from black to white make 510 and fail.
    double diff = 0;
    for (int j = 0; j < x.height(); ++j)
      for (int i = 0; i < x.width(); ++i) diff += std::abs(qGray(x.pixel(i, j)) - qGray(y.pixel(i, j)));
    EXPECT_LE(diff / (x.width() * x.height()), 2.0)
        << picture.name.toStdString() << " differs from the generator's output: run `ninja artwork-regenerate`";
  }
  // Only printed, not checked: another font renderer may lower the number of identical files
  // without failing the test.
  std::printf("%d of %d pictures reproduced byte for byte\n", identical, int(artwork::Catalogue().size()));
}

}  // namespace
