// The named sounds over a private PulseAudio server's null sink: every name the sound themes use
// has a file of the freedesktop theme on this machine and is heard when played; a name the
// desktop has no sound for plays nothing.

#include "platform/linux/audio/named_sounds_pulse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "core/testing/event_deadline.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kThemeFolder = "/usr/share/sounds/freedesktop/stereo";
constexpr const char* kNames[] = {"Tink", "Pop",  "Glass", "Ping",   "Purr", "Bottle", "Submarine",
                                  "Hero", "Funk", "Morse", "Sosumi", "Blow", "Frog"};

// Whether the server gets a playback stream within `limit`.
bool streamWithin(testing::PulseAudioServer& server, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::string listing;
        if (server.pactl({"list", "short", "sink-inputs"}, &listing)) {
            std::istringstream lines(listing);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty())
                    return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

TEST(NamedSoundsPulseTest, EveryThemeSoundHasAFileOfTheDesktopTheme) {
    for (const char* name : kNames) {
        const auto file = NamedSoundsPulse::themeFile(name);
        ASSERT_TRUE(file) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(kThemeFolder) / *file))
            << name << ": " << *file;
    }
    EXPECT_FALSE(NamedSoundsPulse::themeFile("tink")) << "names are matched exactly";
    EXPECT_FALSE(NamedSoundsPulse::themeFile("Basso"));
}

TEST(NamedSoundsPulseTest, ANamedSoundIsHeardAndAnUnknownOneIsNot) {
    testing::PulseAudioServer* server = testing::PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << "no PulseAudio server: " << testing::PulseAudioServer::reason();
    NamedSoundsPulse sounds(kThemeFolder, server->address());
    sounds.play("Basso");
    EXPECT_FALSE(streamWithin(*server, 400ms)) << "a name without a sound plays nothing";
    sounds.play("Tink");
    EXPECT_TRUE(streamWithin(*server, korvane::testing::kEventDeadline))
        << "the opening sound of the default theme";
}

}  // namespace
}  // namespace korvane::platform
