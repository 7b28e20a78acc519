#pragma once

// AboutEnvironment: what the About window and its Acknowledgements sheet are built over. The
// platform ports come from the composition root; the rest are the other subsystems' services,
// reached through functions the program wires at start-up (tests pass their own). A function the
// program leaves unset keeps its default, which reports the service's "nothing there" state and
// does nothing. References outlive every view model built over the record. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/acknowledgements.h"
#include "app/bundle_info.h"
#include "app/privacy_details.h"
#include "app/support_details.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "platform/host_info.h"
#include "platform/pasteboard.h"
#include "platform/workspace.h"

namespace korvane::app {

struct AboutEnvironment {
    AboutEnvironment(Scheduler& mainQueue, platform::Pasteboard& pasteboard,
                     platform::Workspace& workspace, const platform::HostInfo& hostInfo)
        : mainQueue(mainQueue), pasteboard(pasteboard), workspace(workspace), hostInfo(hostInfo) {}

    Scheduler& mainQueue;
    platform::Pasteboard& pasteboard;
    platform::Workspace& workspace;
    const platform::HostInfo& hostInfo;
    const Bundle* bundle = &Bundle::main();
    // Where the licence texts are: a folder holding "<component>.txt" (a Qt resource path too).
    std::string licenseFolder = ":/korvane/Licenses";

    // Software updates: whether the platform can update the program at all, what the updater
    // found and when it last checked, and a user-initiated check.
    std::function<bool()> updatesSupported = [] { return false; };
    std::function<std::optional<std::string>()> availableVersion = [] {
        return std::optional<std::string>();
    };
    std::function<std::optional<WallTime>()> lastUpdateCheckDate = [] {
        return std::optional<WallTime>();
    };
    std::function<void()> checkForUpdates = [] {};

    // The privacy report: one sentence on where text goes, the engine of each slot, and the
    // report of this moment for the details sheet, with what the platform offers and the locale
    // that joins its lists.
    std::function<std::string()> privacySummary = [] { return std::string(); };
    std::function<std::vector<SupportEngineUse>()> engineUses = [] {
        return std::vector<SupportEngineUse>();
    };
    std::function<PrivacyReport()> privacyReport;  // unset: no details to show
    std::function<PrivacyDetailsFacts()> privacyFacts = [] { return PrivacyDetailsFacts{}; };
    std::function<std::string()> locale = [] { return std::string("en"); };

    // The selected speech model's display name and the interface language code.
    std::function<std::string()> speechModelName = [] { return std::string(); };
    std::function<std::string()> interfaceLanguage = [] { return std::string("en"); };

    // The island and the assistant panel, for the pillar rows.
    std::function<bool()> songRecognitionOffered = [] { return false; };
    std::function<bool()> islandRunning = [] { return false; };
    std::function<void()> openQuickControls = [] {};  // opens the page and announces it
    std::function<void()> openIsland = [] {};
    std::function<void()> showAssistantPanel = [] {};

    // The model catalogues, for the Acknowledgements.
    std::function<std::vector<SpeechModelCredit>()> speechModels = [] {
        return std::vector<SpeechModelCredit>();
    };
    std::function<std::vector<PolishModelCredit>()> polishModels = [] {
        return std::vector<PolishModelCredit>();
    };
};

}  // namespace korvane::app
