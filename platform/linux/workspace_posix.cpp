#include "platform/linux/workspace_posix.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "core/logger.h"
#include "platform/linux/files/applications/program_on_path.h"
#include "platform/linux/program_launch_file.h"
#include "platform/linux/spawn_detached.h"

extern char** environ;

namespace korvane::platform {
namespace {

const Logger& workspacePosixLogger() {
    static const Logger logger("app.korvane", "workspace");
    return logger;
}

// Debian 12's <sys/pidfd.h> lacks C linkage for C++, so the two calls go through syscall().
int pidfdOpen(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}
int pidfdSendSignal(int fd, int signal) {
    return static_cast<int>(::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0));
}

Unexpected<Error> systemError(std::string_view what, int error) {
    return fail("io-error", fmt::format("{} failed: {}", what, std::strerror(error)));
}

// The executable's path; the kernel appends " (deleted)" once the file was replaced on disk, and
// the path then names the updated program, which is the one to start.
std::optional<std::string> executablePath(const std::string& procEntry) {
    std::error_code error;
    auto path = std::filesystem::read_symlink(procEntry + "/exe", error).string();
    if (error)
        return std::nullopt;
    constexpr std::string_view deleted = " (deleted)";
    if (path.size() > deleted.size() && path.ends_with(deleted)) {
        path.resize(path.size() - deleted.size());
    }
    return path;
}

class PidfdHandle final : public ProcessHandle {
public:
    PidfdHandle(int pid, int fd) : pid_(pid), fd_(fd) {}
    ~PidfdHandle() override { ::close(fd_); }
    PidfdHandle(const PidfdHandle&) = delete;
    PidfdHandle& operator=(const PidfdHandle&) = delete;

    int pid() const override { return pid_; }

    bool hasExited() const override {
        // A pidfd becomes readable when its process ends.
        pollfd entry{fd_, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP)) != 0;
    }

    Result<void> requestQuit() override { return send(SIGTERM); }
    Result<void> forceTerminate() override { return send(SIGKILL); }

private:
    Result<void> send(int signal) {
        if (hasExited())
            return {};
        if (pidfdSendSignal(fd_, signal) == 0)
            return {};
        if (errno == ESRCH)
            return {};  // ended between the check and the signal
        return systemError(fmt::format("signalling process {}", pid_), errno);
    }

    int pid_;
    int fd_;
};

}  // namespace

Result<std::chrono::nanoseconds> processStartTime(int pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string line;
    if (!file || !std::getline(file, line)) {
        return fail("not-running", fmt::format("Process {} is not running.", pid));
    }
    // The command name (second field) is in parentheses and may itself hold spaces and ')', so
    // fields are counted from the last ')'. The start time is field 22; field 3 follows the ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return fail("io-error", "Unreadable process status.");
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index != 22)
            continue;
        unsigned long long ticks = 0;
        auto [next, error] = std::from_chars(field.data(), field.data() + field.size(), ticks);
        if (error != std::errc() || next != field.data() + field.size())
            break;
        static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
        return std::chrono::nanoseconds(ticks * 1'000'000'000ULL /
                                        static_cast<unsigned long long>(ticksPerSecond));
    }
    return fail("io-error", "Unreadable process status.");
}

Result<std::vector<std::string>> openerArguments(std::string_view opener, std::string_view target) {
    if (target.empty())
        return fail("invalid-argument", "Nothing to open.");
    if (target.find('\0') != std::string_view::npos) {
        return fail("invalid-argument", "The address to open is not valid.");
    }
    std::string argument(target);
    // The opener takes any argument that starts with '-' as an option and has no "--" to end
    // them; a URL never starts with '-', so such a target is a relative path and is written as one.
    if (argument.front() == '-')
        argument = "./" + argument;
    return std::vector<std::string>{std::string(opener), std::move(argument)};
}

std::optional<std::string_view> settingsPanelName(SystemSettingsPane pane) {
    switch (pane) {
        case SystemSettingsPane::displays:
            return "display";
        case SystemSettingsPane::wallpaper:
            return "background";
        case SystemSettingsPane::filesPrivacy:
            // "File History & Trash" among the privacy panels.
            return "usage";
        case SystemSettingsPane::locationPrivacy:
            return "location";
        case SystemSettingsPane::sound:
            return "sound";
        case SystemSettingsPane::notifications:
            return "notifications";
        case SystemSettingsPane::screenCapturePrivacy:
        case SystemSettingsPane::remindersPrivacy:
            return std::nullopt;
    }
    return std::nullopt;
}

WorkspacePosix::WorkspacePosix(std::string opener, std::string settings)
    : opener_(std::move(opener)), settings_(std::move(settings)) {}

Result<std::unique_ptr<ProcessHandle>> WorkspacePosix::takeHandle(const RunningInstance& instance) {
    const int fd = pidfdOpen(instance.pid);
    if (fd < 0) {
        if (errno == ESRCH) {
            return fail("not-running", fmt::format("Process {} is not running.", instance.pid));
        }
        return systemError("pidfd_open", errno);
    }
    // The pid may have been given to a new process between the listing and pidfd_open; the start
    // time read after opening tells whether the fd holds the listed process.
    auto started = processStartTime(instance.pid);
    if (!started || *started != instance.startTime) {
        ::close(fd);
        return fail("not-running", fmt::format("Process {} is not running.", instance.pid));
    }
    return std::unique_ptr<ProcessHandle>(std::make_unique<PidfdHandle>(instance.pid, fd));
}

Result<void> WorkspacePosix::open(std::string_view target) {
    return startOpener(target, {});
}

Result<void> WorkspacePosix::openFollowed(std::string_view target,
                                          std::function<void(Result<void>)> ended) {
    return startOpener(target, [ended = std::move(ended)](int waitStatus) {
        if (ended)
            ended(openerOutcome(waitStatus));
    });
}

Result<void> WorkspacePosix::startOpener(std::string_view target, std::function<void(int)> exited) {
    auto arguments = openerArguments(opener_, target);
    if (!arguments)
        return fail(arguments.error());
    pid_t child = 0;
    if (const int status = spawnDetached(std::move(arguments).value(), child, std::move(exited));
        status != 0) {
        workspacePosixLogger().error("cannot start {}: {}", opener_, std::strerror(status));
        if (status == ENOENT) {
            return fail("unavailable", "No program to open links and files is installed.");
        }
        return systemError("starting the opener", status);
    }
    // The opener may hand over to a long-running program, so it is reaped in the background
    // rather than waited for here; it never stays behind as a zombie.
    workspacePosixLogger().info("opening {} (pid {})", privateValue(std::string(target)), child);
    return {};
}

Result<void> openerOutcome(int waitStatus) {
    if (WIFEXITED(waitStatus)) {
        switch (WEXITSTATUS(waitStatus)) {
            case 0:
                return {};
            case 2:
                return fail("not-found", "There is nothing to open there any more.");
            case 3:
                return fail("unavailable", "No program to open this is installed.");
            default:
                break;
        }
    }
    return fail("failed", "The program that opens it gave up.");
}

Result<void> WorkspacePosix::openSystemSettings(SystemSettingsPane pane) {
    const auto panel = settingsPanelName(pane);
    if (!panel)
        return fail("unavailable", "This desktop's settings have no such page.");
    pid_t child = 0;
    if (const int status = spawnDetached({settings_, std::string(*panel)}, child); status != 0) {
        workspacePosixLogger().error("cannot start {}: {}", settings_, std::strerror(status));
        if (status == ENOENT)
            return fail("unavailable", "No settings application is installed.");
        return systemError("starting the settings application", status);
    }
    workspacePosixLogger().info("opening the {} settings (pid {})", *panel, child);
    return {};
}

bool WorkspacePosix::hasSystemSettings(SystemSettingsPane pane) const {
    return settingsPanelName(pane).has_value() && programOnPath(settings_).has_value();
}

Result<void> WorkspacePosix::launchNewInstance(const std::vector<std::string>& arguments) {
    const auto self = executablePath("/proc/self");
    if (!self)
        return fail("unavailable", "Cannot find this program's own executable.");
    std::vector<std::string> argv{programLaunchFile(*self).string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    pid_t child = 0;
    if (const int status = spawnDetached(std::move(argv), child); status != 0)
        return systemError("starting a new instance", status);
    workspacePosixLogger().info("started a new instance (pid {})", child);
    return {};
}

}  // namespace korvane::platform
