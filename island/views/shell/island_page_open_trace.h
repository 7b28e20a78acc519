#pragma once

// The program's trace of page opens, at the debug level: from the press of a page's tab in the
// open island's band (the pointer's press, as the program receives it; the tab acts as the button
// goes up) to the page's first frame, the first frame of any of the program's windows in which
// the page's view is shown (in the island's page slot, or in the window the page opens in: the
// Chat page's ask bar, the Meetings and Reminders pages' windows over the island). Once that frame
// is drawn it logs "Page emoji shown 38.2 ms after the press of its tab (its first open)". A press
// of another tab before then starts over with that page. startIslandPageOpenTrace() starts it,
// where the level is debug, and traceIslandPageOpen() follows a tab's page from its press; both
// do nothing at other levels. Main thread, with the application made.

#include <QString>

#include "island/island_tab.h"

namespace korvane {

void startIslandPageOpenTrace();
void traceIslandPageOpen(IslandTab tab);

// The QML type of the view that shows the page of `tab`.
QString islandPageOpenView(IslandTab tab);

}  // namespace korvane
