#include "calendar/startup/InitProgram.h"

#include "calendar/startup/IntroProgress.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/SharedTables.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "packs/PackProtocol.h"
#include "platform/runtime/Dates.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Picture.h"

namespace jyx {

namespace {
constexpr std::string_view kNatalDataResource = "ED-Natal-Coded";

// Takes the produced pictures of a request into holders 1, 2, ...
template <size_t N>
void takeInto(std::array<QImage, N>& holders, const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size() && i + 1 < N; ++i) holders[i + 1] = takePackPicture(names[i]);
}
}  // namespace

void setTodayTexts(CalendarDate& date) {
  const platform::DateParts today = platform::Today();
  date.TodayMonthText = std::to_string(today.month);
  date.TodayYearText = std::to_string(today.year);
  date.TodayShown = 0;
}

EphemerisRange readEphemerisRangeFile() {
  return ParseEphemerisRange(platform::ReadAllBytes(platform::DataPath(kEphemerisRangeFile)));
}

NatalTableLoad loadNatalData(NatalCoefficients& table) {
  using Step = NatalTableLoad::Step;
  const auto scratch = platform::DataPath(kNatalDataScratch);
  // What a file cannot replace is not the program's to write or remove.
  if (!platform::PlaceTakesAFile(scratch)) return {Step::NotWritten, platform::LastFileError()};
  if (!platform::ResourceBytes(kNatalDataResource)) return {Step::Refused, 0, CoefficientLoad::Missing};
  const bool written = ExtractResFile(kNatalDataResource, scratch);
  // A link that leads nowhere writable is named as what it is.
  const int placeError = written ? 0 : platform::PlaceError(scratch);
  const int error = placeError ? placeError : platform::LastFileError();
  if (!written) {
    // A file the folder could not make (its path too long, the disk full)
    // is one of the start's files it could not write, told with them for
    // its cause; the table's own words say what the calendar goes without.
    if (WhatHoldsThePlace(error).empty()) storedetail::reportSaveFailure(kNatalDataScratch, error);
    return {Step::NotWritten, error};
  }
  // Only the file the program made is removed.
  const std::optional<std::string> bytes = platform::ReadWholeFile(scratch);
  platform::DeleteFile(scratch);
  if (!bytes) return {Step::NotRead};
  const CoefficientLoad loaded = LoadNatalDataLines(*bytes, table);
  return {loaded == CoefficientLoad::Ok ? Step::Loaded : Step::Refused, 0, loaded};
}

std::optional<std::string> NatalTableProblemMessage(const NatalTableLoad& load) {
  using Step = NatalTableLoad::Step;
  const std::string head = "The birth charts cannot be computed: the table of the planets' orbits";
  const std::string place = std::string(kNatalDataScratch) + " in the program folder";
  const std::string unrated = "The calendar is shown without ratings.";
  switch (load.step) {
    case Step::Loaded: return std::nullopt;
    case Step::NotWritten: {
      // The read-only program folder has been named at the start, with the
      // ratings it costs.
      if (ProgramFolderReadOnlyTold() && SaveCauseOf(load.error) == SaveCause::ReadOnly) return std::nullopt;
      // What stands in the place is named here; any other cause is told
      // with the start's files that could not be saved, not again here.
      if (WhatHoldsThePlace(load.error).empty())
        return head + " could not be written to " + place + ", from where the calendar reads it. " + unrated;
      return head + " could not be written to " + place + ", from where the calendar reads it (" +
             SaveCauseText(load.error) + "). It is left as it stands. " + unrated;
    }
    case Step::NotRead:
      return head + " was written to " + place + " but could not be read back from there. " + unrated;
    case Step::Refused: break;
  }
  return head + " that the calendar carries is damaged. " + unrated;
}

void loadStartupPictures(Program& program) {
  PictureTables& p = program.pictures;
  auto step = [&program] { IntroProgressStep(program); };

  // The calendar's own data pictures, each through the scratch file.
  struct OwnPicture {
    const char* resource;
    QImage PictureTables::*holder;
  };
  const OwnPicture ownPictures[] = {
      {"FormSmallHeading05.jpg", &PictureTables::View1Picture6},
      {"ImageListShowBut.gif", &PictureTables::View1Picture5},
      {"Solvane-Calendar-Title-03.jpg", &PictureTables::View2Picture2},
      {"PicCmboItemCat.jpg", &PictureTables::View1Picture4},
      {"calendar2.gif", &PictureTables::View2Picture1},
      {"calendar3.gif", &PictureTables::View1Picture2},
      {"calvert.gif", &PictureTables::View1Picture3},
      {"Agenda-Icon.gif", &PictureTables::AgendaIconPicture},
      {"Mini-Wheel2f.jpg", &PictureTables::View2Picture3},
      {"TitleMask.jpg", &PictureTables::HeadingPicture2},
      {"TitleMask2.jpg", &PictureTables::HeadingPicture3},
  };
  for (size_t i = 0; i < std::size(ownPictures); ++i) {
    p.*(ownPictures[i].holder) = loadOwnPicture(ownPictures[i].resource);
    if (i >= 1) step();  // after pictures 2 to 11
  }

  // The calendar's own bitmaps, in three groups.
  for (int planet = 1; planet <= 10; ++planet)
    p.PlanetSymbolPictures[planet] = platform::LoadPictureResource("symbol2-" + pictureNameOfPlanet(planet));
  step();
  for (int planet = 1; planet <= 10; ++planet)
    p.PlanetSymbolPictures2[planet] = platform::LoadPictureResource("symbol3-" + pictureNameOfPlanet(planet));
  step();
  const char* aspects[] = {"aspect1-conjunct", "aspect1-sextile", "aspect1-square", "aspect1-trine",
                           "aspect1-opposite"};
  for (int k = 1; k <= 5; ++k) p.AspectPictures[k] = platform::LoadPictureResource(aspects[k - 1]);
  p.AspectPictures2[1] = platform::LoadPictureResource("aspect1-conjunct-red");
  p.PrintPicture = platform::LoadPictureResource("opposite-arrows");
  step();

  // Pictures of the resource pack, five requests.
  const std::vector<std::string> wheels = {"CRC-chartwheel07.jpg", "CRC-zodiac05.jpg"};
  step();  // the request list is written
  RequestPackResources(wheels);
  step();  // the pack has run
  step();  // the produced names lose their "CRC-"
  takeInto(p.NameWheelPictures, wheels);
  step();

  std::vector<std::string> textures;
  for (int t = 1; t <= 5; ++t) textures.push_back("CRC-Texture-00" + std::to_string(t) + ".jpg");
  RequestPackResources(textures);
  takeInto(p.TexturePictures, textures);

  std::vector<std::string> stars;
  for (int s = 1; s <= 4; ++s) stars.push_back("CRC-Star-00" + std::to_string(s) + ".jpg");
  RequestPackResources(stars);
  takeInto(p.HeadingPictures, stars);
  step();

  const std::vector<std::string> planets = planetPictureNames("CRC-plan", "-64px-01.jpg");
  RequestPackResources(planets);
  takeInto(p.PlanetInfoPictures, planets);
  step();

  const std::vector<std::string> symbols = planetPictureNames("CRC-symb", "-64px.jpg");
  step();  // the names are set
  step();  // the request list is written
  RequestPackResources(symbols);
  takeInto(p.PlanetInfoPictureVars, symbols);
}

void InitProgram(Program& program) {
  AppState& app = program.app;
  auto step = [&program] { IntroProgressStep(program); };

  setTodayTexts(app.date);
  initColorTables(app.colors);
  initAspectDefinitions(app.engine.Aspects);
  initPictureNames(program.pictures);
  step();
  step();
  InitWordTables(app.words, app.people.EditPerson);
  step();

  // The ephemeris range: a pack that cannot run gives no range, so no month
  // counts as available.
  program.ephemeris.range = RequestEphemerisRange() ? readEphemerisRangeFile() : EphemerisRange{};
  program.ephemeris.EphKey = std::string(kEphKey);

  loadStartupPictures(program);

  // The item lists stay in the program folder for view 1 until the exit.
  RequestPackResources({std::string(files::Items)});
  step();

  program.natalTable = loadNatalData(program.app.engine.Coefficients);
  step();
  step();
  step();

  loadF1TipRun(app);
  loadChartWheel(app);
}

}  // namespace jyx
