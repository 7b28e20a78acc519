// The muted-microphone strip's model over the microphone sim: the first listening application's
// icon (asked once per program; none without one), and the listening list followed only while a
// strip shows.

#include "island/views/microphone/island_microphone_strip_model.h"

#include <gtest/gtest.h>

#include "tools/system/testing/microphone_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace microphone_strip_model_test {

class IslandMicrophoneStripModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    testing::MicrophoneServiceSim microphone;
    std::vector<std::string> asked;
    IslandMicrophoneStripModel::IconOf iconOf = [this](const std::string& program) {
        asked.push_back(program);
        return program == "/usr/bin/firefox" ? std::string("/usr/share/icons/firefox.png")
                                             : std::string();
    };
};

TEST_F(IslandMicrophoneStripModelTest, ShowsTheFirstListeningApplicationsIconWhenItHasOne) {
    IslandMicrophoneStripModel strip(microphone, iconOf);
    EXPECT_TRUE(strip.appIcon().isEmpty());

    microphone.listeningApps.set(
        {{"/usr/bin/firefox", "Firefox"}, {"/usr/bin/arecord", "arecord"}});
    EXPECT_EQ(strip.appIcon(), QUrl::fromLocalFile("/usr/share/icons/firefox.png"));
    microphone.listeningApps.set(
        {{"/usr/bin/arecord", "arecord"}, {"/usr/bin/firefox", "Firefox"}});
    EXPECT_TRUE(strip.appIcon().isEmpty()) << "a program without an icon leaves the symbol alone";
    microphone.listeningApps.set({{"/usr/bin/firefox", "Firefox"}});
    EXPECT_EQ(asked, (std::vector<std::string>{"/usr/bin/firefox", "/usr/bin/arecord"}))
        << "each program's icon is asked once";
    microphone.listeningApps.set({});
    EXPECT_TRUE(strip.appIcon().isEmpty());

    EXPECT_EQ(strip.symbolSize(24), 9);
    EXPECT_EQ(strip.iconSize(24), 14);
}

TEST_F(IslandMicrophoneStripModelTest, FollowsTheListeningApplicationsWhileAStripShows) {
    IslandMicrophoneStripModel strip(microphone, iconOf);
    EXPECT_TRUE(microphone.calls.empty());
    strip.track(true);
    strip.track(true);  // the peek's strip beside the compact one
    strip.track(false);
    EXPECT_EQ(microphone.calls, std::vector<std::string>{"trackListeningApps"});
    strip.track(false);
    strip.track(false);
    EXPECT_EQ(microphone.calls, (std::vector<std::string>{"trackListeningApps", "stopTracking"}));
}

}  // namespace microphone_strip_model_test
}  // namespace korvane
