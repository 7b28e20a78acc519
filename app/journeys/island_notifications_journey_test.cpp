// Another program's notification, sent with notify-send while the user mirrors notifications in
// the island: the program hears it on the session bus (as a monitor of the Notify calls, the
// desktop's own notification server showing it as usual) and keeps it in the island's history,
// without its title or body ever reaching the log.

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "platform/testing/child_process.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

class IslandNotificationsJourney : public Journey {
protected:
    std::string logLevel() const override { return "debug"; }
    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        std::ofstream(settings / "app.korvane.Korvane.json")
            << R"({"islandAppNotificationsEnabled": true})";
    }
};

TEST_F(IslandNotificationsJourney, ANotificationOfAnotherProgramIsMirroredWhileTheMirrorIsOn) {
    ASSERT_TRUE(desktop().startNotificationServer());
    ASSERT_TRUE(program().waitForLine("Mirroring the desktop's notifications", 30s))
        << "the mirror did not start";

    platform::testing::ChildProcess sender(
        {"notify-send", "--app-name=Mail", "Lunch at noon?", "<b>Ana</b> &amp; Ben are coming"});
    ASSERT_NE(sender.pid(), 0);
    ASSERT_TRUE(program().waitForLine("A notification was mirrored", 20s))
        << "the notification never reached the mirror";
    for (const auto& [time, line] : program().linesAfter(0)) {
        EXPECT_EQ(line.find("Lunch at noon"), std::string::npos) << "a title was logged: " << line;
        EXPECT_EQ(line.find("Ben are coming"), std::string::npos) << "a body was logged: " << line;
    }
    EXPECT_TRUE(waitFor([&] { return desktop().notificationsShown() >= 1; }, 10s,
                        "the desktop shows the notification as usual"));
    ASSERT_TRUE(alive("a mirrored notification"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
