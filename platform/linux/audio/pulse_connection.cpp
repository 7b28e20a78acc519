#include "platform/linux/audio/pulse_connection.h"

#include <fmt/core.h>
#include <pulse/pulseaudio.h>

#include <algorithm>

namespace korvane::platform {

PulseConnection::PulseConnection(std::string clientName, std::string threadName,
                                 WhenUnused whenUnused)
    : clientName_(std::move(clientName)),
      threadName_(std::move(threadName)),
      whenUnused_(whenUnused) {
    threadName_.resize(std::min<std::size_t>(threadName_.size(), 15));
}

PulseConnection::~PulseConnection() {
    const std::lock_guard life(lifeMutex_);
    stopLoop();
}

void PulseConnection::startLoop() {
    if (loop_)
        return;
    loop_ = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(loop_, threadName_.c_str());
    pa_threaded_mainloop_start(loop_);
}

void PulseConnection::stopLoop() {
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    dropContext();
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

void PulseConnection::acquire() {
    const std::lock_guard life(lifeMutex_);
    ++uses_;
}

void PulseConnection::release() {
    const std::lock_guard life(lifeMutex_);
    if (--uses_ == 0 && whenUnused_ == WhenUnused::stops)
        stopLoop();
}

PulseConnection::Use::Use(PulseConnection& connection) : connection_(connection) {
    connection_.acquire();
}

PulseConnection::Use::~Use() {
    connection_.release();
}

PulseConnection::Lock::Lock(PulseConnection& connection)
    : use_(connection), loop_([&connection] {
          const std::lock_guard life(connection.lifeMutex_);
          connection.startLoop();
          return connection.loop_;
      }()) {
    pa_threaded_mainloop_lock(loop_);
}

PulseConnection::Lock::~Lock() {
    pa_threaded_mainloop_unlock(loop_);
}

void PulseConnection::dropContext() {
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_set_subscribe_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
    wasReady_ = false;
}

void PulseConnection::onContextState(pa_context* context, void* self) {
    auto* connection = static_cast<PulseConnection*>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        connection->wasReady_ = true;
    } else if (!PA_CONTEXT_IS_GOOD(state) && connection->wasReady_) {
        connection->wasReady_ = false;
        if (connection->onConnectionLost_)
            connection->onConnectionLost_();
    }
    connection->signal();
}

void PulseConnection::onSubscription(pa_context*, int type, std::uint32_t index, void* self) {
    auto* connection = static_cast<PulseConnection*>(self);
    if (connection->onEvent_)
        connection->onEvent_(type, index);
}

Result<void> PulseConnection::connect() {
    if (context_ && pa_context_get_state(context_) == PA_CONTEXT_READY)
        return {};
    dropContext();
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Korvane");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "app.korvane.Korvane");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_),
                                            clientName_.c_str(), properties);
    pa_proplist_free(properties);
    if (!context_)
        return fail("pulse.context", "Could not create a PulseAudio connection");
    pa_context_set_state_callback(context_, &PulseConnection::onContextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Error failure = error();
        dropContext();
        return fail(std::move(failure));
    }
    const bool settled = waitUntil([this] {
        const auto state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    if (!settled || pa_context_get_state(context_) != PA_CONTEXT_READY) {
        Error failure =
            settled ? error() : Error{"pulse.timeout", "The audio server did not answer"};
        dropContext();
        return fail(std::move(failure));
    }
    if (eventMask_ != PA_SUBSCRIPTION_MASK_NULL) {
        pa_context_set_subscribe_callback(
            context_,
            [](pa_context* context, pa_subscription_event_type_t type, std::uint32_t index,
               void* self) { onSubscription(context, type, index, self); },
            this);
        if (pa_operation* operation = pa_context_subscribe(
                context_, static_cast<pa_subscription_mask_t>(eventMask_), nullptr, nullptr))
            pa_operation_unref(operation);
    }
    return {};
}

bool PulseConnection::waitUntil(const std::function<bool()>& done,
                                std::chrono::milliseconds timeout) {
    if (done())
        return true;
    struct Deadline {
        PulseConnection* connection;
        bool passed = false;
    } deadline{this};
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    timeval when;
    pa_timeval_add(pa_gettimeofday(&when),
                   static_cast<pa_usec_t>(
                       std::chrono::duration_cast<std::chrono::microseconds>(timeout).count()));
    pa_time_event* timer = api->time_new(
        api, &when,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* data) {
            auto* reached = static_cast<Deadline*>(data);
            reached->passed = true;
            reached->connection->signal();
        },
        &deadline);
    while (!done() && !deadline.passed)
        pa_threaded_mainloop_wait(loop_);
    api->time_free(timer);
    return done();
}

bool PulseConnection::await(pa_operation* operation) {
    if (!operation)
        return false;
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* self) { static_cast<PulseConnection*>(self)->signal(); },
        this);
    const bool finished = waitUntil(
        [operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    if (!finished)
        pa_operation_cancel(operation);
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_set_state_callback(operation, nullptr, nullptr);
    pa_operation_unref(operation);
    return done;
}

void PulseConnection::signal() {
    pa_threaded_mainloop_signal(loop_, 0);
}

int PulseConnection::lastError() const {
    return context_ ? pa_context_errno(context_) : PA_ERR_CONNECTIONREFUSED;
}

Error PulseConnection::error() const {
    const int code = lastError();
    return Error{fmt::format("pulse.{}", code), pa_strerror(code)};
}

void PulseConnection::setOnConnectionLost(std::function<void()> handler) {
    onConnectionLost_ = std::move(handler);
}

void PulseConnection::setOnEvent(int mask, EventHandler handler) {
    eventMask_ = mask;
    onEvent_ = std::move(handler);
}

}  // namespace korvane::platform
