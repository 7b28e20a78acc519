#pragma once

// AppDelegate: where the program's work starts and ends.
// - applicationWillFinishLaunching(): applies the stored interface language (AppLanguage::apply)
//   before anything else reads it.
// - applicationDidFinishLaunching(): takes SIGTERM/SIGINT (caught since the process started, so
//   one that came during start-up counts too) as quit requests, then starts the
//   long-lived services in one fixed order: the single-instance handover, the accessory policy,
//   dictation (which first creates the settings), the menu bar, the island, updates, the weekly
//   report, the meeting nudge and stop services, session retention, connector discovery and,
//   when the setting asks for it, the welcome window, last. No step's failure stops the others.
// - applicationShouldTerminate(): the quit, whether asked by the menu, SIGTERM or SIGINT:
//   sessions flushed, the notifications mirror stopped, then the local polish model released on
//   its engine's executor, the global keys given back and the program's name let go; only when
//   that has run does the event loop end, with code 0. There is no time limit of its own: a polish
//   in progress finishes first.
//
// Single-instance handover, one copy per desktop session: the copy joins the session's line for
// the program's name (SingleInstance; on Linux a well-known name on the session bus). Each copy
// that holds the name while this one waits is asked to quit over the bus, and runs its own
// shutdown to exit 0; a pidfd is taken on it first, and 2 seconds later, on the main queue, a copy
// still running and still holding the name is ended by force (SIGKILL) through that same pidfd,
// so the signal can never reach an unrelated process that reused the pid. A copy that has let go
// of the name by then has quit, its orderly quit done, and is only ending: it is ended by force
// only when it still runs kEndingCopyLimit after it was asked. A copy the bus cannot reach gets
// SIGTERM instead. The
// copy that starts last wins; a copy that quit in time is left alone; a request from a newer copy
// starts this one's quit. Copies in other sessions, of this user or another, are never touched.
// Without a session bus the handover is skipped, with one log line.
//
// Global keys are one program's at a time on this desktop: the keys an older copy still held as
// this one launched (its shortcuts, Escape, the media keys) are refused to this one. An older
// copy gives its keys back as its quit's last step, before it lets go of the name; once the name
// has passed to this copy, it takes again every key it was refused.
//
// Main thread; needs a QApplication once launch finishes (menu bar, signal notifier).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/process/launch_services.h"
#include "app/process/shutdown_sequence.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"

namespace korvane::platform {
class DefaultsDomain;
class ProcessHandle;
class SingleInstance;
class Workspace;
struct InstanceHolder;
struct PlatformPorts;
}  // namespace korvane::platform

namespace korvane::app {

class MenuBarController;
class TerminationSignals;

class AppDelegate {
public:
    static constexpr Duration kForceTerminateDelay = std::chrono::seconds(2);
    // How long a copy asked to quit may take to end once it has let go of the program's name, its
    // orderly quit done: what remains of its exit (the work its queues finish, a sanitizer
    // build's leak check) is no hang, and it is ended by force only after this.
    static constexpr Duration kEndingCopyLimit = std::chrono::seconds(30);

    // Runs on the main queue of `ports` and uses its defaults (the program's own domain, for the
    // interface language), single instance and workspace (the handover); the ports outlive the
    // delegate.
    // `exitEventLoop` ends the program's event loop with the given code.
    AppDelegate(const platform::PlatformPorts& ports, LaunchServices services,
                std::function<void(int exitCode)> exitEventLoop);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationWillFinishLaunching();
    void applicationDidFinishLaunching();
    // Starts the orderly quit; `reason` is logged ("menu", "SIGTERM"). Later calls are ignored.
    void applicationShouldTerminate(std::string_view reason);

    // The handover, step 1 of launch: joins the session's line for the name; from then on each
    // copy holding it is asked to quit, with its force step scheduled.
    void terminateOtherInstances();

    // The status-bar controller, set once launch has finished.
    MenuBarController* menuBar() const { return menuBar_.get(); }
    // Whether the handover has a force step waiting.
    bool forceStepScheduledForTest() const;

private:
    struct AskedCopy;
    void askToQuit(const platform::InstanceHolder& holder);
    void forceTerminateSurvivor(AskedCopy& asked);
    void forceTerminateEndingCopy(AskedCopy& asked);
    void releaseAndReply(ShutdownSequence::Done reply);

    Scheduler& mainQueue_;
    platform::DefaultsDomain& defaults_;
    platform::SingleInstance& singleInstance_;
    platform::Workspace& workspace_;
    LaunchServices services_;
    ShutdownSequence shutdown_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<MenuBarController> menuBar_;
    // One for each copy asked to quit.
    std::vector<Subscription> forceSteps_;
    // The copy the session last named as holding the program's name; empty once this one does.
    std::string nameHolder_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Logger log_{"app.korvane", "AppDelegate"};
};

}  // namespace korvane::app
