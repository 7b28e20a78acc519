#pragma once

// StoredSessions: a session store for the benchmarks over a real temporary folder whose archive
// holds the given records, read as the program reads it at start.

#include <chrono>
#include <memory>
#include <vector>

#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "bench/testing/bench_sessions.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/temp_folder.h"

namespace korvane::bench {

struct StoredSessions {
    explicit StoredSessions(const std::vector<AssistantSessionRecord>& records) {
        using namespace std::chrono_literals;
        (void)writeFileAtomically(temp.path() / "Korvane" / "assistant-sessions.json",
                                  encodeAssistantSessionArchive(records));
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &queue;
        store = std::make_unique<AssistantSessionStore>(temp.path() / "Korvane", mainQueue,
                                                        environment);
    }

    testing::TempFolder temp;
    ManualScheduler mainQueue{kSessionsStart + std::chrono::hours(20000)};
    SerialQueue queue{"bench.assistant-archive"};
    std::unique_ptr<AssistantSessionStore> store;
};

}  // namespace korvane::bench
