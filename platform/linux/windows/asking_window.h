#pragma once

// askingWindow: the program's window that has the keyboard now, which a request made by a click
// or a key comes from, when the window manager frames it; none otherwise (no window of the
// program has the keyboard, or it is a menu, a tooltip or a panel the window manager does not
// take). A dialog or sheet made transient for it is kept above it and placed over it. Needs a
// QGuiApplication; main thread.

class QWindow;

namespace korvane::platform {

QWindow* askingWindow();

}  // namespace korvane::platform
