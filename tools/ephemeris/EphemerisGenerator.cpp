// Writes the stored ephemeris of the ephemeris pack into a folder: the range
// file "Eph-Range.qzv" (January of the first year to December of the last),
// one text per month "M<year>-<month>.EPC" and one per year "Y<year>.EPC",
// each enciphered under the ephemeris key.
//   Usage: JyxEphemerisGenerator <folder> <first year> <last year>
#include <swephexp.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "EphemerisTexts.h"
#include "calendar/engine/Ephemeris.h"
#include "packs/PackProtocol.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Files.h"

namespace {
bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  if (platform::WriteAllBytes(path, bytes)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <folder> <first year> <last year>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int first = std::atoi(argv[2]);
  const int last = std::atoi(argv[3]);
  if (first < 1800 || last > 2399 || first > last) {
    std::fprintf(stderr, "years out of the generator's range\n");
    return 2;
  }
  platform::MakeFolder(folder);
  const std::string key(jyx::kEphKey);
  try {
    if (!writeFile(folder / std::string(jyx::kEphemerisRangeFile), jyxtools::RangeText(first, 1, last, 12))) return 1;
    for (int y = first; y <= last; ++y) {
      if (!writeFile(folder / jyx::EphYearName(y), platform::BaseProviderRc4(key, jyxtools::PlainYearText(y))))
        return 1;
      for (int m = 1; m <= 12; ++m)
        if (!writeFile(folder / jyx::EphMonthName(y, m),
                       platform::BaseProviderRc4(key, jyxtools::PlainMonthText(y, m))))
          return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    swe_close();
    return 1;
  }
  swe_close();
  return 0;
}
