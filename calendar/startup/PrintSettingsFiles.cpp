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

// A real item: kept when missing, not a number or beyond a single.
bool readReal(platform::LineReader& in, float& value, bool (*accept)(float)) {
  std::string item;
  if (!in.readItem(item)) return false;
  const auto v = platform::ValIfNumber(item);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > std::numeric_limits<float>::max()) return true;
  const float f = static_cast<float>(*v);
  if (accept(f)) value = f;
  return true;
}

bool anyValue(float) { return true; }
bool aboveZero(float f) { return f > 0; }
bool notNegative(float f) { return f >= 0; }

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
  if (!readReal(in, record.RecordPictureTop, anyValue)) return true;
  if (!readReal(in, record.RecordPictureLeft, anyValue)) return true;
  if (!readReal(in, record.RecordPictureWidth, aboveZero)) return true;
  if (!readReal(in, record.RecordPictureHeight, anyValue)) return true;
  r = storedetail::readWholeNumber(in, whole);
  if (r == NumberRead::End) return true;
  if (r == NumberRead::Ok && whole >= 1 && whole <= 4) record.QualityIndex = whole;
  if (!in.readLine(record.AddedPicturePath)) return true;
  if (!readReal(in, record.AddedPictureTop, anyValue)) return true;
  if (!readReal(in, record.AddedPictureLeft, anyValue)) return true;
  if (!readReal(in, record.AddedPictureWidth, notNegative)) return true;
  readReal(in, record.AddedPictureHeight, notNegative);
  return true;
}

bool WritePrintSettingsRecord(const std::filesystem::path& path, const PrintSettingsRecord& record) {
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
  return platform::ReplaceFileBytes(path, out.bytes());
}

}  // namespace jyx
