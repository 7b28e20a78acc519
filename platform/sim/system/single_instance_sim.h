#pragma once

// SingleInstanceSim: an in-memory SingleInstance for tests. Copies made over one Session meet in
// its line for the name as copies on one session bus do; copies over different sessions never
// meet, and a copy without a session cannot join. A copy leaves the line when it is destroyed, as
// a process's bus connection closes when it ends, or when it says so. What the session tells a copy is posted to the
// session's main queue, as a bus's messages arrive later. One thread.

#include <memory>
#include <vector>

#include "platform/system/single_instance.h"

namespace korvane {
class Scheduler;
}

namespace korvane::platform {

class SingleInstanceSim final : public SingleInstance {
public:
    // One desktop session: its bus and the line for the name in it.
    class Session {
    public:
        explicit Session(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

    private:
        friend class SingleInstanceSim;
        struct Member {
            SingleInstanceSim* copy;
            InstanceHolder identity;
        };
        Scheduler& mainQueue_;
        std::vector<Member> line_;
        int nextConnection_ = 1;
    };

    // A copy running as `process` in `session` (none: no session bus).
    SingleInstanceSim(std::shared_ptr<Session> session, RunningInstance process);
    ~SingleInstanceSim() override;
    SingleInstanceSim(const SingleInstanceSim&) = delete;
    SingleInstanceSim& operator=(const SingleInstanceSim&) = delete;

    bool join(Handlers handlers) override;
    bool holdsName() const override;
    Result<void> askToQuit(const InstanceHolder& holder) override;
    void leave() override;

    // How this copy is known in its session once it joined.
    const InstanceHolder& identity() const { return identity_; }
    // The quit requests that reached this copy.
    int quitRequests() const { return quitRequests_; }

private:
    // Tells the copies waiting in line who holds the name now.
    static void announceHolder(const std::shared_ptr<Session>& session);
    bool inLine() const;

    std::shared_ptr<Session> session_;
    InstanceHolder identity_;
    Handlers handlers_;
    // A token the posted deliveries check, so none reaches a copy that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The holder this copy was last told about, so a holder is announced once.
    std::string toldHolder_;
    // Joined behind another copy and not yet at the head of the line.
    bool waiting_ = false;
    int quitRequests_ = 0;
};

}  // namespace korvane::platform
