// The cells of the print dialog as all its files draw them: the greys, the
// readout's font and text, framed cells and the tables.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/ui/PictureBox.h"

namespace jyx::printcells {

inline constexpr platform::Color kGrey110 = platform::RGB(110, 110, 110);
inline constexpr platform::Color kGrey150 = platform::RGB(150, 150, 150);
inline constexpr platform::Color kCell = platform::RGB(230, 240, 255);
inline constexpr platform::Color kWhite = platform::RGB(255, 255, 255);

// The text at (x, y) in the readout's font: Verdana 8 bold, grey 110,
// transparent.
void printAt(platform::PictureBox& box, double x, double y, const std::string& text);
// A framed cell whose drawing becomes its background picture.
void framedBackground(platform::PictureBox& box, platform::Color back);
// A table: frame, lines across at `rows`, one down at x 65, labels.
void drawTable(platform::PictureBox& box, std::initializer_list<int> rows,
               std::initializer_list<std::pair<const char*, int>> labels);

}  // namespace jyx::printcells
