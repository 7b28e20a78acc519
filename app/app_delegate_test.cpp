#include "app/app_delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_bar_controller.h"
#include "app/sim_program_platform.h"
#include "core/manual_scheduler.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "platform/sim/defaults_store_sim.h"
#include "platform/sim/desktop_appearance_sim.h"
#include "platform/sim/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using platform::WorkspaceSim;

// Keeps the delegate's own log lines, with their level.
class DelegateLog final : public LogSink {
public:
    void write(LogLevel level, std::string_view, std::string_view category,
               std::string_view message) override {
        if (category != "AppDelegate")
            return;
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(logLevelName(level)) + ": " + std::string(message));
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A workspace that notes in the probe when the handover looks for other copies.
class ProbeWorkspace final : public platform::Workspace {
public:
    ProbeWorkspace(WorkspaceSim& sim, std::vector<std::string>& probe) : sim_(sim), probe_(probe) {}
    Result<std::vector<platform::RunningInstance>> otherInstances() const override {
        probe_.push_back("handover");
        return sim_.otherInstances();
    }
    Result<std::unique_ptr<platform::ProcessHandle>> takeHandle(
        const platform::RunningInstance& instance) override {
        return sim_.takeHandle(instance);
    }
    Result<void> open(std::string_view target) override { return sim_.open(target); }
    Result<void> openSystemSettings(platform::SystemSettingsPane pane) override {
        return sim_.openSystemSettings(pane);
    }
    Result<void> launchNewInstance(const std::vector<std::string>& arguments) override {
        return sim_.launchNewInstance(arguments);
    }

private:
    WorkspaceSim& sim_;
    std::vector<std::string>& probe_;
};

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::testApplication();
        previousSink_ = setLogSink(log_);
    }
    void TearDown() override { setLogSink(previousSink_); }

    // Every launch and quit step notes its name in `probe`.
    LaunchServices probeServices() {
        LaunchServices services;
        const auto note = [this](const char* name) {
            return [this, name] { probe.push_back(name); };
        };
        services.makeAccessory = note("accessory");
        services.startDictation = note("dictation");
        services.makeMenuBar = [this](std::function<void()> quit) {
            probe.push_back("menu bar");
            return std::make_unique<MenuBarController>([] {}, std::move(quit), appearance,
                                                       dictationState);
        };
        services.startIsland = note("island");
        services.startUpdater = note("updater");
        services.startWeeklyReport = note("weekly report");
        services.startMeetingNudge = note("meeting nudge");
        services.startMeetingStop = note("meeting stop");
        services.startSessionRetention = note("session retention");
        services.refreshConnectorDiscovery = note("connector discovery");
        services.showOnboardingAtStartup = [this] {
            probe.push_back("read onboarding setting");
            return showOnboarding;
        };
        services.showOnboarding = note("onboarding window");
        services.flushSessions = note("flush sessions");
        services.flushVocabulary = note("flush vocabulary");
        services.stopNotificationMirror = note("stop notifications mirror");
        services.restoreClipboard = note("restore clipboard");
        services.unloadPolishEngine = [this](std::function<void()> released) {
            probe.push_back("unload requested");
            engine.unload([this, released = std::move(released)] {
                probe.push_back("unloaded");
                released();
            });
        };
        return services;
    }

    // The sim platform's ports with the test's main queue, workspace and `store` (by default
    // `defaults`).
    platform::PlatformPorts ports(platform::DefaultsStore* store = nullptr) {
        const auto& sim = simPlatform.ports();
        return {mainQueue,          mainQueue,         store ? *store : defaults,
                sim.paths,          sim.notifications, workspace,
                sim.speechAnalyzer, appearance,        sim.keyEventTap,
                sim.accessibility,  sim.audio,         sim.pasteboard,
                sim.secrets,        sim.hostInfo,      sim.syntheticKeyboard,
                sim.ownTextFocus,   sim.networkPath,   sim.screens,
                sim.eventMonitors,  sim.systemEvents,  sim.desktopWindows,
                sim.screenLock,     sim.fileChooser,   sim.pictureCodec,
                sim.screenGrabber,  sim.mermaidDrawer, nullptr};
    }

    std::unique_ptr<AppDelegate> makeDelegate() {
        return std::make_unique<AppDelegate>(ports(), probeServices(), [this](int code) {
            probe.push_back("exit");
            exitCode = code;
        });
    }

    std::vector<std::string> logLines() const { return log_->lines(); }

    ManualScheduler mainQueue;
    SimProgramPlatform simPlatform;
    ManualExecutor engineQueue;
    LlamaPolishEngine engine{engineQueue};
    platform::DefaultsStoreSim defaults;
    platform::DesktopAppearanceSim appearance;
    Observable<RecordingCoordinator::State> dictationState{RecordingCoordinator::State::idle};
    WorkspaceSim sim;
    std::vector<std::string> probe;
    ProbeWorkspace workspace{sim, probe};
    bool showOnboarding = false;
    std::optional<int> exitCode;

private:
    std::shared_ptr<DelegateLog> log_ = std::make_shared<DelegateLog>();
    std::shared_ptr<LogSink> previousSink_;
};

TEST_F(AppDelegateTest, LaunchStartsTheServicesInOrderAndOnboardingLastOnlyWhenSet) {
    const std::vector<std::string> services{
        "handover",     "accessory",         "dictation",           "menu bar",
        "island",       "updater",           "weekly report",       "meeting nudge",
        "meeting stop", "session retention", "connector discovery", "read onboarding setting"};
    for (const bool onboarding : {false, true}) {
        probe.clear();
        showOnboarding = onboarding;
        auto delegate = makeDelegate();
        EXPECT_EQ(delegate->menuBar(), nullptr);

        delegate->applicationDidFinishLaunching();

        auto expected = services;
        if (onboarding)
            expected.push_back("onboarding window");
        EXPECT_EQ(probe, expected) << "showOnboardingAtStartup " << onboarding;
        EXPECT_NE(delegate->menuBar(), nullptr);
    }
}

TEST_F(AppDelegateTest, WithoutOtherCopiesTheHandoverLogsAndSchedulesNothing) {
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    EXPECT_TRUE(logLines().empty());
    EXPECT_FALSE(delegate->forceStepScheduledForTest());
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(AppDelegateTest, WhenTheOwnExecutableIsUnknownTheHandoverIsSkipped) {
    sim.addInstance({4100, std::chrono::seconds(5)});
    sim.setOwnExecutableUnknown(true);
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(sim.sentSignals().empty());
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(AppDelegateTest, CopiesStillRunningTwoSecondsLaterAreForceTerminated) {
    sim.addInstance({4100, std::chrono::seconds(5)}, /*quitsWhenAsked=*/false);
    sim.addInstance({4200, std::chrono::seconds(6)}, /*quitsWhenAsked=*/false);
    auto delegate = makeDelegate();

    delegate->terminateOtherInstances();
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{
                  "notice: Found another running instance (pid 4100); asking it to quit",
                  "notice: Found another running instance (pid 4200); asking it to quit",
              }));
    EXPECT_EQ(sim.sentSignals(), (std::vector<WorkspaceSim::SentSignal>{
                                     {4100, WorkspaceSim::Signal::Quit},
                                     {4200, WorkspaceSim::Signal::Quit},
                                 }));

    // 4200 finishes its own shutdown in time; 4100 does not.
    sim.endInstance(4200);
    mainQueue.advanceBy(seconds(1.999));
    EXPECT_EQ(sim.sentSignals().size(), 2u) << "nothing is forced before 2 seconds";

    mainQueue.advanceBy(seconds(0.001));
    EXPECT_EQ(logLines().back(), "error: Instance pid 4100 did not quit; force-terminating");
    EXPECT_EQ(logLines().size(), 3u) << "the copy that quit in time is not logged";
    EXPECT_EQ(sim.sentSignals().back(),
              (WorkspaceSim::SentSignal{4100, WorkspaceSim::Signal::Kill}));
    EXPECT_EQ(sim.sentSignals().size(), 3u);
    EXPECT_FALSE(sim.isRunning(4100));
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u) << "no further check or retry";
}

TEST_F(AppDelegateTest, CopiesThatQuitWhenAskedAreLeftAlone) {
    sim.addInstance({4100, std::chrono::seconds(5)}, /*quitsWhenAsked=*/true);
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    mainQueue.advanceBy(seconds(5));
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(sim.sentSignals(),
              (std::vector<WorkspaceSim::SentSignal>{{4100, WorkspaceSim::Signal::Quit}}));
}

TEST_F(AppDelegateTest, QuitWaitsForTheEnginesExecutorToReleaseTheModel) {
    struct Case {
        const char* name;
        bool engineBusy;
    };
    for (const Case& testCase : {Case{"idle engine", false}, Case{"busy engine", true}}) {
        SCOPED_TRACE(testCase.name);
        probe.clear();
        exitCode.reset();
        if (testCase.engineBusy) {
            engineQueue.post([this] {
                engine.setLoadedModelForTest("gemma");
                probe.push_back("polish finished");
            });
        }
        auto delegate = makeDelegate();

        delegate->applicationShouldTerminate("test");
        mainQueue.runPending();
        EXPECT_EQ(probe, (std::vector<std::string>{"flush sessions", "flush vocabulary",
                                                   "stop notifications mirror", "restore clipboard",
                                                   "unload requested"}));
        EXPECT_FALSE(exitCode) << "the reply waits for the engine's executor";

        engineQueue.runAll();
        EXPECT_FALSE(exitCode) << "the reply is sent from the main queue";
        mainQueue.runPending();
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(engine.loadedModelKey());

        std::vector<std::string> expected{"flush sessions", "flush vocabulary",
                                          "stop notifications mirror", "restore clipboard",
                                          "unload requested"};
        if (testCase.engineBusy)
            expected.push_back("polish finished");
        expected.insert(expected.end(), {"unloaded", "exit"});
        EXPECT_EQ(probe, expected);
    }
}

TEST_F(AppDelegateTest, WillFinishLaunchingWritesTheStoredLanguageIntoThePreference) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<platform::PlistValue> preference;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"pt-BR", platform::PlistArray{platform::PlistValue("pt-BR")}},
        {"xx", platform::PlistArray{platform::PlistValue("xx")}},  // applied unchanged
    };
    for (const auto& testCase : cases) {
        platform::PlistDictionary initial{{"AppleLanguages", platform::PlistArray{"en", "de"}}};
        if (testCase.stored)
            initial["appLanguageCode"] = *testCase.stored;
        platform::DefaultsStoreSim store(initial);
        AppDelegate delegate(ports(&store), probeServices(), [](int) {});

        delegate.applicationWillFinishLaunching();
        EXPECT_EQ(store.standard().get("AppleLanguages"), testCase.preference)
            << testCase.stored.value_or("(absent)");
        EXPECT_EQ(store.standard().flushCount(), 1);
    }
}

}  // namespace
}  // namespace korvane::app
