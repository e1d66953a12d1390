// File writers of the artwork generator: every picture is written by a real
// encoder of its own type (giflib for GIF, libjpeg for JPEG, a plain 24-bit
// Windows bitmap writer for BMP, and a Windows cursor writer).
#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QRgb>

namespace artwork {

// A palette of at most 256 colours for the image (median cut over its
// colours, deterministic). Pure white, when present, stays exactly white so
// that "white is transparent" keeps working after quantising.
QVector<QRgb> MakePalette(const QImage& image, int maxColours = 256);

// Each writer returns false (and leaves no partial file) when it fails.
bool WriteGif(const QImage& image, const QString& path);
// quality 1..100; fullChroma keeps colour at full resolution (4:4:4), which
// keeps thin coloured lines sharp.
bool WriteJpeg(const QImage& image, const QString& path, int quality, bool fullChroma);
bool WriteBmp24(const QImage& image, const QString& path);
// A 32-bit Windows cursor (with alpha) whose hot spot is the given pixel.
bool WriteCursor(const QImage& image, QPoint hotSpot, const QString& path);

}  // namespace artwork
