#include "tools/music/grabbing_media_key_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/testing/log_capture.h"
#include "platform/input/key_codes.h"
#include "platform/sim/audio/output_volume_sim.h"
#include "platform/sim/audio/shutter_sound_sim.h"
#include "platform/sim/input/media_key_grab_sim.h"
#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

using platform::MediaKey;
using platform::MediaKeyPress;
namespace flag = platform::modifier_flag;

class GrabbingMediaKeyServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.show = [this](const IslandLevel& level) { shown.push_back(level); };
        service.setEnabled(true);
    }

    bool press(MediaKey key, std::uint64_t flags = 0, bool isRepeat = false) {
        return keys.press({key, flags, isRepeat});
    }
    bool pressAt(MediaKey key, double x, double y, std::uint64_t flags = 0) {
        return keys.press({key, flags, false, x, y});
    }

    platform::MediaKeyGrabSim keys;
    platform::OutputVolumeSim output;
    platform::ShutterSoundSim feedback;
    bool feedbackOn = true;
    testing::DisplaysServiceSim displays;
    GrabbingMediaKeyService service{keys, output, feedback, [this] { return feedbackOn; },
                                    displays};
    std::vector<IslandLevel> shown;
};

TEST_F(GrabbingMediaKeyServiceTest, VolumeKeysStepTheOutputOnTheGridAndShowTheLevel) {
    struct Case {
        double from;
        MediaKey key;
        std::uint64_t flags;
        double expected;
    };
    const Case cases[] = {
        {0.52, MediaKey::volumeUp, 0, 0.5625},
        {0.52, MediaKey::volumeDown, 0, 0.5},
        {0.5, MediaKey::volumeUp, 0, 0.5625},
        {0.5, MediaKey::volumeUp, flag::option | flag::shift, 0.5 + 1.0 / 64},
        {1.0, MediaKey::volumeUp, 0, 1.0},
    };
    for (const auto& c : cases) {
        output.volumeLevel = c.from;
        shown.clear();
        EXPECT_TRUE(press(c.key, c.flags)) << c.from;
        EXPECT_DOUBLE_EQ(*output.volume(), c.expected) << c.from;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], (IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers),
                                         c.expected, false}));
    }
}

TEST_F(GrabbingMediaKeyServiceTest, DownToZeroMutesAndTheNextRaiseUnmutes) {
    output.volumeLevel = 1.0 / 16;
    EXPECT_TRUE(press(MediaKey::volumeDown));
    EXPECT_TRUE(output.isMuted());
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown.back().isMuted);
    EXPECT_EQ(shown.back().value, 0);
    EXPECT_TRUE(press(MediaKey::volumeUp));
    EXPECT_FALSE(output.isMuted());
    EXPECT_FALSE(shown.back().isMuted);
    EXPECT_DOUBLE_EQ(shown.back().value, 1.0 / 16);
}

TEST_F(GrabbingMediaKeyServiceTest, MuteTogglesAndShowsTheStateReadBack) {
    output.volumeLevel = 0.75;
    EXPECT_TRUE(press(MediaKey::mute));
    EXPECT_TRUE(output.isMuted());
    EXPECT_EQ(shown.back(),
              (IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.75, true}));
    EXPECT_TRUE(press(MediaKey::mute));
    EXPECT_FALSE(output.isMuted());
    EXPECT_FALSE(shown.back().isMuted);
    EXPECT_EQ(feedback.plays, 0) << "the mute key makes no sound";
}

TEST_F(GrabbingMediaKeyServiceTest, KeysGoOnToTheDesktopWhenNoOutputCanBeSet) {
    output.hasOutput = false;
    for (MediaKey key : {MediaKey::volumeUp, MediaKey::volumeDown, MediaKey::mute})
        EXPECT_FALSE(press(key));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(feedback.plays, 0);
}

TEST_F(GrabbingMediaKeyServiceTest, BrightnessKeysStepTheDisplayUnderThePointer) {
    DisplayEntry display;
    display.id = 7;
    display.frame = {1000, 0, 1000, 800};
    display.control = DisplayBrightnessControl::dimming;
    display.brightness = 0.5;
    displays.displays.set({display});
    output.hasOutput = false;  // brightness needs no sound output
    EXPECT_TRUE(pressAt(MediaKey::brightnessUp, 1500, 400));
    EXPECT_TRUE(pressAt(MediaKey::brightnessDown, 1500, 400, flag::option | flag::shift));
    EXPECT_EQ(displays.brightnessSet,
              (std::vector<std::pair<double, std::uint32_t>>{{0.5625, 7}, {0.5 - 1.0 / 64, 7}}));
    EXPECT_EQ(shown,
              (std::vector<IslandLevel>{{IslandLevel::Kind::brightness(), 0.5625, false},
                                        {IslandLevel::Kind::brightness(), 0.5 - 1.0 / 64, false}}));
    EXPECT_EQ(feedback.plays, 0) << "brightness makes no sound";

    EXPECT_FALSE(pressAt(MediaKey::brightnessUp, 500, 400)) << "no display the program steps";
    EXPECT_FALSE(pressAt(MediaKey::brightnessUp, 1500, 400, flag::option))
        << "Alt alone leaves it to the desktop";
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(GrabbingMediaKeyServiceTest, TheFeedbackSoundFollowsTheDesktopShiftAndRepeats) {
    struct Case {
        bool feedbackOn;
        std::uint64_t flags;
        bool isRepeat;
        bool plays;
    };
    const Case cases[] = {
        {true, 0, false, true},   {true, flag::shift, false, false},
        {false, 0, false, false}, {false, flag::shift, false, true},
        {true, 0, true, false},   {false, flag::shift, true, false},
    };
    for (const auto& c : cases) {
        feedbackOn = c.feedbackOn;
        const int before = feedback.plays;
        EXPECT_TRUE(press(MediaKey::volumeUp, c.flags, c.isRepeat));
        EXPECT_EQ(feedback.plays - before, c.plays ? 1 : 0)
            << "feedback " << c.feedbackOn << ", flags " << c.flags << ", repeat " << c.isRepeat;
    }
}

TEST_F(GrabbingMediaKeyServiceTest, HeldRepeatsStepEveryTime) {
    output.volumeLevel = 0;
    press(MediaKey::volumeUp);
    press(MediaKey::volumeUp, 0, true);
    press(MediaKey::volumeUp, 0, true);
    EXPECT_DOUBLE_EQ(*output.volume(), 3.0 / 16);
    EXPECT_EQ(feedback.plays, 1);
}

TEST_F(GrabbingMediaKeyServiceTest, CtrlOrAltAloneLeaveTheKeyToTheDesktop) {
    for (std::uint64_t flags : {flag::command, flag::control, flag::option}) {
        EXPECT_FALSE(press(MediaKey::volumeUp, flags)) << flags;
    }
    EXPECT_DOUBLE_EQ(*output.volume(), 0.5);
}

TEST_F(GrabbingMediaKeyServiceTest, KeysHeldElsewhereLeaveTheServiceOffWithALogLine) {
    testing::LogCapture log("MediaKeys");
    service.setEnabled(false);
    keys.heldElsewhere = true;
    service.setEnabled(true);
    EXPECT_FALSE(service.isEnabled());
    const auto messages = log.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Couldn't take the media keys: another program holds the media keys");
    EXPECT_FALSE(press(MediaKey::volumeUp));
    keys.heldElsewhere = false;
    service.setEnabled(true);
    EXPECT_TRUE(service.isEnabled()) << "a later switch-on tries again";
    service.setEnabled(false);
    EXPECT_FALSE(press(MediaKey::volumeUp));
}

TEST(IslandOutputOfTest, NamesTheOutputByItsDevice) {
    struct Case {
        platform::OutputDevice device;
        IslandOutput expected;
    };
    const Case cases[] = {
        {{"Jo's AirPods Max", true}, IslandOutput::airpodsMax},
        {{"AIRPODS PRO", true}, IslandOutput::airpodsPro},
        {{"AirPods", true}, IslandOutput::airpods},
        {{"Beats Solo", true}, IslandOutput::beats},
        {{"WH-1000XM4", true}, IslandOutput::headphones},
        {{"Built-in Audio", false, true}, IslandOutput::headphones},
        {{"HDMI Audio", false, false, true}, IslandOutput::display},
        {{"AirPods", false}, IslandOutput::speakers},
        {{}, IslandOutput::speakers},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandOutputOf(c.device), c.expected) << c.device.name;
}

}  // namespace
}  // namespace korvane
