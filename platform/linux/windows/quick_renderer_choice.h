#pragma once

// Chooses how the program's Qt Quick windows draw, before the application is made. Where the X
// server offers no direct rendering (neither DRI3 nor DRI2: Xvfb, a remote display, a machine
// without a GPU driver), Mesa would draw OpenGL on the CPU with llvmpipe, which maps LLVM (some
// 60 MB) and starts a thread per core; Qt Quick's own software renderer draws the same views for
// a fraction of that, so it is chosen. Elsewhere OpenGL stays, and should Mesa still fall back to
// llvmpipe, it keeps to two threads. The software renderer, chosen or asked for by name, draws a
// frame as soon as a change asks for one, with no wait to gather more changes (the frames of an
// animation follow its steps). A renderer or setting the user asked for (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND, LP_NUM_THREADS, QT_QPA_UPDATE_IDLE_TIME) is left as asked; what is set here stays
// with Korvane (the programs it starts get the user's environment). Linux adapter code; call once,
// first thing.

namespace korvane::platform {

// Whether the choice switches to Qt Quick's software renderer for a server with or without direct
// rendering, with the environment as it is.
bool choosesSoftwareRenderer(bool directRendering);

// Reads the X server named by DISPLAY (without one nothing is chosen) and sets the choice.
void chooseQuickRenderer();

// The software renderer, as chosen without direct rendering: for a process that knows it wants
// it (the island's benchmarks on a private X server draw as the program does there).
void useSoftwareRenderer();

}  // namespace korvane::platform
