#pragma once

// LoopbackHttpServer: a real HTTP server (cpp-httplib) on 127.0.0.1 with a free port, serving on
// its own thread, for tests of code that talks HTTP. Handlers that must hang (slow servers) wait on
// waitForRelease(), which teardown releases, so no test waits out a slow handler. Test code only.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/testing/event_deadline.h"

namespace korvane::testing {

class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        // Without it, a response written in two parts waits out the client's delayed ACK.
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the server loop runs, so wait for it before anything can stop.
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackHttpServer() {
        release();
        server_.stop();
        thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    void release() {
        std::lock_guard guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Waits until release() or until `limit` (the event deadline unless said) passes; true when
    // released.
    bool waitForRelease(std::chrono::milliseconds limit = kEventDeadline) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return released_; });
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
};

}  // namespace korvane::testing
