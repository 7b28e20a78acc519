#include "assistant/views/claude/claude_code_setup_model.h"

#include <QPointer>
#include <algorithm>
#include <set>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

constexpr ClaudeCodeModel kSetupModels[] = {ClaudeCodeModel::opus5_5, ClaudeCodeModel::sonnet5_5};
constexpr ClaudeCodeEffort kSetupEfforts[] = {ClaudeCodeEffort::low, ClaudeCodeEffort::medium,
                                              ClaudeCodeEffort::high, ClaudeCodeEffort::xhigh,
                                              ClaudeCodeEffort::max};
constexpr ConnectorAccess kSetupAccesses[] = {ConnectorAccess::ticked, ConnectorAccess::readOnly};

template <typename Value, std::size_t N>
int indexIn(const Value (&values)[N], Value value) {
    return static_cast<int>(std::find(std::begin(values), std::end(values), value) -
                            std::begin(values));
}

template <typename Value, std::size_t N>
bool validIndex(const Value (&)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N;
}

std::vector<ConnectorTool> discoveredTools(const ClaudeCodeConfig& config) {
    return ConnectorTool::tools(config.discoveredConnectorTools);
}

}  // namespace

ClaudeCodeSetupModel::ClaudeCodeSetupModel(ClaudeCodeSetupBinding binding,
                                           platform::FileChooser& chooser,
                                           platform::Pasteboard& pasteboard, QObject* parent)
    : QObject(parent), binding_(std::move(binding)), chooser_(chooser), pasteboard_(pasteboard) {}

void ClaudeCodeSetupModel::update(const std::function<void(ClaudeCodeConfig&)>& change,
                                  bool isEdit) {
    ClaudeCodeConfig changed = config();
    change(changed);
    binding_.write(std::move(changed));
    emit this->changed();
    if (isEdit && binding_.onEdit)
        binding_.onEdit();
}

QStringList ClaudeCodeSetupModel::modelOptions() const {
    QStringList options;
    for (const auto model : kSetupModels)
        options << qtString(displayName(model));
    return options;
}

int ClaudeCodeSetupModel::modelIndex() const {
    return indexIn(kSetupModels, config().model);
}

void ClaudeCodeSetupModel::setModelIndex(int index) {
    if (!validIndex(kSetupModels, index) || index == modelIndex())
        return;
    update([index](ClaudeCodeConfig& config) { config.model = kSetupModels[index]; }, true);
}

QStringList ClaudeCodeSetupModel::effortOptions() const {
    QStringList options;
    for (const auto effort : kSetupEfforts)
        options << qtString(label(effort));
    return options;
}

int ClaudeCodeSetupModel::effortIndex() const {
    return indexIn(kSetupEfforts, config().effort);
}

void ClaudeCodeSetupModel::setEffortIndex(int index) {
    if (!validIndex(kSetupEfforts, index) || index == effortIndex())
        return;
    update([index](ClaudeCodeConfig& config) { config.effort = kSetupEfforts[index]; }, true);
}

QString ClaudeCodeSetupModel::folderText() const {
    const ClaudeCodeConfig current = config();
    if (current.folder.empty())
        return qtString(localized("ClaudeCodeSetupSection", "None chosen"));
    return qtString(current.folderName());
}

QString ClaudeCodeSetupModel::folderPath() const {
    return qtString(config().folder);
}

bool ClaudeCodeSetupModel::folderChosen() const {
    return !config().folder.empty();
}

bool ClaudeCodeSetupModel::folderValid() const {
    return config().hasValidFolder();
}

void ClaudeCodeSetupModel::chooseFolder() {
    platform::FileChooserRequest request;
    request.chooseFiles = false;
    request.chooseFolders = true;
    request.multipleSelection = false;
    request.prompt = localized("ClaudeCodeSetupSection", "Choose");
    request.message =
        localized("ClaudeCodeSetupSection", "Choose the project folder Claude should read.");
    if (const std::string folder = config().folder; !folder.empty())
        request.startFolder = std::filesystem::path(folder);
    QPointer<ClaudeCodeSetupModel> self(this);
    chooser_.choose(request, [self](std::vector<std::filesystem::path> chosen) {
        if (!self || chosen.empty())
            return;
        const std::string folder = chosen.front().string();
        self->update([&folder](ClaudeCodeConfig& config) { config.folder = folder; }, true);
    });
}

QStringList ClaudeCodeSetupModel::accessOptions() const {
    QStringList options;
    for (const auto access : kSetupAccesses)
        options << qtString(label(access));
    return options;
}

int ClaudeCodeSetupModel::accessIndex() const {
    return indexIn(kSetupAccesses, config().connectorAccess);
}

void ClaudeCodeSetupModel::setAccessIndex(int index) {
    if (!validIndex(kSetupAccesses, index) || index == accessIndex())
        return;
    update([index](ClaudeCodeConfig& config) { config.connectorAccess = kSetupAccesses[index]; },
           false);
}

bool ClaudeCodeSetupModel::readOnlyAccess() const {
    return config().connectorAccess == ConnectorAccess::readOnly;
}

std::vector<std::string> ClaudeCodeSetupModel::serverNames() const {
    std::vector<std::string> names;
    for (const auto& tool : discoveredTools(config())) {
        if (std::find(names.begin(), names.end(), tool.server) == names.end())
            names.push_back(tool.server);
    }
    return names;
}

ClaudeCodeSetupModel::Connectors ClaudeCodeSetupModel::connectors() const {
    const ClaudeCodeConfig current = config();
    if (!discoveredTools(current).empty())
        return Connectors::Tools;
    if (current.discoveredConnectorServers.empty())
        return Connectors::NoneFound;
    const bool waiting =
        std::any_of(current.discoveredConnectorServers.begin(),
                    current.discoveredConnectorServers.end(), [](const ConnectorServer& server) {
                        return server.status == ConnectorServer::Status::needsAuthentication;
                    });
    return waiting ? Connectors::WaitingForSignIn : Connectors::ConnectedWithoutTools;
}

QList<ClaudeCodeServerRow> ClaudeCodeSetupModel::servers() const {
    const ClaudeCodeConfig current = config();
    const auto tools = discoveredTools(current);
    const auto allowed = current.allowedConnectorToolIDs();
    const bool readOnly = current.connectorAccess == ConnectorAccess::readOnly;
    QList<ClaudeCodeServerRow> rows;
    for (const auto& name : serverNames()) {
        QList<ClaudeCodeToolRow> toolRows;
        int readCount = 0;
        int allowedCount = 0;
        for (const auto& tool : tools) {
            if (tool.server != name)
                continue;
            const bool isAllowed =
                std::find(allowed.begin(), allowed.end(), tool.id) != allowed.end();
            readCount += tool.isKnownRead ? 1 : 0;
            allowedCount += isAllowed ? 1 : 0;
            toolRows.push_back({.id = qtString(tool.id),
                                .action = qtString(tool.action),
                                .mayWrite = tool.mayWrite,
                                .allowed = isAllowed});
        }
        QString count;
        if (readOnly)
            count = qtString(
                pluralText(localized("ConnectorToolsSection",
                                     "{count, plural, one {# read-only} other {# read-only}}"),
                           static_cast<std::int64_t>(readCount)));
        else if (allowedCount > 0)
            count =
                qtString(pluralText(localized("ConnectorToolsSection",
                                              "{count, plural, one {# allowed} other {# allowed}}"),
                                    static_cast<std::int64_t>(allowedCount)));
        rows.push_back({.name = qtString(name),
                        .enabled = !current.disabledConnectorServers.contains(name),
                        .countText = count,
                        .tools = toolRows});
    }
    return rows;
}

QStringList ClaudeCodeSetupModel::waitingServers() const {
    QStringList names;
    for (const auto& server : config().discoveredConnectorServers) {
        if (server.status == ConnectorServer::Status::needsAuthentication)
            names << qtString(server.name);
    }
    return names;
}

QList<ClaudeCodeConnectedServerRow> ClaudeCodeSetupModel::connectedServers() const {
    QList<ClaudeCodeConnectedServerRow> rows;
    for (const auto& server : config().discoveredConnectorServers)
        rows.push_back(
            {.name = qtString(server.name), .command = qtString(server.addCommand().value_or(""))});
    return rows;
}

QString ClaudeCodeSetupModel::accessFooter() const {
    if (readOnlyAccess())
        return qtString(localized(
            "ConnectorToolsSection",
            "Every read-only tool on the connectors below is allowed, including ones a connector "
            "adds in a later update. The assistant answers from what it hears on a call, so a "
            "sentence said out loud can decide what it looks up."));
    return qtString(localized("ConnectorToolsSection",
                              "Claude can use only the connector tools you check here. Everything "
                              "else is refused, including anything it decides it wants "
                              "mid-answer."));
}

void ClaudeCodeSetupModel::setServerEnabled(const QString& server, bool enabled) {
    const std::string name = server.toStdString();
    update(
        [&](ClaudeCodeConfig& config) {
            if (enabled)
                config.disabledConnectorServers.erase(name);
            else
                config.disabledConnectorServers.insert(name);
        },
        false);
}

void ClaudeCodeSetupModel::setTool(const QString& id, bool allowed) {
    const auto tool = ConnectorTool::parse(id.toStdString());
    if (!tool)
        return;
    const auto names = serverNames();
    update(
        [&](ClaudeCodeConfig& config) {
            if (allowed) {
                config.connectorGrants.insert({tool->server, tool->rawAction});
                return;
            }
            // A grant of this action on a server no longer found may be what ticked it (a tick
            // carries over to a renamed server), so it goes too.
            std::erase_if(config.connectorGrants, [&](const ConnectorGrant& grant) {
                const bool known =
                    std::find(names.begin(), names.end(), grant.server) != names.end();
                return grant.action == tool->rawAction && (grant.server == tool->server || !known);
            });
        },
        false);
}

void ClaudeCodeSetupModel::allowAllReadOnly(const QString& server) {
    const std::string name = server.toStdString();
    update(
        [&](ClaudeCodeConfig& config) {
            for (const auto& tool : discoveredTools(config)) {
                if (tool.server == name && tool.isKnownRead)
                    config.connectorGrants.insert({tool.server, tool.rawAction});
            }
        },
        false);
}

void ClaudeCodeSetupModel::copyCommand(const QString& command) {
    pasteboard_.write({{std::string(platform::Pasteboard::kTextType), command.toStdString()}});
}

}  // namespace korvane

#include "moc_claude_code_setup_model.cpp"
