#include "assistant/claude/connector_discovery.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "assistant/claude/claude_code_probe.h"
#include "core/logger.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"

namespace korvane {
namespace {

constexpr std::string_view kRemoteEnginePrefix = "remote:";
constexpr Duration kDiscoveryFreshFor = std::chrono::seconds(86'400);

bool isStale(const ClaudeCodeConfig& config, WallTime now) {
    if (!config.discoveredAt || config.discoveredConnectorTools.empty())
        return true;
    // A time in the future counts as fresh; exactly one day old still is.
    return now - *config.discoveredAt > kDiscoveryFreshFor;
}

// Probes the models from `next` on, one after the other, then calls `finished`.
void discoverFrom(std::shared_ptr<const std::vector<RemoteModel>> models, std::size_t next,
                  AppSettings& settings, const ClaudeCodeServices& services,
                  std::function<void()> finished) {
    if (next == models->size()) {
        if (finished)
            finished();
        return;
    }
    discoverConnectors(
        (*models)[next], settings, services,
        [models, next, &settings, &services, finished = std::move(finished)]() mutable {
            discoverFrom(std::move(models), next + 1, settings, services, std::move(finished));
        });
}

}  // namespace

const Logger& connectorDiscoveryLogger() {
    static const Logger logger("app.korvane", "ConnectorDiscovery");
    return logger;
}

std::vector<RemoteModel> assistantClaudeCodeModels(const AppSettings& settings) {
    std::set<Uuid> chosen;
    for (const auto* id : {&settings.assistantEngineID, &settings.assistantMeetingEngineID,
                           &settings.assistantChatEngineID}) {
        const std::string& text = id->get();
        if (!text.starts_with(kRemoteEnginePrefix))
            continue;
        if (auto uuid = Uuid::parse(std::string_view(text).substr(kRemoteEnginePrefix.size())))
            chosen.insert(*uuid);
    }
    std::vector<RemoteModel> models;
    for (const auto& model : settings.remoteModels.get()) {
        if (model.kind == RemoteModelKind::claudeCode && chosen.count(model.id))
            models.push_back(model);
    }
    return models;
}

void refreshConnectorDiscoveryIfStale(AppSettings& settings, const ClaudeCodeServices& services,
                                      std::function<void()> finished) {
    const Clock& clock = services.clock ? *services.clock : systemClock();
    const WallTime now = clock.now();
    auto stale = std::make_shared<std::vector<RemoteModel>>();
    for (const auto& model : assistantClaudeCodeModels(settings)) {
        const auto config = ClaudeCodeConfig::of(model);
        if (config && config->hasValidFolder() && isStale(*config, now))
            stale->push_back(model);
    }
    if (stale->empty()) {
        if (finished)
            finished();
        return;
    }
    discoverFrom(std::move(stale), 0, settings, services, std::move(finished));
}

void discoverConnectors(const RemoteModel& model, AppSettings& settings,
                        const ClaudeCodeServices& services, std::function<void()> done) {
    const auto current = remoteModel(settings, model.id);
    const auto config = current ? ClaudeCodeConfig::of(*current) : std::nullopt;
    if (!config) {
        done();
        return;
    }
    // The listing is asked of the quicker model whatever the user chose; the stored choice stays.
    ClaudeCodeConfig probeConfig = *config;
    probeConfig.model = ClaudeCodeModel::sonnet5_5;
    const Uuid id = model.id;
    ClaudeCodeProbe(services).start(
        std::move(probeConfig), ClaudeCodeProbe::kCheckLimit,
        [id, &settings, &services, done = std::move(done)](Result<ClaudeCodeHealth> health) {
            if (!health) {
                // The message may quote the tool's output: private.
                connectorDiscoveryLogger().notice("Connector discovery skipped ({}): {}",
                                                  health.error().code,
                                                  privateValue(health.error().message));
                done();
                return;
            }
            // The user may have edited or deleted the engine while the probe ran.
            auto latest = remoteModel(settings, id);
            auto config = latest ? ClaudeCodeConfig::of(*latest) : std::nullopt;
            if (!config) {
                done();
                return;
            }
            const Clock& clock = services.clock ? *services.clock : systemClock();
            config->discoveredConnectorTools = health->connectorTools;
            config->discoveredConnectorServers = health->connectedServers;
            config->discoveredAt = clock.now();
            // Only the three found fields change in the stored object; every other key stays.
            const nlohmann::json found = config->toJson();
            for (const char* key :
                 {"discoveredConnectorTools", "discoveredConnectorServers", "discoveredAt"})
                latest->claude->json()[key] = found.at(key);
            saveRemoteModel(settings, *latest);
            connectorDiscoveryLogger().info("Connector discovery: {} tools for {}",
                                            config->discoveredConnectorTools.size(), id.toString());
            done();
        });
}

}  // namespace korvane
