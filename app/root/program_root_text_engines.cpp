#include "app/root/program_root_text_engines.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/notification_center.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/engines/local/local_model_selection.h"
#include "platform/files/defaults_store.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/system/host_info.h"
#include "settings/app_settings.h"
#include "settings/engines/remote_model.h"

namespace korvane::app {

namespace {

// What the polish-model manager works over: the settings, the program's data folder, the
// network path, and the dictation coordinator's state and the on-device engine, which the root
// builds after it.
PolishModelManagerEnvironment polishModelsEnvironment(const platform::PlatformPorts& ports,
                                                      AppSettings& settings, ProgramRoot& root) {
    PolishModelManagerEnvironment environment{
        .mainQueue = ports.mainQueue,
        .defaults = ports.defaults.standard(),
        .settings = settings,
        .applicationSupport = ports.paths.dataHome(),
    };
    environment.networkPath = &ports.networkPath;
    environment.dictationIdle = [&root] {
        return root.dictation().state.get() == RecordingCoordinator::State::idle;
    };
    environment.dropLoadedModel = [&root](std::function<void()> done) {
        root.localTextEngine().unload(std::move(done));
    };
    environment.loadEngine = [&root] { root.localTextEngine().prepare(); };
    return environment;
}

ClaudeCodeServices claudeCodeServices(const platform::PlatformPorts& ports) {
    ClaudeCodeServices made;
    made.processes = &ports.childProcesses;
    made.home = ports.paths.home();
    made.temporaryFolder = [&paths = ports.paths] { return paths.temporaryContentFolder(); };
    made.mainQueue = &ports.mainQueue;
    return made;
}

// The on-device model: Linux reports no separate count of performance cores.
LlamaPolishEngineEnvironment localEngineEnvironment(const platform::PlatformPorts& ports,
                                                    const PolishModelManager& polishModels) {
    LlamaPolishEngineEnvironment local;
    local.threadCount =
        localModelThreadCount(std::nullopt, ports.hostInfo.facts().activeProcessorCount);
    local.selectedModel = [&ports, &polishModels] {
        return selectedLocalModel(polishModels, ports.defaults.standard().textFor("polishModelID"));
    };
    return local;
}

}  // namespace

ProgramRoot::PolishModels::PolishModels(const platform::PlatformPorts& ports, AppSettings& settings,
                                        ProgramRoot& root)
    : manager(polishModelsEnvironment(ports, settings, root)) {
    // Reads the disk and identifies the files found there once the event loop runs.
    ports.mainQueue.post([alive = std::weak_ptr<PolishModelManager*>(lifeline)] {
        if (auto manager = alive.lock())
            (*manager)->refresh();
    });
}

ProgramRoot::TextEngines::TextEngines(const platform::PlatformPorts& ports, AppSettings& settings,
                                      PolishModelManager& polishModels,
                                      NotificationCenter& notifications)
    : claudeCode(claudeCodeServices(ports)),
      local(localQueue, localEngineEnvironment(ports, polishModels)),
      factory(settings, factoryEnvironment(ports, polishModels)),
      passes(settings, factory, notifications),
      translation(settings, factory) {}

PolishEngineEnvironment ProgramRoot::TextEngines::factoryEnvironment(
    const platform::PlatformPorts& ports, PolishModelManager& polishModels) {
    remoteServices.transport = [this](const HttpRequest& request, const CancellationToken& token) {
        return remoteClient.perform(request, token);
    };
    remoteServices.worker = &remoteWorker;
    remoteServices.mainQueue = &ports.mainQueue;
    remoteServices.secrets = &ports.secrets;
    PolishEngineEnvironment environment;
    environment.generator = &local;
    environment.mainQueue = &ports.mainQueue;
    environment.builtinModelInstalled = [&polishModels] {
        return polishModels.isInstalled(polishModels.selectedModel());
    };
    environment.makeRemoteEngine = [openAI = openAICompatibleEngineMaker(remoteServices),
                                    claude = claudeCodeEngineMaker(claudeCode)](
                                       const RemoteModel& model, Duration timeout) {
        return model.kind == RemoteModelKind::claudeCode ? claude(model, timeout)
                                                         : openAI(model, timeout);
    };
    return environment;
}

}  // namespace korvane::app
