#pragma once

// Test and benchmark support for AppSettings: a store holding a realistic value under every key
// (realisticSettingsStoreForTest), and a harness that builds AppSettings over the in-memory
// defaults store, a path root, a manual main queue and a small stand-in for the speech and polish
// model catalogues. Test code only, compiled once in the settings_testing library.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "settings/app_settings.h"
#include "settings/capture/system_screenshot_defaults.h"
#include "settings/storage/json_data.h"

namespace korvane::testing {

// The bytes of `text` as a stored data value, and a data value's bytes as text.
platform::PlistData bytesForTest(std::string_view text);
std::string textOfDataForTest(const platform::PlistValue& value);

// Catalogue stand-ins: three current speech models, the two retired ones, two polish models.
struct FakeCatalogues {
    std::set<std::string, std::less<>> speechModels{"apple-speech-analyzer",
                                                    "parakeet-ultra-0.6b-int8", "whisper-small"};
    std::set<std::string, std::less<>> polishModels{"gemma-4-e2b-it-qat-gguf", "qwen3-1.7b-gguf"};
    std::set<std::string, std::less<>> installedPolishModels{"gemma-4-e2b-it-qat-gguf",
                                                             "qwen3-1.7b-gguf"};
    std::string systemLanguage = "en";
    int unloads = 0;
    int loads = 0;
    // When set, unloading waits until the test calls finishUnload().
    bool holdUnload = false;
    std::vector<std::function<void()>> pendingUnloads;

    // Runs the unloads held by holdUnload.
    void finishUnload();
    // The environment AppSettings reads these catalogues through.
    AppSettingsEnvironment environment();
};

struct SettingsHarness {
    explicit SettingsHarness(platform::PlistDictionary stored = {},
                             std::optional<platform::PlistDictionary> screenCapture = {});

    // Builds the settings over the store, as the program does at its start.
    AppSettings& load();
    std::vector<platform::DefaultsDomainSim::Write> writes();
    std::optional<platform::PlistValue> stored(std::string_view key);
    std::string home() const;

    platform::DefaultsStoreSim store;
    platform::PathsSim paths;
    ManualScheduler mainQueue;
    FakeCatalogues catalogues;
    std::unique_ptr<AppSettings> settings;
};

// Every key the settings read, each with a realistic value that differs from its default where
// that is possible, and no stale choice (so loading it writes nothing).
platform::PlistDictionary realisticSettingsStoreForTest();

}  // namespace korvane::testing
