#include "platform/ui/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/resources/Resources.h"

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
  QFile f(QString::fromStdString(std::string(path)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return LoadPictureBytes(f.readAll());
}

QImage LoadPictureResource(std::string_view name) {
  auto bytes = ResourceBytes(name);
  return bytes ? LoadPictureBytes(*bytes) : QImage();
}

bool SavePicture(const QImage& picture, std::string_view path) {
  if (picture.isNull()) return false;
  // Qt writes RGB888 images as 24-bit bitmaps.
  QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  return rgb.save(QString::fromStdString(std::string(path)), "BMP");
}

}  // namespace platform
