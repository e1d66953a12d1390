// The settings files of view 1's item selector and the F1 and Astro View
// switches, and the file steps of the exit routine.
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"

namespace jyx {

using namespace storedetail;
using platform::DataPath;
using platform::LineReader;
using platform::LineWriter;

namespace {
bool isEmptyFile(std::string_view fileName) { return platform::FileLength(DataPath(fileName)) <= 0; }
}  // namespace

void loadCmboItemCheck(AppState& app) {
  LineReader in = readerOf(files::CmboItemCheck);
  if (readWholeNumber(in, app.items.ItemComboFlag) == NumberRead::End) return;
  in.readItem(app.items.ItemComboText);
}

void saveCmboItemCheck(const AppState& app) {
  LineWriter out;
  out.number(app.items.ItemComboFlag).text(app.items.ItemComboText);
  writeFile(files::CmboItemCheck, out);
}

void loadSearchBarData(AppState& app) {
  LineReader in = readerOf(files::SearchBarData);
  for (int* v : {&app.items.SearchBarReserved, &app.items.ItemListIndex, &app.items.ItemListPosition})
    if (readWholeNumber(in, *v) == NumberRead::End) return;
}

void saveSearchBarData(const AppState& app) {
  LineWriter out;
  out.number(app.items.SearchBarReserved).number(app.items.ItemListIndex).number(app.items.ItemListPosition);
  writeFile(files::SearchBarData, out);
}

void loadF1TipRun(AppState& app) {
  if (isEmptyFile(files::F1tipRun)) {
    LineWriter out;
    out.text("0000000000");
    writeFile(files::F1tipRun, out);
  }
  std::string value;
  readerOf(files::F1tipRun).readItem(value);
  TipState& t = app.tips;
  t.F1TipFlags[1] = 1;
  if (!value.empty() && value[0] == '1') {
    t.F1TipShown[1] = 1;
    t.HoverArea = 1;
  } else {
    t.F1TipShown[1] = 0;
    t.HoverArea = 0;
    t.F1TipContext = 0;
  }
}

void loadChartWheel(AppState& app) {
  if (isEmptyFile(files::ChartWheel)) {
    app.prefs.AstroViewOn = 0;
    LineWriter out;
    out.number(0);
    writeFile(files::ChartWheel, out);
  }
  // Only the two presentations count: any other number leaves the value
  // Pref.qzv gave, as a value that is no number does.
  LineReader in = readerOf(files::ChartWheel);
  readWholeNumber(in, app.prefs.AstroViewOn, 0, 1);
}

void saveExitFiles(AppState& app) {
  platform::DeleteFile(DataPath(files::Items));
  platform::DeleteFile(DataPath(files::EphRangeExtract));
  LineWriter emptyLine;
  emptyLine.emptyLine();
  writeRequestFile(files::EphSel, emptyLine);
  SavePlanData(app);
  SavePreferences(app);
  saveCmboItemCheck(app);
  saveSearchBarData(app);
  writeRequestFile(files::Help, emptyLine);
  LineWriter closed;
  closed.text("0");
  writeRequestFile(files::CheckMain, closed);  // from here on the packs end at once
  LineWriter sorted;
  sorted.number(app.recent.RecentNamesSorted);
  writeFile(files::RecentNamesSort, sorted);

  // Only the first character of the F1 switch file is the program's; the
  // other nine are kept. A file gone since start-up is written anew.
  std::string value;
  readerOf(files::F1tipRun).readItem(value);
  if (value.empty()) value = "0000000000";
  value[0] = app.tips.F1TipShown[1] == 1 ? '1' : '0';
  LineWriter f1;
  f1.text(value);
  writeFile(files::F1tipRun, f1);

  LineWriter wheel;
  wheel.number(app.prefs.AstroViewOn);
  writeFile(files::ChartWheel, wheel);
}

}  // namespace jyx
