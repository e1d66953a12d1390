// The coefficient table: the input read as the scrambled natal table; when
// it loads, charts are computed with it for a few dates, midnight and month
// ends included.
#include "FuzzSupport.h"
#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/NatalCoefficients.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NatalCoefficients table;
  if (LoadNatalDataLines(fuzzsupport::Text(data, size), table) != CoefficientLoad::Ok) return 0;
  struct Date { float year, month, day, time; const char* ampm; };
  const Date dates[] = {{1900, 1, 1, 0.3f, "AM"}, {1975, 12, 31, 11.59f, "PM"}, {2050, 2, 28, 12, "PM"}};
  for (const Date& d : dates) {
    ChartInputs in;
    in.ChartYear = d.year, in.ChartMonth = d.month, in.ChartDay = d.day, in.ChartTime = d.time;
    in.ChartAmPm = d.ampm;
    in.ChartZone = 5;
    PositionArray result{};
    std::string markers;
    ComputeChartPositions(table, in, result, markers);
  }
  return 0;
}
