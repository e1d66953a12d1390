// The committed coefficient table, loaded once for the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calendar/engine/EngineState.h"
#include "calendar/engine/NatalCoefficients.h"
#include "platform/runtime/Files.h"

namespace enginetest {

inline std::string CommittedTableBytes() {
  return platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/ED-Natal-Coded");
}

inline const jyx::NatalCoefficients& CommittedTable() {
  static const jyx::NatalCoefficients table = [] {
    jyx::NatalCoefficients t;
    EXPECT_EQ(jyx::LoadNatalDataLines(CommittedTableBytes(), t), jyx::CoefficientLoad::Ok);
    return t;
  }();
  return table;
}

// An engine state with the committed table loaded.
inline jyx::EngineState MakeEngine() {
  jyx::EngineState s;
  s.Coefficients = CommittedTable();
  return s;
}

// A person with known birth data in zone `tz`.
inline jyx::BirthFields MakePerson(const std::string& year, const std::string& month, const std::string& day,
                                   const char* hour, const char* min, const char* ampm, const char* dst,
                                   const char* tz = "5") {
  jyx::BirthFields p;
  p.Year = year, p.Monthnumber = month, p.Day = day, p.Hour = hour, p.Min = min, p.AmPm = ampm, p.DST = dst;
  p.Country = "United States", p.Lat = "45N30", p.Long = "75W00", p.TZ = tz;
  return p;
}

}  // namespace enginetest
