// The ephemeris side: the input read as Eph-Range.qzv, then handed to the
// loader as the produced month and year texts (deciphered with the ephemeris
// key, split into records) whose fields the passes read.
#include "FuzzSupport.h"
#include "calendar/engine/Ephemeris.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(fuzzsupport::Text(data, size));
  EphemerisLoader loader([&](const std::string&) { return std::optional<std::string>(input); });
  loader.range = ParseEphemerisRange(input);
  // The loader asks only inside the range: a fixed range wide enough.
  loader.range = EphemerisRange{1900, 1, 2050, 12};
  for (int round = 0; round < 2; ++round) {
    loader.LoadEphMonth(2000, 1);
    for (int day = 0; day <= 33; ++day) loader.ParseEphDay(day);
    loader.LoadEphYear(2000);
    for (int month = 1; month <= 12; ++month) loader.ParseEphDay(month);
  }
  // The plain text split as it stands.
  EphRecordTable records;
  SplitEphText(input, 'D', 32, records);
  for (const std::string& record : records)
    for (int planet = 1; planet <= 10; ++planet) ReadEphField(record, planet);
  return 0;
}
