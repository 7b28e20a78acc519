#pragma once

// What a running process holds, read from /proc: its resident memory, its threads by name, and
// whether a shared library is mapped. The journeys read the program's at rest and after a window
// has come and gone. Test code only.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace korvane::journeys {

struct ProcessResources {
    std::size_t residentKiB = 0;  // VmRSS
    // Processor time used so far, user and system, all threads (/proc/<pid>/stat).
    std::chrono::milliseconds processorTime{0};
    // Each thread's name (/proc/<pid>/task/<tid>/comm), the main thread first.
    std::vector<std::string> threadNames;

    std::size_t residentMiB() const { return residentKiB / 1024; }
    // "98 MB, 11 threads: korvane, QXcbEventQueue, ..."
    std::string describe() const;
};

// None of it when the process is gone.
ProcessResources readProcessResources(pid_t pid);

// The processor time the process uses in 3 s, after a second for what an action set going to
// settle: the program at rest uses next to none.
std::chrono::milliseconds restingProcessorTime(pid_t pid);

// Whether a mapped file of the process has `part` in its name ("libQt6WebEngineCore").
bool mapsLibrary(pid_t pid, const std::string& part);

}  // namespace korvane::journeys
