#include "dictation/views/recording/dictation_recording_page_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/seconds_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "platform/audio/desktop_sounds.h"
#include "platform/audio/named_sounds.h"
#include "settings/app_settings.h"
#include "settings/app_settings_shortcuts.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr double kDefaultThreshold = 0.1;
constexpr double kDefaultSilence = 2;
constexpr double kDefaultMinSpeech = 1;

// The sliders move in tenths of a second within their ranges.
double recordingTenths(double seconds, double low, double high) {
    return std::clamp(std::round(seconds * 10) / 10, low, high);
}

}  // namespace

DictationRecordingPageModel::DictationRecordingPageModel(Environment environment, QObject* parent)
    : QObject(parent),
      environment_(environment),
      levelTest_(environment.settings, environment.recorder) {
    AppSettings& settings = environment_.settings;
    const auto tell = [this](const auto&) { emit changed(); };
    follows_.push_back(settings.voiceThresholdEnabled.subscribe(tell));
    follows_.push_back(settings.voiceThreshold.subscribe(tell));
    follows_.push_back(settings.speechSilenceTimeout.subscribe(tell));
    follows_.push_back(settings.minSpeechDuration.subscribe(tell));
    follows_.push_back(settings.escToStop.subscribe(tell));
    follows_.push_back(settings.processAudioAfterEsc.subscribe(tell));
    follows_.push_back(settings.playSoundEffect.subscribe(tell));
    follows_.push_back(settings.directInput.subscribe(tell));
    follows_.push_back(settings.saveTextToClipboard.subscribe(tell));
    follows_.push_back(settings.soundTheme.subscribe([this](const SoundTheme&) {
        emit changed();
        // Picking a theme, here or anywhere else, plays it while the sound row shows.
        if (environment_.settings.playSoundEffect.get())
            playPreview();
    }));
}

DictationRecordingPageModel::~DictationRecordingPageModel() {
    // A preview cut short still ends with its closing sound.
    for (const auto& closing : closings_)
        environment_.sounds.play(closing->sound);
}

bool DictationRecordingPageModel::stopOnSilence() const {
    return environment_.settings.voiceThresholdEnabled.get();
}

void DictationRecordingPageModel::setStopOnSilence(bool on) {
    environment_.settings.voiceThresholdEnabled.set(on);
}

double DictationRecordingPageModel::sensitivity() const {
    return environment_.settings.voiceSensitivity();
}

void DictationRecordingPageModel::setSensitivity(double sensitivity) {
    environment_.settings.setVoiceSensitivity(sensitivity);
}

double DictationRecordingPageModel::stopAfter() const {
    return environment_.settings.speechSilenceTimeout.get();
}

void DictationRecordingPageModel::setStopAfter(double seconds) {
    environment_.settings.speechSilenceTimeout.set(recordingTenths(seconds, 0.5, 3));
}

QString DictationRecordingPageModel::stopAfterText() const {
    return ui::qtString(formatSecondsWithOneDecimal(stopAfter(), userFormatLocale()));
}

double DictationRecordingPageModel::minSpeech() const {
    return environment_.settings.minSpeechDuration.get();
}

void DictationRecordingPageModel::setMinSpeech(double seconds) {
    environment_.settings.minSpeechDuration.set(recordingTenths(seconds, 0, 5));
}

QString DictationRecordingPageModel::minSpeechText() const {
    return ui::qtString(formatSecondsWithOneDecimal(minSpeech(), userFormatLocale()));
}

QStringList DictationRecordingPageModel::escapeChoices() const {
    return {ui::qtString(localized("DictationRecordingPage", "Cancel Recording")),
            ui::qtString(localized("DictationRecordingPage", "Stop and Insert")),
            ui::qtString(localized("DictationRecordingPage", "Do Nothing"))};
}

int DictationRecordingPageModel::escapeIndex() const {
    return static_cast<int>(escapeAction(environment_.settings));
}

void DictationRecordingPageModel::setEscapeIndex(int index) {
    if (index < 0 || index >= static_cast<int>(allDictationEscapeActions.size()))
        return;
    setEscapeAction(environment_.settings, allDictationEscapeActions[index]);
}

QString DictationRecordingPageModel::escapeExplanation() const {
    switch (escapeAction(environment_.settings)) {
        case DictationEscapeAction::cancel:
            return ui::qtString(
                localized("DictationRecordingPage",
                          "Esc throws the recording away \u2014 nothing is transcribed or typed."));
        case DictationEscapeAction::finish:
            return ui::qtString(localized(
                "DictationRecordingPage",
                "Esc stops the recording and inserts what you said, as your shortcut does."));
        case DictationEscapeAction::nothing:
            return ui::qtString(
                localized("DictationRecordingPage",
                          "Esc goes on to the app you're in, and the recording carries on."));
    }
    return {};
}

bool DictationRecordingPageModel::playSound() const {
    return environment_.settings.playSoundEffect.get();
}

void DictationRecordingPageModel::setPlaySound(bool on) {
    environment_.settings.playSoundEffect.set(on);
}

QStringList DictationRecordingPageModel::soundThemes() const {
    // A theme is named by the desktop's sounds it plays; a name the desktop has no sound for (none
    // of the themes') shows as it is.
    const auto title = [](std::string_view name) {
        const auto sound = platform::desktopSoundFor(name);
        return sound ? localized("DesktopSound", sound->title) : std::string(name);
    };
    QStringList labels;
    for (const SoundTheme theme : allSoundThemes) {
        const SoundThemeSounds sounds = soundThemeSounds(theme);
        labels.push_back(ui::qtString(title(sounds.opening) + " / " + title(sounds.closing)));
    }
    return labels;
}

int DictationRecordingPageModel::soundThemeIndex() const {
    const SoundTheme current = environment_.settings.soundTheme.get();
    const auto found = std::find(allSoundThemes.begin(), allSoundThemes.end(), current);
    return static_cast<int>(found - allSoundThemes.begin());
}

void DictationRecordingPageModel::setSoundThemeIndex(int index) {
    if (index < 0 || index >= static_cast<int>(allSoundThemes.size()) || index == soundThemeIndex())
        return;
    environment_.settings.soundTheme.set(allSoundThemes[index]);
}

bool DictationRecordingPageModel::directInput() const {
    return environment_.settings.directInput.get();
}

void DictationRecordingPageModel::setDirectInput(bool on) {
    environment_.settings.directInput.set(on);
}

bool DictationRecordingPageModel::keepOnClipboard() const {
    return environment_.settings.saveTextToClipboard.get();
}

void DictationRecordingPageModel::setKeepOnClipboard(bool on) {
    environment_.settings.saveTextToClipboard.set(on);
}

void DictationRecordingPageModel::resetSensitivity() {
    environment_.settings.voiceThreshold.set(kDefaultThreshold);
}

void DictationRecordingPageModel::resetStopAfter() {
    environment_.settings.speechSilenceTimeout.set(kDefaultSilence);
}

void DictationRecordingPageModel::resetMinSpeech() {
    environment_.settings.minSpeechDuration.set(kDefaultMinSpeech);
}

void DictationRecordingPageModel::playPreview() {
    const SoundThemeSounds sounds = soundThemeSounds(environment_.settings.soundTheme.get());
    environment_.sounds.play(sounds.opening);
    auto closing = std::make_unique<PendingClosing>();
    closing->sound = std::string(sounds.closing);
    PendingClosing* pending = closing.get();
    closing->timer = environment_.mainQueue.after(450ms, [this, pending] {
        const auto at = std::find_if(closings_.begin(), closings_.end(),
                                     [pending](const auto& held) { return held.get() == pending; });
        if (at == closings_.end())
            return;
        environment_.sounds.play(pending->sound);
        // Erased after the call returns: the timer's own task is running now.
        auto finished = std::move(*at);
        closings_.erase(at);
        environment_.mainQueue.post(
            [finished = std::shared_ptr<PendingClosing>(std::move(finished))] {});
    });
    closings_.push_back(std::move(closing));
}

}  // namespace korvane

#include "moc_dictation_recording_page_model.cpp"
