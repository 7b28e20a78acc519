#pragma once

// SimProgramPlatform: the program's platform made of sims (ProgramPlatform::makeSim) over virtual
// time, its files under a temporary folder of its own: what the view smoke test and the
// screenshot tool build views over, deterministic and away from the user's files and desktop.

#include <QTemporaryDir>
#include <memory>

#include "app/root/program_platform.h"
#include "core/scheduling/manual_scheduler.h"

namespace korvane::app {

class SimProgramPlatform {
public:
    SimProgramPlatform()
        : platform_(ProgramPlatform::makeSim(mainQueue, root_.path().toStdString())) {}

    const platform::PlatformPorts& ports() const { return platform_->ports(); }

    ManualScheduler mainQueue;

private:
    QTemporaryDir root_;
    std::unique_ptr<ProgramPlatform> platform_;
};

}  // namespace korvane::app
