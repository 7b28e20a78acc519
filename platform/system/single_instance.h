#pragma once

// SingleInstance: one running copy of the program per desktop session. Every copy joins the line
// for the program's name in the session (on Linux, the well-known name "org.korvane.Korvane" on
// the session bus); the copy at its head holds the name. A copy that joins behind another learns
// which copy holds the name, so that it can ask that one to quit, and holds the name itself once
// the copies before it are gone. Copies in other sessions (on another session bus) never meet,
// whatever user or executable file they share.
//
// Main thread only; the handlers run on the main thread, never from inside the call that set
// them or asked for them.

#include <functional>
#include <string>

#include "core/result.h"
#include "platform/windows/workspace.h"

namespace korvane::platform {

// The copy that holds the name, as the session knows it.
struct InstanceHolder {
    // Its place in the session (on Linux its unique bus name, ":1.42").
    std::string connection;
    // Its process, as the session reports it.
    RunningInstance process;

    bool operator==(const InstanceHolder&) const = default;
};

class SingleInstance {
public:
    struct Handlers {
        // A newer copy asked this one to quit.
        std::function<void()> quitRequested;
        // Another copy holds the name while this one waits for it: soon after join() when one
        // holds it then, and again whenever the name passes on to a copy other than this one.
        std::function<void(const InstanceHolder&)> heldByOther;
        // This copy holds the name now, having waited for it: every copy before it has let go of
        // the name or ended. Once, as the name passes to it; never for a copy that held the name
        // from join(), which found no copy before it.
        std::function<void()> tookOver;
    };

    virtual ~SingleInstance() = default;

    // Joins the line and starts answering quit requests. False, and nothing more happens, when
    // there is no session to join (no session bus). Once per object.
    virtual bool join(Handlers handlers) = 0;
    // Whether this copy holds the name now.
    virtual bool holdsName() const = 0;
    // Asks `holder` to quit, without waiting for it to go; fails when the request cannot be sent.
    virtual Result<void> askToQuit(const InstanceHolder& holder) = 0;
    // Leaves the line as the copy ends, letting go of the name or of its place in line: the next
    // copy holds the name at once, and a copy that asked this one to quit sees that it has, while
    // this one still runs the rest of its exit. No more quit requests reach it. Nothing when it
    // is not in line.
    virtual void leave() = 0;
};

}  // namespace korvane::platform
