// The remote engine editor's actions: the connection test and the health check, Save, Delete and
// Cancel.

#include <fmt/core.h>

#include <algorithm>

#include "assistant/claude/claude_code_probe.h"
#include "assistant/views/claude/remote_model_edit_view_model.h"
#include "core/format/format_locale.h"
#include "core/format/plural_text.h"
#include "core/format/seconds_text.h"
#include "core/localized.h"
#include "core/scheduling/executor.h"
#include "core/text/unicode_text.h"
#include "dictation/engines/remote_endpoint.h"
#include "dictation/engines/remote_llm_probe.h"
#include "dictation/polish/polish_engine_error.h"
#include "platform/system/secret_store.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

bool keyHasLineBreak(const std::string& key) {
    return key.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

bool RemoteModelEditViewModel::canTest() const {
    return testState_ != TestState::Testing && isComplete();
}

QString RemoteModelEditViewModel::testTitle() const {
    return ui::qtString(claudeCode() ? localized("RemoteModelEditView", "Health Check")
                                     : localized("RemoteModelEditView", "Test Connection"));
}

void RemoteModelEditViewModel::runTest() {
    if (!canTest())
        return;
    // Only the newest test may speak: an older one still running is stopped.
    tests_->cancel();
    tests_ = std::make_unique<CancellationSource>();
    ++testRun_;
    if (claudeCode())
        healthCheck();
    else
        testConnection();
    emit formChanged();
}

void RemoteModelEditViewModel::testConnection() {
    const RemoteModel record = edited();
    const std::string base = rawBaseURL(record.host, record.port);
    const std::string model = trimmedWhitespace(record.name);
    // The key exactly as Save would store it.
    const std::string key = trimmedWhitespace(apiKey_.toStdString());
    if (keyHasLineBreak(key)) {
        setTest(TestState::Failure,
                ui::qtString(
                    localized("RemoteModelEditView", "An API key can't contain a line break.")));
        return;
    }
    if (!services_.http || !services_.probeWorker) {
        setTest(TestState::Failure,
                ui::qtString(polishEngineErrorMessage(PolishEngineError::notConfigured)));
        return;
    }
    setTest(TestState::Testing, {});
    const int run = testRun_;
    HttpClient& http = *services_.http;
    const CancellationToken token = tests_->token();
    const Duration listingTimeout = services_.listingTimeout;
    const Duration contextTimeout = services_.contextTimeout;
    auto reply = backOnMain();
    services_.probeWorker->post([&http, base, model, key, token, listingTimeout, contextTimeout,
                                 reply, run, this] {
        const std::optional<std::string> bearer =
            key.empty() ? std::nullopt : std::optional<std::string>(key);
        auto listing = std::make_shared<Result<RemoteModelListing>>(
            RemoteLLMProbe::listModels(http, base, bearer, listingTimeout, token));
        std::optional<std::int64_t> window;
        if (*listing && !token.cancelled())
            window =
                RemoteLLMProbe::contextWindow(http, base, model, bearer, contextTimeout, token);
        // `this` is touched only on the main queue, and only while the sheet lives.
        reply([this, listing, window, model, run] {
            if (run != testRun_)
                return;
            if (!*listing) {
                setTest(TestState::Failure, ui::qtString(listing->error().message));
                return;
            }
            const std::string typed = contextText_.toStdString();
            if (window && typed.find_first_not_of(" \t") == std::string::npos) {
                contextText_ = ui::qtString(std::to_string(*window));
                emit formChanged();
            }
            const std::vector<std::string>& ids = (*listing)->ids;
            const auto count = static_cast<std::int64_t>(ids.size());
            if (ids.empty() || std::find(ids.begin(), ids.end(), model) != ids.end()) {
                setTest(TestState::Success,
                        ui::qtString(
                            window ? messageText(localized("RemoteModelEditView",
                                                           "Connected \u00B7 {count, plural, one "
                                                           "{# model} other {# models}} \u00B7 "
                                                           "{window, plural, one {# token "
                                                           "context} other {# token context}}"),
                                                 {{"count", count}, {"window", *window}})
                                   : pluralText(localized("RemoteModelEditView",
                                                          "Connected \u00B7 {count, plural, one "
                                                          "{# model} other {# models}}"),
                                                count)));
                return;
            }
            setTest(TestState::Warning,
                    ui::qtString(fmt::format(
                        fmt::runtime(
                            localized("RemoteModelEditView",
                                      "Reachable, but \u201C{}\u201D isn't listed on the server.")),
                        model)));
        });
    });
}

void RemoteModelEditViewModel::healthCheck() {
    if (!form_.model.claude)
        return;
    setTest(TestState::Testing, {});
    const int run = testRun_;
    ClaudeCodeProbe(services_.claude)
        .start(
            config(), ClaudeCodeProbe::kCheckLimit,
            [alive = alive_, run, this](Result<ClaudeCodeHealth> health) {
                if (!*alive || run != testRun_)
                    return;
                if (!health) {
                    const auto failure = polishEngineErrorCase(health.error());
                    if (health.error().code == "cancelled") {
                        setTest(TestState::Idle, {});
                        return;
                    }
                    if (failure == PolishEngineError::claudeCodeMissing)
                        setInstalled(Installed::No);
                    setTest(TestState::Failure, ui::qtString(health.error().message));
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

                const std::string latency = formatSecondsWithOneDecimal(
                    std::chrono::duration<double>(health->latency).count(), userFormatLocale());
                const auto servers = static_cast<std::int64_t>(health->connectorServerCount());
                setTest(TestState::Success,
                        servers < 1
                            ? ui::qtString(
                                  fmt::format(fmt::runtime(localized("RemoteModelEditView",
                                                                     "Ready \u00B7 {} \u00B7 {}")),
                                              health->version, latency))
                            : ui::qtString(messageText(
                                  localized("RemoteModelEditView",
                                            "Ready \u00B7 {version} \u00B7 {count, plural, one "
                                            "{# connector} other {# connectors}} \u00B7 "
                                            "{latency}"),
                                  {{"version", health->version},
                                   {"count", servers},
                                   {"latency", latency}})));
            },
            tests_->token());
}

void RemoteModelEditViewModel::save() {
    if (busy_ || !canSave())
        return;
    const RemoteModel record = edited();
    // `keyWritten`: the sheet's key went to the keyring, which gets the key it held back when the
    // settings refuse the record.
    const auto finish = [this](const RemoteModel& saved, bool keyWritten) {
        if (services_.onSave) {
            if (auto stored = services_.onSave(saved); !stored) {
                setBusy(false, ui::qtString(stored.error().message));
                if (keyWritten)
                    restoreOpenedKey(saved.id);
                return;
            }
        }
        tests_->cancel();
        if (services_.onClose)
            services_.onClose();
    };
    // A key that could not be read, or is not read yet, is left as it is, unless the user typed
    // another.
    if (!services_.secrets || !services_.keyWorker ||
        ((keyUnreadable_ || !keyRead_) && !keyEdited_)) {
        finish(record, false);
        return;
    }
    const std::string key = trimmedWhitespace(apiKey_.toStdString());
    // The keyring already holds this key (a new engine saved without one holds none), so it is
    // not asked: a desktop without a keyring still keeps a local server that needs no key.
    if (!keyUnreadable_ && key == trimmedWhitespace(openedKey_.value_or(std::string()))) {
        finish(record, false);
        return;
    }
    if (keyHasLineBreak(key)) {
        setBusy(false, ui::qtString(localized("RemoteModelEditView",
                                              "An API key can't contain a line break.")));
        return;
    }
    setBusy(true, {});
    platform::SecretStore& secrets = *services_.secrets;
    auto reply = backOnMain();
    services_.keyWorker->post([&secrets, key, record, reply, finish, this] {
        const Result<void> stored = RemoteEndpoint::setAPIKey(key, record.id, secrets);
        reply([this, stored, record, finish] {
            if (!stored) {
                setBusy(false, ui::qtString(fmt::format(
                                   fmt::runtime(localized(
                                       "RemoteModelEditView",
                                       "The API key couldn't be saved, so nothing was: {}")),
                                   stored.error().message)));
                return;
            }
            setBusy(false, {});
            // A key typed over one that could not be read has no key to go back to.
            finish(record, !keyUnreadable_);
        });
    });
}

void RemoteModelEditViewModel::restoreOpenedKey(const Uuid& id) {
    platform::SecretStore& secrets = *services_.secrets;
    services_.keyWorker->post(
        [&secrets, key = openedKey_, id] { (void)RemoteEndpoint::setAPIKey(key, id, secrets); });
}

void RemoteModelEditViewModel::deleteModel() {
    if (busy_ || isNew_)
        return;
    const Uuid id = form_.model.id;
    const auto finish = [this](const Uuid& removed) {
        tests_->cancel();
        if (services_.onDelete)
            services_.onDelete(removed);
        if (services_.onClose)
            services_.onClose();
    };
    if (!services_.secrets || !services_.keyWorker) {
        finish(id);
        return;
    }
    setBusy(true, {});
    platform::SecretStore& secrets = *services_.secrets;
    auto reply = backOnMain();
    services_.keyWorker->post([&secrets, id, reply, finish, this] {
        const Result<void> removed = secrets.remove(kRemoteModelKeyService, id.toString());
        reply([this, removed, id, finish] {
            if (!removed) {
                setBusy(false,
                        ui::qtString(fmt::format(
                            fmt::runtime(localized(
                                "RemoteModelEditView",
                                "The API key couldn't be removed, so the model was kept: {}")),
                            removed.error().message)));
                return;
            }
            setBusy(false, {});
            finish(id);
        });
    });
}

void RemoteModelEditViewModel::cancel() {
    tests_->cancel();
    if (services_.onClose)
        services_.onClose();
}

void RemoteModelEditViewModel::closed() {
    tests_->cancel();
}

}  // namespace korvane
