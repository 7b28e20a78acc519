#include "assistant/services/assistant_service.h"

#include "core/scheduling/executor.h"

namespace korvane {

AssistantService::ActivityThrottle::ActivityThrottle(const Clock& clock, Executor& mainQueue)
    : clock_(clock), mainQueue_(mainQueue) {}

void AssistantService::ActivityThrottle::post(const EngineActivityEvent& event,
                                              const ActivityDestination& destination) {
    // Only answer text is paced: it arrives for every token, and each one would redraw the views.
    if (event.kind == EngineActivityEvent::Kind::text && !letTextThrough())
        return;
    mainQueue_.post([event, destination] {
        if (destination)
            destination(event);
    });
}

bool AssistantService::ActivityThrottle::letTextThrough() {
    std::lock_guard guard(lock_);
    const MonotonicTime now = clock_.monotonicNow();
    if (lastText_ && now - *lastText_ < kTextGap)
        return false;
    lastText_ = now;
    return true;
}

}  // namespace korvane
