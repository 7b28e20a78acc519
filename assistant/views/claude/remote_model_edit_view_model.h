#pragma once

// RemoteModelEditViewModel: the sheet that adds or edits one remote engine, an OpenAI-compatible
// server or Claude Code. It edits a working copy: nothing reaches the settings until Save, which
// stores the API key in the secret store and then hands the record on; Delete removes the key and
// then the engine. A new engine may start from a provider, which fills in the address. The test
// ("Test Connection" for a server: its model list and context window; "Health Check" for Claude
// Code: one run of the tool) changes only the working copy.
//
// The key is read, stored and removed on the key worker, and a server is asked on the probe
// worker, so that neither a locked secret service nor a stalled server holds the window up. A key
// that could not be read is not taken for "no key": Save leaves it alone unless the field was
// edited. A key that cannot be stored or removed keeps the sheet open with the reason, nothing
// saved or deleted. Only the newest test sets the result and the Context Window field; closing the
// sheet cancels its test. The key a test sends is trimmed as Save trims it; one with a line break
// in it is refused before anything is sent.
//
// Main thread. Work on the workers reports back through the main queue and is dropped once the
// sheet is gone.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "assistant/claude/claude_code_engine.h"
#include "assistant/privacy/claude_code_route.h"
#include "assistant/views/claude/claude_code_setup_model.h"
#include "assistant/views/claude/remote_model_form.h"
#include "core/result.h"
#include "core/scheduling/cancellation.h"
#include "settings/engines/remote_model.h"

namespace korvane {

class Executor;
class HttpClient;
namespace platform {
class SecretStore;
}

class RemoteModelEditViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the engine's edit window")

    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    // "Add Model" or "Edit Model".
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool claudeCode READ claudeCode NOTIFY kindChanged)
    Q_PROPERTY(int sheetHeight READ sheetHeight NOTIFY kindChanged)
    // "Custom", then each provider, and beside each the heading of its group (empty for Custom).
    Q_PROPERTY(QStringList providers READ providers CONSTANT)
    Q_PROPERTY(QStringList providerGroups READ providerGroups CONSTANT)
    Q_PROPERTY(int providerIndex READ providerIndex NOTIFY formChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY formChanged)
    Q_PROPERTY(QString portText READ portText WRITE setPortText NOTIFY formChanged)
    // Why the Port field's text cannot be used ("The port must be a whole number from 1 to
    // 65535."); empty when it can. Save and the test stay disabled meanwhile.
    Q_PROPERTY(QString portNote READ portNote NOTIFY formChanged)
    // The Port field takes digits only, as many as 65535 has, and its refusals say the same
    // rule as its note.
    Q_PROPERTY(int portBound READ portBound CONSTANT)
    Q_PROPERTY(QString portRule READ portRule CONSTANT)
    Q_PROPERTY(QString contextText READ contextText WRITE setContextText NOTIFY formChanged)
    // The Context Window's rule while its text breaks it (an empty field does not); Save waits.
    Q_PROPERTY(QString contextNote READ contextNote NOTIFY formChanged)
    // The Context Window field takes digits only, as many as the largest number it reads has,
    // and its refusals say what a context window is.
    Q_PROPERTY(int contextBound READ contextBound CONSTANT)
    Q_PROPERTY(QString contextRule READ contextRule CONSTANT)
    Q_PROPERTY(QString apiKey READ apiKey WRITE setApiKey NOTIFY keyChanged)
    // False while the stored key is being read: the field waits for it.
    Q_PROPERTY(bool keyRead READ keyRead NOTIFY keyChanged)
    // Why the stored key could not be read; empty when it could.
    Q_PROPERTY(QString keyNote READ keyNote NOTIFY keyChanged)
    // The chosen provider needs a key ("This provider requires an API key.").
    Q_PROPERTY(bool keyRequired READ keyRequired NOTIFY formChanged)
    // The key field's label: "API Key" where the chosen provider needs one, "API Key (optional)"
    // otherwise, so that the label never says optional above the note that it is required.
    Q_PROPERTY(QString keyLabel READ keyLabel NOTIFY formChanged)
    Q_PROPERTY(QString urlPrompt READ urlPrompt CONSTANT)
    Q_PROPERTY(korvane::ClaudeCodeSetupModel* setup READ setup CONSTANT)
    Q_PROPERTY(Installed installed READ installed NOTIFY installedChanged)
    // "Health Check" or "Test Connection".
    Q_PROPERTY(QString testTitle READ testTitle NOTIFY kindChanged)
    Q_PROPERTY(bool canTest READ canTest NOTIFY formChanged)
    Q_PROPERTY(TestState testState READ testState NOTIFY testChanged)
    Q_PROPERTY(QString testMessage READ testMessage NOTIFY testChanged)
    Q_PROPERTY(bool privacyShown READ privacyShown NOTIFY formChanged)
    Q_PROPERTY(QString privacyText READ privacyText NOTIFY formChanged)
    Q_PROPERTY(QString privacySymbol READ privacySymbol NOTIFY formChanged)
    // "quiet", "leaves" or "unencrypted".
    Q_PROPERTY(QString privacyTone READ privacyTone NOTIFY formChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged)
    // A Save or Delete is storing or removing the key.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last Save or Delete did not happen; empty otherwise.
    Q_PROPERTY(QString saveError READ saveError NOTIFY busyChanged)

public:
    enum class Installed { Unknown, Yes, No };
    Q_ENUM(Installed)
    enum class TestState { Idle, Testing, Success, Warning, Failure };
    Q_ENUM(TestState)

    struct Services {
        ClaudeCodeServices claude;  // its main queue is this thread's
        platform::FileChooser& chooser;
        platform::Pasteboard& pasteboard;
        // After Save, Cancel or Delete.
        std::function<void()> onClose;
        // Tells, on the main thread, whether the tool is installed; empty: looked up with
        // ClaudeCodeLookup on a thread of its own.
        std::function<void(std::function<void(bool installed)>)> findTool;
        platform::SecretStore* secrets = nullptr;  // none: no key is read or stored
        Executor* keyWorker = nullptr;             // runs the secret store's calls
        HttpClient* http = nullptr;                // none: no server can be tested
        Executor* probeWorker = nullptr;           // runs the server's tests
        // Where a Claude Code engine with this project folder sends its runs.
        std::function<ClaudeCodeRoute(const std::string& folder)> claudeRoute = {};
        // Stores the finished record (Save); removes the engine (Delete), for an existing one. A
        // record the settings refuse keeps the sheet open with the refusal as its save error.
        std::function<Result<void>(const RemoteModel&)> onSave = {};
        std::function<void(const Uuid&)> onDelete = {};
        // The time limits of the server's listing and of each context-window request.
        Duration listingTimeout = std::chrono::seconds(10);
        Duration contextTimeout = std::chrono::seconds(5);
    };

    RemoteModelEditViewModel(RemoteModel model, bool isNew, Services services,
                             QObject* parent = nullptr);
    ~RemoteModelEditViewModel() override;

    bool isNew() const { return isNew_; }
    QString title() const;
    bool claudeCode() const { return form_.model.kind == RemoteModelKind::claudeCode; }
    int sheetHeight() const;
    QStringList providers() const;
    QStringList providerGroups() const;
    int providerIndex() const { return providerIndex_; }
    QString name() const;
    void setName(const QString& name);
    QString host() const;
    void setHost(const QString& host);
    QString portText() const;
    void setPortText(const QString& text);
    QString portNote() const;
    static int portBound();
    static QString portRule();
    QString contextText() const;
    QString contextNote() const;
    void setContextText(const QString& text);
    static int contextBound();
    static QString contextRule();
    QString apiKey() const { return apiKey_; }
    void setApiKey(const QString& key);
    bool keyRead() const { return keyRead_; }
    QString keyNote() const { return keyNote_; }
    bool keyRequired() const;
    QString keyLabel() const;
    QString urlPrompt() const;
    ClaudeCodeSetupModel* setup() { return &setup_; }
    Installed installed() const { return installed_; }
    QString testTitle() const;
    bool canTest() const;
    TestState testState() const { return testState_; }
    QString testMessage() const { return testMessage_; }
    bool privacyShown() const { return privacy().has_value(); }
    QString privacyText() const;
    QString privacySymbol() const;
    QString privacyTone() const;
    bool canSave() const;
    bool busy() const { return busy_; }
    QString saveError() const { return saveError_; }

    // The record as Save would store it now.
    RemoteModel edited() const;

    // A provider of `providers` (0: Custom, which changes nothing).
    Q_INVOKABLE void chooseProvider(int index);
    Q_INVOKABLE void runTest();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    // "Delete Model" in the confirmation: the key, then the engine.
    Q_INVOKABLE void deleteModel();
    // The window closed without a choice: a running test is cancelled.
    Q_INVOKABLE void closed();

    // Shows a test's outcome without running one, for the pictures of the sheet.
    void showTestResultForTest(TestState state, QString message) {
        setTest(state, std::move(message));
    }

signals:
    void kindChanged();
    void formChanged();
    void keyChanged();
    void installedChanged();
    void testChanged();
    void busyChanged();

private:
    // Whether the record is complete with a usable port and any required key: Save and test wait.
    bool isComplete() const;
    ClaudeCodeConfig config() const;
    void setConfig(const ClaudeCodeConfig& config);
    void setInstalled(Installed installed);
    void setTest(TestState state, QString message);
    void setBusy(bool busy, QString error);
    void lookUpTool();
    void readKey();
    void testConnection();
    void healthCheck();
    std::optional<RemoteModelPrivacyNote> privacy() const;
    // Posts `task` to the main queue, dropped once the sheet is gone.
    std::function<void(std::function<void()>)> backOnMain() const;
    // Puts the key the keyring held as the sheet opened back under engine `id`, on the key worker.
    void restoreOpenedKey(const Uuid& id);

    bool isNew_;
    Services services_;
    RemoteModelForm form_;
    std::optional<std::string> selectedTemplate_;
    int providerIndex_ = 0;
    QString contextText_;
    QString apiKey_;
    bool keyRead_ = false;
    bool keyUnreadable_ = false;
    bool keyEdited_ = false;
    // The key the keyring held as the sheet opened (none for a new engine), put back when the
    // settings refuse the record after the sheet's key was written.
    std::optional<std::string> openedKey_;
    QString keyNote_;
    ClaudeCodeSetupModel setup_;
    Installed installed_ = Installed::Unknown;
    TestState testState_ = TestState::Idle;
    QString testMessage_;
    bool busy_ = false;
    QString saveError_;
    // Results that arrive once the sheet is gone, or for a test since superseded, are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int testRun_ = 0;
    // Stops the running test when a newer one starts or the sheet goes.
    std::unique_ptr<CancellationSource> tests_ = std::make_unique<CancellationSource>();
};

}  // namespace korvane
