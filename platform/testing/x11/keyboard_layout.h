#pragma once

// setKeyboardLayout: gives an X server's keyboard the layouts `layouts` ("us", "ru,us": one group
// each, the first group first), with no variants and no options, as the desktop's keyboard
// settings do (setxkbmap). True once the server has the new keymap: setxkbmap ends after the
// server answered. KeyboardLayoutRestored sets "us" again when it goes, so that a failed test
// leaves the shared server as the other tests expect it. Test code only.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace korvane::platform::testing {

inline bool setKeyboardLayout(const std::string& displayName, const std::string& layouts) {
    std::vector<std::string> arguments{"setxkbmap", "-display", displayName, "-layout", layouts,
                                       "-variant",  "",         "-option",   ""};
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class KeyboardLayoutRestored {
public:
    explicit KeyboardLayoutRestored(std::string displayName)
        : displayName_(std::move(displayName)) {}
    ~KeyboardLayoutRestored() { setKeyboardLayout(displayName_, "us"); }
    KeyboardLayoutRestored(const KeyboardLayoutRestored&) = delete;
    KeyboardLayoutRestored& operator=(const KeyboardLayoutRestored&) = delete;

private:
    std::string displayName_;
};

}  // namespace korvane::platform::testing
