#pragma once

// PulseConnection: one connection to the PulseAudio server (or PipeWire's PulseAudio service)
// with a thread of its own, the threaded main loop that runs every callback of the connection.
// Each audio adapter keeps one, so a microphone's audio work never waits behind another's. The
// thread starts with the first call (the first Lock), so an adapter the program never uses costs
// none. An adapter that only answers queries (it subscribes to nothing) may have its connection
// stop when unused: the context and the thread then end as the last Use or Lock goes, and the
// next call starts them again.
//
// Every PulseAudio call is made under the loop's lock (Lock); callbacks already hold it. Waits are
// bounded, so a server that hangs turns into an error instead of a hang. The server is never
// started on demand: when none runs, connect() fails with the library's error. Linux adapter code
// only. The library's types are declared, not included: PulseAudio's headers bring
// <sys/param.h>'s macros (MIN, MAX, isset, ...), which would rename the code of any file that
// includes an adapter's header.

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

    enum class WhenUnused { keepsRunning, stops };

    // `threadName` names the loop's thread (at most 15 characters are kept).
    PulseConnection(std::string clientName, std::string threadName,
                    WhenUnused whenUnused = WhenUnused::keepsRunning);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Keeps a connection that stops when unused running from its first call until the Use
    // goes, so that a run of queries shares one context. Starts nothing by itself. Never on the
    // loop thread.
    class Use {
    public:
        explicit Use(PulseConnection& connection);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        PulseConnection& connection_;
    };

    // The loop's lock, a Use for as long as it is held. Never on the loop thread.
    class Lock {
    public:
        explicit Lock(PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        Use use_;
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
    // Under lifeMutex_. Starts the loop's thread unless it runs; ends the context and the thread.
    void startLoop();
    void stopLoop();
    void acquire();
    void release();

    std::string clientName_;
    std::string threadName_;
    WhenUnused whenUnused_;
    // Guards the loop's start and stop and the count of Uses; never held while waiting for a
    // callback, and callbacks never take it.
    std::mutex lifeMutex_;
    int uses_ = 0;
    // Null while the loop does not run.
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool wasReady_ = false;
    std::function<void()> onConnectionLost_;
    int eventMask_ = 0;  // PA_SUBSCRIPTION_MASK_NULL
    EventHandler onEvent_;
};

}  // namespace korvane::platform
