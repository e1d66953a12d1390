/*
 * Builds the country, state and city tables from the ISO 3166 lists, a tab-separated gazetteer and
 * the tz database, and renders them as the text of the resource files. ExtractCityTimezones makes
 * the gazetteer from JSON; BuildPlaceModel reads it, joins it with the fixed tables and fills a
 * PlaceModel; RenderPlaceFiles turns that model into file contents and relies on the names and
 * zones it has settled. Gaps that would spoil a table end the build with an error text, while a
 * dropped or substituted city just leaves a note in the model.
 */
#include "tools/places/PlaceData.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "calendar/birthdata/CountryCodeRules.h"
#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"
#include "tools/places/AsciiFold.h"
#include "tools/places/FixedTables.h"
#include "tools/tzfile/TzFile.h"

namespace places {

namespace {

using platform::Trim;
using platform::UpperCase;

// Text that is already n or longer comes back uncut, so an overlong field pushes the later columns
// to the right.
std::string PadLeft(std::string s, size_t n) {
  if (s.size() < n) s.insert(0, n - s.size(), ' ');
  return s;
}

// Empty fields are kept, so a line with n tabs always gives n + 1 fields: "a\t\tb" gives "a", ""
// and "b". The field count and the fixed column numbers in BuildPlaceModel depend on that.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return out;
}

// Nothing is returned when the file cannot be opened or holds no JSON object. An object without
// the key gives an empty list instead, so that case shows up later, as a country without a code.
std::optional<QJsonArray> ReadJsonList(const std::filesystem::path& p, const char* key) {
  QFile f(QString::fromStdString(p.string()));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
  if (!doc.isObject()) return std::nullopt;
  return doc.object().value(key).toArray();
}

// A missing or non-string value becomes an empty string.
std::string Str(const QJsonValue& v) { return v.toString().toStdString(); }

// A gazetteer name as the lists hold it: ASCII capitals, text after a comma
// dropped, single blanks, at most 25 characters (cut at a word end).
std::optional<std::string> ListName(const std::string& city, const std::string& cityAscii) {
  // The local spelling is tried first; the gazetteer's own ASCII spelling serves when that has a
  // character FoldToAscii cannot turn.
  std::optional<std::string> folded = FoldToAscii(city);
  if (!folded) folded = FoldToAscii(cityAscii);
  if (!folded) return std::nullopt;
  std::string s = *folded;
  if (size_t comma = s.find(','); comma != std::string::npos) s.resize(comma);
  std::string out;
  for (char c : s) {
    if (c == '\t') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  out = UpperCase(Trim(out));
  if (out.size() > 25) {
    // The search starts at index 25, so a blank just after the 25th character counts and the words
    // before it stay whole. "SAN FERNANDO DEL VALLE DE CATAMARCA" has a blank at index 25 and
    // becomes "SAN FERNANDO DEL VALLE DE". A single longer word is cut at 25.
    size_t blank = out.rfind(' ', 25);
    out = Trim(out.substr(0, blank == std::string::npos || blank == 0 ? 25 : blank));
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// zone.tab coordinates: +DDMM[SS]+DDDMM[SS].
bool ParseIsoCoordinates(const std::string& s, double& lat, double& lng) {
  // The search starts at 1 to pass over the sign of the latitude; the next sign opens the
  // longitude.
  size_t second = s.find_first_of("+-", 1);
  if (second == std::string::npos) return false;
  // The sign is applied to the finished sum, so minutes and seconds count away from zero in both
  // hemispheres. "+404251-0740023" gives 40 + 42/60 + 51/3600 = 40.714 and -(74 + 0/60 + 23/3600)
  // = -74.006. Seconds are read when digits follow the minutes.
  auto part = [](const std::string& t, int degDigits) {
    double sign = t[0] == '-' ? -1 : 1;
    std::string d = t.substr(1);
    double deg = std::stod(d.substr(0, degDigits));
    double min = std::stod(d.substr(degDigits, 2));
    double sec = d.size() > size_t(degDigits + 2) ? std::stod(d.substr(degDigits + 2, 2)) : 0;
    return sign * (deg + min / 60 + sec / 3600);
  };
  lat = part(s.substr(0, second), 2);
  lng = part(s.substr(second), 3);
  return true;
}

std::string ZoneCityName(const std::string& zone) {
  for (const auto& z : ZoneLocationNames())
    if (z.name == zone) return z.code;
  // The part after the last slash is used, so "America/Argentina/Buenos_Aires" gives "Buenos
  // Aires". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole zone name is
  // kept.
  std::string last = zone.substr(zone.rfind('/') + 1);
  std::replace(last.begin(), last.end(), '_', ' ');
  return last;
}

// Loads a zone at its first request and keeps the outcome, a failed load included, so that a
// missing zone is not tried again for each of its cities. The pointers handed out stay valid while
// the cache lives, because later insertions do not move the elements of a std::map.
class ZoneCache {
 public:
  explicit ZoneCache(std::filesystem::path root) : root_(std::move(root)) {}
  const tzfile::TzFile* get(const std::string& zone) {
    auto it = zones_.find(zone);
    if (it == zones_.end()) it = zones_.emplace(zone, tzfile::TzFile::LoadZone(zone, root_)).first;
    return it->second ? &*it->second : nullptr;
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::optional<tzfile::TzFile>> zones_;
};

}  // namespace

Inputs Inputs::Defaults() {
  Inputs in;
  in.citySource = std::filesystem::path(JYX_PLACES_SOURCE_DIR) / "city-timezones.tsv";
  in.iso3166_1 = "/usr/share/iso-codes/json/iso_3166-1.json";
  in.iso3166_2 = "/usr/share/iso-codes/json/iso_3166-2.json";
  in.zoneinfo = tzfile::TzFile::DefaultRoot();
  // Built from zoneinfo, so that one has to be set first.
  in.zoneTab = in.zoneinfo / "zone.tab";
  return in;
}

// The last line gets its line end too, and an empty list gives an empty string.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string FormatCoordinate(double value, bool latitude) {
  // Rounding to whole minutes before splitting lets the carry reach the degrees: 45.9999 becomes
  // 2760 minutes and prints as 46N00, where rounding the minutes alone would give 45N60. A
  // longitude of -123.12 becomes 7387 minutes and prints as 123W07.
  long minutes = std::lround(std::fabs(value) * 60.0);
  char hemi = latitude ? (value < 0 ? 'S' : 'N') : (value < 0 ? 'W' : 'E');
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld%c%02ld", minutes / 60, hemi, minutes % 60);
  return buf;
}

std::string PadRight(std::string s, size_t n) {
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

// Takes the size of the offset and drops its sign, which FormatZone writes. 20700 seconds are 345
// minutes and give "5.75"; 19800 give "5.5".
std::string FormatHours(int seconds) {
  const int minutes = std::abs(seconds) / 60;
  std::string number = std::to_string(minutes / 60);
  if (minutes % 60) {
    char buf[16];
    // With 1 to 59 minutes the value prints between 0.02 and 0.98. It therefore starts with a 0
    // that can be skipped, and it has a nonzero digit at which the loop below stops.
    std::snprintf(buf, sizeof buf, "%.2f", (minutes % 60) / 60.0);
    std::string frac = buf + 1;  // ".25", ".50", ".75"
    while (frac.back() == '0') frac.pop_back();
    number += frac;
  }
  return number;
}

std::string FormatZone(int32_t stdOffset) {
  // Hours west of Greenwich positive; quarter and half hours as decimals.
  const int west = -stdOffset;
  // The second character is a minus or a blank, so the digits start in the same column: an offset
  // of -18000 gives "  5" and one of 3600 gives " -1".
  return std::string(" ") + (west < 0 ? "-" : " ") + FormatHours(west);
}

// The name, state and code with their separators take 25 + 1 + 4 + 2 + 3 + 2 = 37 characters.
// ScrambleLine cuts at that point, so a change of width here needs the same change there.
std::string FormatCityLine(const City& c) {
  std::string line = PadRight(c.name, 25) + "," + PadLeft(c.state, 4) + ", " + c.code + ", " +
                     FormatCoordinate(c.lat, true) + "," + PadLeft(FormatCoordinate(c.lng, false), 7) +
                     "," + FormatZone(c.stdOffset);
  return line;
}

// Leaves the name, state and country code readable and scrambles the coordinates and zone after
// them. A line that ends within the first 37 characters is returned unchanged.
std::string ScrambleLine(std::string_view line) {
  if (line.size() <= 37) return std::string(line);
  return std::string(line.substr(0, 37)) + jyx::XorText(jyx::kScrambleKey, line.substr(37));
}

bool ExtractCityTimezones(const std::filesystem::path& json, const std::filesystem::path& out,
                          std::string& error) {
  QFile f(QString::fromStdString(json.string()));
  if (!f.open(QIODevice::ReadOnly)) {
    error = "cannot read " + json.string();
    return false;
  }
  QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
  if (!doc.isArray()) {
    error = "not a list of cities: " + json.string();
    return false;
  }
  std::ofstream o(out, std::ios::binary);
  // BuildPlaceModel skips one header line and then reads the columns by number, so the order here
  // and in the row below must stay as it reads them: latitude is column 2, zone column 7.
  o << "city\tcity_ascii\tlat\tlng\tpop\tiso3\tprovince\ttimezone\n";
  for (const auto& v : doc.array()) {
    QJsonObject c = v.toObject();
    auto num = [&](const char* k) { return QString::number(c.value(k).toDouble(), 'g', 12).toStdString(); };
    auto text = [&](const char* k) {
      std::string s = Str(c.value(k));
      // A tab inside a value would add a field, and BuildPlaceModel passes over rows that do not
      // have exactly eight.
      std::replace(s.begin(), s.end(), '\t', ' ');
      return s;
    };
    o << text("city") << '\t' << text("city_ascii") << '\t' << num("lat") << '\t' << num("lng") << '\t'
      << num("pop") << '\t' << text("iso3") << '\t' << text("province") << '\t' << text("timezone")
      << '\n';
  }
  return bool(o);
}

// Tries the look-up rules of CountryCodeRules on the tables as they will be written and reports
// each name that does not lead back to its own row. A row can be hit by mistake when another name
// starts alike, so any added or reordered row can cause a fault for a country that was not
// touched.
std::vector<std::string> CodeLookupFaults(const PlaceModel& m) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> codeOf;
  for (const auto& c : m.countries) codeOf[Trim(c.name)] = c.code;
  auto lines = [](const std::vector<CodeRow>& rows) {
    std::vector<std::string> out;
    // Must have the form that CodeTable writes, code, blank, name; otherwise the check would run
    // on other lines than those in the files.
    for (const auto& r : rows) out.push_back(r.code + " " + r.name);
    return out;
  };
  const auto codeLines = lines(m.codeRows), nationLines = lines(m.nationRows);
  auto check = [&](const std::string& country, const std::string& asked, const std::vector<std::string>& table,
                   std::optional<size_t> row, const char* rule) {
    // The first three characters of a row are its alpha-3 code.
    const std::string got = row ? table[*row].substr(0, 3) : "nothing";
    const std::string gotName = row ? jyx::CodeRowName(table[*row]) : "";
    if (got != codeOf[country] || gotName != country)
      faults.push_back("\"" + asked + "\" gives " + got + " (" + gotName + ") by the " + rule + ", not " +
                       codeOf[country] + " (" + country + ")");
  };
  std::vector<std::string> names;
  for (const auto& c : CountryNames()) names.push_back(Trim(c));
  for (const auto& c : MajorCountryNames()) names.push_back(Trim(c));
  for (const auto& name : names) {
    if (!codeOf.count(name)) {
      faults.push_back("\"" + name + "\" has no row");
      continue;
    }
    check(name, name, codeLines, jyx::CodeRowByPrefix(codeLines, name), "prefix rule in Country-Codes");
    check(name, name, nationLines, jyx::CodeRowByPrefix(nationLines, name), "prefix rule in Nation-Codes");
    check(name, name, codeLines, jyx::CodeRowByElevenChars(codeLines, name), "eleven-character rule");
  }
  // Major countries are tried a second time in the form ShownMajorCountry gives them, as that text
  // may differ from the list name while it must still reach the same row.
  for (const auto& c : MajorCountryNames()) {
    const std::string shown = jyx::ShownMajorCountry(Trim(c));
    if (codeOf.count(Trim(c)))
      check(Trim(c), shown, codeLines, jyx::CodeRowByElevenChars(codeLines, shown), "eleven-character rule");
  }
  return faults;
}

// Works in stages that build on each other: country codes, code and nation rows, the look-up
// check, states, then cities. When it returns nothing, error holds the reason; the notes in the
// model tell of cities that were dropped or filled in on the way.
std::optional<PlaceModel> BuildPlaceModel(const Inputs& in, std::string& error) {
  PlaceModel m;
  auto iso1 = ReadJsonList(in.iso3166_1, "3166-1");
  auto iso2 = ReadJsonList(in.iso3166_2, "3166-2");
  if (!iso1 || !iso2) {
    error = "cannot read the ISO 3166 tables of iso-codes";
    return std::nullopt;
  }
  std::map<std::string, std::string> alpha2Of;  // alpha-3 -> alpha-2
  std::map<std::string, std::string> isoByName;
  for (const auto& v : *iso1) {
    QJsonObject o = v.toObject();
    const std::string a3 = Str(o.value("alpha_3"));
    alpha2Of[a3] = Str(o.value("alpha_2"));
    // emplace keeps the first code stored under a name, so a later ISO entry with the same name
    // does not replace it.
    for (const char* k : {"name", "common_name", "official_name"})
      if (o.contains(k)) isoByName.emplace(Str(o.value(k)), a3);
  }

  // Country codes: our spellings, ISO 3166-1 alpha-3.
  std::map<std::string, std::string> overrides;
  for (const auto& o : CountryCodeOverrides()) overrides[o.name] = o.code;
  std::set<std::string> used;
  for (const auto& name : CountryNames()) {
    const std::string t = Trim(name);
    std::string code;
    if (auto o = overrides.find(t); o != overrides.end()) code = o->second;
    else if (auto i = isoByName.find(t); i != isoByName.end()) code = i->second;
    if (code.empty() || !alpha2Of.count(code)) {
      error = "no ISO 3166-1 code for " + t;
      return std::nullopt;
    }
    // Cities are grouped by code, so two countries with one code would share a single block of
    // cities.
    if (!used.insert(code).second) {
      error = "code used twice: " + code;
      return std::nullopt;
    }
    m.countries.push_back({code, name});
  }
  for (const auto& c : m.countries) {
    m.codeRows.push_back(c);
    // The extra row belongs to the code rows but not to m.countries. It takes part in the city
    // lists and needs a city like any other row, yet is not in the country file.
    if (Trim(c.name) == kExtraCodeRowAfter) m.codeRows.push_back({kExtraCodeRowCode, kExtraCodeRowName});
  }
  // Nation codes: the country list with the further places merged in by name.
  std::vector<NamedCode> further = FurtherNations();
  std::sort(further.begin(), further.end(), [](auto& a, auto& b) { return a.name < b.name; });
  size_t f = 0;
  for (const auto& c : m.countries) {
    // Further places go in before the first country that sorts after them, so Andorra lands
    // between Algeria and Angola. The country list is not in strict byte order and keeps its own:
    // at "St Kitts and Nevis", which precedes "Saint Lucia" there, the places from "Saint Vincent
    // and the Grenadines" to "South Sudan" go in at once.
    while (f < further.size() && further[f].name < Trim(c.name)) {
      m.nationRows.push_back({further[f].code, further[f].name});
      ++f;
    }
    m.nationRows.push_back(c);
  }
  for (; f < further.size(); ++f) m.nationRows.push_back({further[f].code, further[f].name});
  for (const auto& r : m.nationRows)
    if (!alpha2Of.count(r.code)) {
      error = "not an ISO 3166-1 code: " + r.code;
      return std::nullopt;
    }

  // Stops before the gazetteer is read, so no model is returned whose code tables would lead a
  // country name to a wrong row.
  if (auto faults = CodeLookupFaults(m); !faults.empty()) {
    error = "country-code look-up: " + faults.front();
    return std::nullopt;
  }

  // State and province codes.
  std::map<std::string, std::string> usState, auState;  // name -> code
  std::vector<StateRow> us, au, mx;
  for (const auto& v : *iso2) {
    QJsonObject o = v.toObject();
    const std::string code = Str(o.value("code")), name = Str(o.value("name")), type = Str(o.value("type"));
    // Other kinds of US subdivision are left out; a city in one of them finds no code below and is
    // dropped with a note.
    if (code.rfind("US-", 0) == 0 && (type == "State" || type == "District")) {
      usState[name] = code.substr(3);
      us.push_back({"U.S.A.", code.substr(3), name});
    } else if (code.rfind("AU-", 0) == 0) {
      auState[name] = code.substr(3);
      au.push_back({"Australia", code.substr(3), name});
    } else if (code.rfind("MX-", 0) == 0) {
      mx.push_back({"Mexico", code.substr(3), *FoldToAscii(name)});
    }
  }
  std::map<std::string, std::string> caProvince;
  std::vector<StateRow> ca;
  for (const auto& p : CanadianProvinces()) {
    caProvince[p.name] = p.code;
    ca.push_back({"Canada", p.code, p.name});
  }
  // The countries come in this fixed order, each sorted by its codes. Mexican rows are for the
  // state table alone: cities in Mexico get no state below.
  for (auto* rows : {&au, &ca, &mx, &us}) {
    std::sort(rows->begin(), rows->end(), [](auto& a, auto& b) { return a.code < b.code; });
    m.states.insert(m.states.end(), rows->begin(), rows->end());
  }

  // The gazetteer.
  std::map<std::string, std::string> merged;
  for (const auto& mc : MergedSourceCountries()) merged[mc.name] = mc.code;
  // Taken from the code rows rather than the countries, so that the extra row can collect cities
  // too.
  std::set<std::string> blockCodes;
  for (const auto& r : m.codeRows) blockCodes.insert(r.code);
  std::ifstream src(in.citySource, std::ios::binary);
  if (!src) {
    error = "cannot read " + in.citySource.string();
    return std::nullopt;
  }
  ZoneCache zones(in.zoneinfo);
  std::map<std::tuple<std::string, std::string, std::string>, City> unique;
  std::string line;
  std::vector<std::vector<std::string>> rows;
  std::getline(src, line);  // header
  while (std::getline(src, line)) {
    auto r = SplitTabs(line);
    if (r.size() == 8) rows.push_back(std::move(r));
  }
  // A place without a zone takes that of its nearest neighbour of the same
  // country, one of the same province when there is one.
  for (auto& r : rows) {
    if (!r[7].empty()) continue;
    const double lat = std::stod(r[2]), lng = std::stod(r[3]);
    double best = 1e300;
    bool bestSameProvince = false;
    for (const auto& o : rows) {
      if (o[7].empty() || o[5] != r[5]) continue;
      const bool same = o[6] == r[6];
      if (bestSameProvince && !same) continue;
      const double dl = std::stod(o[2]) - lat, dg = (std::stod(o[3]) - lng) * std::cos(lat * M_PI / 180);
      const double d = dl * dl + dg * dg;
      if ((same && !bestSameProvince) || d < best) {
        best = d;
        bestSameProvince = same;
        r[7] = o[7];
      }
    }
    if (!r[7].empty()) m.notes.push_back("zone of the nearest place: " + r[0] + " " + r[7]);
  }
  for (const auto& f8 : rows) {
    std::string code = f8[5];
    // The merge has to come before the test for a block, since codes such as KOS have no block of
    // their own and their cities would be lost.
    if (auto mm = merged.find(code); mm != merged.end()) code = mm->second;
    if (!blockCodes.count(code)) continue;
    auto name = ListName(f8[0], f8[1]);
    if (!name) {
      m.notes.push_back("no ASCII name: " + f8[0]);
      continue;
    }
    std::string state;
    // The state tables are keyed by plain names, so the province is folded first. One that cannot
    // be folded is tried as it stands.
    const std::string province = FoldToAscii(f8[6]).value_or(f8[6]);
    if (code == "USA" || code == "AUS" || code == "CAN") {
      auto& table = code == "USA" ? usState : code == "AUS" ? auState : caProvince;
      auto s = table.find(province);
      if (s == table.end()) {
        m.notes.push_back("no state code for " + *name + " (" + province + ")");
        // A city without its state code is left out, since the state is part of what tells towns
        // of the same name apart.
        continue;
      }
      state = s->second;
    }
    const tzfile::TzFile* z = zones.get(f8[7]);
    if (!z) {
      m.notes.push_back("unknown zone " + f8[7] + " of " + *name);
      continue;
    }
    City c{code, *name, state, std::stod(f8[2]), std::stod(f8[3]), std::stod(f8[4]), f8[7],
           z->standardOffset(kReferenceYear)};
    // Names were cut and folded, so two gazetteer rows can meet under one key. The larger
    // population wins and on a tie the first row stays. PORTLAND in two states makes two keys, so
    // both remain.
    auto key = std::make_tuple(code, c.name, c.state);
    auto it = unique.find(key);
    if (it == unique.end()) unique.emplace(key, c);
    else if (c.pop > it->second.pop) it->second = c;
  }
  std::map<std::string, std::vector<City>> byCountry;
  for (auto& [k, c] : unique) byCountry[c.code].push_back(c);
  // Name and state decide between equal populations, which keeps the choice of cities independent
  // of the order they came in.
  auto byPopulation = [](const City& a, const City& b) {
    return a.pop != b.pop ? a.pop > b.pop : std::tie(a.name, a.state) < std::tie(b.name, b.state);
  };
  // Countries the gazetteer lacks: the principal location of their tz zone.
  std::ifstream tab(in.zoneTab);
  std::vector<std::vector<std::string>> zoneRows;
  while (std::getline(tab, line))
    if (!line.empty() && line[0] != '#') zoneRows.push_back(SplitTabs(line));
  for (const auto& r : m.codeRows) {
    if (byCountry.count(r.code)) continue;
    for (const auto& zr : zoneRows) {
      // The first field of zone.tab is an alpha-2 code while the model uses alpha-3, hence the
      // translation. The first row whose zone loads and whose coordinates parse is taken, and the
      // rest are left alone.
      if (zr.size() < 3 || zr[0] != alpha2Of[r.code]) continue;
      double lat = 0, lng = 0;
      const tzfile::TzFile* z = zones.get(zr[2]);
      if (!z || !ParseIsoCoordinates(zr[1], lat, lng)) continue;
      byCountry[r.code].push_back({r.code, UpperCase(ZoneCityName(zr[2])), "", lat, lng, 0, zr[2],
                                   z->standardOffset(kReferenceYear)});
      m.notes.push_back("from zone.tab: " + Trim(r.name) + " " + zr[2]);
      break;
    }
  }
  for (const auto& r : m.codeRows) {
    auto it = byCountry.find(r.code);
    if (it == byCountry.end()) {
      error = "no city for " + Trim(r.name);
      return std::nullopt;
    }
    auto cities = it->second;
    // The order by size must come first: the country's zone, the cut to kCitiesPerCountry and the
    // choice of major cities below rely on the largest city being in front.
    std::sort(cities.begin(), cities.end(), byPopulation);
    // RenderPlaceFiles judges a country's daylight saving by this one zone, even where the country
    // has several.
    m.countryZone[r.code] = cities.front().zone;
    // The USA and Canada keep their full lists. For Canada that also means the cut cannot remove a
    // city that an exception place looks up.
    if (r.code != "USA" && r.code != "CAN" && cities.size() > size_t(kCitiesPerCountry))
      cities.resize(kCitiesPerCountry);
    // Major cities: the largest, none sharing its first 14 letters with a larger one.
    if (std::find(MajorCountryNames().begin(), MajorCountryNames().end(), Trim(r.name)) !=
        MajorCountryNames().end()) {
      const bool large = std::find(LargeMajorCountryNames().begin(), LargeMajorCountryNames().end(),
                                   Trim(r.name)) != LargeMajorCountryNames().end();
      const size_t want = large ? 34 : 17;
      std::vector<City> major;
      std::set<std::string> heads;
      for (const auto& c : cities) {
        if (major.size() == want) break;
        // The state is not part of the compared text, so the smaller of two towns named PORTLAND
        // is passed over and the next city in size gets its place. A name under 14 letters is
        // compared whole.
        if (!heads.insert(c.name.substr(0, 14)).second) continue;
        major.push_back(c);
      }
      if (major.size() < want)
        m.notes.push_back("major cities of " + Trim(r.name) + ": " + std::to_string(major.size()));
      std::sort(major.begin(), major.end(),
                [](auto& a, auto& b) { return std::tie(a.name, a.state) < std::tie(b.name, b.state); });
      m.majorCities.insert(m.majorCities.end(), major.begin(), major.end());
    }
    // Back to order by name for the list itself, now that the choices by size are made.
    std::sort(cities.begin(), cities.end(),
              [](auto& a, auto& b) { return std::tie(a.name, a.state) < std::tie(b.name, b.state); });
    m.cities.insert(m.cities.end(), cities.begin(), cities.end());
  }
  // The Canadian exception places the lists hold, spelled as that list does
  // where the two differ only in punctuation (TROIS RIVIERES).
  for (const auto& p : CanadianExceptionPlaces()) {
    if (p.lookup.empty()) continue;
    bool found = false;
    // Both lists are renamed so that they agree; a match in either one is enough. From here on the
    // city is known by the exception spelling, and RenderPlaceFiles searches for that one and not
    // for lookup.
    for (auto* list : {&m.cities, &m.majorCities})
      for (auto& c : *list)
        if (c.code == "CAN" && c.state == p.province && c.name == p.lookup) {
          c.name = p.name;
          found = true;
        }
    if (!found) {
      error = "the city list lacks the exception place " + p.lookup;
      return std::nullopt;
    }
  }
  // A rename can put a city out of order, since a blank sorts before a hyphen. Each run of one
  // country is sorted by itself, because sorting a whole list by name would mix the countries and
  // lose the order of the code rows.
  for (auto* list : {&m.cities, &m.majorCities})
    for (auto first = list->begin(); first != list->end();) {
      auto last = std::find_if(first, list->end(), [&](const City& c) { return c.code != first->code; });
      std::sort(first, last, [](auto& a, auto& b) { return std::tie(a.name, a.state) < std::tie(b.name, b.state); });
      first = last;
    }
  return m;
}

namespace {

// Blocks follow the code rows, and the cities in a block keep the order of the list passed in. A
// row without cities gets neither heading nor end line, as happens in the major-cities list for
// the smaller countries. Headings and end lines stay unscrambled.
std::string CityList(const PlaceModel& m, const std::vector<City>& cities) {
  std::vector<std::string> lines;
  for (const auto& r : m.codeRows) {
    bool any = false;
    for (const auto& c : cities) {
      if (c.code != r.code) continue;
      if (!any) lines.push_back("-" + r.code + "- " + Trim(r.name));
      any = true;
      lines.push_back(ScrambleLine(FormatCityLine(c)));
    }
    if (any) lines.push_back(std::string(kBlockEndLine));
  }
  return JoinCrLf(lines);
}

// Names are written untrimmed, so "Cyprus " keeps its blank here while the headings in CityList
// drop it.
std::string CodeTable(const std::vector<CodeRow>& rows) {
  std::vector<std::string> lines;
  for (const auto& r : rows) lines.push_back(r.code + " " + r.name);
  return JoinCrLf(lines);
}

}  // namespace

// Returns the contents keyed by relative path and writes nothing itself. The model must come from
// BuildPlaceModel: each country needs an entry in countryZone, as at() below throws without one.
std::map<std::string, std::string> RenderPlaceFiles(const PlaceModel& m, const Inputs& in) {
  std::map<std::string, std::string> out;
  out["resources/JyxRes/C-SolCitSbCtry.qzv"] = CityList(m, m.cities);
  out["resources/JyxRes/C-SolMajCit.qzv"] = CityList(m, m.majorCities);
  out["resources/JYX/BAS-Countries.qzv"] = JoinCrLf(CountryNames());
  out["resources/JYX/BAS-Major-Countries.qzv"] = JoinCrLf(MajorCountryNames());
  out["resources/JYX/BAS-Countries-Without-DST.qzv"] = JoinCrLf(CountriesWithoutDst());
  out["resources/JYX/BAS-Country-Codes.qzv"] = CodeTable(m.codeRows);
  out["resources/JYX/BAS-Nation-Codes.qzv"] = CodeTable(m.nationRows);
  std::vector<std::string> states;
  // The code starts right after 14 characters, so "Australia" is followed by five blanks.
  for (const auto& s : m.states) states.push_back(PadRight(s.country, 14) + s.code);
  out["resources/JYX/BAS-CityStates.qzv"] = JoinCrLf(states);

  // Countries whose largest city keeps daylight saving in the reference year.
  ZoneCache zones(in.zoneinfo);
  std::vector<std::string> using_;
  for (const auto& c : m.countries) {
    const tzfile::TzFile* z = zones.get(m.countryZone.at(c.code));
    if (!z) continue;
    // One period with a positive saving within the year is enough, and the break keeps the country
    // from being listed twice.
    for (const auto& p : z->dstPeriods(kReferenceYear, kReferenceYear))
      if (p.saveSeconds > 0) {
        using_.push_back(Trim(c.name));
        break;
      }
  }
  out["resources/JYX/BAS-CountriesUsingDst.qzv"] = JoinCrLf(using_);

  // The Canadian exception places.
  std::vector<std::string> ex = {"-USA- Canada DST Exceptions", std::string(56, '-')};
  // Places that bring their own coordinates have no zone, so they borrow the offset of the first
  // city listed for their province.
  std::map<std::string, int32_t> provinceOffset;
  for (const auto& c : m.cities)
    if (c.code == "CAN" && !provinceOffset.count(c.state)) provinceOffset[c.state] = c.stdOffset;
  for (const auto& p : CanadianExceptionPlaces()) {
    City c{"CAN", p.name, p.province, p.lat, p.lng, 0, "", provinceOffset[p.province]};
    // The values from the table are zeros for these places, so coordinates and offset are replaced
    // by those of the listed city. It is found by name, not lookup, because the city has been
    // renamed by now.
    if (!p.lookup.empty()) {
      bool found = false;
      for (const auto& k : m.cities)
        if (!found && k.code == "CAN" && k.state == p.province && k.name == p.name) {
          c.lat = k.lat;
          c.lng = k.lng;
          c.stdOffset = k.stdOffset;
          found = true;
        }
    }
    // These lines are not scrambled, unlike those of the city lists. With an offset of "  4" a
    // line has 54 characters and gets two blanks, which matches the 56 dashes under the heading.
    ex.push_back(PadRight(FormatCityLine(c), 56));
  }
  ex.push_back(std::string(kBlockEndLine));
  out["resources/JYX/BAS-DST-Canada-Exceptions.qzv"] = JoinCrLf(ex);
  return out;
}

}  // namespace places
