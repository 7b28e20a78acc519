#include "core/observable.h"

#include <map>
#include <vector>

namespace korvane::internal {

struct ObservableSubscribers::State {
    using Entry = std::pair<std::size_t, std::shared_ptr<void>>;

    std::map<std::size_t, std::shared_ptr<void>> callbacks;
    std::size_t nextId = 0;
    // The subscribers of the round being published, kept between rounds so that a publish
    // allocates nothing once it has seen as many subscribers; empty between rounds.
    std::vector<Entry> round;
    bool publishing = false;

    // Calls each entry still subscribed; a callback removed during the round is not called again,
    // and one added during it waits for the next round.
    void call(const std::vector<Entry>& entries, const void* value, Invoke invoke) {
        for (const auto& [id, callback] : entries) {
            if (callbacks.count(id))
                invoke(callback.get(), value);
        }
    }
};

ObservableSubscribers::ObservableSubscribers() : state_(std::make_shared<State>()) {}

ObservableSubscribers::~ObservableSubscribers() = default;

std::size_t ObservableSubscribers::add(std::shared_ptr<void> callback) {
    const auto id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    return id;
}

Subscription ObservableSubscribers::tokenFor(std::size_t id) const {
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
        if (auto state = weak.lock())
            state->callbacks.erase(id);
    });
}

void ObservableSubscribers::publish(const void* value, Invoke invoke) {
    State& state = *state_;
    if (state.publishing) {
        // A set() from inside a callback: the outer round still walks `round`, so this one
        // walks a copy of its own.
        std::vector<State::Entry> nested(state.callbacks.begin(), state.callbacks.end());
        state.call(nested, value, invoke);
        return;
    }
    state.publishing = true;
    state.round.assign(state.callbacks.begin(), state.callbacks.end());
    struct EndOfRound {
        State& state;
        // Drops the round's references, so that a callback unsubscribed during it is freed
        // now; the capacity stays for the next round.
        ~EndOfRound() {
            state.round.clear();
            state.publishing = false;
        }
    } endOfRound{state};
    state.call(state.round, value, invoke);
}

std::size_t ObservableSubscribers::count() const {
    return state_->callbacks.size();
}

}  // namespace korvane::internal
