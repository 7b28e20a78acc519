#include "platform/linux/files/internal/folder_change_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>
#include <thread>

#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "core/scheduling/thread_name.h"

namespace korvane::platform::internal {

struct FolderChangeWatch::State : std::enable_shared_from_this<State> {
    Scheduler& mainQueue;
    Duration quietTime;
    std::function<void()> changed;
    int inotifyFd = -1;
    int stopFd = -1;
    Subscription pendingCall;
    bool callPending = false;
    std::thread worker;

    State(Scheduler& queue, Duration quiet, std::function<void()> callback)
        : mainQueue(queue), quietTime(quiet), changed(std::move(callback)) {}

    // Main thread: the first change of a burst starts the quiet time; the rest join it.
    void noteChange() {
        if (callPending)
            return;
        callPending = true;
        pendingCall = mainQueue.after(quietTime, [weak = weak_from_this()] {
            if (auto self = weak.lock()) {
                self->callPending = false;
                self->changed();
            }
        });
    }

    // Worker thread: waits for events or the stop signal, drains them, and posts one note.
    void run() {
        std::array<char, 16 * 1024> buffer{};
        for (;;) {
            pollfd fds[2] = {{inotifyFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0)
                return;
            bool any = false;
            while (::read(inotifyFd, buffer.data(), buffer.size()) > 0)
                any = true;
            if (any)
                mainQueue.post([weak = weak_from_this()] {
                    if (auto self = weak.lock())
                        self->noteChange();
                });
        }
    }
};

FolderChangeWatch::FolderChangeWatch(Scheduler& mainQueue, Duration quietTime,
                                     std::function<void()> changed)
    : state_(std::make_shared<State>(mainQueue, quietTime, std::move(changed))) {
    state_->inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    state_->stopFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

FolderChangeWatch::~FolderChangeWatch() {
    if (state_->worker.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(state_->stopFd, &one, sizeof one);
        state_->worker.join();
    }
    state_->pendingCall = Subscription();
    if (state_->inotifyFd >= 0)
        ::close(state_->inotifyFd);
    if (state_->stopFd >= 0)
        ::close(state_->stopFd);
}

bool FolderChangeWatch::watch(const std::filesystem::path& folder) {
    if (state_->inotifyFd < 0)
        return false;
    // Adding a folder that is watched already only refreshes its watch; a folder removed and made
    // again is a new one and gets a new watch.
    const std::string path = folder.string();
    constexpr std::uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE |
                                      IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF |
                                      IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(state_->inotifyFd, path.c_str(), kEvents) < 0)
        return false;
    // The worker starts with the first folder watched: a watch whose folders do not exist (a
    // user without calendars) keeps no thread waiting for changes that cannot come.
    if (!state_->worker.joinable() && state_->stopFd >= 0) {
        state_->worker = std::thread([state = state_.get()] { state->run(); });
        nameThread(state_->worker, "folder-watch");
    }
    return true;
}

}  // namespace korvane::platform::internal
