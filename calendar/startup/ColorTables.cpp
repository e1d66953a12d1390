// The fixed colours of the calendar windows, set once at start-up.
#include <array>

#include "calendar/startup/SharedTables.h"

namespace jyx {

namespace {

// Keeps the three channels apart because the gradient and planet tables are filled channel by
// channel; value() packs them for the tables that hold whole colours.
struct Rgb {
  int r, g, b;
  constexpr ColorValue value() const { return RgbColor(r, g, b); }
};

constexpr std::array<Rgb, 5> kAspectColors = {{{80, 220, 125}, {190, 250, 165}, {255, 169, 173},
                                               {139, 245, 149}, {255, 125, 147}}};
// Easy kinds (1, 2, 4) share one green, challenging kinds (3, 5) one red.
constexpr std::array<Rgb, 5> kAspectColors2 = {{{0, 190, 100}, {0, 190, 100}, {245, 80, 120},
                                                {0, 190, 100}, {245, 80, 120}}};
// Each start colour pairs with the entry at the same index in kGradientEnd, which is lighter: the
// first runs from (0, 200, 110) to (180, 255, 200).
constexpr std::array<Rgb, 5> kGradientStart = {{{0, 200, 110}, {170, 250, 130}, {255, 100, 130},
                                                {60, 230, 110}, {235, 80, 120}}};
constexpr std::array<Rgb, 5> kGradientEnd = {{{180, 255, 200}, {220, 255, 210}, {255, 220, 240},
                                              {190, 255, 210}, {255, 220, 235}}};
// Runs from green through a near-white middle, entry 4, to red, so the order of the entries
// carries the meaning.
constexpr std::array<Rgb, 7> kRatingColors = {{{95, 220, 95}, {115, 240, 115}, {170, 255, 150},
                                               {250, 250, 250}, {255, 210, 170}, {255, 165, 155},
                                               {245, 125, 130}}};
constexpr std::array<Rgb, 10> kCategoryColors = {{{255, 250, 160}, {240, 240, 240}, {255, 220, 175},
                                                  {250, 205, 245}, {255, 195, 200}, {170, 245, 175},
                                                  {190, 215, 255}, {205, 200, 255}, {220, 190, 255},
                                                  {200, 200, 200}}};
// A paler companion to kCategoryColors in the same order; an entry moved in one table must move in
// the other.
constexpr std::array<Rgb, 10> kCategoryColors2 = {{{255, 250, 205}, {245, 245, 245}, {255, 235, 200},
                                                   {255, 225, 250}, {255, 220, 205}, {210, 250, 220},
                                                   {215, 230, 255}, {225, 225, 255}, {235, 220, 255},
                                                   {225, 225, 225}}};

}  // namespace

void initColorTables(ColorTables& c) {
  // Resets the whole table first, so entries not set below, such as index 0 of the lists, hold
  // their defaults. Placed any later, it would wipe colours already set.
  c = ColorTables{};
  c.HoverColor = RgbColor(210, 205, 255);
  c.MonthHoverBorderColor = RgbColor(200, 180, 255);
  c.PressedColor = RgbColor(85, 250, 195);
  c.PickerSelectColor = RgbColor(40, 240, 190);
  // The shared tables count from 1 and the constant arrays from 0, so kind 3 takes element 2,
  // (255, 169, 173). The loops below shift the index in the same way.
  for (int k = 1; k <= 5; ++k) {
    c.AspectColors[k] = kAspectColors[k - 1].value();
    c.AspectColors2[k] = kAspectColors2[k - 1].value();
  }
  for (int s = 1; s <= 5; ++s) {
    c.GradientStartRed[s] = kGradientStart[s - 1].r;
    c.GradientStartGreen[s] = kGradientStart[s - 1].g;
    c.GradientStartBlue[s] = kGradientStart[s - 1].b;
    c.GradientEndRed[s] = kGradientEnd[s - 1].r;
    c.GradientEndGreen[s] = kGradientEnd[s - 1].g;
    c.GradientEndBlue[s] = kGradientEnd[s - 1].b;
  }
  // View 2's day grid paints the category rows with these three in turn.
  c.QuadRatingColors[5] = RgbColor(133, 165, 255);
  c.QuadRatingColors[6] = RgbColor(119, 238, 221);
  c.QuadRatingColors[7] = RgbColor(238, 136, 238);
  for (int k = 1; k <= 7; ++k) c.RatingColors[k] = kRatingColors[k - 1].value();
  for (int k = 1; k <= 10; ++k) {
    c.CategoryColors[k] = kCategoryColors[k - 1].value();
    c.CategoryColors2[k] = kCategoryColors2[k - 1].value();
  }
  // The planet bands start from the category colours; the painters later
  // change the Moon's band (planet 2) and keep CategoryColors as they are.
  for (int p = 1; p <= 10; ++p) {
    // Copied as separate channels, so a later change to a band does not reach CategoryColors.
    // Planet 2 starts at (240, 240, 240).
    c.PlanetColorRed[p] = kCategoryColors[p - 1].r;
    c.PlanetColorGreen[p] = kCategoryColors[p - 1].g;
    c.PlanetColorBlue[p] = kCategoryColors[p - 1].b;
  }
}

}  // namespace jyx
