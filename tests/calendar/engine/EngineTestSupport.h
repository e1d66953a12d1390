// The committed coefficient table, loaded once for the engine tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

}  // namespace enginetest
