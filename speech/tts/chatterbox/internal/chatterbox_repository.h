#pragma once

// The steps both Chatterbox bundles take over their repository folder: whether any needed file
// is missing, the one-by-one fetch of the auxiliary files (one GET each from the hub's file
// address at revision "main", written atomically; a file already there is kept), their removal
// before a repair and their one repair after a failed load, and the load of the compiled models
// for the CPU and GPU. Blocking; any thread.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech::chatterbox_repository {

// True when every name exists below `folder` (a folder counts).
bool allPresent(const std::filesystem::path& folder, const std::vector<std::string>& names);

// Fetches each missing path of `paths` from `repoId`; errors name "<prefix> <path>".
Result<void> fetchAuxFiles(const std::filesystem::path& folder, std::string_view repoId,
                           std::string_view descriptionPrefix,
                           std::span<const std::string_view> paths, const HubContext& context,
                           const AppLogger& logger);

// Deletes the files; failures are ignored.
void removeFiles(const std::filesystem::path& folder, std::span<const std::string_view> paths);

Result<std::shared_ptr<platform::ml::Model>> loadModel(const std::filesystem::path& file);

// One compiled model of a bundle: its file in the repository folder and where it is kept.
struct ModelSlot {
    std::string_view file;
    std::shared_ptr<platform::ml::Model>* model;
};

// Loads each slot's model from `folder` in turn and stops at the first failure.
Result<void> loadModels(const std::filesystem::path& folder,
                        std::initializer_list<ModelSlot> slots);

// After the auxiliary files below `folder` failed to load with `error`: in hub offline mode or
// after a cancellation `error` comes back; otherwise the files of `paths` are removed and
// `fetch` writes them afresh, so that the caller loads them once more.
Result<void> refetchAuxFiles(const Error& error, const std::filesystem::path& folder,
                             std::span<const std::string_view> paths,
                             const std::function<Result<void>()>& fetch, const AppLogger& logger);

// True for a cancelled transfer or task.
bool isCancellation(const Error& error);

}  // namespace korvane::speech::chatterbox_repository
