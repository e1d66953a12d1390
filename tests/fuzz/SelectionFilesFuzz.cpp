// The selection files: the input (cut at form feeds) becomes PlanData.qzv,
// ActiveCategoryEvent.qzv, ActiveSpecificEvent.qzv, ActiveSelectItem.qzv,
// RecentItems.qzv and RecentNamesSort.qzv; each is read and written back,
// and the current item is pushed onto the recent items.
#include "FuzzSupport.h"
#include "calendar/startup/Store.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Folder();
  const std::string_view fileNames[] = {files::PlanData,         files::ActiveCategoryEvent,
                                        files::ActiveSpecificEvent, files::ActiveSelectItem,
                                        files::RecentItems,      files::RecentNamesSort};
  const auto parts = fuzzsupport::Parts(fuzzsupport::Text(data, size), std::size(fileNames));
  for (std::size_t i = 0; i < std::size(fileNames); ++i) fuzzsupport::Write(fileNames[i], parts[i]);

  AppState app;
  LoadPlanData(app);
  LoadActiveCategoryEvent(app);
  LoadActiveSpecificEvent(app);
  LoadActiveSelectItem(app);
  LoadRecentNamesSort(app);
  AddRecentItem(app);
  SavePlanData(app);
  SaveActiveCategoryEvent(app);
  SaveActiveSpecificEvent(app);
  saveActiveSelectItem(app);
  saveRecentItems(app);
  return 0;
}
