#include "app/previews/assistant/claude_code_views.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/view_registry/preview_links.h"
#include "assistant/views/claude/remote_model_edit_view_model.h"
#include "core/logger.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

QUrl claudeCodeView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Assistant/") + QLatin1String(file));
}

void addClaudeCodeView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

// The settings a sheet saves into, over the view services' store; owned by the view model as its
// QObject child, so it goes after it.
class ClaudeCodeViewSettings : public QObject {
public:
    explicit ClaudeCodeViewSettings(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {}

    AppSettings settings;
};

struct SampleConnectors {
    ConnectorAccess access = ConnectorAccess::ticked;
    bool toolsFound = true;
    bool allConnected = true;
};

// A Claude Code engine as its sheet shows it after a health check.
RemoteModel sampleClaudeCodeEngine(const platform::PlatformPorts& ports, SampleConnectors sample) {
    ClaudeCodeConfig config;
    config.model = ClaudeCodeModel::opus5_5;
    config.effort = ClaudeCodeEffort::high;
    // The project folder, under the stand-in platform's own home.
    const std::filesystem::path folder = ports.paths.home() / "projects/roadmap";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    config.folder = folder.string();
    config.connectorAccess = sample.access;
    config.connectorGrants = {{"linear", "list_issues"}, {"linear", "get_issue"}};
    config.disabledConnectorServers = {"github"};
    if (sample.toolsFound)
        config.discoveredConnectorTools = {
            "mcp__linear__list_issues",      "mcp__linear__get_issue",
            "mcp__linear__create_comment",   "mcp__github__search_issues",
            "mcp__github__get_pull_request", "mcp__github__merge_pull_request"};
    config.discoveredConnectorServers = {
        {"linear", "https://mcp.linear.app/mcp", ConnectorServer::Status::connected,
         ConnectorServer::Transport::http},
        {"github", "https://api.githubcopilot.com/mcp/",
         sample.allConnected ? ConnectorServer::Status::connected
                             : ConnectorServer::Status::needsAuthentication,
         ConnectorServer::Transport::http}};
    RemoteModel engine;
    engine.id = *Uuid::parse("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D");
    engine.name = "Claude Code";
    engine.kind = RemoteModelKind::claudeCode;
    engine.claude = config.toJson();
    return engine;
}

// The sheet of a sample engine, with the tool reported as `installed`.
std::unique_ptr<QObject> sampleSheet(const platform::PlatformPorts& ports, SampleConnectors sample,
                                     bool installed) {
    auto settings = std::make_unique<ClaudeCodeViewSettings>(ports);
    auto* links = new PreviewLinks(settings.get());
    ClaudeCodeServices claude;
    claude.processes = &ports.childProcesses;
    claude.home = ports.paths.home();
    claude.mainQueue = &ports.mainQueue;
    RemoteModelEditViewModel::Services services{
        claude, ports.fileChooser, ports.pasteboard, links->link(), {}};
    services.findTool = [installed](std::function<void(bool)> answer) { answer(installed); };
    auto sheet = std::make_unique<RemoteModelEditViewModel>(sampleClaudeCodeEngine(ports, sample),
                                                            false, std::move(services));
    settings.release()->setParent(sheet.get());
    return sheet;
}

// A server's sheet: new (a provider chosen) or an engine of the list at `host`, with the test
// showing `state`.
std::unique_ptr<QObject> serverSheet(const platform::PlatformPorts& ports, bool isNew,
                                     const char* provider, const char* host,
                                     RemoteModelEditViewModel::TestState state, const char* message,
                                     const char* portText, const char* contextText) {
    auto* links = new PreviewLinks;
    ClaudeCodeServices claude;
    claude.processes = &ports.childProcesses;
    claude.home = ports.paths.home();
    claude.mainQueue = &ports.mainQueue;
    RemoteModelEditViewModel::Services services{
        claude, ports.fileChooser, ports.pasteboard, links->link(), {}};
    services.findTool = [](std::function<void(bool)> answer) { answer(true); };
    RemoteModel engine;
    engine.id = Uuid::random();
    engine.name = isNew ? "" : "llama3.1";
    engine.host = host;
    engine.port = 11434;
    engine.contextWindow = isNew ? std::nullopt : std::optional<std::int64_t>(32768);
    auto sheet = std::make_unique<RemoteModelEditViewModel>(engine, isNew, std::move(services));
    if (provider)
        sheet->chooseProvider(sheet->providers().indexOf(QString::fromLatin1(provider)));
    if (portText)
        sheet->setPortText(QString::fromUtf8(portText));
    if (contextText)
        sheet->setContextText(QString::fromUtf8(contextText));
    sheet->showTestResultForTest(state, QString::fromUtf8(message));
    links->setParent(sheet.get());
    return sheet;
}

}  // namespace

void registerClaudeCodeViews(ViewRegistry& registry) {
    const QUrl sheet = claudeCodeView("RemoteModelEditView.qml");
    addClaudeCodeView(registry, {"RemoteModelEditView", sheet,
                                 [](const platform::PlatformPorts& ports) {
                                     return sampleSheet(ports, {}, true);
                                 },
                                 QSize(560, 900)});
    addClaudeCodeView(registry, {"RemoteModelEditViewReadOnly", sheet,
                                 [](const platform::PlatformPorts& ports) {
                                     return sampleSheet(
                                         ports, {.access = ConnectorAccess::readOnly}, true);
                                 },
                                 QSize(560, 900)});
    addClaudeCodeView(registry, {"RemoteModelEditViewSignIn", sheet,
                                 [](const platform::PlatformPorts& ports) {
                                     return sampleSheet(
                                         ports, {.toolsFound = false, .allConnected = false},
                                         false);
                                 },
                                 QSize(560, 1000)});
    addClaudeCodeView(registry, {"RemoteModelEditViewConnected", sheet,
                                 [](const platform::PlatformPorts& ports) {
                                     return sampleSheet(ports, {.toolsFound = false}, true);
                                 },
                                 QSize(560, 1000)});
    using State = RemoteModelEditViewModel::TestState;
    struct Server {
        const char* name;
        bool isNew;
        const char* provider;
        const char* host;
        State state;
        const char* message;
        const char* portText = nullptr;     // typed over the engine's port
        const char* contextText = nullptr;  // typed over its context window
    };
    const Server servers[] = {
        {"New", true, nullptr, "http://localhost", State::Idle, ""},
        {"NewOpenAI", true, "OpenAI", "", State::Idle, ""},
        {"Testing", false, nullptr, "http://localhost", State::Testing, ""},
        {"Connected", false, nullptr, "http://localhost", State::Success,
         "Connected \u00B7 3 models \u00B7 32,768 token context"},
        {"NotListed", false, nullptr, "http://localhost", State::Warning,
         "Reachable, but \u201Cllama3.1\u201D isn't listed on the server."},
        {"Failed", false, nullptr, "http://localhost", State::Failure,
         "The LLM server rejected the API key."},
        {"Elsewhere", false, nullptr, "https://llm.example.com", State::Idle, ""},
        {"Unencrypted", false, nullptr, "http://192.168.1.20", State::Idle, ""},
        {"BadPort", false, nullptr, "http://localhost", State::Idle, "", "80a"},
        {"BadContextWindow", false, nullptr, "http://localhost", State::Idle, "", nullptr, "0"},
    };
    for (const Server& shown : servers) {
        addClaudeCodeView(registry, {std::string("RemoteModelEditView-") + shown.name, sheet,
                                     [shown](const platform::PlatformPorts& ports) {
                                         return serverSheet(ports, shown.isNew, shown.provider,
                                                            shown.host, shown.state, shown.message,
                                                            shown.portText, shown.contextText);
                                     },
                                     QSize(460, shown.isNew ? 580 : 500)});
    }
    addClaudeCodeView(registry, {"RemoteModelEditView-NewClaudeCode", sheet,
                                 [](const platform::PlatformPorts& ports) {
                                     return serverSheet(
                                         ports, true, "Claude Code CLI", "", State::Success,
                                         "Ready \u00B7 2.3.4 \u00B7 2 connectors \u00B7 4.2 sec",
                                         nullptr, nullptr);
                                 },
                                 QSize(460, 900)});
}

}  // namespace korvane::app
