// The alphabetical order of names and the letter case of Windows-1252
// letters.
#include <gtest/gtest.h>

#include "platform/runtime/Collation.h"

using namespace platform;

namespace {

// Two names and which comes first: -1 the first, 1 the second, 0 neither
// (they sort equal, and a stable sort keeps them as they come).
struct Pair {
  const char* a;
  const char* b;
  int first;
};

}  // namespace

TEST(Collation, AccentsSortWithTheirLetterAndCaseIsIgnored) {
  const Pair pairs[] = {
      {"\xC9mile Arnaud", "Eva Stone", -1},   // É with E
      {"\xE9mile Zola", "Emma Lind", -1},     // é with e
      {"Zoe Adams", "\xC9mile Arnaud", 1},    // nothing after Z
      {"\xC5sa Berg", "Anders", 1},           // Å with A
      {"\xC5sa Berg", "Axel", -1},
      {"\xD8ystein", "Olav", 1},              // Ø with O
      {"\xD8ystein", "Per", -1},
      {"Stra\xDF" "e", "Strat", -1},          // ß as ss
      {"Stra\xDF" "e", "Strasset", -1},
      {"\xC6sop", "Adam", 1},                 // Æ as ae
      {"\xC6sop", "Af", -1},
      {"\x8Aimon", "Sara", 1},                // Š with S
      {"\x8Aimon", "Sz", -1},
      {"\x8C" "dipe", "Odo", 1},              // Œ as oe
      {"\xDE" "ora", "Tia", -1},              // Þ as th
      {"\xD1" "u\xF1" "ez", "Nunn", -1},      // Ñ with N
      {"zed", "Zed", 0},                      // capitals and small letters as one letter
      {"ZED", "zed", 0},
      {"\xC9mile", "\xE9mile", 0},
      {"Emile", "\xC9mile", -1},              // equal letters: the plain one first
      {"\xE9mile", "emile", 1},
      {"Zo\xEB", "Zoe", 1},
      {"Stra\xDF" "e", "Strasse", 1},
      {" Anna", "Ann", -1},                   // a blank before letters
      {"Ann", "Anna", -1},
      {"O'Neil", "Oakes", -1},
      {"Mc Donald", "McDonald", -1},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(std::string(p.a) + " / " + p.b);
    EXPECT_EQ(NameSortKeyOf(p.a) < NameSortKeyOf(p.b), p.first < 0);
    EXPECT_EQ(NameSortKeyOf(p.b) < NameSortKeyOf(p.a), p.first > 0);
  }
}

TEST(Collation, NamesSortedKeepEqualNamesInTheirOrder) {
  const std::vector<std::string> names = {"zoe",    "\xC9mile", "b",    "Eva", "emile", "B",
                                          "\xE9mile", "\xC4nne",  "ZOE", "anne", "",    "Zo\xEB"};
  const std::vector<std::size_t> order = NameOrderOf(names);
  std::vector<std::string> sorted;
  for (std::size_t i : order) sorted.push_back(names[i]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", "anne", "\xC4nne", "b", "B", "emile", "\xC9mile", "\xE9mile", "Eva",
                                              "zoe", "ZOE", "Zo\xEB"}));
  EXPECT_TRUE(NameOrderOf({}).empty());
}

TEST(Collation, SameLettersIgnoresCaseAndAccents) {
  EXPECT_TRUE(SameLetters("\xC9mi", "emi"));
  EXPECT_TRUE(SameLetters("stra\xDF", "STRASS"));
  EXPECT_TRUE(SameLetters("", ""));
  EXPECT_FALSE(SameLetters("\xC9va", "Eve"));
  EXPECT_FALSE(SameLetters("Ann", "Ann "));
}

TEST(Collation, LetterCaseOfAccentedLetters) {
  const struct {
    char small, capital;
  } letters[] = {{'a', 'A'},       {'z', 'Z'},       {'\xE9', '\xC9'}, {'\xE0', '\xC0'}, {'\xFE', '\xDE'},
                 {'\xF8', '\xD8'}, {'\xFF', '\x9F'}, {'\x9A', '\x8A'}, {'\x9C', '\x8C'}, {'\x9E', '\x8E'}};
  for (const auto& l : letters) {
    EXPECT_EQ(CapitalLetter(l.small), l.capital) << int((unsigned char)l.small);
    EXPECT_EQ(CapitalLetter(l.capital), l.capital) << int((unsigned char)l.capital);
    EXPECT_EQ(SmallLetters(std::string(1, l.capital)), std::string(1, l.small)) << int((unsigned char)l.capital);
  }
  // No case: ß and µ (no capital in the code page), signs, digits, blanks.
  for (char c : {'\xDF', '\xB5', '\xF7', '\xD7', '1', ' ', '\'', '\x80'}) {
    EXPECT_EQ(CapitalLetter(c), c) << int((unsigned char)c);
    EXPECT_EQ(SmallLetters(std::string(1, c)), std::string(1, c)) << int((unsigned char)c);
  }
  EXPECT_EQ(SmallLetters("\xC9MILE Zola-\xC5S"), "\xE9mile zola-\xE5s");
}

// The letters of the code page: every byte with a capital or a small letter
// beside it, and ß; no sign, digit, blank or mark.
TEST(Collation, WhichBytesAreLetters) {
  for (int b = 0; b < 256; ++b) {
    const char c = char(b);
    const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == 0x8A || b == 0x8C || b == 0x8E ||
                        b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F || (b >= 0xC0 && b != 0xD7 && b != 0xF7);
    EXPECT_EQ(IsLetter(c), letter) << b;
  }
}
