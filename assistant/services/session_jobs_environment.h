#pragma once

// SessionJobsEnvironment: what the one-shot jobs on saved sessions work with (the labelling job,
// the notes-format classification and the notes job): the settings that name each slot's engine,
// the maker of engines and the assistant service whose timed run serves every job but the
// labelling. The program's composition root builds the program's one; tests build one over
// scripted engines. Main thread only; references outlive every job started.

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "core/time/clock.h"

namespace korvane {

class AppSettings;
class AssistantService;
class TextPolishEngine;

struct SessionJobsEnvironment {
    // Every job makes its engine with this time limit (the `claude` tool's engine takes longer).
    static constexpr Duration kEngineTimeout = std::chrono::seconds(90);

    const AppSettings& settings;
    const AssistantService& service;
    // The engine an engine choice names, with a time limit (the engine factory's makeEngine).
    std::function<std::shared_ptr<TextPolishEngine>(std::string_view engineID, Duration timeout)>
        makeEngine;
};

}  // namespace korvane
