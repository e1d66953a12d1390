// The picture tables: the resource names of the style-dependent pictures the
// resource pack hands out, and the pictures every window shows from the start
// of the run. Filled once at start-up; view 2 refills the pictures of the
// chosen wheel, zodiac and planet-glyph styles through the fetchers.
//
// Index ranges are those the windows use: entry 0 and any entry past the last
// listed one stay empty (an empty name, a null picture).
#pragma once
#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/startup/SharedState.h"

namespace jyx {

struct PictureTables {
  // Names of the pack's pictures by style.
  std::array<std::string, 8> WheelPictureNames;                   // style 1..6
  std::array<std::string, 9> ZodiacPictureNames;                  // style 1..8
  std::array<std::array<std::string, 11>, 6> PlanetGlyphNames;    // [style 1..5][planet 1..10]
  std::array<std::string, 6> AspectGlyphNames;                    // kind 1..5
  std::array<std::string, 13> SignGlyphNames;                     // sign 1..12

  // Pictures of the calendar's own data resources.
  QImage View1Picture6;        // view 1's heading strip
  QImage View1Picture5;        // the list button of both views
  QImage View2Picture2;        // view 2's title strip
  QImage View1Picture4;        // view 1's item-category box
  QImage View2Picture1;        // view 2's calendar icon
  QImage View1Picture2;        // view 1's calendar icon
  QImage View1Picture3;        // view 1's vertical-calendar icon
  QImage AgendaIconPicture;    // view 1's agenda icon
  QImage View2Picture3;        // view 2's small wheel picture
  QImage HeadingPicture2;      // heading title masks of the birth-data
  QImage HeadingPicture3;      // entry and the name window

  // The calendar's own bitmaps.
  std::array<QImage, 11> PlanetSymbolPictures;   // planet 1..10, 21 x 21
  std::array<QImage, 11> PlanetSymbolPictures2;  // planet 1..10, 21 x 19
  std::array<QImage, 6> AspectPictures;          // kind 1..5
  std::array<QImage, 2> AspectPictures2;         // 1: red conjunction
  QImage PrintPicture;                           // the two opposite arrows

  // Pictures of the resource pack loaded at start-up.
  std::array<QImage, 7> NameWheelPictures;       // 1, 2: small natal wheel backgrounds
  std::array<QImage, 10> TexturePictures;        // 1..5: window background textures
  std::array<QImage, 5> HeadingPictures;         // 1..4: star heading backgrounds
  std::array<QImage, 13> PlanetInfoPictures;     // planet 1..10
  std::array<QImage, 13> PlanetInfoPictureVars;  // planet 1..10

  // The pictures of the chosen styles, fetched by view 2.
  QImage WheelPicture;
  QImage ZodiacPicture;
  std::array<QImage, 11> PlanetGlyphPictures;  // planet 1..10
};

// Planet names as the picture resources spell them, planet 1..10
// ("sun" .. "pluto"); empty outside.
std::string pictureNameOfPlanet(int planet);

// The names of a planet picture set of the resource pack, planets 1..10:
// prefix, the planet as two digits, "-", its name, suffix
// ("CRC-plan", "-64px-01.jpg" -> "CRC-plan01-sun-64px-01.jpg", ...).
std::vector<std::string> planetPictureNames(std::string_view prefix, std::string_view suffix);

// The names of a name table's entries from 1 on (entry 0 is never used).
template <size_t N>
std::vector<std::string> namesFrom(const std::array<std::string, N>& table) {
  return {table.begin() + 1, table.end()};
}

// Fills the five name tables.
void initPictureNames(PictureTables& pictures);

// The glyph size in pixels of a planet-glyph style: the number the last
// seven characters of its planet-1 name begin with (15, 17, 13, 13, 15);
// 0 for a style without names.
int planetGlyphSize(const PictureTables& pictures, int style);

// One of the calendar's own picture resources, written to the scratch file
// "tmp" of the program folder, loaded from it, and the scratch file deleted.
// Where the scratch file cannot be made (a folder, a pipe or a socket in its
// place), that is left as it stands and the picture is read from the
// resource's bytes. A null picture when the resource is missing or holds no
// picture.
QImage loadOwnPicture(std::string_view resourceName);

// The produced file of a requested pack name (see PackFileName) loaded as a
// picture and deleted; a null picture when it is missing or no picture.
QImage takePackPicture(std::string_view requestedName);

// Asks the resource pack for the names in one request and takes each
// produced picture, in request order (a name the pack did not produce gives
// a null picture in its place). No request for an empty list; an empty name
// gives a null picture and is not asked for.
std::vector<QImage> fetchPackPictures(const std::vector<std::string>& names);

// The pictures of several fetches asked of the resource pack in one start
// of it: while the batch lives, fetchPackPictures (and the fetchers below)
// hand out the batch's picture of a name it holds instead of asking the pack
// again, a name the pack did not produce as a null picture. A window that
// needs several sets at once (view 2's load, six) waits for one pack, not
// one per set. Batches do not nest.
class PackPictureBatch {
 public:
  explicit PackPictureBatch(const std::vector<std::string>& names);
  ~PackPictureBatch();
  PackPictureBatch(const PackPictureBatch&) = delete;
  PackPictureBatch& operator=(const PackPictureBatch&) = delete;

 private:
  std::vector<std::pair<std::string, QImage>> pictures_;
  friend std::vector<QImage> fetchPackPictures(const std::vector<std::string>& names);
};

// The pictures of the current styles (Preferences lines 14, 15 and 17). A
// style without a name (zodiac or glyphs switched off, a damaged value)
// leaves the picture(s) empty without asking the pack.
void FetchWheelPicture(const Preferences& prefs, PictureTables& pictures);
void FetchZodiacPicture(const Preferences& prefs, PictureTables& pictures);
void FetchPlanetPictures(const Preferences& prefs, PictureTables& pictures);
// The names the three fetchers ask the pack for (the zodiac's and the
// glyphs' only when their style is on), for a batch ahead of them.
std::vector<std::string> StylePictureNames(const Preferences& prefs, const PictureTables& pictures);

}  // namespace jyx
