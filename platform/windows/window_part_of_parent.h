#pragma once

// A window of the program that draws a part of its transient parent in a window of its own, so
// that it stands above the parent's other child windows (the island's menu card above the
// windows of the island's pages). The view declares the boolean property named here on it; the
// event monitors then report its clicks as clicks on the parent, since for the user they are.
// Main thread.

namespace korvane::platform {

inline constexpr char kWindowPartOfParentProperty[] = "korvanePartOfParent";

}  // namespace korvane::platform
