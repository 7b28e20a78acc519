#include "platform/linux/child_process_posix.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "core/logger.h"
#include "platform/linux/own_environment.h"

namespace korvane::platform {
namespace {

const Logger& childProcessLogger() {
    static const Logger logger("app.korvane", "ChildProcess");
    return logger;
}

// A file descriptor closed when it goes out of scope.
class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor() { reset(); }

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

struct ChildPipe {
    OwnedDescriptor read;
    OwnedDescriptor write;
};

bool openPipe(ChildPipe& pipe) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pipe.read.reset(fds[0]);
    pipe.write.reset(fds[1]);
    return true;
}

// The kernel refuses a single argument or environment entry longer than 32 pages, and all of
// them together (with their pointers) beyond the argument limit.
bool fitsKernelArgumentLimits(const std::vector<std::string>& argv,
                              const std::vector<std::string>& envp) {
    constexpr std::size_t kLongestString = 32 * 4096;
    const long limit = ::sysconf(_SC_ARG_MAX);
    std::size_t total = 0;
    for (const auto* list : {&argv, &envp}) {
        for (const auto& entry : *list) {
            if (entry.size() + 1 > kLongestString)
                return false;
            total += entry.size() + 1 + sizeof(char*);
        }
    }
    return limit <= 0 || total < static_cast<std::size_t>(limit);
}

std::vector<char*> pointersOf(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (auto& entry : strings)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

int exitStatusOf(int waitStatus) {
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return -1;
}

void setNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

using Clock = std::chrono::steady_clock;

int pollTimeout(std::optional<Clock::time_point> until) {
    if (!until)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

}  // namespace

std::map<std::string, std::string> ChildProcessesPosix::environment() const {
    std::map<std::string, std::string> variables;
    for (const std::string& entry : environmentForChildren()) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos)
            continue;
        variables.emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return variables;
}

std::string ChildProcessesPosix::loginShell() const {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_shell && found->pw_shell[0] == '/' && ::access(found->pw_shell, X_OK) == 0)
        return found->pw_shell;
    return "/bin/sh";
}

Result<ChildProcessOutput> ChildProcessesPosix::run(const ChildProcessRequest& request,
                                                    const CancellationToken& cancellation) {
    std::vector<std::string> argv{request.executable};
    argv.insert(argv.end(), request.arguments.begin(), request.arguments.end());
    std::vector<std::string> envp;
    for (const auto& [name, value] : request.environment)
        envp.push_back(name + "=" + value);
    if (!fitsKernelArgumentLimits(argv, envp)) {
        childProcessLogger().error("Not starting {}: arguments and environment exceed the limit",
                                   privateValue(request.executable));
        return fail(std::string(kChildArgumentsTooLong),
                    "The request is too large to pass to the command-line tool.");
    }
    if (cancellation.cancelled())
        return fail(std::string(kChildCancelled), "The run was canceled.");

    ChildPipe input, output, errors;
    OwnedDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!openPipe(input) || !openPipe(output) || !openPipe(errors) || !wake.isOpen())
        return fail(std::string(kChildLaunchFailed), std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    ::posix_spawn_file_actions_adddup2(&actions, input.read.get(), STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output.write.get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errors.write.get(), STDERR_FILENO);
    if (request.workingDirectory)
        ::posix_spawn_file_actions_addchdir_np(&actions, request.workingDirectory->c_str());
    // A group of its own, and the default signal state whatever the program set for itself.
    sigset_t defaults, none;
    sigfillset(&defaults);
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    ::posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    auto argPointers = pointersOf(argv);
    auto envPointers = pointersOf(envp);
    pid_t pid = -1;
    const int spawnError = ::posix_spawn(&pid, request.executable.c_str(), &actions, &attributes,
                                         argPointers.data(), envPointers.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (spawnError != 0) {
        childProcessLogger().error("Could not start {}: {} (errno {})",
                                   privateValue(request.executable), std::strerror(spawnError),
                                   spawnError);
        if (spawnError == E2BIG)
            return fail(std::string(kChildArgumentsTooLong),
                        "The request is too large to pass to the command-line tool.");
        return fail(std::string(kChildLaunchFailed), std::strerror(spawnError));
    }
    input.read.reset();
    output.write.reset();
    errors.write.reset();
    OwnedDescriptor pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));

    const auto signalGroup = [pid](int signal) { ::kill(-pid, signal); };
    const auto wakeOnCancel = cancellation.onCancel([fd = wake.get()] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
    });

    const std::string stdinText = request.input.value_or("");
    std::size_t stdinWritten = 0;
    if (stdinText.empty())
        input.write.reset();
    else
        setNonBlocking(input.write.get());

    ChildProcessOutput result;
    OutputLineSplitter lines(request.onLine);
    const auto start = Clock::now();
    const auto deadline = start + request.timeout;
    bool timedOut = false;
    bool cancelled = false;
    bool exited = false;
    int waitStatus = 0;
    std::optional<Clock::time_point> killAt;    // SIGKILL when the child ignores SIGTERM
    std::optional<Clock::time_point> drainEnd;  // output held open after the child's exit
    std::array<char, 65536> buffer{};

    const auto endRun = [&](bool byTimeOut) {
        if (timedOut || cancelled)
            return;
        (byTimeOut ? timedOut : cancelled) = true;
        // Through the pidfd, which names this child until it is reaped, never a process that
        // took its number after.
        if (!byTimeOut && request.interruptOnCancel && pidfd.isOpen())
            ::syscall(SYS_pidfd_send_signal, pidfd.get(), SIGINT, nullptr, 0);
        else
            signalGroup(SIGTERM);
        killAt = Clock::now() + options_.terminationGrace;
    };

    for (;;) {
        if (exited && !output.read.isOpen() && !errors.read.isOpen())
            break;
        const auto now = Clock::now();
        if (!exited && now >= deadline)
            endRun(true);
        if (killAt && now >= *killAt) {
            signalGroup(SIGKILL);
            killAt.reset();
        }
        if (drainEnd && now >= *drainEnd) {
            // A grandchild holds the output: end it, and stop reading.
            signalGroup(SIGKILL);
            output.read.reset();
            errors.read.reset();
            break;
        }

        std::vector<pollfd> fds;
        fds.push_back({wake.get(), POLLIN, 0});
        if (!exited && pidfd.isOpen())
            fds.push_back({pidfd.get(), POLLIN, 0});
        if (output.read.isOpen())
            fds.push_back({output.read.get(), POLLIN, 0});
        if (errors.read.isOpen())
            fds.push_back({errors.read.get(), POLLIN, 0});
        if (input.write.isOpen())
            fds.push_back({input.write.get(), POLLOUT, 0});

        std::optional<Clock::time_point> wakeAt;
        for (const auto& moment : {std::optional(deadline), killAt, drainEnd}) {
            if (moment && (!wakeAt || *moment < *wakeAt) && !(exited && moment == deadline))
                wakeAt = moment;
        }
        if (!pidfd.isOpen() && !exited)
            wakeAt = std::min(wakeAt.value_or(now + std::chrono::milliseconds(20)),
                              now + std::chrono::milliseconds(20));
        if (::poll(fds.data(), fds.size(), pollTimeout(wakeAt)) < 0 && errno != EINTR)
            break;

        for (const auto& entry : fds) {
            if (entry.revents == 0)
                continue;
            if (entry.fd == wake.get()) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto got = ::read(wake.get(), &count, sizeof count);
                if (cancellation.cancelled() && !exited)
                    endRun(false);
            } else if (entry.fd == input.write.get()) {
                const auto sent = ::write(input.write.get(), stdinText.data() + stdinWritten,
                                          stdinText.size() - stdinWritten);
                if (sent > 0)
                    stdinWritten += static_cast<std::size_t>(sent);
                // A child that stopped reading: its loss, the run goes on.
                if (stdinWritten == stdinText.size() || (sent < 0 && errno != EAGAIN))
                    input.write.reset();
            } else if (entry.fd == output.read.get() || entry.fd == errors.read.get()) {
                const bool isOutput = entry.fd == output.read.get();
                const auto got = ::read(entry.fd, buffer.data(), buffer.size());
                if (got > 0) {
                    const std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
                    if (isOutput) {
                        result.standardOutput.append(chunk);
                        lines.append(chunk);
                    } else {
                        result.standardError.append(chunk);
                    }
                } else if (got == 0 || errno != EINTR) {
                    (isOutput ? output.read : errors.read).reset();
                }
            }
        }
        if (!exited) {
            const pid_t done = ::waitpid(pid, &waitStatus, WNOHANG);
            if (done == pid) {
                exited = true;
                killAt.reset();
                input.write.reset();
                drainEnd = Clock::now() + options_.drainGrace;
            }
        }
    }
    lines.finish();
    if (!exited) {
        signalGroup(SIGKILL);
        ::waitpid(pid, &waitStatus, 0);
    }
    result.status = exitStatusOf(waitStatus);

    if (timedOut)
        return fail(std::string(kChildTimedOut), "The command-line tool did not finish in time.");
    if (cancelled)
        return fail(std::string(kChildCancelled), "The run was canceled.");
    return result;
}

}  // namespace korvane::platform
