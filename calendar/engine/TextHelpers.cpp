#include "TextHelpers.h"

#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"

namespace jyx {

using platform::Trim;

void ShellSortList(int n, std::vector<std::string>& list) {
  if (n < 2 || (int)list.size() <= n) return;
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    for (;;) {
      int lastSwap = 0;
      for (int i = 1; i <= limit; ++i) {
        if (list[i] > list[i + gap]) {  // std::string compares bytes ordinally
          std::swap(list[i], list[i + gap]);
          lastSwap = i;
        }
      }
      if (lastSwap == 0) break;
      limit = lastSwap - gap;
    }
  }
}

std::string XorText(std::string_view key, std::string_view text) {
  std::string out;
  if (key.empty()) return std::string(text);
  out.reserve(text.size());
  const size_t L = key.size();
  for (size_t i = 1; i <= text.size(); ++i) {
    unsigned char c = (unsigned char)text[i - 1];
    unsigned char k = (unsigned char)key[i % L];  // key character (i mod L) + 1, from 0
    out += char(c ^ k);
  }
  return out;
}

std::string CapitalizeName(std::string_view name) {
  if (name.empty()) return {};
  std::string s(name);
  s[0] = platform::CapitalLetter(s[0]);
  s = Trim(s);
  // Positions count from 1 as the algorithm is written; the search starts at
  // position 2 and moves past each blank found.
  size_t from = 1;  // 0-based index of position 2
  for (int word = 0; word < 3; ++word) {
    size_t blank = s.find(' ', from);
    if (blank == std::string::npos) break;
    if (blank + 1 < s.size()) s[blank + 1] = platform::CapitalLetter(s[blank + 1]);
    from = blank + 1;
  }
  return s;
}

std::string NameLastFirst(std::string_view t) {
  if (t.empty() || t.find(' ') == std::string_view::npos) return std::string(t);
  const size_t L = t.size();
  for (size_t p = L - 1; p >= 1; --p) {  // positions L-1 .. 1 (from 1)
    if (t[p - 1] == ' ') return Trim(t.substr(p)) + ", " + Trim(t.substr(0, p - 1));
  }
  // The only blank is the last character: the result is the first character,
  // trimmed.
  return Trim(t.substr(0, 1));
}

std::string NameFirstLast(std::string_view t) {
  size_t p = t.find(',');
  if (t.empty() || p == std::string_view::npos) return std::string(t);
  return Trim(t.substr(p + 1)) + " " + Trim(t.substr(0, p));
}

}  // namespace jyx
