// Listening in a mode: the start queued behind any pending stop, joining a capture that already
// runs in another mode, the microphone permission, the speech language and its model, the restart
// in a new language, and the stop with what follows it.

#include "assistant/coordinator/capture/live_capture.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "assistant/coordinator/capture/live_audio_pipeline.h"
#include "assistant/coordinator/conversations/conversation_lifecycle.h"
#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/coordinator/internal/coordinator_log.h"
#include "assistant/coordinator/labelling/session_labeller.h"
#include "assistant/coordinator/meetings/meeting_setup_editor.h"
#include "assistant/coordinator/meetings/meeting_write_ups.h"
#include "assistant/speech/speech_assets.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "dictation/capture/audio_session_queue.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

namespace {

std::string downloadingText() {
    return localized("AssistantCoordinator", "Downloading the speech model…");
}

}  // namespace

LiveCapture::LiveCapture(LiveCaptureEnvironment environment)
    : environment_(std::move(environment)),
      audioSession_(std::make_unique<AudioSessionQueue>(environment_.mainQueue)) {}

LiveCapture::~LiveCapture() = default;

void LiveCapture::stopAudio(std::function<void()> done) {
    environment_.pipeline.stop(std::move(done));
}

void LiveCapture::startCapture() {
    const AssistantMode starting = environment_.mode.get();
    if (environment_.captureModes.get().contains(starting) || starting_.contains(starting) ||
        starting == AssistantMode::chat)
        return;
    environment_.statusMessage.set(LiveAudioPipeline::preparingText());
    queueCaptureStart(starting);
}

void LiveCapture::queueCaptureStart(AssistantMode starting) {
    starting_.insert(starting);
    // Queued behind every stop and restart handed in before it, so a pipeline is never built
    // while an older one is still being taken down.
    const std::weak_ptr<int> alive = lifetime_;
    audioSession_->enqueue(
        [this, alive, starting](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            beginCapture(starting, std::move(done));
        },
        [this, alive, starting] {
            if (!alive.expired())
                starting_.erase(starting);
        });
}

void LiveCapture::beginCapture(AssistantMode starting, std::function<void()> done) {
    if (const auto& running = environment_.pipeline.language()) {
        joinCapture(starting, running->code, running->owner);
        return done();
    }
    startAudio(starting, [done = std::move(done)](bool) { done(); });
}

void LiveCapture::markCapturing(AssistantMode capturing) {
    std::set<AssistantMode> modes = environment_.captureModes.get();
    modes.insert(capturing);
    environment_.captureModes.set(std::move(modes));
    std::map<AssistantMode, WallTime> started = environment_.captureStartedAt.get();
    started[capturing] = environment_.mainQueue.clock().now();
    environment_.captureStartedAt.set(std::move(started));
    environment_.workspaces.refreshCaptureIndexes();
}

void LiveCapture::joinCapture(AssistantMode joining, const std::string& code, AssistantMode owner) {
    markCapturing(joining);

    if (assistantLanguageFor(environment_.settings, joining) == code) {
        clearStatus(LiveAudioPipeline::preparingText());
        return;
    }
    environment_.statusMessage.set(fmt::format(
        fmt::runtime(localized("AssistantCoordinator",
                               "Transcribed in {} — the language {} started listening in. Answers "
                               "still use this tab's own language.")),
        TranslationLanguage{code}.displayName(), title(owner)));
}

void LiveCapture::startAudio(AssistantMode starting, std::function<void(bool)> done) {
    const std::weak_ptr<int> alive = lifetime_;
    auto granted = [this, alive, starting, done = std::move(done)](bool allowed) mutable {
        if (alive.expired())
            return done(false);
        if (!allowed) {
            environment_.statusMessage.set(localized(
                "AssistantCoordinator", "Microphone access is needed for the assistant."));
            return done(false);
        }
        const std::string language = assistantLanguageFor(environment_.settings, starting);
        SpeechAssets& assets = environment_.speechAssets;
        const std::string locale = assets.speechLocale(language);
        if (assets.isSpeechLocaleInstalled(locale))
            return startAudioInLanguage(starting, language, std::move(done));

        environment_.statusMessage.set(downloadingText());
        assets.installSpeechAssets(
            locale,
            [this, alive](double fraction) {
                if (!alive.expired())
                    reportModelDownload(fraction);
            },
            [this, alive, starting, language, done = std::move(done)](Result<void> installed) {
                if (alive.expired())
                    return done(false);
                if (!installed) {
                    coordinatorLog().error("Assistant speech model download failed: {}",
                                           installed.error().message);
                    environment_.statusMessage.set(
                        localized("AssistantCoordinator",
                                  "Couldn't download the speech model. Check your "
                                  "internet connection and try again."));
                    return done(false);
                }
                startAudioInLanguage(starting, language, done);
            });
    };
    if (!environment_.requestMicrophoneAccess)
        return granted(true);
    environment_.requestMicrophoneAccess(std::move(granted));
}

void LiveCapture::startAudioInLanguage(AssistantMode starting, const std::string& language,
                                       std::function<void(bool)> done) {
    environment_.youVolatile.set("");
    environment_.themVolatile.set("");
    environment_.statusMessage.set(LiveAudioPipeline::preparingText());

    if (!environment_.pipeline.start(language, starting)) {
        environment_.statusMessage.set(
            localized("AssistantCoordinator", "Couldn't start the microphone."));
        stopAudio([done = std::move(done)] { done(false); });
        return;
    }
    markCapturing(starting);
    environment_.pipeline.armSystemTap();
    done(true);
}

void LiveCapture::restartCapture(AssistantMode target) {
    // Only the mode whose language the running audio uses restarts it.
    const auto& running = environment_.pipeline.language();
    if (!running || running->owner != target)
        return;
    const std::set<AssistantMode> previous = environment_.captureModes.get();
    environment_.captureModes.set({});
    environment_.pipeline.forgetLanguage();
    environment_.workspaces.refreshCaptureIndexes();

    const std::weak_ptr<int> alive = lifetime_;
    audioSession_->enqueue(
        [this, alive](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            stopAudio(std::move(done));
        },
        [this, alive, target, previous] {
            // A start that got in during the stop wins; the restart then starts nothing.
            if (alive.expired() || !environment_.captureModes.get().empty() || !starting_.empty())
                return;
            // The changed mode starts the audio in its new language; the others join it, one at
            // a time, in mode order.
            std::vector<AssistantMode> order{target};
            for (AssistantMode other : previous)
                if (other != target)
                    order.push_back(other);
            for (AssistantMode restarting : order)
                queueCaptureStart(restarting);
        });
}

void LiveCapture::stopCapture(AssistantMode stopping) {
    Observable<std::set<AssistantMode>>& captureModes = environment_.captureModes;
    if (!captureModes.get().contains(stopping))
        return;
    const bool wasLast = captureModes.get() == std::set{stopping};
    // The steps below act on the conversation that was recording.
    environment_.lifecycle.unparkCapture(stopping);

    std::set<AssistantMode> modes = captureModes.get();
    modes.erase(stopping);
    captureModes.set(modes);
    std::map<AssistantMode, WallTime> started = environment_.captureStartedAt.get();
    started.erase(stopping);
    environment_.captureStartedAt.set(std::move(started));
    if (modes.empty())
        environment_.pipeline.forgetLanguage();

    ConversationWorkspaces& workspaces = environment_.workspaces;
    const AssistantWorkspace recorded = AssistantWorkspace::shown(stopping);
    AssistantConversation finished = workspaces.conversation(recorded);
    finished.pendingAutoAnswer = false;
    const Uuid recordedToken = finished.token;
    workspaces.store(std::move(finished), recorded);
    environment_.saver.save(recorded);
    environment_.meetingSetup.matchCalendarAfterCapture(recorded);
    environment_.labeller.titleSessionIfNeeded(workspaces.conversation(recorded).sessionID);
    workspaces.refreshCaptureIndexes();

    // Teardown first, write-up second: the write-up starts once the last mode's audio is down.
    const std::weak_ptr<int> alive = lifetime_;
    auto writeUp = [this, alive, stopping, recordedToken] {
        if (!alive.expired())
            writeUpAfterCapture(stopping, recordedToken);
    };
    if (!wasLast) {
        // The microphone, the tap and the transcribers stay up for the modes still capturing.
        environment_.mainQueue.post(std::move(writeUp));
        return;
    }
    audioSession_->enqueue(
        [this, alive](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            stopAudio(std::move(done));
        },
        std::move(writeUp));
}

void LiveCapture::writeUpAfterCapture(AssistantMode stopped, Uuid recordedToken) {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    // Meeting notes started again while the teardown waited: the meeting goes on. (The new start
    // waits behind the teardown, so it may not have run yet.)
    if (stopped != meetingNotes || environment_.captureModes.get().contains(meetingNotes) ||
        starting_.contains(meetingNotes))
        return;
    environment_.writeUps.writeUpRecording(recordedToken);
}

void LiveCapture::clearStatus(const std::string& text) {
    if (environment_.statusMessage.get() == text)
        environment_.statusMessage.set(std::nullopt);
}

void LiveCapture::reportModelDownload(double fraction) {
    const std::weak_ptr<int> alive = lifetime_;
    environment_.mainQueue.post([this, alive, fraction] {
        if (alive.expired())
            return;
        const std::string downloading = downloadingText();
        const std::optional<std::string>& shown = environment_.statusMessage.get();
        // Another step's text stays: only the download's own line shows its progress.
        if (!shown || !shown->starts_with(downloading))
            return;
        environment_.statusMessage.set(fmt::format(
            "{} {}%", downloading, static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100)));
    });
}

}  // namespace korvane
