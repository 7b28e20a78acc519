#pragma once

// FocusService: the one Focus service, which switches the system's Focus modes through a helper
// shortcut and tells the island how each request ended. Requests run one at a time, in the order
// made. The focus subsystem provides the implementation; callers take the service by reference,
// so tests use the sim in testing/.
//
// Main thread: called there; `report` and every answer run there, each answer exactly once.

#include <functional>
#include <optional>

#include "core/observable.h"
#include "tools/focus_mode.h"
#include "tools/focus_outcome.h"
#include "tools/focus_status.h"

namespace korvane {

class FocusService {
public:
    // What a queued Focus action does: select one mode, or the Focus tool's own press.
    struct Intent {
        std::optional<FocusMode> mode;  // none: press

        static Intent select(FocusMode mode) { return {mode}; }
        static Intent press() { return {}; }
        bool isPress() const { return !mode; }
        bool operator==(const Intent&) const = default;
    };

    virtual ~FocusService() = default;

    // Focus actions queued and not yet finished; the island raises it by one before it queues a
    // press, so that the Focus tool shows it is at work at once.
    Observable<int> waitingActions{0};
    // Called with the outcome of Focus changes the service makes on its own; empty: none.
    std::function<void(const FocusOutcome&)> report;
    // The system's Focus now, and which modes it has, as last read.
    Observable<FocusStatus> state;
    Observable<FocusDirectory> directory;

    bool isWorking() const { return waitingActions.get() > 0; }

    // Sets `mode` through the helper shortcut (a mode not set up opens its settings instead).
    virtual void request(FocusMode mode, std::function<void(FocusOutcome)> done) = 0;
    // Carries out `intent` after every earlier queued request has answered.
    virtual void serialized(Intent intent, std::function<void(FocusOutcome)> done) = 0;
    // Reads the system's Focus again and publishes `state` and `directory` where they changed.
    virtual void refresh() = 0;
};

}  // namespace korvane
