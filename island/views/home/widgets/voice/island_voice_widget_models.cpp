#include "island/views/home/widgets/voice/island_voice_widget_models.h"

#include "assistant/coordinator/island_assistant_glance.h"
#include "assistant/services/assistant_engine_name.h"
#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/home/widgets/voice/island_voice_widget_faces.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "tools/system/microphone_service.h"

namespace korvane {
namespace {

std::string voiceWidgetLocale() {
    return userFormatLocale();
}

}  // namespace

IslandDictateWidgetModel::IslandDictateWidgetModel(DictationIndicator& indicator,
                                                   AppSettings& settings,
                                                   IslandActionsObject& actions,
                                                   Scheduler& scheduler, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::dictate, parent),
      indicator_(indicator),
      settings_(settings),
      actions_(actions),
      scheduler_(scheduler) {
    watches_.push_back(indicator_.phase.subscribe([this](const auto&) { follow(); }));
    watches_.push_back(indicator_.style.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(settings_.selectedModelID.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(settings_.dictationLanguage.subscribe([this](const auto&) { redraw(); }));
    follow();
}

IslandDictateWidgetModel::~IslandDictateWidgetModel() = default;

void IslandDictateWidgetModel::follow() {
    const auto& phase = indicator_.phase.get();
    std::optional<WallTime> anchor;
    if (phase.kind == DictationIndicator::Phase::Kind::recording)
        anchor = phase.recordingStart;
    ticks_.follow(anchor, [this] { redraw(); });
}

void IslandDictateWidgetModel::redraw() {
    show(islandDictateWidgetFace({indicator_.phase.get(), indicator_.style.get(),
                                  settings_.selectedModelID.get(),
                                  settings_.dictationLanguage.get()},
                                 scheduler_.clock().now(), voiceWidgetLocale()));
}

void IslandDictateWidgetModel::pressButton() {
    // While the text is processed the widget offers no button: nothing can cancel it from here.
    if (face().buttonSymbol.empty())
        return;
    if (IslandAssistantRequests* assistant = actions_.record().assistant())
        assistant->dictation(IslandDictationAction::toggle);
}

IslandMicrophoneWidgetModel::IslandMicrophoneWidgetModel(MicrophoneService& microphone,
                                                         AppSettings& settings,
                                                         IslandActionsObject& actions,
                                                         QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::microphone, parent),
      microphone_(microphone),
      settings_(settings),
      actions_(actions) {
    watches_.push_back(microphone_.isMuted.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(settings_.inputDeviceUID.subscribe([this](const auto&) { redraw(); }));
    redraw();
}

IslandMicrophoneWidgetModel::~IslandMicrophoneWidgetModel() = default;

void IslandMicrophoneWidgetModel::redraw() {
    show(islandMicrophoneWidgetFace(microphone_.isMuted.get(), {}, settings_.inputDeviceUID.get()));
}

void IslandMicrophoneWidgetModel::pressButton() {
    if (IslandAssistantRequests* assistant = actions_.record().assistant())
        assistant->microphone(IslandMicrophoneAction{IslandMicrophoneAction::Kind::toggleMute});
}

IslandAssistantWidgetModel::IslandAssistantWidgetModel(IslandAssistantGlance& assistant,
                                                       IslandActionsObject& actions,
                                                       Scheduler& scheduler, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::assistant, parent),
      assistant_(assistant),
      actions_(actions),
      scheduler_(scheduler) {
    watches_.push_back(assistant_.modes.subscribe([this](const auto&) { follow(); }));
    watches_.push_back(assistant_.startedAt.subscribe([this](const auto&) { follow(); }));
    watches_.push_back(assistant_.title.subscribe([this](const auto&) { redraw(); }));
    follow();
}

IslandAssistantWidgetModel::~IslandAssistantWidgetModel() = default;

void IslandAssistantWidgetModel::follow() {
    std::optional<WallTime> anchor;
    if (!assistant_.modes.get().empty())
        anchor = assistant_.startedAt.get();
    ticks_.follow(anchor, [this] { redraw(); });
}

void IslandAssistantWidgetModel::redraw() {
    show(islandAssistantWidgetFace({assistant_.modes.get(), assistant_.leadingMode(),
                                    assistant_.title.get(), assistant_.startedAt.get()},
                                   scheduler_.clock().now(), voiceWidgetLocale()));
}

void IslandAssistantWidgetModel::pressButton() {
    IslandAssistantRequests* requests = actions_.record().assistant();
    if (!requests)
        return;
    IslandAssistantAction action{IslandAssistantAction::Kind::listen, AssistantMode::liveAnswers};
    if (const auto leading = assistant_.leadingMode())
        action = IslandAssistantAction{IslandAssistantAction::Kind::stop, *leading};
    requests->assistant(action);
}

IslandChatWidgetModel::IslandChatWidgetModel(AppSettings& settings, IslandActionsObject& actions,
                                             QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::chat, parent), settings_(settings), actions_(actions) {
    // The engine's name comes from the chat's choice, the remote engines' list and, for the
    // built-in engine, the local model.
    const auto redrawn = [this](const auto&) { redraw(); };
    watches_.push_back(settings_.assistantChatEngineID.subscribe(redrawn));
    watches_.push_back(settings_.remoteModels.subscribe(redrawn));
    watches_.push_back(settings_.polishModelID.subscribe(redrawn));
    redraw();
}

IslandChatWidgetModel::~IslandChatWidgetModel() = default;

void IslandChatWidgetModel::redraw() {
    show(islandChatWidgetFace(assistantEngineName(settings_, AssistantMode::chat)));
}

void IslandChatWidgetModel::pressButton() {
    if (IslandAssistantRequests* requests = actions_.record().assistant())
        requests->assistant(IslandAssistantAction{IslandAssistantAction::Kind::ask});
}

}  // namespace korvane

#include "moc_island_voice_widget_models.cpp"
