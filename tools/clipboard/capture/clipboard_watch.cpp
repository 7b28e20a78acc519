#include "tools/clipboard/capture/clipboard_watch.h"

namespace korvane {

ClipboardWatch::Observation ClipboardWatch::observe(std::int64_t changeCount, MonotonicTime now) {
    using Kind = Observation::Kind;
    if (handled == changeCount) {
        pending.reset();
        return {Kind::nothing, changeCount};
    }
    if (own.contains(changeCount)) {
        handled = changeCount;
        pending.reset();
        return {Kind::nothing, changeCount};
    }
    if (!pending || pending->count != changeCount) {
        pending = Pending{changeCount, now};
        if (settleDelay > Duration::zero())
            return {Kind::settling, changeCount};
    } else if (now - pending->since < settleDelay) {
        return {Kind::nothing, changeCount};
    }
    handled = changeCount;
    pending.reset();
    return {Kind::capture, changeCount};
}

void ClipboardWatch::noteOwn(std::int64_t changeCount) {
    own.insert(changeCount);
    // Change counts only grow, so the smallest are the oldest.
    while (own.size() > kMaxOwnCounts)
        own.erase(own.begin());
}

}  // namespace korvane
