// How a drawn button looks on the screen (a picture box face with a caption
// label inside it): its caption enabled or greyed, its face normal, lit or
// pressed. Read from a grab with the pointer parked away from every window,
// so what shows is what the program drew, not what a hover would draw.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/OnScreen.h"

namespace testsupport::onscreen {

enum class Caption { Enabled, Greyed, Missing };
// Any: an expectation that leaves the face open (a face that depends on
// the way the pointer took, which the server may merge into fewer motions).
enum class Face { Normal, Lit, Pressed, Other, Any };

struct ButtonLook {
  Caption caption = Caption::Missing;
  Face face = Face::Other;
  bool operator==(const ButtonLook& o) const {
    return caption == o.caption && (face == o.face || face == Face::Any || o.face == Face::Any);
  }
};

inline std::ostream& operator<<(std::ostream& out, const ButtonLook& b) {
  static const char* captions[] = {"enabled caption", "greyed caption", "no caption"};
  static const char* faces[] = {"normal", "lit", "pressed", "unknown", "any"};
  return out << captions[int(b.caption)] << ", " << faces[int(b.face)] << " face";
}

// A button face: its place in its window's pixels.
struct ButtonPlace {
  const char* name;
  int x, y, width, height;
};

// The caption: an enabled caption is drawn in its dark grey (60 or 90), a
// disabled one in grey 128 over a white shadow. The darkest pixel inside the
// face's border tells them apart. The face: a pixel of the top rows at the
// right end, where no caption reaches: the grey ramp of a normal face (white
// at the top), the lit colour, or one of the pressed colours.
inline ButtonLook ReadButton(const QImage& shot, const ButtonPlace& b) {
  ButtonLook look;
  int darkest = 256;
  for (int y = b.y + 4; y < b.y + b.height - 2; ++y)
    for (int x = b.x + 2; x < b.x + b.width - 3; ++x) {
      const Rgb p = PixelOf(shot, x, y);
      darkest = std::min(darkest, std::max({p.r, p.g, p.b}));
    }
  look.caption = darkest < 110 ? Caption::Enabled : darkest <= 150 ? Caption::Greyed : Caption::Missing;
  const Rgb face = PixelOf(shot, b.x + b.width - 4, b.y + 3);
  if (face == Rgb{210, 205, 255})
    look.face = Face::Lit;
  else if (face == Rgb{85, 250, 195} || face == Rgb{40, 240, 190})
    look.face = Face::Pressed;
  else if (face.r == face.g && face.g == face.b && face.r >= 191)
    look.face = Face::Normal;
  return look;
}

// The pointer off every window of the program (the screen's bottom right
// corner), reached in one jump so that no hover handler on the way runs.
inline void ParkPointer(Session& s) { s.moveTo(1915, 1075, 1); }

// Each button of a window as the step expects it, read with the pointer
// parked; the step's name goes with every failure.
struct ExpectedButton {
  ButtonPlace place;
  ButtonLook look;
};
inline void ExpectButtons(Session& s, const Window& w, std::string_view step,
                          const std::vector<ExpectedButton>& buttons) {
  ParkPointer(s);
  s.settle();
  const QImage shot = s.grab(w);
  for (const ExpectedButton& b : buttons)
    EXPECT_EQ(ReadButton(shot, b.place), b.look) << step << ": " << b.place.name;
}

// A window opened under the resting pointer, over one of its buttons: the
// button lights at once, as the pointer's coming onto it lights it. Then
// the pointer onto the window's own background in one motion, whose hover
// puts the button back to normal, the screen settled there.
inline void ExpectLitUnderThePointer(Session& s, const Window& w, const ButtonPlace& button, int backgroundX,
                                     int backgroundY) {
  EXPECT_EQ(ReadButton(s.grab(w), button).face, Face::Lit) << button.name << " under the pointer";
  s.moveTo(w, backgroundX, backgroundY, 1);
  s.settle();
}

// The birth-data window's command row, and a place of its own background.
inline constexpr ButtonPlace kBirthDataHelp{"Help", 480, 36, 140, 26}, kBirthDataCancel{"Cancel", 480, 61, 140, 26};
inline constexpr int kBirthDataBackgroundX = 420, kBirthDataBackgroundY = 150;

// The birth-data window's command row with the pointer away: Help and
// Cancel enabled, Back and Next as the step has them.
inline void ExpectBirthDataRow(Session& s, const Window& e, std::string_view step, ButtonLook back,
                               ButtonLook next) {
  constexpr ButtonPlace backButton{"Back", 480, 86, 71, 26}, nextButton{"Next", 550, 86, 70, 26};
  const ButtonLook normal{Caption::Enabled, Face::Normal};
  ExpectButtons(s, e, step,
                {{kBirthDataHelp, normal}, {kBirthDataCancel, normal}, {backButton, back}, {nextButton, next}});
}

}  // namespace testsupport::onscreen
