#include "platform/sim/system/child_process_sim.h"

namespace korvane::platform {

void ChildProcessesSim::answerWith(Script script) {
    std::lock_guard guard(lock_);
    script_ = std::move(script);
}

void ChildProcessesSim::setEnvironment(std::map<std::string, std::string> environment) {
    std::lock_guard guard(lock_);
    environment_ = std::move(environment);
}

std::vector<ChildProcessRequest> ChildProcessesSim::requests() const {
    std::lock_guard guard(lock_);
    return requests_;
}

Result<ChildProcessOutput> ChildProcessesSim::run(const ChildProcessRequest& request,
                                                  const CancellationToken& cancellation) {
    Script script;
    {
        std::lock_guard guard(lock_);
        requests_.push_back(request);
        script = script_;
    }
    if (!script)
        return fail(std::string(kChildLaunchFailed), "No such program in the simulation.");
    return script(request, cancellation);
}

std::map<std::string, std::string> ChildProcessesSim::environment() const {
    std::lock_guard guard(lock_);
    return environment_;
}

}  // namespace korvane::platform
