// The workspace port's contract, over the sim and over real processes: copies of this test
// binary that only wait to be signalled.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/workspace_posix.h"
#include "platform/sim/windows/workspace_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/windows/workspace.h"

extern char** environ;

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace workspace_contract {

using namespace std::chrono_literals;

constexpr const char* kSleeperVariable = "KORVANE_WORKSPACE_TEST_SLEEPER";

// When a backend starts this binary as "another copy of the program", it only waits to be
// signalled, and gives up by itself after a minute should a test lose track of it.
[[maybe_unused]] const bool kIsSleepingCopy = [] {
    if (std::getenv(kSleeperVariable) == nullptr)
        return false;
    ::alarm(60);
    for (;;)
        ::pause();
}();

// How a copy ended.
enum class Ending { quit, killed, other };

struct SimBackend {
    static constexpr const char* kName = "Sim";
    Workspace& port() { return workspace; }

    RunningInstance startCopy(bool ignoresQuit = false) {
        ++nextPid;
        const RunningInstance instance{nextPid, std::chrono::seconds(nextPid)};
        workspace.addInstance(instance, !ignoresQuit);
        return instance;
    }
    // The copy ends as if it quit by itself.
    void endCopy(const RunningInstance& instance) { workspace.endInstance(instance.pid); }
    // Waits until the copy has ended and says how.
    Ending awaitEnd(const RunningInstance& instance) {
        if (workspace.isRunning(instance.pid))
            return Ending::other;
        const auto& sent = workspace.sentSignals();
        const auto last = std::find_if(sent.rbegin(), sent.rend(),
                                       [&](const auto& entry) { return entry.pid == instance.pid; });
        if (last == sent.rend())
            return Ending::other;
        return last->signal == WorkspaceSim::Signal::Quit ? Ending::quit : Ending::killed;
    }

    WorkspaceSim workspace;
    int nextPid = 4000;
};

struct PosixBackend {
    static constexpr const char* kName = "Posix";
    ~PosixBackend() {
        for (const auto& [pid, reaped] : copies) {
            if (!reaped) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }
    Workspace& port() { return workspace; }

    // A second copy of this test binary; with `ignoresQuit`, SIGTERM stays blocked in it from
    // birth on.
    RunningInstance startCopy(bool ignoresQuit = false) {
        std::vector<std::string> environment{std::string(kSleeperVariable) + "=1"};
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (auto& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string name = "platform_tests";
        char* argv[] = {name.data(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t mask;
        sigemptyset(&mask);
        if (ignoresQuit)
            sigaddset(&mask, SIGTERM);
        posix_spawnattr_setsigmask(&attributes, &mask);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t pid = 0;
        const int status =
            posix_spawn(&pid, "/proc/self/exe", nullptr, &attributes, argv, envp.data());
        posix_spawnattr_destroy(&attributes);
        EXPECT_EQ(status, 0);
        copies[pid] = false;
        const auto started = processStartTime(pid);
        EXPECT_TRUE(started.ok());
        return {pid, started.valueOr({})};
    }
    // Ends the copy and reaps it: its pid is free for reuse.
    void endCopy(const RunningInstance& instance) {
        ::kill(instance.pid, SIGKILL);
        awaitEnd(instance);
    }
    Ending awaitEnd(const RunningInstance& instance) {
        int status = 0;
        ::waitpid(instance.pid, &status, 0);
        copies[instance.pid] = true;
        if (!WIFSIGNALED(status))
            return Ending::other;
        return WTERMSIG(status) == SIGTERM   ? Ending::quit
               : WTERMSIG(status) == SIGKILL ? Ending::killed
                                             : Ending::other;
    }

    // A settings application that starts and ends at once.
    WorkspacePosix workspace{"xdg-open", "true"};
    std::map<pid_t, bool> copies;  // pid, reaped
};

template <class Backend>
using WorkspaceContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, PosixBackend>;
TYPED_TEST_SUITE(WorkspaceContractTest, Backends, testing::BackendNames);

TYPED_TEST(WorkspaceContractTest, PoliteQuitEndsACopy) {
    const auto copy = this->backend().startCopy();
    auto handle = this->port().takeHandle(copy);
    ASSERT_TRUE(handle.ok()) << handle.error().message;
    EXPECT_EQ((*handle)->pid(), copy.pid);
    EXPECT_FALSE((*handle)->hasExited());
    ASSERT_TRUE((*handle)->requestQuit().ok());
    EXPECT_EQ(this->backend().awaitEnd(copy), Ending::quit);
    EXPECT_TRUE((*handle)->hasExited());
}

TYPED_TEST(WorkspaceContractTest, ForceTerminateEndsACopyThatIgnoresTheQuitRequest) {
    const auto copy = this->backend().startCopy(/*ignoresQuit=*/true);
    auto handle = this->port().takeHandle(copy);
    ASSERT_TRUE(handle.ok()) << handle.error().message;
    ASSERT_TRUE((*handle)->requestQuit().ok());
    EXPECT_FALSE((*handle)->hasExited());
    ASSERT_TRUE((*handle)->forceTerminate().ok());
    EXPECT_EQ(this->backend().awaitEnd(copy), Ending::killed);
    EXPECT_TRUE((*handle)->hasExited());
}

TYPED_TEST(WorkspaceContractTest, HandleOfAnEndedProcessReportsItAndSignalsNothing) {
    const auto copy = this->backend().startCopy();
    auto handle = this->port().takeHandle(copy);
    ASSERT_TRUE(handle.ok());
    this->backend().endCopy(copy);
    EXPECT_TRUE((*handle)->hasExited());
    EXPECT_TRUE((*handle)->forceTerminate().ok());
    EXPECT_TRUE((*handle)->requestQuit().ok());

    auto late = this->port().takeHandle(copy);
    ASSERT_FALSE(late.ok());
    EXPECT_EQ(late.error().code, "not-running");
}

TYPED_TEST(WorkspaceContractTest, RefusesAHandleWhenThePidNamesAnotherProcess) {
    auto reused = this->backend().startCopy();
    reused.startTime += 1s;  // as if the listed copy ended and its pid was given again
    auto handle = this->port().takeHandle(reused);
    ASSERT_FALSE(handle.ok());
    EXPECT_EQ(handle.error().code, "not-running");
}

TYPED_TEST(WorkspaceContractTest, OpenRefusesEmptyTargetsAndNulBytes) {
    for (std::string_view target : {std::string_view(), std::string_view("a\0b", 3)}) {
        const auto opened = this->port().open(target);
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().code, "invalid-argument");
    }
}

TYPED_TEST(WorkspaceContractTest, OpensTheSettingsPagesTheDesktopHasAndRefusesTheOthers) {
    for (auto pane : {SystemSettingsPane::displays, SystemSettingsPane::wallpaper,
                      SystemSettingsPane::filesPrivacy, SystemSettingsPane::locationPrivacy,
                      SystemSettingsPane::sound, SystemSettingsPane::notifications})
        EXPECT_TRUE(this->port().openSystemSettings(pane).ok()) << static_cast<int>(pane);
    for (auto pane :
         {SystemSettingsPane::screenCapturePrivacy, SystemSettingsPane::remindersPrivacy}) {
        const auto opened = this->port().openSystemSettings(pane);
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().code, "unavailable");
    }
}

}  // namespace workspace_contract
}  // namespace korvane::platform
