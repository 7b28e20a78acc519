#pragma once

// CaretInsertion: puts a finished text at the caret of whatever has keyboard focus. It reads the
// caret's surroundings (the program's own focused field, else through accessibility, else the
// tail it inserted last in the same application within kCaretMemoryLifetime), lets the seam
// rules decide separator, first-letter case and terminator, and hands the composed text to the
// text insertion. A text that does not arrive stays on the clipboard and the status says so; a
// dictation is never lost. Input the program did not make forgets the remembered tail.
//
// Keys posted while the user still holds Shift, Ctrl, Alt or Super reach the window as shortcuts
// (in a terminal "m" with Ctrl is Return), as happens when the recording stops on a key
// combination or on Escape while the hold key is still down. A text for another application
// therefore waits until the modifiers are let go, looking every kModifierPoll; held past
// kModifierWait, it goes on the clipboard instead and the status says so.
//
// Owned by the dictation coordinator. Main thread only.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "core/observable.h"
#include "core/time/clock.h"
#include "dictation/seam/insertion_seam.h"

namespace korvane {

class AppSettings;
class CaretReader;
class DictationFeedback;
class Scheduler;
class TextInsertion;

namespace platform {
class Pasteboard;
}

struct CaretInsertionEnvironment {
    Scheduler& mainQueue;
    AppSettings& settings;
    CaretReader& caretReader;
    TextInsertion& insertion;
    platform::Pasteboard& pasteboard;
    DictationFeedback& feedback;
    // The identifier of the frontmost application; none when there is none or it has no name.
    std::function<std::optional<std::string>()> frontmostApplication;
};

class CaretInsertion {
public:
    static constexpr Duration kCaretMemoryLifetime = std::chrono::seconds(120);
    static constexpr std::size_t kRememberedTailLength = 96;
    // The application name the caret memory records for the program's own text views.
    static constexpr std::string_view kOwnApplicationID = "korvane";
    static constexpr Duration kModifierPoll = std::chrono::milliseconds(20);
    static constexpr Duration kModifierWait = std::chrono::seconds(3);

    // Everything in `environment` outlives the insertion.
    explicit CaretInsertion(CaretInsertionEnvironment environment);
    CaretInsertion(const CaretInsertion&) = delete;
    CaretInsertion& operator=(const CaretInsertion&) = delete;

    // Puts a dictation's final text at the caret, joined by the seam rules in `language` (a
    // translation's target; none: the dictation language), once no modifier is held. The run
    // ends there (HUD hidden, back to idle), or with the status saying the text is on the
    // clipboard.
    void insertAtCaret(const std::string& text, const std::optional<std::string>& language);
    // Puts a replacement for the selection at the caret; false (the text left on the clipboard
    // and the status saying so) when it did not arrive.
    bool replaceSelection(const std::string& text);
    // Forgets the last inserted tail: input the program did not make reached the application.
    void dropCaretMemory();

    // The final text with the plan's terminator, first-letter and separator changes applied.
    static std::string composeInsertion(const std::string& text, const InsertionSeam::Plan& plan);

private:
    void insertOnceModifiersAreUp(std::string text, std::optional<std::string> language,
                                  MonotonicTime since);
    void insertNow(const std::string& text, const std::optional<std::string>& language);
    void leaveOnClipboard(const std::string& text);
    std::optional<std::string> rememberedTail() const;
    std::optional<std::string> frontmostApplicationID() const;

    CaretInsertionEnvironment env_;
    Logger log_{"app.korvane", "Coordinator"};
    Logger seamLog_{"app.korvane", "Seam"};
    std::optional<MonotonicTime> lastInjectionAt_;
    std::optional<std::string> lastInjectionAppID_;
    std::optional<std::string> lastInjectedTail_;
    Subscription modifierWait_;
};

}  // namespace korvane
