// paintkit_gallery: draws the painting kit's pictures into PNG files for a
// look by eye: the chart wheel in every aspect style and glyph style (with
// a hovered day's overlay), the name wheel's two pages, every button face
// in its normal, lit and pressed state, the tip box's four colour schemes,
// an F1 box, and the gradients and borders.
//
//   paintkit_gallery <output folder> [artwork folder]
//
// The artwork folder (for instance resources/JyxRes) may hold the glyph
// sets "PGnn-pp-*", the zodiac overlays "ZCnn.*", a wheel picture "CW*",
// the name-wheel pages "chartwheel07.jpg" and "zodiac05.jpg" and the
// textures "Texture-00n.jpg"; whatever is missing is drawn here.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/ChartWheel.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/NameWheel.h"
#include "calendar/paintkit/TextPanelGradients.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/paintkit/WheelGeometry.h"
#include "calendar/startup/SharedTables.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"

using namespace jyx;

namespace {

// Planets count from 1, so slot 0 is a blank; signs count from 0, sign s beginning at 30 * s
// degrees.
constexpr const char* kPlanetShort[11] = {"", "Su", "Mo", "Me", "Ve", "Ma", "Ju", "Sa", "Ur", "Ne", "Pl"};
constexpr const char* kSignShort[12] = {"AR", "TA", "GE", "CA", "LE", "VI", "LI", "SC", "SA", "CP", "AQ", "PI"};

// Natal positions and one day's moving planets of an example person.
constexpr std::array<float, 11> kNatal = {0, 84.5f, 212.3f, 70.1f, 101.8f, 355.2f, 160.4f, 288.9f, 31.7f, 250.2f, 193.6f};
constexpr std::array<float, 11> kDay = {0, 267.0f, 40.5f, 250.2f, 301.9f, 84.0f, 40.2f, 322.5f, 33.1f, 354.0f, 299.7f};

QString path(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// Hits are sorted by name, so the same file wins on each run. An empty folder is answered first
// because QDir would take it as the working directory. Callers take a null image as the cue to
// draw their own.
QImage firstMatch(const QString& folder, const QString& pattern) {
  if (folder.isEmpty()) return {};
  QStringList hits = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
  return hits.isEmpty() ? QImage() : platform::LoadPicture(path(folder, hits.first()).toStdString());
}

// A wheel picture of the box's size: sign ring between radius 86 and 112.
QImage drawnWheel() {
  // The centre (122, 121) is the middle pixel of 245 by 243. drawnZodiac uses the same size and
  // centre, so its labels fall on this ring.
  QImage img(245, 243, QImage::Format_RGB32);
  img.fill(QColor(252, 252, 248));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(122, 121);
  // Qt counts pie angles in sixteenths of a degree from three o'clock, counter-clockwise: sign 0
  // starts at 180 * 16 = 2880, at nine o'clock, and each sign spans 480.
  for (int s = 0; s < 12; ++s) {
    QColor fill = QColor::fromHsv((s * 30) % 360, 30, 250);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Longitude L lies at screen angle L + 180 (counter-clockwise).
    p.drawPie(QRectF(c.x() - 112, c.y() - 112, 224, 224), int((s * 30 + 180) * 16), 30 * 16);
  }
  // The pies reach the centre, so this filled disc turns them into a ring. It has to follow them
  // and precede the circle of radius 77, which it would cover.
  p.setBrush(QColor(252, 252, 248));
  p.setPen(QPen(Qt::black, 1));
  p.drawEllipse(c, 86, 86);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 112, 112);
  p.drawEllipse(c, 77, 77);
  for (int s = 0; s < 12; ++s) {
    WheelPoint a = PointOnWheel(c.x(), c.y(), float(s * 30), 86), b = PointOnWheel(c.x(), c.y(), float(s * 30), 112);
    p.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
  }
  return img;
}

QImage drawnZodiac() {
  QImage img(245, 243, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  QFont f("DejaVu Sans");
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(90, 90, 130));
  // Each label is centred on the middle of its sign, for example 15 degrees for sign 0, at radius
  // 104 inside the ring from 86 to 112.
  for (int s = 0; s < 12; ++s) {
    WheelPoint m = PointOnWheel(122, 121, float(s * 30 + 15), 104);
    p.drawText(QRectF(m.x - 8, m.y - 6, 16, 12), Qt::AlignCenter, kSignShort[s]);
  }
  return img;
}

// Entry 0 stays a null image; entries 1 to 10 share their index with CategoryColors and
// kPlanetShort.
std::array<QImage, 11> drawnGlyphs(const AppState& app, int size) {
  std::array<QImage, 11> set;
  for (int p = 1; p <= 10; ++p) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    ColorValue c = app.colors.CategoryColors[size_t(p)];
    g.setPen(QColor(RedOf(c) / 2, GreenOf(c) / 2, BlueOf(c) / 2));
    QFont f("DejaVu Sans");
    f.setPixelSize(size - 4);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, kPlanetShort[p]);
    set[size_t(p)] = img;
  }
  return set;
}

// The glyph pictures of a style in an image list, as view 2 keeps them.
void fillGlyphList(platform::ImageList& list, const AppState& app, const QString& artwork, int style) {
  // style must be 1 to 4: entry 0 is a size of nothing, and wheels skips the call for glyph style
  // 0.
  static constexpr int kSizes[5] = {0, 15, 17, 13, 13};
  std::array<QImage, 11> set = drawnGlyphs(app, kSizes[style]);
  list.Clear();
  list.SetImageSize(kSizes[style], kSizes[style]);
  // Style 2 and planet 7 look for "PG02-07-*". Whatever is found, each p adds exactly one picture,
  // so a missing file does not shift the planets after it.
  for (int p = 1; p <= 10; ++p) {
    QImage img = firstMatch(artwork, QString("PG%1-%2-*").arg(style, 2, 10, QChar('0')).arg(p, 2, 10, QChar('0')));
    list.Add(img.isNull() ? set[size_t(p)] : img);
  }
}

bool save(const QImage& img, const QString& file) {
  bool ok = img.save(file, "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.toLocal8Bit().constData());
  return ok;
}

// A sheet of labelled pictures in rows.
class Sheet {
 public:
  explicit Sheet(int width) : width_(width) {}
  void add(const QString& label, const QImage& img) { items_.push_back({label, img}); }
  // A null picture is the mark for a row break. render tests for it, so add with a null image
  // would break the row and lose its label.
  void newRow() { items_.push_back({QString(), QImage()}); }
  // The first pass fills at, one corner for each entry of items_, and the second paints from it.
  // Row breaks push a dummy corner to keep both in step.
  QImage render() const {
    // Lay out first to know the height.
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    QFontMetrics fm(f);
    int x = 8, y = 8, rowH = 0;
    std::vector<QPoint> at;
    for (const auto& it : items_) {
      if (it.img.isNull()) {
        x = 8, y += rowH + 8, rowH = 0;
        at.push_back({});
        continue;
      }
      // The label may be wider than the picture, so the larger of the two sets the step. The 16
      // covers the 14 pixels above the picture and 2 below.
      int w = std::max(it.img.width(), fm.horizontalAdvance(it.label)), h = it.img.height() + 16;
      // An item that would cross the right edge starts a new row; the commas tie all three
      // assignments to the if. In the wheel sheet, 1350 wide, drawn wheels of 245 start at 8, 263,
      // 518, 773 and 1028, and a sixth at 1283 would end at 1528 and wrap.
      if (x + w > width_) x = 8, y += rowH + 8, rowH = 0;
      at.push_back({x, y});
      x += w + 10;
      rowH = std::max(rowH, h);
    }
    QImage sheet(width_, y + rowH + 8, QImage::Format_RGB32);
    sheet.fill(QColor(225, 228, 232));
    QPainter p(&sheet);
    p.setFont(f);
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].img.isNull()) continue;
      p.setPen(Qt::black);
      p.drawText(at[i].x(), at[i].y() + 10, items_[i].label);
      p.drawImage(at[i].x(), at[i].y() + 14, items_[i].img);
    }
    return sheet;
  }

 private:
  struct Item {
    QString label;
    QImage img;
  };
  int width_;
  std::vector<Item> items_;
};

// The three faces of a painter (normal, lit, pressed) on a fresh canvas each.
void threeFaces(Sheet& sheet, const QString& name, int w, int h,
                const std::function<void(platform::Canvas&, Face)>& paint) {
  const char* states[3] = {"normal", "lit", "pressed"};
  const Face faces[3] = {Face::Normal, Face::Lit, Face::Pressed};
  for (int s = 0; s < 3; ++s) {
    platform::Canvas c(w, h);
    paint(c, faces[s]);
    sheet.add(name + " " + states[s], c.Image());
  }
}

// Draws through the shared app: the styles are set there before each composition, and the flags
// that only some pictures need are cleared again, since buttons and tipsAndBoxes get the same
// object. Each missing artwork file is replaced on its own, so found and drawn parts can mix in
// one wheel.
void wheels(AppState& app, const QString& out, const QString& artwork) {
  QImage wheel = firstMatch(artwork, "CW*");
  if (wheel.isNull()) wheel = drawnWheel();
  QImage zodiacPicture = firstMatch(artwork, "ZC01.*");
  if (zodiacPicture.isNull()) zodiacPicture = drawnZodiac();
  platform::ImageList zodiac, glyphs;
  zodiac.Add(zodiacPicture);
  ElementAspects cell;
  // Slots count from 1. Each starts with the index of a moving planet and ends with that planet's
  // longitude: planet 5 at 84.0 is half a degree from natal planet 1 at 84.5.
  cell.count = 3;
  cell.slot[1] = {5, 1, kDay[5]};   // Mars conjunct the Sun: drawn as an opposition
  cell.slot[2] = {6, 4, kDay[6]};   // Jupiter
  cell.slot[3] = {3, 3, kDay[3]};   // Mercury
  Sheet sheet(5 * 270);
  for (int aspect = 0; aspect <= 3; ++aspect) {
    for (int glyph = 0; glyph <= 4; ++glyph) {
      app.prefs.AspectStyle = aspect;
      app.prefs.PlanetGlyphStyle = glyph;
      app.prefs.ZodiacStyle = 1;
      app.prefs.ActivePlanetsOnly = 0;
      app.prefs.LongTermView = 0;
      // Half the glyph size rounded up: 17 gives 9, 15 gives 8 and 13 gives 7. Style 0, which has
      // no pictures, takes 7 too.
      app.wheel.GlyphOffset = glyph == 2 ? 9 : glyph == 1 ? 8 : 7;
      platform::Canvas c(wheel.width(), wheel.height());
      ChartWheelBox box;
      box.PicWheelAV1 = &c;
      box.ImgLstZodiacs = &zodiac;
      // Style 0 leaves the list as it is: empty in the first round, later still holding the
      // pictures of style 4 from the round before.
      if (glyph > 0) fillGlyphList(glyphs, app, artwork, glyph);
      box.ImgLstGlyphs = &glyphs;
      ComposeBaseWheel(app, box, wheel, kNatal);
      app.date.SelectedCategory = 1;
      DrawWheelOverlay(app, box, WheelElement::DailyCell, kNatal, kDay, cell);
      QString name = QString("wheel-aspect%1-glyph%2.png").arg(aspect).arg(glyph);
      save(c.Image(), path(out, name));
      sheet.add(name, c.Image());
    }
    sheet.newRow();
  }
  // The Active mode and the day rows.
  app.prefs.PlanetGlyphStyle = 0;
  for (int aspect : {1, 2}) {
    app.prefs.AspectStyle = aspect;
    app.prefs.ActivePlanetsOnly = 1;
    platform::Canvas c(wheel.width(), wheel.height());
    ChartWheelBox box;
    box.PicWheelAV1 = &c;
    box.ImgLstZodiacs = &zodiac;
    ComposeBaseWheel(app, box, wheel, kNatal);
    app.date.SelectedCategory = 1;
    DrawWheelOverlay(app, box, WheelElement::DailyCell, kNatal, kDay, cell);
    QString name = QString("wheel-active-aspect%1.png").arg(aspect);
    save(c.Image(), path(out, name));
    sheet.add(name, c.Image());
  }
  app.prefs.ActivePlanetsOnly = 0;
  std::array<ElementAspects, 11> byCategory{};
  byCategory[1] = cell;
  byCategory[4].count = 1;
  byCategory[4].slot[1] = {2, 2, kDay[2]};
  // Exactly one of the two flags is set in each round: WheelShowsDay for the weekday row,
  // WheelShowsDayAspects for the day number row.
  for (int row = 0; row < 2; ++row) {
    app.prefs.AspectStyle = 1;
    app.wheel.WheelShowsDay = row == 0 ? 1 : 0;
    app.wheel.WheelShowsDayAspects = row == 1 ? 1 : 0;
    platform::Canvas c(wheel.width(), wheel.height());
    ChartWheelBox box;
    box.PicWheelAV1 = &c;
    box.ImgLstZodiacs = &zodiac;
    ComposeBaseWheel(app, box, wheel, kNatal);
    if (row == 0) {
      DrawWheelInnerCircle(app, box, 35);
      c.SetPictureFromImage();
    }
    DrawWheelDayRowOverlay(app, box, kNatal, kDay, byCategory);
    QString name = row == 0 ? "wheel-weekday-row.png" : "wheel-day-number-row.png";
    save(c.Image(), path(out, name));
    sheet.add(name, c.Image());
  }
  app.wheel.WheelShowsDay = app.wheel.WheelShowsDayAspects = 0;
  save(sheet.render(), path(out, "wheels.png"));

  // The name wheel's two pages.
  Sheet names(2 * 240 + 30);
  std::array<QImage, 3> pages{QImage(), QImage(), QImage()};
  pages[1] = platform::LoadPicture(path(artwork, "chartwheel07.jpg").toStdString());
  pages[2] = platform::LoadPicture(path(artwork, "zodiac05.jpg").toStdString());
  for (int page = 1; page <= 2; ++page) {
    if (pages[size_t(page)].isNull()) {
      QImage img(228, 182, QImage::Format_RGB32);
      img.fill(page == 1 ? QColor(250, 246, 235) : QColor(236, 244, 250));
      QPainter p(&img);
      p.setPen(Qt::gray);
      p.drawEllipse(QPointF(113, 90), 88, 88);
      pages[size_t(page)] = img;
    }
    platform::Canvas c(228, 182);
    DrawNameWheel(app, c, pages, kNatal, page);
    QString name = QString("name-wheel-page%1.png").arg(page);
    save(c.Image(), path(out, name));
    names.add(name, c.Image());
  }
  save(names.render(), path(out, "name-wheels.png"));
}

void buttons(AppState& app, const QString& out) {
  Sheet sheet(760);
  // Menu buttons with their caption labels: grabbed as shown.
  {
    const char* states[3] = {"normal", "lit", "pressed"};
    const Face faces[3] = {Face::Normal, Face::Lit, Face::Pressed};
    // host is declared first and so destroyed last: face and caption leave their parents before
    // those go, whereas a parent destroyed first would try to delete these stack objects. host is
    // never shown; grabbing face takes the caption with it, as its child.
    for (int s = 0; s < 3; ++s) {
      QWidget host;
      host.resize(80, 24);
      platform::PictureBox face(&host);
      face.Move(0, 0, 62, 22);
      platform::Label caption(&face);
      caption.SetCaption("Options");
      PaintMenuButton(app, face, &caption, faces[s]);
      sheet.add(QString("PaintMenuButton ") + states[s], platform::GrabDisplayed(&face));
    }
  }
  sheet.newRow();
  for (int s = 0; s < 2; ++s) {
    platform::Canvas c(40, 22);
    s == 0 ? ButVG1(c) : ButVG2(app, c);
    sheet.add(s == 0 ? "ButVG1" : "ButVG2", c.Image());
  }
  threeFaces(sheet, "PicBut", 36, 22, [&](platform::Canvas& c, Face f) { PicBut(app, c, f); });
  sheet.newRow();
  CatSelColors strips{};
  for (int k = 1; k <= 4; ++k) strips[size_t(k)] = RgbColor(255 - 20 * k, 230, 180 + 15 * k);
  for (int i = 1; i <= 12; ++i) {
    platform::Canvas c(116, 19);
    PaintCatSelButton(app, c, i, Face::Normal, strips);
    sheet.add(QString("PaintCatSelButton %1").arg(i), c.Image());
  }
  threeFaces(sheet, "PaintCatSelButton 5", 116, 19,
             [&](platform::Canvas& c, Face f) { PaintCatSelButton(app, c, 5, f, strips); });
  sheet.newRow();
  // Set for the menu bar and not put back here, so the pictures after it are drawn with ViewMode 2
  // as well.
  app.prefs.ViewMode = 2;
  threeFaces(sheet, "PaintMenuBar (Full)", 345, 19, [&](platform::Canvas& c, Face f) { PaintMenuBar(app, c, f); });
  sheet.newRow();
  using ArrowPainter = std::function<void(platform::Canvas&, Side, Face)>;
  auto arrow3 = [&](const QString& name, int w, Side side, const ArrowPainter& paint) {
    threeFaces(sheet, name, w, 22, [&](platform::Canvas& c, Face f) { paint(c, side, f); });
  };
  // The year arrows have one function for each state, and only the lit one takes app. The wrapper
  // picks by face and hides that difference from threeFaces; month and rangeExit do the same.
  const ArrowPainter year = [&](platform::Canvas& c, Side side, Face f) {
    if (f == Face::Normal) YearHLoff(c, side);
    if (f == Face::Lit) YearHLon(app, c, side);
    if (f == Face::Pressed) YearButDn(c, side);
  };
  const ArrowPainter month = [&](platform::Canvas& c, Side side, Face f) {
    if (f == Face::Normal) MonthHLoff(c, side);
    if (f == Face::Lit) MonthHLon(app, c, side);
    if (f == Face::Pressed) MonthButDn(c, side);
  };
  // This button has no direction, so the side is ignored; arrow3 is given Side::Back merely to
  // fill the parameter.
  const ArrowPainter rangeExit = [&](platform::Canvas& c, Side, Face f) {
    if (f == Face::Normal) RangeExitOff(c);
    if (f == Face::Lit) RangeExitOn(app, c);
    if (f == Face::Pressed) RangeExitDn(c);
  };
  arrow3("Year back", 22, Side::Back, year);
  arrow3("Year next", 22, Side::Next, year);
  arrow3("Month back", 22, Side::Back, month);
  arrow3("Month next", 22, Side::Next, month);
  arrow3("RangeExit 28", 28, Side::Back, rangeExit);
  arrow3("DateExit 27", 27, Side::Back, rangeExit);
  sheet.newRow();
  threeFaces(sheet, "CalTextButHL next", 22, 22,
             [&](platform::Canvas& c, Face f) { CalTextButHL(app, c, Side::Next, f); });
  {
    platform::Canvas c(22, 22);
    CalTextButDn(c, Side::Next);
    sheet.add("CalTextButDn next", c.Image());
  }
  threeFaces(sheet, "ScrollHL down", 22, 22, [&](platform::Canvas& c, Face f) { ScrollHL(app, c, Side::Next, f); });
  threeFaces(sheet, "ScrollHL2 up", 22, 22, [&](platform::Canvas& c, Face f) { ScrollHL2(app, c, Side::Back, f); });
  threeFaces(sheet, "PicTextExitHL", 22, 22, [&](platform::Canvas& c, Face f) { PicTextExitHL(app, c, f); });
  sheet.newRow();
  {
    platform::Canvas c(120, 19);
    DrawCheckMarkBox(c);
    sheet.add("DrawCheckMarkBox", c.Image());
    DrawCheckMark(c);
    sheet.add("+ DrawCheckMark", c.Image());
  }
  {
    platform::Canvas thumb(20, 20);
    thumb.SetBackColor(RgbColor(220, 220, 220));
    Scroll3Dup(thumb);
    sheet.add("Scroll3Dup", thumb.Image());
    platform::Canvas up(60, 30);
    up.SetBackColor(RgbColor(220, 220, 220));
    Border3Dup(up);
    sheet.add("Border3Dup", up.Image());
  }
  save(sheet.render(), path(out, "buttons.png"));
}

void tipsAndBoxes(AppState& app, const QString& out, const QString& artwork) {
  Sheet sheet(900);
  // Widgets made with new below belong to their parents, and host, on the stack, deletes them all
  // when the function returns.
  QWidget host;
  host.resize(900, 600);
  TipWindows tips;
  auto* panel = new platform::PictureBox(&host);
  panel->Move(0, 0, 450, 500);
  tips.View1 = {panel, new platform::PictureBox(panel), nullptr};
  // Filled in a second step because its parent PicToolTip exists only after the braces above. As a
  // child it is part of the grab of PicToolTip.
  tips.View1.PicTipCheck = new platform::PictureBox(tips.View1.PicToolTip);
  SetupTipBox(app, tips, 1);
  // main never enters the event loop, so a tip waiting for a timer would not appear before the
  // grab.
  tips.NoteDelay = 0;
  app.tips.TipAnchorTop = 100;
  for (const char* name : {"PicDayBox", "PicCalendar", "PicCalTextBar", "TipNote"}) {
    ShowTip(app, tips, name);
    // TipSchemeIndex is read after ShowTip, so the label gives the scheme left by this tip.
    sheet.add(QString("%1 (scheme %2)").arg(name).arg(app.tips.TipSchemeIndex),
              platform::GrabDisplayed(tips.View1.PicToolTip));
  }
  sheet.newRow();
  F1Box box{new platform::PictureBox(panel), nullptr, nullptr};
  box.lblPicMisc1a = new platform::Label(box.PicMisc);
  box.lblPicMisc1b = new platform::Label(box.PicMisc);
  SetupF1Box(box, F1Window::View1);
  for (int topic : {1, 9}) {
    app.tips.F1TipContext = topic;
    F1TipTextBox(app, box, F1Window::View1, F1Geometry{});
    sheet.add(QString("F1 box, view 1, topic %1").arg(topic), platform::GrabDisplayed(box.PicMisc));
  }
  app.tips.F1TipContext = 6;
  F1TipTextBox(app, box, F1Window::View2, F1Geometry{});
  sheet.add("F1 box, view 2, topic 6", platform::GrabDisplayed(box.PicMisc));
  sheet.newRow();
  for (int cls = 1; cls <= 7; ++cls) {
    platform::Canvas c(300, 40);
    c.SetBackColor(RgbColor(220, 220, 220));
    DrawHorizGradient7(c, cls, 10, 4, 222, 33, 5);
    sheet.add(QString("DrawHorizGradient7 class %1").arg(cls), c.Image());
  }
  {
    platform::Canvas c(25, 31);
    DrawBandGradient(c, 10, 25, 31, 0, 0, 1, 1);
    sheet.add("DrawBandGradient", c.Image());
    platform::Canvas text(372, 60);
    TextPanels panels{&text, nullptr, nullptr, 1, 0, 0};
    // The schemes are 7 apart, at offsets 0 to 49, and so fit the canvas height of 60. The bevel
    // is drawn last to lie over them.
    for (int s = 0; s <= 7; ++s) DrawTextGradient(panels, s, 0, float(7 * s), 360, 7, 0, 4);
    DrawBevelBorder(text);
    sheet.add("DrawTextGradient schemes 0..7 + DrawBevelBorder", text.Image());
  }
  sheet.newRow();
  {
    std::array<QImage, 10> textures;
    for (int n = 1; n <= 5; ++n) {
      textures[size_t(n)] = platform::LoadPicture(path(artwork, QString("Texture-00%1.jpg").arg(n)).toStdString());
      if (textures[size_t(n)].isNull()) {
        QImage t(32, 32, QImage::Format_RGB32);
        t.fill(QColor::fromHsv(40 * n, 40, 235));
        QPainter p(&t);
        p.setPen(QColor::fromHsv(40 * n, 60, 210));
        p.drawLine(0, 0, 31, 31);
        textures[size_t(n)] = t;
      }
    }
    platform::PictureBox picture1(&host);
    picture1.Move(0, 0, 300, 200);
    app.background.BackgroundTexture = 2;
    DrawBkgd(app, picture1, nullptr, nullptr, textures);
    // copy() makes a deep copy, so the pixels changed below are not those of the box.
    QImage shown = picture1.Image().copy();
    // Outside the rounded region the window shows nothing of the box.
    QRegion region = picture1.mask();
    // The colour is that of Sheet's ground, so the cut-off corners vanish into it. A widget
    // without a mask returns an empty region, and the whole picture would then be painted over.
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (!region.contains(QPoint(x, y))) shown.setPixel(x, y, qRgb(225, 228, 232));
    sheet.add("DrawBkgd (texture 2)", shown);
  }
  save(sheet.render(), path(out, "tips-boxes-gradients.png"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: paintkit_gallery <output folder> [artwork folder]\n");
    return 2;
  }
  // PrepareUi runs before the QApplication exists and InitUi after it. The fonts and widgets used
  // later need the QApplication, so it has to outlive the three drawing calls.
  platform::PrepareUi();
  QApplication qapp(argc, argv);
  platform::InitUi();
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString artwork = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  // QImage::save does not create folders, so the output folder and its parents are made first; an
  // existing one is fine.
  QDir().mkpath(out);
  AppState app;
  // drawnGlyphs reads the category colours, so the tables are filled before the first picture. One
  // app passes through all three calls in turn, so settings left by one reach the next.
  initColorTables(app.colors);
  initAspectDefinitions(app.engine.Aspects);
  wheels(app, out, artwork);
  buttons(app, out);
  tipsAndBoxes(app, out, artwork);
  return 0;
}
