#include "app/settings_window/assistant/assistant_settings_view_model.h"

#include <algorithm>
#include <utility>

#include "assistant/services/assistant_engine_name.h"
#include "assistant/views/history/session_retention_section_model.h"
#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/format/number_text.h"
#include "core/localized.h"
#include "dictation/capture/audio_recorder.h"
#include "island/meetings/session/island_meeting_session_write_ups.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/assistant/assistant_template.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"
#include "settings/meetings/attendee_list.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using assistant_settings::kTextContext;

// The index of `value` among `cases`.
template <typename Cases, typename Case>
int caseIndex(const Cases& cases, Case value) {
    const auto found = std::find(cases.begin(), cases.end(), value);
    return found == cases.end() ? -1 : static_cast<int>(found - cases.begin());
}

// A device picker's rows: "System Default", then the devices' names.
template <typename Device>
QStringList deviceNames(const std::vector<Device>& devices) {
    QStringList names{ui::qtString(localized("AssistantSettings", "System Default"))};
    for (const Device& device : devices)
        names.append(ui::qtString(device.name));
    return names;
}

// The picker row of a stored UID: 0 for the empty one (the system default), -1 when no listed
// device has it.
template <typename Device>
int deviceIndex(const std::vector<Device>& devices, const std::string& uid) {
    if (uid.empty())
        return 0;
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const Device& device) { return device.uid == uid; });
    return found == devices.end() ? -1 : static_cast<int>(found - devices.begin()) + 1;
}

template <typename Device>
std::optional<std::string> deviceUIDAt(const std::vector<Device>& devices, int index) {
    if (index == 0)
        return std::string();
    if (index < 1 || index > static_cast<int>(devices.size()))
        return std::nullopt;
    return devices[static_cast<std::size_t>(index - 1)].uid;
}

}  // namespace

AssistantSettingsViewModel::AssistantSettingsViewModel(AssistantSettingsEnvironment environment,
                                                       QObject* parent)
    : QObject(parent), environment_(std::move(environment)) {
    AppSettings& settings = environment_.settings;
    if (environment_.sessions && environment_.clock)
        retention_ = std::make_unique<SessionRetentionSectionModel>(
            settings, *environment_.sessions, environment_.sessionIDsInUse, *environment_.clock);
    attendees_ = std::make_unique<AttendeeNames>(
        [&settings] { return assistantMeetingAttendeeList(settings); },
        [this, &settings](std::vector<std::string> names) {
            meetingTextStored(settings.assistantMeetingAttendees.trySet(formatAttendeeList(names)));
        });
    const auto redraw = [this](const auto&) { emit changed(); };
    const auto engineMoved = [this](const auto&) {
        refreshEngineHint();
        emit changed();
    };
    const auto listMoved = [this](const auto&) { choicesMoved(); };
    subscriptions_.push_back(settings.assistantEngineID.subscribe(engineMoved));
    subscriptions_.push_back(settings.assistantMeetingEngineID.subscribe(engineMoved));
    subscriptions_.push_back(settings.assistantChatEngineID.subscribe(engineMoved));
    // The engine rows are named after the on-device model and the remote engines.
    const auto enginesMoved = [this](const auto&) {
        refreshEngineHint();
        choicesMoved();
    };
    subscriptions_.push_back(settings.polishModelID.subscribe(enginesMoved));
    subscriptions_.push_back(settings.remoteModels.subscribe(enginesMoved));
    // No chosen value reads the templates.
    subscriptions_.push_back(
        settings.assistantTemplates.subscribe([this](const auto&) { emit choicesChanged(); }));
    subscriptions_.push_back(settings.assistantMeetingOutput.subscribe(redraw));
    subscriptions_.push_back(settings.assistantNotesFormat.subscribe(redraw));
    subscriptions_.push_back(settings.assistantMeetingSeriesLabel.subscribe(redraw));
    subscriptions_.push_back(settings.assistantMeetingAttendees.subscribe([this](const auto&) {
        attendees_->changed();
        emit changed();
    }));
    subscriptions_.push_back(settings.assistantMeetingRole.subscribe(redraw));
    subscriptions_.push_back(settings.assistantMeetingContext.subscribe(redraw));
    subscriptions_.push_back(settings.assistantInputDeviceUID.subscribe(redraw));
    subscriptions_.push_back(settings.assistantOutputDeviceUID.subscribe(redraw));
    subscriptions_.push_back(settings.assistantEchoCancellation.subscribe(redraw));
    subscriptions_.push_back(settings.assistantLanguage.subscribe(redraw));
    subscriptions_.push_back(settings.assistantMeetingLanguage.subscribe(redraw));
    subscriptions_.push_back(settings.assistantAutoAnswer.subscribe(redraw));
    subscriptions_.push_back(settings.assistantPanelOpacity.subscribe(redraw));
    subscriptions_.push_back(settings.assistantSessionHistoryEnabled.subscribe(redraw));
    subscriptions_.push_back(environment_.recorder.inputDevices.subscribe(listMoved));
    subscriptions_.push_back(environment_.recorder.outputDevices.subscribe(listMoved));
    refreshEngineHint();
}

AssistantSettingsViewModel::~AssistantSettingsViewModel() {
    *alive_ = false;
}

void AssistantSettingsViewModel::choicesMoved() {
    emit choicesChanged();
    emit changed();
}

void AssistantSettingsViewModel::refreshEngineHint() {
    const auto modes = assistant_settings::modesNeedingSetup(environment_.settings,
                                                             environment_.onDeviceModelInstalled);
    const EngineHint hint{
        .shown = !modes.empty(),
        .remote = assistant_settings::setupUsesRemote(environment_.settings, modes)};
    if (hint == engineHint_)
        return;
    engineHint_ = hint;
    emit engineHintChanged();
}

void AssistantSettingsViewModel::pageShown() {
    // The on-device model may have been downloaded since the page was made.
    refreshEngineHint();
    environment_.recorder.inputDevices.set(AudioRecorder::listInputDevices(environment_.devices));
    environment_.recorder.outputDevices.set(AudioRecorder::listOutputDevices(environment_.devices));
    if (!environment_.loadLanguages)
        return;
    environment_.loadLanguages(environment_.settings.assistantLanguage.get(),
                               [this, alive = alive_](std::vector<TranslationLanguage> languages) {
                                   if (!*alive)
                                       return;
                                   languages_ = assistant_settings::offeredLanguages(
                                       std::move(languages),
                                       environment_.settings.assistantMeetingLanguage.get());
                                   choicesMoved();
                               });
}

QStringList AssistantSettingsViewModel::engineNames() const {
    QStringList names;
    for (const auto& choice : assistant_settings::engineChoices(environment_.settings))
        names.append(ui::qtString(choice.name));
    return names;
}

int AssistantSettingsViewModel::liveEngineIndex() const {
    return assistant_settings::chosenEngineIndex(
        assistant_settings::engineChoices(environment_.settings),
        environment_.settings.assistantEngineID.get());
}

int AssistantSettingsViewModel::meetingEngineIndex() const {
    return assistant_settings::chosenEngineIndex(
        assistant_settings::engineChoices(environment_.settings),
        environment_.settings.assistantMeetingEngineID.get());
}

int AssistantSettingsViewModel::chatEngineIndex() const {
    return assistant_settings::chosenEngineIndex(
        assistant_settings::engineChoices(environment_.settings),
        environment_.settings.assistantChatEngineID.get());
}

QStringList AssistantSettingsViewModel::chosenEngineNames() const {
    QStringList names;
    for (AssistantMode mode : allAssistantModes)
        names.append(ui::qtString(assistantEngineName(environment_.settings, mode)));
    return names;
}

void AssistantSettingsViewModel::chooseEngine(int mode, int index) {
    const auto choices = assistant_settings::engineChoices(environment_.settings);
    if (mode < 0 || mode >= static_cast<int>(allAssistantModes.size()) || index < 0 ||
        index >= static_cast<int>(choices.size()))
        return;
    environment_.settings
        .assistantEngineSettingFor(allAssistantModes[static_cast<std::size_t>(mode)])
        .set(choices[static_cast<std::size_t>(index)].id);
}

bool AssistantSettingsViewModel::showsEngineHint() const {
    return engineHint_.shown;
}

QString AssistantSettingsViewModel::engineHintSymbol() const {
    return engineHint_.remote ? QStringLiteral("network.slash")
                              : QStringLiteral("arrow.down.circle");
}

QString AssistantSettingsViewModel::engineHintMessage() const {
    return ui::qtString(
        engineHint_.remote
            ? localized("AssistantSettings", "This model needs setting up before it can be used.")
            : localized("AssistantSettings", "The on-device model isn't downloaded yet."));
}

void AssistantSettingsViewModel::openEngineModels() {
    if (environment_.openEngineModels)
        environment_.openEngineModels();
}

void AssistantSettingsViewModel::openHistory() {
    if (environment_.openHistory)
        environment_.openHistory();
}

QList<AssistantTemplateListRow> AssistantSettingsViewModel::templates() const {
    QList<AssistantTemplateListRow> rows;
    for (const AssistantTemplate& stored : environment_.settings.assistantTemplates.get())
        rows.append(
            {.name = ui::qtString(stored.name),
             .subtitle = ui::qtString(assistant_settings::templateSubtitle(stored)),
             .symbol = ui::qtString(std::string(assistantScenarioSymbolName(stored.scenario)))});
    return rows;
}

void AssistantSettingsViewModel::editTemplate(int index) {
    const auto& stored = environment_.settings.assistantTemplates.get();
    if (index < 0 || index >= static_cast<int>(stored.size()) || !environment_.editTemplate)
        return;
    environment_.editTemplate(stored[static_cast<std::size_t>(index)], false);
}

void AssistantSettingsViewModel::deleteTemplate(int index) {
    const auto& stored = environment_.settings.assistantTemplates.get();
    if (index < 0 || index >= static_cast<int>(stored.size()))
        return;
    const Uuid id = stored[static_cast<std::size_t>(index)].id;
    korvane::deleteTemplate(environment_.settings, id);
}

void AssistantSettingsViewModel::addTemplate() {
    if (!environment_.editTemplate)
        return;
    AssistantTemplate fresh;
    fresh.id = Uuid::random();
    fresh.scenario = AssistantScenario::general;
    environment_.editTemplate(fresh, true);
}

QStringList AssistantSettingsViewModel::meetingOutputLabels() const {
    QStringList labels;
    for (AssistantMeetingOutput output : allAssistantMeetingOutputs)
        labels.append(ui::qtString(title(output)));
    return labels;
}

QStringList AssistantSettingsViewModel::meetingOutputSymbols() const {
    QStringList symbols;
    for (AssistantMeetingOutput output : allAssistantMeetingOutputs)
        symbols.append(ui::qtString(std::string(writeUpSymbol(output))));
    return symbols;
}

int AssistantSettingsViewModel::meetingOutputIndex() const {
    return caseIndex(allAssistantMeetingOutputs,
                     environment_.settings.assistantMeetingOutput.get());
}

void AssistantSettingsViewModel::setMeetingOutputIndex(int index) {
    if (index >= 0 && index < static_cast<int>(allAssistantMeetingOutputs.size()))
        environment_.settings.assistantMeetingOutput.set(
            allAssistantMeetingOutputs[static_cast<std::size_t>(index)]);
}

QStringList AssistantSettingsViewModel::notesFormatLabels() const {
    QStringList labels;
    for (AssistantNotesFormat format : allAssistantNotesFormats)
        labels.append(ui::qtString(title(format)));
    return labels;
}

QStringList AssistantSettingsViewModel::notesFormatSymbols() const {
    QStringList symbols;
    for (AssistantNotesFormat format : allAssistantNotesFormats)
        symbols.append(ui::qtString(std::string(notesShapeSymbol(format))));
    return symbols;
}

int AssistantSettingsViewModel::notesFormatIndex() const {
    return caseIndex(allAssistantNotesFormats, environment_.settings.assistantNotesFormat.get());
}

void AssistantSettingsViewModel::setNotesFormatIndex(int index) {
    if (index >= 0 && index < static_cast<int>(allAssistantNotesFormats.size()))
        environment_.settings.assistantNotesFormat.set(
            allAssistantNotesFormats[static_cast<std::size_t>(index)]);
}

QString AssistantSettingsViewModel::seriesLabel() const {
    return ui::qtString(environment_.settings.assistantMeetingSeriesLabel.get());
}

void AssistantSettingsViewModel::setSeriesLabel(const QString& text) {
    meetingTextStored(environment_.settings.assistantMeetingSeriesLabel.trySet(
        assistantLabelFieldText(text.toStdString())));
}

int AssistantSettingsViewModel::labelBound() {
    return kLongestAssistantLabel;
}

QString AssistantSettingsViewModel::meetingRole() const {
    return ui::qtString(environment_.settings.assistantMeetingRole.get());
}

void AssistantSettingsViewModel::setMeetingRole(const QString& text) {
    meetingTextStored(environment_.settings.assistantMeetingRole.trySet(text.toStdString()));
}

QString AssistantSettingsViewModel::meetingContext() const {
    return ui::qtString(environment_.settings.assistantMeetingContext.get());
}

void AssistantSettingsViewModel::setMeetingContext(const QString& text) {
    meetingTextStored(environment_.settings.assistantMeetingContext.trySet(text.toStdString()));
}

void AssistantSettingsViewModel::meetingTextStored(const Result<void>& stored) {
    const QString error = stored ? QString() : ui::qtString(stored.error().message);
    if (error != meetingSetupError_) {
        meetingSetupError_ = error;
        emit meetingSetupErrorChanged();
    }
    // The field still holds what was refused: it shows the stored text again.
    if (!stored) {
        attendees_->changed();
        emit changed();
    }
}

int AssistantSettingsViewModel::guestCount() const {
    return static_cast<int>(assistantMeetingAttendeeList(environment_.settings).size());
}

QString AssistantSettingsViewModel::guestCountText() const {
    return ui::qtString(formatInteger(guestCount(), {}));
}

QString AssistantSettingsViewModel::guestBadgeName() const {
    return ui::qtString(localized("AssistantSettings", "Guests: ") +
                        formatInteger(guestCount(), {}));
}

QStringList AssistantSettingsViewModel::inputDeviceNames() const {
    return deviceNames(environment_.recorder.inputDevices.get());
}

int AssistantSettingsViewModel::inputDeviceIndex() const {
    return deviceIndex(environment_.recorder.inputDevices.get(),
                       environment_.settings.assistantInputDeviceUID.get());
}

void AssistantSettingsViewModel::setInputDeviceIndex(int index) {
    if (auto uid = deviceUIDAt(environment_.recorder.inputDevices.get(), index))
        environment_.settings.assistantInputDeviceUID.set(std::move(*uid));
}

QStringList AssistantSettingsViewModel::outputDeviceNames() const {
    return deviceNames(environment_.recorder.outputDevices.get());
}

int AssistantSettingsViewModel::outputDeviceIndex() const {
    return deviceIndex(environment_.recorder.outputDevices.get(),
                       environment_.settings.assistantOutputDeviceUID.get());
}

void AssistantSettingsViewModel::setOutputDeviceIndex(int index) {
    if (auto uid = deviceUIDAt(environment_.recorder.outputDevices.get(), index))
        environment_.settings.assistantOutputDeviceUID.set(std::move(*uid));
}

bool AssistantSettingsViewModel::echoCancellation() const {
    return environment_.settings.assistantEchoCancellation.get();
}

void AssistantSettingsViewModel::setEchoCancellation(bool on) {
    environment_.settings.assistantEchoCancellation.set(on);
}

QStringList AssistantSettingsViewModel::languageLabels() const {
    QStringList labels;
    for (const TranslationLanguage& language : languages_)
        labels.append(ui::qtString(language.label()));
    return labels;
}

int AssistantSettingsViewModel::assistLanguageIndex() const {
    return assistant_settings::languageIndex(languages_,
                                             environment_.settings.assistantLanguage.get());
}

void AssistantSettingsViewModel::setAssistLanguageIndex(int index) {
    if (index >= 0 && index < static_cast<int>(languages_.size()))
        environment_.settings.assistantLanguage.set(
            languages_[static_cast<std::size_t>(index)].code);
}

int AssistantSettingsViewModel::meetingLanguageIndex() const {
    return assistant_settings::languageIndex(languages_,
                                             environment_.settings.assistantMeetingLanguage.get());
}

void AssistantSettingsViewModel::setMeetingLanguageIndex(int index) {
    if (index >= 0 && index < static_cast<int>(languages_.size()))
        environment_.settings.assistantMeetingLanguage.set(
            languages_[static_cast<std::size_t>(index)].code);
}

bool AssistantSettingsViewModel::autoAnswer() const {
    return environment_.settings.assistantAutoAnswer.get();
}

void AssistantSettingsViewModel::setAutoAnswer(bool on) {
    environment_.settings.assistantAutoAnswer.set(on);
}

double AssistantSettingsViewModel::panelOpacity() const {
    return environment_.settings.assistantPanelOpacity.get();
}

void AssistantSettingsViewModel::setPanelOpacity(double opacity) {
    environment_.settings.assistantPanelOpacity.set(opacity);
}

bool AssistantSettingsViewModel::historyEnabled() const {
    return environment_.settings.assistantSessionHistoryEnabled.get();
}

void AssistantSettingsViewModel::setHistoryEnabled(bool on) {
    environment_.settings.assistantSessionHistoryEnabled.set(on);
}

}  // namespace korvane

#include "moc_assistant_settings_view_model.cpp"
