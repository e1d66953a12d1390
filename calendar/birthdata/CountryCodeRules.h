// The two look-up rules of the country code tables (Country-Codes.qzv,
// Nation-Codes.qzv: code in columns 1-3, a blank, the name from column 5),
// over the table's lines. The birth-data window reads the tables through
// Places.h; the place generator checks every listed country with the same
// rules before it writes the tables.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/birthdata/TextColumns.h"
#include "platform/runtime/Files.h"

namespace jyx {

// How the major-countries list shows a country: "Czech Republic" as "Czech Repub.".
inline std::string ShownMajorCountry(std::string_view name) {
  return name == "Czech Republic" ? "Czech Repub." : std::string(name);
}

// The trimmed name of a code-table row.
inline std::string CodeRowName(std::string_view line) { return platform::Trim(Columns(line, 5)); }

// Prefix rule: the first row (in file order) whose name begins with the whole
// name. A name that begins a longer one stands before it in the tables.
inline std::optional<size_t> CodeRowByPrefix(const std::vector<std::string>& lines, std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string rowName = CodeRowName(lines[i]);
    if (rowName.size() >= name.size() && rowName.compare(0, name.size(), name) == 0) return i;
  }
  return std::nullopt;
}

// Eleven-character rule, for a choice from the major-countries list, which
// shows some names shortened ("Czech Repub."): the first row whose name agrees
// with the shown text in its first 11 characters. A row whose whole name is
// the shown text comes first, so that a country never takes the code of an
// earlier one that shares its first 11 characters ("Virgin Islands (USA)"
// after "Virgin Islands (UK)").
inline std::optional<size_t> CodeRowByElevenChars(const std::vector<std::string>& lines, std::string_view shownName) {
  const std::string shown = platform::Trim(shownName);
  for (size_t i = 0; i < lines.size(); ++i)
    if (CodeRowName(lines[i]) == shown) return i;
  const std::string head = shown.substr(0, 11);
  for (size_t i = 0; i < lines.size(); ++i)
    if (CodeRowName(lines[i]).substr(0, 11) == head) return i;
  return std::nullopt;
}

}  // namespace jyx
