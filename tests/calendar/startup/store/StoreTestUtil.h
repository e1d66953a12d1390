// Small helpers for the store tests: file texts as lines with CR LF ends.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "calendar/startup/SharedState.h"
#include "support/TempProgramFolder.h"

namespace storetest {

using testsupport::crlf;

inline std::string recordText(const jyx::PersonRecord& p) {
  std::string out;
  for (int n = 1; n <= jyx::PersonRecord::kFieldCount; ++n) out += p.field(n) + "\r\n";
  return out + "---------------------\r\n";
}

inline jyx::PersonRecord person(std::string name, std::string year = "1977", std::string state = "DC") {
  return {name, year, "7", "Jul", "7", "7", "00", "AM", "U.S.A.", state, "Washington", "38N53", "77W00", "5", "1 Hr"};
}

}  // namespace storetest
