// What the people windows paint alike: the current background texture and
// a side window's textured, rounded and framed panel.
#pragma once
#include <QImage>

#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// The background texture shown now (TexturePictures(BackgroundTexture)).
const QImage& CurrentTexture(const Program& program);

// A side window's panel W x H: the texture tiled over it, the rounded
// region (corners 60) on the panel, the three frames, the region again on
// the panel and then on the window.
void PaintSidePanel(Program& program, platform::Form& window, platform::PictureBox& panel, int W, int H);

}  // namespace jyx
