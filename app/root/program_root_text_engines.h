#pragma once

// The text families of the program's composition root (app/root/program_root.h): the polish models'
// manager, and the text engines (the on-device engine over a queue of its own, the factory of
// engines with the remote ones, the polish and translation passes), registered under their
// accessors. Included only by the root's own files. Main thread.

#include <memory>

#include "app/root/program_root.h"
#include "assistant/claude/claude_code_engine.h"
#include "core/http/http_client.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/translation/translation_pass.h"

namespace korvane::app {

struct ProgramRoot::PolishModels {
    PolishModels(const platform::PlatformPorts& ports, AppSettings& settings, ProgramRoot& root);

    PolishModelManager manager;
    ProgramInstance<PolishModelManager>::Registration accessor{manager,
                                                               "PolishModelManager::shared()"};
    // Held by the first refresh: it does nothing once the manager is gone.
    std::shared_ptr<PolishModelManager*> lifeline = std::make_shared<PolishModelManager*>(&manager);
};

struct ProgramRoot::TextEngines {
    TextEngines(const platform::PlatformPorts& ports, AppSettings& settings,
                PolishModelManager& polishModels, NotificationCenter& notifications);

    // The generator on this computer, the main queue, whether the selected on-device model is
    // installed, and the remote engines: OpenAI-compatible ones over an HTTP client whose jobs
    // block on their exchange, so run on a worker of their own, and Claude Code ones.
    PolishEngineEnvironment factoryEnvironment(const platform::PlatformPorts& ports,
                                               PolishModelManager& polishModels);

    const ClaudeCodeServices claudeCode;
    SerialQueue localQueue{"app.korvane.llama-polish"};
    LlamaPolishEngine local;
    ProgramInstance<LlamaPolishEngine>::Registration localAccessor{local,
                                                                   "LlamaPolishEngine::shared()"};
    HttpClient remoteClient{"app.korvane.remote-engine-http"};
    SerialQueue remoteWorker{"app.korvane.remote-engine"};
    OpenAICompatibleServices remoteServices;
    PolishEngineFactory factory;
    // Dictation's clean-up, the corrections and spoken edits of a selection, and its translation,
    // each through the engine its setting names.
    PolishPasses passes;
    TranslationPass translation;
};

}  // namespace korvane::app
