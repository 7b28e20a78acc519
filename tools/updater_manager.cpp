#include "tools/updater_manager.h"

#include "core/logger.h"
#include "core/program_instance.h"

namespace korvane {

UpdaterManager& UpdaterManager::shared() {
    return ProgramInstance<UpdaterManager>::get("UpdaterManager::shared()");
}

UpdaterManager::UpdaterManager() {
    static const Logger log("app.korvane", "UpdaterManager");
    log.info("Software updates come from the system's package manager; no update checks run");
}

}  // namespace korvane
