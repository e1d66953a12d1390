// Small text routines shared by the data files, the lists of both views and
// the position computation. Texts are byte strings (one byte a character);
// comparisons are ordinal (by character code).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace jyx {

// Sorts entries 1..n of `list` (index 0 unused) in place, ascending by
// character codes, with a shell sort that never swaps equal entries.
void ShellSortList(int n, std::vector<std::string>& list);

// Repeating-key XOR; the same call scrambles and restores. Character i of the
// text (from 1) meets key character (i mod L) + 1. The key must not be empty.
std::string XorText(std::string_view key, std::string_view text);

// The key of the city lists' scrambled columns and of the natal coefficient table.
inline constexpr std::string_view kScrambleKey = "pwvhoqzalnd";

// Capital initials of the first four words (accented letters too); trimmed.
// The caller stores the result where it belongs (the person being read).
std::string CapitalizeName(std::string_view name);
// "Mary Ann Smith" -> "Smith, Mary Ann".
std::string NameLastFirst(std::string_view name);
// "Smith, Mary Ann" -> "Mary Ann Smith".
std::string NameFirstLast(std::string_view name);

}  // namespace jyx
