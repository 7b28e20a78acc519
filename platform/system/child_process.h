#pragma once

// ChildProcesses: runs an outside command-line program as a child process, without a shell: the
// executable and its arguments as a list, an optional working folder, the whole environment, an
// optional text for standard input (closed at once when there is none), and a time limit. The
// child's standard output and standard error are collected apart; when the request has a line
// callback, standard output is also handed over line by line (split at line feeds only, a carriage
// return stays in its line, the unterminated rest comes last) while the child runs, on the thread
// that called run(), one line at a time.
//
// run() blocks until the child has exited and its output is drained, and never longer than the
// time limit plus a short grace: at the limit, or when the cancellation is triggered, the child's
// whole process group is asked to end and then killed; a grandchild that keeps the output open
// does not hold the run. Failures are Errors with the codes below; a non-zero exit is no failure.
//
// The bytes are passed on as they came (they may be invalid UTF-8). Any thread; several runs may
// go on at once.

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"

namespace korvane::platform {

inline constexpr std::string_view kChildLaunchFailed = "childProcess.launchFailed";
// The arguments and environment are over the system's limits; nothing was started.
inline constexpr std::string_view kChildArgumentsTooLong = "childProcess.argumentsTooLong";
inline constexpr std::string_view kChildTimedOut = "childProcess.timedOut";
inline constexpr std::string_view kChildCancelled = "childProcess.cancelled";

struct ChildProcessRequest {
    std::string executable;
    std::vector<std::string> arguments;
    std::optional<std::string> workingDirectory;
    std::map<std::string, std::string> environment;
    std::optional<std::string> input;
    std::chrono::milliseconds timeout{0};
    // One line of standard output (without its line feed); none: nothing is handed over early.
    std::function<void(std::string_view line)> onLine;
    // On cancel, the child alone is interrupted (as by Ctrl+C), so that an interactive tool can
    // end its own way; the time limit and the kill after the grace stay as they are.
    bool interruptOnCancel = false;
};

struct ChildProcessOutput {
    std::string standardOutput;
    std::string standardError;
    int status = 0;  // the exit status; 128 + the signal when a signal ended the child
};

class ChildProcesses {
public:
    virtual ~ChildProcesses() = default;

    virtual Result<ChildProcessOutput> run(const ChildProcessRequest& request,
                                           const CancellationToken& cancellation) = 0;
    // The program's own environment, for building a child's.
    virtual std::map<std::string, std::string> environment() const = 0;
    // The user's login shell from the account database; /bin/sh when it names none.
    virtual std::string loginShell() const = 0;
};

// Splits a stream of bytes into lines as chunks arrive: each byte is copied once into the pending
// rest and scanned once for a line feed.
class OutputLineSplitter {
public:
    explicit OutputLineSplitter(std::function<void(std::string_view)> onLine)
        : onLine_(std::move(onLine)) {}

    void append(std::string_view chunk);
    // The unterminated rest, if any.
    void finish();

private:
    std::function<void(std::string_view)> onLine_;
    std::string pending_;
    std::size_t scanned_ = 0;
};

}  // namespace korvane::platform
