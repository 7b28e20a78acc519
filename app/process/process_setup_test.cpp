#include "app/process/process_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"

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

}  // namespace
}  // namespace korvane::app
