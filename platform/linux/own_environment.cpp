#include "platform/linux/own_environment.h"

#include <stdlib.h>

#include <algorithm>
#include <mutex>
#include <string_view>

extern char** environ;

namespace korvane::platform {
namespace {

std::mutex& namesLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& names() {
    static std::vector<std::string> set;
    return set;
}

}  // namespace

void setForThisProcessOnly(const char* name, const char* value) {
    ::setenv(name, value, 1);
    const std::lock_guard hold(namesLock());
    if (std::find(names().begin(), names().end(), name) == names().end())
        names().emplace_back(name);
}

bool isSetForThisProcessOnly(const std::string& name) {
    const std::lock_guard hold(namesLock());
    return std::find(names().begin(), names().end(), name) != names().end();
}

std::vector<std::string> environmentForChildren() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string_view::npos &&
            isSetForThisProcessOnly(std::string(text.substr(0, equals))))
            continue;
        entries.emplace_back(text);
    }
    return entries;
}

}  // namespace korvane::platform
