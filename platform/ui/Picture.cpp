#include "platform/ui/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/runtime/Files.h"

namespace platform {

QImage LoadPictureBytes(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  QImage img = reader.read();
  if (img.isNull()) return img;
  return img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                               : img.convertToFormat(QImage::Format_RGB32);
}

QImage LoadPicture(std::string_view path) {
  // Read as every data file is: only a plain file, never a pipe or a device.
  const std::optional<std::string> bytes = ReadWholeFile(std::filesystem::path(std::string(path)));
  if (!bytes) return {};
  return LoadPictureBytes(QByteArray(bytes->data(), qsizetype(bytes->size())));
}

QImage LoadPictureResource(std::string_view name) {
  auto bytes = ResourceBytes(name);
  return bytes ? LoadPictureBytes(*bytes) : QImage();
}

bool SavePicture(const QImage& picture, std::string_view path) {
  if (picture.isNull()) return false;
  // Qt writes RGB888 images as 24-bit bitmaps.
  QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!rgb.save(&buffer, "BMP")) return false;
  // Written whole beside its place and renamed over it: a link in its place
  // is replaced, never written through (a picture the program saves is its
  // own, and the file a link leads to may be the user's original); a pipe
  // or a device in its place is left.
  return ReplaceFileBytes(std::filesystem::path(std::string(path)),
                          std::string_view(bytes.constData(), size_t(bytes.size())));
}

}  // namespace platform
