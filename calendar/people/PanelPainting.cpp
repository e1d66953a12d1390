/*
 * Chooses the background texture and paints a side panel with it, then gives panel and window the
 * same rounded outline.
 */
#include "calendar/people/PanelPainting.h"

#include "calendar/paintkit/Borders.h"

namespace jyx {

const QImage& CurrentTexture(const Program& program) {
  const auto& textures = program.pictures.TexturePictures;
  // The remainder wraps an index past the last texture; the list must not be empty.
  return textures[size_t(program.app.background.BackgroundTexture) % textures.size()];
}

void PaintSidePanel(Program& program, platform::Form& window, platform::PictureBox& panel, int W, int H) {
  AppState& app = program.app;
  app.paint.PaintTarget = &panel;
  TilePicture(panel, CurrentTexture(program));
  panel.SetRoundRegion(0, 0, W, H, 60, 60);
  DrawPanelFrame(panel, W, H);
  panel.SetDrawWidth(1);
  panel.SetRoundRegion(0, 0, W, H, 60, 60);
  window.SetRoundRegion(0, 0, W, H, 60, 60);
}

}  // namespace jyx
