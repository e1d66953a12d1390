// The preference files: the input (cut at form feeds) becomes Pref.qzv,
// TipCheckCalSmall.qzv, CmboItemCheck.qzv, Cal1-SearchBarData.qzv,
// F1tipRun.qzv and ChartWheel.qzv; each is read, written back and read again.
#include "FuzzSupport.h"
#include "calendar/startup/Store.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Folder();
  const std::string_view fileNames[] = {files::Pref,          files::TipCheckCalSmall, files::CmboItemCheck,
                                        files::SearchBarData, files::F1tipRun,         files::ChartWheel};
  const auto parts = fuzzsupport::Parts(fuzzsupport::Text(data, size), std::size(fileNames));
  for (std::size_t i = 0; i < std::size(fileNames); ++i) fuzzsupport::Write(fileNames[i], parts[i]);

  for (int round = 0; round < 2; ++round) {
    AppState app;
    LoadPreferences(app);
    loadCmboItemCheck(app);
    loadSearchBarData(app);
    loadF1TipRun(app);
    loadChartWheel(app);
    SavePreferences(app);
    saveCmboItemCheck(app);
    saveSearchBarData(app);
  }
  return 0;
}
