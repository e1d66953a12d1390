// The print dialog offscreen in a temporary program folder: a known picture
// handed over as the export windows hand it, the buttons driven through
// their handlers, the settings files checked byte for byte.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <filesystem>

#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/Program.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Printer.h"
#include "support/TempProgramFolder.h"
#include "PrintDialogFixture.h"

using namespace jyx;


TEST_F(PrintDialogTest, FirstOpeningShowsTheDefaultsAndLeavesAnEmptyFile) {
  frmPrintFile& d = open();
  const PrintDialogState& s = program->app.printing;
  EXPECT_EQ(d.PicPrintFile->Left(), 59);
  EXPECT_EQ(d.PicPrintFile->Top(), 44);
  EXPECT_EQ(d.PicPrintFile->Width(), 284);
  EXPECT_EQ(d.PicPrintFile->Height(), 142);
  EXPECT_EQ(d.PicPreviewPage->Width(), 402);
  EXPECT_EQ(d.PicPreviewPage->Height(), 486);
  EXPECT_EQ(s.UnitIndex, 1);
  EXPECT_EQ(s.QualityIndex, 4);
  EXPECT_FLOAT_EQ(s.PictureHeightInches, 3.0f);
  // The picture is painted scaled and upright: red top left, black bottom right.
  const QImage shown = d.PicPrintFile->GrabDisplayed();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(270, 130), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(270, 10), QColor(0, 255, 0));
  // The first opening leaves the last-settings file behind, empty.
  EXPECT_TRUE(platform::FileExists(folder.file("Last-Print-Settings.qzv")));
  EXPECT_EQ(platform::FileLength(folder.file("Last-Print-Settings.qzv")), 0);
}

TEST_F(PrintDialogTest, CloseWritesTheThirteenLinesAndShowsTheExportWindow) {
  exportWindow->hide();
  frmPrintFile& d = open();
  release(d.ButQuality);
  release(d.ButQualityChoice[2]);
  release(d.ButPrintFileClose);
  EXPECT_TRUE(exportWindow->isVisible());
  EXPECT_EQ(folder.read("Last-Print-Settings.qzv"),
            crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ", " 142 ", " 2 ", "",
                  " 145 ", " 18 ", " 35 ", " 49 "}));  // the added picture's box where it waits
}

TEST_F(PrintDialogTest, ViewTwoWritesItsOwnFile) {
  frmPrintFile& d = open(2);
  release(d.ButPrintFileClose);
  EXPECT_FALSE(platform::FileExists(folder.file("Last-Print-Settings.qzv")));
  const std::string text = folder.read("Last-Print-Settings2.qzv");
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Last-Print-Settings2.qzv");
}

// View 2's dialog returns to view 2's export window, never to view 1's,
// whichever way it closes.
TEST_F(PrintDialogTest, ViewTwoReturnsToItsOwnExportWindow) {
  platform::Form exportWindow2;
  program->app.exporting.ExportWindow2 = std::shared_ptr<platform::Form>(&exportWindow2, [](auto*) {});
  const std::function<void(frmPrintFile&)> ways[] = {
      [](frmPrintFile& d) { d.close(); },  // the close box
      [](frmPrintFile& d) { release(d.ButPrintFileCancel); },
      [](frmPrintFile& d) { release(d.ButPrintFileClose); },
  };
  for (const auto& closeIt : ways) {
    exportWindow->hide();
    exportWindow2.hide();
    frmPrintFile& d = open(2);
    closeIt(d);
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_TRUE(exportWindow2.isVisible());
    EXPECT_FALSE(exportWindow->isVisible());
  }
  program->app.exporting.ExportWindow2.reset();
}

TEST_F(PrintDialogTest, CancelAndTheCloseBoxWriteNothing) {
  frmPrintFile& d = open();
  release(d.ButUnits);
  release(d.ButPrintFileCancel);
  EXPECT_EQ(platform::FileLength(folder.file("Last-Print-Settings.qzv")), 0);
  frmPrintFile& again = open();
  EXPECT_EQ(program->app.printing.UnitIndex, 1);  // the defaults again
  again.close();                                  // the close box
  EXPECT_EQ(platform::FileLength(folder.file("Last-Print-Settings.qzv")), 0);
  EXPECT_TRUE(exportWindow->isVisible());
}

TEST_F(PrintDialogTest, UnitsQualityAndPlaceSurviveAReopen) {
  frmPrintFile& d = open();
  release(d.ButUnits);
  release(d.ButQualityChoice[1]);
  program->app.printing.picture.left = 100;
  release(d.ButPrintFileClose);
  frmPrintFile& again = open();
  const PrintDialogState& s = program->app.printing;
  EXPECT_EQ(s.UnitIndex, 2);
  EXPECT_EQ(s.QualityIndex, 1);
  EXPECT_EQ(again.PicPrintFile->Left(), 100);
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[1], "5.36");  // 2.11 in
}

TEST_F(PrintDialogTest, ExitWritesTheRecordAndThePreferences) {
  struct Ended {};
  auto previous = SetProcessEnder([] { throw Ended{}; });
  frmPrintFile& d = open(2);
  EXPECT_THROW(d.ButPrintFileExit_MouseUp(), Ended);
  SetProcessEnder(previous);
  EXPECT_TRUE(platform::FileExists(folder.file("Last-Print-Settings2.qzv")));
  EXPECT_TRUE(platform::FileExists(folder.file("Pref.qzv")));
  EXPECT_EQ(program->app.prefs.StartView, 2);
}

// Exit from view 1's dialog while view 1 shows its quad view: the month and
// year from before the quad view are what the exit saves; view 1 becomes the
// start view; view 1 and the open view 2 unload.
TEST_F(PrintDialogTest, ExitFromViewOneEndsTheQuadView) {
  std::vector<std::string> calls;
  program->app.exporting.View1Source = [&] {
    View1ExportSource v;
    v.QuadViewOn = 1;
    v.QuadSavedYear = 2025;
    v.QuadSavedMonth = 3;
    v.EndQuadView = [&] { calls.push_back("end quad"); };
    v.UnloadView = [&] { calls.push_back("unload 1"); };
    return v;
  };
  program->app.exporting.View2Source = [&] {
    View2ExportSource v;
    v.UnloadView = [&] { calls.push_back("unload 2"); };
    return v;
  };
  program->app.view.WindowOpenFlags[2] = 1;
  program->app.date.DisplayedYear = 2031;
  program->app.prefs.StartView = 2;
  program->app.prefs.View2Active = 1;
  struct Ended {};
  auto previous = SetProcessEnder([] { throw Ended{}; });
  frmPrintFile& d = open();
  EXPECT_THROW(d.ButPrintFileExit_MouseUp(), Ended);
  SetProcessEnder(previous);
  program->app.exporting.View1Source = {};
  program->app.exporting.View2Source = {};
  EXPECT_EQ(calls, (std::vector<std::string>{"end quad", "unload 1", "unload 2"}));
  EXPECT_EQ(program->app.date.DisplayedYear, 2025);
  EXPECT_EQ(program->app.date.DisplayedMonth, 3);
  EXPECT_EQ(program->app.date.DisplayedMonthText(), " 3");
  EXPECT_EQ(program->app.prefs.StartView, 1);
  EXPECT_EQ(program->app.prefs.View2Active, 0);
  EXPECT_TRUE(platform::FileExists(folder.file("Last-Print-Settings.qzv")));
  EXPECT_TRUE(platform::FileExists(folder.file("Pref.qzv")));
}

TEST_F(PrintDialogTest, SaveWritesAUserFileAndTheLastSettings) {
  std::vector<platform::FileDialogRequest> asked;
  const auto ups = folder.file("mine.ups");
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) {
    asked.push_back(r);
    return platform::FileDialogResult{true, ups.string(), "mine.ups", 1};
  });
  frmPrintFile& d = open(2);
  release(d.ButSettingsSave);
  platform::SetFileDialogAnswerer({});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].Save);
  EXPECT_EQ(asked[0].Title, "Save Print Settings");
  EXPECT_EQ(asked[0].Filter, "Files (*.ups)|*.ups");
  EXPECT_EQ(std::filesystem::path(asked[0].FileName).filename(), "Print-Settings2-01.ups");
  const std::string user = platform::ReadAllBytes(ups);
  const std::string last = folder.read("Last-Print-Settings2.qzv");
  EXPECT_EQ(user.substr(0, user.find("\r\n")), "Print-Settings2-01.ups");
  EXPECT_EQ(last.substr(0, last.find("\r\n")), "Last-Print-Settings2.qzv");
  // The rest of the two records is the same.
  EXPECT_EQ(user.substr(user.find("\r\n")), last.substr(last.find("\r\n")));
}

// A user file that cannot be written is said with its cause, not passed
// over; the last settings are written all the same.
TEST_F(PrintDialogTest, SaveToAFolderThatIsGoneSaysSo) {
  const auto ups = folder.file("no-such-folder") / "mine.ups";
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, ups.string(), "mine.ups", 1};
  });
  std::vector<std::string> messages;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    messages.push_back(r.Prompt);
    return int(platform::vbOK);
  });
  frmPrintFile& d = open();
  release(d.ButSettingsSave);
  platform::SetFileDialogAnswerer({});
  platform::SetMessageBoxAnswerer({});
  EXPECT_EQ(messages, std::vector<std::string>{"The print settings could not be saved to " + ups.string() +
                                               " (its folder is not there)."});
  EXPECT_FALSE(std::filesystem::exists(ups));
  EXPECT_TRUE(platform::FileExists(folder.file("Last-Print-Settings.qzv")));
}

TEST_F(PrintDialogTest, OpenAppliesAFileAndANewNameChangesNothing) {
  folder.write("other.ups", crlf({"Print-Settings-01.ups", " 1 ", " 2 ", " 100 ", " 30 ", " 200 ", " 1 ", " 3 ",
                                  "", " 0 ", " 0 ", " 0 ", " 0 "}));
  std::string answer = folder.file("new.ups").string();
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest& r) {
    EXPECT_EQ(r.Title, "Open Print Settings");
    return platform::FileDialogResult{true, answer, "", 1};
  });
  frmPrintFile& d = open();
  release(d.ButSettingsOpen);
  EXPECT_FALSE(std::filesystem::exists(folder.file("new.ups")));
  EXPECT_EQ(d.PicPrintFile->Left(), 59);
  answer = folder.file("other.ups").string();
  release(d.ButSettingsOpen);
  platform::SetFileDialogAnswerer({});
  const PrintDialogState& s = program->app.printing;
  EXPECT_EQ(d.PicPrintFile->Left(), 30);
  EXPECT_EQ(d.PicPrintFile->Top(), 100);
  EXPECT_EQ(d.PicPrintFile->Width(), 200);
  EXPECT_EQ(d.PicPrintFile->Height(), 100);  // from the picture, not item 7
  EXPECT_EQ(s.UnitIndex, 2);
  EXPECT_EQ(s.QualityIndex, 3);
  // Open writes nothing; Default neither, and the close box keeps the file as it was.
  EXPECT_EQ(platform::FileLength(folder.file("Last-Print-Settings.qzv")), 0);
  release(d.ButSettingsDefault);
  EXPECT_EQ(d.PicPrintFile->Left(), 59);
  EXPECT_EQ(s.UnitIndex, 1);
  EXPECT_EQ(s.QualityIndex, 4);
  d.close();
  EXPECT_EQ(platform::FileLength(folder.file("Last-Print-Settings.qzv")), 0);
}

TEST_F(PrintDialogTest, DragEndsInsideThePageAndWritesTheAddedItemsOnly) {
  frmPrintFile& d = open();
  d.PicPrintFile_MouseDown(1, 10, 10);
  d.PicPrintFile_MouseMove(1, 10, 0);
  EXPECT_EQ(d.PicPrintFile->Top(), 34);
  d.PicPrintFile_MouseUp(1, -100, -100);
  EXPECT_EQ(d.PicPrintFile->Left(), 5);
  EXPECT_EQ(d.PicPrintFile->Top(), 5);
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[0], ".11");
  // The record's picture items stay as last taken: the load's placement.
  EXPECT_EQ(folder.read("Last-Print-Settings.qzv"),
            crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ", " 142 ", " 4 ", "", " 145 ",
                  " 18 ", " 35 ", " 49 "}));
  // A click without moving toggles the selection frame and writes nothing more.
  std::filesystem::remove(folder.file("Last-Print-Settings.qzv"));
  d.PicPrintFile_MouseDown(1, 10, 10);
  d.PicPrintFile_MouseUp(1, 10, 10);
  EXPECT_TRUE(program->app.printing.SelectionFrameShown);
  EXPECT_FALSE(std::filesystem::exists(folder.file("Last-Print-Settings.qzv")));
}

// A click on the Top value cell: one step at the press, and the release
// (handled before the first pause) ends the hold.
TEST_F(PrintDialogTest, ShortClickOnAValueCellMakesOneStep) {
  frmPrintFile& d = open();
  d.PicPrintData2_MouseMove(100, 30);  // the Top row's value
  ASSERT_TRUE(d.PicPrintData2HL2->isVisible());
  QCoreApplication::postEvent(d.PicPrintData2HL2, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                                    QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                                                                    Qt::NoModifier));
  d.PicPrintData2HL2_MouseDown(1);
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[0], "1.01");
  EXPECT_EQ(d.PicPrintFile->Top(), 45);  // 1.01 x 44.18
  EXPECT_EQ(program->app.printing.AdjusterHeld, 0);
}

// A value set with its button in centimetres stays as set (2.55 cm is no
// whole number of the page's pixels): a step of another row, a hover over
// the set row again and the units switched there and back leave it reading
// what the step made it.
TEST_F(PrintDialogTest, AValueSetWithItsButtonStaysAsSet) {
  const struct {
    const char* what;
    int setY, otherY;  // the value cells of the row set and of the row stepped after it
  } rows[] = {{"Top, then Left", 30, 51}, {"Left, then Top", 51, 30}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    frmPrintFile& d = open();
    PrintDialogState& s = program->app.printing;
    if (s.UnitIndex != 2) d.ButUnits_MouseUp();
    ASSERT_EQ(s.UnitIndex, 2);
    // One step of a value cell's adjuster: its release comes before the
    // first pause.
    const auto step = [&](int y, int button) {
      d.PicPrintData2_MouseMove(100, float(y));
      const Qt::MouseButton qt = button == 1 ? Qt::LeftButton : Qt::RightButton;
      QCoreApplication::postEvent(d.PicPrintData2HL2, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5),
                                                                        QPointF(5, 5), qt, Qt::NoButton,
                                                                        Qt::NoModifier));
      d.PicPrintData2HL2_MouseDown(button);
    };
    const size_t at = size_t(row.setY / 21 - 1);
    const std::string before = printing::PlacementTexts(s)[at];
    step(row.setY, 1);
    const std::string set = printing::PlacementTexts(s)[at];
    ASSERT_NE(set, before) << "the step changed nothing";
    step(row.otherY, 2);
    EXPECT_EQ(printing::PlacementTexts(s)[at], set) << "after the other row's step";
    d.PicPrintData2_MouseMove(100, float(row.setY));
    EXPECT_EQ(printing::PlacementTexts(s)[at], set) << "after a hover over it";
    d.ButUnits_MouseUp();
    d.ButUnits_MouseUp();
    EXPECT_EQ(printing::PlacementTexts(s)[at], set) << "after the units switched there and back";
    d.UnloadForm();
  }
}

// Closing the dialog while a value cell is held ends the hold after the
// pause in which the close was handled; the closed dialog takes no step.
TEST_F(PrintDialogTest, ClosingDuringAHeldAdjusterEndsIt) {
  frmPrintFile& d = open();
  d.PicPrintData2_MouseMove(100, 30);
  QCoreApplication::postEvent(&d, new QCloseEvent);
  d.PicPrintData2HL2_MouseDown(1);
  EXPECT_FALSE(d.IsLoaded());
  EXPECT_EQ(program->app.printing.AdjusterHeld, 0);
  EXPECT_EQ(printing::PlacementTexts(program->app.printing)[0], "1.01");  // the one step at the press
}

namespace {

// Prints to a PDF in the program folder with the orientation asked, or
// cancels; counts the messages shown.
struct PrintAnswers {
  std::vector<std::string> messages;
  PrintAnswers(const std::filesystem::path& pdf, int orientation, bool print) {
    platform::SetPrinterDialogAnswerer([=](QPrinter& p) {
      if (!print) return false;
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(pdf.string()));
      p.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
      return true;
    });
    platform::SetMessageBoxAnswerer([this](const platform::MessageBoxRequest& r) {
      messages.push_back(r.Prompt);
      return int(platform::vbOK);
    });
  }
  ~PrintAnswers() {
    platform::SetPrinterDialogAnswerer({});
    platform::SetMessageBoxAnswerer({});
  }
};

// What pdfinfo (poppler-utils) says of a PDF.
std::string pdfinfo(const std::filesystem::path& pdf) {
  std::string out;
  if (FILE* f = popen(("pdfinfo '" + pdf.string() + "' 2>&1").c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, f)) out += buf;
    pclose(f);
  }
  return out;
}

}  // namespace

TEST_F(PrintDialogTest, PrintsOneLetterPagePortraitAndLandscape) {
  struct Case {
    int orientation;
    const char* mediaBox;
  };
  for (const Case c : {Case{1, "Page size:       612 x 792 pts (letter)"}, Case{2, "Page size:       792 x 612 pts (letter)"}}) {
    SCOPED_TRACE(c.orientation);
    const auto pdf = folder.file("page.pdf");
    std::filesystem::remove(pdf);
    PrintAnswers answers(pdf, c.orientation, true);
    frmPrintFile& d = open();
    release(d.ButQualityChoice[1]);  // Draft: 150 dpi
    release(d.ButPrintFile);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(program->app.printing.printer->Resolution(), 150);
    const std::string bytes = platform::ReadAllBytes(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    const std::string info = pdfinfo(pdf);
    EXPECT_NE(info.find(c.mediaBox), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
    EXPECT_TRUE(d.isVisible());  // the dialog stays open
  }
}

TEST_F(PrintDialogTest, APageThatCannotBePrintedSaysSo) {
  PrintAnswers answers(folder.file("no-such-folder") / "page.pdf", 1, true);
  frmPrintFile& d = open();
  release(d.ButPrintFile);
  EXPECT_EQ(answers.messages, std::vector<std::string>{"The page could not be printed."});
  EXPECT_TRUE(d.isVisible());
}

TEST_F(PrintDialogTest, CancelledPrintSaysSoAndWritesNoFile) {
  const auto pdf = folder.file("page.pdf");
  PrintAnswers answers(pdf, 1, false);
  frmPrintFile& d = open();
  release(d.ButPrintFile);
  EXPECT_EQ(answers.messages, std::vector<std::string>{"cancelled"});
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A calendar picture that runs past the edge of the sheet the printer
// dialog chose is not printed, and the job says why: a picture low on the
// page fits the portrait sheet but not the landscape one.
TEST_F(PrintDialogTest, APictureRunningPastTheSheetIsNotPrintedAndSaysSo) {
  // 300 px down the page: 6.79 in, 3 in high, so its foot lies 9.79 in down.
  folder.write("Last-Print-Settings.qzv", crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 300 ", " 59 ", " 284 ",
                                               " 142 ", " 4 ", "", " 0 ", " 0 ", " 0 ", " 0 "}));
  struct Case {
    int orientation;
    std::vector<std::string> messages;
  };
  for (const Case& c : {Case{1, {}}, Case{2, {"The calendar picture runs past the edge of the sheet. Move it or "
                                               "make it smaller and print again."}}}) {
    SCOPED_TRACE(c.orientation);
    const auto pdf = folder.file("page.pdf");
    std::filesystem::remove(pdf);
    PrintAnswers answers(pdf, c.orientation, true);
    frmPrintFile& d = open();
    release(d.ButPrintFile);
    EXPECT_EQ(answers.messages, c.messages);
    EXPECT_EQ(std::filesystem::exists(pdf), c.messages.empty());
    EXPECT_TRUE(d.isVisible());
    d.UnloadForm();
  }
}


// View 2's strip of four calendar copies (758 x 1228) is higher than the
// load's 6 in width leaves room for below 1 in: the dialog opens with the
// strip lifted onto the page, and Default puts it there again.
TEST_F(PrintDialogTest, AStripOfCopiesOpensOnThePage) {
  output->Move(0, 0, 758, 1228);
  output->SetPictureFromImage();
  frmPrintFile& d = open(2);
  const QRect onPage(59, 24, 284, 460);
  EXPECT_EQ(d.PicPrintFile->geometry(), onPage);
  EXPECT_EQ(printing::PlacementTexts(program->app.printing), (std::array<std::string, 4>{".54", "1.25", "6", "9.72"}));
  program->app.printing.picture.top = 5;
  release(d.ButSettingsDefault);
  EXPECT_EQ(d.PicPrintFile->geometry(), onPage);
}

// A record with readable but absurd places and sizes, as the last settings
// or as an opened file: the dialog keeps the values it holds (the load's
// placement), the Position table reads them, and the page prints with the
// calendar picture where the table says.
TEST_F(PrintDialogTest, AnAbsurdRecordKeepsTheHeldPlaceAndPrints) {
  QImage logo(60, 40, QImage::Format_RGB32);
  logo.fill(QColor(255, 255, 0));
  const std::string logoPath = folder.file("logo.bmp").string();
  ASSERT_TRUE(platform::SavePicture(logo, logoPath));
  const std::string absurd = crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 1E+30 ", "-1E+30 ", " 1E+30 ",
                                   " 1E+30 ", " 4 ", logoPath, " 1E+30 ", " 20 ", " 1E+30 ", " 40 "});
  const auto pdf = folder.file("page.pdf");
  for (const bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "Settings > Open" : "the last settings");
    std::filesystem::remove(pdf);
    PrintAnswers answers(pdf, 1, true);
    std::filesystem::remove(folder.file("Last-Print-Settings.qzv"));
    if (!opened) folder.write("Last-Print-Settings.qzv", absurd);
    frmPrintFile& d = open();
    if (opened) {
      folder.write("absurd.ups", absurd);
      platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
        return platform::FileDialogResult{true, folder.file("absurd.ups").string(), "absurd.ups", 1};
      });
      release(d.ButSettingsOpen);
      platform::SetFileDialogAnswerer({});
    }
    EXPECT_EQ(d.PicPrintFile->geometry(), QRect(59, 44, 284, 142));
    EXPECT_EQ(printing::PlacementTexts(program->app.printing), (std::array<std::string, 4>{"1", "1.25", "6", "3"}));
    // The added picture: its left and height as read, its top and width held
    // (the design place's, as nothing was placed before).
    EXPECT_TRUE(d.PicPicture1->isVisible());
    EXPECT_EQ(d.PicPicture1->geometry(), QRect(20, 145, 35, 40));
    release(d.ButPrintFile);
    EXPECT_TRUE(answers.messages.empty());
    const std::string info = pdfinfo(pdf);
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const auto stem = folder.file("page");
    const std::string cmd = "pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "pdftoppm (poppler-utils) is needed";
    const QImage page(QString::fromStdString(stem.string() + ".png"));
    // The calendar picture at its share of the sheet: 59 / 402 x 8.5 in, 44 / 486 x 11 in.
    EXPECT_TRUE(alike(page.pixelColor(70, 60), QColor(255, 0, 0)));
    EXPECT_TRUE(alike(page.pixelColor(300, 60), QColor(0, 255, 0)));
    d.UnloadForm();
  }
}

// Items 10-13 are the dialog's own added picture: view 2's first Close
// writes its picture's waiting place, not the box that view 1 opened.
TEST_F(PrintDialogTest, EachDialogWritesItsOwnAddedPicture) {
  QImage logo(60, 40, QImage::Format_RGB32);
  logo.fill(QColor(255, 255, 0));
  const std::string logoPath = folder.file("logo.bmp").string();
  ASSERT_TRUE(platform::SavePicture(logo, logoPath));
  folder.write("mine.ups", crlf({"Print-Settings-01.ups", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ", " 142 ", " 4 ",
                                 logoPath, " 120 ", " 100 ", " 60 ", " 40 "}));
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, folder.file("mine.ups").string(), "mine.ups", 1};
  });
  frmPrintFile& one = open(1);
  release(one.ButSettingsOpen);
  platform::SetFileDialogAnswerer({});
  EXPECT_EQ(one.PicPicture1->geometry(), QRect(100, 120, 60, 40));
  release(one.ButPrintFileCancel);

  frmPrintFile& two = open(2);
  EXPECT_FALSE(two.PicPicture1->isVisible());
  release(two.ButPrintFileClose);
  const std::string text = folder.read("Last-Print-Settings2.qzv");
  EXPECT_EQ(text.substr(text.rfind(logoPath)), crlf({logoPath, " 145 ", " 18 ", " 35 ", " 49 "}));
}
