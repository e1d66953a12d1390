/*
 * Builds the names of the pack's pictures and turns names into loaded images. initPictureNames has
 * to run before the style fetchers, because they look up the chosen style's name in the tables it
 * fills. Pack pictures arrive as files: the names go out in one request, then each produced file
 * is loaded and deleted, so it can be taken only once. While a PackPictureBatch lives,
 * fetchPackPictures finds it through currentBatch and copies from it the pictures it holds, asking
 * the pack just for the rest.
 */
#include "calendar/startup/PictureTables.h"

#include <cstdio>

#include "calendar/startup/PackClients.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Picture.h"

namespace jyx {

namespace {
constexpr const char* kPlanetPictureNames[] = {"sun",     "moon",   "mercury", "venus",   "mars",
                                               "jupiter", "saturn", "uranus",  "neptune", "pluto"};

std::string twoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Loads a file of the program folder as a picture and deletes it.
QImage takeFile(const std::filesystem::path& path) {
  QImage picture = platform::LoadPicture(path.string());
  // Runs whatever the load gave, so a file that holds no picture is removed as well.
  platform::DeleteFile(path);
  return picture;
}
}  // namespace

std::string pictureNameOfPlanet(int planet) {
  if (planet < 1 || planet > 10) return {};
  return kPlanetPictureNames[planet - 1];
}

std::vector<std::string> planetPictureNames(std::string_view prefix, std::string_view suffix) {
  std::vector<std::string> names;
  for (int planet = 1; planet <= 10; ++planet)
    names.push_back(std::string(prefix) + twoDigits(planet) + "-" + pictureNameOfPlanet(planet) + std::string(suffix));
  return names;
}

// Entry 0 of each table is left alone, since styles, planets, kinds and signs count from 1. Style
// 3 of the zodiac becomes "ZC03.gif", and glyph style 1 for planet 2 becomes "PG01-02-15x.gif".
void initPictureNames(PictureTables& p) {
  const char* wheels[] = {"CW07.jpg", "CW17.jpg", "CW20.jpg", "CW23.jpg", "CW15.jpg", "CW12.jpg"};
  for (int s = 1; s <= 6; ++s) p.WheelPictureNames[s] = wheels[s - 1];
  for (int s = 1; s <= 8; ++s) p.ZodiacPictureNames[s] = "ZC" + twoDigits(s) + ".gif";

  // Style, glyph size and file type of the planet glyph sets.
  struct GlyphSet {
    int size;
    const char* type;
  };
  const GlyphSet sets[] = {{15, ".gif"}, {17, ".gif"}, {13, ".gif"}, {13, ".gif"}, {15, ".bmp"}};
  for (int s = 1; s <= 5; ++s)
    for (int planet = 1; planet <= 10; ++planet)
      p.PlanetGlyphNames[s][planet] = "PG" + twoDigits(s) + "-" + twoDigits(planet) + "-" +
                                      std::to_string(sets[s - 1].size) + "x" + sets[s - 1].type;

  for (int k = 1; k <= 5; ++k) p.AspectGlyphNames[k] = "AG01-" + twoDigits(k) + "-15x.bmp";
  for (int sign = 1; sign <= 12; ++sign) p.SignGlyphNames[sign] = "SG01-" + twoDigits(sign) + "-15x.bmp";
}

int planetGlyphSize(const PictureTables& p, int style) {
  if (style < 0 || style >= int(p.PlanetGlyphNames.size())) return 0;
  const std::string& name = p.PlanetGlyphNames[style][1];
  // Style 0 passes the range check but has an empty name and ends here. Without this test the
  // subtraction below would wrap around for a name shorter than seven characters.
  if (name.size() < 7) return 0;
  // "PG03-01-13x.gif" ends in "13x.gif", and the number at its front gives 13. A file type of
  // another length would shift this cut.
  return platform::ValInt(std::string_view(name).substr(name.size() - 7));
}

QImage loadOwnPicture(std::string_view resourceName) {
  const auto scratch = platform::DataPath("tmp");
  if (ExtractResFile(resourceName, scratch)) return takeFile(scratch);
  // The scratch file could not be made (a folder, a pipe or a socket in its
  // place, a read-only folder): what stands there is not the program's and
  // stays, and the picture is read from the bytes the program carries.
  return platform::LoadPictureResource(resourceName);
}

QImage takePackPicture(std::string_view requestedName) { return takeFile(PackFileName(requestedName)); }

namespace {
// Points at the living batch without owning it; the batch's constructor sets it and its destructor
// clears it.
const PackPictureBatch* currentBatch = nullptr;

// Null means the batch does not hold the name. A name the pack failed to produce still gives a
// pointer, to a null picture, which keeps it from being requested again.
const QImage* batchPicture(const std::vector<std::pair<std::string, QImage>>& batch, const std::string& name) {
  for (const auto& [n, picture] : batch)
    if (n == name) return &picture;
  return nullptr;
}
}  // namespace

PackPictureBatch::PackPictureBatch(const std::vector<std::string>& names) {
  std::vector<std::string> request;
  // Each name enters pictures_ as soon as it is requested, so a repeat is found there and dropped.
  // A second entry would come out null, as taking the first deletes the file.
  for (const std::string& n : names)
    if (!platform::Trim(n).empty() && !batchPicture(pictures_, n)) {
      request.push_back(n);
      pictures_.emplace_back(n, QImage());
    }
  if (!request.empty()) RequestPackResources(request);
  for (auto& [n, picture] : pictures_) picture = takePackPicture(n);
  // Set last, so no lookup meets the placeholder images put in before the pack answered.
  currentBatch = this;
}

PackPictureBatch::~PackPictureBatch() {
  // Clears the pointer only if it is this batch's own, leaving one set by a later batch in place.
  if (currentBatch == this) currentBatch = nullptr;
}

std::vector<QImage> fetchPackPictures(const std::vector<std::string>& names) {
  std::vector<QImage> pictures(names.size());
  std::vector<std::string> request;
  std::vector<size_t> asked;  // where the pictures of the request go
  for (size_t i = 0; i < names.size(); ++i) {
    if (platform::Trim(names[i]).empty()) continue;
    if (const QImage* held = currentBatch ? batchPicture(currentBatch->pictures_, names[i]) : nullptr) {
      pictures[i] = *held;
    } else {
      request.push_back(names[i]);
      asked.push_back(i);
    }
  }
  if (request.empty()) return pictures;
  RequestPackResources(request);
  // With four names of which the first is blank and the third is held by the batch, asked is {1,
  // 3}, so the two produced pictures land at their callers' positions.
  for (size_t i : asked) pictures[i] = takePackPicture(names[i]);
  return pictures;
}

namespace {
template <size_t N>
const std::string& entryOf(const std::array<std::string, N>& table, int index) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return index >= 0 && size_t(index) < N ? table[size_t(index)] : none;
}
}  // namespace

namespace {
// The table holds the bare file name and the pack is asked with a prefix: style 1 gives
// "CRC-CW07.jpg". An empty name stays empty, so the caller can tell that there is nothing to
// fetch.
std::string wheelName(const Preferences& prefs, const PictureTables& p) {
  const std::string name = platform::Trim(entryOf(p.WheelPictureNames, prefs.WheelStyle));
  return name.empty() ? name : "CRC-" + name;
}

std::string zodiacName(const Preferences& prefs, const PictureTables& p) {
  return platform::Trim(entryOf(p.ZodiacPictureNames, prefs.ZodiacStyle));
}

std::vector<std::string> glyphNames(const Preferences& prefs, const PictureTables& p) {
  const int style = prefs.PlanetGlyphStyle;
  if (style >= 0 && style < int(p.PlanetGlyphNames.size())) return namesFrom(p.PlanetGlyphNames[size_t(style)]);
  // Ten empty names rather than an empty list, because FetchPlanetPictures reads ten results
  // without checking the size.
  return std::vector<std::string>(10);
}
}  // namespace

void FetchWheelPicture(const Preferences& prefs, PictureTables& p) {
  const std::string name = wheelName(prefs, p);
  p.WheelPicture = name.empty() ? QImage() : fetchPackPictures({name})[0];
}

void FetchZodiacPicture(const Preferences& prefs, PictureTables& p) {
  const std::string name = zodiacName(prefs, p);
  p.ZodiacPicture = name.empty() ? QImage() : fetchPackPictures({name})[0];
}

void FetchPlanetPictures(const Preferences& prefs, PictureTables& p) {
  const std::vector<QImage> pictures = fetchPackPictures(glyphNames(prefs, p));
  for (int planet = 1; planet <= 10; ++planet) p.PlanetGlyphPictures[planet] = pictures[size_t(planet - 1)];
}

// Uses the same name helpers as the fetchers, since a batch matches names exactly. The wheel name
// may be empty here; the batch skips blank ones.
std::vector<std::string> StylePictureNames(const Preferences& prefs, const PictureTables& p) {
  std::vector<std::string> names = {wheelName(prefs, p)};
  if (prefs.ZodiacStyle > 0) names.push_back(zodiacName(prefs, p));
  if (prefs.PlanetGlyphStyle > 0)
    for (std::string& n : glyphNames(prefs, p)) names.push_back(std::move(n));
  return names;
}

}  // namespace jyx
