// The end of the process's network work, in a process of its own (the door closes for good): the
// transfers inside are cancelled and waited for, and none goes out after. (A request held at the
// door as the program quits: app/process/process_setup_test.cpp.) A child that finds a fault says
// which on standard error and exits with 1.

#include "core/http/http_transfers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/http/http_client.h"
#include "core/testing/event_deadline.h"
#include "core/testing/loopback_http_server.h"

namespace korvane {
namespace {

void expect(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "not so: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// A flag one thread raises and another waits for, at most the event deadline.
class Signal {
public:
    void raise() {
        std::lock_guard guard(mutex_);
        raised_ = true;
        changed_.notify_all();
    }
    bool wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, testing::kEventDeadline, [this] { return raised_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
};

std::string outcome(const Result<HttpResponse>& result) {
    return result ? "answered " + std::to_string(result->status) : result.error().code;
}

// A request waits for the server's answer, which the server holds back until the test ends.
void endWhileARequestWaitsForItsAnswer() {
    testing::LoopbackHttpServer server;
    Signal asked;
    std::atomic<int> requests{0};
    server.server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        asked.raise();
        server.waitForRelease();
        response.set_content("late", "text/plain");
    });
    HttpRequest request;
    request.url = server.url("/slow");
    const HttpClient client("test.transfers");
    std::optional<Result<HttpResponse>> result;
    std::thread requesting([&] { result = client.perform(request); });
    expect(asked.wait(), "the request reached the server");

    expect(HttpTransfers::endAll(testing::kEventDeadline),
           "the transfers ended while the server still held its answer");
    requesting.join();
    expect(result && outcome(*result) == "cancelled",
           "the request was cancelled, not " + (result ? outcome(*result) : "unfinished"));

    // None goes out once they have ended.
    const auto later = client.perform(request);
    expect(outcome(later) == "cancelled", "a later request is cancelled, not " + outcome(later));
    server.release();
    expect(requests == 1, "the server was asked once");
}

TEST(HttpTransfersDeathTest, EndingThemCancelsTheRequestsRunningAndWaitsForThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            endWhileARequestWaitsForItsAnswer();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korvane
