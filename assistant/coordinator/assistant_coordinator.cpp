// The coordinator object: construction, the settings it follows, and the queries the views read
// about running answers.

#include "assistant/coordinator/assistant_coordinator.h"

#include "assistant/assistant_session_record.h"
#include "assistant/coordinator/internal/sample_stream.h"
#include "assistant/speech/assistant_transcriber.h"
#include "core/scheduler.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_session_queue.h"
#include "dictation/capture/echo_gate.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant_template.h"

namespace korvane {

namespace {

AssistantMode modeOfKind(AssistantCoordinatorKind kind) {
    switch (kind) {
    case AssistantCoordinatorKind::panel:
        return AssistantMode::liveAnswers;
    case AssistantCoordinatorKind::chat:
        return AssistantMode::chat;
    case AssistantCoordinatorKind::meetings:
        return AssistantMode::meetingNotes;
    }
    return AssistantMode::liveAnswers;
}

// The template of `templates` whose id text equals `templateID`; none for an empty or stale id.
std::optional<AssistantTemplate> templateWithID(const std::vector<AssistantTemplate>& templates,
                                                const std::string& templateID) {
    for (const AssistantTemplate& candidate : templates)
        if (!templateID.empty() && candidate.id.toString() == templateID)
            return candidate;
    return std::nullopt;
}

}  // namespace

AssistantCoordinator::AssistantCoordinator(Kind kind, AssistantCoordinatorEnvironment environment)
    : kind_(kind), environment_(std::move(environment)) {
    mode.set(modeOfKind(kind));
    isMicMuted.set(true);
    micEngine_ = environment_.makeMicrophone();
    systemTap_ = environment_.makeSystemTap();
    // The hold-off is measured on the audio threads, on the media clock.
    echoGate_ = std::make_unique<EchoGate>(environment_.mediaClock ? *environment_.mediaClock
                                                                   : systemClock());
    audioSession_ = std::make_unique<AudioSessionQueue>(environment_.mainQueue);

    AppSettings& settings = environment_.settings;
    const std::optional<AssistantTemplate> selected = selectedTemplate(settings);
    sessionSetup.set(AssistantSessionSetup::from(selected));
    sessionTemplateName_ = selected ? std::optional(selected->name) : std::nullopt;

    if (mode.get() != AssistantMode::chat) {
        isMicMuted.set(false);
        std::lock_guard lock(micMutedLock_);
        micMutedFlag_ = false;
    }

    const std::weak_ptr<int> alive = lifetime_;
    switch (kind_) {
    case Kind::panel:
        cancellables_.push_back(settings.assistantTemplateID.subscribe(
            [this, alive, &settings,
             last = std::optional<std::string>()](const std::string& id) mutable {
                if (alive.expired() || last == id)
                    return;
                last = id;
                followSelectedTemplate(settings.assistantTemplates.get(), id);
            }));
        cancellables_.push_back(settings.assistantTemplates.subscribe(
            [this, alive, &settings](const std::vector<AssistantTemplate>& templates) {
                if (alive.expired() || settings.assistantTemplateID.get().empty())
                    return;
                followSelectedTemplate(templates, settings.assistantTemplateID.get());
            }));
        break;
    case Kind::meetings:
        cancellables_.push_back(settings.assistantMeetingLanguage.subscribe(
            [this, alive, last = std::optional<std::string>()](const std::string& code) mutable {
                if (last == code)
                    return;
                last = code;
                environment_.mainQueue.post([this, alive] {
                    if (!alive.expired())
                        restartCapture(AssistantMode::meetingNotes);
                });
            }));
        break;
    case Kind::chat:
        break;
    }
}

AssistantCoordinator::~AssistantCoordinator() {
    // The audio threads stop calling into this coordinator before any of it goes.
    micEngine_->setOnSamples({});
    systemTap_->setOnSamples({});
    systemTap_->stop();
    (void)micEngine_->stop();
}

void AssistantCoordinator::followSelectedTemplate(const std::vector<AssistantTemplate>& templates,
                                                  const std::string& templateID) {
    const std::optional<AssistantTemplate> chosen = templateWithID(templates, templateID);
    sessionSetup.set(AssistantSessionSetup::from(chosen));
    sessionTemplateName_ = chosen ? std::optional(chosen->name) : std::nullopt;
}

bool AssistantCoordinator::handles(AssistantMode target) const {
    return target == modeOfKind(kind_);
}

bool AssistantCoordinator::isAnsweringCurrentConversation() const {
    if (!answering.get().contains(mode.get()))
        return false;
    const auto token = answeringTokens.get().find(mode.get());
    return token != answeringTokens.get().end() && token->second == conversationToken_;
}

bool AssistantCoordinator::isAnsweringElsewhere() const {
    return answering.get().contains(mode.get()) && !isAnsweringCurrentConversation();
}

std::optional<Uuid> AssistantCoordinator::currentAnsweringThread() const {
    if (!isAnsweringCurrentConversation())
        return std::nullopt;
    const auto thread = answeringThreads.get().find(mode.get());
    if (thread == answeringThreads.get().end())
        return std::nullopt;
    return thread->second;
}

std::optional<AssistantLiveProgress> AssistantCoordinator::currentLiveProgress() const {
    if (!isAnsweringCurrentConversation())
        return std::nullopt;
    const auto entry = liveProgress.get().find(mode.get());
    if (entry == liveProgress.get().end())
        return std::nullopt;
    const AssistantLiveProgress& progress = entry->second;
    if (progress.retry || progress.activity)
        return progress;
    if (!progress.text.empty())
        return AssistantLiveProgress{.text = progress.text};
    return std::nullopt;
}

}  // namespace korvane
