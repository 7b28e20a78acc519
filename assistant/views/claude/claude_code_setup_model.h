#pragma once

// ClaudeCodeSetupModel: the set-up of one Claude Code engine in the engine's edit sheet: its
// Claude model and effort, the project folder the tool reads (chosen in a folder-only chooser),
// and its connector choices: how connector tools are allowed, which tools are ticked (per server,
// with "Allow All Read-Only") or which servers are switched off, and, while no tool was found,
// which servers still wait for a sign-in or how to add a connected one to the tool.
//
// It reads and writes the configuration through `read` and `write` (the sheet's binding) and
// saves nothing itself. `onEdit` runs after the model, the effort or the folder changed here
// (never for connector choices, never on first show), so the sheet can drop a stale health
// check. refresh() redraws after the sheet changed the configuration itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "assistant/claude/claude_code_config.h"

namespace korvane {

namespace platform {
class FileChooser;
class Pasteboard;
}  // namespace platform

// A discovered connector tool: its id, its action as shown, whether it may write and whether it
// is ticked.
struct ClaudeCodeToolRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(bool mayWrite MEMBER mayWrite)
    Q_PROPERTY(bool allowed MEMBER allowed)

public:
    QString id{};
    QString action{};
    bool mayWrite = false;
    bool allowed = false;

    bool operator==(const ClaudeCodeToolRow&) const = default;
};

// A server of the discovered tools: its name, whether its tools are on (read-only access), the
// count beside its name and its tools.
struct ClaudeCodeServerRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(QString countText MEMBER countText)
    Q_PROPERTY(QList<korvane::ClaudeCodeToolRow> tools MEMBER tools)

public:
    QString name{};
    bool enabled = false;
    QString countText{};
    QList<ClaudeCodeToolRow> tools{};

    bool operator==(const ClaudeCodeServerRow&) const = default;
};

// A connected server whose tools a background run does not see: its name and the command that
// adds it to the tool (empty when the server has no address).
struct ClaudeCodeConnectedServerRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString command MEMBER command)

public:
    QString name{};
    QString command{};

    bool operator==(const ClaudeCodeConnectedServerRow&) const = default;
};

struct ClaudeCodeSetupBinding {
    std::function<ClaudeCodeConfig()> read;
    std::function<void(ClaudeCodeConfig)> write;
    std::function<void()> onEdit;
};

class ClaudeCodeSetupModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the engine's edit sheet")

    Q_PROPERTY(QStringList modelOptions READ modelOptions CONSTANT)
    Q_PROPERTY(int modelIndex READ modelIndex WRITE setModelIndex NOTIFY changed)
    Q_PROPERTY(QStringList effortOptions READ effortOptions CONSTANT)
    Q_PROPERTY(int effortIndex READ effortIndex WRITE setEffortIndex NOTIFY changed)
    // The folder's last component, or "None chosen" while no folder is set.
    Q_PROPERTY(QString folderText READ folderText NOTIFY changed)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY changed)
    Q_PROPERTY(bool folderChosen READ folderChosen NOTIFY changed)
    Q_PROPERTY(bool folderValid READ folderValid NOTIFY changed)
    Q_PROPERTY(QStringList accessOptions READ accessOptions CONSTANT)
    Q_PROPERTY(int accessIndex READ accessIndex WRITE setAccessIndex NOTIFY changed)
    Q_PROPERTY(bool readOnlyAccess READ readOnlyAccess NOTIFY changed)
    // What the connector list shows: tools, servers waiting for a sign-in, connected servers
    // whose tools a background run does not see, or nothing found yet.
    Q_PROPERTY(Connectors connectors READ connectors NOTIFY changed)
    Q_PROPERTY(QList<korvane::ClaudeCodeServerRow> servers READ servers NOTIFY changed)
    // Names of the servers that need a sign-in.
    Q_PROPERTY(QStringList waitingServers READ waitingServers NOTIFY changed)
    Q_PROPERTY(QList<korvane::ClaudeCodeConnectedServerRow> connectedServers READ connectedServers
                   NOTIFY changed)
    Q_PROPERTY(QString accessFooter READ accessFooter NOTIFY changed)

public:
    enum class Connectors { Tools, WaitingForSignIn, ConnectedWithoutTools, NoneFound };
    Q_ENUM(Connectors)

    // The chooser and the pasteboard outlive the model.
    ClaudeCodeSetupModel(ClaudeCodeSetupBinding binding, platform::FileChooser& chooser,
                         platform::Pasteboard& pasteboard, QObject* parent = nullptr);

    QStringList modelOptions() const;
    int modelIndex() const;
    void setModelIndex(int index);
    QStringList effortOptions() const;
    int effortIndex() const;
    void setEffortIndex(int index);
    QString folderText() const;
    QString folderPath() const;
    bool folderChosen() const;
    bool folderValid() const;
    QStringList accessOptions() const;
    int accessIndex() const;
    void setAccessIndex(int index);
    bool readOnlyAccess() const;
    Connectors connectors() const;
    QList<ClaudeCodeServerRow> servers() const;
    QStringList waitingServers() const;
    QList<ClaudeCodeConnectedServerRow> connectedServers() const;
    QString accessFooter() const;

    // Opens the folder chooser; a confirmed folder is stored (and reported as an edit) even when
    // it is the same one.
    Q_INVOKABLE void chooseFolder();
    // With read-only access: switches a server's tools on or off.
    Q_INVOKABLE void setServerEnabled(const QString& server, bool enabled);
    // Ticks a tool (grants its server and action) or unticks it (drops the grants of its action
    // on its server and on servers no longer found).
    Q_INVOKABLE void setTool(const QString& id, bool allowed);
    // Ticks every known read-only tool of the server; the others stay as they are.
    Q_INVOKABLE void allowAllReadOnly(const QString& server);
    // Puts the command alone on the clipboard as plain text.
    Q_INVOKABLE void copyCommand(const QString& command);

    // The distinct servers of the discovered tools, in order of first appearance.
    std::vector<std::string> serverNames() const;
    void refresh() { emit changed(); }

signals:
    void changed();

private:
    ClaudeCodeConfig config() const { return binding_.read(); }
    void update(const std::function<void(ClaudeCodeConfig&)>& change, bool isEdit);

    ClaudeCodeSetupBinding binding_;
    platform::FileChooser& chooser_;
    platform::Pasteboard& pasteboard_;
};

}  // namespace korvane
