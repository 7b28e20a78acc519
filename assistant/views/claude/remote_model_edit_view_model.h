#pragma once

// RemoteModelEditViewModel: the sheet that edits one Claude Code engine: whether the `claude`
// tool is installed (looked up in the background when the sheet opens), the engine's set-up
// (ClaudeCodeSetupModel over the sheet's copy of the engine) and its "Health Check", which probes
// the tool and stores the tools and servers found, with the time, into that copy. Nothing is
// written to the settings until save(); cancel() drops the edits. A change of model, effort or
// folder hides the last check's result, which no longer fits the configuration.
//
// Main thread. Background work reports through the services' main queue and is dropped when the
// sheet is gone by then; a health check still running then is cancelled, which stops its tool.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "assistant/claude/claude_code_engine.h"
#include "assistant/views/claude/claude_code_setup_model.h"
#include "core/scheduling/cancellation.h"
#include "settings/engines/remote_model.h"

namespace korvane {

class AppSettings;

class RemoteModelEditViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the engine's edit window")

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(korvane::ClaudeCodeSetupModel* setup READ setup CONSTANT)
    Q_PROPERTY(Installed installed READ installed NOTIFY installedChanged)
    Q_PROPERTY(Check check READ check NOTIFY checkChanged)
    Q_PROPERTY(QString checkText READ checkText NOTIFY checkChanged)

public:
    enum class Installed { Unknown, Yes, No };
    Q_ENUM(Installed)
    enum class Check { Idle, Running, Passed, Failed };
    Q_ENUM(Check)

    struct Services {
        ClaudeCodeServices claude;  // its main queue is this thread's
        platform::FileChooser& chooser;
        platform::Pasteboard& pasteboard;
        std::function<void()> onClose;  // after save() or cancel()
        // Tells, on the main thread, whether the tool is installed; empty: looked up with
        // ClaudeCodeLookup on a thread of its own.
        std::function<void(std::function<void(bool installed)>)> findTool;
    };

    // `settings` outlive the sheet.
    RemoteModelEditViewModel(RemoteModel model, AppSettings& settings, Services services,
                             QObject* parent = nullptr);
    ~RemoteModelEditViewModel() override;

    QString title() const;
    ClaudeCodeSetupModel* setup() { return &setup_; }
    Installed installed() const { return installed_; }
    Check check() const { return check_; }
    QString checkText() const { return checkText_; }
    // The engine as edited so far.
    const RemoteModel& edited() const { return model_; }

    Q_INVOKABLE void runHealthCheck();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

signals:
    void installedChanged();
    void checkChanged();

private:
    ClaudeCodeConfig config() const;
    void setConfig(const ClaudeCodeConfig& config);
    void setInstalled(Installed installed);
    void setCheck(Check check, QString text);
    void lookUpTool();

    RemoteModel model_;
    AppSettings& settings_;
    Services services_;
    ClaudeCodeSetupModel setup_;
    Installed installed_ = Installed::Unknown;
    Check check_ = Check::Idle;
    QString checkText_;
    // Results that arrive once the sheet is gone, or for a check since superseded, are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int checkRun_ = 0;
    // Stops the tool run of a check still going when the sheet goes.
    CancellationSource checks_;
};

}  // namespace korvane
