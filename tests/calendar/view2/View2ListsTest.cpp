// View 2's person lists without a window: the rows keep the stored names
// behind what they show, the alphabetical orders, the popup's and the
// editor's row rules, the editor's drag and its refusals.
#include <gtest/gtest.h>

#include "calendar/view2/View2Lists.h"

using namespace jyx;
using namespace jyx::view2;

TEST(View2Lists, PopupRowsKeepTheStoredNames) {
  const std::vector<std::string> stored{"van der berg", "Angus McDonald", "bob smith"};
  auto plain = RecentNamePopupRows(stored, false);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(plain[0], (ListRow{"van der berg", "van der berg"}));
  auto sorted = RecentNamePopupRows(stored, true);
  ASSERT_EQ(sorted.size(), 3u);
  // Alphabetical without regard to case, every name re-capitalised, and the
  // name as stored kept for the lookup.
  EXPECT_EQ(sorted[0], (ListRow{"Angus Mcdonald", "Angus McDonald"}));
  EXPECT_EQ(sorted[1], (ListRow{"Bob Smith", "bob smith"}));
  EXPECT_EQ(sorted[2], (ListRow{"Van Der Berg", "van der berg"}));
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
  const std::vector<std::string> stored{"mary ann smith", "Cher", " John Adams ", ""};
  auto firstLast = NamesListRows(stored, 0);
  ASSERT_EQ(firstLast.size(), 3u);
  EXPECT_EQ(firstLast[0], (ListRow{"Cher", "Cher"}));
  EXPECT_EQ(firstLast[1], (ListRow{"John Adams", " John Adams "}));
  EXPECT_EQ(firstLast[2], (ListRow{"Mary Ann Smith", "mary ann smith"}));
  auto lastFirst = NamesListRows(stored, 1);
  ASSERT_EQ(lastFirst.size(), 3u);
  // Alphabetical by the last names; a single word looks the same.
  EXPECT_EQ(lastFirst[0], (ListRow{"Adams, John", " John Adams "}));
  EXPECT_EQ(lastFirst[1], (ListRow{"Cher", "Cher"}));
  EXPECT_EQ(lastFirst[2], (ListRow{"Smith, Mary Ann", "mary ann smith"}));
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
