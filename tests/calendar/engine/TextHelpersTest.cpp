/*
 * Checks helpers for lists, keyed text and names: sorting, an XOR that undoes itself, capital
 * letters, and turning names between first-last and last-first order.
 */
#include <gtest/gtest.h>

#include "calendar/engine/TextHelpers.h"

using namespace jyx;

TEST(ShellSortList, OrdersByCharacterCodes) {
  std::vector<std::string> l = {"", "b", "B", "a", "A", "untouched"};
  // The count runs from index 1. Index 0 and entries past the count stay put, so a count of 1
  // leaves z before a.
  ShellSortList(4, l);
  EXPECT_EQ(l, (std::vector<std::string>{"", "A", "B", "a", "b", "untouched"}));
  std::vector<std::string> two = {"", "y", "x"};
  ShellSortList(2, two);
  EXPECT_EQ(two, (std::vector<std::string>{"", "x", "y"}));
  std::vector<std::string> one = {"", "z", "a"};
  ShellSortList(1, one);
  EXPECT_EQ(one, (std::vector<std::string>{"", "z", "a"}));
  std::vector<std::string> many = {"", "Smith", "smith", "Smit", "Ann", "ann", "Zed", "Bob", "Al", "Al"};
  ShellSortList(9, many);
  EXPECT_EQ(many, (std::vector<std::string>{"", "Al", "Al", "Ann", "Bob", "Smit", "Smith", "Zed", "ann", "smith"}));
}

TEST(XorText, KeyStartsAtItsSecondCharacterAndRepeats) {
  const std::string key = "pwvhoqzalnd";
  EXPECT_EQ(XorText(key, ""), "");
  std::string t = "45N30 073W59 US ONTARIO";
  std::string s = XorText(key, t);
  // With an 11-character key, index i meets key[(i + 1) % 11], so index 10 wraps to key[0].
  EXPECT_EQ(s[0], char('4' ^ 'w'));             // character 1 meets key character 2
  EXPECT_EQ(s[9], char(t[9] ^ 'd'));            // character 10 meets key character 11
  EXPECT_EQ(s[10], char(t[10] ^ 'p'));          // character 11 meets key character 1
  EXPECT_EQ(s[11], char(t[11] ^ 'w'));          // character 12 meets key character 2 again
  EXPECT_EQ(XorText(key, s), t);
}

TEST(NameHelpers, Cases) {
  // The fifth word, cruz, keeps its small letter.
  EXPECT_EQ(CapitalizeName("mary ann de la cruz"), "Mary Ann De La cruz");
  EXPECT_EQ(CapitalizeName("anne-marie"), "Anne-marie");
  EXPECT_EQ(CapitalizeName(" john smith"), "john Smith");
  EXPECT_EQ(CapitalizeName(""), "");
  // Accented initials take their capitals too; ß has none.
  EXPECT_EQ(CapitalizeName("\xE9mile zola"), "\xC9mile Zola");
  // Letters are single Windows-1252 bytes, where the capital of FF is 9F.
  EXPECT_EQ(CapitalizeName("\xF8ystein \xE6r\xF8 \xFFves \x9Aimon"), "\xD8ystein \xC6r\xF8 \x9Fves \x8Aimon");
  // The literal is split because a hex escape takes in every hex digit after it, and the a of ara
  // is one.
  EXPECT_EQ(CapitalizeName("\xDF" "ara"), "\xDF" "ara");
  EXPECT_EQ(NameLastFirst("Mary Ann Smith"), "Smith, Mary Ann");
  EXPECT_EQ(NameLastFirst("Smith"), "Smith");
  EXPECT_EQ(NameLastFirst("John  Smith"), "Smith, John");
  EXPECT_EQ(NameLastFirst(""), "");
  EXPECT_EQ(NameFirstLast("Smith, Mary Ann"), "Mary Ann Smith");
  EXPECT_EQ(NameFirstLast("Smith,John"), "John Smith");
  EXPECT_EQ(NameFirstLast("Smith"), "Smith");
  // The split is at the first comma; later ones stay in the text.
  EXPECT_EQ(NameFirstLast("a, b, c"), "b, c a");
}
