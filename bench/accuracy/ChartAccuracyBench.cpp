// Prints the maximum and RMS error of the chart computation against Swiss
// Ephemeris per planet over 1900-2050.
// Usage: chart_accuracy [table file] [instants]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "calendar/engine/NatalCoefficients.h"
#include "platform/runtime/Files.h"
#include "tools/coefficients/ChartAccuracy.h"

int main(int argc, char** argv) {
  std::string path = argc > 1 ? argv[1] : std::string(JYX_SOURCE_DIR) + "/resources/JYX/ED-Natal-Coded";
  int instants = argc > 2 ? std::atoi(argv[2]) : 5000;
  jyx::NatalCoefficients table;
  if (jyx::LoadNatalDataLines(platform::ReadAllBytes(path), table) != jyx::CoefficientLoad::Ok) {
    std::fprintf(stderr, "cannot load the coefficient table %s\n", path.c_str());
    return 1;
  }
  std::fputs(jyx::FormatChartAccuracy(jyx::MeasureChartAccuracy(table, instants)).c_str(), stdout);
  return 0;
}
