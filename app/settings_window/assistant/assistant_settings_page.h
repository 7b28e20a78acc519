#pragma once

// The decisions of the Assistant settings page, without Qt: the engine choices every mode picker
// offers, which modes cannot run on their chosen engine yet (and whether the hint speaks of a
// remote engine), a template row's subtitle, and the speech languages both language pickers offer.
// The view model (assistant_settings_view_model.h) binds them. Plain functions; main thread like
// the settings they read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant/assistant_mode.h"
#include "settings/dictation/translation_language.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
struct AssistantTemplate;
struct PolishModel;

namespace assistant_settings {

// The catalogue context of the page's texts.
inline constexpr const char* kTextContext = "AssistantSettings";

// One row of an engine picker: what it shows and the engine id it stores.
struct EngineChoice {
    std::string name;
    std::string id;

    bool operator==(const EngineChoice&) const = default;
};

// The on-device model named by `polishModelID` (the catalogue's default when absent or unknown),
// tagged "builtin", then every remote engine in stored order, complete or not, tagged "remote:"
// and its upper-case id.
std::vector<EngineChoice> engineChoices(const AppSettings& settings);

// The row whose id equals `engineID` exactly; -1 when none does (the stored id is kept as it is).
int chosenEngineIndex(const std::vector<EngineChoice>& choices, std::string_view engineID);

// Whether the on-device model has its file; read afresh at each call.
using OnDeviceModelInstalled = std::function<bool(const PolishModel&)>;

// The modes, in case order, whose engine cannot be used yet: a remote id ("remote:" and a UUID)
// whose engine is missing or incomplete, or any other id (the on-device engine) while its model
// file is not installed.
std::vector<AssistantMode> modesNeedingSetup(const AppSettings& settings,
                                             const OnDeviceModelInstalled& installed);

// Whether any of `modes` names a remote engine, so the hint takes the remote wording.
bool setupUsesRemote(const AppSettings& settings, const std::vector<AssistantMode>& modes);

// The scenario's title, then " · " and the role trimmed, when the trimmed role is not empty.
std::string templateSubtitle(const AssistantTemplate& assistantTemplate);

// The loaded speech languages with `meetingLanguage` appended when none has that code, so both
// stored choices are always offered.
std::vector<TranslationLanguage> offeredLanguages(std::vector<TranslationLanguage> loaded,
                                                  const std::string& meetingLanguage);

// The index of `code` in `languages`; -1 when absent.
int languageIndex(const std::vector<TranslationLanguage>& languages, std::string_view code);

}  // namespace assistant_settings
}  // namespace korvane
