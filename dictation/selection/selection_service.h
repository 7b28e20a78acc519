#pragma once

// SelectionService: the text the user has selected in the front application, for the selection
// actions (correct, translate, edit). It asks the desktop's accessibility interface first; when
// that gives nothing it sends the application Ctrl+C and reads the clipboard, then puts the
// user's earlier clipboard content back (every format of it) 50 ms later. Writing changed text
// back is not done here: callers insert it with TextInjector, which replaces the still-selected
// text.
//
// Main thread only; the waits of the copy fallback are timers on the main queue, so nothing
// blocks. A read in progress when the service is destroyed never answers.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {
class Accessibility;
class Pasteboard;
class SyntheticKeyboard;
}  // namespace korvane::platform

namespace korvane::dictation {

struct SelectionRead {
    enum class Kind {
        // The selected text, untrimmed.
        text,
        // No selection could be read, or it is empty or blank.
        nothing,
        // The clipboard may not be read, so the copy fallback cannot work. Linux always allows
        // it; kept for the callers' wording.
        blocked,
    };
    Kind kind = Kind::nothing;
    std::string text;

    bool operator==(const SelectionRead&) const = default;
};

class SelectionService {
public:
    static constexpr auto kPollInterval = std::chrono::milliseconds(30);
    static constexpr int kMaxPolls = 20;
    static constexpr auto kRestoreDelay = std::chrono::milliseconds(50);

    SelectionService(platform::Accessibility& accessibility, platform::SyntheticKeyboard& keyboard,
                     platform::Pasteboard& pasteboard, Scheduler& mainQueue);
    ~SelectionService();
    SelectionService(const SelectionService&) = delete;
    SelectionService& operator=(const SelectionService&) = delete;

    using Done = std::function<void(SelectionRead)>;
    void readSelection(Done done);
    // The focused element's selected text; none when it cannot be read.
    std::optional<std::string> readViaAccessibility();
    void readViaCopy(Done done);

private:
    struct CopyRead;
    void later(Duration delay, std::function<void()> step);
    void poll(std::shared_ptr<CopyRead> read);
    void finish(std::shared_ptr<CopyRead> read);

    platform::Accessibility& accessibility_;
    platform::SyntheticKeyboard& keyboard_;
    platform::Pasteboard& pasteboard_;
    Scheduler& mainQueue_;
    Subscription timer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane::dictation
