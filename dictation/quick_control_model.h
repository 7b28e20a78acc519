#pragma once

// The model behind the quick controls page of the island: for each control its on/off state,
// whether it can run now (and the message when not) and the chips it shows; for each picker its
// rows, built from the settings, the model catalogues, the model managers' published states and
// the user's remote engines; and what picking a row writes into the settings. The page builds a
// QuickControlContext each time it draws and calls these; everything here is a plain value or a
// pure function, except applyQuickPick() and toggleQuickPin(), which write the settings.
// Main thread for the settings writers; the rest is safe from any thread.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/uuid.h"
#include "dictation/coordinator/coordinator_environment.h"
#include "dictation/model_download_state.h"
#include "dictation/quick_control.h"
#include "settings/settings_destination.h"

namespace korvane {

class AppSettings;
struct ASRModel;
struct PolishModel;
struct RemoteModel;

struct QuickChipSegment {
    std::string text;
    // The picker the segment opens; none: it only shows its text.
    std::optional<QuickPicker> picker;

    bool operator==(const QuickChipSegment&) const = default;
};

struct QuickControlState {
    bool isOn = false;
    std::vector<QuickChipSegment> chip;
    bool isAvailable = true;
    std::optional<std::string> unavailableReason;

    bool operator==(const QuickControlState&) const = default;
};

// What the page knows when it draws: the switches and readiness it read from the settings and
// the engines, and the chips' language labels (two letters of the code, upper case; "Auto" for a
// spoken language the model detects itself).
struct QuickControlContext {
    bool translateEnabled = false;  // a translate-dictation shortcut is set
    bool cleanupEnabled = false;
    bool correctSelectionEnabled = false;
    bool editSelectionEnabled = false;
    bool translateSelectionEnabled = false;
    bool cleanupReady = false;
    bool translationReady = false;
    bool speechModelReady = false;
    bool usesRemoteCleanup = false;
    bool usesRemoteTranslation = false;
    bool supportsSpokenLanguage = false;
    std::string spokenLanguage;
    std::string translationTarget;
    std::string selectionTranslationTarget;

    bool operator==(const QuickControlContext&) const = default;

    // Why `control` cannot run now; none when it can.
    std::optional<std::string> unavailableReason(QuickControl control) const;
    std::vector<QuickChipSegment> chip(QuickControl control) const;
    QuickControlState state(QuickControl control) const;
};

// What an engine row selects.
struct QuickEnginePick {
    enum class Kind { onDevice, remote, download };

    Kind kind = Kind::onDevice;
    std::string modelID;  // onDevice only
    Uuid remoteID;        // remote only

    static QuickEnginePick onDevice(std::string modelID) {
        return {Kind::onDevice, std::move(modelID), {}};
    }
    static QuickEnginePick remote(Uuid id) { return {Kind::remote, {}, id}; }
    static QuickEnginePick download() { return {Kind::download, {}, {}}; }

    bool operator==(const QuickEnginePick&) const = default;
};

// What a picker row selects.
struct QuickPick {
    enum class Kind { language, speechModel, engine, settings };

    Kind kind = Kind::language;
    std::string value;  // language: the code; speechModel: the id
    QuickEnginePick engine;
    SettingsDestination destination;

    static QuickPick language(std::string code) {
        return {Kind::language, std::move(code), {}, {}};
    }
    static QuickPick speechModel(std::string id) {
        return {Kind::speechModel, std::move(id), {}, {}};
    }
    static QuickPick engineRow(QuickEnginePick pick) {
        return {Kind::engine, {}, std::move(pick), {}};
    }
    static QuickPick settings(SettingsDestination destination) {
        return {Kind::settings, {}, {}, std::move(destination)};
    }

    bool operator==(const QuickPick&) const = default;
};

// One engine row before it becomes a picker row.
struct QuickEngineOption {
    std::string id;
    std::string title;
    std::optional<std::string> detail;
    bool isSelected = false;
    QuickEnginePick pick;

    bool operator==(const QuickEngineOption&) const = default;
};

// What the polish-model manager publishes that the engine rows show: its `states`, `updatingIDs`
// and `updatesAvailable`, as the page reads them when it draws.
struct PolishModelStates {
    std::map<std::string, ModelDownloadState> states;
    // Models whose update is being fetched: they stay usable meanwhile.
    std::set<std::string> updatingIDs;
    std::set<std::string> updatesAvailable;
};

// One picker row.
struct QuickChoice {
    std::string id;
    std::string title;
    std::optional<std::string> detail;
    bool isSelected = false;
    // Present only on language rows: whether the language is pinned.
    std::optional<bool> isPinned;
    QuickPick pick;

    bool operator==(const QuickChoice&) const = default;

    // Rows of a language picker: the automatic row first when asked for, then the languages
    // pinned when the list opened, then the others, each run in the order of `codes`.
    static std::vector<QuickChoice> languageChoices(
        const std::vector<std::string>& codes, const std::string& selected, bool includeAuto,
        const std::vector<std::string>& pinnedWhenOpened, const std::vector<std::string>& pinned);
    // Rows of the speech-model picker, one per catalogue entry; a model that is not downloaded
    // opens the settings page where it is downloaded.
    static std::vector<QuickChoice> speechModelChoices(
        const std::vector<ASRModel>& models, const std::string& selectedID,
        const std::map<std::string, ModelDownloadState>& states);
    static std::vector<QuickChoice> engineChoices(const std::vector<QuickEngineOption>& options);
};

// The engine rows of a picker whose stored choice is `choiceID`: the on-device models, then the
// user's remote engines.
std::vector<QuickEngineOption> quickEngineOptions(const std::string& choiceID,
                                                  const std::string& polishModelID,
                                                  const std::vector<PolishModel>& polishModels,
                                                  const std::vector<RemoteModel>& remoteModels,
                                                  const PolishModelStates& polish);

// Writes what a row picked in `picker` selects into the settings; returns the settings place to
// open for a row that leads there.
std::optional<SettingsDestination> applyQuickPick(AppSettings& settings, QuickPicker picker,
                                                  const QuickPick& pick);
// Pins the language `code` in every language picker, or unpins it.
void toggleQuickPin(AppSettings& settings, const std::string& code);

}  // namespace korvane
