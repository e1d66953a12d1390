// The word tables: every text exactly as the program shows it, blanks
// included.
#include <array>
#include <cstdio>

#include "calendar/startup/SharedTables.h"

namespace jyx {

namespace {

// Entry i belongs to category i + 1, and the order decides the numbers: InitWordTables copies the
// names to entries 1..10, and categoryCodeRow looks a name up by the same number. The longest,
// "Pleasure Relationships", has 22 characters, so a new name may have up to 28 before a code row
// would cut it.
constexpr std::array<const char*, 10> kCategoryNames = {
    "Energy Self",           "Home Emotions",         "Communication Mind", "Pleasure Relationships",
    "Assertion Action",      "Knowledge Enhancement", "Restriction System", "Unusual Alternative",
    "Ideals Fantasy",        "Complicated Profound"};

// Row k - 1 holds the ten keywords of category k. A row given fewer than ten texts still compiles,
// with null pointers in the places left over, so count the entries after an edit; one too many is
// refused by the compiler.
constexpr std::array<std::array<const char*, 10>, 10> kCategoryKeywords = {{
    {"Energy", "Self", "Strength", "Well-being", "Appearance", "Important", "Male", "Ego", "Determination",
     "Ambition"},
    {"Home", "Emotions", "Mood", "Family", "Mate", "Health", "Female", "Security", "Intuition", "Subconscious"},
    {"Communication", "Mind", "Thinking", "Ideas", "News", "Travel", "Movement", "Friends", "Co-workers",
     "Details"},
    {"Pleasure", "Relationships", "Possessions", "Love", "Romance", "Entertainment", "Shopping", "Money",
     "Valuables", "Beauty"},
    {"Assertion", "Action", "Defense", "Aggression", "Physical", "Sex", "Sports", "Adventure", "Initiative",
     "Spontaneity"},
    {"Knowledge", "Enhancement", "Expansion", "Culture", "Plans", "Expectations", "Gains", "Social",
     "Philosophy", "Sophistication"},
    {"Restriction", "System", "Organization", "Structure", "Order", "Laws", "Responsibility", "Work",
     "Management", "Authority"},
    {"Unusual", "Alternative", "Unconventional", "Sudden", "Change", "Original", "New", "Innovation",
     "Improvement", "Independence"},
    {"Ideals", "Hopes", "Fantasy", "Imagination", "Creativity", "Art", "Fashion", "Vision", "Esoteric",
     "Spirituality"},
    {"Complicated", "Profound", "Hidden", "Elimination", "Replacement", "Research", "Radical", "Mystery",
     "Occult", "Transformation"},
}};

// Row k - 1 holds the 28 items of category k, to be counted after an edit like the keywords. A
// text alone does not tell its place: "Fashion" is item 9 of category 4 here and also keyword 7 of
// category 9.
constexpr std::array<std::array<const char*, 28>, 10> kCategoryItems = {{
    {"Active", "Expression", "Face", "Body", "Vitality", "Heart", "Center", "Attraction", "Awareness",
     "Conscious", "Rational", "Pride", "Radiance", "Generosity", "Joy", "Positive", "Confidence", "Dignity",
     "Honour", "Success", "Pomp", "Quality", "Splendour", "Superior", "Dominant", "Willpower", "Attaining",
     "Leadership"},
    {"Feelings", "Impression", "Caring", "Concern", "Affection", "Comfort", "Mate", "Domestic", "Property",
     "Privacy", "Protection", "Skin Hair", "Clothing", "Food Liquid", "Relatives", "Pets", "Children", "Mother",
     "Feminine", "Passive", "Childhood", "Dreams", "Past events", "Sentimental", "Sensitive", "Empathy",
     "Compassion", "Sympathy"},
    {"Listening", "Reading", "Talking", "Meeting", "Planning", "Writing", "Learning", "Information",
     "Newspapers", "Radio", "Television", "Email", "Internet", "Multimedia", "Literature", "Magazines", "Books",
     "Library", "Education", "Courses", "Teaching", "Transport", "Busy Activity", "Analysis", "Understanding",
     "Intellectual", "Intricate", "Hand work"},
    {"Fun", "Humor", "Playing", "Hobbies", "Crafts", "Leisure", "Vacation", "Music", "Fashion", "Jewelry",
     "Creative", "Decor", "Art", "Concerts", "Dating", "Desire", "Passion", "Sensual", "Erotic", "Lover",
     "Flirting", "Movies", "Shows", "Clubs", "Dining", "Drinking", "Parties", "Dancing"},
    {"Quick", "Simple", "Efficient", "Athletic", "Muscles", "Masculine", "Blood", "Exercise", "Testing",
     "Competition", "Adrenaline", "Pioneering", "Brave", "Bold", "Demanding", "Daring", "Resistant", "Pushy",
     "Commanding", "Forceful", "Fighting", "Hard", "Rough", "Metal", "Sharp", "Instruments", "Tools",
     "Machinery"},
    {"Enthusiasm", "Optimism", "Expectation", "Opportunity", "Project", "Exploration", "Growth", "Development",
     "Benefit", "Reward", "Prosperity", "Achievement", "Advancement", "Joviality", "Liberal views",
     "Higher Ideas", "Theories", "Institutions", "Society", "Justice", "Culture", "Guidance", "Charity",
     "Recognition", "Greatness", "Prestige", "Luxury", "Elite"},
    {"Focus", "Commitment", "Contract", "Rules", "Police", "Government", "Taxes", "Guidelines", "Customs",
     "Tradition", "Experience", "Wisdom", "Conventional", "Conservative", "Serious", "Careful", "Cautious",
     "Prudent", "Frugal", "Practical", "Control", "Reserved", "Patient", "Limits", "Structure", "Framework",
     "Bones", "Teeth"},
    {"Different", "Individual", "Outstanding", "Inventive", "Experiment", "Eccentric", "Freedom", "Conference",
     "Committee", "Humanitarian", "Democratic", "Political", "Activism", "Dissent", "Progress", "Reform",
     "Hi-Tech", "Science", "Electricity", "Electronics", "Nerves", "Solvane", "Surprise", "Discovery",
     "Revelation", "Metaphysics", "Paranormal", "Astrology"},
    {"Imaginary", "Inspiration", "Fiction", "Abstract", "Arts", "Design", "Makeup", "Belief", "Faith",
     "Religion", "Ritual", "Ceremony", "Mystical", "Myths", "Escapism", "DayDreaming", "Intoxication",
     "Indulgence", "Speculation", "Euphoria", "Nirvana", "Clairvoyance", "Psychic", "Telepathy", "Pineal Gland",
     "Chakras", "Meditation", "Sanctuary"},
    {"Deep", "Unknown", "Underground", "Covert", "Isolation", "Seclusion", "Endings", "Psychology",
     "Investigation", "Introspection", "Obsession", "Regeneration", "Purification", "Purging", "Enigma",
     "Treasure", "Gambling", "Taboo", "Bizarre", "Bdsm", "Genitalia", "Phenomenon", "Dark Ideas",
     "Manipulation", "Revenge", "Underworld", "Supernatural", "Spirits"},
}};

// Planets are known by their place in this list, so Sun is 1 and Pluto is 10 once the table is
// filled.
constexpr std::array<const char*, 10> kPlanetNames = {"Sun",     "Moon",   "Mercury", "Venus",   "Mars",
                                                      "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};
// Must keep the order of kPlanetNames, so that one number gives the same planet in both spellings.
constexpr std::array<const char*, 10> kPlanetNamesUpper = {"SUN",     "MOON",   "MERCURY", "VENUS",   "MARS",
                                                           "JUPITER", "SATURN", "URANUS",  "NEPTUNE", "PLUTO"};
// Zodiac order from Aries, which makes ARIES 1 and PISCES 12 in the filled table.
constexpr std::array<const char*, 12> kSignNames = {"ARIES", "TAURUS",      "GEMINI",    "CANCER",
                                                    "LEO",   "VIRGO",       "LIBRA",     "SCORPIO",
                                                    "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};
// The week starts on Sunday and the filled table counts from 1, so Sunday is 1 and Saturday 7. A
// weekday counted from 0, as in the C library's tm_wday, needs 1 added first.
constexpr std::array<const char*, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
// Read in two ways: monthName takes it directly with month - 1, while InitWordTables copies it to
// entries 1..12. Both give "March" for 3.
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",
                                                     "May",     "June",     "July",      "August",
                                                     "September", "October", "November", "December"};
// Same order as kMonthNames, so one month number serves the long and the short form.
constexpr std::array<const char*, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Ordered by the angle of the aspect: 0, 60, 90, 120 and 180 degrees.
constexpr std::array<const char*, 5> kAspectNamesUpper2 = {"CONJUNCT", "SEXTILE", "SQUARE", "TRINE",
                                                           "OPPOSITE"};
// The order is not a scale from good to bad: entry 2 is slightly favorable, 3 challenging and 4
// favorable again. Sorting the texts would change what each number shows.
constexpr std::array<const char*, 5> kAspectGroupHeadings = {
    "Most Favorable, Easiest, Harmonious with:", "Slightly Favorable with:", "Challenging, Difficult with:",
    "Favorable, Easy with:", "Most Challenging, Intense with:"};

// Captions are picked by number, counted from 1. Some texts occur twice, "Exit" as 1 and 7 and
// "Options" as 6 and 16, so a change to one leaves the other as it was. The blanks around texts
// such as 13 to 15, 25 and 26 are part of what is shown.
constexpr std::array<const char*, 28> kView1Captions = {
    "Exit",          "Menu",          "Name",          "Basic",
    "Help",          "Options",       "Exit",          "Quad",
    "Year",          "Long Term",     "Method",        "Main",
    "     Directions", "     Progressions", "     Transits", "Options",
    "Hold Texture",  "Change Texture", "Minimize",     "Show Tips",
    "Background",    "Cat",           "Item",          "Category:  ",
    "  Full View  ", "  Compact View  ", "Search",     "More"};

// Numbered apart from view 1's captions: "Exit" is 10 here. "Astro" stands twice, as 9 and 22. A
// new caption belongs at the end, since one put in between would move the number of each that
// follows.
constexpr std::array<const char*, 22> kView2Captions = {
    "New",      "Full Moon", "Back",       "Next",      "File",      "Name",
    "Help",     "Main",      "Astro",      "Exit",      "Moon Asp",  "2+ Aspects",
    "Long Term", "Wheel",    "Basic Items View", "Basic Items Astro View", "Zodiac", "Planets",
    "Aspects",  "Active",    "Basic",      "Astro"};

// The three leading blanks belong to the button texts, while entries 7 to 11 have none. The two
// wordings for showing astro data are entries 4 and 12, and the one for hiding it is 13.
constexpr std::array<const char*, 13> kNameCaptions = {
    "   New Name", "   Edit Name", "   Delete Name", "   Show Astro Data", "   Cancel",
    "   OK",       "Noon",         "Midnt",          "Birth Location:",    "40N00  75W00  TZ:5",
    "NAME",        "   Show Astro Data 2", "   Hide Astro Data"};

// Entry 3 is a whole sentence; its double blank after "only," and its final blank are kept as
// shown.
constexpr std::array<const char*, 3> kChartWords = {
    "Natal", "Items",
    "Move mouse cursor here to auto-track days for these items only,  then move cursor over calendar. "};

// Unlike the other lists this one is copied without a shift, so "Progressions" is entry 3 of the
// filled table, not 4.
constexpr std::array<const char*, 4> kLTHeadings = {"Long Term Influences in", "Long Term Influences",
                                                    "Outer Planet Transits", "Progressions"};
// Filled from entry 1 like the other tables, so the transits heading is 1 and the progressions
// heading 2, although kLTHeadings starts at 0.
constexpr std::array<const char*, 2> kLTHeadings2 = {"Long Term Influences:  Monthly Transits",
                                                     "Long Term Influences:  Monthly Progressions"};

// Fills entries 1..N of a table from a list.
template <size_t N, size_t M>
void fillFrom1(std::array<std::string, M>& table, const std::array<const char*, N>& texts) {
  // The last text goes to index N, so the table needs at least N + 1 places: twelve month names
  // need thirteen. With equal sizes the loop would write one past the end.
  static_assert(N < M, "the table must hold entries 1..N");
  // Entry 0 is not touched and keeps whatever it held.
  for (size_t i = 0; i < N; ++i) table[i + 1] = texts[i];
}

// A category row: the name in 28 columns, the ten codes TTNN each followed by
// a blank (moving planet TT = 01..10, natal planet NN = the category), "-".
std::string categoryCodeRow(int category) {
  // The category must be 1..10, as the index is not checked here; the caller's loop keeps to that
  // range.
  std::string row = kCategoryNames[category - 1];
  // Padding makes the codes start at the same offset in each row. The 22 characters of category 4
  // get six blanks; without them the codes would shift with the length of the name.
  row.resize(28, ' ');
  for (int tt = 1; tt <= 10; ++tt) {
    // Four digits, a blank and the closing zero take six of the eight bytes.
    char code[8];
    std::snprintf(code, sizeof code, "%02d%02d ", tt, category);
    // Each code takes five characters, so the code of planet tt starts at offset 28 + 5 * (tt -
    // 1). For category 4 the third code, "0304 ", starts at 38.
    row += code;
  }
  // The dash lands at offset 78, after 28 columns of name and 50 of codes, so a row is 79
  // characters long.
  row += "-";
  return row;
}

}  // namespace

// A month outside 1..12 gives an empty view instead of reading past the table. The view points
// into a string literal, so it stays valid for the whole run.
std::string_view monthName(int month) {
  if (month < 1 || month > 12) return {};
  return kMonthNames[month - 1];
}

// The DST text goes in as it comes, neither trimmed nor checked: "1" gives "The DST value of 1
// appears to be correct." Each line ends with CR LF, the last one too.
std::string dstNoteMessage(std::string_view dst) {
  std::string m = "The DST value of ";
  m += dst;
  m += " appears to be correct.\r\n";
  m += "Click on Cancel if no change is desired.\r\n";
  m += "To change DST, click OK and click again on Change.\r\n";
  return m;
}

// Moves the zero-based lists into tables counted from 1, apart from LTHeadings. Of the person only
// DST is used, and it is worked into message 5 during the call, so a later change of DST does not
// reach that text until it is built again.
void InitWordTables(WordTables& w, const PersonRecord& editPerson) {
  fillFrom1(w.CategoryNames, kCategoryNames);
  for (int k = 1; k <= 10; ++k) {
    w.CategoryCodeRows[k] = categoryCodeRow(k);
    // Both numbers shift by one: keyword 6 of category 4 comes from [3][5], "Entertainment".
    for (int n = 1; n <= 10; ++n) w.CategoryKeywords[k][n] = kCategoryKeywords[k - 1][n - 1];
    // The same shift for the items: item 17 of category 8 comes from [7][16], "Hi-Tech".
    for (int n = 1; n <= 28; ++n) w.CategoryItems[k][n] = kCategoryItems[k - 1][n - 1];
  }
  fillFrom1(w.PlanetNames, kPlanetNames);
  fillFrom1(w.PlanetNamesUpper, kPlanetNamesUpper);
  fillFrom1(w.SignNames, kSignNames);
  fillFrom1(w.WeekdayNames, kWeekdayNames);
  fillFrom1(w.MonthNames, kMonthNames);
  fillFrom1(w.MonthAbbreviations, kMonthAbbreviations);
  fillFrom1(w.AspectNamesUpper2, kAspectNamesUpper2);
  fillFrom1(w.AspectGroupHeadings, kAspectGroupHeadings);
  fillFrom1(w.View1Captions, kView1Captions);
  fillFrom1(w.View2Captions, kView2Captions);
  fillFrom1(w.NameCaptions, kNameCaptions);
  fillFrom1(w.ChartWords, kChartWords);
  for (size_t i = 0; i < kLTHeadings.size(); ++i) w.LTHeadings[i] = kLTHeadings[i];  // from entry 0
  fillFrom1(w.LTHeadings2, kLTHeadings2);
  w.ColorWordRed = "red";
  w.ColorWordGreen = "green";
  w.ColorWordMixed = "neutral or mixed";
  // Titles and messages are numbered separately; here title 1 and message 5 are set.
  w.MessageTitles[1] = "Note:";
  w.Messages[5] = dstNoteMessage(editPerson.DST);
}

}  // namespace jyx
