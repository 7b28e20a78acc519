#include "assistant/views/claude/remote_model_edit_view_model.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "assistant/claude/claude_code_lookup.h"
#include "assistant/claude/claude_code_probe.h"
#include "core/localized.h"
#include "dictation/polish/polish_engine_error.h"
#include "settings/app_settings_assistant.h"
#include "ui/text/qt_string.h"

namespace korvane {

RemoteModelEditViewModel::RemoteModelEditViewModel(RemoteModel model, AppSettings& settings,
                                                   Services services, QObject* parent)
    : QObject(parent),
      model_(std::move(model)),
      settings_(settings),
      services_(std::move(services)),
      setup_({[this] { return config(); }, [this](ClaudeCodeConfig config) { setConfig(config); },
              [this] { setCheck(Check::Idle, {}); }},
             services_.chooser, services_.pasteboard) {
    lookUpTool();
}

RemoteModelEditViewModel::~RemoteModelEditViewModel() {
    *alive_ = false;
    checks_.cancel();
}

QString RemoteModelEditViewModel::title() const {
    return ui::qtString(model_.name);
}

ClaudeCodeConfig RemoteModelEditViewModel::config() const {
    // An engine without a readable configuration is edited from the defaults.
    return ClaudeCodeConfig::of(model_).value_or(ClaudeCodeConfig{});
}

void RemoteModelEditViewModel::setConfig(const ClaudeCodeConfig& config) {
    model_.claude = config.toJson();
}

void RemoteModelEditViewModel::setInstalled(Installed installed) {
    if (installed_ == installed)
        return;
    installed_ = installed;
    emit installedChanged();
}

void RemoteModelEditViewModel::setCheck(Check check, QString text) {
    ++checkRun_;
    check_ = check;
    checkText_ = std::move(text);
    emit checkChanged();
}

void RemoteModelEditViewModel::lookUpTool() {
    auto answer = [alive = alive_, this](bool found) {
        // A health check may have told already.
        if (*alive && installed_ == Installed::Unknown)
            setInstalled(found ? Installed::Yes : Installed::No);
    };
    if (services_.findTool) {
        services_.findTool(std::move(answer));
        return;
    }
    const ClaudeCodeServices claude = services_.claude;
    std::thread([claude, answer = std::move(answer)]() mutable {
        const bool found = ClaudeCodeLookup(*claude.processes, claude.home).isInstalled();
        claude.mainQueue->post([answer = std::move(answer), found] { answer(found); });
    }).detach();
}

void RemoteModelEditViewModel::runHealthCheck() {
    setCheck(Check::Running,
             ui::qtString(localized("RemoteModelEditView", "Checking Claude Code…")));
    const int run = checkRun_;
    ClaudeCodeProbe(services_.claude)
        .start(
            config(), ClaudeCodeProbe::kCheckLimit,
            [alive = alive_, run, this](Result<ClaudeCodeHealth> health) {
                if (!*alive || run != checkRun_)
                    return;
                if (!health) {
                    if (polishEngineErrorCase(health.error()) ==
                        PolishEngineError::claudeCodeMissing)
                        setInstalled(Installed::No);
                    setCheck(Check::Failed, ui::qtString(health.error().message));
                    return;
                }
                setInstalled(Installed::Yes);
                ClaudeCodeConfig found = config();
                found.discoveredConnectorTools = health->connectorTools;
                found.discoveredConnectorServers = health->connectedServers;
                const Clock& clock =
                    services_.claude.clock ? *services_.claude.clock : systemClock();
                found.discoveredAt = clock.now();
                setConfig(found);
                setup_.refresh();

                std::string text =
                    health->version.empty()
                        ? localized("RemoteModelEditView", "Claude Code works")
                        : fmt::format(fmt::runtime(
                                          localized("RemoteModelEditView", "Claude Code {} works")),
                                      health->version);
                if (const std::size_t servers = health->connectorServerCount(); servers > 0)
                    text += fmt::format(
                        fmt::runtime(localized("RemoteModelEditView", " · {} connectors")),
                        servers);
                text += fmt::format(fmt::runtime(localized("RemoteModelEditView", " · {:.1f} s")),
                                    std::chrono::duration<double>(health->latency).count());
                setCheck(Check::Passed, ui::qtString(text));
            },
            checks_.token());
}

void RemoteModelEditViewModel::save() {
    saveRemoteModel(settings_, model_);
    if (services_.onClose)
        services_.onClose();
}

void RemoteModelEditViewModel::cancel() {
    if (services_.onClose)
        services_.onClose();
}

}  // namespace korvane

#include "moc_remote_model_edit_view_model.cpp"
