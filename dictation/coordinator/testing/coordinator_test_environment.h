#pragma once

// CoordinatorTestEnvironment: the one place where tests and benchmarks build the dictation
// coordinator's environment. The caller chooses the main queue and the ports its road runs over
// (sims for the unit tests and the benchmark, the real adapters for the end-to-end test) and the
// text insertion; the environment adds the stores of a fresh temporary folder (history,
// statistics, vocabulary), the dictation indicator, a caret reader over the accessibility port
// and a notification centre of its own. environment() names them all, with the streaming "Speech
// Analyzer" model, the frontmost application from the accessibility port, and every optional
// step left out; a test fills in the steps its case needs. Test code only.

#include "core/notification_center.h"
#include "core/testing/temp_folder.h"
#include "dictation/coordinator/coordinator_environment.h"
#include "dictation/history/history_store.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/statistics/stats_store.h"

namespace korvane::platform {
class Accessibility;
}

namespace korvane::testing {

// What the caller chooses; everything outlives the environment.
struct CoordinatorTestPorts {
    Scheduler& mainQueue;
    AppSettings& settings;
    AudioRecorder& recorder;
    TranscriptionService& transcription;
    platform::KeyEventTap& keyEventTap;
    platform::Pasteboard& pasteboard;
    platform::Accessibility& accessibility;
    platform::Screens& screens;
    TextInsertion& insertion;
};

class CoordinatorTestEnvironment {
public:
    explicit CoordinatorTestEnvironment(CoordinatorTestPorts ports);
    CoordinatorTestEnvironment(const CoordinatorTestEnvironment&) = delete;
    CoordinatorTestEnvironment& operator=(const CoordinatorTestEnvironment&) = delete;

    // The coordinator's environment over the ports and the members below.
    RecordingCoordinatorEnvironment environment();

    CoordinatorTestPorts ports;
    TempFolder folder;
    platform::PathsSim paths;
    HistoryStore history;
    StatsStore stats;
    VocabularyStore vocabulary;
    DictationIndicator indicator;
    CaretReader caretReader;
    NotificationCenter notifications;
};

}  // namespace korvane::testing
