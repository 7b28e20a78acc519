#include "platform/linux/audio/system_audio_tap_pulse.h"

#include <gtest/gtest.h>
#include <pulse/def.h>
#include <pulse/error.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/testing/audio_signals.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace {

using testing::PulseAudioServer;

TEST(SystemAudioTapPulseTest, HearsWhatTheDefaultOutputPlays) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    SystemAudioTapPulse tap;
    ASSERT_EQ(tap.createTap(std::nullopt), 0);
    const auto format = tap.tapFormat();
    ASSERT_TRUE(format);
    EXPECT_EQ(*format, (AudioStreamFormat{44100.0, 2, AudioSampleType::float32, true}));

    std::mutex mutex;
    std::vector<float> left;
    ASSERT_EQ(tap.startIO([&](const AudioBufferList& list) {
        std::lock_guard lock(mutex);
        const auto* samples = static_cast<const float*>(list.buffers[0].data);
        for (std::uint32_t i = 0; i < list.frameCount; ++i)
            left.push_back(samples[2 * i]);
    }),
              0);
    ASSERT_TRUE(server->play(testing::sineTone(750.0, 44100.0, 0.5, 0.25f), 44100.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    tap.stopIO();
    tap.destroyTap();
    EXPECT_FALSE(tap.tapFormat());

    std::lock_guard lock(mutex);
    const std::size_t begin = testing::firstSampleAbove(left, 0.05f);
    ASSERT_LT(begin + 11025, left.size());
    const std::span<const float> steady(left.data() + begin + 2000, 11025);
    EXPECT_NEAR(testing::toneFrequency(steady, 44100.0), 750.0, 2.0);
    EXPECT_NEAR(testing::signalRms(steady), 0.25 / std::sqrt(2.0), 0.01);
}

TEST(SystemAudioTapPulseTest, AnUnknownOutputOrNoServerFailsWithAStatus) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    SystemAudioTapPulse tap;
    EXPECT_EQ(tap.createTap(std::string("no_such_sink")), PA_ERR_NOENTITY);
    EXPECT_FALSE(tap.tapFormat());
    EXPECT_EQ(tap.createTap(std::string(PulseAudioServer::kNullSink)), 0);
    EXPECT_EQ(tap.probeTapCreation(), 0);
    EXPECT_TRUE(tap.tapFormat()) << "the probe leaves the tap alone";

    server->stopDaemon();
    EXPECT_NE(tap.probeTapCreation(), 0);
    EXPECT_NE(tap.startIO([](const AudioBufferList&) {}), 0);
    ASSERT_TRUE(server->startDaemon());
}

}  // namespace
}  // namespace korvane::platform
