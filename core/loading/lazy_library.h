#pragma once

// LazyLibrary: a system library the program opens the first time it needs it, in place of linking
// it. A library named in the executable is mapped at start with everything it depends on (FFmpeg
// alone brings more than a hundred libraries, OpenBLAS starts a thread per core as it loads), so
// the heavy stacks behind a few features are opened only when one of those features first works.
//
// Each stack's loader (platform/linux/loaders/<stack>_libraries.cpp, core/http/curl_library.cpp)
// defines the library's own functions that the program calls, with the library's own signatures
// from its header: each call finds the library's function on its first use and jumps to it, so the
// code that uses the stack reads as if it were linked. Before its first call a feature asks its
// stack whether it opened (stack_libraries.h, curl_library.h) and answers "not available" when
// not; a call into a library that could not be opened ends the program with a log line naming it.
//
// Any thread: the library is opened once, under a lock.

#include <atomic>
#include <mutex>

namespace korvane {

class LazyLibrary {
public:
    // `file`: the library's file name as its package installs it (its soname, "libgif.so.7").
    explicit LazyLibrary(const char* file) : file_(file) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens the library now if it is not open yet; false, logged once, when it cannot be opened.
    bool open();
    // Whether the library is open already; opens nothing.
    bool isOpen() const { return handle_.load() != nullptr; }
    // The library's function `name`; ends the program when the library or the function is
    // missing, since the caller's code was built against the library's header.
    void* function(const char* name);

private:
    const char* file_;
    std::once_flag opened_;
    std::atomic<void*> handle_ = nullptr;
};

}  // namespace korvane

// Defines the library function `name` (declared by the library's header with `result` and the
// parameter list `parameters`) as a call of the function of the same name in `library`, found on
// the first call. `arguments` names the parameters in order.
#define KORVANE_LAZY_FUNCTION(library, result, name, parameters, arguments)                      \
    extern "C" result name parameters {                                                          \
        static const auto real = reinterpret_cast<decltype(&::name)>((library).function(#name)); \
        return real arguments;                                                                   \
    }
