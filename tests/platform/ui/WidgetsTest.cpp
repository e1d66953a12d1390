// Combo, list and text boxes, scroll bars, shapes, image controls and lists,
// dialogs answered by the test, block transfers, pictures.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QListView>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Collation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Blit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "support/HangGuard.h"
#include "platform/ui/Waits.h"

using namespace platform;

namespace {
QImage Solid(int w, int h, Color c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ToQColor(c));
  return img;
}
}  // namespace

TEST(ComboBox, ChangeIsApartFromClick) {
  Form form;
  form.Move(0, 0, 200, 100);
  auto* combo = new ComboBox(&form, ComboStyle::DropDownCombo);
  combo->Move(10, 10, 150, 22);
  std::vector<std::string> events;
  combo->Click = [&] { events.push_back("Click " + combo->Text()); };
  combo->Change = [&] { events.push_back("Change " + combo->Text()); };
  combo->DropDown = [&] { events.push_back("DropDown"); };
  combo->SetSorted(true);
  for (const char* s : {"bravo", "Alpha", "charlie"}) combo->AddItem(s);
  EXPECT_EQ(combo->ListIndex(), -1);  // adding selects nothing
  EXPECT_EQ(combo->List(0), "Alpha");
  EXPECT_EQ(combo->List(1), "bravo");
  EXPECT_TRUE(events.empty());

  form.Show();
  combo->SetFocus();
  QTest::keyClicks(combo, "br");  // typing: Change per key, no Click
  EXPECT_EQ(combo->Text(), "br");
  combo->SetSelStart(0);
  combo->SetSelLength(1);
  EXPECT_EQ(combo->SelLength(), 1);
  combo->SetListIndex(2);  // choosing an entry: Click only
  combo->SetText("zulu");  // text set by code: Change
  combo->OpenList();
  EXPECT_TRUE(combo->view()->isVisible());
  combo->hidePopup();
  std::vector<std::string> expected = {"Change b", "Change br", "Click charlie", "Change zulu", "DropDown"};
  EXPECT_EQ(events, expected);
}

// The text a completion writes into an editable combo makes the entry it
// names the list's current row (no Click: nothing was chosen), so the arrow
// keys step from that entry; a text that names none leaves no row current.
TEST(ComboBox, TheListFollowsTheTextSetAndTheArrowsStepFromIt) {
  Form form;
  form.Move(0, 0, 200, 100);
  auto* combo = new ComboBox(&form, ComboStyle::DropDownCombo);
  combo->Move(10, 10, 150, 22);
  combo->SetSorted(true);
  for (const char* s : {"Arvid", "Callum", "Lucia", "Sofia", "Theo"}) combo->AddItem(s);
  std::vector<std::string> clicks;
  combo->Click = [&] { clicks.push_back(combo->Text()); };
  form.Show();
  combo->SetFocus();
  const struct {
    const char* text;
    int row;
    int arrow;
    const char* stepped;
  } rows[] = {{"Sofia", 3, Qt::Key_Down, "Theo"}, {"Lucia", 2, Qt::Key_Up, "Callum"}, {"Arvid", 0, Qt::Key_Down, "Callum"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    clicks.clear();
    combo->SetText(r.text);
    EXPECT_EQ(combo->ListIndex(), r.row);
    EXPECT_EQ(combo->Text(), r.text);
    EXPECT_TRUE(clicks.empty()) << "a Click of its own";
    QTest::keyClick(combo, Qt::Key(r.arrow));
    EXPECT_EQ(combo->Text(), r.stepped);
    EXPECT_EQ(clicks, std::vector<std::string>{r.stepped});
  }
  // Of two entries shown alike, the current one stays current.
  combo->AddItem("Theo");
  combo->SetListIndex(5);
  combo->SetText("Theo");
  EXPECT_EQ(combo->ListIndex(), 5);
  combo->SetText("Sof");
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(combo->Text(), "Sof");
  combo->SetText("sofia");  // another case names no entry exactly
  EXPECT_EQ(combo->ListIndex(), -1);
  EXPECT_EQ(combo->Text(), "sofia");
}

// An entry comes back from a box as BytesAsShown says, byte for byte: the
// code page's characters as they were, each byte it leaves undefined as '?'.
TEST(ComboBox, AnEntryComesBackAsBytesAsShownSays) {
  Form form;
  auto* combo = new ComboBox(&form, ComboStyle::DropDownCombo);
  std::string every;
  for (int b = 1; b < 256; ++b) every += char(b);
  combo->AddItem(every);
  EXPECT_EQ(combo->List(0), BytesAsShown(every));
  EXPECT_EQ(BytesAsShown("\x81\x8D\x8F\x90\x9D"), "?????");
  EXPECT_EQ(BytesAsShown("\xC9mile \x8Aimon \x80"), "\xC9mile \x8Aimon \x80");
}

TEST(ComboBox, EveryTypedKeyReachesKeyPressOfAnEditableCombo) {
  Form form;
  form.Move(0, 0, 200, 100);
  auto* combo = new ComboBox(&form, ComboStyle::DropDownCombo);
  combo->Move(10, 10, 150, 22);
  std::vector<int> keys;
  combo->KeyPress = [&](int& KeyAscii) {
    keys.push_back(KeyAscii);
    if (KeyAscii == 'x') KeyAscii = 0;  // dropped
  };
  form.Show();
  combo->SetFocus();
  QTest::keyClicks(combo, "12x");
  QTest::keyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(keys, (std::vector<int>{'1', '2', 'x', 8}));
  EXPECT_EQ(combo->Text(), "1");
}

TEST(ListBox, TakingTheFocusPicksNoEntry) {
  Form form;
  form.Move(0, 0, 200, 200);
  auto* list = new ListBox(&form);
  list->Move(10, 10, 150, 150);
  for (const char* s : {"one", "two"}) list->AddItem(s);
  int clicks = 0;
  list->Click = [&] { ++clicks; };
  form.Show();
  list->SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list->ListIndex(), -1);
  list->SetListIndex(0);  // a pick of the first entry still counts
  EXPECT_EQ(clicks, 1);
}

// Only the left button chooses: a right press and release over an entry
// reach MouseDown and MouseUp but neither select it nor raise Click; a
// left press over the list's empty part leaves no entry under the pointer.
TEST(ListBox, TheRightButtonSelectsNothing) {
  Form form;
  form.Move(0, 0, 200, 200);
  auto* list = new ListBox(&form);
  list->Move(10, 10, 150, 150);
  for (const char* s : {"one", "two", "three"}) list->AddItem(s);
  std::vector<std::string> events;
  list->Click = [&] { events.push_back("Click " + list->Text()); };
  list->MouseDown = [&](int b, int, float x, float y) {
    events.push_back("Down " + std::to_string(b) + " " + std::to_string(list->EntryAt(x, y)));
  };
  list->MouseUp = [&](int b, int, float, float) { events.push_back("Up " + std::to_string(b)); };
  form.Show();
  QApplication::processEvents();
  QWidget* rows = list->viewport();
  const QPoint two = list->visualItemRect(list->item(1)).center();
  QTest::mouseClick(rows, Qt::RightButton, {}, two);
  EXPECT_EQ(list->ListIndex(), -1);
  EXPECT_FALSE(list->Selected(1));
  QTest::mouseClick(rows, Qt::LeftButton, {}, two);
  EXPECT_EQ(list->ListIndex(), 1);
  const QPoint three = list->visualItemRect(list->item(2)).center();
  QTest::mouseClick(rows, Qt::RightButton, {}, three);
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_TRUE(list->Selected(1));
  EXPECT_FALSE(list->Selected(2));
  const QPoint below(two.x(), list->visualItemRect(list->item(2)).bottom() + 30);
  EXPECT_EQ(list->EntryAt(float(below.x()), float(below.y())), -1);
  EXPECT_EQ(list->EntryAt(float(three.x()), float(three.y())), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"Down 2 1", "Up 2", "Down 1 1", "Click two", "Up 1", "Down 2 2", "Up 2"}));
}

TEST(ListBox, ColumnsOfAListLaidOutWhileHiddenShareItsWidth) {
  Form form;
  form.Move(0, 0, 300, 200);
  auto* list = new ListBox(&form);
  list->SetVisible(false);
  list->Move(10, 10, 220, 100);
  list->SetColumns(2);
  for (int i = 0; i < 20; ++i) list->AddItem("entry " + std::to_string(i));
  form.Show();
  list->SetVisible(true);
  QApplication::processEvents();
  int secondColumn = -1;
  for (int i = 0; i < list->ListCount() && secondColumn < 0; ++i)
    if (list->visualItemRect(list->item(i)).left() > 0) secondColumn = list->visualItemRect(list->item(i)).left();
  EXPECT_GE(secondColumn, 100);
  EXPECT_LE(secondColumn, 110);
}

TEST(ComboBox, DropDownListTextColourCanHideAndShowTheEntry) {
  Form form;
  form.Move(0, 0, 200, 60);
  auto* combo = new ComboBox(&form);
  combo->Move(10, 10, 165, 22);
  combo->SetFont({"Arial", 10, true});
  combo->SetBackColor(RGB(245, 245, 247));
  combo->AddItem(" Energy Self");
  combo->SetListIndex(0);
  auto dark = [&] {
    QImage img = GrabDisplayed(combo);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width() - 25; ++x)
        if (qGray(img.pixel(x, y)) < 100) ++n;
    return n;
  };
  form.Show();
  combo->SetForeColor(RGB(245, 245, 247));  // text in the back colour: reads as empty
  int hidden = dark();
  combo->SetForeColor(RGB(50, 50, 50));
  EXPECT_GT(dark(), hidden + 20);
}

TEST(ListBox, SortedIgnoringCaseMultiSelectColumnsAndTopIndex) {
  Form form;
  form.Move(0, 0, 300, 200);
  auto* list = new ListBox(&form);
  list->Move(0, 0, 240, 100);
  list->SetFont({"Arial", 9});
  list->SetSorted(true);
  for (const char* s : {"delta", "Bravo", "alpha", "Charlie"}) list->AddItem(s);
  EXPECT_EQ(list->List(0), "alpha");
  EXPECT_EQ(list->List(1), "Bravo");
  EXPECT_EQ(list->List(2), "Charlie");
  EXPECT_EQ(list->List(3), "delta");

  int clicks = 0;
  list->Click = [&] { ++clicks; };
  list->SetListIndex(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list->Text(), "Charlie");

  list->SetMultiSelect(MultiSelect::Extended);
  list->SetSelected(0, true);
  list->SetSelected(3, true);
  EXPECT_TRUE(list->Selected(3));
  EXPECT_EQ(list->SelCount(), 3);

  list->SetItemHeight(16);
  EXPECT_EQ(list->ItemHeight(), 16);
  list->Clear();
  list->SetSorted(false);
  for (int i = 0; i < 30; ++i) list->AddItem("Item " + std::to_string(i));
  form.Show();
  DoEvents();
  list->scrollToItem(list->item(10), QAbstractItemView::PositionAtTop);
  DoEvents();
  EXPECT_EQ(list->TopIndex(), 10);
  QRect r10 = list->visualItemRect(list->item(10));
  QRect r11 = list->visualItemRect(list->item(11));
  EXPECT_EQ(r11.top() - r10.top(), 16);

  // Three columns: entries run down the first column, then the second.
  list->scrollToTop();
  list->SetColumns(3);
  DoEvents();
  QRect first = list->visualItemRect(list->item(0));
  int perColumn = 0;
  while (perColumn < 30 && list->visualItemRect(list->item(perColumn)).left() == first.left()) ++perColumn;
  ASSERT_LT(perColumn, 30);
  QRect nextColumn = list->visualItemRect(list->item(perColumn));
  EXPECT_EQ(nextColumn.top(), first.top());
  EXPECT_NEAR(nextColumn.left() - first.left(), list->viewport()->width() / 3, 1);
}

TEST(TextBox, MultiLineTextAndChange) {
  Form form;
  form.Move(0, 0, 200, 120);
  auto* text = new TextBox(&form, true);
  text->Move(0, 0, 180, 100);
  int changes = 0;
  text->Change = [&] { ++changes; };
  text->SetText("first\r\nsecond");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(text->Text(), "first\r\nsecond");
  form.Show();
  text->SetFocus();
  text->SetSelStart(5);
  QTest::keyClick(text, Qt::Key_Return);
  QTest::keyClicks(text, "x");
  EXPECT_EQ(text->Text(), "first\r\nx\r\nsecond");
  EXPECT_EQ(changes, 3);

  auto* single = new TextBox(&form, false);
  single->Move(0, 100, 100, 20);
  single->SetMaxLength(3);
  int enterKeys = 0;
  single->KeyDown = [&](int& k, int) { enterKeys += k == 13; };
  single->SetFocus();
  QTest::keyClicks(single, "abcd");
  QTest::keyClick(single, Qt::Key_Return);
  EXPECT_EQ(single->Text(), "abc");
  EXPECT_EQ(enterKeys, 1);
}

// A multi-line box of at most 8 characters as Text() counts them (a line
// break two): keys that would pass the limit type nothing, wherever the
// caret stands, and leave the caret there; a key that replaces a selection
// types when the result fits; a paste and an input method's text are cut
// where they would pass it.
TEST(TextBox, MaxLengthRefusesKeysAndCutsPastesWhereTheCaretStands) {
  Form form;
  form.Move(0, 0, 200, 120);
  auto* text = new TextBox(&form, true);
  text->Move(0, 0, 180, 100);
  text->SetMaxLength(8);
  form.Show();
  text->SetFocus();
  auto caretAt = [&](int at) {
    text->SetSelStart(at);
    text->SetSelLength(0);
  };
  auto type = [&](const char* keys) { QTest::keyClicks(text, keys); };
  auto paste = [&](const QString& clip) {
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
  };
  auto commit = [&](const QString& s) {
    QInputMethodEvent e;
    e.setCommitString(s);
    QCoreApplication::sendEvent(text, &e);
  };
  struct Case {
    const char* name;
    const char* before;
    int caret, selection;  // the caret, and a selection from it
    std::function<void()> input;
    const char* after;
    int caretAfter;
  };
  const Case cases[] = {
      {"typed to the end", "", 0, 0, [&] { type("12345678AB"); }, "12345678", 8},
      {"typed in the middle", "12345678", 3, 0, [&] { type("AB"); }, "12345678", 3},
      {"a line break needs two", "1234567", 7, 0, [&] { QTest::keyClick(text, Qt::Key_Return); }, "1234567", 7},
      {"a line break that fits", "123456", 2, 0, [&] { QTest::keyClick(text, Qt::Key_Return); }, "12\r\n3456", 3},
      {"a selection replaced", "12345678", 2, 3, [&] { type("A"); }, "12A678", 3},
      {"a selection replaced by more than fits", "12345678", 2, 1, [&] { type("AB"); }, "12A45678", 3},
      {"a paste cut", "12", 1, 0, [&] { paste("ABCDEFGH"); }, "1ABCDEF2", 7},
      {"a paste cut before a line break", "123456", 6, 0, [&] { paste("A\nB"); }, "123456A", 7},
      {"a paste over a selection", "12345678", 0, 4, [&] { paste("ABCDEF"); }, "ABCD5678", 4},
      {"an input method's text cut", "123456", 6, 0, [&] { commit("ABC"); }, "123456AB", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text->SetText(c.before);
    caretAt(c.caret);
    text->SetSelLength(c.selection);
    c.input();
    EXPECT_EQ(text->Text(), c.after);
    EXPECT_EQ(text->SelStart(), c.caretAfter);
    EXPECT_EQ(text->SelLength(), 0);
  }
}

TEST(ScrollBar, ChangeFollowsTheValue) {
  ScrollBar bar(nullptr, Qt::Vertical);
  bar.SetMin(1);
  bar.SetMax(31);
  bar.SetLargeChange(7);
  int changes = 0;
  bar.Change = [&] { ++changes; };
  bar.SetValue(5);
  EXPECT_EQ(bar.Value(), 5);
  EXPECT_EQ(changes, 1);
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar.Value(), 12);
  EXPECT_EQ(changes, 2);
}

TEST(ShapeAndImage, DrawOverTheContainerAndLetMouseThrough) {
  Form form(FormBorder::None);
  form.Move(0, 0, 100, 100);
  form.SetBackColor(RGB(255, 255, 255));
  auto* box = new PictureBox(&form);
  box->Move(0, 0, 100, 100);
  box->SetBackColor(RGB(255, 255, 255));
  auto* shape = new Shape(box);
  shape->Move(10, 10, 20, 10);
  shape->SetBorderColor(RGB(255, 0, 0));
  auto* image = new ImageControl(box);
  image->Move(50, 50, 10, 10);
  image->SetStretch(true);
  QImage two(2, 1, QImage::Format_RGB32);
  two.setPixel(0, 0, qRgb(0, 0, 255));
  two.setPixel(1, 0, qRgb(0, 255, 0));
  image->SetPicture(two);
  int downs = 0;
  box->MouseDown = [&](int, int, float, float) { ++downs; };
  form.Show();
  QImage img = GrabDisplayed(&form);
  EXPECT_EQ(FromQRgb(img.pixel(10, 10)), RGB(255, 0, 0));
  EXPECT_EQ(FromQRgb(img.pixel(29, 19)), RGB(255, 0, 0));
  EXPECT_EQ(FromQRgb(img.pixel(20, 15)), RGB(255, 255, 255));
  EXPECT_EQ(FromQRgb(img.pixel(30, 15)), RGB(255, 255, 255));
  EXPECT_EQ(FromQRgb(img.pixel(52, 55)), RGB(0, 0, 255));  // stretched left half
  EXPECT_EQ(FromQRgb(img.pixel(57, 55)), RGB(0, 255, 0));
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
  EXPECT_EQ(downs, 1);  // the shape let the press through to the box
  image->SetStretch(false);
  EXPECT_EQ(image->Width(), 2);
}

TEST(ImageList, DrawsWithWhiteTransparent) {
  ImageList list;
  QImage glyph = Solid(3, 3, RGB(255, 255, 255));
  glyph.setPixel(1, 1, qRgb(200, 0, 0));
  EXPECT_EQ(list.Add(glyph), 1);
  EXPECT_EQ(list.Add(Solid(6, 6, RGB(0, 0, 200))), 2);  // scaled to the list's size
  EXPECT_EQ(list.ImageWidth(), 3);
  Canvas c(10, 10);
  c.SetBackColor(RGB(0, 255, 0));
  list.Draw(c, 1, 4, 4);
  EXPECT_EQ(c.Point(4, 4), RGB(0, 255, 0));
  EXPECT_EQ(c.Point(5, 5), RGB(200, 0, 0));
  list.Draw(c, 1, 0, 0, false);
  EXPECT_EQ(c.Point(0, 0), RGB(255, 255, 255));
  list.Draw(c, 2, 7, 7);
  EXPECT_EQ(c.Point(9, 9), RGB(0, 0, 200));
  list.Clear();
  list.Add(Solid(5, 5, RGB(1, 2, 3)));
  EXPECT_EQ(list.ImageWidth(), 5);
}

TEST(Dialogs, AnsweredWithoutAPerson) {
  std::vector<MessageBoxRequest> asked;
  SetMessageBoxAnswerer([&](const MessageBoxRequest& r) {
    asked.push_back(r);
    return r.Buttons & vbYesNo ? vbNo : vbOK;
  });
  EXPECT_EQ(MsgBox("Name Already Exists!"), vbOK);
  EXPECT_EQ(MsgBox("Delete?", vbYesNo + vbQuestion, "Delete"), vbNo);
  SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Prompt, "Delete?");
  EXPECT_EQ(asked[1].Title, "Delete");
  EXPECT_EQ(asked[1].Buttons, vbYesNo + vbQuestion);

  SetFileDialogAnswerer([](const FileDialogRequest& r) {
    FileDialogResult res;
    res.Ok = r.Save;
    res.FileName = r.InitDir + "/" + r.FileName + "." + r.DefaultExt;
    return res;
  });
  FileDialogRequest save;
  save.Save = true;
  save.InitDir = "/tmp";
  save.FileName = "Style1";
  save.DefaultExt = "jpg";
  FileDialogResult res = ShowFileDialog(save);
  EXPECT_TRUE(res.Ok);
  EXPECT_EQ(res.FileName, "/tmp/Style1.jpg");
  EXPECT_FALSE(ShowFileDialog(FileDialogRequest{}).Ok);
  SetFileDialogAnswerer(nullptr);

  SetPrinterDialogAnswerer([](QPrinter& p) {
    p.setPageOrientation(QPageLayout::Landscape);
    return true;
  });
  QPrinter printer;
  EXPECT_TRUE(ShowPrinterDialog(printer));
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  SetPrinterDialogAnswerer(nullptr);

  EXPECT_EQ(QtFileFilter("JPEG Files (*.jpg)|*.jpg|All Files|*.*"), "JPEG Files (*.jpg);;All Files (*.*)");
  EXPECT_EQ(QtFileFilter("Pictures|*.bmp;*.jpg"), "Pictures (*.bmp *.jpg)");
}

TEST(Blit, BlendsWithOneConstantOpacity) {
  const Color W = RGB(255, 255, 255), K = RGB(0, 0, 0);
  // Constant alpha 145 of 255: white over black gives 145, black over white 110.
  QImage dst = Solid(2, 1, K);
  dst.setPixel(1, 0, qRgb(255, 255, 255));
  QImage overlay = Solid(2, 1, W);
  overlay.setPixel(1, 0, qRgb(0, 0, 0));
  AlphaBlend(dst, 0, 0, 2, 1, overlay, 0, 0, 2, 1, 255 - 110);
  EXPECT_EQ(FromQRgb(dst.pixel(0, 0)), Grey(145));
  EXPECT_EQ(FromQRgb(dst.pixel(1, 0)), Grey(110));
}

TEST(Picture, LoadsBmpGifJpegAndSavesBmp) {
  QTemporaryDir dir;
  std::string bmp = (dir.path() + "/p.bmp").toStdString();
  QImage img = Solid(3, 2, RGB(10, 20, 30));
  img.setPixel(2, 1, qRgb(200, 100, 50));
  ASSERT_TRUE(SavePicture(img, bmp));
  QImage back = LoadPicture(bmp);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(FromQRgb(back.pixel(0, 0)), RGB(10, 20, 30));
  EXPECT_EQ(FromQRgb(back.pixel(2, 1)), RGB(200, 100, 50));
  QFile f(QString::fromStdString(bmp));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray head = f.read(30);
  EXPECT_EQ(head.left(2), "BM");
  EXPECT_EQ(int(head[28]), 24);  // bits per pixel

  // A 2 x 1 GIF: red, blue.
  const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x01, 0x00, 0xf0,
                               0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02,
                               0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b};
  QImage g = LoadPictureBytes(QByteArray(reinterpret_cast<const char*>(gif), sizeof gif));
  ASSERT_EQ(g.size(), QSize(2, 1));
  EXPECT_EQ(FromQRgb(g.pixel(0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(FromQRgb(g.pixel(1, 0)), RGB(0, 0, 255));

  QString jpg = dir.path() + "/p.jpg";
  ASSERT_TRUE(Solid(16, 16, RGB(40, 160, 220)).save(jpg, "JPEG", 95));
  QImage j = LoadPicture(jpg.toStdString());
  ASSERT_EQ(j.size(), QSize(16, 16));
  EXPECT_NEAR(RedOf(FromQRgb(j.pixel(8, 8))), 40, 4);
  EXPECT_NEAR(BlueOf(FromQRgb(j.pixel(8, 8))), 220, 4);
  EXPECT_TRUE(LoadPicture(dir.path().toStdString() + "/missing.bmp").isNull());
}

// A pipe, or a link to a device that never ends (/dev/zero, /dev/urandom),
// where a picture file goes: the load is a null picture at once, never a
// wait for the pipe's other end nor a read that fills the memory (bounded
// here: the memory the process may take, a guard on the time); a save
// leaves the pipe as it stands and replaces a link by the picture.
TEST(Picture, APipeOrADeviceWhereAPictureGoesIsNeitherWaitedOnNorRead) {
  QTemporaryDir dir;
  const std::filesystem::path pipe = dir.path().toStdString() + "/SCF-Pipe.bmp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path zero = dir.path().toStdString() + "/SCF-Zero.bmp";
  const std::filesystem::path random = dir.path().toStdString() + "/SCF-Random.bmp";
  std::filesystem::create_symlink("/dev/zero", zero);
  std::filesystem::create_symlink("/dev/urandom", random);
  // What the process maps now, and 512 MiB more at most.
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
  long long mappedKb = 0;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) mappedKb = std::atoll(line.c_str() + 7);
  ASSERT_GT(mappedKb, 0);
  testsupport::HangGuard guard(std::chrono::seconds(60));
  for (const auto& place : {zero, random, pipe}) {
    SCOPED_TRACE(place.filename().string());
    guard.step("a picture at " + place.string());
    const auto type = std::filesystem::symlink_status(place).type();
    rlimit bounded = before;
    bounded.rlim_cur = rlim_t(mappedKb + 512 * 1024) * 1024;
    setrlimit(RLIMIT_AS, &bounded);
    QImage loaded;
    bool threw = false;
    try {
      loaded = LoadPicture(place.string());
    } catch (...) {
      threw = true;
    }
    const bool saved = SavePicture(Solid(3, 2, RGB(10, 20, 30)), place.string());
    setrlimit(RLIMIT_AS, &before);
    EXPECT_FALSE(threw) << "the load ran out of memory";
    EXPECT_TRUE(loaded.isNull());
    if (type == std::filesystem::file_type::symlink) {
      // A picture the program saves is its own: the link is replaced by it,
      // never followed to the device.
      EXPECT_TRUE(saved);
      EXPECT_EQ(std::filesystem::symlink_status(place).type(), std::filesystem::file_type::regular);
      EXPECT_EQ(LoadPicture(place.string()).size(), QSize(3, 2));
    } else {
      EXPECT_FALSE(saved);
      EXPECT_EQ(std::filesystem::symlink_status(place).type(), type);
    }
  }
}

TEST(SetCursorPos, ThePointerMoveReachesTheControlBelow) {
  Form form(FormBorder::None);
  form.Move(40, 30, 100, 100);
  auto* box = new PictureBox(&form);
  box->Move(10, 10, 50, 50);
  float gx = -1, gy = -1;
  box->MouseMove = [&](int, int, float x, float y) {
    gx = x;
    gy = y;
  };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPoint global = box->mapToGlobal(QPoint(7, 9));
  int moves = 0;
  box->MouseMove = [&](int, int, float x, float y) {
    gx = x;
    gy = y;
    ++moves;
  };
  SetCursorPos(global.x(), global.y());
  // The move arrives after the caller has returned, not inside it.
  EXPECT_EQ(moves, 0);
  DoEvents();
  EXPECT_EQ(gx, 7);
  EXPECT_EQ(gy, 9);
  DoEvents();
  EXPECT_EQ(moves, 1);
}

namespace {
// The order a sorted box keeps: each entry put in by a scan from the top to
// the first entry that sorts after it in the alphabetical order of names.
std::vector<std::string> ScannedInOrder(const std::vector<std::string>& added) {
  std::vector<std::string> box;
  for (const std::string& entry : added) {
    size_t at = 0;
    while (at < box.size() && !(NameSortKeyOf(entry) < NameSortKeyOf(box[at]))) ++at;
    box.insert(box.begin() + ptrdiff_t(at), entry);
  }
  return box;
}
}  // namespace

// Names that differ only in case, in accents (Windows-1252 letters), in
// blanks, and names added twice: a sorted combo box or list box filled entry
// by entry, or all at once, lists them alphabetically as the scan does, and
// AddItems puts them into an empty box with one insertion; into a box that
// already holds entries each goes to its own place.
TEST(SortedBoxes, FillsKeepTheOrderOfTrickyNamesAndAddItemsIsOneInsertion) {
  const std::vector<std::string> first = {
      "bob ray", "Bob Ray", "BOB RAY",   "\xC9mile Zola", "emile zola", "\xE9mile Zola", "Zo\xEB Adams", "zoe adams",
      "",        "  ",      " Anna Lee", "anna lee",     "\xC4nne Berg", "Ann",        "o'neil",       "O'Neil",
      "mc donald", "McDonald", "Zed", "zed", "bob ray", "Mary Ann Lee"};
  const std::vector<std::string> more = {"ann", "BOB RAY", "\xC9MILE ZOLA", " Zed", "aaron"};
  std::vector<std::string> all = first;
  all.insert(all.end(), more.begin(), more.end());
  const std::vector<std::string> expected = ScannedInOrder(all);
  // Accents with their letter, capitals and small letters as one letter;
  // names equal so keep the order they came in, the plain letter first.
  EXPECT_EQ(ScannedInOrder(first),
            (std::vector<std::string>{"", "  ", " Anna Lee", "Ann", "anna lee", "\xC4nne Berg", "bob ray", "Bob Ray",
                                      "BOB RAY", "bob ray", "emile zola", "\xC9mile Zola", "\xE9mile Zola",
                                      "Mary Ann Lee", "mc donald", "McDonald", "o'neil", "O'Neil", "Zed", "zed",
                                      "zoe adams", "Zo\xEB Adams"}));

  Form form;
  auto entries = [](auto& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.ListCount(); ++i) out.push_back(box.List(i));
    return out;
  };
  auto check = [&](auto& oneByOne, auto& atOnce, const char* what) {
    SCOPED_TRACE(what);
    oneByOne.SetSorted(true);
    atOnce.SetSorted(true);
    for (const std::string& e : all) oneByOne.AddItem(e);
    EXPECT_EQ(entries(oneByOne), expected);
    int insertions = 0;
    QObject::connect(atOnce.model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    atOnce.AddItems(first);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(entries(atOnce), ScannedInOrder(first));
    atOnce.AddItems(more);
    EXPECT_EQ(entries(atOnce), expected);
    EXPECT_EQ(atOnce.ListIndex(), -1);  // adding selects nothing
  };
  auto* combo1 = new ComboBox(&form, ComboStyle::DropDownCombo);
  auto* combo2 = new ComboBox(&form, ComboStyle::DropDownCombo);
  combo2->SetText("typed");
  check(*combo1, *combo2, "combo box");
  EXPECT_EQ(combo2->Text(), "typed");  // the editable field keeps its text
  // A text set names the first entry that shows it exactly, among the
  // entries that sort alike; one that no entry shows, none.
  for (const std::string& text : {std::string("bob ray"), std::string("BOB RAY"), std::string("\xE9mile Zola"),
                                  std::string("zed"), std::string(""), std::string("  "), std::string("Bob  Ray"),
                                  std::string("\xC9MILE ZOLA"), std::string("Zoe Adams")}) {
    combo1->SetListIndex(-1);
    combo1->SetText(text);
    const auto at = std::find(expected.begin(), expected.end(), text);
    EXPECT_EQ(combo1->ListIndex(), at == expected.end() ? -1 : int(at - expected.begin())) << text;
  }
  auto* list1 = new ListBox(&form);
  auto* list2 = new ListBox(&form);
  check(*list1, *list2, "list box");

  // Unsorted, AddItems appends in the order given, in one insertion.
  auto* plain = new ListBox(&form);
  plain->AddItem("zulu");
  int insertions = 0;
  QObject::connect(plain->model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
  plain->AddItems({"bravo", "alpha"});
  EXPECT_EQ(insertions, 1);
  EXPECT_EQ(entries(*plain), (std::vector<std::string>{"zulu", "bravo", "alpha"}));
}

// A combo box's drop-down list lays out its rows as one height, the first
// one's (every row has the box's one font), so opening it costs the same
// with fifty thousand entries as with seven; it shows what a list that
// measures every row shows.
TEST(ComboBox, TheDropDownListMeasuresOneRow) {
  QImage shots[2];
  for (int measureEach = 0; measureEach < 2; ++measureEach) {
    Form form;
    form.Move(0, 0, 400, 300);
    auto* combo = new ComboBox(&form, ComboStyle::DropDownCombo);
    combo->Move(10, 10, 324, 22);
    combo->SetFont({"Arial", 10, true});
    combo->SetSorted(true);
    auto* list = qobject_cast<QListView*>(combo->view());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->uniformItemSizes());
    if (measureEach) list->setUniformItemSizes(false);
    combo->AddItems({"Al", "Bartholomew Maximilian Featherstonehaugh-Smythe", "Cy", "Dorothea Annabella", "Ed"});
    form.Show();
    DoEvents();
    combo->OpenList();
    DoEvents();
    shots[measureEach] = combo->view()->grab().toImage();
    combo->hidePopup();
  }
  EXPECT_FALSE(shots[0].isNull());
  EXPECT_TRUE(shots[0] == shots[1]);
}

TEST(ListBox, SortedInsertKeepsEqualEntriesInArrivalOrder) {
  Form form;
  auto* list = new ListBox(&form);
  list->SetSorted(true);
  std::vector<std::string> added;
  for (int i = 0; i < 200; ++i) {
    std::string s = std::string(1, char('a' + (i * 7) % 26)) + ((i % 3) ? "x" : "X");
    added.push_back(s + std::to_string(i % 2));
  }
  for (const auto& s : added) list->AddItem(s);
  std::vector<std::string> expected = added;
  std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return QString::compare(QString::fromStdString(a), QString::fromStdString(b), Qt::CaseInsensitive) < 0;
  });
  ASSERT_EQ(list->ListCount(), 200);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(list->List(i), expected[i]) << i;
}
