#include "island/meetings/session/island_meeting_setup_tab.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <set>
#include <utility>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/assistant_engine_name.h"
#include "core/localized.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/engines/remote_model.h"
#include "settings/engines/remote_model_context_window.h"
#include "settings/meetings/attendee_list.h"

namespace korvane {
namespace {

// Between a model's name and its context window.
constexpr const char* kModelSeparator = "  \u00B7  ";
// The local polish engine's context window.
constexpr const char* kBuiltinContext = "8k";

// Whether the code point that ends before `end` (or starts at `start`) of `text` is a letter or
// digit; false at either end of the text.
bool setupTabLetterBefore(std::string_view text, std::size_t end) {
    if (end == 0)
        return false;
    int32_t offset = static_cast<int32_t>(end);
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, offset, c);
    return c >= 0 && u_isalnum(c);
}

bool setupTabLetterAt(std::string_view text, std::size_t start) {
    if (start >= text.size())
        return false;
    int32_t offset = static_cast<int32_t>(start);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset,
            static_cast<int32_t>(text.size()), c);
    return c >= 0 && u_isalnum(c);
}

}  // namespace

bool attendeeKeyKeptIn(std::string_view removedKey, std::string_view keptKey) {
    if (removedKey.empty())
        return false;
    for (std::size_t at = keptKey.find(removedKey); at != std::string_view::npos;
         at = keptKey.find(removedKey, at + 1)) {
        if (!setupTabLetterBefore(keptKey, at) &&
            !setupTabLetterAt(keptKey, at + removedKey.size()))
            return true;
    }
    return false;
}

IslandMeetingSetupTab::IslandMeetingSetupTab(IslandMeetingSetupTabInputs inputs)
    : inputs_(std::move(inputs)) {
    AssistantCoordinator& coordinator = inputs_.coordinator;
    AppSettings& settings = inputs_.settings;
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(coordinator.meetingSetup.subscribe(redrawOnChange));
    watches_.push_back(coordinator.calendarEvent.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantNotesFormat.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingOutput.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingRole.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingAttendees.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingContext.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingSeriesLabel.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingLanguage.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantMeetingEngineID.subscribe(redrawOnChange));
    watches_.push_back(settings.remoteModels.subscribe(redrawOnChange));
    watches_.push_back(settings.polishModelID.subscribe(redrawOnChange));
    redraw();
}

AssistantMeetingSetup IslandMeetingSetupTab::effectiveSetup() const {
    const auto& own = inputs_.coordinator.meetingSetup.get();
    return own ? *own : defaultMeetingSetup(inputs_.settings);
}

void IslandMeetingSetupTab::redraw() {
    view.set(compute());
}

IslandMeetingSetupTab::View IslandMeetingSetupTab::compute() const {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    const AppSettings& settings = inputs_.settings;
    const AssistantMeetingSetup setup = effectiveSetup();
    View shown;
    shown.followsDefaults = coordinator.isMeetingSetupEmpty();
    for (const AssistantMeetingOutput output : allAssistantMeetingOutputs) {
        shown.outputs.push_back({output, title(output), std::string(writeUpSymbol(output)),
                                 help(output), output == setup.output});
    }
    shown.guests = setup.guests;
    shown.guestsFromCalendar = setup.guestsFromCalendar;
    if (setup.guestsFromCalendar && setup.guestsArePartial) {
        shown.partialGuestsText =
            fmt::format(fmt::runtime(localized("IslandMeetingSetupTab", "{} of {}")),
                        setup.guests.size(), setup.guestsInvited);
    }
    if (const auto& event = coordinator.calendarEvent.get())
        shown.calendarTitle = event->title;
    shown.participantsHelp =
        setup.guestsArePartial
            ? localized("IslandMeetingSetupTab",
                        "Some of the invitation has no name in the calendar. The notes are told "
                        "the list is incomplete, so they won't hand an action item to someone "
                        "just because they're named here.")
            : localized("IslandMeetingSetupTab",
                        "Everyone but you is captured on one channel, so the transcript can't "
                        "tell voices apart. These names are what lets an action item say who "
                        "owns it — the notes use one only when the meeting actually names that "
                        "person.");
    shown.role = setup.role;
    shown.background = setup.background;
    shown.seriesLabel = settings.assistantMeetingSeriesLabel.get();
    shown.seriesLabelError = seriesLabelError_;

    const std::string& language = assistantLanguageFor(settings, AssistantMode::meetingNotes);
    shown.languageValue = TranslationLanguage{language}.displayName();
    shown.choosingLanguage = choosingLanguage_;
    for (const TranslationLanguage& offered : languages_)
        shown.languageRows.push_back({offered.code, offered.label(), offered.code == language});

    shown.modelSummary = modelSummary();
    shown.choosingModel = choosingModel_;
    shown.modelRows = modelRows();
    return shown;
}

std::string IslandMeetingSetupTab::modelSummary() const {
    std::string summary = assistantEngineName(inputs_.settings, AssistantMode::meetingNotes);
    const auto choice = PolishEngineChoice::fromID(inputs_.settings.assistantMeetingEngineID.get());
    if (choice.isBuiltin())
        return summary + kModelSeparator + kBuiltinContext;
    if (const auto model = remoteModel(inputs_.settings, *choice.remoteID))
        if (const auto window = contextWindowLabel(*model))
            summary += kModelSeparator + *window;
    return summary;
}

std::vector<IslandMeetingSetupTab::ChoiceRow> IslandMeetingSetupTab::modelRows() const {
    const AppSettings& settings = inputs_.settings;
    const std::string& chosen = settings.assistantMeetingEngineID.get();
    std::vector<ChoiceRow> rows;
    rows.push_back({std::string(PolishEngineChoice::kBuiltinID),
                    builtinAssistantEngineName(settings) + kModelSeparator + kBuiltinContext,
                    chosen == PolishEngineChoice::kBuiltinID});
    // The stored id may spell its UUID in either case; the parsed ids decide the mark.
    const auto chosenRemote = PolishEngineChoice::fromID(chosen).remoteID;
    for (const RemoteModel& model : settings.remoteModels.get()) {
        std::string title = model.name;
        if (const auto window = contextWindowLabel(model))
            title += kModelSeparator + *window;
        rows.push_back({PolishEngineChoice::remote(model.id).id(), std::move(title),
                        chosenRemote == model.id});
    }
    return rows;
}

void IslandMeetingSetupTab::appear() {
    if (!inputs_.loadLanguages)
        return;
    std::weak_ptr<int> alive = lifetime_;
    inputs_.loadLanguages(assistantLanguageFor(inputs_.settings, AssistantMode::meetingNotes),
                          [this, alive](std::vector<TranslationLanguage> languages) {
                              if (!alive.lock())
                                  return;
                              languages_ = std::move(languages);
                              redraw();
                          });
}

void IslandMeetingSetupTab::saveAsDefaults() {
    inputs_.coordinator.saveMeetingSetupAsDefault();
}

void IslandMeetingSetupTab::useDefaults() {
    inputs_.coordinator.resetMeetingSetup();
}

void IslandMeetingSetupTab::chooseOutput(AssistantMeetingOutput output) {
    inputs_.coordinator.setMeetingOutput(output);
}

void IslandMeetingSetupTab::setGuests(const std::vector<std::string>& names) {
    std::vector<std::string> keptKeys;
    for (const std::string& kept : parseAttendeeList(formatAttendeeList(names)))
        keptKeys.push_back(attendeeNameKey(kept));
    std::set<std::string> removed;
    for (const std::string& current : effectiveSetup().guests) {
        const std::string key = attendeeNameKey(current);
        if (key.empty())
            continue;
        const bool kept = std::any_of(keptKeys.begin(), keptKeys.end(), [&](const auto& keptKey) {
            return attendeeKeyKeptIn(key, keptKey);
        });
        if (!kept)
            removed.insert(key);
    }
    if (!removed.empty())
        inputs_.coordinator.rememberRemovedCalendarAttendees(removed);
    inputs_.coordinator.setGuests(names);
}

void IslandMeetingSetupTab::setRole(const std::string& role) {
    inputs_.coordinator.updateMeetingSetup(
        [&](AssistantMeetingSetup& setup) { setup.role = role; });
}

void IslandMeetingSetupTab::setBackground(const std::string& background) {
    inputs_.coordinator.updateMeetingSetup(
        [&](AssistantMeetingSetup& setup) { setup.background = background; });
}

void IslandMeetingSetupTab::revertGuests() {
    inputs_.coordinator.reloadCalendarAttendees();
}

void IslandMeetingSetupTab::unlinkMeeting() {
    inputs_.coordinator.detachCalendarEvent();
}

void IslandMeetingSetupTab::setSeriesLabel(const std::string& label) {
    const auto stored =
        inputs_.settings.assistantMeetingSeriesLabel.trySet(assistantLabelFieldText(label));
    std::string error = stored ? std::string() : stored.error().message;
    // A stored label has redrawn the tab through the setting; a refused one leaves the field
    // showing the stored label, with the reason.
    const bool redrawn = stored && error == seriesLabelError_;
    seriesLabelError_ = std::move(error);
    if (!redrawn)
        redraw();
}

void IslandMeetingSetupTab::toggleLanguageList() {
    choosingLanguage_ = !choosingLanguage_;
    choosingModel_ = false;
    redraw();
}

void IslandMeetingSetupTab::toggleModelList() {
    choosingModel_ = !choosingModel_;
    choosingLanguage_ = false;
    redraw();
}

void IslandMeetingSetupTab::chooseLanguage(const std::string& code) {
    choosingLanguage_ = false;
    inputs_.settings.assistantMeetingLanguage.set(code);
    redraw();
}

void IslandMeetingSetupTab::chooseModel(const std::string& engineID) {
    choosingModel_ = false;
    inputs_.settings.assistantMeetingEngineID.set(engineID);
    redraw();
}

void IslandMeetingSetupTab::manageModels() {
    if (inputs_.openSettingsAt)
        inputs_.openSettingsAt({SettingsPane::engineModels, std::nullopt});
}

void IslandMeetingSetupTab::openAssistantSettings() {
    if (inputs_.openSettingsAt)
        inputs_.openSettingsAt({SettingsPane::assistant, std::nullopt});
}

}  // namespace korvane
