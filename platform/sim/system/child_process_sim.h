#pragma once

// ChildProcessesSim: ChildProcesses for tests that must not start programs. Each run is recorded
// and answered by the script set with answerWith() (none: a launch failure); the script may hand
// over lines itself through the request's onLine. environment() is the map set with
// setEnvironment(). Any thread.

#include <mutex>

#include "platform/system/child_process.h"

namespace korvane::platform {

class ChildProcessesSim final : public ChildProcesses {
public:
    using Script = std::function<Result<ChildProcessOutput>(const ChildProcessRequest&,
                                                            const CancellationToken&)>;

    void answerWith(Script script);
    void setEnvironment(std::map<std::string, std::string> environment);
    std::vector<ChildProcessRequest> requests() const;

    Result<ChildProcessOutput> run(const ChildProcessRequest& request,
                                   const CancellationToken& cancellation) override;
    std::map<std::string, std::string> environment() const override;
    std::string loginShell() const override { return "/bin/sh"; }

private:
    mutable std::mutex lock_;
    Script script_;
    std::map<std::string, std::string> environment_;
    std::vector<ChildProcessRequest> requests_;
};

}  // namespace korvane::platform
