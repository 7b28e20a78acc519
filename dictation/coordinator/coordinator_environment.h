#pragma once

// RecordingCoordinatorEnvironment: everything the dictation coordinator works with, handed in at
// construction; the coordinator hands each of its collaborators the part it uses. The program
// builds it once over the platform ports and the shared services
// (shared_recording_coordinator.cpp); tests and benchmarks build it once over sims and stand-ins
// (testing/coordinator_test_environment.h). References outlive the coordinator; an empty function
// leaves its step out as its comment says.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/coordinator/speech_model_choice.h"
#include "dictation/hud/hud_panel.h"
#include "dictation/model_engine.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/selection/selection_service.h"

namespace korvane {

class AppSettings;
class AudioRecorder;
class CaretReader;
class DictationIndicator;
class HistoryStore;
class NotificationCenter;
class RemindersService;
class Scheduler;
class StatsStore;
class TextInsertion;
class TranscriptionService;
class VocabularyStore;

namespace platform {
class KeyEventTap;
class Pasteboard;
class Screens;
}  // namespace platform

struct RecordingCoordinatorEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    AudioRecorder& recorder;
    TranscriptionService& transcription;
    platform::KeyEventTap& keyEventTap;
    platform::Pasteboard& pasteboard;
    CaretReader& caretReader;
    TextInsertion& insertion;
    HistoryStore& history;
    // Counts the words and recording time of every finished dictation, per day.
    StatsStore& stats;
    VocabularyStore& vocabulary;
    DictationIndicator& indicator;
    // The displays the recording HUD is placed on.
    platform::Screens& screens;
    NotificationCenter& notifications;
    // The catalogue entry of a speech-model id (unknown ids resolve to the fallback model).
    std::function<SpeechModelChoice(std::string_view id)> speechModel;
    // The identifier of the frontmost application; none when there is none or it has no name.
    std::function<std::optional<std::string>()> frontmostApplication;
    // Polishes a finished dictation; always answers a text (its input when the engine fails).
    // Empty: clean-up is skipped.
    std::function<void(std::string text, std::function<void(std::string)> done)> cleanUpDictation;
    // Translates a dictation into a language code: the text, a failure message, or none for an
    // empty input. Empty: translated dictation is unavailable.
    std::function<void(std::string text, std::string languageCode,
                       std::function<void(Result<std::optional<std::string>>)> done)>
        translateDictation;
    // Whether the text engine with this choice id ("builtin", "remote:<uuid>", ...) can run now.
    // Empty: none can.
    std::function<bool(std::string_view engineID)> engineReady;
    // Whether the speech model of this engine is on disk (a prewarm only loads installed ones).
    // Empty: every engine is.
    std::function<bool(ModelEngine)> speechModelInstalled;
    // Whether the process may watch the keyboard; asked before installing the key tap. Empty:
    // always (on X11 the tap's installation itself tells).
    std::function<bool()> keyboardAccessTrusted;
    // Plays the start (true) or end sound of the chosen theme. Empty: silent.
    std::function<void(bool startSound)> playSound;
    // The process identifier of the frontmost application; none when there is none.
    std::function<std::optional<int>()> frontmostProcess;
    // Reads the text selected in the front application. Empty: nothing is ever selected.
    std::function<void(std::function<void(dictation::SelectionRead)> done)> readSelection;
    // Corrects a selected text: the replacement, a failure message, or none when there is
    // nothing to change. Empty: correction is unavailable.
    std::function<void(std::string selection, std::function<void(std::optional<PassOutcome>)> done)>
        correctSelection;
    // Applies a spoken instruction to a selected text: the new text, a failure message, or none
    // when the engine gave nothing. Empty: spoken edits are unavailable.
    std::function<void(std::string selection, std::string instruction,
                       std::function<void(std::optional<PassOutcome>)> done)>
        editSelection;
    // The user's reminders, which spoken reminders are added to. None: not connected.
    RemindersService* reminders = nullptr;
    // Where the translation card and the reminder receipts go.
    ShortcutTargets shortcutTargets;
    // Makes the recording HUD's window on its first show. Empty: the HUD drives the dictation
    // indicator (and so the island) but shows no window of its own.
    MakeHudPanel makeHudPanel;
};

}  // namespace korvane
