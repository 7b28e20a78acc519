#pragma once

// AboutEnvironment: what the About window and its Acknowledgements sheet are built over. The
// platform ports come from the composition root; the updater and the island are the services
// themselves, behind the interfaces they implement; the rest are reached through functions the
// program wires at start-up (tests pass their own). A service or function the program leaves
// unset keeps its default, which reports the service's "nothing there" state and does nothing.
// References outlive every view model built over the record. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/about/acknowledgements/acknowledgements.h"
#include "app/about/privacy/privacy_details.h"
#include "app/about/support_details.h"
#include "app/process/bundle_info.h"
#include "core/time/clock.h"
#include "core/scheduling/scheduler.h"
#include "island/island_entry_points.h"
#include "platform/input/pasteboard.h"
#include "platform/system/host_info.h"
#include "platform/windows/workspace.h"
#include "tools/update_source.h"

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

    // The software updater (UpdaterManager in the program); none: the platform cannot update.
    UpdateSource* updater = nullptr;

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

    // The island (IslandController in the program; none: it never runs) and the assistant
    // panel, for the pillar rows, and whether the island offers song recognition.
    IslandEntryPoints* island = nullptr;
    std::function<void()> showAssistantPanel = [] {};
    std::function<bool()> songRecognitionOffered = [] { return false; };

    // The model catalogues, for the Acknowledgements.
    std::function<std::vector<SpeechModelCredit>()> speechModels = [] {
        return std::vector<SpeechModelCredit>();
    };
    std::function<std::vector<PolishModelCredit>()> polishModels = [] {
        return std::vector<PolishModelCredit>();
    };
};

}  // namespace korvane::app
