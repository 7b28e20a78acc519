#include "app/process/process_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

#include "core/http/http_client.h"
#include "core/http/http_transfers.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/event_deadline.h"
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
// nothing connects. The child exits with 1 (and says why) when the request went out.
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
    if (outcome != "cancelled" || listener->connections() != 0 || started) {
        std::fprintf(stderr, "the request went out: %s, %d connections, libcurl %s\n",
                     outcome.c_str(), listener->connections(), started ? "started" : "not started");
        std::_Exit(1);
    }
    std::exit(0);
}

TEST(ProcessExitDeathTest, AQuitAsTheFirstWebRequestStartsEndsItBeforeTheLibraryStarts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quitWhileTheFirstWebRequestIsAboutToStartTheLibrary(), ::testing::ExitedWithCode(0),
                "");
}

}  // namespace
}  // namespace korvane::app
