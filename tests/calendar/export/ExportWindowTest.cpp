// View 1's export window in a temporary program folder, opened from a
// stand-in view 1 and driven by mouse events: the composed styles, the
// buttons per view state, hover, press and release, Save through the
// answered dialogs, Print, Cancel, Close and Exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ExportFixture.h"
#include "support/FileLimit.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/frmIntro.h"
#include "platform/ui/Picture.h"
#include "support/LibjpegReference.h"

using namespace exporttest;
using platform::RGB;
namespace fs = std::filesystem;

namespace {

constexpr platform::Color kWhite = RGB(255, 255, 255);
constexpr platform::Color kBlack = RGB(0, 0, 0);
constexpr platform::Color kLit = RGB(210, 205, 255);
constexpr platform::Color kPressed = RGB(85, 250, 195);

using View1Export = ExportFixture;

// The darkest red component of a box: caption pixels show in it.
int darkest(const platform::Canvas& c) {
  int d = 255;
  for (int y = 2; y < c.ScaleHeight() - 2; ++y)
    for (int x = 2; x < c.ScaleWidth() - 2; ++x) d = std::min(d, platform::RedOf(c.Point(x, y)));
  return d;
}

// The RGB bytes of a picture, rows top-down.
std::vector<std::uint8_t> rgbOf(const QImage& img) {
  std::vector<std::uint8_t> v;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      v.push_back(qRed(p));
      v.push_back(qGreen(p));
      v.push_back(qBlue(p));
    }
  return v;
}

}  // namespace

// Every button of the window: the normal face with the normal caption after
// the load, lit and pressed with the lit caption, and after the release of
// a button whose action leaves the window open either lit (a style) or
// normal again (Save, Print, Help).
TEST_F(View1Export, EveryButtonsFacesThroughHoverPressAndRelease) {
  View1StandIn view;
  jyx::frmFile& w = openView1(view, 2);
  CheckButtonFaces(program->app, w, jyx::View1ExportButtons(), w.Button);
}

// Main size, no quad view: buttons 1-3, style 1 chosen and shown, arrow at
// 90. Style 1 holds the framed heading, the name row (showing beside the
// narrower name box what view 1 shows there) and the month grid without its
// outer edge; view 1's own heading keeps no frame.
TEST_F(View1Export, MainSizeComposesStyleOneFromTheView) {
  View1StandIn view;
  const QImage headingBefore = view.PicHeading->Image().copy();
  jyx::frmFile& w = openView1(view, 0);
  // 10000 x 8000 twips, the base panel covering the inside.
  EXPECT_EQ(w.width(), 667);
  EXPECT_EQ(w.height(), 533);
  EXPECT_EQ(w.PicFrmFileBase->Width(), 667);
  EXPECT_EQ(w.PicFrmFileBase->Height(), 533);
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(w.Button[n]->Visible(), n < 4 || n > 6) << n;
    EXPECT_TRUE(w.Button[n]->Enabled()) << n;
  }
  EXPECT_EQ(program->app.exporting.ExportStyle, 1);
  EXPECT_EQ(program->app.exporting.OutputPictureName, "Style1");
  EXPECT_EQ(program->app.exporting.output.OutputPicture, w.Pic1);
  EXPECT_EQ(w.PicArrow->Top(), 90);
  EXPECT_TRUE(w.PicFileStyle(1).Visible());
  EXPECT_FALSE(w.PicFileStyle(2).Visible());
  EXPECT_FALSE(w.PicFileStyle(3).Visible());

  const platform::PictureBox& p1 = w.PicFileStyle(1);
  ASSERT_EQ(p1.Width(), 404);
  ASSERT_EQ(p1.Height(), 338);
  EXPECT_EQ(p1.Left(), 215 - 202 + 1);
  EXPECT_EQ(p1.Top(), 30);
  EXPECT_EQ(p1.Point(0, 0), kBlack);    // the heading's frame
  EXPECT_EQ(p1.Point(403, 10), kBlack);   // the heading's frame, full width
  EXPECT_EQ(p1.Point(403, 40), kWhite);   // below it the right columns stay white
  EXPECT_EQ(p1.Point(5, 5), kHeadingColor);
  EXPECT_EQ(p1.Point(150, 40), kNameColor);
  EXPECT_EQ(p1.Point(300, 40), kPicture2Color);  // beside the name box
  EXPECT_EQ(p1.Point(2, 58), kGridColor);        // grid pixel (3, 3)
  EXPECT_EQ(p1.Point(10, 62), kDayBoxColor);     // a day box over the grid
  EXPECT_EQ(p1.Point(401, 100), kGridColor);
  EXPECT_EQ(p1.Point(402, 100), kWhite);
  EXPECT_EQ(p1.Point(100, 333), kGridColor);
  for (int y = 334; y < 338; ++y) EXPECT_EQ(p1.Point(100, y), kWhite) << y;

  // Style 2 frames style 1; Pic1 holds style 1 without its bottom 2 rows.
  const platform::PictureBox& p2 = w.PicFileStyle(2);
  EXPECT_EQ(p2.Width(), 424);
  EXPECT_EQ(p2.Height(), 358);
  EXPECT_EQ(p2.Point(0, 0), kBlack);
  EXPECT_EQ(p2.Point(421, 354), kBlack);
  EXPECT_EQ(p2.Point(422, 354), kWhite);
  EXPECT_EQ(p2.Point(15, 15), kHeadingColor);
  EXPECT_EQ(w.Pic1->ScaleWidth(), 404);
  EXPECT_EQ(w.Pic1->ScaleHeight(), 336);
  // Style 3: the header panel above the centre panel, at full size.
  const platform::PictureBox& p3 = w.PicFileStyle(3);
  EXPECT_EQ(p3.Height(), 360);
  EXPECT_EQ(p3.Point(300, 40), kPicture2Color);
  EXPECT_EQ(p3.Point(2, 62), kGridColor);
  EXPECT_EQ(p3.Point(100, 350), kCenterColor);

  EXPECT_EQ(view.PicHeading->Image(), headingBefore);
}

// The quad view in the Main size: buttons 1 and 2 disabled with grey
// captions, style 3 chosen (arrow 132), style 1 made from the quad overview.
// Enhanced with the quad view: only styles 3 and 6 composed, 6 at top 20.
TEST_F(View1Export, QuadViewDisablesStylesAndStartsAtThree) {
  {
    View1StandIn view(1, 0);
    jyx::frmFile& w = openView1(view, 0);
    for (int n : {1, 2}) {
      EXPECT_FALSE(w.Button[n]->Enabled()) << n;
      EXPECT_GE(darkest(*w.Button[n]), 170) << n;  // grey caption only
    }
    EXPECT_TRUE(w.Button[3]->Enabled());
    EXPECT_LT(darkest(*w.Button[3]), 150);
    EXPECT_EQ(program->app.exporting.ExportStyle, 3);
    EXPECT_EQ(w.PicArrow->Top(), 132);
    EXPECT_TRUE(w.PicFileStyle(3).Visible());
    EXPECT_FALSE(w.PicFileStyle(1).Visible());
    EXPECT_EQ(w.PicFileStyle(1).Point(100, 100), kQuadColor);
  }
  {
    View1StandIn view(1, 0);
    jyx::frmFile& w = openView1(view, 1);
    EXPECT_EQ(w.Plans()[1].Width, 0);
    EXPECT_EQ(w.Plans()[4].Width, 0);
    EXPECT_GT(w.Plans()[3].Width, 0);
    EXPECT_EQ(w.PicFileStyle(6).Top(), 20);
    EXPECT_EQ(w.PicFileStyle(6).Height(), 360 + 60);
    EXPECT_EQ(w.PicFileStyle(6).Point(100, 360 + 56), kLTBaseColor);
    EXPECT_EQ(w.PicFileStyle(6).Point(100, 365), kLTBakColor);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.Button[n]->Enabled(), n == 3 || n == 6) << n;
    for (int n = 4; n <= 6; ++n) EXPECT_TRUE(w.Button[n]->Visible()) << n;
  }
}

// Full size with the vertical day list: styles 1 and 4 framed with the line
// at y = 40; style 4 two pixels narrower, the band where the long-term panel
// begins; style 5 twenty pixels larger with its outer frame.
TEST_F(View1Export, VerticalListFramesAndTheLongTermBand) {
  View1StandIn view(0, 1);
  jyx::frmFile& w = openView1(view, 2);
  const platform::PictureBox& p1 = w.PicFileStyle(1);
  ASSERT_EQ(p1.Width(), 300);
  const int H1 = p1.Height();
  EXPECT_EQ(p1.Point(299, 100), kBlack);
  EXPECT_EQ(p1.Point(150, H1 - 5), kBlack);
  EXPECT_EQ(p1.Point(150, 40), kBlack);
  EXPECT_EQ(p1.Point(150, 100), kVertListColor);

  const platform::PictureBox& p4 = w.PicFileStyle(4);
  ASSERT_EQ(p4.Width(), 298);
  ASSERT_EQ(p4.Height(), H1 + 52);
  EXPECT_EQ(p4.Point(100, H1 - 5), kBlack);  // the band's top edge
  EXPECT_EQ(p4.Point(100, H1 - 3), RGB(235, 235, 250));
  EXPECT_EQ(p4.Point(100, H1 + 1), RGB(235, 235, 250));
  EXPECT_EQ(p4.Point(100, H1 + 2), kLTBakColor);
  EXPECT_EQ(p4.Point(297, 100), kBlack);
  EXPECT_EQ(p4.Point(150, 40), kBlack);
  const platform::PictureBox& p5 = w.PicFileStyle(5);
  EXPECT_EQ(p5.Width(), 318);
  EXPECT_EQ(p5.Point(317, p5.Height() - 1), kBlack);
  EXPECT_EQ(p5.Point(110, H1 + 12), kLTBakColor);
}

// Hover lights one button and previews its style; the menu column's
// background returns the buttons and the chosen style's picture, once per
// entry; press draws pressed; release chooses the style and keeps it lit.
TEST_F(View1Export, HoverPressReleaseAndTheMenuBackground) {
  View1StandIn view;
  jyx::frmFile& w = openView1(view, 2);
  MoveOver(w.Button[5]);
  EXPECT_EQ(w.Button[5]->Point(120, 10), kLit);
  EXPECT_TRUE(w.PicFileStyle(5).Visible());
  EXPECT_FALSE(w.PicFileStyle(1).Visible());
  EXPECT_EQ(program->app.exporting.ExportStyle, 1);  // a preview only
  MoveOver(w.Button[7]);
  EXPECT_EQ(w.Button[7]->Point(120, 10), kLit);
  EXPECT_NE(w.Button[5]->Point(120, 10), kLit);

  MoveOver(w.PicMenuBase, {5, 300});
  EXPECT_NE(w.Button[7]->Point(120, 10), kLit);
  EXPECT_TRUE(w.PicFileStyle(1).Visible());
  EXPECT_FALSE(w.PicFileStyle(5).Visible());
  w.PicFileStyle(2).SetVisible(true);
  MoveOver(w.PicMenuBase, {5, 310});  // no second reset
  EXPECT_TRUE(w.PicFileStyle(2).Visible());
  MoveOver(w.PicFileStyleBase, {2, 2});
  MoveOver(w.PicMenuBase, {5, 300});
  EXPECT_FALSE(w.PicFileStyle(2).Visible());

  MoveOver(w.Button[2]);
  Press(w.Button[2]);
  EXPECT_EQ(w.Button[2]->Point(120, 10), kPressed);
  Release(w.Button[2]);
  EXPECT_EQ(w.Button[2]->Point(120, 10), kLit);
  EXPECT_EQ(program->app.exporting.ExportStyle, 2);
  EXPECT_EQ(program->app.exporting.OutputPictureName, "Style2");
  EXPECT_EQ(w.Pic1->ScaleHeight(), w.PicFileStyle(2).Height() - 1);
  EXPECT_EQ(w.PicArrow->Top(), 111);

  ClickOn(w.Button[4]);
  EXPECT_EQ(program->app.exporting.output.OutputPicture, &w.PicFileStyle(4));
  EXPECT_EQ(w.PicArrow->Top(), 153);

  // Help leaves the window open: the button shows its normal face after
  // the release although the pointer is over it.
  ClickOn(w.Button[9]);
  EXPECT_NE(w.Button[9]->Point(120, 10), kLit);
  EXPECT_EQ(program->app.exporting.HoverButton, 0);
  MoveOver(w.Button[9]);
  EXPECT_EQ(w.Button[9]->Point(120, 10), kLit);
}

// Save: the bitmap "Style1" in the program folder equals SavePicture of the
// trimmed picture byte for byte; the file dialog is asked as the window
// asks it; the JPEG decodes to that picture and carries 2 x 2 sampling;
// saving again writes the same bytes (the picture is trimmed once).
TEST_F(View1Export, SaveWritesTheBitmapAndTheJpeg) {
  View1StandIn view;
  jyx::frmFile& w = openView1(view, 0);
  const std::string jpeg = folder.path().string() + "/out.jpg";
  fileAnswer = jpeg;
  ClickOn(w.Button[7]);

  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_TRUE(fileRequests[0].Save);
  EXPECT_EQ(fileRequests[0].Title, "Save As ...");
  EXPECT_EQ(fileRequests[0].Filter, "JPEG Files [*.jpg; *.jpeg]|*.jpg;*.jpeg|All Files [*.*]|*.*");
  EXPECT_EQ(fileRequests[0].FileName, "");
  EXPECT_EQ(fileRequests[0].DefaultExt, "jpg");
  EXPECT_EQ(jpegDialogs, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(w.Button[7]->Point(120, 10), kLit);

  ASSERT_EQ(w.Pic1->ScaleWidth(), 403);
  ASSERT_EQ(w.Pic1->ScaleHeight(), 335);
  const std::string reference = folder.path().string() + "/reference.bmp";
  ASSERT_TRUE(platform::SavePicture(w.Pic1->Image(), reference));
  const std::string bmp = ReadBytes(dataPath("Style1"));
  EXPECT_EQ(bmp, ReadBytes(reference));
  ASSERT_NE(w.BitmapCopy(), nullptr);
  EXPECT_EQ(w.BitmapCopy()->Width(), 403);

  const std::string bytes = ReadBytes(jpeg);
  const testsupport::DecodedJpeg d = testsupport::DecodeJpeg(bytes);
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.width, 403);
  EXPECT_EQ(d.height, 335);
  const auto want = rgbOf(w.Pic1->Image());
  EXPECT_GT(testsupport::Psnr(want.data(), d.pixels.data(), want.size()), 28.0);
  const JpegFrame f = ParseJpegFrame(bytes);
  EXPECT_EQ(f.sampling, (std::vector<int>{0x22, 0x11, 0x11}));
  EXPECT_EQ(f.scans, 1);

  ClickOn(w.Button[7]);
  EXPECT_EQ(ReadBytes(dataPath("Style1")), bmp);
  EXPECT_EQ(ReadBytes(jpeg), bytes);
  EXPECT_FALSE(fs::exists(jpeg + ".part"));
}

// The JPEG dialog: 90 and "2:2  [Default]" after loading; the bar's
// captions; "4:4  [Max Compress]" writes two scans; Cancel writes nothing.
TEST_F(View1Export, JpegSettingsChooseQualityAndSampling) {
  View1StandIn view;
  jyx::frmFile& w = openView1(view, 0);
  const std::string jpeg = folder.path().string() + "/four.jpg";
  fileAnswer = jpeg;
  jpegPerson = [&](jyx::fSaveJPG& d) {
    EXPECT_EQ(d.Caption(), "JPEG Compression Settings");
    EXPECT_EQ(d.width(), 248);
    EXPECT_EQ(d.height(), 164);
    EXPECT_EQ(d.lblQuality->Caption(), "Quality: 90");
    EXPECT_EQ(d.cboSubSample->Text(), "2:2  [Default]");
    EXPECT_EQ(d.cboSubSample->ListCount(), 16);
    EXPECT_EQ(d.Encoder()->Quality(), 90);
    for (auto [v, text] : {std::pair{1, "Quality: 1"}, {100, "Quality: 100"}}) {
      d.hscQuality->SetValue(v);
      EXPECT_EQ(d.lblQuality->Caption(), text);
      EXPECT_EQ(d.Encoder()->Quality(), v);
    }
    d.hscQuality->SetValue(75);
    d.cboSubSample->SetListIndex(15);
    ClickOn(&d.cmdFinish(1), {10, 10});
  };
  ClickOn(w.Button[7]);
  const std::string bytes = ReadBytes(jpeg);
  const JpegFrame f = ParseJpegFrame(bytes);
  EXPECT_EQ(f.sampling, (std::vector<int>{0x44, 0x11, 0x11}));
  EXPECT_EQ(f.scans, 2);
  EXPECT_TRUE(testsupport::DecodeJpeg(bytes).ok);

  // Cancel: nothing written; the bitmap stays.
  fs::remove(jpeg);
  jpegPerson = [](jyx::fSaveJPG& d) { ClickOn(&d.cmdFinish(0), {10, 10}); };
  ClickOn(w.Button[7]);
  EXPECT_FALSE(fs::exists(jpeg));
  EXPECT_TRUE(fs::exists(dataPath("Style1")));
  // The close box: nothing written either.
  jpegPerson = [](jyx::fSaveJPG& d) { d.close(); };
  ClickOn(w.Button[7]);
  EXPECT_FALSE(fs::exists(jpeg));
  // A cancelled file dialog opens no JPEG dialog.
  fileAnswer.clear();
  const int before = jpegDialogs;
  ClickOn(w.Button[7]);
  EXPECT_EQ(jpegDialogs, before);
}

// A write that fails leaves the old JPEG as it was, and no part of the new
// one, and says so with its cause; an existing read-only JPEG is replaced; a
// bitmap that cannot be written (a folder in its place) ends the Save after
// one box that says it could not be saved and names what stands there,
// which is left as it stands.
TEST_F(View1Export, FailedWritesKeepTheOldFileAndSaySo) {
  View1StandIn view;
  jyx::frmFile& w = openView1(view, 0);
  const std::string jpeg = folder.path().string() + "/old.jpg";
  { std::ofstream(jpeg, std::ios::binary) << "OLD"; }
  // The disk fills up while the JPEG is written.
  jpegPerson = [](jyx::fSaveJPG& d) {
    testsupport::FileSizeLimit full(64);
    ClickOn(&d.cmdFinish(1), {10, 10});
  };
  fileAnswer = jpeg;
  ClickOn(w.Button[7]);
  EXPECT_EQ(ReadBytes(jpeg), "OLD");
  for (const auto& e : fs::directory_iterator(folder.path()))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path() << " left";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Title, "Solvane Calendar");
  EXPECT_EQ(messages[0].Prompt, "The JPEG file could not be written (the disk is full):\r\n\"" + jpeg + "\"");

  jpegPerson = nullptr;
  fs::permissions(jpeg, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ClickOn(w.Button[7]);
  EXPECT_EQ(ReadBytes(jpeg).substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(messages.size(), 1u);

  // "Style1" is a folder: the bitmap cannot be written.
  fs::remove(dataPath("Style1"));
  fs::create_directories(dataPath("Style1") + "/inside");
  const std::size_t asked = fileRequests.size();
  jyx::TellSaveFailures();
  ClickOn(w.Button[7]);
  jyx::SetSaveFailureReporter({});
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].Title, "Save Problem:");
  EXPECT_EQ(messages[1].Prompt,
            "The file Style1 could not be saved (a folder of that name stands in its place). It is left as it stands.");
  EXPECT_EQ(messages[1].Buttons, platform::vbOKOnly + platform::vbExclamation);
  EXPECT_EQ(fileRequests.size(), asked);
  EXPECT_TRUE(fs::is_directory(dataPath("Style1") + "/inside"));
}

// An empty picture (nothing to sample) writes no file.
TEST_F(View1Export, AnEmptyImageWritesNothing) {
  jyx::AppState& app = program->app;
  jyx::cImage empty;
  const std::string jpeg = folder.path().string() + "/empty.jpg";
  jyx::fSaveJPG dlg(app);
  dlg.SaveImage(empty, jpeg);
  dlg.ShowOver(nullptr);
  EXPECT_FALSE(fs::exists(jpeg));
  EXPECT_FALSE(fs::exists(jpeg + ".part"));
  EXPECT_EQ(messages.size(), 1u);
}

// Print hands the chosen picture to the print dialog and hides the window;
// Cancel, Close and the close box show view 1 again, unchanged.
TEST_F(View1Export, PrintCancelCloseAndTheCloseBox) {
  View1StandIn view;
  const QImage gridBefore = view.PicCal1->Image().copy();
  {
    jyx::frmFile& w = openView1(view, 2);
    ClickOn(w.Button[4]);
    ClickOn(w.Button[8]);
    ASSERT_FALSE(program->windows.standInCalls.empty());
    EXPECT_EQ(program->windows.standInCalls.back(), "openPrintView1");
    EXPECT_EQ(program->app.exporting.output.OutputPicture, &w.PicFileStyle(4));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.IsLoaded());
  }
  for (int way : {10, 11, 0}) {
    SCOPED_TRACE(way);
    view.shown = 0;
    jyx::frmFile& w = openView1(view, 0);
    if (way)
      ClickOn(w.Button[way]);
    else
      w.close();
    EXPECT_EQ(view.shown, 1);
    EXPECT_FALSE(w.IsLoaded());
    EXPECT_EQ(view.PicCal1->Image(), gridBefore);
  }
}

// Exit in the quad view: Pref.qzv starts view 1 next time, PlanData.qzv holds
// the month view 1 showed before its quad view; view 1 is unloaded.
TEST_F(View1Export, ExitRecordsViewOneAndTheMonthBeforeTheQuadView) {
  View1StandIn view(1, 0);
  jyx::frmFile& w = openView1(view, 0);
  program->app.prefs.StartView = 2;
  program->app.prefs.View2Active = 1;
  EXPECT_EXIT(ClickOn(w.Button[12]), testing::ExitedWithCode(0), "");
  jyx::AppState saved;
  jyx::LoadPreferences(saved);
  EXPECT_EQ(saved.prefs.StartView, 1);
  EXPECT_EQ(saved.prefs.View2Active, 0);
  // The month with the leading blank of its signed text form.
  EXPECT_EQ(ReadBytes(dataPath("PlanData.qzv")), "2025\r\n 5\r\n");
}
