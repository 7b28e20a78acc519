// The screen lock as a user meets it on a desktop whose login manager locks the session: the
// island's Lock Screen tool locks it through logind and the island folds; the program hears the
// lock, tries to put the Home widgets over the lock screen, finds that this desktop has no place
// above its screen locker and says so in its log, and carries on. After the unlock the island
// opens again and its Home widgets can still be arranged in the editor.

#include <csignal>
#include <cstdlib>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandLockScreenJourney : public Journey {
protected:
    // A private bus stands for the system bus, with the login manager on it; the journey's
    // session bus stays the process's own.
    void prepareHome() override {
        const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const std::string sessionAddress = session ? session : "";
        systemBus_ = std::make_unique<platform::testing::PrivateSessionBus>();
        ::setenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.c_str(), 1);
        if (systemBus_->address().empty())
            return;
        loginManager_ = std::make_unique<ObservedProcess>(
            KORVANE_LOGIN_MANAGER, desktop().environmentFor(home() / "login"),
            std::vector<std::string>{systemBus_->address()});
    }
    std::vector<std::string> programVariables() const override {
        if (!systemBus_ || systemBus_->address().empty())
            return {};
        return {"DBUS_SYSTEM_BUS_ADDRESS=" + systemBus_->address()};
    }

    bool loginManagerRuns() {
        if (!loginManager_ || loginManager_->pid() <= 0 ||
            !loginManager_->waitForLine("ready", korvane::testing::kEventDeadline)) {
            fail("the login manager did not start: " +
                 (loginManager_ ? loginManager_->outputTail(10) : std::string("no bus")));
            return false;
        }
        return true;
    }

    std::unique_ptr<platform::testing::PrivateSessionBus> systemBus_;
    std::unique_ptr<ObservedProcess> loginManager_;
};

TEST_F(IslandLockScreenJourney, LockingKeepsTheProgramWorkingAndHomeWidgetsArrangeableAfterwards) {
    ASSERT_TRUE(loginManagerRuns());
    const std::size_t mark = program().outputMark();
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Lock Screen"));
    ASSERT_TRUE(loginManager_->waitForLine("now locked", korvane::testing::kEventDeadline))
        << "the session was not locked";
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds once locked"));
    // The program hears the lock and finds no place for its widgets above the screen locker.
    const std::string notAvailable = "Widgets over the lock screen are not available";
    EXPECT_TRUE(program().waitForLine(notAvailable, korvane::testing::kEventDeadline, mark))
        << program().outputTail(20);
    ASSERT_TRUE(alive("the screen lock"));
    EXPECT_FALSE(program().printed("Couldn't lock", mark));
    loginManager_->sendSignal(SIGUSR2);
    ASSERT_TRUE(loginManager_->waitForLine("now unlocked", korvane::testing::kEventDeadline));

    // A second lock and unlock: the log told it once, and the program carries on.
    const std::size_t again = loginManager_->outputMark();
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Lock Screen"));
    ASSERT_TRUE(loginManager_->waitForLine("now locked", korvane::testing::kEventDeadline, again));
    // The island folds when the lock is confirmed, which can come after the login manager's
    // line: the pointer has to reach the resting island after that, as a user's would.
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds once locked again"));
    loginManager_->sendSignal(SIGUSR2);
    ASSERT_TRUE(
        loginManager_->waitForLine("now unlocked", korvane::testing::kEventDeadline, again));
    ASSERT_TRUE(alive("a second lock"));
    std::size_t told = 0;
    for (const auto& [at, line] : program().linesAfter(mark))
        told += line.find(notAvailable) != std::string::npos;
    EXPECT_EQ(told, 1u);

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("Edit Widgets"));
    ASSERT_TRUE(clickTheEditWidgetsTile());
    EXPECT_TRUE(waitForShownNamed("Done")) << "the editor did not open after the lock";
    ASSERT_TRUE(clickNamed("Done"));
    EXPECT_TRUE(waitForShownNamed("Edit Widgets"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
