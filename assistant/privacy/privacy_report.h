#pragma once

// PrivacyReport: for the set-up of this moment, where the text of each AI feature goes and which
// of the program's online and on-device features are on. It is a snapshot computed from
// PrivacyInputs (gathered by privacy_inputs.h): it changes nothing and contacts no server. The
// About window shows its summary, the "Privacy Details" sheet shows it row by row, and the support
// details name each slot's engine with its destination's short name.
//
// An engine id that names a deleted remote model makes its slot `missing` with the name "—"; such
// a slot counts as this computer everywhere (never a recipient, never text that leaves). A
// malformed engine id means the built-in engine. Plain values and pure functions, any thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/privacy/claude_code_route.h"
#include "assistant/privacy/engine_destination.h"
#include "assistant/privacy/engine_slot.h"
#include "core/uuid.h"
#include "settings/engines/remote_model.h"

namespace korvane {

struct PrivacyInputs {
    std::map<EngineSlot, std::string> engineIDs;  // "builtin" or "remote:" and a model id
    std::vector<RemoteModel> remoteModels;
    // The route of every remote model of kind claudeCode, by its id.
    std::map<Uuid, ClaudeCodeRoute> claudeCodeRoutes;
    std::string builtinModelName;
    bool cleanupOn = false;
    bool correctSelectionOn = false;
    bool editSelectionOn = false;
    bool translateDictationOn = false;
    bool translateSelectionOn = false;
    bool calendarOn = false;
    bool attendeeNamesToRemote = false;
    bool weatherOn = false;
    bool lyricsOn = false;
    bool coverArtOn = false;
    bool sessionsSaved = false;
    bool automaticUpdateChecks = false;
    bool appNotificationsOn = false;
    bool downloadsOn = false;
    bool wallpaperOwnPicturesOn = false;
    bool remindersOn = false;

    bool operator==(const PrivacyInputs&) const = default;
};

// Whether a slot is in use: clean-up when dictation clean-up or either selection action is on,
// translation when a translate shortcut is set or translate-selection is on, the others always.
bool engineSlotInUse(EngineSlot slot, const PrivacyInputs& inputs);

// Where an OpenAI-compatible model sends text: this computer for a loopback address, a cloud
// preset's name for its host (in any case), else the lower-cased host, or the model's address
// label when its address does not normalise. A Claude Code model takes `claudeCodeDestination`.
EngineDestination privacyDestination(const RemoteModel& model,
                                     const EngineDestination& claudeCodeDestination);

struct PrivacyReport {
    struct EngineUse {
        EngineSlot slot = EngineSlot::cleanup;
        std::string engineName;
        EngineDestination destination;
        bool inUse = false;
        // Present exactly for a Claude Code model: its working folder's name, empty without one.
        std::optional<std::string> claudeFolder;
        // For an engine on this computer that is a server: its "host:port".
        std::optional<std::string> localServer;
        bool missing = false;

        bool operator==(const EngineUse&) const = default;

        static EngineUse of(EngineSlot slot, const PrivacyInputs& inputs);
    };

    std::vector<EngineUse> engines;  // five, in slot order
    std::vector<std::string> attendeeNameRecipients;
    std::vector<std::string> sessionTitleRecipients;
    bool claudeCodeInUse = false;
    bool claudeCodeConnectorCheck = false;
    bool weatherOn = false;
    bool lyricsOn = false;
    bool coverArtOn = false;
    bool automaticUpdateChecks = false;
    bool appNotificationsOn = false;
    bool downloadsOn = false;
    bool wallpaperOwnPicturesOn = false;
    bool remindersOn = false;

    PrivacyReport() = default;
    explicit PrivacyReport(const PrivacyInputs& inputs);

    bool operator==(const PrivacyReport&) const = default;

    // The engines in use whose text leaves this computer, in slot order.
    std::vector<EngineUse> enginesLeavingMac() const;

    // One sentence, in the interface language, with the features listed as `locale` joins a list:
    // "AI runs on this computer too.", "Text for Cleanup and Chat goes to OpenAI." or "Text for
    // Cleanup and Chat leaves this computer."
    std::string summary(std::string_view locale) const;

    // `names` with each kept at its first occurrence only.
    static std::vector<std::string> uniqueNames(const std::vector<std::string>& names);
};

}  // namespace korvane
