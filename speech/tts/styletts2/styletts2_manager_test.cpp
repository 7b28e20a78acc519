#include "speech/tts/styletts2/styletts2_manager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <regex>

#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/frontend/text_chunking.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_phonemizer.h"
#include "speech/tts/styletts2/styletts2_text_cleaner.h"
#include "speech/tts/styletts2/testing/tiny_styletts2_models.h"
#include "speech/tts/testing/mil_runtime_guard.h"
#include "speech/tts/testing/wav_read_back.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

// Pronunciations in the lexicon's shorthand; letters for spelling.
constexpr const char* kLexicon = R"({
  "lower": {"hello": ["h", "ə", "l", "O"], "world": ["w", "ɜ", "ː", "l", "d"],
            "cats": ["k", "æ", "t", "s"], "forty": ["f", "ɔ", "ɹ", "t", "i"],
            "two": ["t", "u"]},
  "caseSensitive": {"A": ["A"], "I": ["I"]}})";

// A mono 16-bit WAV of a 220 Hz tone at `rate`, written with libsndfile.
void writeTone(const fs::path& path, int rate, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] =
            0.5f * std::sin(2 * std::numbers::pi_v<float> * 220.0f * static_cast<float>(i) / rate);
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

class StyleTTS2ManagerTest : public ::testing::Test {
protected:
    StyleTTS2ManagerTest() {
        testing::publishTinyStyleTTS2Models(hub_, testing::tinyStyleTTS2Models());
        testing::publishTinyG2PAssets(hub_);
        hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", kLexicon);
        writeTone(reference_, 16000, 8000);
    }

    fs::path models() const { return environment_.paths().cacheHome() / "tamberlune/Models"; }

    std::unique_ptr<StyleTTS2Manager> ready(std::optional<fs::path> directory = std::nullopt) {
        auto manager = StyleTTS2Manager::create(std::move(directory), ComputeUnits::cpuAndGPU,
                                                hub_.context(), &g2p_);
        EXPECT_TRUE(manager.ok()) << manager.error().message;
        return manager.ok() ? std::move(*manager) : nullptr;
    }

    std::vector<std::string> logged(const char* prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : logs_.messages()) {
            if (line.starts_with(prefix))
                lines.push_back(line);
        }
        return lines;
    }

    testing::SimSpeechEnvironment environment_;
    testing::MilRuntimeGuard runtime_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
    platform::testing::TempFolder scratch_;
    fs::path reference_ = scratch_.path() / "reference.wav";
    G2PModel g2p_{fixedEnvironment({})};
};

TEST_F(StyleTTS2ManagerTest, SpeaksTextIntoAWavThatReadsBack) {
    auto manager = ready();
    ASSERT_TRUE(manager);
    EXPECT_EQ(logged("StyleTTS2 ready (compute units: cpuAndGPU)").size(), 1u);
    EXPECT_EQ(logged("Loaded Misaki lexicon cache: ").front(),
              "Loaded Misaki lexicon cache: 5 lower entries, 2 case-sensitive entries");
    auto samples = manager->synthesize("Hello world, 42 zorp cats.", reference_, 5, 0.3f, 0.7f);
    ASSERT_TRUE(samples.ok()) << samples.error().message;
    ASSERT_FALSE(samples->empty());

    testing::expectWavReadsBack(*samples, 24000, scratch_.path() / "speech.wav");

    // The same text, seed and voice speak the same samples; initialising again does nothing.
    logs_.clear();
    ASSERT_TRUE(manager->initialize().ok());
    EXPECT_TRUE(logs_.messages().empty());
    EXPECT_EQ(manager->synthesize("Hello world, 42 zorp cats.", reference_, 5, 0.3f, 0.7f).value(),
              *samples);
}

TEST_F(StyleTTS2ManagerTest, ALongTextIsSpokenChunkByChunkAndJoined) {
    auto manager = ready();
    ASSERT_TRUE(manager);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "hello world, ";
    auto joined = manager->synthesize(text, reference_, 9, 0.3f, 0.7f);
    ASSERT_TRUE(joined.ok()) << joined.error().message;
    const auto alignments = logged("StyleTTS2 alignment: ");
    ASSERT_GE(alignments.size(), 2u);

    // Each chunk spoken alone from the same mel gives the same samples in the same order.
    auto mel = manager->referenceMel(reference_);
    ASSERT_TRUE(mel.ok());
    StyleTTS2Phonemizer phonemizer(
        {{"hello", {"h", "\u0259", "l", "O"}}, {"world", {"w", "\u025C", "\u02D0", "l", "d"}}},
        {{"A", {"A"}}}, g2p_);
    std::vector<float> pieces;
    for (const std::string& chunk :
         chunkTextForSynthesis(phonemizer.phonemize(text).value(), 255)) {
        const auto ids = StyleTTS2TextCleaner::encode(chunk, true);
        auto audio = manager->synthesize(ids, mel->values, mel->frames, 9, 0.3f, 0.7f);
        ASSERT_TRUE(audio.ok()) << audio.error().message;
        pieces.insert(pieces.end(), audio->begin(), audio->end());
    }
    EXPECT_EQ(pieces, *joined);
}

TEST_F(StyleTTS2ManagerTest, NothingRunsBeforeInitialisationAndAfterCleanup) {
    StyleTTS2Manager manager(std::nullopt, ComputeUnits::cpuOnly, hub_.context(), &g2p_);
    manager.cleanup();
    EXPECT_FALSE(manager.isInitialized());
    const std::vector<std::int32_t> ids{0, 50, 60};
    const std::vector<float> mel(80, 0.0f);
    for (const auto& attempt : {manager.synthesize("hello", reference_, 1, 0.3f, 0.7f),
                                manager.synthesizeIPA("h\u0259lo\u028A", reference_, 1, 0.3f, 0.7f),
                                manager.synthesize(ids, reference_, 1, 0.3f, 0.7f),
                                manager.synthesize(ids, mel, 1, 1, 0.3f, 0.7f)}) {
        ASSERT_FALSE(attempt.ok());
        EXPECT_EQ(attempt.error().message,
                  "StyleTTS2 manager has not been initialized. Call initialize() first.");
    }
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.isInitialized());
    EXPECT_TRUE(manager.synthesizeIPA("h\u0259lo\u028A", reference_, 1, 0.3f, 0.7f).ok());
    manager.cleanup();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_FALSE(manager.synthesize(ids, mel, 1, 1, 0.3f, 0.7f).ok());
}

TEST_F(StyleTTS2ManagerTest, ReferencesThatCannotBeReadAreRefusedAndSilenceStillSpeaks) {
    auto manager = ready();
    ASSERT_TRUE(manager);
    auto missing =
        manager->synthesizeIPA("h\u0259lo\u028A", scratch_.path() / "absent.wav", 1, 0.3f, 0.7f);
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(
        StyleTTS2Error::matches(missing.error(), StyleTTS2Error::Kind::unsupportedReferenceAudio));
    platform::testing::writeBytes(scratch_.path() / "garbage.wav", "RIFF not really");
    EXPECT_FALSE(manager->referenceMel(scratch_.path() / "garbage.wav").ok());
    // A readable recording of no samples still gives one frame.
    writeTone(scratch_.path() / "empty.wav", 24000, 0);
    auto mel = manager->referenceMel(scratch_.path() / "empty.wav");
    ASSERT_TRUE(mel.ok()) << mel.error().message;
    EXPECT_EQ(mel->frames, 1);
    EXPECT_TRUE(
        manager->synthesizeIPA("h\u0259lo\u028A", scratch_.path() / "empty.wav", 1, 0.3f, 0.7f)
            .ok());
    // Token ids past the largest bucket are refused by the synthesizer.
    auto tooLong =
        manager->synthesize(std::vector<std::int32_t>(300, 43), reference_, 1, 0.3f, 0.7f);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message,
              "No StyleTTS2 token-axis bucket fits 300 tokens (max bucket = 256).");
}

TEST_F(StyleTTS2ManagerTest, AnUnreadableLexiconLeavesTheModelAlone) {
    hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", "{\"lower\": 7}");
    auto manager = ready();
    ASSERT_TRUE(manager);
    EXPECT_EQ(logged("Lexicon cache load failed (").front(),
              "Lexicon cache load failed (<private>); falling back to G2P-only path");
    // Words go to the G2P model.
    auto samples = manager->synthesize("zorp", reference_, 1, 0.3f, 0.7f);
    EXPECT_TRUE(samples.ok()) << samples.error().message;
}

TEST_F(StyleTTS2ManagerTest, AnotherBaseFolderAlsoGetsTheAssetsTheSharedModelReads) {
    const fs::path other = scratch_.path() / "voices";
    auto manager = ready(other);
    ASSERT_TRUE(manager);
    for (const fs::path& kokoro : {other / "kokoro", models() / "kokoro"}) {
        SCOPED_TRACE(kokoro.string());
        EXPECT_TRUE(fs::exists(kokoro / "G2PEncoder.mlmodelc/model.mil"));
        EXPECT_TRUE(fs::exists(kokoro / "g2p_vocab.json"));
    }
    EXPECT_TRUE(fs::exists(other / "styletts2/text_encoder_fp16.mlmodelc/model.mil"));
    // The lexicon is always in the synthesis models folder.
    EXPECT_TRUE(fs::exists(models() / "kokoro/us_lexicon_cache.json"));
}

}  // namespace
}  // namespace korvane::speech
