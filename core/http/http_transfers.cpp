#include "core/http/http_transfers.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "core/http/curl_library.h"

namespace korvane {
namespace {

struct Door {
    std::mutex mutex;
    std::condition_variable left;
    bool closed = false;
    int inside = 0;
    CancellationSource ending;
    std::function<void()> hookForTest;
};

// Never destroyed: transfers on threads that outlive main() still come to it.
Door& door() {
    static Door* const instance = new Door;
    return *instance;
}

// Set as libcurl's global start begins, for tests.
std::atomic<bool> libraryStarted{false};

// The passes this thread holds: a thread inside the door still reads URLs once it closes (a
// transfer checks its request and names its origin in the log), as the quit waits for it anyway.
thread_local int passesHeldHere = 0;

// libcurl's global start is not safe to race with any other libcurl call: it runs once, for the
// first transfer inside, and a second one waits for it. libcurl is opened here too, at the first
// request.
bool startLibrary() {
    static const bool ready = [] {
        libraryStarted = true;
        return curlOpen() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }();
    return ready;
}

}  // namespace

HttpTransfers::Pass::Pass(bool libraryReady, CancellationToken ending)
    : libraryReady_(libraryReady), ending_(std::move(ending)) {
    ++passesHeldHere;
}

HttpTransfers::Pass::Pass(Pass&& other) noexcept
    : libraryReady_(other.libraryReady_), ending_(std::move(other.ending_)), held_(other.held_) {
    other.held_ = false;
}

HttpTransfers::Pass::~Pass() {
    if (!held_)
        return;
    --passesHeldHere;
    Door& door = korvane::door();
    std::lock_guard guard(door.mutex);
    if (--door.inside == 0)
        door.left.notify_all();
}

std::optional<HttpTransfers::Pass> HttpTransfers::enter() {
    return enterFor(true);
}

std::optional<HttpTransfers::Pass> HttpTransfers::enterToReadUrls() {
    return enterFor(false);
}

std::optional<HttpTransfers::Pass> HttpTransfers::enterFor(bool transfer) {
    Door& door = korvane::door();
    std::function<void()> hook;
    {
        std::lock_guard guard(door.mutex);
        hook = door.hookForTest;
    }
    if (hook)
        hook();
    {
        std::lock_guard guard(door.mutex);
        if (door.closed && passesHeldHere == 0)
            return std::nullopt;
        ++door.inside;
    }
    // Counted before the library opens or starts: a quit meanwhile waits for that to end.
    Pass pass(false, door.ending.token());
    pass.libraryReady_ = transfer ? startLibrary() : curlOpen();
    return pass;
}

bool HttpTransfers::endAll(std::chrono::milliseconds limit) {
    Door& door = korvane::door();
    {
        std::lock_guard guard(door.mutex);
        door.closed = true;
    }
    // Wakes every transfer's wait for the network at once, on this thread.
    door.ending.cancel();
    std::unique_lock lock(door.mutex);
    return door.left.wait_for(lock, limit, [&door] { return door.inside == 0; });
}

void HttpTransfers::atTheDoorForTest(std::function<void()> hook) {
    Door& door = korvane::door();
    std::lock_guard guard(door.mutex);
    door.hookForTest = std::move(hook);
}

bool HttpTransfers::libraryStartedForTest() {
    return libraryStarted;
}

}  // namespace korvane
