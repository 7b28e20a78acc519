#include "core/loading/lazy_library.h"

#include <dlfcn.h>

#include <cstdlib>

#include "core/logger.h"

namespace korvane {
namespace {

const Logger& log() {
    static const Logger logger("platform", "Libraries");
    return logger;
}

}  // namespace

bool LazyLibrary::open() {
    std::call_once(opened_, [this] {
        // RTLD_LOCAL: its functions are found through this handle only, never in place of the
        // program's own definitions of the same names.
        void* handle = ::dlopen(file_, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = ::dlerror();
            log().error("{} could not be opened: {}", file_, reason != nullptr ? reason : "");
            return;
        }
        log().info("Opened {}", file_);
        handle_.store(handle);
    });
    return isOpen();
}

void* LazyLibrary::function(const char* name) {
    if (!open()) {
        log().fault("{} was called, but {} could not be opened", name, file_);
        std::abort();
    }
    void* found = ::dlsym(handle_.load(), name);
    if (found == nullptr) {
        log().fault("{} has no function {}", file_, name);
        std::abort();
    }
    return found;
}

}  // namespace korvane
