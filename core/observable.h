#pragma once

// Observable<T>: a value that services publish and view models subscribe to. subscribe() returns a
// Subscription token; the callback stops when the token is destroyed or reset. Not thread-safe: an
// observable belongs to one thread (normally the main queue), and callbacks run on that thread
// inside set(). A callback may drop its own or other subscriptions, subscribe new ones or set the
// value again while it runs. Once it has seen as many subscribers, publishing allocates nothing.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace korvane {

// Holds a subscription alive; destroying or resetting it unsubscribes.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, {}))
            cancel();
    }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class T>
class Observable {
public:
    using Callback = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& get() const { return value_; }

    // Stores the value and tells every subscriber, unless it equals the current one (for types
    // that can be compared), so that redundant writes cause no work downstream.
    void set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == value_)
                return;
        }
        value_ = std::move(value);
        publish();
    }

    // Stores the value and tells every subscriber even when it equals the current one, for values
    // whose every assignment is an event (a settings assignment is announced and stored each time).
    void assign(T value) {
        value_ = std::move(value);
        publish();
    }

    // Changes the value in place with `change(T&)` and tells every subscriber, for values too
    // large to copy for every change (the list of saved sessions).
    template <class Change>
    void update(Change&& change) {
        std::forward<Change>(change)(value_);
        publish();
    }

    // Calls `callback` with every later value. With `callNow`, also once at once with the current
    // one.
    Subscription subscribe(Callback callback, bool callNow = false) {
        const auto id = state_->nextId++;
        state_->callbacks.emplace(id, std::make_shared<Callback>(std::move(callback)));
        if (callNow)
            (*state_->callbacks.at(id))(value_);
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock())
                state->callbacks.erase(id);
        });
    }

    std::size_t subscriberCount() const { return state_->callbacks.size(); }

private:
    using Entry = std::pair<std::size_t, std::shared_ptr<Callback>>;

    struct State {
        std::map<std::size_t, std::shared_ptr<Callback>> callbacks;
        std::size_t nextId = 0;
        // The subscribers of the round being published, kept between rounds so that a publish
        // allocates nothing once it has seen as many subscribers; empty between rounds.
        std::vector<Entry> round;
        bool publishing = false;
    };

    // Calls each entry still subscribed; a callback removed during the round is not called again,
    // and one added during it waits for the next round.
    void call(const std::vector<Entry>& entries) {
        for (const auto& [id, callback] : entries) {
            if (state_->callbacks.count(id))
                (*callback)(value_);
        }
    }

    void publish() {
        State& state = *state_;
        if (state.publishing) {
            // A set() from inside a callback: the outer round still walks `round`, so this one
            // walks a copy of its own.
            std::vector<Entry> nested(state.callbacks.begin(), state.callbacks.end());
            call(nested);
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
        call(state.round);
    }

    T value_{};
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace korvane
