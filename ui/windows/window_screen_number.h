#pragma once

// windowScreenNumber(): the screen number of the display that shows a window, in the numbering of
// platform/display/screens.h that the screen grabber's callers use (the screen list counted from 1,
// the primary display first). Qt's screen of the window is matched to the list by its frame in
// device pixels. None when there is no window, it is not shown, it lies off every display, or its
// screen is not in the list. Main thread; needs a QGuiApplication.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/display/screens.h"

class QWindow;

namespace korvane::ui {

std::optional<std::uint32_t> windowScreenNumber(const QWindow* window,
                                                std::span<const platform::Screen> screens);

}  // namespace korvane::ui
