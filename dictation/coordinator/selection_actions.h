#pragma once

// SelectionActions: the actions on the text selected in the front application, each from idle:
// correct it in place, show its translation (in the island when it carries the dictation, else
// in the translation card, else on the clipboard), or record a spoken instruction and apply it to
// it. A replacement is typed over the selection only in the application whose text was read.
// Each success is posted (kDidCorrectSelection, ...) for the dictation surfaces to count.
//
// Owned by the dictation coordinator. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/observable.h"
#include "core/result.h"
#include "dictation/coordinator/dictation_state.h"
#include "dictation/coordinator/speech_model_choice.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/selection/selection_service.h"

namespace korvane {

class AppSettings;
class CaretInsertion;
class DictationFeedback;
class DictationIndicator;
class EngineReadiness;
class NotificationCenter;
class RecordingSession;
class Scheduler;
struct ShortcutTargets;

namespace platform {
class Pasteboard;
}

struct SelectionActionsEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    platform::Pasteboard& pasteboard;
    DictationIndicator& indicator;
    NotificationCenter& notifications;
    Observable<DictationState>& state;
    DictationFeedback& feedback;
    EngineReadiness& readiness;
    RecordingSession& recording;
    CaretInsertion& insertion;
    // Where a translated selection is shown when the island does not carry it.
    const ShortcutTargets& targets;
    // Reads the text selected in the front application. Empty: nothing is ever selected.
    std::function<void(std::function<void(dictation::SelectionRead)> done)> readSelection;
    // Corrects a selected text. Empty: correction is unavailable.
    std::function<void(std::string selection, std::function<void(std::optional<PassOutcome>)> done)>
        correctSelection;
    // Applies a spoken instruction to a selected text. Empty: spoken edits are unavailable.
    std::function<void(std::string selection, std::string instruction,
                       std::function<void(std::optional<PassOutcome>)> done)>
        editSelection;
    // Translates a text into a language code.
    std::function<void(std::string text, std::string languageCode,
                       std::function<void(Result<std::optional<std::string>>)> done)>
        translate;
    // The process identifier of the frontmost application; none when there is none.
    std::function<std::optional<int>()> frontmostProcess;
};

class SelectionActions {
public:
    // A selection longer than this (in characters) is not edited.
    static constexpr std::size_t kEditSelectionLimit = 4000;
    static constexpr std::string_view kDidCorrectSelection = "korvane.didCorrectSelection";
    static constexpr std::string_view kDidEditSelection = "korvane.didEditSelection";
    static constexpr std::string_view kDidTranslateSelection = "korvane.didTranslateSelection";

    // Everything in `environment` outlives the actions.
    explicit SelectionActions(SelectionActionsEnvironment environment);
    ~SelectionActions();
    SelectionActions(const SelectionActions&) = delete;
    SelectionActions& operator=(const SelectionActions&) = delete;

    void correctSelection();
    void translateSelection();
    // fromHold: started by the hold key, so a release before the recording started cancels it.
    void beginEditSelection(bool fromHold);
    // The hold key of the spoken edit went down or up.
    void editHoldBegan();
    void editHoldEnded();
    // Applies the spoken instruction `transcript` to `selection`, recorded for it.
    void finishSpokenEdit(const std::string& selection, const std::string& transcript);

private:
    void readSelectionThen(std::function<void(std::string)> withText);
    void runCorrectSelection();
    void runTranslateSelection(std::string target);
    void startEditRecording(bool fromHold, SpeechModelChoice model);

    SelectionActionsEnvironment env_;
    bool editHoldReleased_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
