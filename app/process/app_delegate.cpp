#include "app/process/app_delegate.h"

#include <algorithm>
#include <csignal>
#include <memory>

#include "app/process/app_language.h"
#include "app/process/termination_signals.h"
#include "app/tray/menu_bar_controller.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "platform/system/single_instance.h"
#include "platform/windows/workspace.h"

namespace korvane::app {

namespace {

std::string_view signalName(int signalNumber) {
    switch (signalNumber) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        default:
            return "signal";
    }
}

// Runs a launch or quit step the record provides; a step left empty is skipped.
void run(const std::function<void()>& step) {
    if (step)
        step();
}

}  // namespace

AppDelegate::AppDelegate(const platform::PlatformPorts& ports, LaunchServices services,
                         std::function<void(int)> exitEventLoop)
    : mainQueue_(ports.mainQueue),
      defaults_(ports.defaults.standard()),
      singleInstance_(ports.singleInstance),
      workspace_(ports.workspace),
      services_(std::move(services)),
      shutdown_(ports.mainQueue, std::move(exitEventLoop)) {
    // The quit order is fixed from the start, so that a quit during launch runs it too.
    shutdown_.addStep("flush assistant sessions", [this] { run(services_.flushSessions); });
    shutdown_.addStep("flush vocabulary", [this] { run(services_.flushVocabulary); });
    shutdown_.addStep("stop notifications mirror",
                      [this] { run(services_.stopNotificationMirror); });
    shutdown_.addStep("restore clipboard", [this] { run(services_.restoreClipboard); });
    shutdown_.addStep("release local model",
                      ShutdownSequence::Step([this](ShutdownSequence::Done reply) {
                          releaseAndReply(std::move(reply));
                      }));
    shutdown_.addStep("give back global keys", [this] { run(services_.releaseGlobalKeys); });
    // Last: a newer copy that asked this one to quit takes over now, while the rest of this
    // one's exit runs.
    shutdown_.addStep("let go of the program's name", [this] { singleInstance_.leave(); });
}

// A copy asked to quit: where it stood in the session and the handle on its process.
struct AppDelegate::AskedCopy {
    std::string connection;
    std::unique_ptr<platform::ProcessHandle> process;
};

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationWillFinishLaunching() {
    AppLanguage::apply(defaults_, AppLanguage::storedCode(defaults_));
}

void AppDelegate::applicationDidFinishLaunching() {
    // Signals first, so that a SIGTERM from a newer copy during the rest of launch still ends
    // this one in order.
    auto installed = TerminationSignals::install(
        [this](int signalNumber) { applicationShouldTerminate(signalName(signalNumber)); });
    if (installed) {
        signals_ = std::move(installed).value();
    } else {
        log_.error("Termination signals are not handled: {}", installed.error().message);
    }

    terminateOtherInstances();
    run(services_.makeAccessory);
    run(services_.startDictation);
    if (services_.makeMenuBar)
        menuBar_ = services_.makeMenuBar([this] { applicationShouldTerminate("menu"); });
    run(services_.startIsland);
    run(services_.startUpdater);
    run(services_.startWeeklyReport);
    run(services_.startMeetingNudge);
    run(services_.startMeetingStop);
    run(services_.startSessionRetention);
    run(services_.refreshConnectorDiscovery);
    if (services_.showOnboardingAtStartup && services_.showOnboardingAtStartup())
        run(services_.showOnboarding);
    log_.notice("Korvane is running");
}

void AppDelegate::applicationShouldTerminate(std::string_view reason) {
    shutdown_.begin(reason);
}

void AppDelegate::terminateOtherInstances() {
    // The session's messages may come after the delegate is gone (the ports outlive it).
    std::weak_ptr<bool> alive = alive_;
    const bool joined = singleInstance_.join({
        .quitRequested =
            [this, alive] {
                if (!alive.expired())
                    applicationShouldTerminate("a newer copy started");
            },
        .heldByOther =
            [this, alive](const platform::InstanceHolder& holder) {
                if (alive.expired())
                    return;
                nameHolder_ = holder.connection;
                askToQuit(holder);
            },
        .tookOver =
            [this, alive] {
                if (alive.expired())
                    return;
                nameHolder_.clear();
                log_.notice("The older copies have gone; taking the global keys they held");
                run(services_.claimGlobalKeysAgain);
            },
    });
    if (!joined)
        log_.notice("No session bus: other copies in this session are not looked for");
}

void AppDelegate::askToQuit(const platform::InstanceHolder& holder) {
    const int pid = holder.process.pid;
    // The handle is taken before anything is sent, and the force step uses the same one.
    auto handle = workspace_.takeHandle(holder.process);
    if (!handle)
        return;  // ended since the session named it
    log_.notice("Found another running instance (pid {}); asking it to quit", pid);
    if (auto asked = singleInstance_.askToQuit(holder); !asked) {
        log_.error("Could not ask pid {} to quit over the session bus: {}", pid,
                   asked.error().message);
        if (auto requested = (*handle)->requestQuit(); !requested)
            log_.error("Could not ask pid {} to quit: {}", pid, requested.error().message);
    }
    auto asked = std::make_shared<AskedCopy>(
        AskedCopy{holder.connection, std::move(handle).value()});
    forceSteps_.push_back(
        mainQueue_.after(kForceTerminateDelay, [this, asked] { forceTerminateSurvivor(*asked); }));
}

void AppDelegate::forceTerminateSurvivor(AskedCopy& asked) {
    if (!asked.process->hasExited()) {
        // A copy that has let go of the name has quit: its orderly quit is done, and it is only
        // ending. Killed now it would count as a crash, and lose the end of its exit.
        if (asked.connection != nameHolder_) {
            auto copy = std::make_shared<AskedCopy>(std::move(asked));
            forceSteps_.push_back(mainQueue_.after(
                kEndingCopyLimit - kForceTerminateDelay,
                [this, copy] { forceTerminateEndingCopy(*copy); }));
            return;
        }
        log_.error("Instance pid {} did not quit; force-terminating", asked.process->pid());
        if (auto ended = asked.process->forceTerminate(); !ended)
            log_.error("Could not end pid {}: {}", asked.process->pid(), ended.error().message);
    }
    asked.process.reset();  // the pidfd is closed now, not when the timer goes away
}

void AppDelegate::forceTerminateEndingCopy(AskedCopy& asked) {
    if (!asked.process->hasExited()) {
        log_.error("Instance pid {} quit but did not end; force-terminating",
                   asked.process->pid());
        if (auto ended = asked.process->forceTerminate(); !ended)
            log_.error("Could not end pid {}: {}", asked.process->pid(), ended.error().message);
    }
    asked.process.reset();
}

bool AppDelegate::forceStepScheduledForTest() const {
    return std::any_of(forceSteps_.begin(), forceSteps_.end(),
                       [](const Subscription& step) { return step.active(); });
}

void AppDelegate::releaseAndReply(ShutdownSequence::Done reply) {
    if (!services_.unloadPolishEngine) {
        reply();
        return;
    }
    // `reply` hops back to the main queue by itself, however the engine's executor calls it.
    services_.unloadPolishEngine(std::move(reply));
}

}  // namespace korvane::app
