#pragma once

// PulseConnection: one connection to the PulseAudio server (or PipeWire's PulseAudio service)
// with a thread of its own, the threaded main loop that runs every callback of the connection.
// Each audio adapter keeps one, so a microphone's audio work never waits behind another's. The
// thread starts with the first call (the first Lock), so an adapter the program never uses costs
// none.
//
// Every PulseAudio call is made under the loop's lock (Lock); callbacks already hold it. Waits are
// bounded, so a server that hangs turns into an error instead of a hang. The server is never
// started on demand: when none runs, connect() fails with the library's error. Linux adapter code
// only. The library's types are declared, not included: PulseAudio's headers bring
// <sys/param.h>'s macros (MIN, MAX, isset, ...), which would rename the code of any file that
// includes an adapter's header.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/result.h"

struct pa_context;
struct pa_operation;
struct pa_threaded_mainloop;

namespace korvane::platform {

class PulseConnection {
public:
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // `threadName` names the loop's thread (at most 15 characters are kept).
    PulseConnection(std::string clientName, const std::string& threadName);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

    // Lock held. Connects unless a ready connection exists; a connection the server dropped is
    // replaced by a new one.
    Result<void> connect();
    // Lock held. The context, null before the first connect().
    pa_context* context() const { return context_; }

    // Lock held, never on the loop thread. Waits until `done()` holds or `timeout` passes;
    // answers done().
    bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kTimeout);
    // Lock held. Runs an introspection operation to its end; false when it could not be started
    // or took too long (it is then cancelled).
    bool await(pa_operation* operation);
    // From callbacks: wakes waitUntil() to look again.
    void signal();

    // Lock held. The library's last error code (PA_ERR_*), and as the project's error value.
    int lastError() const;
    Error error() const;

    // Called on the loop thread, lock held: the server dropped a connection that was ready.
    void setOnConnectionLost(std::function<void()> handler);
    // Called on the loop thread, lock held: events of the kinds in `mask` (pa_subscription_mask_t
    // bits), on every connection from now on; `type` is the event's pa_subscription_event_type_t.
    using EventHandler = std::function<void(int type, std::uint32_t index)>;
    void setOnEvent(int mask, EventHandler handler);

private:
    static void onContextState(pa_context* context, void* self);
    static void onSubscription(pa_context* context, int type, std::uint32_t index, void* self);
    void dropContext();
    // Starts the loop's thread unless it runs.
    void startLoop();

    std::string clientName_;
    pa_threaded_mainloop* loop_ = nullptr;
    std::once_flag startOnce_;
    std::atomic<bool> started_{false};
    pa_context* context_ = nullptr;
    bool wasReady_ = false;
    std::function<void()> onConnectionLost_;
    int eventMask_ = 0;  // PA_SUBSCRIPTION_MASK_NULL
    EventHandler onEvent_;
};

}  // namespace korvane::platform
