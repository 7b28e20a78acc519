#pragma once

// Hands back to the system the memory a closed window's views leave behind: the script objects
// no view holds any more, the compiled components no view uses, the pictures cached for them, and
// the free pages of the heap (the C library keeps what is freed for its next allocations). Called
// once a large window that is seldom opened again (the first-run window) has gone, so that the
// program at rest holds what it holds without it. Main thread.

class QQmlEngine;

namespace korvane::ui {

void releaseClosedViewMemory(QQmlEngine& engine);

}  // namespace korvane::ui
