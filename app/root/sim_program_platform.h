#pragma once

// SimProgramPlatform: the program's platform made of sims (ProgramPlatform::makeSim) over virtual
// time, its files under a temporary folder of its own: what the view smoke test and the
// screenshot tool build views over, deterministic and away from the user's files and desktop.
// Its virtual time starts on a working morning, Wednesday 10 June 2026 at 10:00 UTC, so that the
// times and days the views show read as a user's day would, not as a clock's first instant.

#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "app/root/program_platform.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {

class SimProgramPlatform {
public:
    SimProgramPlatform()
        : platform_(ProgramPlatform::makeSim(mainQueue, root_.path().toStdString())) {}

    const platform::PlatformPorts& ports() const { return platform_->ports(); }

    static WallTime start() { return WallTime{} + std::chrono::seconds(1781085600); }

    ManualScheduler mainQueue{start()};

private:
    QTemporaryDir root_;
    std::unique_ptr<ProgramPlatform> platform_;
};

}  // namespace korvane::app
