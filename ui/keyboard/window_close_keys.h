#pragma once

// The keys a window of the program closes by, as its close button does: Escape alone, and Ctrl+W
// with or without Shift. closeOnWindowCloseKeys() watches a window for them: typed while it has
// the keyboard, they close it (QWindow::close) before any of its items sees them, whatever
// control has the keyboard. Main thread.

class QKeyEvent;
class QWindow;

namespace korvane::ui {

// Whether `key` closes a window.
bool closesWindow(const QKeyEvent& key);

// Closes `window` on the keys above, for as long as it lives.
void closeOnWindowCloseKeys(QWindow& window);

}  // namespace korvane::ui
