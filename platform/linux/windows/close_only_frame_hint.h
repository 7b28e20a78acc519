#pragma once

// Asks the window manager to frame a window with a title bar and its close button alone: no
// minimise and no maximise. The size hints (a fixed size) take maximising away, but openbox and
// others keep minimising for every ordinary or dialog window whatever the Motif hints say; they
// leave it out only for a torn-off toolbar, so the window is typed as one (with "normal" after it
// for managers that know neither). Window managers read the type once, as they manage the window:
// call this after the window's look is set and before it is first shown. Needs Qt on X11; main
// thread.

class QWindow;

namespace korvane::platform {

void askForCloseButtonOnlyFrame(QWindow& window);

}  // namespace korvane::platform
