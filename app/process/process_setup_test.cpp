#include "app/process/process_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <optional>

#include "core/http/http_client.h"
#include "core/http/curl_library.h"
#include "core/http/http_transfers.h"
#include "core/http/url.h"
#include "core/logger.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/event_deadline.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/loopback_listener.h"

namespace korvane::app {
namespace {

TEST(ProcessSetupTest, OffscreenOnlyWithoutAnyDisplayOrChosenPlatform) {
    struct Case {
        std::map<std::string, std::string> environment;
        bool offscreen;
    };
    const Case cases[] = {
        {{}, true},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, true},
        {{{"DISPLAY", ":0"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        {{{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", "minimal"}}, false},
    };
    for (const auto& testCase : cases) {
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = testCase.environment.find(name);
            return found == testCase.environment.end() ? nullptr : found->second.c_str();
        };
        std::string described;
        for (const auto& [name, value] : testCase.environment)
            described += name + "=" + value + " ";
        EXPECT_EQ(needsOffscreenPlatform(lookup), testCase.offscreen) << described;
    }
}

// The worker of a queue that lives on to the process's end, as the program's queues do, makes the
// process's first web request: the HTTP library sets up its TLS library on that thread, which
// registers the TLS library's exit handler. Then the process exits. An exit handler registered
// before (so run after the TLS library's) holds the exit open while the idle worker would end: a
// worker ending then leaves the TLS library's state of its thread unfreed, which the leak check
// at the very end reports. Kept until the exit, the worker stays and nothing leaks.
void exitWhileTheWorkerOfTheFirstWebRequestIdles() {
    static SerialQueue* const queue = new SerialQueue("test.exit", std::chrono::milliseconds(50));
    static std::atomic<pid_t> worker{0};
    std::atexit([] {
        // Until the worker has gone; a worker kept until the exit never goes, so the wait is
        // bounded, well past the worker's idle time.
        const auto task = std::filesystem::path("/proc/self/task") / std::to_string(worker.load());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::filesystem::exists(task) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    queue->post([] {
        worker = gettid();
        HttpRequest request;
        request.url = "http://127.0.0.1:1/";
        request.totalTimeout = std::chrono::seconds(5);
        (void)HttpClient("test.exit.http").perform(request);
    });
    if (!queue->waitForQueuedTasks(std::chrono::minutes(1)))
        std::_Exit(3);
    prepareProcessExit();
    std::exit(0);
}

TEST(ProcessExitDeathTest, AQueuesIdleWorkerLeavesNothingOfItsLibrariesUnfreed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileTheWorkerOfTheFirstWebRequestIdles(), ::testing::ExitedWithCode(0), "");
}

// The program quits while a worker, about to make the process's first web request, has come to
// the HTTP library's door and not yet started it: let go once the quit has prepared the exit, it
// would start the library (and with it the TLS library's exit handler) as the exit handlers run.
// The quit ends the network work first, so the request is cancelled before the library starts and
// nothing connects. Nothing of the request reached the library before the door either: reading
// its address with the library's URL parser once opened it there (and logged so), unseen by the
// quit, which then let the exit handlers tear the log down under it. Nor does a reading of an
// address after the quit open it. The child exits with 1 (and says why) when the request or the
// address went in.
void quitWhileTheFirstWebRequestIsAboutToStartTheLibrary() {
    static SerialQueue* const queue = new SerialQueue("test.quit");
    static testing::LoopbackListener* const listener = new testing::LoopbackListener;
    std::mutex mutex;
    std::condition_variable changed;
    bool atTheDoor = false;
    bool letGo = false;
    const auto until = [&](const bool& flag) {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, korvane::testing::kEventDeadline, [&] { return flag; }))
            std::_Exit(3);
    };
    const auto raise = [&](bool& flag) {
        std::lock_guard guard(mutex);
        flag = true;
        changed.notify_all();
    };
    HttpTransfers::atTheDoorForTest([&] {
        raise(atTheDoor);
        until(letGo);
    });
    std::string outcome;
    queue->post([&outcome] {
        HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(listener->port()) + "/";
        const auto result = HttpClient("test.quit.http").perform(request);
        outcome = result ? "answered" : result.error().code;
    });
    until(atTheDoor);
    prepareProcessExit();
    raise(letGo);
    if (!queue->waitForQueuedTasks(std::chrono::minutes(1)))
        std::_Exit(3);
    HttpTransfers::atTheDoorForTest({});
    const bool started = HttpTransfers::libraryStartedForTest();
    if (outcome != "cancelled" || listener->connections() != 0 || started || curlIsOpen()) {
        std::fprintf(stderr, "the request went out: %s, %d connections, libcurl %s\n",
                     outcome.c_str(), listener->connections(),
                     started ? "started" : (curlIsOpen() ? "opened" : "not opened"));
        std::_Exit(1);
    }
    std::optional<UrlParts> parts;
    queue->post([&parts] { parts = urlParts("http://127.0.0.1/"); });
    if (!queue->waitForQueuedTasks(std::chrono::minutes(1)))
        std::_Exit(3);
    if (parts || curlIsOpen()) {
        std::fprintf(stderr, "an address read after the quit opened libcurl\n");
        std::_Exit(1);
    }
    std::exit(0);
}

// A worker's task is in a web request as the program quits, and logs what became of it once the
// request has ended, as the polish models' downloads do; a second task waits behind it on the same
// queue and one more on a queue of its own. The quit cancels the request and waits for every
// queue's work before the exit handlers run, so every line is written while the log is there.
void quitWhileAQueuesTaskIsInARequest() {
    static SerialQueue* const downloads = new SerialQueue("test.quit.download");
    static SerialQueue* const other = new SerialQueue("test.quit.other");
    static testing::LoopbackHttpServer* const server = new testing::LoopbackHttpServer;
    static std::mutex mutex;
    static std::condition_variable changed;
    static int asked = 0;
    static std::vector<std::string> done;
    server->server().Get("/model", [](const httplib::Request&, httplib::Response& response) {
        {
            std::lock_guard guard(mutex);
            ++asked;
        }
        changed.notify_all();
        server->waitForRelease();
        response.set_content("late", "text/plain");
    });
    const auto finished = [](std::string what) {
        std::lock_guard guard(mutex);
        done.push_back(std::move(what));
    };
    const auto request = [] {
        HttpRequest request;
        request.url = server->url("/model");
        return HttpClient("test.quit.http").perform(request);
    };
    downloads->post([=] {
        const auto result = request();
        Logger("test", "quit").info("The download ended: {}", result ? "answered" : "failed");
        finished("download");
    });
    downloads->post([=] { finished("after the download"); });
    other->post([=] {
        (void)request();
        finished("other");
    });
    {
        // Both requests wait for their answers, which only the quit ends.
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, korvane::testing::kEventDeadline, [] { return asked == 2; }))
            std::_Exit(3);
    }
    prepareProcessExit();
    const bool ended = finishProcessWork();
    std::vector<std::string> seen;
    {
        std::lock_guard guard(mutex);
        seen = done;
    }
    std::sort(seen.begin(), seen.end());
    const std::vector<std::string> every{"after the download", "download", "other"};
    if (!ended || seen != every) {
        std::fprintf(stderr, "the quit left work running: %zu of 3 tasks ended\n", seen.size());
        std::_Exit(1);
    }
    server->release();
    std::exit(0);
}

TEST(ProcessExitDeathTest, AQuitWaitsForTheWorkOfEveryQueue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWhileAQueuesTaskIsInARequest(), ::testing::ExitedWithCode(0), "");
}

TEST(ProcessExitDeathTest, AQuitAsTheFirstWebRequestStartsEndsItBeforeTheLibraryStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWhileTheFirstWebRequestIsAboutToStartTheLibrary(), ::testing::ExitedWithCode(0),
                "");
}

}  // namespace
}  // namespace korvane::app
