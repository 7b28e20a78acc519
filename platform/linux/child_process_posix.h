#pragma once

// ChildProcessesPosix: ChildProcesses over posix_spawn, without a shell. The child leads a
// process group of its own, so the end of a run reaches its grandchildren too; its three standard
// streams are pipes, and one poll loop on the calling thread feeds standard input, drains both
// outputs, waits on the child's pidfd and the cancel switch, and keeps the deadline. At the limit
// or on cancel the group gets SIGTERM (a request that asks for it has its child alone get SIGINT
// on cancel, through the pidfd), then SIGKILL after `terminationGrace`; once the child has
// exited, output still held open by a grandchild is read for at most `drainGrace` before the
// group is killed and the pipes closed.
//
// Arguments and environment over the kernel's limits fail with kChildArgumentsTooLong before any
// start; other start failures keep errno in the message and the log.

#include <chrono>

#include "platform/system/child_process.h"

namespace korvane::platform {

class ChildProcessesPosix final : public ChildProcesses {
public:
    struct Options {
        std::chrono::milliseconds terminationGrace{2000};
        std::chrono::milliseconds drainGrace{2000};
    };

    ChildProcessesPosix() = default;
    explicit ChildProcessesPosix(Options options) : options_(options) {}

    Result<ChildProcessOutput> run(const ChildProcessRequest& request,
                                   const CancellationToken& cancellation) override;
    std::map<std::string, std::string> environment() const override;
    std::string loginShell() const override;

private:
    Options options_;
};

}  // namespace korvane::platform
