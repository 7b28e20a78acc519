#pragma once

// WorkspaceSim: an in-memory Workspace for tests. The test adds the "other copies" it wants, says
// whether each one quits when asked, and reads back what was signalled and opened. Deterministic;
// one thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/workspace.h"

namespace korvane::platform {

class WorkspaceSim final : public Workspace {
public:
    enum class Signal { Quit, Kill };
    struct SentSignal {
        int pid;
        Signal signal;
        bool operator==(const SentSignal&) const = default;
    };

    WorkspaceSim();

    // Adds a running copy; `quitsWhenAsked` false makes it ignore requestQuit().
    void addInstance(RunningInstance instance, bool quitsWhenAsked = true);
    // Ends a copy as if it quit by itself.
    void endInstance(int pid);
    bool isRunning(int pid) const;
    // Signals that reached a running process, in order.
    const std::vector<SentSignal>& sentSignals() const;
    // Targets passed to open(), in order.
    const std::vector<std::string>& opened() const { return opened_; }

    Result<std::vector<RunningInstance>> otherInstances() const override;
    Result<std::unique_ptr<ProcessHandle>> takeHandle(const RunningInstance& instance) override;
    Result<void> open(std::string_view target) override;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::vector<std::string> opened_;
};

}  // namespace korvane::platform
