#pragma once

// IslandClipboardRig: what the island's clipboard views are made over in tests and benchmarks:
// a manual main queue, loaded settings, a real clipboard history service over sims with its store
// in a fresh folder, and the island's actions over request fakes. Test code only; main thread.

#include <utility>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/clipboard/store/clip_history.h"
#include "tools/clipboard/testing/clipboard_history_stand.h"

namespace korvane::testing {

struct IslandClipboardRig {
    void setClips(std::vector<Clip> clips) {
        stand.service.history.set(ClipHistory{std::move(clips)});
    }

    ManualScheduler main;
    TempFolder temp;
    SettingsHarness harness;
    AppSettings& settings = harness.load();
    ClipboardHistoryStand stand{
        main, temp.path() / "Clipboard",
        ClipboardHistorySettings{settings.clipboardHistoryEnabled, settings.clipboardRetention}};
    IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
};

}  // namespace korvane::testing
