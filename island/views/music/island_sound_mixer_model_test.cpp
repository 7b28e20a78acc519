#include "island/views/music/island_sound_mixer_model.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "platform/sim/audio/output_volume_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"

namespace korvane {
namespace island_sound_mixer_model_test {

class IslandSoundMixerModelTest : public ::testing::Test {
protected:
    ManualScheduler timers;
    testing::NowPlayingServiceSim service;
    platform::OutputVolumeSim output;
    IslandSoundMixerModel mixer{&service, &output, &timers};
};

TEST_F(IslandSoundMixerModelTest, TheSystemRowSetsTheOutputAndFollowsItWhileShown) {
    EXPECT_TRUE(mixer.systemEnabled());
    EXPECT_DOUBLE_EQ(mixer.systemVolume(), 0.5);
    mixer.setSystemVolume(0.75);
    EXPECT_DOUBLE_EQ(output.volumeLevel, 0.75);

    // A change made elsewhere shows within half a second, only while the mixer shows.
    mixer.setShown(true);
    output.volumeLevel = 0.2;
    timers.advanceBy(std::chrono::milliseconds(500));
    EXPECT_DOUBLE_EQ(mixer.systemVolume(), 0.2);
    output.hasOutput = false;
    timers.advanceBy(std::chrono::milliseconds(500));
    EXPECT_FALSE(mixer.systemEnabled());
    EXPECT_DOUBLE_EQ(mixer.systemVolume(), 0);
    mixer.setSystemVolume(0.9);  // a dimmed row does nothing
    output.hasOutput = true;
    EXPECT_DOUBLE_EQ(output.volumeLevel, 0.2);
    timers.advanceBy(std::chrono::milliseconds(500));
    EXPECT_TRUE(mixer.systemEnabled());

    mixer.setShown(false);
    EXPECT_EQ(timers.pendingTimerCount(), 0u);
}

TEST_F(IslandSoundMixerModelTest, TheMusicRowSetsThePlayersVolumeOnlyWhileOneRuns) {
    service.volume.set(60);
    EXPECT_FALSE(mixer.musicEnabled());
    EXPECT_DOUBLE_EQ(mixer.musicVolume(), 0);
    mixer.setMusicVolume(0.3);
    EXPECT_TRUE(service.volumes.empty());
    service.isMusicRunning.set(true);
    EXPECT_DOUBLE_EQ(mixer.musicVolume(), 0.6);
    mixer.setMusicVolume(0.125);
    EXPECT_EQ(service.volumes, std::vector<double>{0.125});
    EXPECT_EQ(islandPercentText(0.48).remove(QChar(' ')).remove(QChar(0x202F)).remove(QChar(0xA0)),
              "48%");
}

// The Music row shows the followed player's icon, looked up once for each player, and none
// without a player, without an entry or without an icon.
TEST_F(IslandSoundMixerModelTest, TheMusicRowShowsTheFollowedPlayersIcon) {
    std::vector<std::string> asked;
    mixer.setPlayerIcons([&](const std::string& entry) {
        asked.push_back(entry);
        return entry == "org.gnome.Rhythmbox3" ? std::string("/icons/rhythmbox.png")
                                               : std::string();
    });
    EXPECT_TRUE(mixer.musicIcon().isEmpty()) << "no player followed";
    service.playerDesktopEntry.set("org.gnome.Rhythmbox3");
    EXPECT_EQ(mixer.musicIcon(), QUrl::fromLocalFile("/icons/rhythmbox.png"));
    service.playerDesktopEntry.set("vlc");
    EXPECT_TRUE(mixer.musicIcon().isEmpty()) << "a player without an icon shows none";
    service.playerDesktopEntry.set("org.gnome.Rhythmbox3");
    service.playerDesktopEntry.set("");
    EXPECT_TRUE(mixer.musicIcon().isEmpty());
    EXPECT_EQ(asked, (std::vector<std::string>{"org.gnome.Rhythmbox3", "vlc"}));
}

// The rows' percentages are written in the program's format locale, not in Qt's C locale.
TEST(IslandSoundMixerPercentTextTest, IsWrittenInTheProgramsFormatLocale) {
    korvane::testing::ScopedIcuDefaults defaults("de_DE", "UTC");
    EXPECT_EQ(islandPercentText(0.48), "48\u00A0%");
    korvane::testing::ScopedIcuDefaults::useLocale("ar");
    EXPECT_TRUE(islandPercentText(0.48).contains(QString::fromUtf8("\u0664\u0668")))
        << islandPercentText(0.48).toStdString();
}

}  // namespace island_sound_mixer_model_test
}  // namespace korvane
