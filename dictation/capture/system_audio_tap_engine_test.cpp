#include "dictation/capture/system_audio_tap_engine.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "dictation/capture/system_audio_mono_mix.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/testing/audio_signals.h"

namespace korvane {
namespace {

using platform::AudioBufferList;
using platform::AudioBufferRef;
using platform::AudioSampleType;
using platform::AudioStreamFormat;

class SystemAudioTapEngineTest : public ::testing::Test {
protected:
    SystemAudioTapEngineTest() {
        audio_.devicesSim().outputs = {{3, "speakers", "Speakers", 2}, {4, "hdmi", "Monitor", 2}};
        audio_.devicesSim().defaultOutput = 3;
        engine_ = std::make_unique<SystemAudioTapEngine>(audio_, defaults_.standard());
        tap_ = audio_.systemAudioTap();
        engine_->setOnSamples([this](std::span<const float> block) {
            delivered_.insert(delivered_.end(), block.begin(), block.end());
        });
    }

    std::optional<bool> granted() {
        return defaults_.standard().boolFor(SystemAudioTapEngine::kGrantedKey);
    }

    platform::AudioSystemSim audio_;
    platform::DefaultsStoreSim defaults_;
    std::unique_ptr<SystemAudioTapEngine> engine_;
    platform::SystemAudioTapSim* tap_;
    SampleBlock delivered_;
};

TEST_F(SystemAudioTapEngineTest, DeliversWhatThePreferredOutputPlaysAsSixteenKilohertzMono) {
    ASSERT_TRUE(engine_->start(std::string("hdmi")).ok());
    EXPECT_EQ(tap_->createdFor, (std::vector<std::string>{"hdmi"}));
    EXPECT_EQ(granted(), true);
    const auto stereo = platform::testing::sineTone(600.0, 48000.0, 0.5, 0.4f, 2);
    for (std::size_t start = 0; start < stereo.size(); start += 960) {
        const AudioBufferRef ref{stereo.data() + start, 960 * sizeof(float), 2};
        ASSERT_TRUE(tap_->deliver(AudioBufferList{std::span(&ref, 1), 480}));
    }
    EXPECT_EQ(engine_->ioCallbackCount(), 50);
    EXPECT_NEAR(static_cast<double>(delivered_.size()), 8000.0, 400.0);
    const std::span<const float> steady(delivered_.data() + 500, delivered_.size() - 1000);
    EXPECT_NEAR(platform::testing::toneFrequency(steady, 16000.0), 600.0, 1.0);

    engine_->stop();
    EXPECT_FALSE(tap_->hasTap());
    EXPECT_FALSE(tap_->deliver(AudioBufferList{})) << "no IO after stop";
    EXPECT_EQ(tap_->steps, (std::vector<std::string>{"create", "start", "stopIO", "destroy"}));
}

TEST_F(SystemAudioTapEngineTest, PicksTheOutputToFollow) {
    auto& devices = audio_.devicesSim();
    EXPECT_EQ(SystemAudioTapEngine::outputDeviceUID(devices, std::string("hdmi")), "hdmi");
    EXPECT_EQ(SystemAudioTapEngine::outputDeviceUID(devices, std::string("gone")), "speakers");
    EXPECT_EQ(SystemAudioTapEngine::outputDeviceUID(devices, std::nullopt), "speakers");
    devices.defaultOutput = 99;
    testing::LogCapture log("SystemAudioTap");
    ::korvane::setMinimumLogLevel(LogLevel::Debug);
    ASSERT_TRUE(engine_->start(std::string("gone")).ok());
    ::korvane::setMinimumLogLevel(LogLevel::Info);
    EXPECT_EQ(tap_->createdFor, (std::vector<std::string>{""})) << "a tap of the default output";
    ASSERT_FALSE(log.messages().empty());
    EXPECT_EQ(log.messages().back(),
              "System audio tap started (device global, source 48000 Hz, 2 ch, float32, "
              "interleaved)");
}

TEST_F(SystemAudioTapEngineTest, ADeviceBoundTapThatFailsIsRetriedOnceForTheDefaultOutput) {
    testing::LogCapture log("SystemAudioTap");
    tap_->createStatuses = {-10, 0};
    ASSERT_TRUE(engine_->start(std::string("hdmi")).ok());
    EXPECT_EQ(tap_->createdFor, (std::vector<std::string>{"hdmi", ""}));
    EXPECT_EQ(log.messages().at(0), "Device-bound tap failed (-10); retrying global tap");
    engine_->stop();

    tap_->createStatuses = {-10, -11};
    auto failed = engine_->start(std::string("hdmi"));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), (TapError{TapError::Kind::tapCreationFailed, -11}));
    EXPECT_EQ(failed.error().description(), "Couldn't tap system audio.");
    EXPECT_EQ(granted(), false);
}

TEST_F(SystemAudioTapEngineTest, EveryFailureAfterTheTapExistsRemovesWhatWasMade) {
    tap_->format.reset();
    auto noFormat = engine_->start(std::nullopt);
    ASSERT_FALSE(noFormat.ok());
    EXPECT_EQ(noFormat.error().kind, TapError::Kind::formatUnavailable);
    EXPECT_EQ(noFormat.error().description(), "The system-audio format is unavailable.");
    EXPECT_FALSE(tap_->hasTap());

    tap_->format = AudioStreamFormat{44100.0, 2, AudioSampleType::float32, true};
    tap_->startStatuses = {-20};
    auto noIO = engine_->start(std::nullopt);
    ASSERT_FALSE(noIO.ok());
    EXPECT_EQ(noIO.error(), (TapError{TapError::Kind::ioProcFailed, -20}));
    EXPECT_FALSE(tap_->hasTap());
    EXPECT_FALSE(tap_->ioRunning());
}

TEST_F(SystemAudioTapEngineTest, ASecondStartTearsDownTheFirstRun) {
    ASSERT_TRUE(engine_->start(std::nullopt).ok());
    const AudioBufferRef ref{nullptr, 0, 2};
    tap_->deliver(AudioBufferList{std::span(&ref, 1), 0});
    EXPECT_EQ(engine_->ioCallbackCount(), 1) << "every cycle counts, even an unusable one";
    ASSERT_TRUE(engine_->start(std::nullopt).ok());
    EXPECT_EQ(engine_->ioCallbackCount(), 0);
    EXPECT_EQ(tap_->steps, (std::vector<std::string>{"create", "start", "stopIO", "destroy",
                                                     "create", "start"}));
}

TEST_F(SystemAudioTapEngineTest, TheProbeLeavesNoTapBehind) {
    EXPECT_TRUE(engine_->probeAccess());
    tap_->probeStatus = -1;
    EXPECT_FALSE(engine_->probeAccess());
    EXPECT_FALSE(tap_->hasTap());
    EXPECT_EQ(granted(), std::nullopt) << "the permissions flow stores the probe's answer";
}

// The mono mix of one IO cycle.
struct MixCase {
    const char* name;
    AudioStreamFormat format;
    std::vector<std::vector<float>> buffers;  // an empty buffer stands for one without data
    std::optional<SampleBlock> expected;
};

TEST(SystemAudioMonoMixTest, AveragesChannelsAndNeverReadsPastAShortBuffer) {
    const AudioStreamFormat planar{48000.0, 2, AudioSampleType::float32, false};
    const AudioStreamFormat interleaved{48000.0, 2, AudioSampleType::float32, true};
    const MixCase cases[] = {
        {"planar stereo", planar, {{0.2f, 0.4f}, {0.4f, 0.0f}}, SampleBlock{0.3f, 0.2f}},
        {"planar, second channel without data",
         planar,
         {{0.2f, 0.4f}, {}},
         SampleBlock{0.2f, 0.4f}},
        {"planar, second channel shorter",
         planar,
         {{0.2f, 0.4f, 0.6f, 0.8f}, {0.4f, 0.6f}},
         SampleBlock{0.3f, 0.5f, 0.6f, 0.8f}},
        {"planar, third channel shorter",
         {48000.0, 3, AudioSampleType::float32, false},
         {{0.3f, 0.3f, 0.3f}, {0.6f, 0.6f, 0.6f}, {0.9f}},
         SampleBlock{0.6f, 0.45f, 0.45f}},
        {"planar, empty first buffer", planar, {{}, {0.1f}}, std::nullopt},
        {"interleaved stereo",
         interleaved,
         {{0.2f, 0.4f, -0.2f, -0.4f, 0.5f}},
         SampleBlock{0.3f, -0.3f}},
        {"interleaved, no channels counts as one",
         {48000.0, 0, AudioSampleType::float32, true},
         {{0.1f, 0.2f}},
         SampleBlock{0.1f, 0.2f}},
        {"interleaved, fewer samples than channels", interleaved, {{0.1f}}, std::nullopt},
        {"16-bit samples",
         {48000.0, 2, AudioSampleType::int16, true},
         {{0.1f, 0.2f}},
         std::nullopt},
    };
    for (const MixCase& c : cases) {
        std::vector<AudioBufferRef> refs;
        for (const auto& buffer : c.buffers)
            refs.push_back({buffer.empty() ? nullptr : buffer.data(), buffer.size() * sizeof(float),
                            c.format.interleaved ? c.format.channelCount : 1});
        const auto mono = systemAudioMonoBlock(AudioBufferList{refs, 0}, c.format);
        ASSERT_EQ(mono.has_value(), c.expected.has_value()) << c.name;
        if (!mono)
            continue;
        ASSERT_EQ(mono->size(), c.expected->size()) << c.name;
        for (std::size_t i = 0; i < mono->size(); ++i)
            EXPECT_NEAR((*mono)[i], (*c.expected)[i], 1e-6f) << c.name << " frame " << i;
    }
    EXPECT_FALSE(systemAudioMonoBlock(AudioBufferList{}, planar));
}

}  // namespace
}  // namespace korvane
