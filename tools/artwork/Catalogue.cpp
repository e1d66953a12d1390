/*
 * Turns one table of pictures, each a name, folder, type, size and painter callback, into files on
 * disk and a proof sheet. Generating runs each callback, checks the size of the result and hands
 * it to the encoder for its type. The proof sheet goes the other way: it decodes the files under
 * the same root, so they must have been generated first. It composes some of them into sample
 * wheels and a splash, collects everything as positioned items and draws those in one pass at the
 * end.
 */
#include "Catalogue.h"

#include "Draw.h"
#include "Encoders.h"
#include "Painters.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

namespace artwork {

namespace {

// Pads to two digits, 7 giving "07" and 10 giving "10". The catalogue names and the lookups in
// composeWheel both go through here, so they have to stay in step.
QString two(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

void add(std::vector<Picture>& list, Picture picture) { list.push_back(std::move(picture)); }

// Entry order matters twice: find returns the first entry with a name, and the contact sheet shows
// pictures in this order. Fields left off the end of an entry take the defaults of quality 90 and
// subsampled chroma.
std::vector<Picture> build() {
  std::vector<Picture> list;
  const Place jyx = Place::Jyx, res = Place::JyxRes, crc = Place::JyxResEnciphered;

  // JYX: splash, logo, cursor.
  add(list, {"Intro-Background.jpg", jyx, Type::Jpeg, 400, 300, SplashBackground, 90});
  add(list, {"TLLOGOT-35.GIF", jyx, Type::Gif, 330, 46, Logo});
  add(list, {"ARROW01", jyx, Type::Cursor, 32, 32, ArrowCursor});
  // JyxHelp: the About box's logo and its light-grey marble background.
  add(list, {"TLLOGOT-35.GIF", Place::JyxHelp, Type::Gif, 330, 46, Logo});
  add(list, {"About-Marble.jpg", Place::JyxHelp, Type::Jpeg, 400, 300, AboutMarble, 90, true});
  // JYX: the pictures of its own data resources.
  add(list, {"FormSmallHeading05.jpg", jyx, Type::Jpeg, 351, 21, HeadingStrip, 92, true});
  add(list, {"ImageListShowBut.gif", jyx, Type::Gif, 61, 21, ListButton});
  add(list, {"Solvane-Calendar-Title-03.jpg", jyx, Type::Jpeg, 351, 21, TitleStrip, 92, true});
  add(list, {"PicCmboItemCat.jpg", jyx, Type::Jpeg, 165, 22, ComboFace, 92, true});
  // A painter that takes arguments is wrapped in a lambda. The size stands twice, in the entry and
  // in the call, and the two must agree or WritePicture rejects the picture.
  add(list, {"calendar2.gif", jyx, Type::Gif, 37, 18, [] { return CalendarIcon(37, 18); }});
  add(list, {"calendar3.gif", jyx, Type::Gif, 29, 14, [] { return CalendarIcon(29, 14); }});
  add(list, {"calvert.gif", jyx, Type::Gif, 29, 14, DayListIcon});
  add(list, {"Agenda-Icon.gif", jyx, Type::Gif, 29, 14, AgendaIcon});
  add(list, {"Mini-Wheel2f.jpg", jyx, Type::Jpeg, 105, 63, MiniWheel, 92, true});
  add(list, {"TitleMask.jpg", jyx, Type::Jpeg, 322, 36, TitleMask, 95});
  add(list, {"TitleMask2.jpg", jyx, Type::Jpeg, 322, 4, TitleMask2, 95});
  // JYX: its bitmap resources (24-bit bitmaps named without an extension).
  for (int p = 1; p <= 10; ++p)
    add(list, {"symbol2-" + PlanetName(p), jyx, Type::Bmp, 21, 21, [p] { return PlanetSymbol21(p); }});
  // The loop variable is captured by value because the painter runs long after the loop has ended;
  // a reference would dangle.
  for (int p = 1; p <= 10; ++p)
    add(list, {"symbol3-" + PlanetName(p), jyx, Type::Bmp, 21, 19, [p] { return PlanetSymbol21x19(p); }});
  static const char* aspects[5] = {"conjunct", "sextile", "square", "trine", "opposite"};
  // k counts from 1 and the name table from 0, so k = 4 gives "aspect1-trine".
  for (int k = 1; k <= 5; ++k)
    add(list, {QString("aspect1-") + aspects[k - 1], jyx, Type::Bmp, 21, 19, [k] { return AspectSymbol(k, false); }});
  add(list, {"aspect1-conjunct-red", jyx, Type::Bmp, 21, 19, [] { return AspectSymbol(1, true); }});
  add(list, {"opposite-arrows", jyx, Type::Bmp, 16, 16, OppositeArrows});

  // JyxRes: chart wheels (enciphered), by wheel style 1..6.
  static const char* wheels[6] = {"CW07.jpg", "CW17.jpg", "CW20.jpg", "CW23.jpg", "CW15.jpg", "CW12.jpg"};
  // The position in the name table is also the number passed to ChartWheel, so reordering the
  // names would put drawings under the wrong files.
  for (int look = 0; look < 6; ++look)
    add(list, {wheels[look], crc, Type::Jpeg, 245, 243, [look] { return ChartWheel(look); }, 90, true});
  add(list, {"chartwheel07.jpg", crc, Type::Jpeg, 228, 182, [] { return NameWheelPage(1); }, 90, true});
  add(list, {"zodiac05.jpg", crc, Type::Jpeg, 228, 182, [] { return NameWheelPage(2); }, 90, true});
  // Zodiac rings (plain GIF).
  for (int z = 1; z <= 8; ++z)
    add(list, {"ZC" + two(z) + ".gif", res, Type::Gif, 245, 243, [z] { return ZodiacRing(z); }});
  // Planet glyph sets: 1-4 GIF for the wheel, 5 bitmaps for the data panel.
  static const int glyphSizes[6] = {0, 15, 17, 13, 13, 15};
  // Slot 0 of the size table is only padding, as sets count from 1. Set 2, planet 3 becomes
  // "PG02-03-17x.gif" and set 5, planet 3 "PG05-03-15x.bmp". composeWheel rebuilds these names
  // from its own size table, so a changed size must be changed there too.
  for (int set = 1; set <= 5; ++set)
    for (int p = 1; p <= 10; ++p) {
      const int n = glyphSizes[set];
      const bool gif = set <= 4;
      add(list, {"PG" + two(set) + "-" + two(p) + "-" + QString::number(n) + "x." + (gif ? "gif" : "bmp"), res,
                 gif ? Type::Gif : Type::Bmp, n, n, [set, p] { return PlanetGlyph(set, p); }});
    }
  for (int k = 1; k <= 5; ++k)
    add(list, {"AG01-" + two(k) + "-15x.bmp", res, Type::Bmp, 15, 15, [k] { return AspectGlyph15(k); }});
  for (int s = 1; s <= 12; ++s)
    add(list, {"SG01-" + two(s) + "-15x.bmp", res, Type::Bmp, 15, 15, [s] { return SignGlyph15(s); }});
  // Planet pictures and planet symbol pictures, 64 pixels (enciphered).
  for (int p = 1; p <= 10; ++p)
    add(list, {"plan" + two(p) + "-" + PlanetName(p) + "-64px-01.jpg", crc, Type::Jpeg, 64, 64,
               [p] { return PlanetPicture64(p); }, 90});
  for (int p = 1; p <= 10; ++p)
    add(list, {"symb" + two(p) + "-" + PlanetName(p) + "-64px.jpg", crc, Type::Jpeg, 64, 64,
               [p] { return PlanetSymbol64(p); }, 92, true});
  // Heading backgrounds and window textures (enciphered), tileable.
  for (int n = 1; n <= 4; ++n)
    add(list, {"Star-00" + QString::number(n) + ".jpg", crc, Type::Jpeg, 256, 128, [n] { return StarTexture(n); }, 88});
  // WriteContactSheet picks out the pictures to tile by the prefixes "Texture-" and "Star-", so
  // new tileable pictures need one of them.
  for (int n = 1; n <= 5; ++n)
    add(list, {"Texture-00" + QString::number(n) + ".jpg", crc, Type::Jpeg, 256, 256, [n] { return Texture(n); }, 88});
  return list;
}

// The format is named outright because a file name may not reveal it: "symbol2-sun" and "ARROW01"
// have no extension.
const char* readerFormat(Type type) {
  switch (type) {
    case Type::Jpeg: return "JPEG";
    case Type::Gif: return "GIF";
    case Type::Bmp: return "BMP";
    case Type::Cursor: return "CUR";
  }
  return "";
}

}  // namespace

// Built on the first call and kept until the process ends, so references to it and the pointers
// find returns stay valid.
const std::vector<Picture>& Catalogue() {
  static const std::vector<Picture> list = build();
  return list;
}

QString PlaceFolder(const QString& root, Place place) {
  switch (place) {
    case Place::Jyx: return root + "/JYX";
    case Place::JyxRes: return root + "/JyxRes";
    case Place::JyxResEnciphered: return root + "/JyxRes/enciphered";
    case Place::JyxHelp: return root + "/JyxHelp";
  }
  return root;
}

// The place is part of the path, which lets two entries share a name: TLLOGOT-35.GIF exists under
// both JYX and JyxHelp.
QString PicturePath(const QString& root, const Picture& picture) {
  return PlaceFolder(root, picture.place) + "/" + picture.name;
}

// The error pointer must not be null; it is written only on failure.
bool WritePicture(const Picture& picture, const QString& root, QString* error) {
  const QImage image = picture.paint();
  // The check comes before any disk access, so a painter of the wrong size leaves an existing file
  // untouched. A null image measures 0 x 0 and is caught here as well.
  if (image.width() != picture.width || image.height() != picture.height) {
    *error = QString("%1: painted %2 x %3, expected %4 x %5")
                 .arg(picture.name)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(picture.width)
                 .arg(picture.height);
    return false;
  }
  // Creates missing parent folders too, and succeeds when the folder is already there.
  QDir().mkpath(PlaceFolder(root, picture.place));
  const QString path = PicturePath(root, picture);
  // Starting from false means a type outside the switch is reported as not written.
  bool ok = false;
  switch (picture.type) {
    case Type::Jpeg: ok = WriteJpeg(image, path, picture.quality, picture.fullChroma); break;
    case Type::Gif: ok = WriteGif(image, path); break;
    case Type::Bmp: ok = WriteBmp24(image, path); break;
    case Type::Cursor: ok = WriteCursor(image, QPoint(1, 1), path); break;
  }
  if (!ok) *error = path + ": could not be written";
  return ok;
}

// A failure does not stop the loop, so one run reports every picture that went wrong on stderr.
// Zero means complete success.
int GenerateAll(const QString& root) {
  int failures = 0;
  for (const Picture& picture : Catalogue()) {
    QString error;
    if (!WritePicture(picture, root, &error)) {
      std::fprintf(stderr, "artwork: %s\n", qPrintable(error));
      ++failures;
    }
  }
  return failures;
}

// ---- contact sheet ---------------------------------------------------------

namespace {

// Gives a null image when the file is missing or cannot be decoded.
QImage readBack(const QString& root, const Picture& picture) {
  QImageReader reader(PicturePath(root, picture), readerFormat(picture.type));
  return reader.read();
}

// White pixels made transparent, as view 2 draws rings and glyphs.
QImage whiteTransparent(const QImage& image) {
  // The conversion supplies an alpha channel and 32-bit pixels, without which the cast to QRgb
  // below would be invalid for a palette image such as a GIF. Only exact white is cleared:
  // 0xFFFFFF becomes transparent, 0xFEFEFE stays.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] & 0xFFFFFFu) == 0xFFFFFFu) row[x] = 0;
  }
  return out;
}

// Matches the exact name, case included, and returns null if there is none. For a name in two
// places the earlier entry wins, so TLLOGOT-35.GIF means the JYX one.
const Picture* find(const QString& name) {
  for (const Picture& picture : Catalogue())
    if (picture.name == name) return &picture;
  return nullptr;
}

// A wheel as view 2 shows it: wheel picture, zodiac ring, natal glyphs, the
// inner disc, a few moving planets with an aspect chord, and the frame.
QImage composeWheel(const QString& root, const QString& wheel, int zodiac, int glyphSet, int disc = 0) {
  // The names built in this function must be in the catalogue and their files readable.
  // WriteContactSheet meets this by reading all the pictures of these folders before it composes a
  // wheel.
  QImage image = readBack(root, *find(wheel)).convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  p.drawImage(0, 0, whiteTransparent(readBack(root, *find("ZC" + two(zodiac) + ".gif"))));
  static const int sizes[5] = {0, 15, 17, 13, 13};
  // Glyph sets 1 to 4 are accepted. The offset is half the glyph size rounded up (17 gives 9, 15
  // gives 8, 13 gives 7) and moves the drawing position from the glyph's centre to its top left
  // corner.
  const int n = sizes[glyphSet], offset = n == 17 ? 9 : n == 15 ? 8 : 7;
  // The middle pixel of a 245 x 243 wheel: (245 - 1) / 2 = 122 and (243 - 1) / 2 = 121.
  const QPointF c(122, 121);
  // Sample longitudes in degrees, in planet order from index 0 for planet 1.
  static const double natal[10] = {12, 47, 355, 40, 200, 130, 250, 310, 280, 225};
  static const double moving[3] = {100, 160, 20};
  p.setRenderHint(QPainter::Antialiasing, true);
  // Drawn over the ring but before the chords, which would otherwise be hidden. A radius of 0
  // leaves the disc out.
  if (disc > 0) {
    p.setPen(Qt::black);
    p.setBrush(QColor(245, 245, 245));
    p.drawEllipse(c, disc, disc);
  }
  // Each chord joins a natal planet to a moving one. The green one runs from 130 to 100 degrees;
  // the red one from 200 to 20, exactly opposite.
  p.setPen(QPen(QColor(0, 190, 100)));
  p.drawLine(WheelPoint(c, natal[5], 35), WheelPoint(c, moving[0], 35));
  p.setPen(QPen(QColor(245, 80, 120)));
  p.drawLine(WheelPoint(c, natal[4], 35), WheelPoint(c, moving[2], 35));
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 1; k <= 10; ++k) {
    // Planets 1 to 8 step inwards a pixel at a time, from radius 65 to 58, and the last two sit at
    // 56. The tick begins 7 pixels outside the glyph's centre in both cases, for example at 72 for
    // planet 1, and ends at 77.
    const double r = k <= 8 ? 66 - k : 56;
    p.setPen(Qt::black);
    p.drawLine(WheelPoint(c, natal[k - 1], k <= 8 ? 73 - k : 63), WheelPoint(c, natal[k - 1], 77));
    const QImage glyph = whiteTransparent(
        readBack(root, *find("PG" + two(glyphSet) + "-" + two(k) + "-" + QString::number(n) + "x.gif")));
    const QPointF at = WheelPoint(c, natal[k - 1], r);
    p.drawImage(QPoint(int(at.x()) - offset, int(at.y()) - offset), glyph);
  }
  // The moving planets lie outside the natal ones and step outwards: planet 1 has its tick from 86
  // to 90 and its centre at 95, planet 3 from 86 to 94 and at 99. The pen is still black from the
  // loop above.
  for (int i = 0; i < 3; ++i) {
    const int planet = i + 1;
    p.drawLine(WheelPoint(c, moving[i], 86), WheelPoint(c, moving[i], 88 + 2 * planet));
    const QImage glyph = whiteTransparent(
        readBack(root, *find("PG" + two(glyphSet) + "-" + two(planet) + "-" + QString::number(n) + "x.gif")));
    const QPointF at = WheelPoint(c, moving[i], 93 + 2 * planet);
    p.drawImage(QPoint(int(at.x()) - offset, int(at.y()) - offset), glyph);
  }
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the given size, so 1 is taken off to keep the
  // right and bottom edges inside the image.
  p.drawRect(0, 0, image.width() - 1, image.height() - 1);
  return image;
}

// Flows labelled pictures from left to right under headings, wrapping at the right margin.
// Positions are fixed as items arrive, but drawing waits for render, because the height of the
// sheet is known only after the last item.
class Sheet {
 public:
  explicit Sheet(int width) : width_(width) {}
  void heading(const QString& text) {
    newRow();
    y_ += 10;
    items_.push_back({QImage(), text, QPoint(margin_, y_), true});
    y_ += 26;
  }
  void add(const QImage& image, const QString& label) {
    QImage shown = image;
    // Pictures of at most 24 pixels each way are tripled without smoothing, so single pixels stay
    // visible: 21 x 19 becomes 63 x 57, while 29 x 14 is left alone.
    if (image.width() <= 24 && image.height() <= 24)
      shown = image.scaled(image.width() * 3, image.height() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int labelW = int(TextPath(label, Face::Sans, 10).boundingRect().width()) + 1;
    // A cell is as wide as the picture or its label, whichever is wider, plus a gap, so long names
    // do not run into the next cell.
    const int cellW = std::max(shown.width(), labelW) + 14;
    // A cell too wide for any row still gets placed: on an empty row newRow moves nothing down.
    if (x_ + cellW > width_ - margin_) newRow();
    items_.push_back({shown, label, QPoint(x_, y_), false});
    x_ += cellW;
    rowH_ = std::max(rowH_, shown.height() + 22);
  }
  QImage render() {
    // Closes the last row so that its height is counted in y_ before the sheet is allocated.
    newRow();
    QImage sheet(width_, y_ + margin_, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter p(&sheet);
    for (const Item& item : items_) {
      if (item.heading) {
        QPainterPath text = TextPath(item.label, Face::SansBold, 17);
        text.translate(item.at.x(), item.at.y() + 18);
        FillPath(p, text, QColor(40, 40, 60));
        continue;
      }
      p.drawImage(item.at, item.image);
      p.setPen(QColor(150, 150, 160));
      // Surrounds the picture without covering it: a picture 63 wide at x = 12 gets its vertical
      // lines at 11 and 75.
      p.drawRect(QRect(item.at - QPoint(1, 1), item.image.size() + QSize(1, 1)));
      QPainterPath text = TextPath(item.label, Face::Sans, 10);
      text.translate(item.at.x(), item.at.y() + item.image.height() + 13);
      FillPath(p, text, QColor(60, 60, 70));
    }
    return sheet;
  }

 private:
  struct Item {
    QImage image;
    QString label;
    QPoint at;
    bool heading;
  };
  // Moves down only if the current row holds a cell, so repeated calls leave no blank rows.
  void newRow() {
    if (x_ > margin_) y_ += rowH_;
    x_ = margin_;
    rowH_ = 0;
  }
  int width_;
  int margin_ = 12;
  // x_ must start equal to margin_, which is how newRow recognises an empty row.
  int x_ = 12, y_ = 8, rowH_ = 0;
  std::vector<Item> items_;
};

// The splash as the start-up shows it: background, logo at (67, 22), the
// product and version lines (DejaVu standing in for the splash's fonts), the
// progress strip with its first dots, and the frame.
QImage composeSplash(const QString& root) {
  const QImage background = readBack(root, *find("Intro-Background.jpg"));
  // Only the top left 396 x 252 of the 400 x 300 background is used.
  QImage splash = background.copy(0, 0, 396, 252).convertToFormat(QImage::Format_RGB32);
  QPainter p(&splash);
  p.drawImage(67, 22, readBack(root, *find("TLLOGOT-35.GIF")));
  p.drawImage(1, 70, background.copy(0, 0, 249, 16));
  p.setRenderHint(QPainter::Antialiasing, true);
  // The dots are centred at x = 152, 175, 198 and 221, inside the strip just pasted at (1, 70).
  for (int stage = 1; stage <= 4; ++stage) {
    p.setPen(QPen(QColor(170, 170, 220), 2));
    p.setBrush(QColor(200, 255, 215));
    p.drawEllipse(QPointF(1 + 23 * stage + 128, 70 + 6), 3, 3);
  }
  // The given point is the top left of the text. The baseline is put 0.8 of the pixel size lower,
  // so size 26 at y = 80 stands on 100.8.
  auto text = [&](const QString& s, Face face, double px, QPointF at, QColor colour) {
    QPainterPath path = TextPath(s, face, px);
    path.translate(at.x(), at.y() + px * 0.8);
    FillPath(p, path, colour);
  };
  text("solvane calendar", Face::Sans, 26, QPointF(146, 80), QColor(160, 100, 190));
  text("Version 1.0.0", Face::Sans, 13, QPointF(146, 125), QColor(50, 50, 50));
  text("Made by the Solvane Calendar developers", Face::Sans, 11, QPointF(146, 155), QColor(0, 0, 0));
  text("solvane-calendar.example", Face::SansBold, 11, QPointF(145, 175), QColor(90, 90, 90));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(100, 100, 100));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 395, 251);
  return splash;
}

}  // namespace

// Stops at the first unreadable picture, before any PNG is written.
bool WriteContactSheet(const QString& root, const QString& pngPath, QString* error) {
  Sheet sheet(1500);
  const char* titles[3] = {"JYX", "JyxRes (plain)", "JyxRes (stored enciphered)"};
  // The number is compared with the value of Place, so the titles must follow the order of that
  // enum.
  for (int place = 0; place < 3; ++place) {
    sheet.heading(titles[place]);
    for (const Picture& picture : Catalogue()) {
      if (int(picture.place) != place) continue;
      const QImage image = readBack(root, picture);
      if (image.isNull()) {
        *error = PicturePath(root, picture) + ": cannot be read";
        return false;
      }
      // The size on the label is the one decoded from the file, before any enlargement by the
      // sheet.
      sheet.add(image, QString("%1 %2x%3").arg(picture.name).arg(image.width()).arg(image.height()));
    }
  }
  sheet.heading("Splash as composed (texts in DejaVu)");
  sheet.add(composeSplash(root), "frmIntro 396x252");
  sheet.heading("View 2 wheels as composed (wheel style, zodiac style, glyph set)");
  sheet.add(composeWheel(root, "CW17.jpg", 6, 2, 42), "default: CW17.jpg ZC06 PG02, aspects 3");
  static const char* wheels[6] = {"CW07.jpg", "CW17.jpg", "CW20.jpg", "CW23.jpg", "CW15.jpg", "CW12.jpg"};
  // The glyph set cycles through 1 to 4: w = 4 shows CW15.jpg with ring 5 and set 1. Set 5 is left
  // out because composeWheel looks for GIF glyphs only.
  for (int w = 0; w < 6; ++w)
    sheet.add(composeWheel(root, wheels[w], w + 1, w % 4 + 1),
              QString("%1 ZC%2 PG%3").arg(wheels[w]).arg(two(w + 1)).arg(two(w % 4 + 1)));
  for (int z = 7; z <= 8; ++z)
    sheet.add(composeWheel(root, "CW17.jpg", z, z % 4 + 1), QString("CW17.jpg ZC%1 PG%2").arg(two(z)).arg(two(z % 4 + 1)));
  sheet.heading("Textures tiled 2 x 2");
  for (const Picture& picture : Catalogue()) {
    if (!picture.name.startsWith("Texture-") && !picture.name.startsWith("Star-")) continue;
    const QImage tile = readBack(root, picture);
    // Two copies each way put the joins in the middle, where a seam would show.
    QImage tiled(tile.width() * 2, tile.height() * 2, QImage::Format_RGB32);
    QPainter p(&tiled);
    for (int x = 0; x < 2; ++x)
      for (int y = 0; y < 2; ++y) p.drawImage(x * tile.width(), y * tile.height(), tile);
    // Painting must be finished before the sheet takes its copy.
    p.end();
    sheet.add(tiled, picture.name);
  }
  if (!sheet.render().save(pngPath, "PNG")) {
    *error = pngPath + ": could not be written";
    return false;
  }
  return true;
}

}  // namespace artwork
