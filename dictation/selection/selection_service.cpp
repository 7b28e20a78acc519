#include "dictation/selection/selection_service.h"

#include <algorithm>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/text/unicode_text.h"
#include "dictation/injection/text_injector.h"
#include "platform/input/accessibility.h"
#include "platform/input/pasteboard.h"
#include "platform/input/synthetic_keyboard.h"

namespace korvane::dictation {
namespace {

const Logger& selectionLog() {
    static const Logger logger("app.korvane", "Selection");
    return logger;
}

SelectionRead readText(const std::optional<std::string>& text) {
    if (!text || trimmedWhitespace(*text).empty())
        return {SelectionRead::Kind::nothing, {}};
    return {SelectionRead::Kind::text, *text};
}

}  // namespace

struct SelectionService::CopyRead {
    Done done;
    std::vector<platform::PasteboardRepresentation> snapshot;
    std::int64_t changeCount = 0;
    int polls = 0;
    std::optional<std::string> text;
};

SelectionService::SelectionService(platform::Accessibility& accessibility,
                                   platform::SyntheticKeyboard& keyboard,
                                   platform::Pasteboard& pasteboard, Scheduler& mainQueue)
    : accessibility_(accessibility),
      keyboard_(keyboard),
      pasteboard_(pasteboard),
      mainQueue_(mainQueue) {}

SelectionService::~SelectionService() = default;

void SelectionService::readSelection(Done done) {
    if (auto text = readViaAccessibility()) {
        done(readText(text));
        return;
    }
    readViaCopy(std::move(done));
}

std::optional<std::string> SelectionService::readViaAccessibility() {
    const auto element = accessibility_.focusedElement();
    if (!element)
        return std::nullopt;
    const auto range = element->selectedTextRange();
    if (range.status != platform::AccessibilityStatus::success || !range.value)
        return std::nullopt;
    if (range.value->length == 0)
        return std::string();
    return element->stringForRange(*range.value);
}

void SelectionService::readViaCopy(Done done) {
    auto read = std::make_shared<CopyRead>();
    read->done = std::move(done);
    read->snapshot = TextInjector::snapshotItems(pasteboard_);
    read->changeCount = pasteboard_.changeCount();
    auto posted = keyboard_.begin();
    if (posted)
        posted = keyboard_.press(platform::SyntheticShortcut::copy);
    keyboard_.end();
    if (!posted)
        selectionLog().error("The copy command could not be sent: {}", posted.error().code);
    poll(std::move(read));
}

void SelectionService::later(Duration delay, std::function<void()> step) {
    // The step runs as a task of its own, so that it may start the next wait (replacing the
    // timer) outside the timer's own callback.
    std::weak_ptr<bool> alive = alive_;
    timer_ = mainQueue_.after(delay, [this, alive, step = std::move(step)] {
        mainQueue_.post([alive, step] {
            if (!alive.expired())
                step();
        });
    });
}

void SelectionService::poll(std::shared_ptr<CopyRead> read) {
    later(kPollInterval, [this, read = std::move(read)]() mutable {
        ++read->polls;
        if (pasteboard_.changeCount() != read->changeCount) {
            const auto types = pasteboard_.types();
            if (std::find(types.begin(), types.end(), platform::Pasteboard::kTextType) !=
                types.end()) {
                read->text = pasteboard_.text();
                finish(std::move(read));
                return;
            }
        }
        if (read->polls >= kMaxPolls) {
            finish(std::move(read));
            return;
        }
        poll(std::move(read));
    });
}

void SelectionService::finish(std::shared_ptr<CopyRead> read) {
    if (pasteboard_.changeCount() == read->changeCount) {
        // The application copied nothing: the clipboard is as the user left it.
        read->done({SelectionRead::Kind::nothing, {}});
        return;
    }
    later(kRestoreDelay, [this, read = std::move(read)] {
        pasteboard_.write(read->snapshot);
        read->done(readText(read->text));
    });
}

}  // namespace korvane::dictation
