#include "settings/app_settings_assistant.h"

#include <algorithm>

#include "core/logger.h"
#include "settings/assistant/assistant_label.h"
#include "settings/assistant/assistant_label_colors.h"
#include "settings/engines/remote_model.h"
#include "settings/meetings/attendee_list.h"

namespace korvane {
namespace {

const Logger& appSettingsAssistantLogger() {
    static const Logger log("app.korvane", "Settings");
    return log;
}

// The list with `entry` in place of the first entry of the same id, or appended.
template <class T>
std::vector<T> withSaved(std::vector<T> list, const T& entry) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const T& existing) { return existing.id == entry.id; });
    if (found != list.end()) {
        *found = entry;
    } else {
        list.push_back(entry);
    }
    return list;
}

template <class T>
std::vector<T> without(std::vector<T> list, const Uuid& id) {
    std::erase_if(list, [&](const T& entry) { return entry.id == id; });
    return list;
}

}  // namespace

std::int64_t labelColorIndex(const AppSettings& settings, std::string_view label,
                             AssistantMode mode) {
    return labelColorIndex(settings.assistantLabelColors.get(), label, mode);
}

void setLabelColor(AppSettings& settings, std::string_view label, AssistantMode mode,
                   std::int64_t index) {
    AssistantLabelColors colors = settings.assistantLabelColors.get();
    colors[assistantLabelColorKey(label, mode)] = index;
    settings.assistantLabelColors.set(std::move(colors));
}

void moveLabelColor(AppSettings& settings, std::string_view from,
                    std::optional<std::string_view> to, AssistantMode mode) {
    // Copy first: each write replaces the map the algorithm started from.
    const AssistantLabelColors current = settings.assistantLabelColors.get();
    moveLabelColor(current, from, to, mode, [&settings](const AssistantLabelColors& colors) {
        settings.assistantLabelColors.set(colors);
    });
}

std::optional<AssistantTemplate> selectedTemplate(const AppSettings& settings) {
    const std::string& selected = settings.assistantTemplateID.get();
    for (const auto& entry : settings.assistantTemplates.get()) {
        if (entry.id.toString() == selected)
            return entry;
    }
    return std::nullopt;
}

Result<void> trySaveTemplate(AppSettings& settings, const AssistantTemplate& assistantTemplate) {
    return settings.assistantTemplates.trySet(
        withSaved(settings.assistantTemplates.get(), assistantTemplate));
}

void saveTemplate(AppSettings& settings, const AssistantTemplate& assistantTemplate) {
    (void)trySaveTemplate(settings, assistantTemplate);
}

void deleteTemplate(AppSettings& settings, const Uuid& listedId) {
    // A copy: `listedId` may be the id of a template in the list this call replaces.
    const Uuid id = listedId;
    settings.assistantTemplates.set(without(settings.assistantTemplates.get(), id));
    if (settings.assistantTemplateID.get() == id.toString())
        settings.assistantTemplateID.set("");
}

std::optional<RemoteModel> remoteModel(const AppSettings& settings, const Uuid& id) {
    for (const auto& model : settings.remoteModels.get()) {
        if (model.id == id)
            return model;
    }
    return std::nullopt;
}

Result<void> trySaveRemoteModel(AppSettings& settings, const RemoteModel& model) {
    return settings.remoteModels.trySet(withSaved(settings.remoteModels.get(), model));
}

void saveRemoteModel(AppSettings& settings, const RemoteModel& model) {
    (void)trySaveRemoteModel(settings, model);
}

namespace {

// Every engine choice that named the engine goes back to the built-in engine.
void resetEngineChoicesNaming(AppSettings& settings, const std::string& idText) {
    const std::string reference = "remote:" + idText;
    for (auto* choice :
         {&settings.cleanupEngineID, &settings.translationEngineID, &settings.assistantEngineID,
          &settings.assistantMeetingEngineID, &settings.assistantChatEngineID}) {
        if (choice->get() == reference)
            choice->set("builtin");
    }
}

}  // namespace

Result<void> deleteRemoteModel(AppSettings& settings, platform::SecretStore& secrets,
                               const Uuid& listedId) {
    // A copy: `listedId` may be the id of an engine in the list this call replaces.
    const Uuid id = listedId;
    settings.remoteModels.set(without(settings.remoteModels.get(), id));

    const std::string idText = id.toString();
    Result<void> keyDeleted = secrets.remove(kRemoteModelKeyService, idText);
    if (!keyDeleted) {
        appSettingsAssistantLogger().error("Could not delete the API key of remote engine {}: {}",
                                           idText, keyDeleted.error().message);
    }

    resetEngineChoicesNaming(settings, idText);
    return keyDeleted;
}

void forgetRemoteModel(AppSettings& settings, const Uuid& listedId) {
    const Uuid id = listedId;
    settings.remoteModels.set(without(settings.remoteModels.get(), id));
    resetEngineChoicesNaming(settings, id.toString());
}

std::vector<std::string> defaultSessionLabels(const AppSettings& settings, AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers: {
            const auto selected = selectedTemplate(settings);
            return normalizedAssistantLabels({selected ? selected->defaultLabel : std::string()});
        }
        case AssistantMode::meetingNotes:
            return normalizedAssistantLabels({settings.assistantMeetingSeriesLabel.get()});
        case AssistantMode::chat:
            return {};
    }
    return {};
}

AssistantMeetingSetup defaultMeetingSetup(const AppSettings& settings) {
    AssistantMeetingSetup setup;
    setup.notesFormat = settings.assistantNotesFormat.get();
    setup.output = settings.assistantMeetingOutput.get();
    setup.guests = parseAttendeeList(settings.assistantMeetingAttendees.get());
    setup.role = settings.assistantMeetingRole.get();
    setup.background = settings.assistantMeetingContext.get();
    return setup;
}

void applyMeetingSetup(AppSettings& settings, const AssistantMeetingSetup& setup) {
    settings.assistantNotesFormat.set(setup.notesFormat);
    settings.assistantMeetingOutput.set(setup.output);
    settings.assistantMeetingAttendees.set(formatAttendeeList(setup.guests));
    settings.assistantMeetingRole.set(setup.role);
    settings.assistantMeetingContext.set(setup.background);
}

const std::string& assistantLanguageFor(const AppSettings& settings, AssistantMode mode) {
    if (mode == AssistantMode::meetingNotes)
        return settings.assistantMeetingLanguage.get();
    return settings.assistantLanguage.get();
}

std::vector<std::string> assistantMeetingAttendeeList(const AppSettings& settings) {
    return parseAttendeeList(settings.assistantMeetingAttendees.get());
}

}  // namespace korvane
