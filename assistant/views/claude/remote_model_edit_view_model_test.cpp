// The remote engine editor: the health check of a Claude Code engine against the project's
// stand-in of the `claude` tool (real child processes in a temporary home); the connection test of
// a server against a real HTTP server on loopback; the key kept in the secret store; what it
// keeps and what it saves.

#include "assistant/views/claude/remote_model_edit_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "assistant/claude/testing/claude_stand_in_home.h"
#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/http/http_client.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/loopback_http_server.h"
#include "platform/linux/child_process_posix.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/secret_store_sim.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TestState = RemoteModelEditViewModel::TestState;
using Installed = RemoteModelEditViewModel::Installed;

const Uuid kEngine = *Uuid::parse("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D");

class RemoteModelEditViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        tool = root.tool();
        std::ofstream(tool.string() + ".scenario") << R"(when --version
out 2.3.4
when -p
out {"type":"result","result":"mcp__linear__list_issues\nmcp__github__get_pr"}
when mcp
out linear: https://mcp.linear.app/mcp - ✓ Connected
)";
        ClaudeCodeConfig config;
        config.folder = (root.path() / "project").string();
        engine.id = kEngine;
        engine.name = "Claude Code";
        engine.kind = RemoteModelKind::claudeCode;
        engine.claude = config.toJson();
        saveRemoteModel(settings, engine);
    }

    // `findTool` empty: the tool is looked up for real.
    std::unique_ptr<RemoteModelEditViewModel> sheet(
        std::function<void(std::function<void(bool)>)> findTool = {},
        std::optional<RemoteModel> shown = std::nullopt, bool isNew = false,
        bool readKey = true) {
        ClaudeCodeServices claude;
        claude.processes = &processes;
        claude.home = root.path() / "home";
        claude.mainQueue = &harness.mainQueue;
        claude.clock = &harness.mainQueue;
        RemoteModelEditViewModel::Services services{claude, chooser, pasteboard,
                                                    [this] { ++closes; }, std::move(findTool)};
        services.secrets = &secrets;
        services.keyWorker = &keyWorker;
        services.http = &http;
        services.probeWorker = &probeWorker;
        services.listingTimeout = 2s;
        services.contextTimeout = 2s;
        services.onSave = [this](const RemoteModel& model) {
            return trySaveRemoteModel(settings, model);
        };
        services.onDelete = [this](const Uuid& id) { forgetRemoteModel(settings, id); };
        auto edit = std::make_unique<RemoteModelEditViewModel>(shown.value_or(engine), isNew,
                                                               std::move(services));
        if (readKey) {
            keyWorker.runAll();
            harness.mainQueue.runPending();
        }
        return edit;
    }

    // Runs the probe worker's queue on a thread of its own, as the program's worker does, and
    // the main queue here until `done`.
    void runTestUntil(const std::function<bool()>& done) {
        std::thread worker([this] { probeWorker.runAll(); });
        worker.join();
        runMainQueueUntil(done);
    }

    // A server on loopback whose list holds `ids` and whose props tell `window` tokens.
    void serveModels(std::vector<std::string> ids, std::optional<int> window) {
        server.server().Get(
            "/v1/models", [ids](const httplib::Request& request, httplib::Response& response) {
                if (request.get_header_value("Authorization") == "Bearer rejected") {
                    response.status = 401;
                    return;
                }
                nlohmann::json data = nlohmann::json::array();
                for (const auto& id : ids)
                    data.push_back({{"id", id}});
                response.set_content(nlohmann::json{{"data", data}}.dump(), "application/json");
            });
        server.server().Get("/props", [window](const httplib::Request&, httplib::Response& r) {
            if (!window) {
                r.status = 404;
                return;
            }
            r.set_content(nlohmann::json{{"n_ctx", *window}}.dump(), "application/json");
        });
    }

    RemoteModel server_model() const {
        RemoteModel model;
        model.id = Uuid::random();
        model.name = "llama3.1";
        model.host = "http://127.0.0.1";
        model.port = server.port();
        return model;
    }

    void runMainQueueUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            harness.mainQueue.runPending();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(done());
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::ClaudeStandInHome root;
    fs::path tool;
    RemoteModel engine;
    platform::ChildProcessesPosix processes{{.terminationGrace = 300ms, .drainGrace = 300ms}};
    platform::FileChooserSim chooser;
    platform::PasteboardSim pasteboard;
    platform::SecretStoreSim secrets;
    ManualExecutor keyWorker;
    ManualExecutor probeWorker;
    HttpClient http;
    korvane::testing::LoopbackHttpServer server;
    int closes = 0;
};

TEST_F(RemoteModelEditViewModelTest, AHealthCheckFillsTheSheetsCopyAndSavingStoresIt) {
    // The tool is looked for on a thread of its own, which may have answered by the time the
    // sheet is made: only the answer is certain.
    auto edit = sheet();
    runMainQueueUntil([&] { return edit->installed() != Installed::Unknown; });
    EXPECT_EQ(edit->installed(), Installed::Yes);

    edit->runTest();
    EXPECT_EQ(edit->testState(), TestState::Testing);
    runMainQueueUntil([&] { return edit->testState() != TestState::Testing; });
    ASSERT_EQ(edit->testState(), TestState::Success) << edit->testMessage().toStdString();
    EXPECT_TRUE(edit->testMessage().startsWith("Ready · 2.3.4 · 2 connectors · "))
        << edit->testMessage().toStdString();
    EXPECT_TRUE(edit->testMessage().endsWith(" sec")) << edit->testMessage().toStdString();
    const auto found = ClaudeCodeConfig::of(edit->edited());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->discoveredConnectorTools,
              (std::vector<std::string>{"mcp__github__get_pr", "mcp__linear__list_issues"}));
    EXPECT_EQ(found->discoveredConnectorServers.size(), 1u);
    EXPECT_EQ(found->discoveredAt, harness.mainQueue.now());
    EXPECT_EQ(edit->setup()->connectors(), ClaudeCodeSetupModel::Connectors::Tools);
    EXPECT_EQ(remoteModel(settings, kEngine), engine) << "nothing saved before Save";

    // A changed model hides the result, which no longer fits.
    edit->setup()->setModelIndex(1);
    EXPECT_EQ(edit->testState(), TestState::Idle);
    EXPECT_TRUE(edit->testMessage().isEmpty());

    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    const auto saved = remoteModel(settings, kEngine);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ClaudeCodeConfig::of(*saved)->model, ClaudeCodeModel::sonnet5_5);
    EXPECT_EQ(ClaudeCodeConfig::of(*saved)->discoveredConnectorTools.size(), 2u);
    EXPECT_EQ(saved->contextWindow, 1'000'000) << "a Claude Code engine holds a million tokens";
}

TEST_F(RemoteModelEditViewModelTest, AMissingToolFailsTheCheckAndCancelKeepsTheStoredEngine) {
    fs::remove(tool);
    if (fs::exists("/usr/local/bin/claude"))
        GTEST_SKIP() << "a system-wide claude would be found";
    // The lookup has not answered yet when the check tells.
    auto edit = sheet([](std::function<void(bool)>) {});
    edit->runTest();
    runMainQueueUntil([&] { return edit->testState() != TestState::Testing; });
    EXPECT_EQ(edit->testState(), TestState::Failure);
    EXPECT_EQ(edit->installed(), Installed::No);
    EXPECT_NE(edit->testMessage().indexOf("isn't installed"), -1)
        << edit->testMessage().toStdString();

    edit->setup()->setEffortIndex(0);
    edit->cancel();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(remoteModel(settings, kEngine), engine);
}

TEST_F(RemoteModelEditViewModelTest, AnOllamaEngineIsTestedFillsItsContextAndIsSavedWithItsKey) {
    serveModels({"llama3.1", "qwen"}, 32768);
    RemoteModel fresh;
    fresh.id = Uuid::random();
    auto edit = sheet({}, fresh, true);
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("Ollama")));
    EXPECT_EQ(edit->name(), QStringLiteral("llama3.1"));
    EXPECT_EQ(edit->portText(), QStringLiteral("11434"));
    edit->setHost(QStringLiteral("http://127.0.0.1"));
    edit->setPortText(QString::number(server.port()));
    edit->setApiKey(QStringLiteral("  sk-local \n"));
    EXPECT_FALSE(edit->privacyShown()) << "a server on this computer needs no note";

    edit->runTest();
    EXPECT_FALSE(edit->canTest()) << "one test at a time from the button";
    runTestUntil([&] { return edit->testState() != TestState::Testing; });
    ASSERT_EQ(edit->testState(), TestState::Success) << edit->testMessage().toStdString();
    EXPECT_EQ(edit->testMessage(),
              QString::fromStdString("Connected · 2 models · " +
                                     formatInteger(32768, userFormatLocale()) + " token context"));
    EXPECT_EQ(edit->contextText(), QStringLiteral("32768"));
    EXPECT_TRUE(settings.remoteModels.get().size() == 1) << "nothing saved before Save";

    edit->save();
    EXPECT_TRUE(edit->busy());
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    const auto saved = remoteModel(settings, fresh.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->contextWindow, 32768);
    EXPECT_EQ(saved->port, server.port());
    const auto key = secrets.read(kRemoteModelKeyService, fresh.id.toString());
    ASSERT_TRUE(key.ok());
    EXPECT_EQ(key.value(), std::optional<std::string>("sk-local")) << "stored trimmed";
}

// The key field is optional for a local server and required for a cloud provider: its label
// says which, never "optional" above the note that the provider requires a key.
TEST_F(RemoteModelEditViewModelTest, TheKeyFieldIsOptionalOnlyWhereTheProviderNeedsNone) {
    RemoteModel fresh;
    fresh.id = Uuid::random();
    auto edit = sheet({}, fresh, true);
    EXPECT_EQ(edit->keyLabel(), QStringLiteral("API Key (optional)"));
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("OpenAI")));
    ASSERT_TRUE(edit->keyRequired());
    EXPECT_EQ(edit->keyLabel(), QStringLiteral("API Key"));
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("Ollama")));
    EXPECT_FALSE(edit->keyRequired());
    EXPECT_EQ(edit->keyLabel(), QStringLiteral("API Key (optional)"));
}

// A provider that requires a key cannot be saved without one: Save waits for a key that is not
// blank, and says so to the view as the key is typed.
TEST_F(RemoteModelEditViewModelTest, AProviderThatRequiresAKeyIsSavedOnlyWithOne) {
    RemoteModel fresh;
    fresh.id = Uuid::random();
    auto edit = sheet({}, fresh, true);
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("OpenAI")));
    edit->setName(QStringLiteral("gpt-4o"));
    ASSERT_TRUE(edit->keyRequired());
    EXPECT_FALSE(edit->canSave()) << "no key yet";
    int formChanges = 0;
    QObject::connect(edit.get(), &RemoteModelEditViewModel::formChanged, [&] { ++formChanges; });
    edit->setApiKey(QStringLiteral("   "));
    EXPECT_FALSE(edit->canSave()) << "a blank key is none";
    edit->setApiKey(QStringLiteral("sk-proj-1"));
    EXPECT_TRUE(edit->canSave());
    EXPECT_EQ(formChanges, 2) << "each typed key tells the Save button";

    // A saved key that could not be read is kept: the sheet saves without a new one.
    RemoteModel stored = server_model();
    saveRemoteModel(settings, stored);
    secrets.setFailure(Error{"secret.locked", "The keyring is locked."});
    auto locked = sheet({}, stored);
    locked->chooseProvider(locked->providers().indexOf(QStringLiteral("OpenAI")));
    locked->setName(QStringLiteral("gpt-4o"));
    ASSERT_TRUE(locked->keyRequired());
    EXPECT_TRUE(locked->canSave()) << "the unread key counts as kept";
    secrets.setFailure(std::nullopt);

    // A local server needs none.
    edit->setApiKey(QString());
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("Ollama")));
    edit->setName(QStringLiteral("llama3.1"));
    EXPECT_TRUE(edit->canSave());
}

TEST_F(RemoteModelEditViewModelTest, TestResultsSayWhatTheServerAnswered) {
    serveModels({"Llama3.1"}, std::nullopt);
    auto edit = sheet({}, server_model());
    edit->setContextText(QStringLiteral("4096"));
    edit->runTest();
    runTestUntil([&] { return edit->testState() != TestState::Testing; });
    EXPECT_EQ(edit->testState(), TestState::Warning) << "a name that differs in case is not listed";
    EXPECT_EQ(edit->testMessage(),
              QStringLiteral("Reachable, but “llama3.1” isn't listed on the server."));
    EXPECT_EQ(edit->contextText(), QStringLiteral("4096")) << "a number the user typed stays";

    edit->setApiKey(QStringLiteral("rejected"));
    edit->runTest();
    // The button is told when it may test again, as it is told when the test starts.
    QSignalSpy buttonTold(edit.get(), &RemoteModelEditViewModel::formChanged);
    runTestUntil([&] { return edit->testState() != TestState::Testing; });
    EXPECT_EQ(edit->testState(), TestState::Failure);
    EXPECT_EQ(edit->testMessage(), QStringLiteral("The LLM server rejected the API key."));
    EXPECT_TRUE(edit->canTest());
    EXPECT_GE(buttonTold.count(), 1) << "Test Connection stays disabled after a failed test";

    // A key with a line break inside would split the request: refused, nothing sent.
    edit->setApiKey(QStringLiteral("sk-one\nInjected: yes"));
    edit->runTest();
    EXPECT_EQ(edit->testState(), TestState::Failure);
    EXPECT_EQ(edit->testMessage(), QStringLiteral("An API key can't contain a line break."));
    EXPECT_EQ(probeWorker.runAll(), 0u);
}

TEST_F(RemoteModelEditViewModelTest, AnUnusablePortIsRefusedWhereTypedAndTheSavedPortIsKept) {
    RemoteModel stored = server_model();
    saveRemoteModel(settings, stored);
    auto edit = sheet({}, stored);
    ASSERT_TRUE(edit->canSave());
    EXPECT_EQ(edit->portNote(), QString());

    for (const char* typed : {"80a", "abc", "", "0", "65536", "-1", " 8080"}) {
        edit->setPortText(QString::fromUtf8(typed));
        EXPECT_EQ(edit->portNote(),
                  QStringLiteral("The port must be a whole number from 1 to 65535."))
            << typed;
        EXPECT_FALSE(edit->canSave()) << typed;
        EXPECT_FALSE(edit->canTest()) << typed;
        edit->runTest();
        EXPECT_EQ(edit->testState(), TestState::Idle) << typed << ": nothing is probed";
        edit->save();
        EXPECT_FALSE(edit->busy()) << typed;
    }
    EXPECT_EQ(probeWorker.runAll(), 0u);
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 0) << "the sheet stays open with the typed text";
    EXPECT_EQ(edit->portText(), QStringLiteral(" 8080"));
    EXPECT_EQ(remoteModel(settings, stored.id)->port, stored.port) << "the saved port is kept";

    edit->setPortText(QStringLiteral("65535"));
    EXPECT_EQ(edit->portNote(), QString());
    EXPECT_TRUE(edit->canSave());
}

TEST_F(RemoteModelEditViewModelTest, AContextWindowOutsideItsRuleIsRefusedWhereTypedAndNotSaved) {
    RemoteModel stored = server_model();
    stored.contextWindow = 4096;
    saveRemoteModel(settings, stored);
    auto edit = sheet({}, stored);
    ASSERT_TRUE(edit->canSave());
    EXPECT_EQ(edit->contextNote(), QString());

    for (const char* typed : {"0", "9999999999999999999", "-1", "8k"}) {
        edit->setContextText(QString::fromUtf8(typed));
        EXPECT_EQ(edit->contextNote(), edit->contextRule()) << typed;
        EXPECT_FALSE(edit->canSave()) << typed;
        EXPECT_TRUE(edit->canTest()) << typed << ": a test may still fill the field in";
        edit->save();
        EXPECT_FALSE(edit->busy()) << typed;
    }
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 0) << "the sheet stays open with the typed text";
    EXPECT_EQ(remoteModel(settings, stored.id)->contextWindow, 4096) << "the saved window is kept";

    // An empty field is Detect Automatically, and saves as none.
    edit->setContextText(QString());
    EXPECT_EQ(edit->contextNote(), QString());
    ASSERT_TRUE(edit->canSave());
    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(remoteModel(settings, stored.id)->contextWindow, std::nullopt);
}

TEST_F(RemoteModelEditViewModelTest, OnlyTheNewestTestSpeaksAndClosingCancelsIt) {
    // The first server never answers until released; the second answers at once.
    korvane::testing::LoopbackHttpServer stalled;
    stalled.server().Get("/v1/models", [&](const httplib::Request&, httplib::Response& r) {
        stalled.waitForRelease(std::chrono::minutes(2));
        r.set_content(R"({"data":[]})", "application/json");
    });
    serveModels({"llama3.1"}, 8192);
    RemoteModel model = server_model();
    model.port = stalled.port();
    auto edit = sheet({}, model);
    edit->runTest();
    std::thread first([this] { probeWorker.runAll(); });
    // A provider choice returns the state to idle, so a second test may start meanwhile.
    edit->chooseProvider(edit->providers().indexOf(QStringLiteral("Ollama")));
    edit->setHost(QStringLiteral("http://127.0.0.1"));
    edit->setPortText(QString::number(server.port()));
    ASSERT_TRUE(edit->canTest());
    edit->runTest();
    first.join();  // the second test cancelled the first
    runTestUntil([&] { return edit->testState() != TestState::Testing; });
    EXPECT_EQ(edit->testState(), TestState::Success) << edit->testMessage().toStdString();
    EXPECT_EQ(edit->contextText(), QStringLiteral("8192"));

    edit->setPortText(QString::number(stalled.port()));
    edit->setContextText(QString());
    edit->runTest();
    std::thread closing([this] { probeWorker.runAll(); });
    edit->closed();
    closing.join();  // ends within the cancellation, not the two minutes
    harness.mainQueue.runPending();
    EXPECT_EQ(edit->contextText(), QString()) << "a cancelled test fills in nothing";
    stalled.release();
}

// A new engine has no saved key: a secret store that cannot be read (none on the desktop) says
// nothing about one as the sheet opens. It said "The saved API key couldn't be read".
TEST_F(RemoteModelEditViewModelTest, ANewEngineReadsNoSavedKey) {
    secrets.setFailure(Error{"secret.missing", "No secret service runs."});
    RemoteModel fresh;
    fresh.id = Uuid::random();
    auto edit = sheet({}, fresh, true);
    EXPECT_TRUE(edit->keyRead());
    EXPECT_EQ(edit->keyNote(), QString());
    EXPECT_EQ(edit->apiKey(), QString());
}

// Saving asks the keyring only for a key that changed: without a secret service on the desktop an
// engine that needs no key is still saved, and a sheet saved before its key was read keeps it. It
// said "The API key couldn't be saved, so nothing was" and, saved early, removed the key.
TEST_F(RemoteModelEditViewModelTest, AnUnchangedKeyIsNotWrittenAgain) {
    const Error noKeyring{"secret.missing", "No secret service runs."};

    RemoteModel fresh = server_model();
    secrets.setFailure(noKeyring);
    auto added = sheet({}, fresh, true);
    added->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(added->saveError().toStdString(), "");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(remoteModel(settings, fresh.id));

    // A key typed into the new sheet still needs the keyring, and says so when there is none.
    RemoteModel keyed = server_model();
    auto typed = sheet({}, keyed, true);
    typed->setApiKey(QStringLiteral("sk-new"));
    typed->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_NE(typed->saveError().indexOf("No secret service runs."), -1);
    EXPECT_FALSE(remoteModel(settings, keyed.id));

    secrets.setFailure(std::nullopt);
    RemoteModel model = server_model();
    saveRemoteModel(settings, model);
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, model.id.toString(), "sk-same").ok());
    auto edit = sheet({}, model);
    ASSERT_EQ(edit->apiKey(), QStringLiteral("sk-same"));
    secrets.setFailure(noKeyring);
    edit->setName(QStringLiteral("qwen"));
    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(edit->saveError().toStdString(), "");
    EXPECT_EQ(remoteModel(settings, model.id)->name, "qwen");

    // Saved while the key is still being read: the stored key stays.
    secrets.setFailure(std::nullopt);
    auto early = sheet({}, *remoteModel(settings, model.id), false, false);
    ASSERT_FALSE(early->keyRead());
    early->setName(QStringLiteral("mistral"));
    early->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(remoteModel(settings, model.id)->name, "mistral");
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, model.id.toString()).value(),
              std::optional<std::string>("sk-same"));
}

TEST_F(RemoteModelEditViewModelTest, AKeyThatCouldNotBeReadIsKeptAndAFailedStoreSavesNothing) {
    RemoteModel model = server_model();
    saveRemoteModel(settings, model);
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, model.id.toString(), "sk-kept").ok());
    secrets.setFailure(Error{"secret.locked", "The keyring is locked."});
    auto edit = sheet({}, model);
    EXPECT_TRUE(edit->keyRead());
    EXPECT_NE(edit->keyNote().indexOf("The keyring is locked."), -1);
    EXPECT_EQ(edit->apiKey(), QString());

    // Save with the field untouched leaves the key alone.
    secrets.setFailure(std::nullopt);
    edit->setName(QStringLiteral("qwen"));
    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(remoteModel(settings, model.id)->name, "qwen");
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, model.id.toString()).value(),
              std::optional<std::string>("sk-kept"));

    // A key that cannot be stored keeps the sheet open with the reason; nothing is saved.
    auto again = sheet({}, *remoteModel(settings, model.id));
    again->setName(QStringLiteral("mistral"));
    again->setApiKey(QString());
    secrets.setFailure(Error{"secret.locked", "The keyring is locked."});
    again->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(again->busy());
    EXPECT_NE(again->saveError().indexOf("The keyring is locked."), -1);
    EXPECT_EQ(remoteModel(settings, model.id)->name, "qwen");

    // Deleting fails the same way and keeps the engine; once the store works it goes, with its key.
    again->deleteModel();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_TRUE(remoteModel(settings, model.id));
    secrets.setFailure(std::nullopt);
    settings.cleanupEngineID.set("remote:" + model.id.toString());
    again->deleteModel();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(remoteModel(settings, model.id));
    EXPECT_EQ(settings.cleanupEngineID.get(), "builtin");
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, model.id.toString()).value(), std::nullopt);
}

TEST_F(RemoteModelEditViewModelTest, AnEngineTheSettingsCannotHoldKeepsTheSheetOpenWithTheReason) {
    RemoteModel model = server_model();
    saveRemoteModel(settings, model);
    ASSERT_TRUE(secrets.write(kRemoteModelKeyService, model.id.toString(), "sk-old").ok());
    harness.store.standard().setSizeLimit(64'000);
    auto edit = sheet({}, model);
    edit->setName(QString(100'000, QLatin1Char('n')));
    edit->setApiKey(QStringLiteral("sk-new"));
    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    keyWorker.runAll();
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(edit->busy());
    EXPECT_NE(edit->saveError().indexOf("too large"), -1) << edit->saveError().toStdString();
    EXPECT_EQ(remoteModel(settings, model.id)->name, "llama3.1");
    // Nothing was changed: the engine keeps the key it had.
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, model.id.toString()).value(),
              std::optional<std::string>("sk-old"));

    // A new engine the settings refuse leaves no key behind it.
    RemoteModel fresh = server_model();
    fresh.id = Uuid::random();
    auto added = sheet({}, fresh, true);
    added->setName(QString(100'000, QLatin1Char('n')));
    added->setApiKey(QStringLiteral("sk-fresh"));
    added->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    keyWorker.runAll();
    EXPECT_FALSE(remoteModel(settings, fresh.id));
    EXPECT_EQ(secrets.read(kRemoteModelKeyService, fresh.id.toString()).value(), std::nullopt);

    edit->setName(QStringLiteral("qwen"));
    edit->save();
    keyWorker.runAll();
    harness.mainQueue.runPending();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(remoteModel(settings, model.id)->name, "qwen");
}

}  // namespace
}  // namespace korvane
