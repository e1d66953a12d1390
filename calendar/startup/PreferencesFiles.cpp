// Pref.qzv (the 21 preference values) and TipCheckCalSmall.qzv (the tip
// switch and the 50 per-tip flags).
#include <limits>

#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using namespace storedetail;
using platform::LineReader;
using platform::LineWriter;

namespace {

// One line of Pref.qzv: a number, or a text for lines 9 and 11. A number
// with a range takes only a value within it.
struct PrefLine {
  // Exactly one of the two member pointers is set per line, and loading and saving branch on text
  // to choose between them.
  int Preferences::*number = nullptr;
  std::string Preferences::*text = nullptr;
  int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
};

constexpr PrefLine num(int Preferences::*m) { return {m, nullptr}; }
constexpr PrefLine num(int Preferences::*m, int lo, int hi) { return {m, nullptr, lo, hi}; }
constexpr PrefLine txt(std::string Preferences::*m) { return {nullptr, m}; }

// The order of this table is the line order of the file, for reading and writing alike. Moving or
// inserting an entry would make existing files load into the wrong fields.
const PrefLine kPrefLines[21] = {
    num(&Preferences::StartView),        num(&Preferences::View2Active),
    num(&Preferences::ViewMode),         num(&Preferences::View2HoverDetail),
    num(&Preferences::MoonAspectsOn),    num(&Preferences::TwoPlusAspectsOnly),
    num(&Preferences::PrefLine7),        num(&Preferences::FixedTextureOn),
    txt(&Preferences::SavedTexture),     num(&Preferences::MaximizeMainWindow),
    txt(&Preferences::PrefLine11),       num(&Preferences::AstroViewOn, 0, 1),
    num(&Preferences::LongTermView),     num(&Preferences::WheelStyle),
    num(&Preferences::ZodiacStyle),      num(&Preferences::ActivePlanetsOnly),
    num(&Preferences::PlanetGlyphStyle), num(&Preferences::CatSelHeadPlain),
    num(&Preferences::AspectStyle),      num(&Preferences::NamesListShown),
    num(&Preferences::NamePictureShown)};

// A file that ends early, or has no lines, leaves the remaining preferences at the values they
// held before the call.
void loadPrefFile(Preferences& prefs) {
  LineReader in = LineReader::FromFile(platform::DataPath(files::Pref));
  for (const PrefLine& line : kPrefLines) {
    if (line.text) {
      if (!in.readItem(prefs.*line.text)) return;
    } else if (readWholeNumber(in, prefs.*line.number, line.lo, line.hi) == NumberRead::End) {
      return;  // a value that is no number is skipped and keeps its value
    }
  }
}

void loadTipFile(TipState& tips) {
  LineReader in = LineReader::FromFile(platform::DataPath(files::TipCheckCalSmall));
  if (readWholeNumber(in, tips.TipsOn) != NumberRead::Ok) {
    // Missing, empty or unreadable: tips on, nothing ticked.
    tips.TipsOn = 1;
    for (int n = 1; n <= 50; ++n) tips.TipChecked[n] = 0;
    return;
  }
  // Stops at the first flag that does not read as a number; that one and those after it keep their
  // held values.
  for (int n = 1; n <= 50; ++n)
    if (readWholeNumber(in, tips.TipChecked[n]) != NumberRead::Ok) return;
}

}  // namespace

// Picks the texture one before the saved one, wrapping from 1 to 5. "Texture-004" gives 3 and
// "Texture-003", while "Texture-001" gives 0 and so becomes 5. As SavePreferences stores the
// derived name, each load after a save moves one texture further back.
void deriveTexture(const std::string& savedTexture, BackgroundState& bg) {
  std::string name = savedTexture;
  std::string trimmed = platform::Trim(savedTexture);
  // An unset name counts as texture 1, which the step back below turns into 5.
  if (trimmed.empty() || trimmed == "0") name = "Texture-001";
  std::string lastThree = name.size() > 3 ? name.substr(name.size() - 3) : name;
  // A number no int holds ("9e9") reads as none.
  int n = platform::CIntIfHeld(platform::Val(lastThree)).value_or(0) - 1;
  if (n < 1) n = 5;
  bg.BackgroundTexture = n;
  // The zeros pad the number to three digits: 9 gives "Texture-009" and 10 gives "Texture-010".
  bg.TextureName = (n < 10 ? "Texture-00" : "Texture-0") + std::to_string(n);
}

// The preference file comes first, because deriveTexture works from the SavedTexture it fills.
void LoadPreferences(AppState& app) {
  loadPrefFile(app.prefs);
  deriveTexture(app.prefs.SavedTexture, app.background);
  loadTipFile(app.tips);
}

// Writes the switch first and then flags 1 to 50, the order loadTipFile reads them in.
void saveTipCheckFile(const AppState& app) {
  LineWriter out;
  out.number(app.tips.TipsOn);
  for (int n = 1; n <= 50; ++n) out.number(app.tips.TipChecked[n]);
  writeFile(files::TipCheckCalSmall, out);
}

void SavePreferences(AppState& app) {
  // Has to precede the loop, which writes SavedTexture as one of the text lines.
  app.prefs.SavedTexture = app.background.TextureName;
  LineWriter out;
  for (const PrefLine& line : kPrefLines) {
    if (line.text)
      out.text(app.prefs.*line.text);
    else
      out.number(app.prefs.*line.number);
  }
  writeFile(files::Pref, out);
  saveTipCheckFile(app);
}

}  // namespace jyx
