// Picture files: loading BMP, GIF and JPEG pictures, saving BMP.
#pragma once
#include <QByteArray>
#include <QImage>
#include <string_view>

namespace platform {

// A picture from a file (BMP, GIF or JPEG, told by its content); a null
// image when the file is missing or unreadable, or no plain file (a pipe,
// a device: never waited on).
QImage LoadPicture(std::string_view path);
QImage LoadPictureBytes(const QByteArray& bytes);
// A picture the program carries as a named resource (see Resources.h).
QImage LoadPictureResource(std::string_view name);

// Saves a picture as a 24-bit Windows bitmap, a new file in place of what
// stood there (a link is replaced, never written through); false when it
// cannot be written (a folder, a pipe or a device in its place is left as
// it stands).
bool SavePicture(const QImage& picture, std::string_view path);

}  // namespace platform
