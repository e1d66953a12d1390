// Steps the on-screen journeys share: waiting for a calendar window of a
// given size, and view 1 brought to its menu panels as a user does it.
#pragma once
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace testsupport::onscreen {

inline constexpr const char* kCaption = "Solvane Calendar";

// A calendar window of that size (the windows share one caption) as it
// stands once the screen has settled. The bound is generous: a first start
// on a loaded machine fetches the packs' files.
inline std::optional<Window> WaitForSize(const Session& s, int width, int height) {
  return s.waitForSettledWindow(
      [&](const Window& w) { return w.title == kCaption && w.width == width && w.height == height; },
      std::chrono::seconds(90));
}

// The calendar window of that size that an action brings: not one of the
// windows mapped before it (`before`, Session::mappedIds()), so never one
// that is closing, however long it stays on a busy machine.
inline std::optional<Window> WaitForSize(const Session& s, const std::vector<unsigned long>& before, int width,
                                         int height) {
  return s.waitForNewWindow(
      before, [&](const Window& w) { return w.title == kCaption && w.width == width && w.height == height; },
      std::chrono::seconds(90));
}

// The Main view 1 with its menu panels shown: the pointer comes in at the
// bottom strip, and where the compact bar is up (a bare panel under its Item
// button) its Menu button brings the panels.
inline std::optional<Window> View1WithMenus(Session& s) {
  auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  s.moveTo(view1->x - 40, view1->y + 407, 1);
  s.moveTo(*view1, 20, 407);
  s.settle();
  if (s.pixel(*view1, 72, 398) == Rgb{220, 220, 220}) {
    s.click(*view1, 362, 380);  // Menu
    s.settle();
  }
  return view1;
}

// The shipped preferences (Pref.qzv) with the numbers of some lines
// changed: {line, value} pairs, lines counted from 1.
inline std::string ShippedPrefsWith(std::initializer_list<std::pair<int, int>> values) {
  std::string bytes = platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/BAS-Pref.qzv");
  for (auto [line, value] : values) {
    size_t a = 0;
    for (int k = 1; k < line; ++k) a = bytes.find("\r\n", a) + 2;
    const size_t b = bytes.find("\r\n", a);
    bytes = bytes.substr(0, a) + " " + std::to_string(value) + " " + bytes.substr(b);
  }
  return bytes;
}

}  // namespace testsupport::onscreen
