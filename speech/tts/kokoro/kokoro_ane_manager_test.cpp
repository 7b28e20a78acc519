#include "speech/tts/kokoro/kokoro_ane_manager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <limits>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/testing/temp_folder.h"
#include "speech/diarization/testing/hub_folder_publishing.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/frontend/tts_cache_directory.h"
#include "speech/tts/g2p/g2p_model.h"
#include "speech/tts/g2p/multilingual_g2p_model.h"
#include "speech/tts/g2p/testing/tiny_g2p_models.h"
#include "speech/tts/g2p/testing/tiny_multilingual_g2p_models.h"
#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_model_store.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/kokoro/testing/tiny_kokoro_models.h"
#include "speech/tts/mandarin/testing/mandarin_payloads.h"
#include "speech/tts/spanish/spanish_g2p.h"
#include "speech/tts/testing/model_hub_fixture.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using KokoroKind = KokoroAneError::Kind;

constexpr const char* kKokoroEnglishLexicon = R"({
  "lower": {"hello": ["h", "ə", "l", "O"], "world": ["w", "ɜ", "ː", "l", "d"],
            "cat": ["k", "æ", "t"]},
  "caseSensitive": {"I": ["I"], "A": ["A"]}})";

std::vector<float> kokoroReadWav(const std::vector<std::uint8_t>& bytes, const fs::path& file) {
    platform::testing::writeBytes(file, std::string(bytes.begin(), bytes.end()));
    SF_INFO info{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
    EXPECT_NE(sound, nullptr);
    if (!sound)
        return {};
    EXPECT_EQ(info.samplerate, 24000);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    std::vector<float> samples(static_cast<std::size_t>(info.frames));
    EXPECT_EQ(sf_readf_float(sound, samples.data(), info.frames), info.frames);
    sf_close(sound);
    return samples;
}

class KokoroAneManagerTest : public testing::ModelHubFixture {
protected:
    explicit KokoroAneManagerTest(std::string kernel = "6.1.0-18-amd64")
        : ModelHubFixture(host(std::move(kernel))) {}

    static platform::HostInfoSim host(std::string kernel) {
        platform::HostFacts facts = platform::HostInfoSim::defaultFacts();
        facts.kernelRelease = std::move(kernel);
        return platform::HostInfoSim(facts);
    }

    void publishEnglish(const testing::TinyKokoroOptions& options = {}) {
        testing::publishTinyKokoro(hub_, KokoroAneVariant::english, options);
        testing::publishTinyG2PAssets(hub_);
        hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", kKokoroEnglishLexicon);
    }

    std::unique_ptr<KokoroAneManager> manager(KokoroAneVariant variant,
                                              std::optional<fs::path> directory = std::nullopt) {
        return std::make_unique<KokoroAneManager>(variant, std::nullopt, std::move(directory),
                                                  KokoroAneComputeUnits::cpuOnly(), nullptr,
                                                  hub_.context(), &g2p_);
    }

    // A repository folder of tiny models on disk, for stores that never ask the hub.
    fs::path writeRepository(const testing::TinyKokoroOptions& options,
                             KokoroAneVariant variant = KokoroAneVariant::english) {
        const fs::path root = scratch_.path() / ("root" + std::to_string(roots_++));
        const fs::path repo = root / folderName(repository(variant));
        testing::writeTinyModelFolders(repo, testing::tinyKokoroModels(options));
        platform::testing::writeBytes(repo / "vocab.json", testing::tinyKokoroVocabJson());
        const std::string voices = hasDedicatedRepository(variant) ? "voices/" : "";
        platform::testing::writeBytes(repo / (voices + std::string(defaultVoice(variant)) + ".bin"),
                                      testing::tinyKokoroVoiceBinary(0.01f));
        return root;
    }

    platform::testing::TempFolder scratch_;
    G2PModel g2p_{fixedEnvironment({})};
    MultilingualG2PModel multilingual_{fixedEnvironment({})};
    int roots_ = 0;
};

TEST_F(KokoroAneManagerTest, SpeaksEnglishIntoAWavThatReadsBackAndASecondStartFetchesNothing) {
    publishEnglish();
    auto first = manager(KokoroAneVariant::english);
    ASSERT_TRUE(first->initialize().ok());
    EXPECT_TRUE(first->isInitialized());

    auto result = first->synthesizeDetailed("Hello world, 2 cats!");
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(result->normalizedText, "Hello world, two cats!");
    // "two" and "cats" come from the model ("cats" is not "cat" + "s": it is no possessive).
    const std::string expected = "həlO wɜːld, " + testing::tinyG2PPronunciation("two") + " " +
                                 testing::tinyG2PPronunciation("cats") + "!";
    EXPECT_EQ(result->phonemes, expected);
    // Every phoneme of the tiny alphabet has a token, so the ids are the scalars and two
    // boundaries.
    ASSERT_EQ(result->inputIds.size(), synthesis_text::scalars(expected).size() + 2);
    EXPECT_EQ(result->inputIds.front(), 0);
    EXPECT_EQ(result->inputIds.back(), 0);
    EXPECT_EQ(result->encoderTokens, static_cast<int>(result->inputIds.size()));
    EXPECT_EQ(result->predictedDurations, std::vector<std::int32_t>(result->inputIds.size(), 3));
    EXPECT_EQ(result->acousticFrames, 3 * static_cast<std::int64_t>(result->inputIds.size()));
    ASSERT_EQ(result->samples.size(), static_cast<std::size_t>(result->acousticFrames) *
                                          testing::kTinyKokoroSamplesPerFrame);
    EXPECT_EQ(result->sampleRate, 24000);
    EXPECT_DOUBLE_EQ(result->durationSeconds(),
                     static_cast<double>(result->samples.size()) / 24000);
    EXPECT_GE(result->timings.total(), result->timings.vocoder);

    auto wav = first->synthesize("Hello world, 2 cats!");
    ASSERT_TRUE(wav.ok()) << wav.error().message;
    const std::vector<float> read = kokoroReadWav(*wav, scratch_.path() / "speech.wav");
    ASSERT_EQ(read.size(), result->samples.size());
    for (std::size_t i = 0; i < read.size(); i += 97)
        ASSERT_NEAR(read[i] * 32768 / 32767, result->samples[i], 1.0 / 32767) << i;

    // A new engine over the same cache asks the hub for nothing and speaks the same samples.
    const int requests = hub_.totalFileRequests();
    auto second = manager(KokoroAneVariant::english);
    ASSERT_TRUE(second->initialize().ok());
    auto again = second->synthesizeDetailed("Hello world, 2 cats!");
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again->samples, result->samples);
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_GE(logged("quellmoor Kokoro models (english) found in cache at "), 1);

    // Custom pronunciations apply from the next call on.
    second->setEnglishCustomLexicon({{"cats", "kæts"}});
    EXPECT_EQ(second->phonemize("cats").value(), "kæts");
}

TEST_F(KokoroAneManagerTest, PhonemesSpeakWithoutAnyFrontEndAndEveryScalarPicksTheRow) {
    testing::publishTinyKokoro(hub_, KokoroAneVariant::english);
    auto engine = manager(KokoroAneVariant::english);
    auto spoken = engine->synthesizeDetailedPhonemes("h\u0259l\u0259");
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->phonemes, "h\u0259l\u0259");
    EXPECT_EQ(spoken->normalizedText, std::nullopt);
    EXPECT_EQ(hub_.fileRequests("G2PEncoder.mlmodelc/model.mil"), 0);
    EXPECT_EQ(hub_.fileRequests("us_lexicon_cache.json"), 0);

    // Unknown scalars still count: 510 of them pick the last row and speak the boundary tokens.
    const std::string unknown(510, '#');
    auto longest = engine->synthesizeDetailedPhonemes(unknown);
    ASSERT_TRUE(longest.ok()) << longest.error().message;
    EXPECT_EQ(longest->inputIds, (std::vector<std::int32_t>{0, 0}));
    auto tooLong = engine->synthesizeDetailedPhonemes(std::string(511, 'a'));
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.error().message, "KokoroAne phoneme sequence has 511 characters (max 510).");

    // Another voice of the shared folder comes from its JSON form and is stored in binary.
    hub_.put("Tamberforge/kokoro-82m-coreml", "voices/am_adam.json",
             testing::tinyKokoroVoiceJson(0.3f));
    auto adam = engine->synthesizeDetailedPhonemes("h\u0259", "am_adam");
    ASSERT_TRUE(adam.ok()) << adam.error().message;
    EXPECT_NE(adam->samples, engine->synthesizeDetailedPhonemes("h\u0259").value().samples);
    EXPECT_EQ(logged("Converted voice pack 'am_adam' from voices/am_adam.json ("), 1);
    const auto repo = engine->store().repoDirectory();
    ASSERT_TRUE(repo);
    EXPECT_EQ(fs::file_size(*repo / "am_adam.bin"), 522240u);
    const auto missing = engine->synthesizeDetailedPhonemes("h\u0259", "xx_nobody");
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(KokoroAneError::matches(missing.error(), KokoroKind::voiceNotFound));
}

TEST_F(KokoroAneManagerTest, TheStagePipelineChecksDurationsOutputsAndStyles) {
    KokoroAneModelStore plain(writeRepository({}), KokoroAneComputeUnits::cpuOnly(),
                              KokoroAneVariant::english, hub_.context());
    ASSERT_TRUE(plain.loadIfNeeded().ok());
    const std::vector<std::int32_t> ids{0, 5, 0};
    const std::vector<float> style(128, 0.1f);
    const std::vector<float> shortStyle(127, 0.1f);
    EXPECT_EQ(KokoroAneSynthesizer::synthesize(ids, style, shortStyle, 1, plain).error().message,
              "KokoroAne voice pack is invalid: style_timbre must be length 128, got 127");
    EXPECT_EQ(
        KokoroAneSynthesizer::synthesize(ids, shortStyle, shortStyle, 1, plain).error().message,
        "KokoroAne voice pack is invalid: style_s must be length 128, got 127");
    // Speed divides the durations inside the model: 3 frames a token at 1, 6 at 0.5.
    const auto slow = KokoroAneSynthesizer::synthesize(ids, style, style, 0.5f, plain);
    ASSERT_TRUE(slow.ok()) << slow.error().message;
    EXPECT_EQ(slow->predictedDurations, (std::vector<std::int32_t>{6, 6, 6}));

    EXPECT_EQ(KokoroAneSynthesizer::roundedDurations(
                  std::vector<float>{0.4f, 1.5f, 2.5f, 2500.0f, -3.0f, 1e30f})
                  .value(),
              (std::vector<std::int32_t>{1, 2, 3, 2000, 1, 2000}));
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(
            KokoroAneSynthesizer::roundedDurations(std::vector<float>{1.0f, bad}).error().message,
            "KokoroAne stage 'postAlbert' returned non-finite values in 'duration': the model "
            "did not run correctly on this computer's processor.");
    }

    const struct {
        testing::TinyKokoroOptions options;
        std::vector<std::int32_t> ids;
        std::string message;
    } cases[] = {
        {{.durationOffset = 1000.0f}, {0, 0}, ""},
        {{.durationOffset = 667.0f},
         {0, 5, 0},
         "KokoroAne PostAlbert produced T_a=2001 frames > MAX_FRAMES=2000. Chunk the input."},
        {{.nanDurations = true},
         {0, 5, 0},
         "KokoroAne stage 'postAlbert' returned non-finite values in 'duration': the model did "
         "not run correctly on this computer's processor."},
        {{.withoutAsr = true},
         {0, 5, 0},
         "KokoroAne stage 'alignment' returned unexpected shape (expected MLMultiArray for 'asr', "
         "got nil)."},
    };
    for (const auto& c : cases) {
        KokoroAneModelStore store(writeRepository(c.options), KokoroAneComputeUnits::cpuOnly(),
                                  KokoroAneVariant::english, hub_.context());
        ASSERT_TRUE(store.loadIfNeeded().ok());
        const auto result = KokoroAneSynthesizer::synthesize(c.ids, style, style, 1, store);
        if (c.message.empty()) {
            ASSERT_TRUE(result.ok()) << result.error().message;
            EXPECT_EQ(result->acousticFrames, 2000);
            EXPECT_EQ(result->samples.size(), 2000u * testing::kTinyKokoroSamplesPerFrame);
        } else {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error().message, c.message);
        }
    }
}

TEST_F(KokoroAneManagerTest, AStoreKeepsNothingFromAFailedLoadButTheModelsBeforeTheVoice) {
    KokoroAneModelStore empty(scratch_.path() / "none", KokoroAneComputeUnits::cpuOnly(),
                              KokoroAneVariant::english, hub_.context());
    EXPECT_EQ(empty.voicePack("af_heart").error().message,
              "KokoroAne model 'voice pack (repo not initialized)' not loaded. Call initialize() "
              "first.");
    EXPECT_EQ(empty.model(KokoroAneStage::noise).error().message,
              "KokoroAne model 'KokoroNoise_v2.mlmodelc' not loaded. Call initialize() first.");
    EXPECT_EQ(empty.vocabulary().error().message,
              "KokoroAne model 'vocab.json' not loaded. Call initialize() first.");

    const fs::path noTail = writeRepository({});
    fs::remove_all(noTail / "kokoro-82m-coreml/ANE/KokoroTail_v2.mlmodelc");
    KokoroAneModelStore tailless(noTail, KokoroAneComputeUnits::cpuOnly(),
                                 KokoroAneVariant::english, hub_.context());
    // The hub has nothing either: the download fails and nothing is kept.
    EXPECT_FALSE(tailless.loadIfNeeded().ok());
    EXPECT_FALSE(tailless.isLoaded());

    const fs::path badVocab = writeRepository({});
    platform::testing::writeBytes(badVocab / "kokoro-82m-coreml/ANE/vocab.json", "[1]");
    KokoroAneModelStore vocabless(badVocab, KokoroAneComputeUnits::cpuOnly(),
                                  KokoroAneVariant::english, hub_.context());
    const auto vocabFailure = vocabless.loadIfNeeded();
    ASSERT_FALSE(vocabFailure.ok());
    EXPECT_TRUE(KokoroAneError::matches(vocabFailure.error(), KokoroKind::vocabParseFailed));
    EXPECT_FALSE(vocabless.model(KokoroAneStage::albert).ok());

    // A default voice that cannot be had fails once; the models stay and the next load is
    // immediate.
    const fs::path voiceless = writeRepository({});
    platform::testing::writeBytes(voiceless / "kokoro-82m-coreml/ANE/af_heart.bin", "short");
    KokoroAneModelStore store(voiceless, KokoroAneComputeUnits::cpuOnly(),
                              KokoroAneVariant::english, hub_.context());
    const auto voiceFailure = store.loadIfNeeded();
    ASSERT_FALSE(voiceFailure.ok());
    EXPECT_TRUE(KokoroAneError::matches(voiceFailure.error(), KokoroKind::invalidVoicePack));
    EXPECT_TRUE(store.isLoaded());
    EXPECT_TRUE(store.loadIfNeeded().ok());
    store.unload();
    EXPECT_FALSE(store.isLoaded());
}

TEST_F(KokoroAneManagerTest, VoicePacksAreFetchedBySafeNamesAndRefusedWhenUnusable) {
    const fs::path repo = scratch_.path() / "repo";
    const std::string binary = testing::tinyKokoroVoiceBinary(0.2f);
    hub_.put("Tamberforge/kokoro-82m-coreml", "ANE/afheart.bin", binary);
    auto reduced = KokoroAneResourceDownloader::ensureVoicePack(
        "../af heart!", repo, KokoroAneVariant::english, hub_.context());
    ASSERT_TRUE(reduced.ok()) << reduced.error().message;
    EXPECT_EQ(*reduced, repo / "afheart.bin");
    for (const char* bad : {"", "---"}) {
        EXPECT_EQ(KokoroAneResourceDownloader::ensureVoicePack(bad, repo, KokoroAneVariant::english,
                                                               hub_.context())
                      .error()
                      .message,
                  std::string("KokoroAne download failed: Invalid voice name: ") + bad);
    }

    // A body four bytes short is never written; Japanese voices have no JSON form.
    hub_.put("Tamberforge/kokoro-82m-coreml", "ANE-ja/voices/jf_nezumi.bin",
             binary.substr(0, binary.size() - 4));
    const auto japanese = KokoroAneResourceDownloader::ensureVoicePack(
        "jf_nezumi", repo, KokoroAneVariant::japanese, hub_.context());
    ASSERT_FALSE(japanese.ok());
    EXPECT_EQ(japanese.error().message,
              "KokoroAne voice 'jf_nezumi' is not available for the japanese variant. Available: "
              "jf_alpha, jf_gongitsune, jf_nezumi, jf_tebukuro, jm_kumo");
    EXPECT_FALSE(fs::exists(repo / "voices/jf_nezumi.bin"));

    // French: a 404 on the binary, a JSON pack converted; a JSON that does not parse is
    // voiceNotFound, not the parse error.
    hub_.put("Tamberforge/kokoro-82m-coreml", "voices/ff_siwis.json",
             testing::tinyKokoroVoiceJson(0.4f));
    const auto french = KokoroAneResourceDownloader::ensureVoicePack(
        "ff_siwis", repo, KokoroAneVariant::french, hub_.context());
    ASSERT_TRUE(french.ok()) << french.error().message;
    EXPECT_EQ(readFile(*french).value(), testing::tinyKokoroVoiceBinary(0.4f));
    hub_.put("Tamberforge/kokoro-82m-coreml", "voices/em_alex.json", "{\"1\": [");
    const auto broken = KokoroAneResourceDownloader::ensureVoicePack(
        "em_alex", repo, KokoroAneVariant::spanish, hub_.context());
    ASSERT_FALSE(broken.ok());
    EXPECT_TRUE(KokoroAneError::matches(broken.error(), KokoroKind::voiceNotFound));

    // An existing file of any size is returned without a request.
    platform::testing::writeBytes(repo / "em_santa.bin", "x");
    const int requests = hub_.totalFileRequests();
    EXPECT_TRUE(KokoroAneResourceDownloader::ensureVoicePack(
                    "em_santa", repo, KokoroAneVariant::spanish, hub_.context())
                    .ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(KokoroAneManagerTest, LexiconCachesAreFetchedOnceAndTheEnglishOneMayBeMissing) {
    EXPECT_EQ(KokoroAneResourceDownloader::ensureEnglishLexiconCache(std::nullopt, hub_.context()),
              std::nullopt);
    EXPECT_EQ(logged("English lexicon cache unavailable ("), 1);
    EXPECT_FALSE(KokoroAneResourceDownloader::ensureLexiconCache("fr_lexicon_cache.json",
                                                                 std::nullopt, hub_.context())
                     .ok());
    hub_.put("Tamberforge/kokoro-82m-coreml", "fr_lexicon_cache.json", "{}");
    hub_.put("Tamberforge/kokoro-82m-coreml", "us_lexicon_cache.json", kKokoroEnglishLexicon);
    const auto french = KokoroAneResourceDownloader::ensureLexiconCache(
        "fr_lexicon_cache.json", std::nullopt, hub_.context());
    ASSERT_TRUE(french.ok()) << french.error().message;
    EXPECT_EQ(french->filename(), "fr_lexicon_cache.json");
    const auto english =
        KokoroAneResourceDownloader::ensureEnglishLexiconCache(std::nullopt, hub_.context());
    ASSERT_TRUE(english);
    EXPECT_EQ(*english, french->parent_path());
    const int requests = hub_.totalFileRequests();
    EXPECT_TRUE(KokoroAneResourceDownloader::ensureLexiconCache("fr_lexicon_cache.json",
                                                                std::nullopt, hub_.context())
                    .ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(KokoroAneManagerTest, SpanishSpeaksByItsRulesAndMandarinPhonemizesThroughItsPipeline) {
    testing::publishTinyKokoro(hub_, KokoroAneVariant::spanish);
    auto spanish = manager(KokoroAneVariant::spanish);
    EXPECT_EQ(spanish->defaultVoice(), "ef_dora");
    // Numbers become words and the spelling rules speak them; no lexicon on the hub is no failure.
    const auto spoken = spanish->synthesizeDetailed("Hola 2");
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->normalizedText, SpanishG2P::expandNumbers("Hola 2", false));
    EXPECT_EQ(spoken->phonemes, SpanishG2P::phonemize(*spoken->normalizedText));
    EXPECT_EQ(spanish->synthesize("?!").error().message,
              "KokoroAne input processing failed: G2P produced no phonemes for '?!'.");
    EXPECT_TRUE(spanish->synthesizePhonemes("ola").ok());
    // The pinyin tables come from the hub; without Jieba or g2pW tables the pipeline reads the
    // dictionary alone.
    hub_.put("Tamberforge/kokoro-82m-coreml", "ANE-zh/assets/pinyin_single.bin",
             testing::singleRecord(0x597D, {"h\u01CEo"}));
    hub_.put("Tamberforge/kokoro-82m-coreml", "ANE-zh/assets/pinyin_phrases.bin",
             testing::phraseRecord("\u4F60\u597D", {"n\u01D0", "h\u01CEo"}));
    // The Mandarin models come with a g2pW folder; this one knows no polyphones.
    testing::publishTinyKokoro(hub_, KokoroAneVariant::mandarin);
    testing::writeTinyG2pwFolder(scratch_.path() / "g2pw", "", 1, 8);
    testing::publishFolder(hub_, "Tamberforge/kokoro-82m-coreml", "ANE-zh/g2pw",
                           scratch_.path() / "g2pw");
    // Its store, asked for the front end before the models have loaded, fetches nothing.
    const int requests = hub_.totalFileRequests();
    const int listings = hub_.listingRequests();
    const auto early = manager(KokoroAneVariant::mandarin)->store().loadMandarinG2P();
    ASSERT_FALSE(early.ok());
    EXPECT_TRUE(KokoroAneError::matches(early.error(), KokoroKind::modelNotLoaded));
    EXPECT_EQ(early.error().message,
              "KokoroAne model 'Mandarin G2P (repo not initialized)' not loaded. Call "
              "initialize() first.");
    EXPECT_EQ(hub_.totalFileRequests(), requests);
    EXPECT_EQ(hub_.listingRequests(), listings);
    // The manager loads the models first, as it does for every text.
    auto mandarin = manager(KokoroAneVariant::mandarin);
    EXPECT_EQ(mandarin->phonemize("\u4F60\u597D\uFF0C\u597D").value(),
              "\u310B\u31272\u310F\u31203,\u310F\u31203");
    // Text without an ideograph, also once its numbers are read as numerals, is phoneme text;
    // digits alone become numerals and go through the pipeline (unknown ones pass through).
    EXPECT_EQ(mandarin->phonemize("abc").value(), "abc");
    EXPECT_EQ(mandarin->phonemize("2").value(), "\u4E8C");
    // A user's reading applies to the front end already built and, after an unload, to the one
    // built again.
    auto custom = MandarinCustomLexicon::parse("\u597D hao4\n");
    ASSERT_TRUE(custom.ok()) << custom.error().message;
    mandarin->setMandarinCustomLexicon(*custom);
    EXPECT_EQ(mandarin->phonemize("\u597D").value(), "\u310F\u31204");
    mandarin->unload();
    EXPECT_EQ(mandarin->phonemize("\u597D").value(), "\u310F\u31204");
}

TEST_F(KokoroAneManagerTest, FrenchTextSpeaksThroughItsLexiconAndGivesAClearErrorForNoLetters) {
    testing::publishTinyKokoro(hub_, KokoroAneVariant::french);
    hub_.put("Tamberforge/kokoro-82m-coreml", "ANE/ff_siwis.bin",
             testing::tinyKokoroVoiceBinary(0.05f));
    hub_.put("Tamberforge/kokoro-82m-coreml", "fr_lexicon_cache.json",
             R"({"lower": {"bonjour": ["b", "ɔ", "̃", "ʒ", "ˈ", "u", "ʁ"], "les": ["l", "e"],
                           "amis": ["a", "m", "i"]}, "hAspire": ["hache"]})");
    // The multilingual model on the hub: it spells a word back as its own characters.
    testing::writeTinyMultilingualG2PModels(scratch_.path() / "multilingual");
    for (const char* bundle :
         {"MultilingualG2PEncoder.mlmodelc", "MultilingualG2PDecoder.mlmodelc"}) {
        const fs::path folder = scratch_.path() / "multilingual" / bundle;
        platform::testing::writeBytes(folder / "weights/weight.bin",
                                      platform::testing::weightFileBytes({}, nullptr));
        platform::testing::writeBytes(folder / "analytics/coremldata.bin", "x");
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                hub_.put("Tamberforge/kokoro-82m-coreml",
                         std::string(bundle) + "/" + fs::relative(entry.path(), folder).string(),
                         readFile(entry.path()).value());
            }
        }
    }
    auto french = std::make_unique<KokoroAneManager>(
        KokoroAneVariant::french, std::nullopt, std::nullopt, KokoroAneComputeUnits::cpuOnly(),
        nullptr, hub_.context(), &g2p_, &multilingual_);
    ASSERT_TRUE(french->initialize().ok());
    EXPECT_EQ(logged("Loaded French G2P (3 lexicon entries)"), 1);
    auto spoken = french->synthesizeDetailed("Bonjour, les amis !");
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->phonemes, "bɔ̃ʒˈuʁ, lez amˈi !");
    EXPECT_EQ(spoken->normalizedText, "Bonjour, les amis !");
    // A word outside the lexicon comes from the multilingual model, corrected and stressed.
    EXPECT_EQ(french->phonemize("Bonjour zut").value(), "bɔ̃ʒˈuʁ zˈut");
    EXPECT_EQ(french->synthesize("?!").error().message,
              "KokoroAne input processing failed: G2P produced no phonemes for '?!'.");
    EXPECT_EQ(manager(KokoroAneVariant::english)->store().loadFrenchG2P().error().message,
              "KokoroAne input processing failed: French G2P requested on a non-french store");
}

TEST_F(KokoroAneManagerTest, JapaneseTextGoesThroughTheDictionaryUnlessItIsPhonemesAlready) {
    testing::publishTinyKokoro(hub_, KokoroAneVariant::japanese);
    for (const auto& [name, bytes] : testing::japaneseFrontEndAssets())
        hub_.put("Tamberforge/kokoro-82m-coreml", "ANE-ja/assets/" + name, bytes);
    // A cached word list that fails its check (empty) is fetched again.
    const fs::path assets =
        TtsCacheDirectory::modelsDirectory().value() / "kokoro-82m-coreml/ANE-ja/g2p";
    platform::testing::writeBytes(assets / "ja_words.txt", "");
    auto japanese = manager(KokoroAneVariant::japanese);
    // The front end loads before the models, from the default Japanese folder.
    ASSERT_TRUE(japanese->store().loadJapaneseG2P().ok());
    EXPECT_FALSE(japanese->isInitialized());
    EXPECT_EQ(logged("Cached Japanese G2P asset 'ja_words.txt' rejected ("), 1);
    EXPECT_EQ(readFile(assets / "ja_words.txt").value(),
              testing::japaneseFrontEndAssets().at("ja_words.txt"));

    auto spoken = japanese->synthesizeDetailed("日本語は");
    ASSERT_TRUE(spoken.ok()) << spoken.error().message;
    EXPECT_EQ(spoken->phonemes, "ɲihoŋɡo βa");
    EXPECT_EQ(spoken->normalizedText, "日本語は");
    const auto ascii = japanese->prepare("konnichiwa, kanata!");
    ASSERT_TRUE(ascii.ok());
    EXPECT_EQ(ascii->normalizedText, std::nullopt);
    EXPECT_EQ(ascii->phonemes, "konnichiwa, kanata!");
    const auto digit = japanese->prepare("konnichiwa 2");
    ASSERT_TRUE(digit.ok()) << digit.error().message;
    EXPECT_EQ(digit->normalizedText, "konnichiwa 2");
    EXPECT_EQ(digit->phonemes, "konnichiwa ɲi");
    EXPECT_EQ(japanese->prepare("ｶﾞｷﾞ")->normalizedText, "ガギ");
    EXPECT_EQ(manager(KokoroAneVariant::french)->store().loadJapaneseG2P().error().message,
              "KokoroAne input processing failed: Japanese G2P requested on a non-japanese store");
}

TEST_F(KokoroAneManagerTest, AMissingSpanishLexiconPausesFiveMinutesBeforeTheNextTry) {
    ManualScheduler clock;
    KokoroAneModelStore store(std::nullopt, KokoroAneComputeUnits::cpuOnly(),
                              KokoroAneVariant::spanish, hub_.context(), nullptr, clock);
    EXPECT_TRUE(store.loadSpanishLexicon().lower.empty());
    EXPECT_EQ(logged("Spanish lexicon unavailable ("), 1);
    const int requests = hub_.fileRequests("es_lexicon_cache.json");
    hub_.put("Tamberforge/kokoro-82m-coreml", "es_lexicon_cache.json",
             R"({"lower": {"hola": ["o", "l", "a"]}})");
    clock.advanceBy(seconds(299));
    EXPECT_TRUE(store.loadSpanishLexicon().lower.empty());
    EXPECT_EQ(hub_.fileRequests("es_lexicon_cache.json"), requests);
    EXPECT_EQ(logged("Spanish lexicon unavailable ("), 1);
    clock.advanceBy(seconds(1));
    EXPECT_EQ(store.loadSpanishLexicon().lookup("Hola"), "ola");
    EXPECT_EQ(logged("Loaded Spanish lexicon (1 exceptions)"), 1);
}

class KokoroAneFaultyOsTest : public KokoroAneManagerTest {
protected:
    KokoroAneFaultyOsTest() : KokoroAneManagerTest("26.4.0") {}
};

// A kernel release that reads like another system's faulty version warns of nothing: no such
// fault runs here.
TEST_F(KokoroAneFaultyOsTest, AKernelReleaseIsNoReasonForAWarning) {
    auto japanese =
        manager(KokoroAneVariant::japanese, writeRepository({}, KokoroAneVariant::japanese));
    ASSERT_TRUE(japanese->initialize().ok());
    ASSERT_TRUE(japanese->initialize().ok());
    ASSERT_FALSE(logs_.messages().empty());
    for (const std::string& line : logs_.messages()) {
        EXPECT_EQ(line.find("BNNS"), std::string::npos) << line;
        EXPECT_EQ(line.find("OS build"), std::string::npos) << line;
    }
    EXPECT_EQ(KokoroAneComputeUnits::defaultUnits(), KokoroAneComputeUnits::aneTailGpu());
}

}  // namespace
}  // namespace korvane::speech
