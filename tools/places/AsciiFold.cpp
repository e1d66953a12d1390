/*
 * Turns UTF-8 text into plain ASCII, one code point at a time. FoldToAscii decodes a sequence,
 * copies ASCII through and looks up the rest: two tables indexed by code point cover U+00C0 to
 * U+017F, and Other lists single code points outside that range. One malformed sequence, or one
 * character without a form, makes the whole call return nothing, so a caller never sees a
 * half-folded name.
 */
#include "tools/places/AsciiFold.h"

#include <cstdint>

namespace places {

namespace {

// Latin-1 letters U+00C0..U+00FF ('\0' = no form).
const char* const kLatin1[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "th", "y"};

// Latin Extended-A U+0100..U+017F.
const char* const kExtA[128] = {
    "A", "a", "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "C", "c", "D", "d",
    "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i", "I", "i", "I", "i",
    "I", "i", "IJ", "ij", "J", "j", "K", "k", "k", "L", "l", "L", "l", "L", "l", "L",
    "l", "L", "l", "N", "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "S", "s",
    "S", "s", "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u", "U", "u",
    "U", "u", "U", "u", "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s"};

// Null means the code point is not listed, and FoldToAscii then gives up on the whole name. Quotes
// and dashes are here as well as letters, so a curly apostrophe does not cost a place its name.
const char* Other(uint32_t cp) {
  switch (cp) {
    case 0x0218: return "S";
    case 0x0219: return "s";
    case 0x021A: return "T";
    case 0x021B: return "t";
    case 0x02BB: case 0x02BC: case 0x2018: case 0x2019: case 0x00B4: case 0x0060: return "'";
    case 0x2010: case 0x2011: case 0x2013: case 0x2014: return "-";
    case 0x1EA1: case 0x1EA3: case 0x1EA5: case 0x1EA7: case 0x1EAD: return "a";
    case 0x1EBF: case 0x1EC7: case 0x1EB9: case 0x1EBD: return "e";
    case 0x1ECB: case 0x1EC9: return "i";
    case 0x1ECD: case 0x1ED1: case 0x1ED3: case 0x1ED9: case 0x1EDB: case 0x01A1: return "o";
    case 0x1EE5: case 0x1EE7: case 0x01B0: return "u";
    case 0x0111: return "d";
    default: return nullptr;
  }
}

}  // namespace

std::optional<std::string> FoldToAscii(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = (unsigned char)s[i];
    uint32_t cp;
    int len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
    else return std::nullopt;
    // A sequence cut short by the end of the text must fail here, before the loop below reads its
    // bytes.
    if (i + len > s.size()) return std::nullopt;
    // Each continuation byte adds six bits. For C3 A9, cp starts as 3 and becomes 3 * 64 + 0x29 =
    // 0xE9, entry 41 of kLatin1, "e".
    for (int k = 1; k < len; ++k) {
      unsigned char cc = (unsigned char)s[i + k];
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    const char* form = nullptr;
    if (cp < 0x80) { out += char(cp); continue; }
    if (cp >= 0xC0 && cp <= 0xFF) form = kLatin1[cp - 0xC0];
    else if (cp >= 0x100 && cp <= 0x17F) form = kExtA[cp - 0x100];
    else form = Other(cp);
    // U+00D7 and U+00F7 also end here, as their table entries are null.
    if (!form) return std::nullopt;
    out += form;
  }
  return out;
}

}  // namespace places
