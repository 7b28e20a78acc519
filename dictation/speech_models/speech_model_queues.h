#pragma once

// SpeechModelQueues: where the speech-model manager's background work runs: the file tests,
// measurements and removals of retired folders on one queue, in order, and each engine's download
// on a queue of its own, so that models download side by side. They outlive the manager; the
// program's composition root keeps the program's set beside its manager.

#include <array>
#include <chrono>
#include <cstddef>

#include "core/scheduling/serial_queue.h"
#include "dictation/model_engine.h"

namespace korvane {

struct SpeechModelQueues {
    SerialQueue files{"app.korvane.model-files"};
    // One per engine, in the order of ModelEngine's cases.
    std::array<SerialQueue, 4> downloads{
        SerialQueue("app.korvane.model-download.parakeet"),
        SerialQueue("app.korvane.model-download.sensevoice"),
        SerialQueue("app.korvane.model-download.nemotron"),
        SerialQueue("app.korvane.model-download.system"),
    };

    Executor& download(ModelEngine engine) { return downloads[static_cast<std::size_t>(engine)]; }

    // Waits for the work already posted on every queue, at most `limit` on each; false when some of
    // it was still running.
    bool waitForQueuedTasks(std::chrono::milliseconds limit) {
        bool finished = files.waitForQueuedTasks(limit);
        for (SerialQueue& queue : downloads)
            finished = queue.waitForQueuedTasks(limit) && finished;
        return finished;
    }
};

}  // namespace korvane
