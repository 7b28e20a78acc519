#include "platform/sim/windows/workspace_sim.h"

#include <algorithm>

namespace korvane::platform {

struct WorkspaceSim::State {
    struct Process {
        RunningInstance instance;
        bool quitsWhenAsked = true;
        bool running = true;
    };
    std::vector<Process> processes;
    std::vector<SentSignal> signals;

    Process* find(int pid) {
        auto found =
            std::find_if(processes.begin(), processes.end(),
                         [pid](const Process& process) { return process.instance.pid == pid; });
        return found == processes.end() ? nullptr : &*found;
    }
};

namespace {

class SimHandle final : public ProcessHandle {
public:
    SimHandle(std::shared_ptr<WorkspaceSim::State> state, RunningInstance instance)
        : state_(std::move(state)), instance_(instance) {}

    int pid() const override { return instance_.pid; }
    bool hasExited() const override {
        auto* process = state_->find(instance_.pid);
        return !process || !process->running || process->instance != instance_;
    }
    Result<void> requestQuit() override {
        if (hasExited())
            return {};
        state_->signals.push_back({instance_.pid, WorkspaceSim::Signal::Quit});
        auto* process = state_->find(instance_.pid);
        if (process->quitsWhenAsked)
            process->running = false;
        return {};
    }
    Result<void> forceTerminate() override {
        if (hasExited())
            return {};
        state_->signals.push_back({instance_.pid, WorkspaceSim::Signal::Kill});
        state_->find(instance_.pid)->running = false;
        return {};
    }

private:
    std::shared_ptr<WorkspaceSim::State> state_;
    RunningInstance instance_;
};

}  // namespace

WorkspaceSim::WorkspaceSim() : state_(std::make_shared<State>()) {}

void WorkspaceSim::addInstance(RunningInstance instance, bool quitsWhenAsked) {
    state_->processes.push_back({instance, quitsWhenAsked, true});
}

void WorkspaceSim::endInstance(int pid) {
    if (auto* process = state_->find(pid))
        process->running = false;
}

bool WorkspaceSim::isRunning(int pid) const {
    auto* process = state_->find(pid);
    return process && process->running;
}

const std::vector<WorkspaceSim::SentSignal>& WorkspaceSim::sentSignals() const {
    return state_->signals;
}

Result<std::unique_ptr<ProcessHandle>> WorkspaceSim::takeHandle(const RunningInstance& instance) {
    auto* process = state_->find(instance.pid);
    if (!process || !process->running || process->instance != instance) {
        return fail("not-running", "The process is not running.");
    }
    return std::unique_ptr<ProcessHandle>(std::make_unique<SimHandle>(state_, instance));
}

Result<void> WorkspaceSim::open(std::string_view target) {
    if (target.empty())
        return fail("invalid-argument", "Nothing to open.");
    // The desktop's opener takes C strings: a NUL would cut the target short.
    if (target.find('\0') != std::string_view::npos)
        return fail("invalid-argument", "The target contains a NUL character.");
    if (openUnavailable_)
        return fail("unavailable", "No program opens this.");
    opened_.emplace_back(target);
    return {};
}

Result<void> WorkspaceSim::openFollowed(std::string_view target,
                                        std::function<void(Result<void>)> ended) {
    Result<void> opened = open(target);
    if (opened && ended)
        ended(openerOutcome_);
    return opened;
}

Result<void> WorkspaceSim::openSystemSettings(SystemSettingsPane pane) {
    settingsRequests_.push_back(pane);
    if (!hasSystemSettings(pane))
        return fail("unavailable", "This desktop's settings have no such page.");
    return {};
}

bool WorkspaceSim::hasSystemSettings(SystemSettingsPane pane) const {
    return !settingsUnavailable_ && pane != SystemSettingsPane::screenCapturePrivacy &&
           pane != SystemSettingsPane::remindersPrivacy;
}

Result<void> WorkspaceSim::launchNewInstance(const std::vector<std::string>& arguments) {
    if (launchUnavailable_)
        return fail("unavailable", "Cannot find this program's own executable.");
    launches_.push_back(arguments);
    return {};
}

}  // namespace korvane::platform
