#include "platform/runtime/Collation.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/runtime/Files.h"

namespace platform {

namespace {

// The small letter of a character of the code page, or the character itself.
char32_t smallOf(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x160: return 0x161;  // Š
    case 0x152: return 0x153;  // Œ
    case 0x17D: return 0x17E;  // Ž
    case 0x178: return 0xFF;   // Ÿ
    default: return c;
  }
}

// The capital of a character of the code page, or the character itself (ß
// and µ have none there).
char32_t capitalOf(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  switch (c) {
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    case 0xFF: return 0x178;
    default: return c;
  }
}

// The plain letters a small letter sorts as; nothing for a character that
// is not a letter with an accent or a ligature (it sorts as itself).
const char* plainOf(char32_t c) {
  if (c >= 0xE0 && c <= 0xE5) return "a";
  if (c >= 0xE8 && c <= 0xEB) return "e";
  if (c >= 0xEC && c <= 0xEF) return "i";
  if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8) return "o";
  if (c >= 0xF9 && c <= 0xFC) return "u";
  switch (c) {
    case 0xE6: return "ae";
    case 0xE7: return "c";
    case 0xF0: return "d";
    case 0xF1: return "n";
    case 0xFD: case 0xFF: return "y";
    case 0xFE: return "th";
    case 0xDF: return "ss";
    case 0x161: return "s";
    case 0x153: return "oe";
    case 0x17E: return "z";
    case 0x192: return "f";  // ƒ
    default: return nullptr;
  }
}

unsigned char byteOf(char32_t c, unsigned char otherwise) { return Cp1252Byte(c).value_or(otherwise); }

// For each byte: its small letter, its capital, whether it is a letter and
// the letters it sorts as.
struct Tables {
  std::array<char, 256> small{}, capital{};
  std::array<bool, 256> letter{};
  std::array<std::string, 256> letters;
  std::array<char, 256> oneLetter{};  // the letter a byte sorts as, 0 when it sorts as two
  Tables() {
    for (int b = 0; b < 256; ++b) {
      const char32_t c = Cp1252Char((unsigned char)b);
      const char32_t s = smallOf(c);
      small[b] = char(byteOf(s, (unsigned char)b));
      capital[b] = char(byteOf(capitalOf(c), (unsigned char)b));
      // A letter has a partner of the other case, but for ß, which has no
      // capital in the code page.
      letter[b] = s != c || capitalOf(c) != c || c == 0xDF;
      const char* plain = plainOf(s);
      letters[b] = plain ? std::string(plain) : std::string(1, small[b]);
      oneLetter[b] = letters[b].size() == 1 ? letters[b][0] : '\0';
    }
  }
};

const Tables& tables() {
  static const Tables t;
  return t;
}

std::string lettersOf(std::string_view text) {
  const Tables& t = tables();
  std::string out;
  out.reserve(text.size());
  // Every list sorts by these: a byte that sorts as one letter (all but
  // the ligatures and ß, and the byte 0) is added as a character.
  for (unsigned char b : text) {
    if (const char one = t.oneLetter[b])
      out.push_back(one);
    else
      out += t.letters[b];
  }
  return out;
}

}  // namespace

NameSortKey NameSortKeyOf(std::string_view text) { return {lettersOf(text), SmallLetters(text)}; }

std::vector<std::size_t> NameOrderOf(const std::vector<std::string>& texts) {
  std::vector<NameSortKey> keys;
  keys.reserve(texts.size());
  for (const std::string& t : texts) keys.push_back(NameSortKeyOf(t));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return keys[x] < keys[y]; });
  return order;
}

bool SameLetters(std::string_view a, std::string_view b) { return lettersOf(a) == lettersOf(b); }

bool IsLetter(char c) { return tables().letter[(unsigned char)c]; }

char CapitalLetter(char c) { return tables().capital[(unsigned char)c]; }

std::string SmallLetters(std::string_view text) {
  const Tables& t = tables();
  std::string out(text);
  for (char& c : out) c = t.small[(unsigned char)c];
  return out;
}

}  // namespace platform
