// The cell detail panel of view 2 (DrawCellDetail) and the data panel's day
// rows (DrawAvDayRows). Both draw on the boxes handed to them, so the
// window and the tests share one code path; the window fills the box sets
// from its controls.
#pragma once
#include <array>

#include "calendar/paintkit/ChartWheel.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/startup/SharedState.h"
#include "calendar/view2/inspector/InspectorRules.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace jyx::view2 {

// What one cell holds, read from the engine's tables of its data set.
struct CellContent {
  struct Row {
    int planet = 0, kind = 0, natal = 0;
    float orb = 0, longitude = 0;
  };
  int count = 0;              // aspects kept, 0..3
  std::array<Row, 4> rows{};  // 1..count
  double favourable = 0, challenging = 0;
  int rating = 0;
};
CellContent CellContentOf(const EngineState& engine, CellDataSet set, int category, int cell);

// The boxes of the cell detail panel. Rows, aspect glyphs and planet glyphs
// are indexed 1..3. The long-term grid cells also show the category panel
// (PicText, PlanetBox2, SymbolPic3); any box may be null in a test that does
// not look at it.
struct CellDetailBoxes {
  platform::Label* CalMonth2 = nullptr;
  std::array<platform::PictureBox*, 4> rows{};
  std::array<platform::PictureBox*, 4> aspectGlyphs{};
  std::array<platform::PictureBox*, 4> planetGlyphs{};
  platform::PictureBox* PicAVBak1 = nullptr;
  platform::PictureBox* PicAVBak2 = nullptr;
  platform::PictureBox* PicDayColorMeaning = nullptr;
  platform::Label* lblDayColorMeaning1 = nullptr;
  platform::Label* lblDayColorMeaning2 = nullptr;
  platform::PictureBox* PicMixedRate = nullptr;
  platform::PictureBox* PicXtraItems = nullptr;
  platform::PictureBox* PlanetPics = nullptr;
  platform::PictureBox* PicText = nullptr;
  platform::PictureBox* PlanetBox2 = nullptr;
  platform::PictureBox* SymbolPic3 = nullptr;
  ChartWheelBox* wheel = nullptr;  // PicWheelAV1 and its image lists
  const PictureTables* pictures = nullptr;
};

// Draws the panel for cell (c, d) of the data set: d is the day of the
// daily set, the month of the long-term sets. The daily set writes its date
// caption; the long-term callers write their own. A category above 10 is
// taken as 10 (also in SelectedCategory).
void DrawCellDetail(AppState& app, CellDetailBoxes& boxes, CellDataSet set, int c, int d);

// The data panel PicAvData and what the day rows draw besides it.
struct AvDayBoxes {
  platform::PictureBox* PicAvData = nullptr;
  platform::Label* CalMonth2 = nullptr;
  platform::ImageList* aspectGlyphs = nullptr;  // ImgLstGlyphsAvDataAsp
  platform::ImageList* planetGlyphs = nullptr;  // ImgLstGlyphsAvData
  ChartWheelBox* wheel = nullptr;
};

// The three day rows' details for `day`: the weekday-letter row (all
// aspects of planets 1..6, ratings and gauges), the moon-phase row (the
// Moon's aspects, the rating columns covered) or the day-number row (the
// wheel only). The row is chosen by `row`; the wheel's row flags must be
// set by the caller. SelectedCategory is left as the caller had it.
enum class DayDetailRow { Letter, Moon, Number };
void DrawAvDayRows(AppState& app, AvDayBoxes& boxes, DayDetailRow row, int day);

// The caption of a day row or daily cell: the day caption in the month
// view, the year alone in the long-term view.
std::string DayRowCaption(const AppState& app, int day);
// The caption as the pointer enters the weekday-letter row ("March  2009")
// or the moon-phase row ("2009 March"); the bare year in the long-term view.
std::string DayRowEntryCaption(const AppState& app, bool moonRow);

}  // namespace jyx::view2
