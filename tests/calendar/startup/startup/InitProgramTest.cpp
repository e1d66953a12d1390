// The start-up initialiser against the built packs, the picture tables and
// the fetchers of the chosen styles.
#include <gtest/gtest.h>

#include <cerrno>

#include "StartupFixture.h"
#include "calendar/startup/InitProgram.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/PictureTables.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "support/PlacesInTheWay.h"

using startuptest::fileNames;
using startuptest::makeProgram;
using startuptest::ProgramFolder;

namespace {
void expectSize(const QImage& picture, int width, int height) {
  EXPECT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), width);
  EXPECT_EQ(picture.height(), height);
}
}  // namespace

TEST(PictureNames, TablesAsTheFetchersAskForThem) {
  jyx::PictureTables p;
  jyx::initPictureNames(p);
  EXPECT_EQ(p.WheelPictureNames[1], "CW07.jpg");
  EXPECT_EQ(p.WheelPictureNames[5], "CW15.jpg");
  EXPECT_EQ(p.WheelPictureNames[6], "CW12.jpg");
  EXPECT_EQ(p.WheelPictureNames[7], "");
  EXPECT_EQ(p.ZodiacPictureNames[8], "ZC08.gif");
  EXPECT_EQ(p.PlanetGlyphNames[1][1], "PG01-01-15x.gif");
  EXPECT_EQ(p.PlanetGlyphNames[2][10], "PG02-10-17x.gif");
  EXPECT_EQ(p.PlanetGlyphNames[5][3], "PG05-03-15x.bmp");
  EXPECT_EQ(p.AspectGlyphNames[5], "AG01-05-15x.bmp");
  EXPECT_EQ(p.SignGlyphNames[12], "SG01-12-15x.bmp");
  const int sizes[] = {0, 15, 17, 13, 13, 15};
  for (int style = 0; style <= 5; ++style) EXPECT_EQ(jyx::planetGlyphSize(p, style), sizes[style]) << style;
  EXPECT_EQ(jyx::planetPictureNames("CRC-plan", "-64px-01.jpg")[9], "CRC-plan10-pluto-64px-01.jpg");
}

TEST(InitProgram, FillsTablesPicturesRangeAndSwitchesFromThePacks) {
  ProgramFolder folder(true);
  auto program = makeProgram();
  jyx::Program& p = *program;
  p.app.view.StartupPhase = 1;
  p.app.prefs.AstroViewOn = 1;  // Pref.qzv's value counts for nothing without ChartWheel.qzv
  jyx::InitProgram(p);

  EXPECT_EQ(p.intro.IntroProgressCount, jyx::kInitProgramSteps);
  const platform::DateParts today = platform::Today();
  EXPECT_EQ(p.app.date.TodayMonthText, std::to_string(today.month));
  EXPECT_EQ(p.app.date.TodayYearText, std::to_string(today.year));
  EXPECT_EQ(p.app.words.CategoryNames[3], "Communication Mind");
  EXPECT_EQ(p.app.engine.Aspects.AspectAngles[5], 18000);
  EXPECT_NE(p.app.colors.RatingColors[1], 0);
  EXPECT_TRUE(p.app.engine.Coefficients.loaded);

  // The range as the ephemeris pack wrote it.
  const jyx::EphemerisRange& r = p.ephemeris.range;
  EXPECT_GE(r.FirstYear, 1900);
  EXPECT_TRUE(r.FirstMonth >= 1 && r.FirstMonth <= 12 && r.LastMonth >= 1 && r.LastMonth <= 12);
  EXPECT_GT(r.LastYear, r.FirstYear);
  EXPECT_EQ(r.LastYear, jyx::readEphemerisRangeFile().LastYear);
  EXPECT_EQ(p.ephemeris.EphKey, "VTHB8MXRN3PDCY614970");

  const jyx::PictureTables& pic = p.pictures;
  expectSize(pic.View1Picture6, 351, 21);
  expectSize(pic.View1Picture5, 61, 21);
  expectSize(pic.View2Picture2, 351, 21);
  expectSize(pic.View1Picture4, 165, 22);
  expectSize(pic.View2Picture1, 37, 18);
  expectSize(pic.AgendaIconPicture, 29, 14);
  expectSize(pic.View2Picture3, 105, 63);
  expectSize(pic.HeadingPicture3, 322, 4);
  for (int planet = 1; planet <= 10; ++planet) {
    SCOPED_TRACE(planet);
    expectSize(pic.PlanetSymbolPictures[planet], 21, 21);
    expectSize(pic.PlanetSymbolPictures2[planet], 21, 19);
    EXPECT_FALSE(pic.PlanetInfoPictures[planet].isNull());
    EXPECT_FALSE(pic.PlanetInfoPictureVars[planet].isNull());
  }
  expectSize(pic.AspectPictures[4], 21, 19);
  expectSize(pic.AspectPictures2[1], 21, 19);
  expectSize(pic.PrintPicture, 16, 16);
  expectSize(pic.NameWheelPictures[2], 228, 182);
  EXPECT_TRUE(pic.NameWheelPictures[3].isNull());
  for (int t = 1; t <= 5; ++t) expectSize(pic.TexturePictures[t], 256, 256);
  for (int s = 1; s <= 4; ++s) expectSize(pic.HeadingPictures[s], 256, 128);

  // Every produced and scratch file is gone again; the item lists, the range
  // and the switch files stay.
  EXPECT_EQ(fileNames(folder.path()),
            (std::vector<std::string>{"ChartWheel.qzv", "CheckMain.qzv", "Eph-Range-Extract.qzv", "Eph-Range.qzv",
                                      "F1tipRun.qzv", "Items.qzv", "JyxEph", "JyxRes", "ResSel.qzv"}));
  EXPECT_EQ(folder.read("ResSel.qzv"), "\r\n");
  EXPECT_EQ(folder.read("F1tipRun.qzv"), "0000000000\r\n");
  EXPECT_EQ(folder.read("ChartWheel.qzv"), " 0 \r\n");
  EXPECT_EQ(p.app.tips.F1TipShown[1], 0);
  EXPECT_EQ(p.app.tips.F1TipFlags[1], 1);
  EXPECT_EQ(p.app.prefs.AstroViewOn, 0);
  EXPECT_GT(platform::FileLength(folder.file("Items.qzv")), 0);
}

TEST(InitProgram, WithoutPacksOrOutsideTheStartUpPhase) {
  ProgramFolder folder(false);
  folder.write("F1tipRun.qzv", "1000000000\r\n");
  folder.write("ChartWheel.qzv", " 1 \r\n");
  auto program = makeProgram();
  jyx::InitProgram(*program);  // StartupPhase 0: no step counts

  EXPECT_EQ(program->intro.IntroProgressCount, 0);
  EXPECT_EQ(program->ephemeris.range.FirstYear, 0);  // no pack, no month available
  EXPECT_EQ(program->ephemeris.range.LastYear, 0);
  EXPECT_FALSE(program->pictures.View1Picture6.isNull());  // own pictures still load
  EXPECT_TRUE(program->pictures.TexturePictures[1].isNull());
  EXPECT_EQ(program->app.tips.F1TipShown[1], 1);
  EXPECT_EQ(program->app.tips.HoverArea, 1);
  EXPECT_EQ(program->app.prefs.AstroViewOn, 1);
  EXPECT_TRUE(program->app.engine.Coefficients.loaded);  // the calendar's own resource
  EXPECT_FALSE(std::filesystem::exists(folder.file("tmp")));
  EXPECT_FALSE(std::filesystem::exists(folder.file("ED-Natal-Coded.qzv")));
}

TEST(Fetchers, PicturesOfTheChosenStylesAndNothingForStylesSwitchedOff) {
  ProgramFolder folder(true);
  jyx::PictureTables p;
  jyx::initPictureNames(p);
  jyx::Preferences prefs;
  auto fetchStyles = [&](int wheel, int zodiac, int glyphs) {
    prefs.WheelStyle = wheel;
    prefs.ZodiacStyle = zodiac;
    prefs.PlanetGlyphStyle = glyphs;
    jyx::FetchWheelPicture(prefs, p);
    jyx::FetchZodiacPicture(prefs, p);
    jyx::FetchPlanetPictures(prefs, p);
  };
  fetchStyles(6, 8, 3);
  expectSize(p.WheelPicture, 245, 243);
  expectSize(p.ZodiacPicture, 245, 243);
  for (int planet = 1; planet <= 10; ++planet) expectSize(p.PlanetGlyphPictures[planet], 13, 13);
  EXPECT_EQ(fileNames(folder.path()),
            (std::vector<std::string>{"CheckMain.qzv", "JyxEph", "JyxRes", "ResSel.qzv"}));

  fetchStyles(1, 1, 2);
  expectSize(p.PlanetGlyphPictures[10], 17, 17);

  // Zodiac and glyphs off, a damaged wheel style: the pictures are emptied
  // and the pack is not asked.
  std::filesystem::remove(folder.file("ResSel.qzv"));
  fetchStyles(9, 0, 0);
  EXPECT_TRUE(p.WheelPicture.isNull());
  EXPECT_TRUE(p.ZodiacPicture.isNull());
  EXPECT_TRUE(p.PlanetGlyphPictures[1].isNull());
  EXPECT_FALSE(std::filesystem::exists(folder.file("ResSel.qzv")));
}

// Something other than a file where the scratch file of the calendar's own
// pictures goes (a pipe, a socket, a folder with a file of the user's in
// it): every own picture is loaded all the same, as where the scratch file
// can be made, from the bytes the calendar carries, and what stands there
// is left as it stands.
TEST(InitProgram, TheOwnPicturesLoadWhateverStandsWhereTheirScratchFileGoes) {
  using testsupport::PlaceKind;
  constexpr QImage jyx::PictureTables::*kOwn[] = {
      &jyx::PictureTables::View1Picture6, &jyx::PictureTables::View1Picture5, &jyx::PictureTables::View2Picture2,
      &jyx::PictureTables::View1Picture4, &jyx::PictureTables::View2Picture1, &jyx::PictureTables::View1Picture2,
      &jyx::PictureTables::View1Picture3, &jyx::PictureTables::AgendaIconPicture, &jyx::PictureTables::View2Picture3,
      &jyx::PictureTables::HeadingPicture2, &jyx::PictureTables::HeadingPicture3};
  std::vector<QImage> plain;
  {
    ProgramFolder folder(false);
    auto program = makeProgram();
    jyx::InitProgram(*program);
    for (auto holder : kOwn) plain.push_back(program->pictures.*holder);
  }
  for (const QImage& picture : plain) ASSERT_FALSE(picture.isNull());
  for (const PlaceKind kind : {PlaceKind::Pipe, PlaceKind::Socket, PlaceKind::Folder}) {
    SCOPED_TRACE(testsupport::PlaceWords(kind));
    ProgramFolder folder(false);
    ASSERT_TRUE(testsupport::MakePlace(kind, folder.file("tmp")));
    auto program = makeProgram();
    jyx::InitProgram(*program);
    for (size_t i = 0; i < std::size(kOwn); ++i) EXPECT_TRUE(program->pictures.*kOwn[i] == plain[i]) << i;
    EXPECT_TRUE(testsupport::PlaceStands(kind, folder.file("tmp")));
  }
}

// Something other than a file where the natal data table's scratch copy
// goes (a pipe, a socket, a folder): the table is not loaded, so no chart
// is computed for anyone (never one of planets at 0 degrees) and nothing is
// rated; what stands there is left as it stands; the start's message names
// the place and the cause. The other ways the table can fail have words of
// their own.
TEST(InitProgram, ANatalTableThatCannotBeLoadedIsNamedAndNoChartIsComputed) {
  using testsupport::PlaceKind;
  for (const PlaceKind kind : {PlaceKind::Pipe, PlaceKind::Socket, PlaceKind::Folder}) {
    const std::string what = testsupport::PlaceWords(kind);
    SCOPED_TRACE(what);
    ProgramFolder folder(false);
    ASSERT_TRUE(testsupport::MakePlace(kind, folder.file("ED-Natal-Coded.qzv")));
    auto program = makeProgram();
    jyx::InitProgram(*program);
    EXPECT_FALSE(program->app.engine.Coefficients.loaded);
    EXPECT_TRUE(testsupport::PlaceStands(kind, folder.file("ED-Natal-Coded.qzv")));
    EXPECT_EQ(jyx::NatalTableProblemMessage(program->natalTable),
              "The birth charts cannot be computed: the table of the planets' orbits could not be written to "
              "ED-Natal-Coded.qzv in the program folder, from where the calendar reads it (" + what +
                  " of that name stands in its place). It is left as it stands. The calendar is shown without "
                  "ratings.");

    jyx::AppState& app = program->app;
    app.people.CurrentPerson.Name = "Ann Lee";
    app.people.CurrentPerson.Year = "1977";
    app.people.CurrentPerson.Monthnumber = "5";
    app.people.CurrentPerson.Day = "3";
    app.people.CurrentPerson.Country = "> No Country";
    app.engine.NatalPositions.fill(99);
    jyx::ComputeNatalPositions(app);
    EXPECT_EQ(app.engine.NatalUsable, 0);
    EXPECT_EQ(app.engine.NatalFault, jyx::BirthDataFault::None);  // nothing of the person's
    for (int p = 1; p <= 11; ++p) EXPECT_EQ(app.engine.NatalPositions[p], 0.0f) << p;
  }

  ProgramFolder folder(false);
  auto program = makeProgram();
  jyx::InitProgram(*program);
  EXPECT_TRUE(program->app.engine.Coefficients.loaded);
  EXPECT_EQ(jyx::NatalTableProblemMessage(program->natalTable), std::nullopt);
  using Step = jyx::NatalTableLoad::Step;
  EXPECT_EQ(jyx::NatalTableProblemMessage({Step::NotRead}),
            "The birth charts cannot be computed: the table of the planets' orbits was written to ED-Natal-Coded.qzv "
            "in the program folder but could not be read back from there. The calendar is shown without ratings.");
  EXPECT_EQ(jyx::NatalTableProblemMessage({Step::Refused, 0, jyx::CoefficientLoad::Short}),
            "The birth charts cannot be computed: the table of the planets' orbits that the calendar carries is "
            "damaged. The calendar is shown without ratings.");
  // Any other cause the store tells with the files that could not be saved.
  EXPECT_EQ(jyx::NatalTableProblemMessage({Step::NotWritten, ENOSPC}),
            "The birth charts cannot be computed: the table of the planets' orbits could not be written to "
            "ED-Natal-Coded.qzv in the program folder, from where the calendar reads it. The calendar is shown "
            "without ratings.");
}
