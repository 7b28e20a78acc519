// The PocketTTS manager end to end: a tiny English pack fetched from a loopback hub, its models
// run by the real runtime, frames streamed, WAVs read back with libsndfile.

#include "speech/tts/pockettts/pocket_tts_manager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <fstream>

#include "core/files/atomic_file.h"
#include "core/testing/temp_folder.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/tts/pockettts/pocket_tts_error.h"
#include "speech/tts/pockettts/testing/tiny_pocket_tts_models.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

using PocketTtsSynthesizer::AudioFrame;
using PocketTtsSynthesizer::FrameStream;

std::vector<AudioFrame> drain(FrameStream& stream, std::optional<Error>* failure = nullptr) {
    std::vector<AudioFrame> frames;
    for (;;) {
        auto next = stream.next();
        if (!next) {
            if (failure)
                *failure = next.error();
            return frames;
        }
        if (!*next)
            return frames;
        frames.push_back(std::move(**next));
    }
}

class PocketTtsManagerTest : public testing::ModelHubFixture {
protected:
    PocketTtsResourceDownloader::Access access() { return {cache_.path(), hub_.context()}; }
    std::filesystem::path packFolder() const {
        return cache_.path() / "Models" / "pocket-tts" / "v2.1" / "english";
    }
    std::unique_ptr<PocketTtsManager> readyManager() {
        auto manager =
            std::make_unique<PocketTtsManager>("alba", PocketTtsLanguage::english, access());
        const auto ready = manager->initialize();
        EXPECT_TRUE(ready.ok()) << ready.error().message;
        return manager;
    }

    korvane::testing::TempFolder cache_;
};

TEST_F(PocketTtsManagerTest, StreamsFramesFromTheHubAndStartsAgainWithoutARequest) {
    testing::publishTinyPocketPack(hub_);
    auto manager = readyManager();
    EXPECT_TRUE(std::filesystem::exists(packFolder() / "flowlm_step.mlmodelc"));
    auto stream = manager->synthesizeStreaming("Hi there.");
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    const auto frames = drain(**stream);
    // Two words: the end of speech at the first step and a tail of 3 + 2 frames.
    ASSERT_EQ(frames.size(), 5u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].frameIndex, static_cast<int>(i));
        EXPECT_EQ(frames[i].chunkIndex, 0);
        EXPECT_EQ(frames[i].chunkCount, 1);
        EXPECT_FALSE(frames[i].utteranceIndex.has_value());
        ASSERT_EQ(frames[i].samples.size(), 1920u);
        EXPECT_TRUE(std::isfinite(frames[i].samples[0]));
    }
    EXPECT_EQ(logged("KV cache prefilled to position"), 1);
    // Without noise a frame is its flow position / 1000 plus the decoder's level, which its
    // carried state raises by one per frame.
    auto quiet = manager->synthesizeStreaming("Hi there.", {.temperature = 0.0f});
    ASSERT_TRUE(quiet.ok());
    const auto still = drain(**quiet);
    ASSERT_EQ(still.size(), 5u);
    for (std::size_t i = 1; i < still.size(); ++i)
        EXPECT_NEAR(still[i].samples[0] - still[i - 1].samples[0], 1.001f, 1e-4f) << i;

    const int requests = hub_.totalFileRequests();
    PocketTtsManager again("alba", PocketTtsLanguage::english, access());
    ASSERT_TRUE(again.initialize().ok());
    ASSERT_TRUE(again.synthesize("Hello.").ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(PocketTtsManagerTest, EqualSeedsGiveEqualSamplesAndChunksFollowOneAnother) {
    testing::publishTinyPocketPack(hub_);
    auto manager = readyManager();
    auto voice = manager->modelStore().voiceData("alba");
    ASSERT_TRUE(voice.ok());
    const std::string text =
        "The first sentence has quite a few words in it. The second one follows it here.";
    const auto run = [&](std::uint64_t seed, float temperature = 0.7f) {
        PocketTtsSynthesizer::StreamRequest request;
        request.seed = seed;
        request.temperature = temperature;
        request.maxTokensPerChunk = 60;
        auto stream =
            PocketTtsSynthesizer::synthesizeStreaming(manager->modelStore(), text, *voice, request);
        EXPECT_TRUE(stream.ok());
        return stream ? drain(**stream) : std::vector<AudioFrame>{};
    };
    const auto first = run(7);
    const auto second = run(7);
    const auto other = run(8);
    ASSERT_EQ(first.size(), 6u);  // two chunks of three frames
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].samples, second[i].samples) << i;
    EXPECT_NE(first[0].samples, other[0].samples);
    EXPECT_EQ(first[3].chunkIndex, 1);
    EXPECT_EQ(first[3].chunkCount, 2);
    EXPECT_EQ(first[3].frameIndex, 0);
    // The decoder's state runs on across the chunk boundary: frame k's level is 0.5 + k, plus a
    // flow position / 1000 below 0.5.
    const auto quiet = run(7, 0.0f);
    ASSERT_EQ(quiet.size(), 6u);
    for (std::size_t k = 0; k < quiet.size(); ++k)
        EXPECT_EQ(std::floor(quiet[k].samples[0] - 0.5f), static_cast<float>(k)) << k;
}

TEST_F(PocketTtsManagerTest, WritesAWavFileAndKeepsTheOldOneWhenSynthesisFails) {
    testing::publishTinyPocketPack(hub_);
    PocketTtsManager manager("alba", PocketTtsLanguage::english, access());
    const auto out = cache_.path() / "speech.wav";
    platform::testing::writeBytes(out, "the old file");
    const auto early = manager.synthesizeToFile("Hello there.", out);
    ASSERT_FALSE(early.ok());
    EXPECT_EQ(early.error().message, "Model PocketTTS model not initialized not found");
    // A session made without the check fails at the first part it misses.
    EXPECT_EQ(manager.createSession(PocketTtsVoiceData{}).error().message,
              "Model PocketTTS constants not loaded not found");
    std::ifstream kept(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the old file");

    ASSERT_TRUE(manager.initialize().ok());
    ASSERT_TRUE(manager.synthesizeToFile("Hello there.", out).ok());
    SF_INFO info{};
    SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.samplerate, 24000);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.frames, 5 * 1920);
    std::vector<float> read(static_cast<std::size_t>(info.frames));
    EXPECT_EQ(sf_readf_float(file, read.data(), info.frames), info.frames);
    sf_close(file);
    float peak = 0;
    for (float value : read)
        peak = std::max(peak, std::abs(value));
    EXPECT_NEAR(peak, 32767.0f / 32768.0f, 1e-4f);

    // A write cut short before its rename leaves the file that was there.
    std::ifstream before(out, std::ios::binary);
    const std::string wav((std::istreambuf_iterator<char>(before)), {});
    korvane::internal::setBeforeRenameHookForTest(
        [](const std::filesystem::path&) { return false; });
    const auto cut = manager.synthesizeToFile("Something else entirely here.", out);
    const auto voiceCut = manager.saveVoice({std::vector<float>(1024, 0.5f), 1, std::nullopt}, out);
    korvane::internal::setBeforeRenameHookForTest(nullptr);
    EXPECT_FALSE(cut.ok());
    EXPECT_FALSE(voiceCut.ok());
    std::ifstream after(out, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), wav);

    manager.cleanup();
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_FALSE(manager.synthesize("Hi.").ok());
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.synthesize("Hi.").ok());
}

TEST_F(PocketTtsManagerTest, AFullCacheEndsTheStreamWithItsFailureAfterTheFramesMade) {
    // The voice ends at position 490 and speech never ends: the text "Hi." (11 tokens: nine
    // word marks for its lead-in, "i" and the stop; the capital has no piece) leaves 11
    // positions, fewer than its estimate of 37 frames.
    testing::publishTinyPocketPack(hub_, {.stopAt = 100000.0f, .voiceOffset = 490});
    auto manager = readyManager();
    auto stream = manager->synthesizeStreaming("Hi.");
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    std::optional<Error> failure;
    const auto frames = drain(**stream, &failure);
    EXPECT_EQ(frames.size(), 11u);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message,
              "Processing failed: PocketTTS generation exhausted the KV cache before completing "
              "the text: conditioning ended at position 501, capacity 512");

    // A reader that stops after the first frame ends the run without an error.
    auto cancelled = manager->synthesizeStreaming("Hi.");
    ASSERT_TRUE(cancelled.ok());
    ASSERT_TRUE((*cancelled)->next().ok());
    (*cancelled)->cancel();
    std::optional<Error> none;
    drain(**cancelled, &none);
    EXPECT_FALSE(none.has_value());
}

TEST_F(PocketTtsManagerTest, AFailedLoadKeepsNothingAndALaterLoadRetries) {
    testing::publishTinyPocketPack(hub_, {.mimiWithoutAudio = true});
    PocketTtsManager manager("alba", PocketTtsLanguage::english, access());
    const auto failed = manager.initialize();
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message,
              "PocketTTS Mimi decoder is missing a [1, 1, 1920] audio output");
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_FALSE(manager.modelStore().isLoaded());
    EXPECT_FALSE(manager.modelStore().condStep().ok());

    testing::writeTinyPocketPack(packFolder());
    ASSERT_TRUE(manager.initialize().ok());
    EXPECT_TRUE(manager.synthesize("Hi.").ok());
}

TEST_F(PocketTtsManagerTest, AnAbsentPackOrVoiceIsAClearError) {
    PocketTtsManager empty("alba", PocketTtsLanguage::english, access());
    const auto missing = empty.initialize();
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(std::filesystem::exists(packFolder() / "cond_prefill.mlmodelc"));

    testing::publishTinyPocketPack(hub_);
    auto manager = readyManager();
    const auto voice = manager->synthesize("Hi.", {.voice = "nobody"});
    ASSERT_FALSE(voice.ok());
    EXPECT_NE(voice.error().message.find("404"), std::string::npos) << voice.error().message;
    EXPECT_FALSE(std::filesystem::exists(packFolder() / "constants_bin" / "nobody.safetensors"));
    const auto punctuation = manager->synthesize("Hi.", {.voice = "?!"});
    EXPECT_EQ(punctuation.error().message, "Processing failed: Invalid voice name: ?!");
}

std::vector<AudioFrame> drainSession(PocketTtsSession& session,
                                     std::optional<Error>* failure = nullptr) {
    std::vector<AudioFrame> frames;
    for (;;) {
        auto next = session.next();
        if (!next) {
            if (failure)
                *failure = next.error();
            return frames;
        }
        if (!*next)
            return frames;
        frames.push_back(std::move(**next));
    }
}

TEST_F(PocketTtsManagerTest, ASessionSpeaksQueuedTextsInOneStreamAndRepeatsPerSeed) {
    testing::publishTinyPocketPack(hub_);
    auto manager = readyManager();
    const auto speak = [&] {
        auto session = manager->makeSession(std::nullopt, 42);
        EXPECT_TRUE(session.ok());
        if (!session)
            return std::vector<AudioFrame>{};
        EXPECT_EQ((*session)->voiceCachePosition(), 4);
        EXPECT_EQ((*session)->maxTokensPerChunk(), 507);
        for (const char* text : {"Hi there.", "   ", "How are you today, my friend?", "Bye."})
            (*session)->enqueue(text);
        (*session)->finish();
        std::optional<Error> failure;
        auto frames = drainSession(**session, &failure);
        EXPECT_FALSE(failure.has_value()) << failure->message;
        return frames;
    };
    const auto frames = speak();
    // Five frames for each text of four words or fewer, three for the longer one; the blank
    // text takes no utterance number.
    ASSERT_EQ(frames.size(), 13u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int utterance = i < 5 ? 0 : i < 8 ? 1 : 2;
        EXPECT_EQ(frames[i].utteranceIndex, utterance) << i;
        EXPECT_EQ(frames[i].chunkIndex, 0);
    }
    EXPECT_EQ(frames[5].frameIndex, 0);
    const auto again = speak();
    ASSERT_EQ(again.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(again[i].samples, frames[i].samples) << i;

    // Cancelling ends the stream without error; what was made stays readable.
    auto cancelled = manager->makeSession(std::nullopt, 1);
    ASSERT_TRUE(cancelled.ok());
    (*cancelled)->enqueue("Hi there.");
    auto first = (*cancelled)->next();
    ASSERT_TRUE(first.ok() && first->has_value());
    (*cancelled)->cancel();
    std::optional<Error> failure;
    drainSession(**cancelled, &failure);
    EXPECT_FALSE(failure.has_value());
}

TEST_F(PocketTtsManagerTest, ClonesAVoiceSavesItAndSpeaksWithItAfterReloading) {
    testing::publishTinyPocketPack(hub_);
    auto manager = readyManager();
    EXPECT_TRUE(manager->saveVoice({}, cache_.path() / "none.voice").ok());
    EXPECT_FALSE(manager->isVoiceCloningAvailable());
    const auto recording = cache_.path() / "me.wav";
    {
        SF_INFO info{};
        info.samplerate = 24000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open(recording.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        std::vector<float> samples(48000);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(file);
    }
    const auto saved = cache_.path() / "me.voice";
    auto voice = manager->cloneVoice(recording, saved);
    ASSERT_TRUE(voice.ok()) << voice.error().message;
    EXPECT_TRUE(manager->isVoiceCloningAvailable());
    EXPECT_EQ(voice->promptLength, 25);  // 2 s in 80 ms frames
    EXPECT_EQ(voice->audioPrompt.size(), 25u * 1024);
    EXPECT_FALSE(voice->cacheSnapshot.has_value());
    EXPECT_EQ(std::filesystem::file_size(saved), 25u * 4096);
    auto reloaded = manager->loadVoice(saved);
    ASSERT_TRUE(reloaded.ok());
    EXPECT_EQ(reloaded->audioPrompt, voice->audioPrompt);
    EXPECT_EQ(reloaded->promptLength, 25);

    auto stream = manager->synthesizeStreaming("Hi there.", *reloaded);
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    EXPECT_EQ(drain(**stream).size(), 5u);
    auto session = manager->makeSession(*reloaded, 3);
    ASSERT_TRUE(session.ok());
    EXPECT_EQ((*session)->voiceCachePosition(), 26);  // the voice-start vector and 25 frames

    const auto tooShort = manager->cloneVoice(std::vector<float>(12000, 0.1f));
    EXPECT_EQ(tooShort.error().message,
              "Processing failed: Audio too short for voice cloning: 0.5s (minimum 1.0s required)");
}

TEST_F(PocketTtsManagerTest, TheStatefulPlacementSharesOneStateBetweenItsTwoFunctions) {
    testing::publishTinyPocketPack(hub_);
    testing::writeTinyPocketStateModel(packFolder());
    PocketTtsManager manager("alba", PocketTtsLanguage::english, access(), PocketTtsPrecision::fp16,
                             PocketTtsModelPlacement::aneState);
    const auto ready = manager.initialize();
    ASSERT_TRUE(ready.ok()) << ready.error().message;
    EXPECT_FALSE(manager.modelStore().condStep().ok());
    EXPECT_FALSE(std::filesystem::exists(packFolder() / "cond_prefill.mlmodelc"));
    auto session = manager.makeSession(std::nullopt, 5, 0.0f);
    ASSERT_TRUE(session.ok()) << session.error().message;
    (*session)->enqueue("Hi there.");
    (*session)->enqueue("Bye now.");
    (*session)->finish();
    std::optional<Error> failure;
    const auto frames = drainSession(**session, &failure);
    ASSERT_FALSE(failure.has_value()) << failure->message;
    ASSERT_EQ(frames.size(), 10u);
    // Each chunk restores the voice (keys of 0.5) and prefills its text, which adds one to the
    // first key: generation reads 1.5 through the shared state. The decoder's level (0.5, one
    // more per frame) runs on across the texts.
    for (std::size_t k = 0; k < frames.size(); ++k)
        EXPECT_FLOAT_EQ(frames[k].samples[0], 2.0f + static_cast<float>(k)) << k;
    EXPECT_EQ(frames[5].utteranceIndex, 1);

    auto stream = manager.synthesizeStreaming("Hello.", {.temperature = 0.0f});
    ASSERT_TRUE(stream.ok()) << stream.error().message;
    const auto streamed = drain(**stream);
    ASSERT_EQ(streamed.size(), 5u);
    EXPECT_FLOAT_EQ(streamed[0].samples[0], 2.0f);
}

TEST(PocketTtsVoiceFileTest, ReadsWholeFramesUpTo125) {
    korvane::testing::TempFolder folder;
    struct Case {
        std::size_t bytes;
        std::string error;  // empty: loads
        std::int64_t frames = 0;
    };
    const std::vector<Case> cases{
        {4096, "", 1},
        {4097, "", 1},
        {125 * 4096, "", 125},
        {4092,
         "Processing failed: Invalid voice file size: 4092 bytes (not divisible by embedding "
         "dim 1024)"},
        {0,
         "Processing failed: Invalid voice file size: 0 bytes (not divisible by embedding dim "
         "1024)"},
        {126 * 4096, "Processing failed: Voice file too large: 126 frames (max 125)"},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / "v.voice";
        platform::testing::writeBytes(file, std::string(c.bytes, '\0'));
        const auto voice = PocketTtsVoiceCloner::loadVoice(file);
        if (c.error.empty()) {
            ASSERT_TRUE(voice.ok()) << c.bytes;
            EXPECT_EQ(voice->promptLength, c.frames);
        } else {
            ASSERT_FALSE(voice.ok()) << c.bytes;
            EXPECT_EQ(voice.error().message, c.error);
        }
    }
}

}  // namespace
}  // namespace korvane::speech
