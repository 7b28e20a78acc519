#pragma once

// AssistantSessionStoreEnvironment: what the assistant's session store works with besides its
// folder and the main queue: the queue of its archive writes, the settings its retention follows,
// the sessions the coordinators hold open, the session pictures and the timers of the undo window.
// The archive queue is required; every other field may be left empty, and says what then stands
// in.

#include <functional>
#include <set>

#include "core/uuid.h"

namespace korvane {

class AppSettings;
class AssistantScreenshotStore;
class Scheduler;
class SerialQueue;

struct AssistantSessionStoreEnvironment {
    // Runs the archive writes, in order, off the main thread; outlives the store. A store made
    // without one stops the program with a line saying so.
    SerialQueue* archiveQueue = nullptr;
    // The retention and history settings; none: sessions are kept forever and history is on.
    AppSettings* settings = nullptr;
    // The sessions the assistant coordinators hold open, which retention never removes.
    std::function<std::set<Uuid>()> sessionIDsInUse;
    // The session pictures, swept of those no session refers to; none: no picture is swept.
    AssistantScreenshotStore* screenshots = nullptr;
    // Times the undo window of a deletion on a clock that counts the computer's sleep; none: the
    // main queue's timers.
    Scheduler* continuousTimers = nullptr;
};

}  // namespace korvane
