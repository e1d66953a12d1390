// View 2's person lists without a window: the rows keep the stored names
// behind what they show, the alphabetical orders, the popup's and the
// editor's row rules, the editor's drag and its refusals.
#include <gtest/gtest.h>

#include "calendar/view2/View2Lists.h"

using namespace jyx;
using namespace jyx::view2;

TEST(View2Lists, PopupRowsKeepTheStoredNames) {
  const std::vector<std::string> stored{"van der berg", "Angus McDonald", "ZOE ADAMS", "bob smith", "\xE9mile zola",
                                        "\xC9MILE ARNAUD"};
  auto plain = RecentNamePopupRows(stored, false);
  ASSERT_EQ(plain.size(), 6u);
  EXPECT_EQ(plain[0], (ListRow{"van der berg", "van der berg"}));
  auto sorted = RecentNamePopupRows(stored, true);
  // Alphabetical without regard to case, accents with their letter, every
  // name re-capitalised (accented initials too), and the name as stored
  // kept for the lookup.
  EXPECT_EQ(sorted, (std::vector<ListRow>{{"Angus Mcdonald", "Angus McDonald"},
                                          {"Bob Smith", "bob smith"},
                                          {"\xC9mile Arnaud", "\xC9MILE ARNAUD"},
                                          {"\xC9mile Zola", "\xE9mile zola"},
                                          {"Van Der Berg", "van der berg"},
                                          {"Zoe Adams", "ZOE ADAMS"}}));
}

TEST(View2Lists, PopupRowUnderThePointer) {
  struct Case {
    float y;
    int rows, row;
  };
  const Case cases[] = {{0, 3, 1}, {15, 3, 1}, {16, 3, 2}, {47, 3, 3}, {48, 3, 0}, {50, 3, 0}, {-1, 3, 0}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(PopupRowAt(int(c.y), c.rows, 16), c.row) << c.y;
}

TEST(View2Lists, NamesListFormsAndOrder) {
  const std::vector<std::string> stored{"mary ann smith", "Cher", " John Adams ", "", "\xE9mile \xE5" "berg"};
  auto firstLast = NamesListRows(stored, 0);
  EXPECT_EQ(firstLast, (std::vector<ListRow>{{"Cher", "Cher"},
                                             {"\xC9mile \xC5" "berg", "\xE9mile \xE5" "berg"},
                                             {"John Adams", " John Adams "},
                                             {"Mary Ann Smith", "mary ann smith"}}));
  auto lastFirst = NamesListRows(stored, 1);
  // Alphabetical by the last names (accents with their letter); a single
  // word looks the same.
  EXPECT_EQ(lastFirst, (std::vector<ListRow>{{"\xC5" "berg, \xC9mile", "\xE9mile \xE5" "berg"},
                                             {"Adams, John", " John Adams "},
                                             {"Cher", "Cher"},
                                             {"Smith, Mary Ann", "mary ann smith"}}));
}

TEST(View2Lists, EditorRowsAndDrag) {
  // The row under a pointer y pixels below the editor's top (in twips):
  // whole rows, the fraction dropped toward zero, at most the last row.
  struct Case {
    int y, top, rows, row;
  };
  const Case cases[] = {{0, 0, 5, 0}, {33, 0, 5, 2}, {500, 0, 5, 4}, {20, 2, 10, 3}, {-3, 0, 5, 0}, {-16, 0, 5, -1}};
  for (const Case& c : cases) EXPECT_EQ(ListRowCalc({16, 15, c.top, c.rows}, c.y * 15.0), c.row) << c.y;
  std::vector<std::string> rows{"A", "B", "C", "D", "E"};
  MoveListRow(rows, 4, 0);  // row 5 up to row 1
  EXPECT_EQ(rows, (std::vector<std::string>{"E", "A", "B", "C", "D"}));
  MoveListRow(rows, 1, 3);
  EXPECT_EQ(rows, (std::vector<std::string>{"E", "B", "C", "A", "D"}));
  MoveListRow(rows, 1, -1);  // above the list: nothing moves
  EXPECT_EQ(rows, (std::vector<std::string>{"E", "B", "C", "A", "D"}));
}

TEST(View2Lists, EditorRemovalAndItsRefusals) {
  const std::vector<std::string> rows{"Ann", "Bob", "Cy"};
  auto r = RemoveSelectedRows(rows, {false, true, false}, "Ann");
  EXPECT_FALSE(r.refused);
  EXPECT_FALSE(r.currentRemoved);
  EXPECT_EQ(r.remaining, (std::vector<std::string>{"Ann", "Cy"}));
  r = RemoveSelectedRows(rows, {true, false, true}, " Ann ");
  EXPECT_TRUE(r.currentRemoved);
  EXPECT_EQ(r.remaining, (std::vector<std::string>{"Bob"}));
  EXPECT_TRUE(RemoveSelectedRows(rows, {true, true, true}, "Ann").refused);
  EXPECT_TRUE(RemoveSelectedRows({"Ann"}, {true}, "Ann").refused);
  r = RemoveSelectedRows(rows, {false, false, false}, "Ann");
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(r.remaining, rows);
}
