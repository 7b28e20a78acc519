#pragma once

// The assistant's operations on AppSettings: label colours, the template and remote-engine lists
// (find, save, delete, with what a deletion resets), the labels a new session starts with, the
// meeting defaults as a meeting setup and back, and the speech language of a mode.
//
// Every list or map change assigns the whole new value to its setting, which announces it and then
// stores it; each step of an operation is announced before the next one runs. A save the store
// refuses (the settings would grow past what they read back) changes nothing: the try forms
// return the store's error, for the sheet the user saved from to show. Main thread only,
// like AppSettings. An identifier inside a settings text (assistantTemplateID, "remote:" engine
// choices) is the canonical upper-case UUID text and is compared as exact text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/uuid.h"
#include "platform/system/secret_store.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_setup.h"

namespace korvane {

// The palette index of a label in a mode: the user's stored choice, else the derived one.
std::int64_t labelColorIndex(const AppSettings& settings, std::string_view label,
                             AssistantMode mode);
// Stores the palette index chosen for a label in a mode, replacing an earlier choice.
void setLabelColor(AppSettings& settings, std::string_view label, AssistantMode mode,
                   std::int64_t index);
// Moves a stored label colour along with a renamed label, or drops it with a deleted one (`to`
// none); see assistant_label_colors.h for the steps and their writes.
void moveLabelColor(AppSettings& settings, std::string_view from,
                    std::optional<std::string_view> to, AssistantMode mode);

// The first template whose id text equals assistantTemplateID exactly; none when empty or stale.
std::optional<AssistantTemplate> selectedTemplate(const AppSettings& settings);
// Replaces the first template with the same id in place, else appends it.
Result<void> trySaveTemplate(AppSettings& settings, const AssistantTemplate& assistantTemplate);
void saveTemplate(AppSettings& settings, const AssistantTemplate& assistantTemplate);
// Removes every template with this id (the list is written even when none had it) and clears the
// selection when it named this id.
void deleteTemplate(AppSettings& settings, const Uuid& id);

// The first remote engine with this id, or none.
std::optional<RemoteModel> remoteModel(const AppSettings& settings, const Uuid& id);
// Replaces the first engine with the same id in place, else appends it.
Result<void> trySaveRemoteModel(AppSettings& settings, const RemoteModel& model);
void saveRemoteModel(AppSettings& settings, const RemoteModel& model);
// Removes every engine with this id (the list is written even when none had it), deletes its API
// key from `secrets`, and sets every engine choice that is exactly "remote:" and the id's text to
// "builtin". The choices are reset even when the key cannot be deleted; that failure is returned,
// so the caller can tell the user that the key is still kept.
Result<void> deleteRemoteModel(AppSettings& settings, platform::SecretStore& secrets,
                               const Uuid& id);
// The same without the key, for a caller that removed it already (off the main thread).
void forgetRemoteModel(AppSettings& settings, const Uuid& id);

// The labels a new session of the mode starts with (none or one): the selected template's default
// label for live answers, the meeting series label for meeting notes, none for chat; normalized,
// and none when that leaves nothing.
std::vector<std::string> defaultSessionLabels(const AppSettings& settings, AssistantMode mode);

// The meeting settings as a setup: notes format, output, guests parsed from the attendee text, role
// and background; no detected format, no calendar facts.
AssistantMeetingSetup defaultMeetingSetup(const AppSettings& settings);
// Stores a setup's notes format, output, guests (as "Ann, Bob"), role and background, one setting
// after the other.
void applyMeetingSetup(AppSettings& settings, const AssistantMeetingSetup& setup);

// The speech language of a mode: the meeting language for meeting notes, else assistantLanguage.
const std::string& assistantLanguageFor(const AppSettings& settings, AssistantMode mode);

// The attendee text parsed into names.
std::vector<std::string> assistantMeetingAttendeeList(const AppSettings& settings);

}  // namespace korvane
