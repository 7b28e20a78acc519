#pragma once

// Observable<T>: a value that services publish and view models subscribe to. subscribe() returns a
// Subscription token; the callback stops when the token is destroyed or reset. Not thread-safe: an
// observable belongs to one thread (normally the main queue), and callbacks run on that thread
// inside set(). A callback may drop its own or other subscriptions, subscribe new ones or set the
// value again while it runs. Once it has seen as many subscribers, publishing allocates nothing.

#include <cstddef>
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

namespace internal {

// The subscribers of one Observable, kept apart from the type of its value so that their
// bookkeeping (the map of callbacks, the rounds, the tokens) is compiled once, here and in
// observable.cpp, instead of once for every value type in every file that holds an observable.
// Each callback is held as an opaque pointer and called through the observable's own `Invoke`.
class ObservableSubscribers {
public:
    // Calls `callback` (the observable's Callback) with `value` (its value).
    using Invoke = void (*)(void* callback, const void* value);

    ObservableSubscribers();
    ObservableSubscribers(const ObservableSubscribers&) = delete;
    ObservableSubscribers& operator=(const ObservableSubscribers&) = delete;
    ~ObservableSubscribers();

    // Adds a callback and gives its id.
    std::size_t add(std::shared_ptr<void> callback);
    // The token that removes the callback of `id`; harmless once the subscribers are gone.
    Subscription tokenFor(std::size_t id) const;
    // Calls each subscribed callback with `value`, as Observable::set describes.
    void publish(const void* value, Invoke invoke);
    std::size_t count() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace internal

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
        auto held = std::make_shared<Callback>(std::move(callback));
        const auto id = subscribers_.add(held);
        if (callNow)
            (*held)(value_);
        return subscribers_.tokenFor(id);
    }

    std::size_t subscriberCount() const { return subscribers_.count(); }

private:
    static void invoke(void* callback, const void* value) {
        (*static_cast<Callback*>(callback))(*static_cast<const T*>(value));
    }

    // A callback removed during a round is not called again, and one added during it waits for
    // the next round; a set() from inside a callback reaches every subscriber at once, and the
    // round it interrupted then goes on.
    void publish() { subscribers_.publish(&value_, &Observable::invoke); }

    T value_{};
    internal::ObservableSubscribers subscribers_;
};

}  // namespace korvane
