// The print dialog's page and panel driven through their handlers: the added
// picture (choosing, moving, stretching, deleting, restoring), stretching the
// calendar picture by its corner, the selection frame, the slider, the
// Position table's hover bars, Center and Drag, the tint of the popups.
#include <gtest/gtest.h>

#include <QPrinter>
#include <cstdlib>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFile.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "PrintDialogFixture.h"

using namespace jyx;

namespace {

struct PrintPageTest : PrintDialogTest {
  std::vector<platform::FileDialogRequest> asked;
  std::vector<platform::MessageBoxRequest> questions;
  std::string answer;          // the file chosen; empty: the dialog is cancelled
  int deleteAnswer = platform::vbNo;

  void SetUp() override {
    PrintDialogTest::SetUp();
    platform::SetFileDialogAnswerer([this](const platform::FileDialogRequest& r) {
      asked.push_back(r);
      if (answer.empty()) return platform::FileDialogResult{};
      return platform::FileDialogResult{true, answer, std::filesystem::path(answer).filename().string(), 1};
    });
    platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
      questions.push_back(r);
      return deleteAnswer;
    });
  }
  void TearDown() override {
    PrintDialogTest::TearDown();
    platform::SetFileDialogAnswerer({});
    platform::SetMessageBoxAnswerer({});
  }
  // A 100 x 80 picture file: yellow.
  std::string logo(const char* name = "logo.bmp") {
    QImage img(100, 80, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 0));
    const std::string path = folder.file(name).string();
    EXPECT_TRUE(platform::SavePicture(img, path));
    return path;
  }
  std::vector<std::string> lastSettings() {
    std::vector<std::string> lines;
    const std::string text = folder.read("Last-Print-Settings.qzv");
    for (size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos; at = next + 2)
      lines.push_back(text.substr(at, next - at));
    return lines;
  }
  static QRect geometry(QWidget* w) { return w->geometry(); }
};

}  // namespace

// The three ways in: a right press on the page puts the picture's corner at
// the pointer and writes the last settings first; a click on the added
// picture and the Add Image button put it at (50, 50), the button writing
// nothing.
TEST_F(PrintPageTest, AddedPictureGoesWhereItsWayInPutsIt) {
  frmPrintFile& d = open();
  answer = logo();
  d.PicPreviewPage_MouseDown(2, 300, 400);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Filter, "(*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp");
  EXPECT_EQ(geometry(d.PicPicture1), QRect(300, 400, 100, 80));
  EXPECT_TRUE(d.PicPicture1->isVisible());
  EXPECT_EQ(d.PicPicture1->GrabDisplayed().pixelColor(50, 40), QColor(255, 255, 0));
  EXPECT_EQ(lastSettings()[8], "");  // written before the choice
  EXPECT_EQ(program->app.printing.record.AddedPicturePath, answer);

  std::filesystem::remove(folder.file("Last-Print-Settings.qzv"));
  release(d.ButAddImage);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(50, 50, 100, 80));
  EXPECT_FALSE(std::filesystem::exists(folder.file("Last-Print-Settings.qzv")));
  EXPECT_EQ(asked.back().FileName, answer);  // the dialog keeps the last name

  d.PicPicture1_MouseDown(1, 10, 10);
  d.PicPicture1->move(200, 300);
  d.PicPicture1_MouseUp(1, 10, 10);  // a click: choose again
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(50, 50, 100, 80));
  EXPECT_EQ(lastSettings()[9], " 300 ");  // the box as it stood before the choice
  EXPECT_EQ(lastSettings()[10], " 200 ");
}

// A cancelled choice changes nothing, neither before a picture was added nor
// after; a file that is no picture leaves no added picture.
TEST_F(PrintPageTest, CancelChangesNothingAndAnUnloadablePictureStaysHidden) {
  frmPrintFile& d = open();
  answer.clear();
  d.PicPreviewPage_MouseDown(2, 300, 400);
  EXPECT_FALSE(d.PicPicture1->isVisible());
  EXPECT_EQ(program->app.printing.record.AddedPicturePath, "");

  answer = logo();
  release(d.ButAddImage);
  answer.clear();
  d.PicPreviewPage_MouseDown(2, 10, 10);
  EXPECT_TRUE(d.PicPicture1->isVisible());
  EXPECT_EQ(geometry(d.PicPicture1), QRect(50, 50, 100, 80));
  EXPECT_EQ(program->app.printing.record.AddedPicturePath, folder.file("logo.bmp").string());

  folder.write("broken.gif", "not a picture");
  answer = folder.file("broken.gif").string();
  d.PicPreviewPage_MouseDown(2, 10, 10);
  EXPECT_FALSE(d.PicPicture1->isVisible());
  EXPECT_EQ(program->app.printing.record.AddedPicturePath, "");
  EXPECT_TRUE(questions.empty());  // no message
}

// A drag along one axis moves the picture and opens no dialog; a right drag
// stretches it by the travel at the release, each side on its own.
TEST_F(PrintPageTest, AddedPictureMovesAndStretches) {
  frmPrintFile& d = open();
  answer = logo();
  release(d.ButAddImage);
  const size_t dialogs = asked.size();
  d.PicPicture1_MouseDown(1, 10, 10);
  d.PicPicture1_MouseMove(1, 40, 10);  // straight across
  d.PicPicture1_MouseUp(1, 40, 10);
  EXPECT_EQ(asked.size(), dialogs);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(80, 50, 100, 80));

  d.PicPicture1_MouseDown(2, 10, 10);
  d.PicPicture1_MouseMove(2, 40, 20);
  EXPECT_EQ(d.PicPicture1->Width(), 100);  // not during the drag
  d.PicPicture1_MouseUp(2, 40, 20);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(80, 50, 130, 90));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(d.PicPicture1->GrabDisplayed().pixelColor(125, 85), QColor(255, 255, 0));  // stretched over the box
  const auto lines = lastSettings();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()),
            (std::vector<std::string>{" 50 ", " 80 ", " 130 ", " 90 "}));

  // Dragging left and up past the size keeps a side that would turn negative.
  d.PicPicture1_MouseDown(2, 100, 10);
  d.PicPicture1_MouseMove(2, 100, -200);
  d.PicPicture1_MouseUp(2, 0, -200);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(80, 50, 30, 90));
}

// A right click asks "Delete Image?": No keeps it; Yes hides it and clears
// its path, so it is neither printed nor back at the next opening. An
// added picture is restored at the opening from the last settings.
TEST_F(PrintPageTest, DeleteImageAndRestoringAtTheNextOpening) {
  frmPrintFile& d = open();
  answer = logo();
  d.PicPreviewPage_MouseDown(2, 120, 240);
  release(d.ButPrintFileClose);
  frmPrintFile& again = open();
  EXPECT_TRUE(again.PicPicture1->isVisible());
  EXPECT_EQ(geometry(again.PicPicture1), QRect(120, 240, 100, 80));
  EXPECT_EQ(again.PicPicture1->GrabDisplayed().pixelColor(10, 10), QColor(255, 255, 0));

  deleteAnswer = platform::vbNo;
  again.PicPicture1_MouseDown(2, 5, 5);
  again.PicPicture1_MouseUp(2, 5, 5);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].Prompt, "Delete Image?");
  EXPECT_EQ(questions[0].Buttons, platform::vbYesNoCancel);
  EXPECT_TRUE(again.PicPicture1->isVisible());

  deleteAnswer = platform::vbYes;
  again.PicPicture1_MouseDown(2, 5, 5);
  again.PicPicture1_MouseUp(2, 5, 5);
  EXPECT_FALSE(again.PicPicture1->isVisible());
  EXPECT_EQ(lastSettings()[8], "");
  frmPrintFile& third = open();
  EXPECT_FALSE(third.PicPicture1->isVisible());
}

TEST_F(PrintPageTest, AMissingPictureInTheRecordOpensHiddenWithoutAMessage) {
  folder.write("Last-Print-Settings.qzv",
               crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ", " 142 ", " 4 ",
                     folder.file("gone, long ago.gif").string(), " 10 ", " 20 ", " 30 ", " 40 "}));
  frmPrintFile& d = open();
  EXPECT_FALSE(d.PicPicture1->isVisible());
  EXPECT_TRUE(questions.empty());
}

// Stretching the calendar picture by the square below and right of its
// corner; a click on the page shows the frame and the handle, a second one
// hides them.
TEST_F(PrintPageTest, StretchByTheCornerAndTheSelectionFrame) {
  frmPrintFile& d = open();  // 59, 44, 284 x 142: the corner at (343, 186)
  const PrintDialogState& s = program->app.printing;
  d.PicPreviewPage_MouseDown(1, 200, 300);
  d.PicPreviewPage_MouseUp(1, 200, 300);
  EXPECT_TRUE(d.shpPrintFile->isVisible());
  EXPECT_EQ(geometry(d.shpPrintFile), QRect(57, 42, 288, 146));
  // The handle: the two-arrow picture at the corner, its white left out.
  EXPECT_NE(d.PicPreviewPage->Image().pixelColor(343 + 8, 186 + 8), QColor(255, 255, 255));
  d.PicPreviewPage_MouseDown(1, 200, 300);
  d.PicPreviewPage_MouseUp(1, 200, 300);
  EXPECT_FALSE(d.shpPrintFile->isVisible());
  EXPECT_EQ(d.PicPreviewPage->Image().pixelColor(343 + 8, 186 + 8), QColor(255, 255, 255));

  // On the corner itself no stretch starts; one pixel inside the square it does.
  d.PicPreviewPage_MouseDown(1, 343, 186);
  EXPECT_EQ(s.StretchActive, 0);
  d.PicPreviewPage_MouseUp(1, 343, 186);
  d.PicPreviewPage_MouseDown(1, 344, 187);
  EXPECT_EQ(s.StretchActive, -1);
  d.PicPreviewPage_MouseMove(1, 325, 180);  // right edge 5 px left of the pointer
  EXPECT_EQ(d.PicPrintFile->Width(), 261);
  EXPECT_FLOAT_EQ(s.PreviewPictureHeight, 130.5f);  // 261 x 0.5
  EXPECT_TRUE(d.shpPrintFile->isVisible());
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[2], "5.52");
  d.PicPreviewPage_MouseMove(1, 200, 100);  // too far from the corner: ignored
  EXPECT_EQ(d.PicPrintFile->Width(), 261);
  d.PicPreviewPage_MouseUp(1, 325, 180);
  EXPECT_EQ(s.StretchActive, 0);
  EXPECT_TRUE(d.shpPrintFile->isVisible());  // a stretch is no click
}

// Choosing the Top row opens the slider at the picture's top; dragging the
// thumb far down moves the picture below the page, the release puts its
// bottom 2 px above the page's bottom and the thumb back to match.
TEST_F(PrintPageTest, SliderMovesThePictureAndClampsAtTheRelease) {
  frmPrintFile& d = open();
  const PrintDialogState& s = program->app.printing;
  d.PicPrintData2_MouseMove(20, 30);  // the Top name
  EXPECT_TRUE(d.PicPrintData2HL->isVisible());
  EXPECT_EQ(d.PicPrintData2HL->Top(), 21);
  d.PicPrintData2HL_MouseDown(1);
  EXPECT_TRUE(d.PicPrintData2DN->isVisible());
  EXPECT_TRUE(d.PicSliderBase->isVisible());
  EXPECT_EQ(s.PlacementRow, 1);
  EXPECT_EQ(d.PicArrow2->Top(), 16);  // 177 x 44 / 486

  d.PicArrow2_MouseDown(1, 5, 5);
  d.PicArrow2_MouseMove(1, 5, 5 + 160);  // thumb top 176: fraction .994
  EXPECT_GT(d.PicPrintFile->Top() + d.PicPrintFile->Height(), 486);
  d.PicArrow2_MouseUp(1, 5, 5);
  EXPECT_EQ(d.PicPrintFile->Top(), 486 - 2 - 142);
  EXPECT_EQ(d.PicArrow2->Top(), 125);  // 177 x 342 / 486
  EXPECT_EQ(s.SliderKeepOpen, -1);

  // Dropped above the track's top: the minimum, 5 px from the top.
  d.PicArrow2_MouseDown(1, 5, 5);
  d.PicArrow2_MouseMove(1, 5, 5 - 124);
  d.PicArrow2_MouseUp(1, 5, 5);
  EXPECT_EQ(d.PicArrow2->Top(), 2);
  EXPECT_EQ(d.PicPrintFile->Top(), 5);

  // The pointer over the panel keeps the slider after a clamp; the margin
  // right of x 600 closes it and the chosen row.
  d.PicPrintFileMenuBase_MouseMove();
  EXPECT_TRUE(d.PicSliderBase->isVisible());
  d.Form_MouseMove(600);
  EXPECT_TRUE(d.PicSliderBase->isVisible());
  d.Form_MouseMove(601);
  EXPECT_FALSE(d.PicSliderBase->isVisible());
  EXPECT_FALSE(d.PicPrintData2DN->isVisible());
  EXPECT_EQ(s.PlacementRow, 0);
}

TEST_F(PrintPageTest, HeightRowHasNoHoverBars) {
  frmPrintFile& d = open();
  struct Case {
    float x, y;
    bool name, value;
  };
  for (const Case c : {Case{20, 50, true, false}, Case{100, 50, false, true}, Case{20, 95, false, false},
                       Case{100, 95, false, false}}) {
    d.PicPrintData2_MouseMove(c.x, c.y);
    EXPECT_EQ(d.PicPrintData2HL->isVisible(), c.name) << c.x << "," << c.y;
    EXPECT_EQ(d.PicPrintData2HL2->isVisible(), c.value) << c.x << "," << c.y;
  }
}

// Position opens Center and Drag; Center puts the picture back across the
// page, Drag toggles the frame and handle.
TEST_F(PrintPageTest, CenterAndDrag) {
  frmPrintFile& d = open();
  d.PicPrintFile_MouseDown(1, 10, 10);
  d.PicPrintFile_MouseMove(1, 40, 30);
  d.PicPrintFile_MouseUp(1, 10, 10);  // the box followed the pointer
  ASSERT_EQ(d.PicPrintFile->Left(), 89);
  d.ButPosition_MouseDown();
  d.ButPosition_MouseUp();
  EXPECT_TRUE(d.PicCenterDragBase->isVisible());
  release(d.ButPrintCenter);
  EXPECT_EQ(d.PicPrintFile->Left(), 59);
  EXPECT_EQ(d.PicPrintFile->Top(), 64);  // the top stays
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[1], "1.25");
  release(d.ButPrintDrag);
  EXPECT_TRUE(d.shpPrintFile->isVisible());
  release(d.ButPrintDrag);
  EXPECT_FALSE(d.shpPrintFile->isVisible());
  d.PicPrintData2_MouseMove(100, 5);  // the table's own background closes the popup
  EXPECT_FALSE(d.PicCenterDragBase->isVisible());
}

// Options and Quality open over a light-grey tint of the panels they cover:
// the screen's pixels blended with RGB(235,235,235) at 145 of 255.
TEST_F(PrintPageTest, PopupsOpenOverATintThatThePointerRemoves) {
  frmPrintFile& d = open();
  const QImage before = d.PicButtonsBase2->GrabDisplayed();
  release(d.ButPrintOptions);
  EXPECT_TRUE(d.PicPrintOptionsBase->isVisible());
  ASSERT_TRUE(d.PicBoxTint1->isVisible());
  ASSERT_TRUE(d.PicBoxTint2->isVisible());
  EXPECT_EQ(geometry(d.PicBoxTint1), geometry(d.PicButtonsBase2));
  EXPECT_EQ(geometry(d.PicBoxTint2), QRect(40, 316, 130, 44));
  const QImage tint = d.PicBoxTint1->Picture();
  for (const QPoint p : {QPoint(60, 10), QPoint(20, 50), QPoint(100, 95)}) {
    const QColor was = before.pixelColor(p), now = tint.pixelColor(p);
    const auto blend = [](int c) { return (235 * 145 + c * 110 + 127) / 255; };
    EXPECT_NEAR(now.red(), blend(was.red()), 1) << p.x() << "," << p.y();
    EXPECT_NEAR(now.blue(), blend(was.blue()), 1) << p.x() << "," << p.y();
  }
  EXPECT_EQ(d.PicBoxTint1->Image().pixelColor(0, 0), QColor(100, 100, 100));  // its frame
  d.PicBoxTint1->MouseMove(0, 0, 5, 5);
  EXPECT_FALSE(d.PicBoxTint1->isVisible());
  EXPECT_FALSE(d.PicBoxTint2->isVisible());

  release(d.ButQuality);
  EXPECT_TRUE(d.PicQualityBase->isVisible());
  EXPECT_EQ(geometry(d.PicBoxTint2), QRect(40, 316, 130, 22));
  d.ButQuality->MouseDown(1, 0, 5, 5);  // a press removes the old tint
  EXPECT_FALSE(d.PicBoxTint1->isVisible());
}

// Settings: a right press shows only Default, in the Quality row; a left
// press shows Save and Open below Settings and hides Default; the menu
// panel's background closes both.
TEST_F(PrintPageTest, SettingsRightPressShowsDefaultLeftPressSaveAndOpen) {
  frmPrintFile& d = open();
  d.ButSettings->MouseDown(2, 0, 5, 5);
  d.ButSettings->MouseUp(2, 0, 5, 5);
  EXPECT_TRUE(d.ButSettingsDefault->isVisible());
  EXPECT_EQ(geometry(d.ButSettingsDefault), QRect(0, 21, 130, 22));
  EXPECT_FALSE(d.PicSettingsBase->isVisible());
  release(d.ButSettings);
  EXPECT_FALSE(d.ButSettingsDefault->isVisible());
  EXPECT_TRUE(d.PicSettingsBase->isVisible());
  EXPECT_EQ(geometry(d.PicSettingsBase), QRect(40, 337, 130, 43));
  EXPECT_EQ(geometry(d.ButSettingsOpen), QRect(0, 21, 130, 22));
  d.ButSettings->MouseDown(2, 0, 5, 5);
  d.PicPrintFileMenuBase_MouseMove();
  EXPECT_FALSE(d.ButSettingsDefault->isVisible());
  EXPECT_FALSE(d.PicSettingsBase->isVisible());
}

// The pointer over the window's margin: left of x 601 only the Quality popup
// closes; right of 600 the Options popup and the slider close as well and
// the row chosen for the slider is dropped.
TEST_F(PrintPageTest, WindowMarginClosesMoreRightOf600) {
  frmPrintFile& d = open();
  const PrintDialogState& s = program->app.printing;
  d.PicPrintData2_MouseMove(20, 70);  // the Width row's name
  d.PicPrintData2HL_MouseDown(1);
  ASSERT_TRUE(d.PicSliderBase->isVisible());
  release(d.ButPrintOptions);
  release(d.ButQuality);
  ASSERT_TRUE(d.PicQualityBase->isVisible());
  d.Form_MouseMove(550);
  EXPECT_FALSE(d.PicQualityBase->isVisible());
  EXPECT_EQ(s.PlacementRow, 3);
  EXPECT_TRUE(d.PicPrintData2DN->isVisible());
  EXPECT_TRUE(d.PicSliderBase->isVisible());
  EXPECT_TRUE(d.PicPrintOptionsBase->isVisible());
  d.Form_MouseMove(660);
  EXPECT_EQ(s.PlacementRow, 0);
  EXPECT_FALSE(d.PicPrintData2DN->isVisible());
  EXPECT_FALSE(d.PicSliderBase->isVisible());
  EXPECT_FALSE(d.PicPrintOptionsBase->isVisible());
}

// Paper Size steps through the one paper (no value changes) and prints the
// height one pixel lower than Units does.
TEST_F(PrintPageTest, PaperSizePrintsTheHeightOnePixelLowerThanUnits) {
  frmPrintFile& d = open();
  release(d.ButUnits);
  release(d.ButUnits);
  const QImage units = d.PicPrintData1->Image().copy();
  release(d.ButPaperSize);
  const QImage paper = d.PicPrintData1->Image().copy();
  EXPECT_EQ(program->app.printing.PaperIndex, 1);
  int inked = 0;
  for (int y = 44; y < 61; ++y)
    for (int x = 70; x < 128; ++x) {
      EXPECT_EQ(paper.pixel(x, y + 1), units.pixel(x, y)) << x << "," << y;
      inked += units.pixelColor(x, y) != QColor(230, 240, 255);
    }
  EXPECT_GT(inked, 10);  // "11" is there
  // The width line stays where it was.
  EXPECT_EQ(paper.copy(66, 22, 63, 19), units.copy(66, 22, 63, 19));
}

// The added picture prints where the preview shows it; once deleted it does
// not print.
TEST_F(PrintPageTest, AnAddedPicturePrintsUntilItIsDeleted) {
  const auto pdf = folder.file("page.pdf");
  platform::SetPrinterDialogAnswerer([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  });
  const auto printed = [&](frmPrintFile& d) {
    std::filesystem::remove(pdf);
    release(d.ButPrintFile);
    const auto stem = folder.file("page");
    const std::string cmd = "pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    if (std::system(cmd.c_str()) != 0) return QImage();
    return QImage(QString::fromStdString(stem.string() + ".png"));
  };
  frmPrintFile& d = open();
  answer = logo();
  d.PicPreviewPage_MouseDown(2, 250, 300);  // 100 x 80: x 264 .. 370, y 340 .. 430 at 50 dpi
  QImage page = printed(d);
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  EXPECT_EQ(page.pixelColor(300, 380), QColor(255, 255, 0));
  EXPECT_EQ(page.pixelColor(300, 440), QColor(255, 255, 255));

  deleteAnswer = platform::vbYes;
  d.PicPicture1_MouseDown(2, 5, 5);
  d.PicPicture1_MouseUp(2, 5, 5);
  page = printed(d);
  platform::SetPrinterDialogAnswerer({});
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.pixelColor(300, 380), QColor(255, 255, 255));
}

namespace {

// The images of a PDF as `pdfimages -list` lists them: width x height.
std::vector<QSize> pdfImageSizes(const std::filesystem::path& pdf) {
  std::vector<QSize> sizes;
  const std::string cmd = "pdfimages -list '" + pdf.string() + "' 2>/dev/null";
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return sizes;
  char line[512];
  while (fgets(line, sizeof line, f)) {
    int page = 0, num = 0, w = 0, h = 0;
    char type[32];
    if (std::sscanf(line, "%d %d %31s %d %d", &page, &num, type, &w, &h) == 5) sizes.emplace_back(w, h);
  }
  pclose(f);
  return sizes;
}

// Prints through the Print button to `pdf`; the messages shown are kept.
struct PdfPrinter {
  std::filesystem::path pdf;
  explicit PdfPrinter(std::filesystem::path to) : pdf(std::move(to)) {
    platform::SetPrinterDialogAnswerer([this](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    });
  }
  ~PdfPrinter() { platform::SetPrinterDialogAnswerer({}); }
  // The page rendered at 50 dpi, or a null image.
  QImage print(frmPrintFile& d, testsupport::TempProgramFolder& folder) {
    std::filesystem::remove(pdf);
    d.ButPrintFile->MouseDown(1, 0, 5, 5);
    d.ButPrintFile->MouseUp(1, 0, 5, 5);
    const auto stem = folder.file("rendered");
    const std::string cmd = "pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    return QImage(QString::fromStdString(stem.string() + ".png"));
  }
};

}  // namespace

// An 800 x 600 photo, brought down to the page and shrunk to 302 x 251 on it,
// prints from the loaded picture: the PDF holds it at 800 x 600, stretched
// into the box.
TEST_F(PrintPageTest, TheAddedPicturePrintsAtItsLoadedSize) {
  QImage photo(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) photo.setPixelColor(x, y, QColor(x % 256, y % 256, 128));
  answer = folder.file("photo.bmp").string();
  ASSERT_TRUE(platform::SavePicture(photo, answer));
  frmPrintFile& d = open();
  release(d.ButAddImage);
  ASSERT_EQ(geometry(d.PicPicture1), QRect(50, 50, 402, 301));  // brought down to the page
  d.PicPicture1_MouseDown(2, 300, 250);
  d.PicPicture1_MouseMove(2, 200, 200);
  d.PicPicture1_MouseUp(2, 200, 200);  // 100 narrower, 50 lower
  ASSERT_EQ(geometry(d.PicPicture1), QRect(50, 50, 302, 251));
  PdfPrinter printer(folder.file("photo.pdf"));
  ASSERT_FALSE(printer.print(d, folder).isNull()) << "pdftoppm (poppler-utils) is needed";
  EXPECT_TRUE(questions.empty());
  const std::vector<QSize> images = pdfImageSizes(printer.pdf);
  ASSERT_FALSE(images.empty()) << "pdfimages (poppler-utils) is needed";
  EXPECT_NE(std::find(images.begin(), images.end(), QSize(800, 600)), images.end());
  EXPECT_EQ(std::find(images.begin(), images.end(), QSize(302, 251)), images.end());
  EXPECT_NE(std::find(images.begin(), images.end(), QSize(400, 200)), images.end());  // the calendar picture
}

// Where the two pictures overlap, the page shows the calendar picture and
// so does the printed page; where only the added picture lies, both show it.
TEST_F(PrintPageTest, ThePreviewStacksThePicturesAsThePageDoes) {
  answer = logo();  // 100 x 80, yellow
  frmPrintFile& d = open();  // the calendar picture: 59, 44, 284 x 142, red top left
  d.PicPreviewPage_MouseDown(2, 30, 30);  // overlaps the calendar picture's top left corner
  ASSERT_TRUE(d.PicPicture1->isVisible());
  const QImage preview = d.PicPreviewPage->GrabDisplayed();
  EXPECT_EQ(preview.pixelColor(80, 60), QColor(255, 0, 0));     // overlap: the calendar
  EXPECT_EQ(preview.pixelColor(40, 40), QColor(255, 255, 0));   // the added picture alone
  // A move of the calendar picture keeps the order.
  d.PicPrintFile_MouseDown(1, 100, 50);
  d.PicPrintFile_MouseMove(1, 101, 50);
  d.PicPrintFile_MouseUp(1, 101, 50);
  EXPECT_EQ(d.PicPreviewPage->GrabDisplayed().pixelColor(80, 60), QColor(255, 0, 0));

  PdfPrinter printer(folder.file("stack.pdf"));
  const QImage page = printer.print(d, folder);
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  // The page's (x, y) at 50 dpi: x / 402 * 8.5 * 50, y / 486 * 11 * 50.
  const auto at = [&](double x, double y) {
    return page.pixelColor(static_cast<int>(x / 402 * 425), static_cast<int>(y / 486 * 550));
  };
  EXPECT_TRUE(alike(at(80, 60), QColor(255, 0, 0)));
  EXPECT_TRUE(alike(at(40, 40), QColor(255, 255, 0)));
}

// Settings > Open clears the page's drawing first: the selection frame and
// the stretch handle of the picture's old place go.
TEST_F(PrintPageTest, OpenClearsTheSelectionFrameAndTheHandle) {
  frmPrintFile& d = open();  // corner at (343, 186)
  d.PicPreviewPage_MouseDown(1, 200, 300);
  d.PicPreviewPage_MouseUp(1, 200, 300);
  ASSERT_TRUE(d.shpPrintFile->isVisible());
  const QImage framed = d.PicPreviewPage->GrabDisplayed();
  ASSERT_EQ(framed.pixelColor(343 + 9, 186 + 8), QColor(0, 0, 0));  // the handle's diagonal
  folder.write("Mine.ups", crlf({"Print-Settings-01.ups", " 1 ", " 1 ", " 100 ", " 30 ", " 200 ", " 100 ", " 4 ",
                                 "", " 145 ", " 18 ", " 35 ", " 49 "}));
  answer = folder.file("Mine.ups").string();
  release(d.ButSettingsOpen);
  EXPECT_EQ(geometry(d.PicPrintFile), QRect(30, 100, 200, 100));
  EXPECT_FALSE(d.shpPrintFile->isVisible());
  const QImage page = d.PicPreviewPage->GrabDisplayed();
  EXPECT_EQ(page.pixelColor(343 + 9, 186 + 8), QColor(255, 255, 255));
  EXPECT_EQ(page.pixelColor(344, 100), QColor(255, 255, 255));  // where the frame's right side stood
}

// A picture whose file name holds a line break would break the 13-line
// record: it is refused with a message and nothing changes.
TEST_F(PrintPageTest, APictureNameWithALineBreakIsRefused) {
  frmPrintFile& d = open();
  for (const char* name : {"two\nlines.bmp", "two\rlines.bmp"}) {
    SCOPED_TRACE(name);
    questions.clear();
    answer = logo(name);
    release(d.ButAddImage);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Prompt, "The picture's file name holds a line break and cannot be used.");
    EXPECT_FALSE(d.PicPicture1->isVisible());
    EXPECT_EQ(program->app.printing.record.AddedPicturePath, "");
  }
  release(d.ButPrintFileClose);
  EXPECT_EQ(lastSettings().size(), 13u);
  EXPECT_EQ(lastSettings()[8], "");
}

// The added picture's box is never larger than the page: a picture larger
// than the page is placed brought down to it, right-drag stretches stop at
// the page's size, and a settings file whose boxes are beyond the page (an
// added picture 30000 px square, a calendar picture 0.4 px wide) keeps the
// boxes held.
TEST_F(PrintPageTest, NoBoxIsMadeLargerThanThePageOrNarrowerThanAnInch) {
  frmPrintFile& d = open();
  QImage large(804, 600, QImage::Format_RGB32);
  large.fill(QColor(255, 255, 0));
  answer = folder.file("large.bmp").string();
  ASSERT_TRUE(platform::SavePicture(large, answer));
  release(d.ButAddImage);
  EXPECT_EQ(geometry(d.PicPicture1), QRect(50, 50, 402, 300));
  EXPECT_EQ(d.PicPicture1->GrabDisplayed().pixelColor(300, 250), QColor(255, 255, 0));
  for (int i = 0; i < 3; ++i) {
    d.PicPicture1_MouseDown(2, 10, 10);
    d.PicPicture1_MouseMove(2, 310, 310);
    d.PicPicture1_MouseUp(2, 310, 310);
  }
  EXPECT_EQ(geometry(d.PicPicture1), QRect(50, 50, 402, 486));
  const auto lines = lastSettings();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 11, lines.end()), (std::vector<std::string>{" 402 ", " 486 "}));

  folder.write("Damaged.ups", crlf({"Print-Settings-01.ups", " 1 ", " 1 ", " 100 ", " 30 ", " .4 ", " .2 ", " 4 ",
                                    answer, " 20 ", " 30 ", " 30000 ", " 30000 "}));
  answer = folder.file("Damaged.ups").string();
  release(d.ButSettingsOpen);
  EXPECT_EQ(geometry(d.PicPrintFile), QRect(30, 100, 284, 142)) << "the calendar keeps its width";
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[2], "6");
  EXPECT_EQ(geometry(d.PicPicture1), QRect(30, 20, 402, 486)) << "the added picture keeps its size";
}
