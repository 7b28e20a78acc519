#pragma once

// PolishEngineFactory: turns an engine choice ("builtin", or "remote:" and a remote model's id,
// read by PolishEngineChoice) into a TextPolishEngine for one job, and tells whether the engine a
// choice names can run.
//
// "builtin", and any text that is not "remote:" with a UUID, gives the built-in engine, which
// ignores the time limit. A remote choice looks its model up in the settings' remote models and
// has the remote-engine maker build the engine with the time limit (at least 300 seconds for a
// Claude Code model); a remote model that is gone, or one the maker has no engine for, gives the
// missing engine, whose every operation fails with notConfigured. makeEngine never fails itself.
//
// Main thread: made, asked and its engines used there.

#include <functional>
#include <memory>
#include <string_view>

#include "core/time/clock.h"
#include "core/scheduling/executor.h"
#include "dictation/polish/local_text_generator.h"
#include "dictation/polish/text_polish_engine.h"
#include "settings/engines/remote_model.h"

namespace korvane {

struct EngineSettings;

struct PolishEngineEnvironment {
    // The on-device model runner and the queue engines answer on; both outlive the factory.
    LocalTextGenerator* generator = nullptr;
    Executor* mainQueue = nullptr;
    // Whether the on-device model selected now is installed; empty: none is.
    std::function<bool()> builtinModelInstalled;
    // Builds the engine of a remote model with a time limit; empty: no remote engine exists.
    std::function<std::shared_ptr<TextPolishEngine>(const RemoteModel&, Duration timeout)>
        makeRemoteEngine;
    // Whether a remote model is set up well enough to be asked; empty: remoteModelIsComplete().
    std::function<bool(const RemoteModel&)> remoteModelConfigured;
};

class PolishEngineFactory {
public:
    // `settings` (for the remote models) outlives the factory.
    PolishEngineFactory(const EngineSettings& settings, PolishEngineEnvironment environment);

    std::shared_ptr<TextPolishEngine> makeEngine(std::string_view choiceID, Duration timeout) const;

    // Whether the engine of a choice can run: for the built-in engine, its selected model is
    // installed; for a remote one, its model exists, is configured and can be built.
    bool isReady(std::string_view choiceID) const;

    // Whether the clean-up or translation engine setting names a remote model.
    bool cleanupIsRemote() const;
    bool translationIsRemote() const;
    // Whether the clean-up engine runs on this computer: the built-in engine, or an
    // OpenAI-compatible server on a loopback address. A missing model or Claude Code: false.
    bool cleanupRunsOnThisMac() const;

private:
    const RemoteModel* remoteModel(std::string_view choiceID) const;

    const EngineSettings& settings_;
    PolishEngineEnvironment environment_;
};

// Whether a choice names a remote engine ("remote:" with a UUID).
bool usesRemoteEngine(std::string_view choiceID);

// Whether a remote model can be asked at all: a name that is not blank and, for an
// OpenAI-compatible server, a usable base address; a Claude Code model needs its settings.
bool remoteModelIsComplete(const RemoteModel& model);

}  // namespace korvane
