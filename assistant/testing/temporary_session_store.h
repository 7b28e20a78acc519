#pragma once

// A session store over a temporary folder of its own, with the archive queue it writes on, for
// tests whose subject reads or files saved sessions beside what they test (the island's pages and
// alerts). The store goes first, waiting for its writes, then the queue, then the folder. Test
// code only.

#include "assistant/sessions/assistant_session_store.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"

namespace korvane {
class Scheduler;
}

namespace korvane::testing {

struct TemporarySessionStore {
    // The store's completions are posted to `mainQueue`, which outlives it.
    explicit TemporarySessionStore(Scheduler& mainQueue)
        : store(folder.path() / "Korvane", mainQueue, {.archiveQueue = &archiveQueue}) {}

    TempFolder folder;
    SerialQueue archiveQueue{"test.assistant-archive"};
    AssistantSessionStore store;
};

}  // namespace korvane::testing
