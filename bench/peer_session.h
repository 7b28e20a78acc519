#pragma once

// PeerSession: a peer program kept running beside a benchmark (onnxruntime through Node.js,
// PyTorch through Python), a child process that answers one line on its standard output for each
// line the benchmark writes to its standard input, so each pass can be timed in turn with the
// benchmark's own (runProcess in peer_process.h measures a peer run to completion instead). The child inherits the benchmark's CPU
// affinity, so both run on the same cores. Benchmark code only.

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace korvane::bench {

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

}  // namespace korvane::bench
