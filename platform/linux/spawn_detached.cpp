#include "platform/linux/spawn_detached.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "platform/linux/own_environment.h"

namespace korvane::platform {

int spawnDetached(std::vector<std::string> arguments, pid_t& child,
                  std::function<void(int waitStatus)> exited) {
    if (arguments.empty())
        return EINVAL;
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The program ignores SIGPIPE; the child and what it starts get the default back.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // The child gets the user's environment, not the settings made for Korvane's own drawing.
    std::vector<std::string> environment = environmentForChildren();
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const int status =
        ::posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    if (status != 0)
        return status;
    std::thread([pid = child, exited = std::move(exited)] {
        int waitStatus = 0;
        pid_t reaped = 0;
        while ((reaped = ::waitpid(pid, &waitStatus, 0)) < 0 && errno == EINTR) {
        }
        if (reaped == pid && exited)
            exited(waitStatus);
    }).detach();
    return 0;
}

}  // namespace korvane::platform
