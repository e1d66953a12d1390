// Persons made the same way every time, appended by the store's own writers.
#include "bench/personlists/Persons.h"

#include <cstdio>
#include <iterator>
#include <set>
#include <string>

#include "calendar/engine/NatalInput.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Files.h"

namespace bench {

namespace {

// The same sequence of numbers every time.
struct Sequence {
  // The fixed start value makes each new Sequence repeat the same draws, so changing it or the
  // constants below changes the persons made.
  uint32_t state = 20070815u;
  uint32_t next(uint32_t below) {
    // The unsigned product wraps modulo 2^32, which is the modulus of this linear congruential
    // generator. Its lowest bits repeat with short periods, so eight of them are shifted out
    // before the remainder is taken. below must not be 0.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % below;
  }
};

constexpr const char* kFirstNames[] = {
    "Ada",    "Albin",  "Amelie", "Anton",  "Astrid", "Bela",   "Berit",  "Carla",  "Cyril",  "Dagny",
    "Darius", "Edda",   "Elias",  "Emma",   "Ferdi",  "Frida",  "Gideon", "Greta",  "Hakon",  "Hanna",
    "Ida",    "Ingo",   "Iris",   "Jonas",  "Juna",   "Kasimir", "Klara", "Lasse",  "Lena",   "Linus",
    "Mads",   "Maren",  "Milo",   "Nele",   "Niklas", "Olga",   "Oskar",  "Paula",  "Pavel",  "Quirin",
    "Rahel",  "Rasmus", "Selma",  "Silas",  "Tilda",  "Tobias", "Ulla",   "Vera",   "Walter", "Yara"};
constexpr const char* kMiddleNames[] = {"Anne", "Beth", "Carl", "Dora", "Emil", "Fay",  "Gus",  "Hope",
                                        "Ike",  "Jane", "Kai",  "Lou",  "May",  "Ned",  "Otto", "Pia",
                                        "Rex",  "Sue",  "Ted",  "Una",  "Vic",  "Wim",  "Zoe",  "Ray",
                                        "Ada",  "Bo",   "Cy",   "Di",   "Eve",  "Flo"};
constexpr const char* kLastNames[] = {
    "Abendroth", "Bergquist", "Castellan", "Dunmore",  "Eckhart",  "Falkner",  "Gallardo", "Halvorsen",
    "Ibarra",    "Jessop",    "Kowalczyk", "Lindgren", "Mancini",  "Nakamura", "Oyelaran", "Pennington",
    "Quintero",  "Rasmussen", "Salvesen",  "Thornbury", "Uccello", "Valdivia", "Whitcombe", "Xavier",
    "Yardley",   "Zamora",    "Ashdown",   "Blackwood", "Corrigan", "Delacroix", "Ellery",  "Fontaine",
    "Garibaldi", "Hennessy",  "Ingram",    "Jankowski", "Kingsley", "Lafferty", "Montague", "Northcott",
    "Ortega",    "Pemberton", "Quayle",    "Rutherford", "Sandoval", "Tillman",  "Underhill", "Vasquez",
    "Winslow",   "Yamamoto",  "Zielinski", "Arrowsmith", "Brightwell", "Carrington", "Donnelly", "Everett",
    "Fairbanks", "Goodall",   "Hawthorne", "Iversen",   "Jennings", "Kowalski", "Lockwood", "Merriweather",
    "Nightingale", "Oakley",  "Prescott",  "Radcliffe", "Sutherland", "Treadwell", "Upton",  "Villanueva"};

// Taking the table by reference lets N be deduced, so the index stays inside it when names are
// added. A changed table length does change which names are picked.
template <typename T, size_t N>
const char* pick(Sequence& s, T (&table)[N]) {
  return table[s.next(uint32_t(N))];
}

// Birth places whose fields a chart can be computed from.
struct Place {
  const char *country, *state, *city, *lat, *lon, *tz;
};
// Zones count hours west of Greenwich as positive, so Rome has -1. Coordinates are degrees,
// hemisphere letter and minutes in one text.
constexpr Place kPlaces[] = {{"U.S.A.", "OH", "Dayton", "39N45", "84W12", "5"},
                             {"U.S.A.", "DC", "Washington", "38N53", "77W00", "5"},
                             {"Canada", "NS", "Halifax", "44N39", "63W36", "4"},
                             {"Canada", "ONT", "Toronto", "43N39", "79W23", "5"},
                             {"Italy", "", "Rome", "41N54", "12E29", "-1"}};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

jyx::PersonRecord makePerson(Sequence& s) {
  jyx::PersonRecord p;
  p.Name = std::string(pick(s, kFirstNames)) + " " + pick(s, kMiddleNames) + " " + pick(s, kLastNames);
  const int month = 1 + int(s.next(12));
  // Gives 1930 to 2005.
  p.Year = std::to_string(1930 + s.next(76));
  p.Monthnumber = std::to_string(month);
  p.Monthname = kMonths[month - 1];
  // Stopping at 28 keeps the day valid in each month without a leap year check.
  p.Day = std::to_string(1 + s.next(28));
  p.Hour = std::to_string(1 + s.next(12));
  const int minute = int(s.next(60));
  p.Min = (minute < 10 ? "0" : "") + std::to_string(minute);
  p.AmPm = s.next(2) ? "PM" : "AM";
  const Place& at = kPlaces[s.next(std::size(kPlaces))];
  p.Country = at.country;
  p.State = at.state;
  p.City = at.city;
  p.Lat = at.lat;
  p.Long = at.lon;
  p.TZ = at.tz;
  p.DST = "0 Hr";
  return p;
}

}  // namespace

// Appends persons to the program folder's person files until they hold
// `total`, by the store's own record and line writers; false when a person
// made is not one whose birth data can be used, when the names run out
// (half the first, middle and last names that can be put together), or
// the files were not written.
bool AppendPersons(const std::filesystem::path& folder, int total) {
  // The folder is set first because the names read next and the files appended at the end are
  // those of the program folder.
  platform::SetProgramFolder(folder);
  // A set counts a name stored twice once, so `total` is measured in different names.
  std::set<std::string> taken;
  for (const std::string& n : jyx::readNamesFile()) taken.insert(n);
  const int stored = int(taken.size());
  if (stored >= total) return true;
  platform::LineWriter records, names;
  // The sequence starts over on each call. In a folder that already holds 100 of these persons,
  // the same 100 come up first, are skipped as taken, and new ones follow from there.
  Sequence s;
  constexpr int kNames = int(std::size(kFirstNames) * std::size(kMiddleNames) * std::size(kLastNames));
  // With 50 first, 30 middle and 72 last names there are 108000 combinations, so the limit is
  // 54000. Staying at half keeps free names frequent enough for the loop below to finish soon.
  if (total > kNames / 2) {
    std::fprintf(stderr, "at most %d persons are made\n", kNames / 2);
    return false;
  }
  for (int made = stored; made < total;) {
    const jyx::PersonRecord p = makePerson(s);
    // A repeated name is skipped without raising made, so the loop draws again until enough new
    // names are found.
    if (!taken.insert(p.Name).second) continue;
    const jyx::BirthFields f{p.Year, p.Monthnumber, p.Day, p.Hour, p.Min, p.AmPm, p.Country, p.Lat, p.Long, p.TZ, p.DST};
    // The check comes before anything is written to disk: both writers are only filled in memory,
    // so a failure here leaves the files as they were.
    if (jyx::BirthFieldsFault(f) != jyx::BirthDataFault::None) {
      std::fprintf(stderr, "made a person whose birth data cannot be used: %s\n", p.Name.c_str());
      return false;
    }
    jyx::storedetail::writeRecord(records, p);
    names.text(p.Name);
    ++made;
  }
  // Names are appended only after the birth data was, so a failed first write adds no names
  // without records.
  return jyx::storedetail::appendToFile(jyx::files::BirthData, records) &&
         jyx::storedetail::appendToFile(jyx::files::Names, names);
}

}  // namespace bench
