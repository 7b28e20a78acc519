#pragma once

// HubTestServer: a real HTTP server on 127.0.0.1 (cpp-httplib) for the hub tests, on its own
// threads, recording the requests it saw. Test code only.

#include <httplib.h>

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace korvane::speech::testing {

struct SeenRequest {
    std::string path;
    std::string authorization;  // empty when absent
    std::string range;
    std::string ifRange;
    bool hasAuthorization = false;
};

class HubTestServer {
public:
    HubTestServer() {
        server_.set_tcp_nodelay(true);
        // Recorded before routing, so a request is on the list before its answer goes out.
        server_.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                SeenRequest seen;
                seen.path = request.path;
                seen.hasAuthorization = request.has_header("Authorization");
                seen.authorization = request.get_header_value("Authorization");
                seen.range = request.get_header_value("Range");
                seen.ifRange = request.get_header_value("If-Range");
                std::lock_guard guard(mutex_);
                seen_.push_back(std::move(seen));
                return httplib::Server::HandlerResponse::Unhandled;
            });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~HubTestServer() {
        server_.stop();
        thread_.join();
    }
    HubTestServer(const HubTestServer&) = delete;
    HubTestServer& operator=(const HubTestServer&) = delete;

    httplib::Server& server() { return server_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(std::string_view path) const { return base() + std::string(path); }
    int port() const { return port_; }

    std::vector<SeenRequest> seen() {
        std::lock_guard guard(mutex_);
        return seen_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

}  // namespace korvane::speech::testing
