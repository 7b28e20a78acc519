#pragma once

// Chooses how the program's Qt Quick windows draw, before the application is made. Where the X
// server offers no direct rendering (neither DRI3 nor DRI2: Xvfb, a remote display, a machine
// without a GPU driver), Mesa would draw OpenGL on the CPU with llvmpipe, which maps LLVM (some
// 60 MB) and starts a thread per core; Qt Quick's own software renderer draws the same views for
// a fraction of that, so it is chosen. Elsewhere OpenGL stays, and should Mesa still fall back to
// llvmpipe, it keeps to two threads. A renderer the user asked for (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND, LP_NUM_THREADS) is left as asked. Linux adapter code; call once, first thing.

namespace korvane::platform {

// Whether the choice switches to Qt Quick's software renderer for a server with or without direct
// rendering, with the environment as it is.
bool choosesSoftwareRenderer(bool directRendering);

// Reads the X server named by DISPLAY (without one nothing is chosen) and sets the choice.
void chooseQuickRenderer();

}  // namespace korvane::platform
