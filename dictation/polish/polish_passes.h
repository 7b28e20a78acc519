#pragma once

// The passes that send the user's text through the clean-up engine and protect it from bad or
// missing output:
//  - cleanUpDictation polishes a finished dictation (when clean-up is on);
//  - correctSelection corrects the text selected in the front application;
//  - editSelection rewrites a selection by an instruction the user spoke.
// Each makes a fresh engine from the setting cleanupEngineID at the moment it runs, logs its
// input and output (the user's texts as private values), keeps the user's text whenever the
// engine fails, answers nothing or is rejected by PolishGuard, and never retries. The coordinator
// reads and replaces the selection and shows messages; the passes only compute the new text.
//
// Main thread: called there, `done` called there exactly once (at once for refused input).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/polish/text_polish_engine.h"

namespace korvane {

class NotificationCenter;
class PolishEngineFactory;
struct EngineSettings;

// The in-app notification the coordinator shows a failed remote clean-up by; its user info holds
// the message under "message".
inline constexpr std::string_view kCleanupDidFailNotification = "korvane.cleanupDidFail";

// A text split into its leading white space, its core and its trailing white space (the Unicode
// White_Space property, over user-perceived characters); the three joined give the text back. A
// text of white space only is all leading.
struct OuterWhitespace {
    std::string leading;
    std::string core;
    std::string trailing;
};
OuterWhitespace splitOuterWhitespace(std::string_view text);

class PolishPasses {
public:
    static constexpr std::size_t kSelectionLimit = 4000;
    static constexpr Duration kCleanupTimeout = std::chrono::seconds(30);
    static constexpr Duration kCorrectionTimeout = std::chrono::seconds(30);
    static constexpr Duration kEditTimeout = std::chrono::seconds(60);

    // All three outlive the passes.
    PolishPasses(const EngineSettings& settings, const PolishEngineFactory& factory,
                 NotificationCenter& notifications);

    // The polished text; the given text itself when it is empty (no engine is made), when the
    // engine fails (a remote engine's failure is also posted as kCleanupDidFailNotification) or
    // when PolishGuard rejects the output.
    void cleanUpDictation(std::string text, std::function<void(std::string)> done);

    // The corrected selection with its own outer white space, as success; failure with the
    // engine's message or "The text is too long to process." (over 4000 characters, the engine
    // not asked); nothing for a blank selection, an empty or rejected output, or no change.
    void correctSelection(std::string selection,
                          std::function<void(std::optional<PassOutcome>)> done);
    static void correctSelection(std::string selection, std::shared_ptr<TextPolishEngine> engine,
                                 std::function<void(std::optional<PassOutcome>)> done);

    // The engine's answer as it came, as success (an edit may change length and language, so no
    // guard); failure with the engine's message when it fails; nothing when the text or the
    // instruction is empty (no engine is made) or the engine answers nothing.
    void editSelection(std::string text, std::string instruction,
                       std::function<void(std::optional<PassOutcome>)> done);

    // Posts kCleanupDidFailNotification with `message`.
    void postCleanupFailure(std::string message);

private:
    const EngineSettings& settings_;
    const PolishEngineFactory& factory_;
    NotificationCenter& notifications_;
};

}  // namespace korvane
