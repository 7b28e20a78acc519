#include "assistant/views/claude/remote_model_edit_view_model.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "assistant/claude/claude_code_lookup.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/scheduling/executor.h"
#include "core/text/unicode_text.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/polish/polish_engine_factory.h"
#include "platform/system/secret_store.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

QString editorText(const char* key) {
    return ui::qtString(localized("RemoteModelEditView", key));
}

// The providers in the picker's order, after "Custom": each with the heading of its group.
struct ProviderItem {
    RemoteModelTemplate preset;
    const char* group;
};

std::vector<ProviderItem> editorProviderItems() {
    std::vector<ProviderItem> items;
    for (const auto& preset : RemoteModelTemplate::localAgents())
        items.push_back({preset, localizable("RemoteModelEditView", "Local Agents")});
    for (const auto& preset : RemoteModelTemplate::localServers())
        items.push_back({preset, localizable("RemoteModelEditView", "Local Servers")});
    for (const auto& preset : RemoteModelTemplate::cloudProviders())
        items.push_back({preset, localizable("RemoteModelEditView", "Cloud Providers")});
    return items;
}

}  // namespace

RemoteModelEditViewModel::RemoteModelEditViewModel(RemoteModel model, bool isNew, Services services,
                                                   QObject* parent)
    : QObject(parent),
      isNew_(isNew),
      services_(std::move(services)),
      form_{std::move(model), {}, {}},
      setup_({[this] { return config(); }, [this](ClaudeCodeConfig config) { setConfig(config); },
              [this] { setTest(TestState::Idle, {}); }},
             services_.chooser, services_.pasteboard) {
    form_.portText = std::to_string(form_.model.port);
    if (form_.model.contextWindow)
        contextText_ = ui::qtString(std::to_string(*form_.model.contextWindow));
    readKey();
    lookUpTool();
}

RemoteModelEditViewModel::~RemoteModelEditViewModel() {
    *alive_ = false;
    tests_->cancel();
}

std::function<void(std::function<void()>)> RemoteModelEditViewModel::backOnMain() const {
    Executor* queue = services_.claude.mainQueue;
    return [queue, alive = std::weak_ptr<bool>(alive_)](std::function<void()> task) {
        queue->post([alive, task = std::move(task)] {
            if (const auto held = alive.lock(); held && *held)
                task();
        });
    };
}

QString RemoteModelEditViewModel::title() const {
    return isNew_ ? ui::qtString(localized("RemoteModelEditView", "Add Model"))
                  : ui::qtString(localized("RemoteModelEditView", "Edit Model"));
}

int RemoteModelEditViewModel::sheetHeight() const {
    return remoteModelSheetHeight(form_.model.kind, isNew_);
}

QStringList RemoteModelEditViewModel::providers() const {
    QStringList names{ui::qtString(localized("RemoteModelEditView", "Custom"))};
    for (const ProviderItem& item : editorProviderItems())
        names.push_back(ui::qtString(item.preset.name));
    return names;
}

QStringList RemoteModelEditViewModel::providerGroups() const {
    QStringList groups{QString()};
    for (const ProviderItem& item : editorProviderItems())
        groups.push_back(editorText(item.group));
    return groups;
}

void RemoteModelEditViewModel::chooseProvider(int index) {
    const std::vector<ProviderItem> items = editorProviderItems();
    if (index < 0 || index > static_cast<int>(items.size()) || index == providerIndex_)
        return;
    providerIndex_ = index;
    if (index == 0) {
        selectedTemplate_.reset();
        emit formChanged();
        return;
    }
    const RemoteModelTemplate& preset = items[static_cast<std::size_t>(index) - 1].preset;
    selectedTemplate_ = preset.name;
    const RemoteModelKind before = form_.model.kind;
    applyRemoteModelTemplate(form_, preset);
    setup_.refresh();
    setTest(TestState::Idle, {});
    emit formChanged();
    if (form_.model.kind != before) {
        emit kindChanged();
        lookUpTool();
    }
}

QString RemoteModelEditViewModel::name() const {
    return ui::qtString(form_.model.name);
}

void RemoteModelEditViewModel::setName(const QString& name) {
    form_.model.name = name.toStdString();
    emit formChanged();
}

QString RemoteModelEditViewModel::host() const {
    return ui::qtString(form_.model.host);
}

void RemoteModelEditViewModel::setHost(const QString& host) {
    form_.model.host = host.toStdString();
    emit formChanged();
}

QString RemoteModelEditViewModel::portText() const {
    return ui::qtString(form_.portText);
}

void RemoteModelEditViewModel::setPortText(const QString& text) {
    form_.portText = text.toStdString();
    emit formChanged();
}

QString RemoteModelEditViewModel::portNote() const {
    if (remoteModelPortTextIsUsable(form_.model.kind, form_.portText))
        return {};
    return portRule();
}

int RemoteModelEditViewModel::portBound() {
    return kLongestPortText;
}

QString RemoteModelEditViewModel::portRule() {
    return ui::qtString(
        localized("RemoteModelEditView", "The port must be a whole number from 1 to 65535."));
}

QString RemoteModelEditViewModel::contextText() const {
    return contextText_;
}

void RemoteModelEditViewModel::setContextText(const QString& text) {
    contextText_ = text;
    emit formChanged();
}

QString RemoteModelEditViewModel::contextNote() const {
    if (remoteModelContextTextIsUsable(form_.model.kind, contextText_.toStdString()))
        return {};
    return contextRule();
}

int RemoteModelEditViewModel::contextBound() {
    return kLongestContextText;
}

QString RemoteModelEditViewModel::contextRule() {
    // The most a window's field holds, in the locale's digits.
    return ui::qtString(messageText(
        localized("RemoteModelEditView",
                  "The context window must be a whole number of tokens from {least, number} to "
                  "{most, number}."),
        {{"least", 1}, {"most", std::numeric_limits<std::int64_t>::max()}}));
}

void RemoteModelEditViewModel::setApiKey(const QString& key) {
    if (key == apiKey_)
        return;
    apiKey_ = key;
    keyEdited_ = true;
    emit keyChanged();
    // Whether the form can be saved follows a required key.
    emit formChanged();
}

bool RemoteModelEditViewModel::keyRequired() const {
    if (!selectedTemplate_)
        return false;
    const auto preset = RemoteModelTemplate::named(*selectedTemplate_);
    return preset && preset->requiresAPIKey;
}

QString RemoteModelEditViewModel::keyLabel() const {
    return keyRequired() ? ui::qtString(localized("RemoteModelEditView", "API Key"))
                         : ui::qtString(localized("RemoteModelEditView", "API Key (optional)"));
}

QString RemoteModelEditViewModel::urlPrompt() const {
    return ui::qtString(std::string(kDefaultRemoteModelHost));
}

RemoteModel RemoteModelEditViewModel::edited() const {
    return editedRemoteModel(form_.model, form_.portText, contextText_.toStdString());
}

bool RemoteModelEditViewModel::canSave() const {
    // A test leaves a context window the user typed as it stands, so only Save waits for it.
    return isComplete() && remoteModelContextTextIsUsable(form_.model.kind, contextText_.toStdString());
}

bool RemoteModelEditViewModel::isComplete() const {
    const RemoteModel record = edited();
    if (trimmedWhitespace(record.name).empty())
        return false;
    if (!remoteModelPortTextIsUsable(record.kind, form_.portText))
        return false;
    if (record.kind == RemoteModelKind::claudeCode) {
        const auto config = ClaudeCodeConfig::of(record);
        return config && config->hasValidFolder();
    }
    // A provider that answers nothing without a key is not set up until one is typed.
    // A saved key that could not be read is kept as it is, unless the user types another.
    if (keyRequired() && !(keyUnreadable_ && !keyEdited_) &&
        trimmedWhitespace(apiKey_.toStdString()).empty())
        return false;
    return remoteModelIsComplete(record);
}

std::optional<RemoteModelPrivacyNote> RemoteModelEditViewModel::privacy() const {
    const RemoteModel record = edited();
    ClaudeCodeRoute route;
    if (record.kind == RemoteModelKind::claudeCode && services_.claudeRoute) {
        const auto config = ClaudeCodeConfig::of(record);
        route = services_.claudeRoute(config ? config->folder : std::string());
    }
    return remoteModelPrivacyNote(record, route);
}

QString RemoteModelEditViewModel::privacyText() const {
    const auto note = privacy();
    return note ? ui::qtString(note->text) : QString();
}

QString RemoteModelEditViewModel::privacySymbol() const {
    const auto note = privacy();
    return note ? ui::qtString(note->symbol) : QString();
}

QString RemoteModelEditViewModel::privacyTone() const {
    const auto note = privacy();
    if (!note)
        return {};
    switch (note->tone) {
        case RemoteModelPrivacyNote::Tone::quiet:
            return QStringLiteral("quiet");
        case RemoteModelPrivacyNote::Tone::leaves:
            return QStringLiteral("leaves");
        case RemoteModelPrivacyNote::Tone::unencrypted:
            return QStringLiteral("unencrypted");
    }
    return {};
}

ClaudeCodeConfig RemoteModelEditViewModel::config() const {
    // An engine without a readable configuration is edited from the defaults.
    return ClaudeCodeConfig::of(form_.model).value_or(ClaudeCodeConfig{});
}

void RemoteModelEditViewModel::setConfig(const ClaudeCodeConfig& config) {
    form_.model.claude = config.toJson();
    emit formChanged();
}

void RemoteModelEditViewModel::setInstalled(Installed installed) {
    if (installed_ == installed)
        return;
    installed_ = installed;
    emit installedChanged();
}

void RemoteModelEditViewModel::setTest(TestState state, QString message) {
    const bool couldTest = canTest();
    testState_ = state;
    testMessage_ = std::move(message);
    emit testChanged();
    // Whether the test button is enabled follows the test too, and is announced with the form.
    if (canTest() != couldTest)
        emit formChanged();
}

void RemoteModelEditViewModel::setBusy(bool busy, QString error) {
    busy_ = busy;
    saveError_ = std::move(error);
    emit busyChanged();
}

void RemoteModelEditViewModel::lookUpTool() {
    if (!claudeCode())
        return;
    setInstalled(Installed::Unknown);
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

void RemoteModelEditViewModel::readKey() {
    // A new engine has no key saved yet: nothing to read, and no store failure to report.
    if (isNew_ || !services_.secrets || !services_.keyWorker) {
        keyRead_ = true;
        return;
    }
    platform::SecretStore& secrets = *services_.secrets;
    const std::string account = form_.model.id.toString();
    auto reply = backOnMain();
    services_.keyWorker->post([this, &secrets, account, reply] {
        auto key = std::make_shared<Result<std::optional<std::string>>>(
            secrets.read(kRemoteModelKeyService, account));
        // `this` is touched only on the main queue, and only while the sheet lives.
        reply([this, key] {
            keyRead_ = true;
            if (!*key) {
                keyUnreadable_ = true;
                keyNote_ = ui::qtString(fmt::format(
                    fmt::runtime(localized("RemoteModelEditView",
                                           "The saved API key couldn't be read: {} It is kept as "
                                           "it is unless you type a new one.")),
                    key->error().message));
            } else {
                openedKey_ = key->value();
                if (!keyEdited_)
                    apiKey_ = ui::qtString(trimmedWhitespace(key->value().value_or("")));
            }
            emit keyChanged();
            // Whether the sheet can be saved follows the key.
            emit formChanged();
        });
    });
}

}  // namespace korvane

#include "moc_remote_model_edit_view_model.cpp"
