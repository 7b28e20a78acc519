#pragma once

// EngineReadiness: which engines dictation's actions can run on now: the speech model the
// settings select (and whether it is downloaded), the clean-up engine that corrections and spoken
// edits need, and the translation engine. An action that finds its engine missing says why
// through the feedback, opens the settings page where it is set up, and does not start. It also
// keeps the selected speech model loaded while the user asks for that.
//
// Owned by the dictation coordinator. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/observable.h"
#include "dictation/coordinator/speech_model_choice.h"

namespace korvane {

class AppSettings;
class DictationFeedback;
class TranscriptionService;

struct EngineReadinessEnvironment {
    AppSettings& settings;
    TranscriptionService& transcription;
    DictationFeedback& feedback;
    // The catalogue entry of a speech-model id (unknown ids resolve to the fallback model).
    std::function<SpeechModelChoice(std::string_view id)> speechModel;
    // Whether the text engine with this choice id can run now. Empty: none can.
    std::function<bool(std::string_view engineID)> engineReady;
    // Whether the speech model of this engine is on disk. Empty: every engine is.
    std::function<bool(ModelEngine)> speechModelInstalled;
    // Whether the program translates dictations at all.
    bool translationAvailable = false;
};

class EngineReadiness {
public:
    // Everything in `environment` outlives the readiness.
    explicit EngineReadiness(EngineReadinessEnvironment environment);
    EngineReadiness(const EngineReadiness&) = delete;
    EngineReadiness& operator=(const EngineReadiness&) = delete;

    // The speech model the settings select now.
    SpeechModelChoice selectedSpeechModel() const;
    bool cleanupReady() const;
    bool translationReady() const;

    // True when the model is missing; then says so and opens its settings page.
    bool speechModelMissing(const SpeechModelChoice& model);
    // True when the engine can run; otherwise says why, opens its settings page and answers
    // false. `passAvailable`: the program has the clean-up pass the action needs.
    bool ensureCleanupReady(bool passAvailable);
    bool ensureTranslationReady();

    // The readiness messages of the translation and clean-up engines.
    std::string translationUnavailableMessage() const;
    std::string cleanupUnavailableMessage() const;

    // Calls `changed` whenever a setting that decides an engine's readiness changes.
    void followEngineSettings(std::function<void()> changed);
    // Loads the selected speech model now and whenever it changes, while the user keeps it ready.
    void followKeepModelReady();

private:
    void prewarmSelectedModel();

    EngineReadinessEnvironment env_;
    std::vector<Subscription> cancellables_;
};

}  // namespace korvane
