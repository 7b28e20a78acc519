#pragma once

// SessionJobsEnvironment: what the one-shot jobs on saved sessions work with (the labelling job,
// the notes-format classification and the notes job): the settings that name each slot's engine,
// the maker of engines and the timed engine run. The program's environment is shared(); tests
// build one over scripted engines. Main thread only; references outlive every job started.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

class AppSettings;

struct SessionJobsEnvironment {
    // One engine run with its log lines: `label` names the job in the log, the engine answers the
    // messages and images, `done` gets its reply or its error unchanged.
    using EngineRun = std::function<void(std::string label, std::shared_ptr<TextPolishEngine> engine,
                                         ChatMessages messages, std::vector<EngineImage> images,
                                         TextPolishEngine::Done done)>;

    // Every job makes its engine with this time limit (the `claude` tool's engine takes longer).
    static constexpr Duration kEngineTimeout = std::chrono::seconds(90);

    const AppSettings& settings;
    // The engine an engine choice names, with a time limit (the engine factory's makeEngine).
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;
    EngineRun run;

    // The program's environment over the shared settings and engine factory.
    static const SessionJobsEnvironment& shared();
};

}  // namespace korvane
