#pragma once

// ObservedProcess: the program under a journey, started from its built binary as a session would
// start it, with the environment it is given. Everything it prints (its log, Qt's warnings, a
// sanitizer's report) is read by a thread of its own into one text, stamped with the time each
// line came, so that a journey waits for a line, measures when it came, and shows the tail when
// something failed. The program is ended (SIGKILL) with the object if it still runs, and by the
// kernel when the test process dies first. Test code only.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvane::journeys {

using Clock = std::chrono::steady_clock;

// How a process ended.
struct ExitStatus {
    bool exited = false;  // by exit(); otherwise by `signal`
    int code = 0;
    int signal = 0;

    bool cleanExit() const { return exited && code == 0; }
    // "exit 0", "exit 1", "signal 11 (Segmentation fault)".
    std::string describe() const;
};

class ObservedProcess {
public:
    // Starts `executable` with `arguments`; `environment` holds "NAME=value" entries, the whole
    // environment.
    ObservedProcess(const std::string& executable, const std::vector<std::string>& environment,
                    const std::vector<std::string>& arguments = {});
    ~ObservedProcess();
    ObservedProcess(const ObservedProcess&) = delete;
    ObservedProcess& operator=(const ObservedProcess&) = delete;

    // 0 when it could not be started.
    pid_t pid() const { return pid_; }
    bool running();
    // How it ended; none while it runs.
    std::optional<ExitStatus> exitStatus();
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds within);
    void sendSignal(int signalNumber);
    // Watches `successor` in place of the process watched so far, which has ended: a process it
    // started and left running, which then passed to the test process (the test made itself its
    // descendants' subreaper, prctl(PR_SET_CHILD_SUBREAPER), before the first one ended). Its
    // output goes on in the same text, as it writes to the same pipe; it is in the first one's
    // process group and ends with it when the object goes. False, changing nothing, while the
    // watched process runs or when `successor` is not a child of the test process.
    bool follow(pid_t successor);

    // Everything printed so far.
    std::string output() const;
    // The last `lines` lines printed.
    std::string outputTail(std::size_t lines) const;
    // The sanitizer's report (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) in
    // the output; empty when there is none.
    std::string sanitizerReport() const;
    // Where the output ends now: a mark to wait for lines printed after it.
    std::size_t outputMark() const;
    // Waits until a line printed after `mark` contains `text`; the time that line came, or none
    // when time ran out or the program ended first.
    std::optional<Clock::time_point> waitForLine(const std::string& text,
                                                 std::chrono::milliseconds within,
                                                 std::size_t mark = 0);
    // The lines printed after `mark`, each with the time it came.
    std::vector<std::pair<Clock::time_point, std::string>> linesAfter(std::size_t mark) const;
    // Whether a line printed after `mark` contains `text`.
    bool printed(const std::string& text, std::size_t mark = 0) const;

private:
    struct Output;

    pid_t pid_ = 0;
    // The first process's group, which the processes it started share.
    pid_t group_ = 0;
    std::optional<ExitStatus> status_;
    std::shared_ptr<Output> output_;
};

}  // namespace korvane::journeys
