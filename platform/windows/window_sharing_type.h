#pragma once

// WindowSharingType: whether other programs' screen captures and screen sharing may see a window.

namespace korvane::platform {

enum class WindowSharingType {
    // Left out of screen captures and sharing.
    none,
    // Seen by captures, as any window.
    readOnly,
};

}  // namespace korvane::platform
