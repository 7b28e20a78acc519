#include "assistant/island_chat/island_chat_steps.h"

#include <algorithm>

namespace korvane {

IslandChatScrollPlace IslandChatScrollPlace::of(double top, double visibleHeight,
                                                double contentHeight) {
    return {.offset = top,
            .height = visibleHeight,
            .atLatest = top + visibleHeight >= contentHeight - IslandChatSteps::kMargin,
            .top = top,
            .end = std::max(0.0, contentHeight - visibleHeight)};
}

IslandChatSteps::Queue::Action IslandChatSteps::Queue::request(const IslandChatStepTarget& target,
                                                               double top, double now,
                                                               double duration) {
    if (heading_ && now < heading_->until) {
        const bool wasEmpty = !waiting_.has_value();
        waiting_ = Goal{target, top};
        // One flush is due already when a step waited before this one.
        if (wasEmpty)
            return {.kind = Action::Kind::flush, .target = {}, .after = heading_->until - now};
        return {.kind = Action::Kind::waits, .target = {}, .after = 0};
    }
    heading_ = Heading{top, now + duration};
    return {.kind = Action::Kind::scroll, .target = target, .after = 0};
}

std::optional<IslandChatSteps::Goal> IslandChatSteps::Queue::flush(double now, double duration) {
    if (!waiting_)
        return std::nullopt;
    const Goal goal = *waiting_;
    waiting_.reset();
    heading_ = Heading{goal.top, now + duration};
    return goal;
}

double IslandChatSteps::referenceTop(const IslandChatScrollPlace& place, const Queue& queue,
                                     double now) {
    if (queue.waiting())
        return queue.waiting()->top;
    if (queue.heading() && now < queue.heading()->until)
        return queue.heading()->top;
    return place.top;
}

namespace {

// Calls `visit(id, top)` for the entries whose top has been measured, in order.
template <class Visit>
void forMeasuredEntries(const std::vector<Uuid>& entries, const IslandChatSteps::Tops& tops,
                        Visit&& visit) {
    for (const Uuid& id : entries)
        if (const auto found = tops.find(id); found != tops.end())
            visit(id, found->second);
}

}  // namespace

IslandChatSteps::Available IslandChatSteps::availability(const std::vector<Uuid>& entries,
                                                         const Tops& tops,
                                                         const IslandChatScrollPlace& place,
                                                         double reference) {
    Available available;
    available.scrolls = place.end > 0.5;
    forMeasuredEntries(entries, tops, [&](const Uuid&, double top) {
        if (std::min(place.end, top) < reference - kMargin)
            available.previous = true;
    });
    // The latest message is always one more stop below.
    available.next = reference + kMargin < place.end;
    return available;
}

std::optional<IslandChatSteps::Goal> IslandChatSteps::target(Direction direction,
                                                             const std::vector<Uuid>& entries,
                                                             const Tops& tops,
                                                             const IslandChatScrollPlace& place,
                                                             double reference) {
    const double end = place.end;
    const auto clamped = [end](double top) { return std::min(end, std::max(top, 0.0)); };
    if (direction == Direction::previous) {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const auto found = tops.find(*it);
            if (found == tops.end())
                continue;
            if (std::min(end, found->second) < reference - kMargin)
                return Goal{IslandChatStepTarget::to(*it), clamped(found->second)};
        }
        return std::nullopt;
    }
    for (const Uuid& id : entries) {
        const auto found = tops.find(id);
        if (found == tops.end() || found->second <= reference + kMargin)
            continue;
        // The first entry below the reader: a stop unless it lies at the very end, where the
        // latest message stands in for it (later entries lie further down still).
        if (found->second < end - kMargin)
            return Goal{IslandChatStepTarget::to(id), clamped(found->second)};
        break;
    }
    if (reference + kMargin < end)
        return Goal{IslandChatStepTarget::latest(), end};
    return std::nullopt;
}

}  // namespace korvane
