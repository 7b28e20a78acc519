#include "app/root/program_root_settings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/shortcuts/placed_shortcut_keys.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/asr_model.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"

namespace korvane::app {

namespace {

// What the settings need of the subsystems above them: the polish models' ids and whether one is
// installed, the speech models' catalogue, and the on-device engine's load and unload, which the
// root builds after the settings.
AppSettingsEnvironment settingsEnvironment(ProgramRoot& root) {
    AppSettingsEnvironment environment;
    environment.resolvePolishModelID = [](const std::optional<std::string>& id) {
        return PolishModel::model(id).id;
    };
    environment.polishModelInstalled = [&root](std::string_view id) {
        PolishModelManager& manager = root.polishModels();
        return manager.isInstalled(manager.model(id));
    };
    useSpeechModelCatalogue(environment);
    environment.unloadPolishEngine = [&root](std::function<void()> done) {
        root.localTextEngine().unload(std::move(done));
    };
    environment.loadPolishEngine = [&root] { root.localTextEngine().prepare(); };
    return environment;
}

}  // namespace

ProgramRoot::Settings::Settings(const platform::PlatformPorts& ports, ProgramRoot& root)
    : settings(ports.defaults.standard(), {ports.defaults, ports.paths, ports.mainQueue},
               settingsEnvironment(root)) {
    // Before anything binds them: a shortcut stored under a code no key has would never fire.
    placeStoredShortcutKeys(settings, ports.keyEventTap);
}

}  // namespace korvane::app
