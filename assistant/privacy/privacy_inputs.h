#pragma once

// Gathering the privacy report's inputs for the set-up of this moment: the engine choices and
// switches from the settings, the route of every Claude Code engine from the program's
// environment and the `claude` tool's settings files, and the few platform states the report
// names. The program hands in its shared services (app/about/program_privacy.h); tests hand in
// their own settings, a temporary home and a temporary folder in place of the managed-settings
// folder.
//
// Main thread, where the settings live; reads up to four small files per Claude Code engine.

#include <filesystem>
#include <string>

#include "assistant/privacy/claude_code_route.h"
#include "assistant/privacy/privacy_report.h"
#include "tools/weather/location_access.h"

namespace korvane {

class AppSettings;

struct PrivacySources {
    const AppSettings& settings;
    // The program's own environment, the base of every Claude Code engine's route.
    ClaudeCodeRoute::Environment processEnvironment{};
    // The user's home folder, where the tool keeps its user settings.
    std::string home{};
    std::filesystem::path claudeManagedSettingsFolder =
        std::filesystem::path(kClaudeCodeManagedSettingsFolder);
    // Whether this build offers the weather at all.
    bool weatherAvailable = false;
    LocationAccess::Authorization weatherAuthorization =
        LocationAccess::Authorization::notDetermined;
    bool automaticUpdateChecks = false;
    // The program has full access to the reminders.
    bool remindersFullAccess = false;
};

PrivacyInputs gatherPrivacyInputs(const PrivacySources& sources);

}  // namespace korvane
