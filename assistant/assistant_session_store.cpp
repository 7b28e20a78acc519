#include "assistant/assistant_session_store.h"

#include "platform/paths.h"
#include "platform/platform_ports.h"

namespace korvane {

AssistantSessionStore& AssistantSessionStore::shared() {
    const auto& ports = platform::platformPorts();
    static auto* store =
        new AssistantSessionStore(ports.paths.dataHome() / "Korvane", ports.mainQueue);
    return *store;
}

AssistantSessionStore::AssistantSessionStore(std::filesystem::path folder, Scheduler& mainQueue)
    : folder_(std::move(folder)),
      retention_(mainQueue, kRetentionInterval, [this] { applyRetention(); }) {}

void AssistantSessionStore::startRetention() {
    retention_.start();
}

void AssistantSessionStore::applyRetention() {
    ++retentionPasses_;
}

bool AssistantSessionStore::flushOnQuit() {
    return true;
}

}  // namespace korvane
