#include "core/http/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include "core/logger.h"
#include "core/testing/ctype_locale.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/loopback_listener.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// How long cancellation tests let a request sit on a silent connection before cancelling it;
// longer than libcurl's own short timers, so only a prompt wake-up passes.
constexpr auto kSettle = 300ms;
// How long a silent server holds a request unless the test ends first: far longer than any wait
// of a test, so a request that returns before the test ends did not wait for the server.
constexpr auto kHeld = std::chrono::milliseconds(std::chrono::minutes(2));
// The most a test waits for what it expects to come, on a machine as loaded as may be.
constexpr auto kEventLimit = std::chrono::milliseconds(std::chrono::minutes(1));

using LoopbackServer = testing::LoopbackHttpServer;

// A port on loopback that refuses connections: bound, never listening, held until destroyed.
class ClosedPort {
public:
    ClosedPort() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(socket_); }
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

// An executor the test thread drains, waiting (not sleeping) for work posted from other threads.
class WaitingExecutor final : public Executor {
public:
    void post(std::function<void()> task) override {
        std::lock_guard guard(mutex_);
        tasks_.push_back(std::move(task));
        posted_.notify_all();
    }
    bool runOne(std::chrono::milliseconds limit) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_for(lock, limit, [this] { return !tasks_.empty(); }))
                return false;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

std::string text(std::span<const std::byte> chunk) {
    return {reinterpret_cast<const char*>(chunk.data()), chunk.size()};
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMinimumLogLevel(LogLevel::Debug);
    }
    void TearDown() override {
        setMinimumLogLevel(LogLevel::Info);
    }

    HttpRequest get(std::string_view path) const {
        HttpRequest request;
        request.url = server_.url(path);
        return request;
    }

    LoopbackServer server_;
    HttpClient client_{"test.http"};
    testing::LogCapture logs_;
};

TEST_F(HttpClientTest, GetSendsTheCallersHeadersAndReadsRepeatedResponseHeaders) {
    server_.server().Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
        std::string seen;
        for (const auto& name : {"X-First", "X-Second", "X-Absent", "If-Range"}) {
            seen += std::string(name) + "=" +
                    (request.has_header(name) ? request.get_header_value(name) : "<none>") + "\n";
        }
        response.set_header("X-Multi", "one");
        response.set_header("X-Multi", "two");
        response.set_content(seen, "text/plain");
    });
    auto request = get("/echo");
    request.headers = {{"X-First", "1"}, {"X-Second", "two words"}, {"If-Range", "\"etag-1\""}};

    const auto response = client_.perform(request);

    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body,
              "X-First=1\nX-Second=two words\nX-Absent=<none>\nIf-Range=\"etag-1\"\n");
    EXPECT_EQ(response->headers.value("content-type"), "text/plain");
    EXPECT_EQ(response->headers.values("x-multi"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(response->finalUrl, request.url);
}

TEST_F(HttpClientTest, EachMethodReachesTheServerWithItsBody) {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(
            request.method + ":" + request.body + ":" + request.get_header_value("Content-Type"),
            "text/plain");
    };
    server_.server().Get("/m", echo).Post("/m", echo).Put("/m", echo).Delete("/m", echo);
    struct Case {
        HttpMethod method;
        std::string body;
        std::string expected;
    } cases[] = {
        {HttpMethod::Get, "", "GET::"},
        {HttpMethod::Post, R"({"a":1})", R"(POST:{"a":1}:application/json)"},
        {HttpMethod::Post, "", "POST::application/json"},
        {HttpMethod::Put, "new text", "PUT:new text:application/json"},
        {HttpMethod::Delete, "", "DELETE::"},
        {HttpMethod::Head, "", ""},
    };
    for (const auto& c : cases) {
        auto request = get("/m");
        request.method = c.method;
        request.body = c.body;
        if (c.method == HttpMethod::Post || c.method == HttpMethod::Put) {
            request.headers.add("Content-Type", "application/json");
        }
        const auto response = client_.perform(request);
        ASSERT_TRUE(response.ok()) << httpMethodName(c.method) << ": " << response.error().message;
        EXPECT_EQ(response->status, 200) << httpMethodName(c.method);
        EXPECT_EQ(response->body, c.expected);
    }
}

TEST_F(HttpClientTest, ByteRangesAreAnsweredWithTheRightSlice) {
    std::string file;
    for (int i = 0; i < 100; ++i)
        file += static_cast<char>('a' + i % 26);
    server_.server().Get("/file", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(file, "application/octet-stream");
    });
    struct Case {
        std::uint64_t first;
        std::optional<std::uint64_t> last;
        std::string contentRange;
    } cases[] = {{10, 19, "bytes 10-19/100"},
                 {90, std::nullopt, "bytes 90-99/100"},
                 {0, 0, "bytes 0-0/100"}};
    for (const auto& c : cases) {
        auto request = get("/file");
        request.setByteRange(c.first, c.last);
        const auto response = client_.perform(request);
        ASSERT_TRUE(response.ok()) << response.error().message;
        EXPECT_EQ(response->status, 206);
        EXPECT_EQ(response->headers.value("Content-Range"), c.contentRange);
        const auto end = c.last ? *c.last + 1 : file.size();
        EXPECT_EQ(response->body, file.substr(c.first, end - c.first));
    }
}

TEST_F(HttpClientTest, StreamedBodyArrivesChunkByChunkAfterTheHead) {
    // The server sends each chunk only after the client has taken the one before: a client that
    // buffered the body would stall here.
    std::mutex mutex;
    std::condition_variable taken;
    int chunksTaken = 0;
    server_.server().Get("/stream", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Stream", "yes");
        response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            for (int i = 0; i < 5; ++i) {
                const auto piece = "chunk" + std::to_string(i) + ";";
                if (!sink.write(piece.data(), piece.size()))
                    return false;
                std::unique_lock lock(mutex);
                if (!taken.wait_for(lock, korvane::testing::kEventDeadline,
                                    [&] { return chunksTaken > i; }))
                    return false;
            }
            sink.done();
            return true;
        });
    });
    std::vector<std::string> events;
    auto request = get("/stream");
    request.onResponse = [&](const HttpResponse& head) {
        events.push_back("head " + std::to_string(head.status) + " " +
                         head.headers.value("x-stream").value_or("?") + " " +
                         std::to_string(head.body.size()));
    };
    request.onData = [&](std::span<const std::byte> chunk) {
        events.push_back(text(chunk));
        std::lock_guard guard(mutex);
        ++chunksTaken;
        taken.notify_all();
        return true;
    };

    const auto response = client_.perform(request);

    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(response->body.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"head 200 yes 0", "chunk0;", "chunk1;", "chunk2;",
                                                "chunk3;", "chunk4;"}));
}

TEST_F(HttpClientTest, ReturningFalseFromOnDataStopsTheTransfer) {
    constexpr int chunkCount = 1000;
    std::atomic<int> chunksWritten{0};
    server_.server().Get("/big", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [&](size_t, httplib::DataSink& sink) {
                                                  const std::string piece(1024, 'x');
                                                  for (int i = 0; i < chunkCount; ++i) {
                                                      if (!sink.write(piece.data(), piece.size()))
                                                          return false;
                                                      ++chunksWritten;
                                                  }
                                                  sink.done();
                                                  return true;
                                              });
    });
    std::size_t received = 0;
    int calls = 0;
    auto request = get("/big");
    request.onData = [&](std::span<const std::byte> chunk) {
        received += chunk.size();
        return ++calls < 2;
    };

    const auto response = client_.perform(request);

    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.error().code, "stopped");
    EXPECT_EQ(calls, 2);
    EXPECT_LT(received, std::size_t{chunkCount} * 1024);
}

TEST_F(HttpClientTest, TotalTimeoutEndsAHangingRequest) {
    // The server answers only when the test ends: a request that waited for it never returns
    // before then.
    std::atomic<bool> answered{false};
    server_.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server_.waitForRelease(kHeld);
        answered = true;
        response.set_content("late", "text/plain");
    });
    auto request = get("/slow");
    request.totalTimeout = 200ms;

    const auto started = SteadyClock::now();
    const auto response = client_.perform(request);
    const auto elapsed = SteadyClock::now() - started;

    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.error().code, "timeout");
    EXPECT_NE(response.error().message.find(server_.url("")), std::string::npos)
        << response.error().message;
    EXPECT_GE(elapsed, 200ms);
    EXPECT_FALSE(answered) << "the request waited for the server";
}

TEST_F(HttpClientTest, IdleTimeoutEndsOnlyATransferThatStopsDelivering) {
    // A body that keeps trickling for longer than the idle limit is not cut off; one that falls
    // silent is, one idle limit after its last byte. A server that never answers is cut off too.
    // The silent servers answer only when the test ends.
    std::atomic<bool> stalledAnswered{false};
    std::atomic<bool> silentAnswered{false};
    server_.server().Get("/trickle", [&](const httplib::Request& request,
                                         httplib::Response& response) {
        const bool stall = request.has_param("stall");
        response.set_chunked_content_provider("text/plain", [&, stall](size_t,
                                                                       httplib::DataSink& sink) {
            for (int i = 0; i < 8; ++i) {
                if (!sink.write("x", 1))
                    return false;
                std::this_thread::sleep_for(250ms);
            }
            if (stall) {
                server_.waitForRelease(kHeld);
                stalledAnswered = true;
            }
            sink.done();
            return true;
        });
    });
    auto request = get("/trickle");
    request.idleTimeout = 1s;
    std::string body;
    request.onData = [&](std::span<const std::byte> chunk) {
        body += text(chunk);
        return true;
    };
    const auto whole = client_.perform(request);
    ASSERT_TRUE(whole.ok()) << whole.error().message;
    EXPECT_EQ(body, "xxxxxxxx");

    body.clear();
    request.url = server_.url("/trickle?stall=1");
    const auto started = SteadyClock::now();
    const auto stalled = client_.perform(request);
    const auto elapsed = SteadyClock::now() - started;
    ASSERT_FALSE(stalled.ok());
    EXPECT_EQ(stalled.error().code, "timeout");
    EXPECT_EQ(body, "xxxxxxxx");
    // The last byte leaves at 1.75 s; the limit runs out one second later.
    EXPECT_GE(elapsed, 2700ms);
    EXPECT_FALSE(stalledAnswered) << "the transfer waited for the stalled server";

    server_.server().Get("/silent", [&](const httplib::Request&, httplib::Response& response) {
        server_.waitForRelease(kHeld);
        silentAnswered = true;
        response.set_content("late", "text/plain");
    });
    request.url = server_.url("/silent");
    request.idleTimeout = 300ms;
    const auto silent = client_.perform(request);
    ASSERT_FALSE(silent.ok());
    EXPECT_EQ(silent.error().code, "timeout");
    EXPECT_FALSE(silentAnswered) << "the request waited for the silent server";
}

TEST_F(HttpClientTest, CancellingFromAnotherThreadStopsAStreamingResponsePromptly) {
    std::atomic<int> requestsSeen{0};
    std::atomic<bool> answered{false};
    server_.server().Get("/trickle", [&](const httplib::Request&, httplib::Response& response) {
        ++requestsSeen;
        response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            // One chunk, then silence until the test ends: the client is left waiting on the
            // network.
            if (!sink.write("first", 5))
                return false;
            server_.waitForRelease(kHeld);
            answered = true;
            sink.done();
            return true;
        });
    });

    CancellationSource source;
    std::mutex mutex;
    std::condition_variable firstChunk;
    bool gotChunk = false;
    auto request = get("/trickle");
    request.onData = [&](std::span<const std::byte>) {
        std::lock_guard guard(mutex);
        gotChunk = true;
        firstChunk.notify_all();
        return true;
    };
    std::thread canceller([&] {
        std::unique_lock lock(mutex);
        firstChunk.wait_for(lock, kEventLimit, [&] { return gotChunk; });
        lock.unlock();
        // Cancel only once the client has gone back to waiting on the silent connection, where
        // nothing but the cancellation itself can wake it.
        std::this_thread::sleep_for(kSettle);
        source.cancel();
    });

    const auto response = client_.perform(request, source.token());
    // The server holds the rest until the test ends: only the cancel can have ended the wait.
    EXPECT_FALSE(answered) << "the cancelled request waited for the server";
    canceller.join();

    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.error().code, "cancelled");
    EXPECT_TRUE(gotChunk);

    // A token cancelled beforehand sends nothing at all.
    const auto again = client_.perform(request, source.token());
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().code, "cancelled");
    EXPECT_EQ(requestsSeen.load(), 1);
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimitAndReportTheFinalUrl) {
    server_.server().Get(
        R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            response.set_redirect(left == 0 ? "/final" : "/hop/" + std::to_string(left - 1));
            response.set_content("redirect body", "text/plain");
        });
    server_.server().Get("/final", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("final", "text/plain");
    });
    struct Case {
        const char* path;
        bool follow;
        int status;
        const char* finalPath;
        const char* body;
        const char* errorCode;
    } cases[] = {
        {"/hop/3", true, 200, "/final", "final", nullptr},
        {"/hop/3", false, 302, "/hop/3", "redirect body", nullptr},
        {"/hop/9", true, 200, "/final", "final", nullptr},  // ten hops: the limit
        {"/hop/10", true, 0, nullptr, nullptr, "redirect"},
    };
    for (const auto& c : cases) {
        auto request = get(c.path);
        request.followRedirects = c.follow;
        const auto response = client_.perform(request);
        if (c.errorCode) {
            ASSERT_FALSE(response.ok()) << c.path;
            EXPECT_EQ(response.error().code, c.errorCode);
            continue;
        }
        ASSERT_TRUE(response.ok()) << c.path << ": " << response.error().message;
        EXPECT_EQ(response->status, c.status) << c.path;
        EXPECT_EQ(response->finalUrl, server_.url(c.finalPath));
        EXPECT_EQ(response->body, c.body);
        // Only the final response's headers remain.
        EXPECT_EQ(response->headers.contains("Location"), !c.follow) << c.path;
    }
    auto notFollowed = get("/hop/3");
    notFollowed.followRedirects = false;
    EXPECT_EQ(client_.perform(notFollowed)->headers.value("Location"), "/hop/2");
}

TEST_F(HttpClientTest, FailuresComeBackAsTypedErrors) {
    server_.server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("ok", "text/plain");
    });
    ClosedPort closed;
    const auto closedUrl = "http://127.0.0.1:" + std::to_string(closed.port());
    struct Case {
        std::string url;
        HttpHeaders headers;
        HttpMethod method;
        std::string body;
        const char* code;
        std::string inMessage;
    } cases[] = {
        {closedUrl + "/x", {}, HttpMethod::Get, "", "connection", closedUrl},
        {"https://127.0.0.1:" + std::to_string(server_.port()) + "/ok",
         {},
         HttpMethod::Get,
         "",
         "tls",
         "https://127.0.0.1:" + std::to_string(server_.port())},
        {"ftp://127.0.0.1/file", {}, HttpMethod::Get, "", "invalid-url", ""},
        {"file:///etc/passwd", {}, HttpMethod::Get, "", "invalid-url", ""},
        {"127.0.0.1/ok", {}, HttpMethod::Get, "", "invalid-url", ""},
        {"not a url", {}, HttpMethod::Get, "", "invalid-url", ""},
        {server_.url("/ok"),
         {{"X-Note", "a\r\nX-Injected: 1"}},
         HttpMethod::Get,
         "",
         "invalid-request",
         ""},
        {server_.url("/ok"), {{"Bad Name", "1"}}, HttpMethod::Get, "", "invalid-request", ""},
        {server_.url("/ok"), {}, HttpMethod::Get, "body", "invalid-request", "GET"},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.headers = c.headers;
        request.method = c.method;
        request.body = c.body;
        const auto response = client_.perform(request);
        ASSERT_FALSE(response.ok()) << c.url;
        EXPECT_EQ(response.error().code, c.code) << c.url << ": " << response.error().message;
        EXPECT_NE(response.error().message.find(c.inMessage), std::string::npos)
            << response.error().message;
    }
}

TEST_F(HttpClientTest, ARequestForPublicAddressesOnlyConnectsToNoAddressOfThisComputer) {
    // A service of this computer: it counts every connection made to it.
    testing::LoopbackListener listener;
    // The program runs under the user's locale, where libcurl maps names that are not ASCII.
    testing::CtypeLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.set());
    const std::string port = std::to_string(listener.port());
    const std::string urls[] = {
        "http://127.0.0.1:" + port + "/admin",
        // Names the library resolves to loopback itself.
        "http://localhost:" + port + "/admin",
        "http://printer.localhost:" + port + "/admin",
        "http://127.1:" + port + "/admin",
        "https://127.0.0.1:" + port + "/",
        // Spellings the library's IDNA step maps to 127.0.0.1 before it resolves them.
        "https://１２７.０.０.１:" + port + "/",
        "https://①②⑦.0.0.1:" + port + "/",
        "https://127.0。0。1:" + port + "/",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        HttpRequest request;
        request.url = url;
        request.publicAddressesOnly = true;
        const int before = listener.connections();
        const auto refused = client_.perform(request);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().code, "refused") << refused.error().message;
        EXPECT_EQ(refused.error().message.find("/admin"), std::string::npos);
        EXPECT_EQ(listener.connections(), before) << "connected to this computer";

        // The same request that may go anywhere reaches the listener, which closes it unanswered.
        request.publicAddressesOnly = false;
        EXPECT_FALSE(client_.perform(request).ok());
        EXPECT_EQ(listener.connections(), before + 1);
    }
}

TEST_F(HttpClientTest, ProxyCredentialsNeverAppearInErrorsOrLogs) {
    std::string proxyAuthorization, proxiedHost;
    server_.server().Get(".*via-proxy",
                         [&](const httplib::Request& request, httplib::Response& response) {
                             proxyAuthorization = request.get_header_value("Proxy-Authorization");
                             proxiedHost = request.get_header_value("Host");
                             response.set_content("proxied", "text/plain");
                         });
    ClosedPort closed;
    const auto closedProxy = "http://127.0.0.1:" + std::to_string(closed.port());
    struct Case {
        std::string proxy;
        const char* code;  // null: the request goes through
        std::string inMessage;
    } cases[] = {
        {"http://alice:s3cret@127.0.0.1:" + std::to_string(closed.port()), "connection",
         closedProxy},
        {"alice:s3cret@127.0.0.1:" + std::to_string(closed.port()), "connection", closedProxy},
        {"http://alice:s3cret@bad host:1", "invalid-url", ""},
        {"gopher://alice:s3cret@127.0.0.1:70", "invalid-url", ""},
        {"http://alice:s3cret@127.0.0.1:" + std::to_string(server_.port()), nullptr, ""},
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = "http://example.test/via-proxy?key=k123";
        request.proxy = c.proxy;
        const auto response = client_.perform(request);
        if (c.code) {
            ASSERT_FALSE(response.ok()) << c.proxy;
            EXPECT_EQ(response.error().code, c.code);
            EXPECT_NE(response.error().message.find(c.inMessage), std::string::npos)
                << response.error().message;
            for (const char* secret : {"alice", "s3cret", "k123"}) {
                EXPECT_EQ(response.error().message.find(secret), std::string::npos)
                    << response.error().message;
            }
        } else {
            ASSERT_TRUE(response.ok()) << response.error().message;
            EXPECT_EQ(response->body, "proxied");
            EXPECT_EQ(proxyAuthorization, "Basic YWxpY2U6czNjcmV0");  // alice:s3cret
            EXPECT_EQ(proxiedHost, "example.test");
        }
    }
    const auto lines = logs_.messages();
    EXPECT_GE(lines.size(), std::size(cases));
    for (const auto& line : lines) {
        for (const char* secret : {"alice", "s3cret", "k123"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(HttpClientTest, ProxiesFromTheEnvironmentAreNotApplied) {
    server_.server().Get("/direct", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("direct", "text/plain");
    });
    ClosedPort closed;
    const auto deadProxy = "http://127.0.0.1:" + std::to_string(closed.port());
    const char* names[] = {"http_proxy", "https_proxy", "ALL_PROXY", "all_proxy"};
    for (const char* name : names)
        setenv(name, deadProxy.c_str(), 1);

    const auto response = client_.perform(get("/direct"));

    for (const char* name : names)
        unsetenv(name);
    ASSERT_TRUE(response.ok()) << response.error().message;
    EXPECT_EQ(response->body, "direct");
}

TEST_F(HttpClientTest, PerformAsyncReportsOnTheCallbackQueue) {
    server_.server().Get("/async", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("async", "text/plain");
    });
    WaitingExecutor mainQueue;
    std::optional<Result<HttpResponse>> result;
    std::thread::id callbackThread;

    client_.performAsync(get("/async"), {}, mainQueue, [&](Result<HttpResponse> value) {
        callbackThread = std::this_thread::get_id();
        result = std::move(value);
    });

    ASSERT_TRUE(mainQueue.runOne(kEventLimit));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    ASSERT_TRUE(result && result->ok());
    EXPECT_EQ((*result)->body, "async");
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsItsRequestsAndStillReports) {
    std::atomic<int> answered{0};
    std::mutex mutex;
    std::condition_variable arrived;
    bool requestArrived = false;
    server_.server().Get("/hang", [&](const httplib::Request&, httplib::Response& response) {
        {
            std::lock_guard guard(mutex);
            requestArrived = true;
            arrived.notify_all();
        }
        server_.waitForRelease(kHeld);
        ++answered;
        response.set_content("late", "text/plain");
    });
    WaitingExecutor mainQueue;
    std::vector<std::string> codes;
    auto client = std::make_unique<HttpClient>("test.http.hang");
    for (int i = 0; i < 2; ++i) {
        client->performAsync(get("/hang"), {}, mainQueue, [&](Result<HttpResponse> value) {
            codes.push_back(value.ok() ? "ok" : value.error().code);
        });
    }
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(arrived.wait_for(lock, kEventLimit, [&] { return requestArrived; }));
    }
    std::this_thread::sleep_for(kSettle);  // the worker is now waiting on the network

    client.reset();
    EXPECT_EQ(answered.load(), 0) << "destroying the client waited for the server";

    while (mainQueue.runOne(0ms)) {
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"cancelled", "cancelled"}));
}

}  // namespace
}  // namespace korvane
