#pragma once

// A wiring fault of the program: an object used before the composition root built or handed it.
// It stops the program at once with one line saying what was missing, rather than reading an
// object that is not there or standing in for it silently.

#include <cstdio>
#include <cstdlib>

namespace korvane {

[[noreturn]] inline void stopOnWiringFault(const char* what) {
    std::fprintf(stderr, "korvane: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

// The same for a named object: "korvane: <subject> <what>".
[[noreturn]] inline void stopOnWiringFault(const char* subject, const char* what) {
    std::fprintf(stderr, "korvane: %s %s\n", subject, what);
    std::fflush(stderr);
    std::abort();
}

}  // namespace korvane
