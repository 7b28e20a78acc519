#pragma once

// Peer programs as child processes, two ways. runProcess runs one (curl, sox, a NumPy script, or
// the benchmark itself) to completion and measures it from outside: wall time from start to exit,
// CPU time and peak resident memory from the kernel's accounting of the finished child, and what
// it printed. PeerSession keeps one running beside the benchmark (onnxruntime through Node.js,
// PyTorch through Python), answering one line on its standard output for each line the benchmark
// writes to its standard input, so each pass can be timed in turn with the benchmark's own; the
// child inherits the benchmark's CPU affinity, so both run on the same cores. Benchmarks compare
// the project against such peers pair by pair, one run of each in turn, so that a machine whose
// speed drifts (other work starting or ending) moves both sides of a ratio alike. Benchmark code
// only.

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/testing/median.h"

namespace korvane::bench {

struct ProcessRun {
    int exitCode = -1;  // -1: could not start, or ended by a signal
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;  // user + system
    long peakKiB = 0;         // largest resident set of the child
    std::string output;       // standard output; standard error is passed through
};

// Starts `argv` (argv[0] looked up in PATH) with `environment` added to the benchmark's own
// ("NAME=value" entries), through GNU time (/usr/bin/time) for its CPU time and peak memory, and
// waits for it.
ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment = {});

// The main of a benchmark with a peer: runs the registered benchmarks (Google Benchmark's flags
// apply), then `againstPeers`, which measures the project against its peers and prints the ratios.
int runBenchmarksThenPeers(int argc, char** argv, const std::function<void()>& againstPeers);

// The path of the running benchmark, for running itself in a child mode.
std::string selfPath();

// "load average 3.10 2.95 2.80", the machine's load while a benchmark measures.
std::string loadAverageText();

// A peer kept running beside the benchmark, asked one line at a time.
class PeerSession {
public:
    // Starts `argv` (argv[0] is looked up in PATH); nullopt when it cannot be started.
    static std::optional<PeerSession> start(const std::vector<std::string>& argv);

    PeerSession(PeerSession&& other) noexcept;
    PeerSession& operator=(PeerSession&&) = delete;
    ~PeerSession();

    // Sends `line` and returns the child's next line of output (nullopt when it has ended).
    std::optional<std::string> ask(const std::string& line);
    // The child's next line of output, without sending anything.
    std::optional<std::string> readLine();

private:
    PeerSession(pid_t pid, FILE* in, FILE* out) : pid_(pid), in_(in), out_(out) {}

    pid_t pid_ = -1;
    FILE* in_ = nullptr;   // the child's standard input
    FILE* out_ = nullptr;  // the child's standard output
};

// The Debian Python interpreter, which has python3-numpy (a python3 earlier in PATH may not).
inline constexpr const char* kSystemPython = "/usr/bin/python3";

}  // namespace korvane::bench
