#pragma once

// The island pane's pages over test settings: the settings harness with its manual main queue,
// the island's features, the key grabs' state and a services record the tests fill further.
// Helpers read a built form by row id.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/island/island_settings_services.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

struct IslandSettingsRig {
    explicit IslandSettingsRig(platform::PlistDictionary stored = {})
        : harness(std::move(stored)), settings(harness.load()) {}

    template <class Page>
    SettingsFormHost host() {
        return SettingsFormHost(std::make_unique<Page>(services));
    }

    SettingsHarness harness;
    AppSettings& settings;
    Observable<IslandFeatures> features{IslandFeatures{.weather = true, .recognizeSong = false}};
    Observable<bool> shortcutReady{true};
    IslandSettingsServices services{
        .settings = settings,
        .mainQueue = harness.mainQueue,
        .features = features,
        .shortcutReady = shortcutReady,
        .home = "/home/ana",
        .locale = "en_US",
    };
};

inline const SettingsFormRow& rowOf(const SettingsFormHost& host, const std::string& id) {
    const SettingsFormRow* row = host.form().row(id);
    if (row == nullptr) {
        ADD_FAILURE() << "no row " << id;
        static const SettingsFormRow none;
        return none;
    }
    return *row;
}

inline bool hasRow(const SettingsFormHost& host, const std::string& id) {
    return host.form().row(id) != nullptr;
}

// The ids of a section's rows.
inline std::vector<std::string> rowIds(const SettingsFormSection& section) {
    std::vector<std::string> ids;
    for (const SettingsFormRow& row : section.rows)
        ids.push_back(row.id);
    return ids;
}

}  // namespace korvane::testing
