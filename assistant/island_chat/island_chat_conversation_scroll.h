#pragma once

// IslandChatConversationScroll: the scroll bookkeeping of one conversation view of the chat page.
// The view reports where each row's top lies and where its scroll view stands; this keeps the
// step track (island_chat_steps.h), publishes the available steps on the navigation's stepper and
// whether the jump-to-latest button shows (each only when it changes, so scrolling notifies
// nobody while nothing changes), writes the reading on every change of place, answers step
// requests and the jump button through the step queue, and tells the view where to scroll: to a
// row's top or to the bottom, animated or not. The view pins itself to the bottom again when its
// viewport shrinks while it was there, goes to the bottom when a question or picture is added
// and when another chat is opened. Made with the view, dropped with it. Main thread; the
// navigation and the timers outlive it.

#include <functional>
#include <optional>
#include <vector>

#include "assistant/island_chat/island_chat_navigation.h"
#include "assistant/island_chat/island_chat_steps.h"
#include "core/observable.h"

namespace korvane {

class Scheduler;

class IslandChatConversationScroll {
public:
    // A scroll the view carries out: a row to the top of the view, or the bottom into view.
    struct Scroll {
        IslandChatStepTarget target;
        enum class Motion { none, easeInOut, spring };
        Motion motion = Motion::none;
        bool operator==(const Scroll&) const = default;
    };

    struct Inputs {
        IslandChatNavigation& navigation;
        Scheduler& timers;
        // The system's reduce-motion setting, read at each step.
        std::function<bool()> reduceMotion;
        // The chat's active session now.
        std::function<std::optional<Uuid>()> activeSession;
        std::function<void(const Scroll&)> scroll;
    };

    explicit IslandChatConversationScroll(Inputs inputs);

    // The entries of the conversation as now drawn (IslandChatItem::entries).
    void setEntries(std::vector<Uuid> entries);
    void rowMeasured(const Uuid& id, double top);
    void placeChanged(const IslandChatScrollPlace& place);
    void step(IslandChatSteps::Direction direction);
    void jumpToLatest();
    // The number of the chat's lines now; a growth scrolls to the latest.
    void utteranceCountChanged(std::size_t count);
    void activeSessionChanged();

    // True while the bottom is out of sight; changes only when it differs.
    Observable<bool> showsLatest{false};
    const IslandChatStepTrack& track() const { return track_; }

private:
    double now() const;
    double duration() const;
    void updateAvailability();
    void carryOut(const IslandChatSteps::Queue::Action& action, double duration);
    void scrollTo(const IslandChatStepTarget& target);

    Inputs inputs_;
    IslandChatStepTrack track_;
    std::vector<Uuid> entries_;
    std::optional<std::size_t> utteranceCount_;
    std::vector<Subscription> flushes_;
    Subscription requests_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace korvane
