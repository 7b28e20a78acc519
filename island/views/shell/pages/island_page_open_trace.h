#pragma once

// The program's trace of page opens, at the debug level: from what brought a page in to the
// page's first frame, the first frame of any of the program's windows in which the page's view is
// shown (in the island's page slot, or in the window the page opens in: the Chat page's ask bar,
// the Meetings and Reminders pages' windows over the island). Once that frame is drawn it logs
// "Page emoji shown 38.2 ms after the press of its tab, 30.1 ms of the main thread's processor
// (its first open)". What brings a page in, and the moment its open is timed from:
// - its tab in the open island's band: the pointer's press, as the program receives it (the tab
//   acts as the button goes up, some 40-120 ms later under a hand's click);
// - the hold of its tool's button (the Timer, the Microphone, the Colour Picker, the Screenshot
//   and the Dictate buttons): the moment the hold is taken for one, 0.4 s after the press;
// - the island's open, which shows the page of its tab (Home after a start): the moment the
//   island begins to open, once the pointer has rested on it for the dwell, or at the click or
//   shortcut that opens it (its content comes in after the open's pause of 50 ms, which the
//   time includes).
// Another page brought in before the frame starts over with that page. startIslandPageOpenTrace()
// starts it, where the level is debug, and traceIslandPageOpen() follows a page from what brought
// it in; both do nothing at other levels. Main thread, with the application made.

#include <QString>

#include "core/observable.h"
#include "island/island_tab.h"

namespace korvane {

class IslandModel;

// What brought a page in.
enum class IslandPageOpener { tab, hold, islandOpen };

void startIslandPageOpenTrace();
void traceIslandPageOpen(IslandTab tab, IslandPageOpener opener = IslandPageOpener::tab);
// Follows the island's opens in `model`, each bringing in the page of its tab; until the
// subscription goes. Made before the island's views follow the model, so that the page is not on
// show yet as the open is traced.
Subscription traceIslandPageOpens(IslandModel& model);

// The QML type of the view that shows the page of `tab`.
QString islandPageOpenView(IslandTab tab);

}  // namespace korvane
