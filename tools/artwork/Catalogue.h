// The list of every picture the programs carry: file name, program folder,
// pixel size, file type and the painter that draws it.
#pragma once
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace artwork {

enum class Type { Jpeg, Gif, Bmp, Cursor };

// JYX's own resources; JyxRes's plain resources; the plain sources of the
// resources JyxRes carries enciphered (its build enciphers that folder).
enum class Place { Jyx, JyxRes, JyxResEnciphered, JyxHelp };

struct Picture {
  QString name;  // file name, which is the resource name
  Place place;
  Type type;
  int width;
  int height;
  std::function<QImage()> paint;
  int quality = 90;         // JPEG quality
  bool fullChroma = false;  // JPEG without colour subsampling
};

const std::vector<Picture>& Catalogue();

// The folder of a place below the resources root (resources/ of the source
// tree, or any other folder).
QString PlaceFolder(const QString& resourcesRoot, Place place);
QString PicturePath(const QString& resourcesRoot, const Picture& picture);

// Draws and writes one picture; false with a message when it fails.
bool WritePicture(const Picture& picture, const QString& resourcesRoot, QString* error);
// Draws and writes every picture; returns the number of failures.
int GenerateAll(const QString& resourcesRoot);
// Reads the pictures back from the resources root and writes one PNG that
// shows them all, named and at their own size (small ones also enlarged),
// with the wheels composed as view 2 composes them.
bool WriteContactSheet(const QString& resourcesRoot, const QString& pngPath, QString* error);

}  // namespace artwork
