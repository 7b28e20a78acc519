#pragma once

// SystemEventsSim: system events the test raises with post(), and the login session's state the
// test sets in `sessionState` (none until set). One thread.

#include <map>
#include <memory>
#include <vector>

#include "platform/system/system_events.h"

namespace korvane::platform {

class SystemEventsSim final : public SystemEvents {
public:
    Subscription observe(SystemEvent event, std::function<void()> handler) override {
        const int id = nextId_++;
        (*observers_)[id] = {event, std::move(handler)};
        std::weak_ptr<std::map<int, Observer>> weak = observers_;
        return Subscription([weak, id] {
            if (auto observers = weak.lock())
                observers->erase(id);
        });
    }

    // Calls every observer of `event`, in the order they began observing.
    void post(SystemEvent event) {
        std::vector<std::function<void()>> handlers;
        for (const auto& [id, observer] : *observers_) {
            if (observer.event == event)
                handlers.push_back(observer.handler);
        }
        for (const auto& handler : handlers)
            handler();
    }

    int observerCount() const { return static_cast<int>(observers_->size()); }

    std::optional<LoginSessionState> loginSessionState() const override { return sessionState; }
    std::optional<LoginSessionState> sessionState;

private:
    struct Observer {
        SystemEvent event;
        std::function<void()> handler;
    };
    std::shared_ptr<std::map<int, Observer>> observers_ =
        std::make_shared<std::map<int, Observer>>();
    int nextId_ = 0;
};

}  // namespace korvane::platform
