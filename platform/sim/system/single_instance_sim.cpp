#include "platform/sim/system/single_instance_sim.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane::platform {

SingleInstanceSim::SingleInstanceSim(std::shared_ptr<Session> session, RunningInstance process)
    : session_(std::move(session)) {
    identity_.process = process;
}

SingleInstanceSim::~SingleInstanceSim() {
    leave();
}

bool SingleInstanceSim::inLine() const {
    return session_ && std::any_of(session_->line_.begin(), session_->line_.end(),
                                   [this](const auto& member) { return member.copy == this; });
}

bool SingleInstanceSim::join(Handlers handlers) {
    if (!session_ || inLine())
        return false;
    handlers_ = std::move(handlers);
    identity_.connection = ":sim." + std::to_string(session_->nextConnection_++);
    waiting_ = !session_->line_.empty();
    session_->line_.push_back({this, identity_});
    announceHolder(session_);
    return true;
}

bool SingleInstanceSim::holdsName() const {
    return session_ && !session_->line_.empty() && session_->line_.front().copy == this;
}

Result<void> SingleInstanceSim::askToQuit(const InstanceHolder& holder) {
    if (!inLine())
        return fail("unavailable", "This copy is not on the session bus.");
    const auto& line = session_->line_;
    const auto found = std::find_if(line.begin(), line.end(), [&](const auto& member) {
        return member.identity.connection == holder.connection;
    });
    // A copy that went meanwhile takes the request with it, as a bus drops a call to a closed
    // connection.
    if (found == line.end())
        return {};
    SingleInstanceSim* asked = found->copy;
    session_->mainQueue_.post([asked, alive = std::weak_ptr<bool>(asked->alive_)] {
        if (alive.expired())
            return;
        ++asked->quitRequests_;
        if (asked->handlers_.quitRequested)
            asked->handlers_.quitRequested();
    });
    return {};
}

void SingleInstanceSim::leave() {
    if (!inLine())
        return;
    auto& line = session_->line_;
    line.erase(std::remove_if(line.begin(), line.end(),
                              [this](const auto& member) { return member.copy == this; }),
               line.end());
    announceHolder(session_);
}

void SingleInstanceSim::announceHolder(const std::shared_ptr<Session>& session) {
    if (session->line_.empty())
        return;
    const InstanceHolder holder = session->line_.front().identity;
    if (SingleInstanceSim* head = session->line_.front().copy; head->waiting_) {
        head->waiting_ = false;
        session->mainQueue_.post([head, alive = std::weak_ptr<bool>(head->alive_)] {
            if (!alive.expired() && head->handlers_.tookOver)
                head->handlers_.tookOver();
        });
    }
    for (const auto& member : session->line_) {
        SingleInstanceSim* copy = member.copy;
        if (copy->identity_.connection == holder.connection ||
            copy->toldHolder_ == holder.connection)
            continue;
        copy->toldHolder_ = holder.connection;
        session->mainQueue_.post([copy, holder, alive = std::weak_ptr<bool>(copy->alive_)] {
            if (!alive.expired() && copy->handlers_.heldByOther)
                copy->handlers_.heldByOther(holder);
        });
    }
}

}  // namespace korvane::platform
