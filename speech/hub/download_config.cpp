#include "speech/hub/download_config.h"

#include <atomic>

namespace korvane::speech {

namespace {
std::atomic<bool> offlineSwitch{false};
}  // namespace

const DownloadConfig& DownloadConfig::defaults() {
    static const DownloadConfig config;
    return config;
}

bool hubOfflineMode() {
    return offlineSwitch.load(std::memory_order_relaxed);
}

void setHubOfflineMode(bool offline) {
    offlineSwitch.store(offline, std::memory_order_relaxed);
}

}  // namespace korvane::speech
