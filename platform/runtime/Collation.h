// The alphabetical order of names as a reader expects it, one for every list
// of names: a letter with an accent sorts with its plain letter (É and é with
// E, Å with A, Ø with O), ß as ss, Æ as ae, Œ as oe, Þ as th, and capitals
// and small letters as one letter. Texts are Windows-1252 bytes, taken as the
// characters they stand for. Also the letter case of those characters, for
// the capitals of a name.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a text sorts by: first its letters with case and accents gone; texts
// equal so then by their small letters, accents kept, by character code (so
// "Emile" before "Émile", as a code-point order has them); texts equal in
// that too are equal (a stable sort keeps their order).
struct NameSortKey {
  std::string letters;
  std::string small;
  bool operator<(const NameSortKey& o) const {
    return letters != o.letters ? letters < o.letters : small < o.small;
  }
};
NameSortKey NameSortKeyOf(std::string_view text);

// The places (from 0) of `texts` in alphabetical order; texts that sort
// equal keep the order they have. Each text's key is made once: n log n.
std::vector<std::size_t> NameOrderOf(const std::vector<std::string>& texts);

// Whether two texts are the same letters for the order above (case and
// accents ignored): "émile" begins as "Emi" does.
bool SameLetters(std::string_view a, std::string_view b);

// Whether a byte is a letter of the code page: A-Z, a-z, the letters with
// accents and the ligatures (É, é, ø, ß, Å, Œ, Š ...); not the signs beside
// them (µ, ª, ×, ÷, €).
bool IsLetter(char c);
// The capital of a letter (é -> É, ÿ -> Ÿ, š -> Š); any other byte as it is.
char CapitalLetter(char c);
// The text with every capital made small (É -> é, Ÿ -> ÿ).
std::string SmallLetters(std::string_view text);

}  // namespace platform
