#pragma once

// PolishModelManagerEnvironment: what the polish-model manager works with: the main queue, the
// settings store and the engine settings, the Application Support folder, the catalogue offered,
// the model hub's address, the transfer's idle limit, and the hooks that tell the network's cost,
// the free disk space and whether dictation is idle, and that drop or load the local engine's
// model. Each optional field says what stands in when it is left empty.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dictation/polish_models/polish_model.h"

namespace korvane {

class Scheduler;
struct EngineSettings;

namespace platform {
class DefaultsDomain;
class NetworkPathMonitor;
}  // namespace platform

struct PolishModelManagerEnvironment {
    Scheduler& mainQueue;
    // The settings store: install records, and the selected model under "polishModelID".
    platform::DefaultsDomain& defaults;
    // polishModelID (written on install and delete), keepPolishModelReady, cleanupEnabled and
    // cleanupEngineID.
    EngineSettings& settings;
    // The user's Application Support folder.
    std::filesystem::path applicationSupport;
    // The models offered, the first the default (tests pass small stand-ins).
    std::vector<PolishModel> catalogue = PolishModel::all();
    // The model hub's base address, ending in "/".
    std::string hubBaseURL = "https://huggingface.co/";
    // A transfer fails once nothing has arrived for this long.
    std::chrono::milliseconds downloadIdleTimeout = std::chrono::seconds(60);
    // Whether the network is expensive; null: never.
    platform::NetworkPathMonitor* networkPath = nullptr;
    // Free bytes for the models' volume; empty: read from the Application Support folder.
    std::function<std::optional<std::int64_t>()> availableDiskCapacity = {};
    // Whether no dictation is running; empty: always.
    std::function<bool()> dictationIdle = {};
    // Drops the local engine's loaded model on the engine's executor, then calls `done` (any
    // thread). Empty: there is nothing to drop.
    std::function<void(std::function<void()> done)> dropLoadedModel = {};
    // Has the local engine load the selected model in the background, errors ignored. Empty:
    // nothing is loaded ahead of use.
    std::function<void()> loadEngine = {};
};

}  // namespace korvane
