#include "assistant/island_chat/island_chat_conversation_scroll.h"

#include <chrono>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandChatConversationScroll::IslandChatConversationScroll(Inputs inputs)
    : inputs_(std::move(inputs)) {
    requests_ = inputs_.navigation.stepper.requests.subscribe(
        [this](const std::optional<IslandChatSteps::Direction>& direction) {
            if (direction)
                step(*direction);
        });
}

double IslandChatConversationScroll::now() const {
    return std::chrono::duration<double>(inputs_.timers.clock().monotonicNow().time_since_epoch())
        .count();
}

double IslandChatConversationScroll::duration() const {
    return inputs_.reduceMotion && inputs_.reduceMotion() ? 0.0 : IslandChatSteps::kAnimation;
}

void IslandChatConversationScroll::setEntries(std::vector<Uuid> entries) {
    if (entries == entries_)
        return;
    entries_ = std::move(entries);
    updateAvailability();
}

void IslandChatConversationScroll::rowMeasured(const Uuid& id, double top) {
    const auto found = track_.tops.find(id);
    if (found != track_.tops.end() && found->second == top)
        return;
    track_.tops[id] = top;
    updateAvailability();
}

void IslandChatConversationScroll::placeChanged(const IslandChatScrollPlace& place) {
    const std::optional<IslandChatScrollPlace> old = track_.place;
    if (old == place)
        return;
    track_.place = place;
    updateAvailability();
    const bool shrankAtLatest = old && old->atLatest && place.height < old->height;
    if (shrankAtLatest) {
        // After the current layout pass, when the content has its new size.
        std::weak_ptr<int> alive = lifetime_;
        inputs_.timers.post([this, alive] {
            if (alive.lock())
                inputs_.scroll({IslandChatStepTarget::latest(), Scroll::Motion::none});
        });
    }
    IslandChatReading& reading = inputs_.navigation.reading;
    reading.session = inputs_.activeSession ? inputs_.activeSession() : std::nullopt;
    reading.offset = place.offset;
    reading.followsLatest = place.atLatest || shrankAtLatest;
}

void IslandChatConversationScroll::updateAvailability() {
    if (!track_.place)
        return;
    const double reference = IslandChatSteps::referenceTop(*track_.place, track_.queue, now());
    inputs_.navigation.stepper.available.set(
        IslandChatSteps::availability(entries_, track_.tops, *track_.place, reference));
    showsLatest.set(!track_.place->atLatest);
}

void IslandChatConversationScroll::step(IslandChatSteps::Direction direction) {
    if (!track_.place)
        return;
    const double at = now();
    const double reference = IslandChatSteps::referenceTop(*track_.place, track_.queue, at);
    const std::optional<IslandChatSteps::Goal> goal =
        IslandChatSteps::target(direction, entries_, track_.tops, *track_.place, reference);
    if (!goal)
        return;
    const double length = duration();
    carryOut(track_.queue.request(goal->target, goal->top, at, length), length);
    updateAvailability();
}

void IslandChatConversationScroll::jumpToLatest() {
    if (!track_.place)
        return;
    const double length = duration();
    carryOut(track_.queue.request(IslandChatStepTarget::latest(), track_.place->end, now(), length),
             length);
}

void IslandChatConversationScroll::carryOut(const IslandChatSteps::Queue::Action& action,
                                            double length) {
    using Kind = IslandChatSteps::Queue::Action::Kind;
    switch (action.kind) {
        case Kind::scroll:
            scrollTo(action.target);
            break;
        case Kind::flush: {
            const auto delay =
                std::chrono::duration_cast<Duration>(std::chrono::duration<double>(action.after));
            flushes_.push_back(inputs_.timers.after(delay, [this, length] {
                if (const auto goal = track_.queue.flush(now(), length))
                    scrollTo(goal->target);
            }));
            break;
        }
        case Kind::waits:
            break;
    }
}

void IslandChatConversationScroll::scrollTo(const IslandChatStepTarget& target) {
    inputs_.scroll({target, duration() == 0 ? Scroll::Motion::none : Scroll::Motion::easeInOut});
}

void IslandChatConversationScroll::utteranceCountChanged(std::size_t count) {
    const bool grew = utteranceCount_ && count > *utteranceCount_;
    utteranceCount_ = count;
    if (grew)
        inputs_.scroll({IslandChatStepTarget::latest(), Scroll::Motion::spring});
}

void IslandChatConversationScroll::activeSessionChanged() {
    inputs_.scroll({IslandChatStepTarget::latest(), Scroll::Motion::none});
}

}  // namespace korvane
