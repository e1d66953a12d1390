// The print settings record of the print dialogs: the last-settings file of
// each view and the user's ".ups" files.
#include <cmath>
#include <limits>

#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// The page of the print dialogs' preview (8.5 x 11 in) in pixels: the
// record's places and sizes are measured on it.
constexpr float kPageWidth = 402;
constexpr float kPageHeight = 486;
// The calendar picture is at least one inch wide: the dialog's own minimum,
// one inch across the page (402 / 8.5 px) in whole pixels.
constexpr float kNarrowestCalendar = 47;
// The calendar picture's height as written (never applied) is no higher
// than a window can be.
constexpr float kLargestBox = 32767;

// A real item: nothing when missing (the record ends), the held value when
// it is not a number or beyond a single.
enum class Item { End, Kept, Read };
Item readReal(platform::LineReader& in, float& value) {
  std::string item;
  if (!in.readItem(item)) return Item::End;
  const auto v = platform::ValIfNumber(item);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return Item::Kept;
  value = static_cast<float>(*v);
  return Item::Read;
}

// A box read as four items, each a candidate that replaces the held value
// only when it passes: sizes within their limits, places where the box
// (with the size it ends with) still lies at least partly on the page. The
// print dialog keeps the calendar picture wholly on the page when it
// applies the record, where the picture's proportions are known.
struct BoxItems {
  float top, left, width, height;
};
// The sizes a box may take: a width from `narrowest` to `widest`, a height
// up to `highest`; 0 only where `emptyAllowed`.
struct BoxSizes {
  float narrowest, widest, highest;
  bool emptyAllowed;
};
void takeBox(const BoxItems& read, float& top, float& left, float& width, float& height, const BoxSizes& sizes) {
  const auto size = [&sizes](float v, float least, float most) {
    return v >= least && (sizes.emptyAllowed ? v >= 0 : v > 0) && v <= most;
  };
  if (size(read.width, sizes.narrowest, sizes.widest)) width = read.width;
  if (size(read.height, 0, sizes.highest)) height = read.height;
  if (read.left > -width && read.left < kPageWidth) left = read.left;
  if (read.top > -height && read.top < kPageHeight) top = read.top;
}

}  // namespace

bool ReadPrintSettingsRecord(const std::filesystem::path& path, PrintSettingsRecord& record) {
  if (platform::FileLength(path) <= 0) return false;
  auto in = platform::LineReader::FromFile(path);
  using storedetail::NumberRead;
  std::string name;
  if (!in.readItem(name)) return true;  // item 1 names the record; not used
  int whole = 0;
  auto r = storedetail::readWholeNumber(in, whole);
  if (r == NumberRead::End) return true;
  if (r == NumberRead::Ok) record.PaperIndex = 1;  // the one paper size
  r = storedetail::readWholeNumber(in, whole);
  if (r == NumberRead::End) return true;
  if (r == NumberRead::Ok) record.UnitIndex = whole < 1 ? 1 : whole > 2 ? 2 : whole;

  // The calendar picture: top, left, width and the height as written (not
  // applied: the picture's proportions give it); it is never narrower than
  // one inch nor wider than the page. A record that ends inside a box takes
  // what it read of it.
  BoxItems calendar{record.RecordPictureTop, record.RecordPictureLeft, record.RecordPictureWidth,
                    record.RecordPictureHeight};
  const auto takeCalendar = [&] {
    takeBox(calendar, record.RecordPictureTop, record.RecordPictureLeft, record.RecordPictureWidth,
            record.RecordPictureHeight, {kNarrowestCalendar, kPageWidth, kLargestBox, false});
  };
  for (float* item : {&calendar.top, &calendar.left, &calendar.width, &calendar.height})
    if (readReal(in, *item) == Item::End) return takeCalendar(), true;
  takeCalendar();

  r = storedetail::readWholeNumber(in, whole);
  if (r == NumberRead::End) return true;
  if (r == NumberRead::Ok && whole >= 1 && whole <= 4) record.QualityIndex = whole;
  if (!in.readLine(record.AddedPicturePath)) return true;

  // The added picture may lie partly off the page, but is no larger than
  // the page can show.
  BoxItems added{record.AddedPictureTop, record.AddedPictureLeft, record.AddedPictureWidth,
                 record.AddedPictureHeight};
  const auto takeAdded = [&] {
    takeBox(added, record.AddedPictureTop, record.AddedPictureLeft, record.AddedPictureWidth,
            record.AddedPictureHeight, {0, kPageWidth, kPageHeight, true});
  };
  for (float* item : {&added.top, &added.left, &added.width, &added.height})
    if (readReal(in, *item) == Item::End) break;
  takeAdded();
  return true;
}

bool ReadLastPrintSettings(const std::filesystem::path& path, PrintSettingsRecord& record) {
  platform::MakeEmptyFile(path);
  return ReadPrintSettingsRecord(path, record);
}

namespace {
platform::LineWriter recordLines(const PrintSettingsRecord& record) {
  platform::LineWriter out;
  out.text(record.SettingsName)
      .number(record.PaperIndex)
      .number(record.UnitIndex)
      .numberSingle(record.RecordPictureTop)
      .numberSingle(record.RecordPictureLeft)
      .numberSingle(record.RecordPictureWidth)
      .numberSingle(record.RecordPictureHeight)
      .number(record.QualityIndex)
      .text(record.AddedPicturePath)
      .numberSingle(record.AddedPictureTop)
      .numberSingle(record.AddedPictureLeft)
      .numberSingle(record.AddedPictureWidth)
      .numberSingle(record.AddedPictureHeight);
  return out;
}
}  // namespace

bool WritePrintSettingsRecord(const std::filesystem::path& path, const PrintSettingsRecord& record) {
  return WriteUserFile(path, recordLines(record).bytes());
}

bool SaveLastPrintSettings(std::string_view fileName, const PrintSettingsRecord& record) {
  return storedetail::writeFile(fileName, recordLines(record));
}

}  // namespace jyx
