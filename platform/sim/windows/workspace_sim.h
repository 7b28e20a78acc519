#pragma once

// WorkspaceSim: an in-memory Workspace for tests. The test adds the processes of "other copies"
// it wants, says whether each one quits when asked, and reads back what was signalled and
// opened. Deterministic; one thread.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/workspace.h"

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
    // Settings pages asked for, in order, those refused as "unavailable" too.
    const std::vector<SystemSettingsPane>& settingsRequests() const { return settingsRequests_; }
    // Argument lists passed to launchNewInstance(), in order.
    const std::vector<std::vector<std::string>>& launches() const { return launches_; }
    // Makes later launches fail with "unavailable", as when the own executable cannot be found.
    void setLaunchUnavailable(bool unavailable) { launchUnavailable_ = unavailable; }
    // Makes later opens fail with "unavailable", as when no program takes the file's type.
    void setOpenUnavailable(bool unavailable) { openUnavailable_ = unavailable; }
    Result<std::unique_ptr<ProcessHandle>> takeHandle(const RunningInstance& instance) override;
    Result<void> open(std::string_view target) override;
    // Opens as open() does, then calls `ended` at once with the outcome setOpenerOutcome() gave
    // (success until then).
    Result<void> openFollowed(std::string_view target,
                              std::function<void(Result<void>)> ended) override;
    // How later followed opens end, as when the opener found no program for the target.
    void setOpenerOutcome(Result<void> outcome) { openerOutcome_ = std::move(outcome); }
    // Opens the pages a GNOME desktop has (displays, wallpaper, files privacy); the others are
    // "unavailable".
    Result<void> openSystemSettings(SystemSettingsPane pane) override;
    // The pages openSystemSettings() opens, none once setSettingsUnavailable(true).
    bool hasSystemSettings(SystemSettingsPane pane) const override;
    // Makes later settings pages "unavailable", as on a desktop without a settings application.
    void setSettingsUnavailable(bool unavailable) { settingsUnavailable_ = unavailable; }
    Result<void> launchNewInstance(const std::vector<std::string>& arguments) override;
    void beep() override { ++beeps_; }
    // How often the bell sounded.
    int beeps() const { return beeps_; }

    struct State;

private:
    std::shared_ptr<State> state_;
    std::vector<std::string> opened_;
    int beeps_ = 0;
    std::vector<SystemSettingsPane> settingsRequests_;
    std::vector<std::vector<std::string>> launches_;
    bool launchUnavailable_ = false;
    bool openUnavailable_ = false;
    Result<void> openerOutcome_{};
    bool settingsUnavailable_ = false;
};

}  // namespace korvane::platform
