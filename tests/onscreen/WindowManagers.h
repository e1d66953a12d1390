// Journeys run twice, written once: on the bare X server and under a real
// window manager (openbox), which frames, raises and activates windows as a
// user's desktop does. A fixture derived from UnderWindowManagers makes its
// session with session(); the instantiation names each run after the
// window manager (".../Bare", ".../Openbox").
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/OnScreen.h"

namespace testsupport::onscreen {

class UnderWindowManagers : public ::testing::TestWithParam<WindowManager> {
 protected:
  WindowManager manager() const { return GetParam(); }
  bool underManager() const { return GetParam() != WindowManager::Bare; }
};

inline std::string WindowManagerName(const ::testing::TestParamInfo<WindowManager>& info) {
  return info.param == WindowManager::Openbox ? "Openbox" : "Bare";
}

// How a failing run names its window manager.
inline void PrintTo(WindowManager manager, std::ostream* out) {
  *out << (manager == WindowManager::Openbox ? "openbox" : "none");
}

}  // namespace testsupport::onscreen

// Runs every TEST_P of `fixture` on the bare server and under openbox.
#define JYX_BARE_AND_UNDER_OPENBOX(fixture)                                                           \
  INSTANTIATE_TEST_SUITE_P(, fixture,                                                                \
                           ::testing::Values(::testsupport::onscreen::WindowManager::Bare,             \
                                             ::testsupport::onscreen::WindowManager::Openbox),         \
                           ::testsupport::onscreen::WindowManagerName)
