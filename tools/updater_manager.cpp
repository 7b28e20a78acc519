#include "tools/updater_manager.h"

#include "core/logger.h"

namespace korvane {

UpdaterManager& UpdaterManager::shared() {
    static auto* manager = new UpdaterManager();
    return *manager;
}

UpdaterManager::UpdaterManager() {
    static const Logger log("app.korvane", "UpdaterManager");
    log.info("Software updates come from the system's package manager; no update checks run");
}

}  // namespace korvane
