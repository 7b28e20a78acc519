#pragma once

// OpenboxDesktopTest: a fixture whose test shows its Qt windows on the process's private
// 1440 × 900 X server, managed by openbox, and reads back through an Xlib connection of its own
// what the window manager made of a window: its 32-bit properties (states, desktop, allowed
// actions, frame extents). Xlib stays in the source file; link platform_testing_x11. Test code
// only.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/x11/openbox_window_manager.h"

struct _XDisplay;  // Xlib's Display

namespace korvane::platform::testing {

class OpenboxDesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    unsigned long atom(const char* name);
    // The property's items when it holds 32-bit values, else none.
    std::vector<unsigned long> property(unsigned long window, const char* name);

    std::string displayName;
    std::unique_ptr<OpenboxWindowManager> windowManager;
    _XDisplay* display = nullptr;
};

}  // namespace korvane::platform::testing
