#include "speech/tts/luxtts/luxtts_manager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/audio/audio_wav.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/luxtts/luxtts_error.h"
#include "speech/tts/luxtts/luxtts_g2p.h"
#include "speech/tts/luxtts/testing/tiny_luxtts_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Kind = LuxTtsError::Kind;

// A 16-bit WAV of a 220 Hz tone, written with libsndfile.
void writeTone(const fs::path& path, int rate, int channels, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto frame = static_cast<float>(i / static_cast<std::size_t>(channels));
        samples[i] = 0.4f * std::sin(2 * std::numbers::pi_v<float> * 220.0f * frame /
                                     static_cast<float>(rate));
    }
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

// The samples of a WAV file as libsndfile reads them, with its rate.
std::pair<std::vector<float>, int> readWav(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return {samples, info.samplerate};
}

class LuxTtsManagerTest : public ::testing::Test {
protected:
    LuxTtsManagerTest() {
        testing::publishTinyLuxTtsRepository(hub_, testing::tinyLuxTtsRepository("gpu"));
        writeTone(prompt_, 44100, 2, 44100);
    }

    std::unique_ptr<LuxTtsManager> manager() {
        return std::make_unique<LuxTtsManager>(std::nullopt, "gpu", std::nullopt, hub_.context());
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    platform::testing::TempFolder scratch_;
    fs::path prompt_ = scratch_.path() / "prompt.wav";
};

TEST_F(LuxTtsManagerTest, SpeaksTextIntoAWavThatReadsBack) {
    korvane::testing::LogCapture logs("LuxTtsManager");
    auto manager = this->manager();
    EXPECT_FALSE(manager->isAvailable());
    ASSERT_TRUE(manager->initialize()) << manager->initialize().error().message;
    EXPECT_TRUE(manager->isAvailable());
    EXPECT_EQ(logs.messages(), (std::vector<std::string>{"LuxTTS ready (variant: gpu)"}));
    const int fetched = hub_.totalFileRequests();

    // A stereo 44.1 kHz prompt reaches the synthesizer as one second of mono 24 kHz.
    const auto result = manager->synthesize("Hello world, the cats read 42 books.", prompt_,
                                            "The quick brown fox.", 11, 1.0f);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->promptFrames, 94);
    EXPECT_GT(result->generatedFrames, 1);
    ASSERT_FALSE(result->samples.empty());

    const fs::path out = scratch_.path() / "speech.wav";
    auto wav = AudioWAV::data(result->samples, result->sampleRate, false);
    ASSERT_TRUE(wav);
    platform::testing::writeBytes(out, std::string(wav->begin(), wav->end()));
    const auto [read, rate] = readWav(out);
    EXPECT_EQ(rate, 48000);
    ASSERT_EQ(read.size(), result->samples.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        ASSERT_NEAR(read[i] * 32768 / 32767, result->samples[i], 1.0 / 32767) << i;

    // Equal seeds, equal samples; the phoneme and token forms speak the same.
    const auto again = manager->synthesize("Hello world, the cats read 42 books.", prompt_,
                                           "The quick brown fox.", 11, 1.0f);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples, result->samples);
    auto g2p = manager->loadG2pIfNeeded();
    ASSERT_TRUE(g2p);
    const auto byPhonemes =
        manager->synthesizePhonemes((*g2p)->phonemize("Hello world, the cats read 42 books."),
                                    prompt_, (*g2p)->phonemize("The quick brown fox."), 11, 1.0f);
    ASSERT_TRUE(byPhonemes) << byPhonemes.error().message;
    EXPECT_EQ(byPhonemes->samples, result->samples);

    // A second initialisation does nothing; a second manager over the cache fetches nothing.
    logs.clear();
    ASSERT_TRUE(manager->initialize());
    EXPECT_TRUE(logs.messages().empty());
    auto second = LuxTtsManager::load(std::nullopt, "gpu", std::nullopt, hub_.context());
    ASSERT_TRUE(second) << second.error().message;
    EXPECT_EQ(hub_.totalFileRequests(), fetched);
    const std::vector<std::int64_t> promptIds{20, 21, 22}, textIds{23, 24, 25, 26};
    EXPECT_EQ((*second)->synthesizeTokenIds(textIds, prompt_, promptIds, 3, 1.0f)->samples,
              manager->synthesizeTokenIds(textIds, prompt_, promptIds, 3, 1.0f)->samples);
}

TEST_F(LuxTtsManagerTest, ReportsUseBeforeInitialisationAndBadPrompts) {
    auto manager = this->manager();
    const std::vector<std::int64_t> ids{20, 21};
    for (const auto& result :
         {manager->synthesize("Hello.", prompt_, "Hi.", 1, 1.0f),
          manager->synthesizePhonemes("a", prompt_, "a", 1, 1.0f),
          manager->synthesizeTokenIds(ids, scratch_.path() / "absent.wav", ids, 1, 1.0f)}) {
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().message, "LuxTTS is not initialized. Call initialize() first.");
    }

    ASSERT_TRUE(manager->initialize());
    const fs::path absent = scratch_.path() / "absent.wav";
    const auto missing = manager->synthesizeTokenIds(ids, absent, ids, 1, 1.0f);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(LuxTtsError::matches(missing.error(), Kind::invalidPromptAudio));
    EXPECT_TRUE(missing.error().message.starts_with("LuxTTS prompt audio invalid: cannot load " +
                                                    absent.string() + ": "))
        << missing.error().message;
    const fs::path text = scratch_.path() / "notes.wav";
    platform::testing::writeBytes(text, "<html>not audio</html>");
    EXPECT_TRUE(LuxTtsError::matches(manager->synthesizeTokenIds(ids, text, ids, 1, 1.0f).error(),
                                     Kind::invalidPromptAudio));

    const auto empty = manager->synthesize("", prompt_, "The quick brown fox.", 1, 1.0f);
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().message, "LuxTTS tokenizer failure: text produced no tokens");

    // Cleaned up: unavailable, and speaking again needs a new initialisation; the converter
    // stays loaded.
    const auto converter = manager->loadG2pIfNeeded();
    ASSERT_TRUE(converter);
    manager->cleanup();
    EXPECT_FALSE(manager->isAvailable());
    EXPECT_TRUE(LuxTtsError::matches(manager->synthesize("Hello.", prompt_, "Hi.", 1, 1.0f).error(),
                                     Kind::notInitialized));
    ASSERT_TRUE(manager->initialize());
    EXPECT_TRUE(manager->synthesize("Hello there.", prompt_, "Hi.", 1, 1.0f));
    EXPECT_EQ(*manager->loadG2pIfNeeded(), *converter);
}

TEST_F(LuxTtsManagerTest, SynthesesRunSideBySideOnOneStore) {
    auto manager = this->manager();
    ASSERT_TRUE(manager->initialize());
    const auto speak = [&](std::uint64_t seed) {
        return manager->synthesize("The cats read books.", prompt_, "Hi there.", seed, 1.0f);
    };
    Result<LuxTtsSynthesisResult> first = fail(Error{}), second = fail(Error{});
    std::thread a([&] { first = speak(5); });
    std::thread b([&] { second = speak(5); });
    a.join();
    b.join();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->samples, second->samples);
    EXPECT_EQ(first->samples, speak(5)->samples);
}

TEST_F(LuxTtsManagerTest, HugeOrBrokenTextGivesAClearAnswer) {
    auto manager = this->manager();
    ASSERT_TRUE(manager->initialize());
    std::string huge;
    while (huge.size() < (1u << 20))
        huge += "The committee read 42 reports on Tuesday. ";
    const auto tooLong = manager->synthesize(huge, prompt_, "Hi.", 1, 1.0f);
    ASSERT_FALSE(tooLong);
    EXPECT_TRUE(LuxTtsError::matches(tooLong.error(), Kind::inputTooLong))
        << tooLong.error().message;

    // Bytes that are not UTF-8 are read past, the rest spoken.
    const auto broken = manager->synthesize("caf\xE9 \xFF\xFEhello world", prompt_, "Hi.", 1, 1.0f);
    ASSERT_TRUE(broken) << broken.error().message;
    EXPECT_FALSE(broken->samples.empty());
}

TEST_F(LuxTtsManagerTest, AnUnreachableHubFailsTheInitialisationAndKeepsNoStore) {
    hub_.setOverride([](const std::string&, const httplib::Request&, httplib::Response& r) {
        r.status = 503;
        r.set_content("<html>maintenance</html>", "text/html");
        return true;
    });
    auto manager = this->manager();
    const auto failed = manager->initialize();
    ASSERT_FALSE(failed);
    EXPECT_TRUE(LuxTtsError::matches(failed.error(), Kind::downloadFailed))
        << failed.error().message;
    EXPECT_FALSE(manager->isAvailable());
}

}  // namespace
}  // namespace korvane::speech
