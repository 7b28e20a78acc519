#include "app/process/app_delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/root/sim_program_platform.h"
#include "app/tray/menu_bar_controller.h"
#include "app/tray/tray_icon.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/system/single_instance_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using platform::SingleInstanceSim;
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

// This copy's place in the session, noting in the probe when the handover joins it.
class ProbeSingleInstance final : public platform::SingleInstance {
public:
    ProbeSingleInstance(std::shared_ptr<SingleInstanceSim::Session> session,
                        std::vector<std::string>& probe)
        : sim_(std::move(session), {9000, std::chrono::seconds(90)}), probe_(probe) {}
    bool join(Handlers handlers) override {
        probe_.push_back("handover");
        return sim_.join(std::move(handlers));
    }
    bool holdsName() const override { return sim_.holdsName(); }
    void leave() override { sim_.leave(); }
    Result<void> askToQuit(const platform::InstanceHolder& holder) override {
        if (busLost)
            return fail("unavailable", "The connection to the session bus was lost.");
        return sim_.askToQuit(holder);
    }
    const platform::InstanceHolder& identity() const { return sim_.identity(); }

    // Requests cannot be sent any more.
    bool busLost = false;

private:
    SingleInstanceSim sim_;
    std::vector<std::string>& probe_;
};

// What another copy does when asked to quit: it quits (its shutdown runs and it ends soon
// after), hangs, or runs its quit and lets go of the name but takes long to end (a sanitizer
// build's leak check at its exit).
enum class WhenAsked { quits, hangs, letsGoAndEndsLater };

// Another copy of the program in the session: its process, and its place in the line.
class OtherCopy {
public:
    OtherCopy(Scheduler& mainQueue, std::shared_ptr<SingleInstanceSim::Session> session,
              WorkspaceSim& workspace, platform::RunningInstance process,
              WhenAsked whenAsked = WhenAsked::quits)
        : mainQueue_(mainQueue),
          workspace_(workspace),
          pid_(process.pid),
          place_(std::make_unique<SingleInstanceSim>(std::move(session), process)) {
        workspace.addInstance(process, whenAsked == WhenAsked::quits);
        place_->join({.quitRequested =
                          [this, whenAsked] {
                              ++quitRequests_;
                              if (whenAsked == WhenAsked::quits)
                                  mainQueue_.post([this] { end(); });
                              if (whenAsked == WhenAsked::letsGoAndEndsLater)
                                  mainQueue_.post([this] { place_->leave(); });
                          },
                      .heldByOther = {}});
    }

    // The process ends; its connection to the session closes with it.
    void end() {
        workspace_.endInstance(pid_);
        place_.reset();
    }
    int quitRequests() const { return quitRequests_; }

private:
    Scheduler& mainQueue_;
    WorkspaceSim& workspace_;
    int pid_;
    std::unique_ptr<SingleInstanceSim> place_;
    int quitRequests_ = 0;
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
            return std::make_unique<MenuBarController>(TrayMenuActions{.quit = std::move(quit)},
                                                       appearance, dictationState);
        };
        services.startIsland = note("island");
        services.startUpdater = note("updater");
        services.startWeeklyReport = note("weekly report");
        services.startMeetingNudge = note("meeting nudge");
        services.startMeetingStop = note("meeting stop");
        services.startSessionRetention = note("session retention");
        services.refreshConnectorDiscovery = note("connector discovery");
        services.showOnboardingAtStartup = [this] {
            probe.emplace_back("read onboarding setting");
            return showOnboarding;
        };
        services.showOnboarding = note("onboarding window");
        services.claimGlobalKeysAgain = note("claim keys again");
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
        services.releaseGlobalKeys = note("give back global keys");
        return services;
    }

    // The sim platform's ports with the test's main queue, workspace and `store` (by default
    // `defaults`).
    platform::PlatformPorts ports(platform::DefaultsStore* store = nullptr) {
        const auto& sim = simPlatform.ports();
        return {mainQueue,
                mainQueue,
                store ? *store : defaults,
                sim.paths,
                sim.notifications,
                *ownCopy,
                workspace,
                sim.speechAnalyzer,
                appearance,
                sim.keyEventTap,
                sim.accessibility,
                sim.audio,
                sim.pasteboard,
                sim.secrets,
                sim.hostInfo,
                sim.syntheticKeyboard,
                sim.ownTextFocus,
                sim.networkPath,
                sim.screens,
                sim.eventMonitors,
                sim.systemEvents,
                sim.desktopWindows,
                sim.screenLock,
                sim.fileChooser,
                sim.pictureCodec,
                sim.screenGrabber,
                sim.mermaidDrawer,
                sim.childProcesses,
                sim.calendars,
                sim.haptics,
                sim.trash,
                sim.fileViewer,
                sim.shutterSound,
                sim.textRecognizer,
                sim.location,
                sim.screenReader,
                nullptr};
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
    std::vector<std::string> probe;
    // The session the delegate's copy joins, and the processes of the other copies in it.
    std::shared_ptr<SingleInstanceSim::Session> session =
        std::make_shared<SingleInstanceSim::Session>(mainQueue);
    std::unique_ptr<ProbeSingleInstance> ownCopy =
        std::make_unique<ProbeSingleInstance>(session, probe);
    WorkspaceSim workspace;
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
    mainQueue.runPending();
    EXPECT_TRUE(ownCopy->holdsName());
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(probe, std::vector<std::string>{"handover"}) << "no key was held by an older copy";
    EXPECT_FALSE(delegate->forceStepScheduledForTest());
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(AppDelegateTest, WithoutASessionBusTheHandoverIsSkippedWithOneLine) {
    ownCopy = std::make_unique<ProbeSingleInstance>(nullptr, probe);
    OtherCopy holder(mainQueue, session, workspace, {4100, std::chrono::seconds(5)});
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    mainQueue.runPending();
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "notice: No session bus: other copies in this session are not "
                              "looked for"}));
    EXPECT_EQ(holder.quitRequests(), 0);
    EXPECT_TRUE(workspace.sentSignals().empty());
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u);
}

TEST_F(AppDelegateTest, CopiesStillRunningTwoSecondsLaterAreForceTerminated) {
    // 4100 holds the name and hangs; 4200 waits behind it and quits when asked.
    OtherCopy hung(mainQueue, session, workspace, {4100, std::chrono::seconds(5)},
                   WhenAsked::hangs);
    OtherCopy waiting(mainQueue, session, workspace, {4200, std::chrono::seconds(6)});
    auto delegate = makeDelegate();

    delegate->terminateOtherInstances();
    mainQueue.runPending();
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "notice: Found another running instance (pid 4100); asking it to "
                              "quit",
                          }));
    EXPECT_EQ(hung.quitRequests(), 1);
    EXPECT_EQ(waiting.quitRequests(), 0) << "only the holder is asked";
    mainQueue.advanceBy(seconds(1.999));
    EXPECT_TRUE(workspace.sentSignals().empty()) << "nothing is forced before 2 seconds";

    mainQueue.advanceBy(seconds(0.001));
    EXPECT_EQ(logLines().back(), "error: Instance pid 4100 did not quit; force-terminating");
    EXPECT_EQ(workspace.sentSignals(),
              (std::vector<WorkspaceSim::SentSignal>{{4100, WorkspaceSim::Signal::Kill}}));
    EXPECT_FALSE(workspace.isRunning(4100));

    // Its connection closes with it: the name passes to 4200, which is asked in turn and quits.
    hung.end();
    mainQueue.runPending();
    ASSERT_EQ(logLines().size(), 4u);
    EXPECT_EQ(logLines()[2],
              "notice: Found another running instance (pid 4200); asking it to quit");
    EXPECT_EQ(logLines()[3],
              "notice: The older copies have gone; taking the global keys they held");
    EXPECT_EQ(waiting.quitRequests(), 1);
    mainQueue.advanceBy(seconds(5));
    EXPECT_EQ(logLines().size(), 4u) << "the copy that quit in time is not forced";
    EXPECT_EQ(workspace.sentSignals().size(), 1u);
    EXPECT_TRUE(ownCopy->holdsName()) << "the newest copy holds the name in the end";
    EXPECT_EQ(mainQueue.pendingTimerCount(), 0u) << "no further check or retry";
}

// An older copy asked to quit runs its quit and lets go of the name, then takes long to end (a
// sanitizer build's leak check): it quit in time, so the 2 seconds pass without force, and so do
// the seconds it takes to end. Only a copy still running kEndingCopyLimit after it was asked is
// ended by force, with a line of its own.
TEST_F(AppDelegateTest, ACopyThatLetGoOfTheNameIsGivenTimeToEnd) {
    const struct {
        const char* name;
        int pid;
        std::optional<Duration> endsAfter;
    } cases[] = {
        {"ends 10 s after it was asked", 4100, seconds(10)},
        {"never ends", 4200, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ownCopy = std::make_unique<ProbeSingleInstance>(session, probe);
        OtherCopy ending(mainQueue, session, workspace, {c.pid, std::chrono::seconds(5)},
                         WhenAsked::letsGoAndEndsLater);
        const std::size_t signalsBefore = workspace.sentSignals().size();
        const auto signalsSince = [&] {
            return std::vector<WorkspaceSim::SentSignal>(
                workspace.sentSignals().begin() + static_cast<std::ptrdiff_t>(signalsBefore),
                workspace.sentSignals().end());
        };
        auto delegate = makeDelegate();
        delegate->terminateOtherInstances();
        mainQueue.runPending();
        ASSERT_EQ(ending.quitRequests(), 1);
        ASSERT_TRUE(ownCopy->holdsName()) << "the name passed on as the older copy let it go";

        mainQueue.advanceBy(AppDelegate::kForceTerminateDelay);
        EXPECT_TRUE(signalsSince().empty()) << "a copy that quit in time is not forced";
        if (c.endsAfter) {
            mainQueue.advanceBy(*c.endsAfter - AppDelegate::kForceTerminateDelay);
            ending.end();
        }
        mainQueue.advanceBy(AppDelegate::kEndingCopyLimit);
        if (c.endsAfter) {
            EXPECT_TRUE(signalsSince().empty()) << "it ended by itself";
            EXPECT_NE(logLines().back().rfind("error:", 0), 0u) << logLines().back();
        } else {
            EXPECT_EQ(logLines().back(), "error: Instance pid 4200 quit but did not end; "
                                         "force-terminating");
            EXPECT_EQ(signalsSince(), (std::vector<WorkspaceSim::SentSignal>{
                                          {4200, WorkspaceSim::Signal::Kill}}));
        }
        EXPECT_EQ(mainQueue.pendingTimerCount(), 0u) << "no further check or retry";
        delegate.reset();
        ownCopy.reset();
    }
}

// The keys an older copy held as this one launched are claimed again once the name has passed to
// this copy: not while the older copy still holds it, nor while another copy waits before this one.
TEST_F(AppDelegateTest, KeysAreClaimedAgainOnceTheNamePassesToThisCopy) {
    OtherCopy older(mainQueue, session, workspace, {4100, std::chrono::seconds(5)},
                    WhenAsked::hangs);
    OtherCopy waiting(mainQueue, session, workspace, {4200, std::chrono::seconds(6)},
                      WhenAsked::hangs);
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    mainQueue.runPending();
    EXPECT_EQ(probe, std::vector<std::string>{"handover"});

    older.end();
    mainQueue.runPending();
    EXPECT_EQ(waiting.quitRequests(), 1);
    EXPECT_EQ(probe, std::vector<std::string>{"handover"}) << "4200 holds the name now";
    waiting.end();
    mainQueue.runPending();
    ASSERT_TRUE(ownCopy->holdsName());
    EXPECT_EQ(probe, (std::vector<std::string>{"handover", "claim keys again"}));
    EXPECT_EQ(logLines().back(),
              "notice: The older copies have gone; taking the global keys they held");
    mainQueue.advanceBy(seconds(5));
    EXPECT_EQ(probe.size(), 2u) << "claimed once";
}

TEST_F(AppDelegateTest, ACopyTheBusCannotReachIsAskedWithSigterm) {
    OtherCopy holder(mainQueue, session, workspace, {4100, std::chrono::seconds(5)});
    auto delegate = makeDelegate();
    ownCopy->busLost = true;
    delegate->terminateOtherInstances();
    mainQueue.runPending();
    EXPECT_EQ(workspace.sentSignals(),
              (std::vector<WorkspaceSim::SentSignal>{{4100, WorkspaceSim::Signal::Quit}}));
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_EQ(logLines().back().rfind("error: Could not ask pid 4100 to quit over the session "
                                      "bus",
                                      0),
              0u)
        << logLines().back();
}

TEST_F(AppDelegateTest, ARequestFromANewerCopyStartsTheOrderlyQuit) {
    auto delegate = makeDelegate();
    delegate->terminateOtherInstances();
    mainQueue.runPending();
    probe.clear();
    SingleInstanceSim newer(session, {5000, std::chrono::seconds(50)});
    ASSERT_TRUE(newer.join(
        {.quitRequested = {}, .heldByOther = [&](const platform::InstanceHolder& holder) {
             EXPECT_EQ(holder, ownCopy->identity());
             EXPECT_TRUE(newer.askToQuit(holder).ok());
         }}));
    mainQueue.runPending();
    engineQueue.runAll();
    mainQueue.runPending();
    EXPECT_EQ(probe, (std::vector<std::string>{"flush sessions", "flush vocabulary",
                                               "stop notifications mirror", "restore clipboard",
                                               "unload requested", "unloaded",
                                               "give back global keys", "exit"}));
    EXPECT_EQ(exitCode, 0);
    mainQueue.runPending();
    EXPECT_TRUE(newer.holdsName()) << "this copy let go of the name as its quit's last step";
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
        expected.insert(expected.end(), {"unloaded", "give back global keys", "exit"});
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
