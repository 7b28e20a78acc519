#include "dictation/coordinator/recording_coordinator.h"

#include <fmt/format.h>

#include "core/localized.h"
#include "core/notification_center.h"
#include "core/scheduler.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/live_feed.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "dictation/hud/recording_hud_controller.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/transcription/transcription_service.h"
#include "settings/app_settings.h"
#include "settings/polish_engine_choice.h"

namespace korvane {

namespace {

constexpr std::string_view kShortcutCaptureDidBegin = "korvane.shortcutCaptureDidBegin";
constexpr std::string_view kShortcutCaptureDidEnd = "korvane.shortcutCaptureDidEnd";
constexpr double kSampleRate = 16000.0;

bool namesRemoteEngine(const std::string& engineID) { return engineID.starts_with("remote:"); }

}  // namespace

RecordingCoordinator::RecordingCoordinator(RecordingCoordinatorEnvironment environment)
    : env_(std::move(environment)),
      hotKeys_(std::make_unique<HotKeyManager>(env_.keyEventTap, env_.mainQueue)),
      liveFeed_(std::make_unique<LiveFeed>(env_.mainQueue, env_.transcription,
                                           env_.recorder.engine())),
      hud_(std::make_unique<RecordingHUDController>(env_.mainQueue, env_.indicator, env_.screens,
                                                    env_.settings, env_.makeHudPanel)) {}

RecordingCoordinator::~RecordingCoordinator() { *alive_ = false; }

void RecordingCoordinator::start() {
    if (started_)
        return;
    started_ = true;
    AppSettings& settings = env_.settings;
    HotKeyManager& keys = *hotKeys_;

    // Each setting is copied into the manager now and again whenever it changes.
    auto follow = [this](auto& setting, auto apply) {
        cancellables_.push_back(setting.subscribe(
            [apply](const auto& value) mutable { apply(value); }, /*callNow=*/true));
    };
    follow(settings.shortcut, [&keys](const Shortcut& s) { keys.recording.setShortcut(s); });
    follow(settings.translateShortcut, [&keys](const std::optional<Shortcut>& s) {
        keys.translateShortcut = s;
        keys.syncTranslateBinding();
    });
    // The three selection actions: a shortcut and a switch each, synced together.
    auto selection = [&](RequiredShortcutSetting& shortcut, Setting<bool>& enabled,
                         Shortcut HotKeyManager::*storedShortcut,
                         bool HotKeyManager::*storedEnabled, void (HotKeyManager::*sync)()) {
        follow(shortcut, [&keys, storedShortcut, sync](const Shortcut& s) {
            keys.*storedShortcut = s;
            (keys.*sync)();
        });
        follow(enabled, [&keys, storedEnabled, sync](bool on) {
            keys.*storedEnabled = on;
            (keys.*sync)();
        });
    };
    selection(settings.correctSelectionShortcut, settings.correctSelectionEnabled,
              &HotKeyManager::correctSelectionShortcut, &HotKeyManager::correctSelectionEnabled,
              &HotKeyManager::syncCorrectSelectionBinding);
    selection(settings.editSelectionShortcut, settings.editSelectionEnabled,
              &HotKeyManager::editSelectionShortcut, &HotKeyManager::editSelectionEnabled,
              &HotKeyManager::syncEditSelectionBinding);
    selection(settings.translateSelectionShortcut, settings.translateSelectionEnabled,
              &HotKeyManager::translateSelectionShortcut,
              &HotKeyManager::translateSelectionEnabled,
              &HotKeyManager::syncTranslateSelectionBinding);
    auto required = [&](RequiredShortcutSetting& setting, Shortcut HotKeyManager::*stored,
                        ShortcutBinding HotKeyManager::*binding) {
        follow(setting, [&keys, stored, binding](const Shortcut& s) {
            keys.*stored = s;
            (keys.*binding).setShortcut(s);
        });
    };
    required(settings.assistantShortcut, &HotKeyManager::assistantShortcut,
             &HotKeyManager::assistant);
    required(settings.askBarShortcut, &HotKeyManager::askBarShortcut, &HotKeyManager::askBar);
    required(settings.quickPanelShortcut, &HotKeyManager::quickPanelShortcut,
             &HotKeyManager::quickPanel);
    required(settings.islandShortcut, &HotKeyManager::islandShortcut, &HotKeyManager::island);
    required(settings.openSettingsShortcut, &HotKeyManager::openSettingsShortcut,
             &HotKeyManager::openSettings);
    auto optionalShortcut = [&](OptionalShortcutSetting& setting,
                        std::optional<Shortcut> HotKeyManager::*stored,
                        ShortcutBinding HotKeyManager::*binding) {
        follow(setting, [&keys, stored, binding](const std::optional<Shortcut>& s) {
            keys.*stored = s;
            (keys.*binding).update(s);
        });
    };
    optionalShortcut(settings.assistantAnswerShortcut, &HotKeyManager::assistantAnswerShortcut,
             &HotKeyManager::assistantAnswer);
    optionalShortcut(settings.assistantListenShortcut, &HotKeyManager::assistantListenShortcut,
             &HotKeyManager::assistantListen);
    optionalShortcut(settings.meetingRecordShortcut, &HotKeyManager::meetingRecordShortcut,
             &HotKeyManager::meetingRecord);
    optionalShortcut(settings.screenshotShortcut, &HotKeyManager::screenshotShortcut,
             &HotKeyManager::screenshot);
    optionalShortcut(settings.screenshotTextShortcut, &HotKeyManager::screenshotTextShortcut,
             &HotKeyManager::screenshotText);
    optionalShortcut(settings.screenRecordingShortcut, &HotKeyManager::screenRecordingShortcut,
             &HotKeyManager::screenRecording);
    optionalShortcut(settings.colorPickerShortcut, &HotKeyManager::colorPickerShortcut,
             &HotKeyManager::colorPicker);
    optionalShortcut(settings.cameraMirrorShortcut, &HotKeyManager::cameraMirrorShortcut,
             &HotKeyManager::cameraMirror);
    optionalShortcut(settings.microphoneMuteShortcut, &HotKeyManager::microphoneMuteShortcut,
             &HotKeyManager::microphoneMute);
    follow(settings.reminderShortcut, [&keys](const std::optional<Shortcut>& s) {
        keys.reminderShortcut = s;
        keys.syncReminderBinding();
    });
    followReminderAccess();

    refreshEngineReadiness();
    fillHotKeyCallbacks();
    if (!installHotKeysIfTrusted())
        startAccessibilityWatch();
    followSettings();
}

void RecordingCoordinator::fillHotKeyCallbacks() {
    HotKeyManager& keys = *hotKeys_;
    std::weak_ptr<bool> alive = alive_;
    // Every action does nothing once the coordinator is gone.
    auto guarded = [alive, this](auto action) {
        return [alive, this, action] {
            if (!alive.expired())
                action(*this);
        };
    };
    auto toggle = [](bool translate) {
        return [translate](RecordingCoordinator& self) {
            if (self.state.get() == State::idle)
                self.beginTranslatedDictation(translate);
            else if (self.state.get() == State::recording)
                self.stopRecording(true);
        };
    };
    auto holdEnd = [](RecordingCoordinator& self) {
        if (self.state.get() == State::recording)
            self.stopRecording(true);
    };
    keys.onToggle = guarded(toggle(false));
    keys.onTranslateToggle = guarded(toggle(true));
    keys.onHoldBegin = guarded([](RecordingCoordinator& self) {
        self.beginTranslatedDictation(false);
    });
    keys.onHoldEnd = guarded(holdEnd);
    keys.onTranslateHoldBegin = guarded([](RecordingCoordinator& self) {
        self.beginTranslatedDictation(true);
    });
    keys.onTranslateHoldEnd = guarded(holdEnd);
    keys.onCorrectSelection = guarded([](RecordingCoordinator& self) { self.correctSelection(); });
    keys.onTranslateSelection =
        guarded([](RecordingCoordinator& self) { self.translateSelection(); });
    keys.onEditSelectionToggle = guarded([](RecordingCoordinator& self) {
        if (self.state.get() == State::idle)
            self.beginEditSelection(false);
        else if (self.state.get() == State::recording)
            self.stopRecording(true);
    });
    keys.onEditSelectionHoldBegin = guarded([](RecordingCoordinator& self) {
        self.editHoldReleased_ = false;
        self.beginEditSelection(true);
    });
    // A release before the edit recording started cancels it (startEditRecording reads the flag).
    keys.onEditSelectionHoldEnd = guarded([holdEnd](RecordingCoordinator& self) {
        self.editHoldReleased_ = true;
        holdEnd(self);
    });
    auto reminderEnd = [](RecordingCoordinator& self) {
        if (self.state.get() == State::recording && self.capturingReminder_)
            self.stopRecording(true);
    };
    keys.onReminderToggle = guarded([reminderEnd](RecordingCoordinator& self) {
        if (self.state.get() == State::idle)
            self.beginReminderCapture();
        else
            reminderEnd(self);
    });
    keys.onReminderHoldBegin =
        guarded([](RecordingCoordinator& self) { self.beginReminderCapture(); });
    keys.onReminderHoldEnd = guarded(reminderEnd);
    fillForwardedCallbacks();
    keys.onForeignInput = guarded([](RecordingCoordinator& self) { self.dropCaretMemory(); });
    keys.onEscape = guarded([](RecordingCoordinator& self) { self.handleEscape(); });
    keys.shouldConsumeEscape = [alive, this] {
        return !alive.expired() && state.get() == State::recording &&
               env_.settings.escToStop.get();
    };
}

void RecordingCoordinator::followSettings() {
    std::weak_ptr<bool> alive = alive_;
    cancellables_.push_back(env_.notifications.observe(
        std::string(kShortcutCaptureDidBegin), [this, alive](const auto&) {
            if (!alive.expired())
                hotKeys_->removeEventTap();
        }));
    // The tap comes back for the recorded keys; shortcutReady keeps what the last trusted
    // installation said.
    cancellables_.push_back(env_.notifications.observe(
        std::string(kShortcutCaptureDidEnd), [this, alive](const auto&) {
            if (!alive.expired())
                (void)hotKeys_->installEventTap();
        }));
    cancellables_.push_back(env_.notifications.observe(
        std::string(kCleanupDidFailNotification), [this, alive](const Notification& posted) {
            if (alive.expired())
                return;
            auto message = posted.userInfo.find("message");
            statusMessage.assign(message != posted.userInfo.end()
                                     ? message->second
                                     : localized("Coordinator", "Cleanup server unreachable."));
        }));
    auto refresh = [this, alive](const auto&) {
        if (!alive.expired())
            refreshEngineReadiness();
    };
    cancellables_.push_back(env_.settings.cleanupEngineID.subscribe(refresh));
    cancellables_.push_back(env_.settings.translationEngineID.subscribe(refresh));
    cancellables_.push_back(env_.settings.polishModelID.subscribe(refresh));
    cancellables_.push_back(env_.settings.remoteModels.subscribe(refresh));

    // The selected speech model stays loaded when the user asks for that.
    if (env_.settings.keepModelReady.get())
        prewarmSelectedModel();
    cancellables_.push_back(env_.settings.keepModelReady.subscribe([this, alive](bool on) {
        if (!alive.expired() && on)
            prewarmSelectedModel();
    }));
    cancellables_.push_back(
        env_.settings.selectedModelID.subscribe([this, alive](const std::string&) {
            if (!alive.expired() && env_.settings.keepModelReady.get())
                prewarmSelectedModel();
        }));
}

void RecordingCoordinator::refreshEngineReadiness() {
    HotKeyManager& keys = *hotKeys_;
    const bool translation = translationReady();
    const bool cleanup = cleanupReady();
    keys.translateModelReady = translation;
    keys.syncTranslateBinding();
    keys.translateSelectionModelReady = translation;
    keys.syncTranslateSelectionBinding();
    keys.correctModelReady = cleanup && env_.correctSelection;
    keys.syncCorrectSelectionBinding();
    keys.editSelectionModelReady = cleanup && env_.editSelection;
    keys.syncEditSelectionBinding();
}

bool RecordingCoordinator::cleanupReady() const {
    return env_.engineReady && env_.engineReady(env_.settings.cleanupEngineID.get());
}

bool RecordingCoordinator::translationReady() const {
    return env_.translateDictation && env_.engineReady &&
           env_.engineReady(env_.settings.translationEngineID.get());
}

void RecordingCoordinator::prewarmSelectedModel() {
    const SpeechModelChoice model = env_.speechModel(env_.settings.selectedModelID.get());
    if (env_.speechModelInstalled && !env_.speechModelInstalled(model.engine))
        return;
    env_.transcription.prewarm(model.engine);
}

bool RecordingCoordinator::installHotKeysIfTrusted() {
    if (env_.keyboardAccessTrusted && !env_.keyboardAccessTrusted()) {
        shortcutReady.set(false);
        return false;
    }
    hotKeys_->removeEventTap();
    const bool installed = hotKeys_->installEventTap();
    shortcutReady.set(installed);
    return installed;
}

bool RecordingCoordinator::requestShortcutAccess() {
    if (shortcutReady.get())
        return true;
    if (installHotKeysIfTrusted())
        return true;
    startAccessibilityWatch();
    return false;
}

void RecordingCoordinator::startAccessibilityWatch() {
    if (accessibilityWatch_.active())
        return;
    std::weak_ptr<bool> alive = alive_;
    accessibilityWatch_ = env_.mainQueue.every(kAccessibilityRetry, [this, alive] {
        if (alive.expired())
            return;
        if (installHotKeysIfTrusted())
            accessibilityWatch_.reset();
    });
}

void RecordingCoordinator::showError(const std::string& text) {
    log_.error("{}", text);
    hud_->hide();
    statusMessage.set(text);
    state.set(State::idle);
}

void RecordingCoordinator::showStatus(const std::string& text) {
    log_.error("{}", text);
    statusMessage.set(text);
    showHudMessage(text);
    state.set(State::idle);
}

void RecordingCoordinator::showHudMessage(const std::string& text) {
    // The island shows the text instead when it carries the dictation.
    hud_->showMessage(text, kStatusDuration);
}

void RecordingCoordinator::showHudProcessing(HUDStyle style) {
    hud_->showProcessing(style);
}

void RecordingCoordinator::hideHud() {
    hud_->hide();
}

void RecordingCoordinator::openSettings(SettingsDestination destination) {
    if (onOpenSettings)
        onOpenSettings(std::move(destination));
}

void RecordingCoordinator::playSoundIfEnabled(bool startSound) {
    if (env_.settings.playSoundEffect.get() && env_.playSound)
        env_.playSound(startSound);
}

std::string RecordingCoordinator::translationUnavailableMessage() const {
    return namesRemoteEngine(env_.settings.translationEngineID.get())
               ? localized("Coordinator", "Can't reach the LLM server. Is it running?")
               : localized("Coordinator", "Download the translation model first.");
}

std::string RecordingCoordinator::cleanupUnavailableMessage() const {
    return namesRemoteEngine(env_.settings.cleanupEngineID.get())
               ? localized("Coordinator", "Can't reach the LLM server. Is it running?")
               : localized("Coordinator", "Download the cleanup model first.");
}

void RecordingCoordinator::beginTranslatedDictation(bool translate) {
    if (state.get() != State::idle)
        return;
    const SpeechModelChoice model = env_.speechModel(env_.settings.selectedModelID.get());
    if (speechModelMissing(model))
        return;
    if (translate && !ensureTranslationReady())
        return;
    translationTarget_.reset();
    if (translate)
        translationTarget_ = env_.settings.translationTarget();
    editingSelection_.reset();
    capturingReminder_ = false;
    requestMicrophoneThen([this, model] { startDictationRecording(model); });
}

void RecordingCoordinator::requestMicrophoneThen(std::function<void()> granted) {
    std::weak_ptr<bool> alive = alive_;
    env_.recorder.requestMicrophoneAccess([this, alive, granted = std::move(granted)](bool ok) {
        if (alive.expired())
            return;
        if (!ok) {
            showError(localized("Coordinator", "Microphone access is required to record."));
            openSettings({SettingsPane::general, std::nullopt});
            return;
        }
        granted();
    });
}

bool RecordingCoordinator::ensureCleanupReady(bool passAvailable) {
    if (passAvailable && cleanupReady())
        return true;
    showError(cleanupUnavailableMessage());
    openSettings({SettingsPane::dictation, "cleanup"});
    return false;
}

bool RecordingCoordinator::ensureTranslationReady() {
    if (translationReady())
        return true;
    showError(translationUnavailableMessage());
    openSettings({SettingsPane::dictation, "translation"});
    return false;
}

bool RecordingCoordinator::speechModelMissing(const SpeechModelChoice& model) {
    if (model.downloaded)
        return false;
    showError(fmt::format(fmt::runtime(localized("Coordinator", "Download {} first.")), model.name));
    openSettings({SettingsPane::dictation, "speechModel"});
    return true;
}

void RecordingCoordinator::startDictationRecording(const SpeechModelChoice& model) {
    if (state.get() != State::idle || !startRecorder())
        return;
    showRecordingStarted(model);
}

void RecordingCoordinator::startSpokenRecording(const SpeechModelChoice& model,
                                                std::optional<std::string> selection) {
    if (!startRecorder())
        return;
    translationTarget_.reset();
    editingSelection_ = std::move(selection);
    capturingReminder_ = !editingSelection_;
    showRecordingStarted(model);
}

bool RecordingCoordinator::startRecorder() {
    if (Result<void> started = env_.recorder.start(env_.settings.inputDeviceUID.get()); !started) {
        showError(started.error().message);
        return false;
    }
    return true;
}

void RecordingCoordinator::showRecordingStarted(const SpeechModelChoice& model) {
    state.set(State::recording);
    statusMessage.set(std::nullopt);
    if (model.supportsStreaming)
        liveFeed_->start(model.engine);
    const std::string& language = env_.settings.dictationLanguage.get();
    hud_->showRecording(language == "auto" ? std::nullopt : std::optional<std::string>(language),
                        translationTarget_, editingSelection_.has_value(), capturingReminder_);
    playSoundIfEnabled(true);
    startLevelMonitoring();
}

void RecordingCoordinator::startLevelMonitoring() {
    if (!env_.settings.voiceThresholdEnabled.get())
        return;
    speechStartedAt_.reset();
    lastVoiceAt_.reset();
    std::weak_ptr<bool> alive = alive_;
    levelSubscription_ = env_.recorder.level.subscribe([this, alive](float level) {
        if (!alive.expired())
            handleLevel(level);
    });
}

void RecordingCoordinator::handleLevel(float level) {
    if (state.get() != State::recording)
        return;
    const MonotonicTime now = env_.mainQueue.clock().monotonicNow();
    if (level >= static_cast<float>(env_.settings.voiceThreshold.get())) {
        if (!speechStartedAt_)
            speechStartedAt_ = now;
        lastVoiceAt_ = now;
        return;
    }
    if (!speechStartedAt_ || !lastVoiceAt_)
        return;
    const std::chrono::duration<double> spoken = now - *speechStartedAt_;
    const std::chrono::duration<double> silent = now - *lastVoiceAt_;
    if (spoken.count() >= env_.settings.minSpeechDuration.get() &&
        silent.count() >= env_.settings.speechSilenceTimeout.get())
        stopRecording(true);
}

void RecordingCoordinator::stopRecording(bool process) {
    if (state.get() != State::recording)
        return;
    levelSubscription_.reset();
    speechStartedAt_.reset();
    lastVoiceAt_.reset();
    std::vector<float> samples = env_.recorder.stop();
    playSoundIfEnabled(false);
    if (process) {
        hud_->markProcessing();
        state.set(State::processing);
        const SpeechModelChoice model = env_.speechModel(env_.settings.selectedModelID.get());
        const double duration = static_cast<double>(samples.size()) / kSampleRate;
        log_.debug("Stopped: {} samples ({:.2f}s)", samples.size(), duration);
        finishDictation(std::move(samples), model, duration);
        return;
    }
    hud_->hide();
    TranscriptionService& transcription = env_.transcription;
    endLiveFeed([&transcription] { transcription.cancelLiveSession(); });
    editingSelection_.reset();
    translationTarget_.reset();
    capturingReminder_ = false;
    state.set(State::idle);
}

void RecordingCoordinator::handleEscape() {
    if (state.get() == State::recording && env_.settings.escToStop.get())
        stopRecording(env_.settings.processAudioAfterEsc.get());
}

void RecordingCoordinator::endLiveFeed(std::function<void()> done) {
    liveFeed_->end(std::move(done));
}

}  // namespace korvane
