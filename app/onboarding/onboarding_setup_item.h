#pragma once

// OnboardingSetupItem: one row of the first-run window's set-up step (and the AI-model row of its
// practice step): something to allow or install, with its live state and at most one button. The
// items are values rebuilt from the permission statuses, the model states and the settings every
// time they are read; nothing of them is stored. Pure functions; main thread by use.

#include <map>
#include <optional>
#include <set>
#include <string>

#include "dictation/model_download_state.h"
#include "tools/system/app_permission.h"
#include "ui/theme_colour_roles.h"

namespace korvane {
struct ASRModel;
struct PolishModel;
}  // namespace korvane

namespace korvane::app {

// The tints of the rows' icons and page tiles, as the view turns them into colours
// (ThemeColourRoles.onboardingTint).
using OnboardingTint = OnboardingColourRole::Tint;

struct OnboardingSetupItem {
    enum class State { working, needed, done, attention };

    // What the row's button does.
    enum class Effect {
        // Asks the system for the row's permission.
        request,
        // Opens the desktop's settings page of the row's permission.
        openSettings,
        // Downloads the selected speech model and selects it once it is there.
        downloadSpeechModel,
        // Downloads the selected AI (polish) model.
        downloadAIModel,
    };

    struct Action {
        // In the interface language.
        std::string title;
        bool prominent = false;
        Effect effect = Effect::request;

        bool operator==(const Action&) const = default;
    };

    // Stable identity of the row: the permission's case name, "speech" or "ai".
    std::string id;
    std::string symbol;
    OnboardingTint tint = OnboardingColourRole::Blue;
    // In the interface language.
    std::string title;
    std::string detail;
    std::optional<std::string> tag;
    // Shown as it is (a download size, or what a refused permission lacks).
    std::optional<std::string> note;
    // Why a model row needs attention: its failed download's or load's own text, shown under the
    // detail; none while nothing failed.
    std::optional<std::string> failure;
    State state = State::needed;
    // While working: 0...1, none for an indeterminate wait.
    std::optional<double> fraction;
    std::optional<Action> action;

    bool operator==(const OnboardingSetupItem&) const = default;
};

// How much the set-up step needs a permission.
enum class PermissionNeed { required, recommended, optional };
PermissionNeed permissionNeed(AppPermission permission);

using PermissionStatuses = std::map<AppPermission, PermissionStatus>;

// The row of `permission`: done once granted; denied gives attention with "Open Settings…";
// otherwise "Allow" (prominent for the microphone, accessibility and the pasteboard), or "Open
// Settings…" once asked, the microphone excepted, whose "Allow" stays. Where the desktop has no
// settings page for it (`hasSettingsPage` false) "Open Settings…" is absent: a denied row shows
// no button but a note on what is missing, an asked one keeps "Allow", the only way left to ask.
OnboardingSetupItem permissionSetupItem(AppPermission permission,
                                        const PermissionStatuses& statuses,
                                        const std::set<AppPermission>& asked, bool hasSettingsPage);

// The row of the selected speech model in `state`; the system analyser's has no size note. A
// failed one says why, in the failure's own words.
OnboardingSetupItem speechModelSetupItem(const ASRModel& model, const ModelDownloadState& state);

// The row of the selected AI model in `state`: done when `aiReady` (a language model can run:
// the local one, also while it updates, or a remote engine).
OnboardingSetupItem aiModelSetupItem(const PolishModel& model, const ModelDownloadState& state,
                                     bool aiReady);

// Whether the set-up step lets the user go on: the microphone and accessibility granted and the
// speech model downloaded or on its way.
bool setupAllowsContinuing(const PermissionStatuses& statuses,
                           const ModelDownloadState& speechModel);

}  // namespace korvane::app
