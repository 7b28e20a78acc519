#pragma once

// IslandHoldClick: which click of a button belongs to a hold of it rather than to the button's own
// action. The click that the hold's release completes does, however long the button was held
// (held two seconds, the release of the held Dictate button started a dictation, of the assistant
// button toggled the panel), and so does a click less than a second after the hold was
// recognised. Main thread.

#include <chrono>
#include <optional>

#include "core/observable.h"
#include "core/time/clock.h"

namespace korvane {

class Scheduler;

class IslandHoldClick {
public:
    static constexpr Duration kSwallowWindow = std::chrono::seconds(1);

    // The queue outlives the hold.
    explicit IslandHoldClick(Scheduler& mainQueue);

    // The pointer went down on the button: no hold yet.
    void pressed();
    // The press down now is recognised as a hold.
    void held();
    // The pointer let the button go (on it or not), just before the click that release completes.
    void released();
    // On a click: whether it belongs to the hold. Forgets the hold either way.
    bool swallows();

private:
    Scheduler& mainQueue_;
    // When the last hold was recognised; none after the next click.
    std::optional<MonotonicTime> heldAt_;
    // Whether the press still down was held; then whether the release that ended it is being
    // delivered, until the main queue's next turn.
    bool heldThisPress_ = false;
    bool releasing_ = false;
    Subscription releaseDelivered_;
};

}  // namespace korvane
