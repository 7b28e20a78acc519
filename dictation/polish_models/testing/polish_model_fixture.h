#pragma once

// Stand-in catalogue entries and files for the polish-model manager's tests: small models whose
// files a test writes itself. Test code only.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

// Two distinct commit revisions for stand-in catalogue entries.
inline constexpr const char* kRevisionA = "1111111111111111111111111111111111111111";
inline constexpr const char* kRevisionB = "2222222222222222222222222222222222222222";

// A catalogue entry of `sizeBytes` bytes; `sha256` empty leaves the digest unpinned.
inline PolishModel standInPolishModel(std::string id, std::string revision,
                                      std::int64_t sizeBytes = 6, std::string sha256 = {}) {
    PolishModel model;
    model.id = std::move(id);
    model.repoId = "owner/" + model.id;
    model.fileName = model.id + "-Q4.gguf";
    model.revision = std::move(revision);
    model.sha256 = std::move(sha256);
    model.sizeBytes = sizeBytes;
    model.name = model.id;
    return model;
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A manager over the settings harness's store and manual main queue, keeping its models in a
// temporary Application Support folder. Tests adjust `environment()` before make().
struct PolishModelManagerHarness {
    explicit PolishModelManagerHarness(std::vector<PolishModel> catalogue) {
        settings.load();
        environment_ =
            std::make_unique<PolishModelManagerEnvironment>(PolishModelManagerEnvironment{
                .mainQueue = settings.mainQueue,
                .defaults = settings.store.standard(),
                .settings = *settings.settings,
                .applicationSupport = support.path(),
                .catalogue = std::move(catalogue),
            });
    }

    PolishModelManagerEnvironment& environment() { return *environment_; }
    PolishModelManager& make() {
        manager = std::make_unique<PolishModelManager>(*environment_);
        return *manager;
    }

    SettingsHarness settings;
    TempFolder support;
    std::unique_ptr<PolishModelManagerEnvironment> environment_;
    std::unique_ptr<PolishModelManager> manager;
};

}  // namespace korvane::testing
