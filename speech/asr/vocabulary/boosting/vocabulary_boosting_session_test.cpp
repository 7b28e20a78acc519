// The boosting session over scripted CTC models in the variant's default folder: making it (the
// tokenized vocabulary, the size tiers, the refused empty token vocabulary), the default
// configuration from the environment, and rescoring transcripts with the terms the models hear
// (or with models that fail, which leave the transcript to the caller).

#include "speech/asr/vocabulary/boosting/vocabulary_boosting_session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/vocabulary/rescorer/testing/rescorer_fixture.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

// A recogniser's pieces, each word one token.
std::vector<TokenTiming> boostingTokens(
    const std::vector<std::tuple<std::string, double, double>>& words) {
    std::vector<TokenTiming> tokens;
    for (const auto& [word, start, end] : words)
        tokens.push_back({"\u2581" + word, static_cast<std::int64_t>(tokens.size()), start, end, 1.0f});
    return tokens;
}

class VocabularyBoostingSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyCtcPrograms();
        folder_ = *CtcModels::defaultCacheDirectory(CtcModelVariant::ctc110m);
        testing::writeTinyCtcFolder(folder_, testing::tinyCtcTokenizerJson({{"kubernetes", 5},
                                                                            {"cuber", 6},
                                                                            {"netties", 7},
                                                                            {"deploy", 8},
                                                                            {"now", 9}}));
        // 1024 pieces: the blank is the encoder's last row, 1024.
        nlohmann::json vocab = nlohmann::json::object();
        for (int id = 0; id < 1024; ++id)
            vocab[std::to_string(id)] = "p" + std::to_string(id);
        platform::testing::writeBytes(folder_ / "vocab.json", vocab.dump());
        auto models = CtcModels::loadDirect(folder_, CtcModelVariant::ctc110m);
        ASSERT_TRUE(models) << models.error().message;
        models_ = *models;
        testing::clearTinyCtcCalls();
    }
    void TearDown() override { testing::unregisterTinyCtcPrograms(); }

    VocabularyBoostingSession make(std::vector<CustomVocabularyTerm> terms,
                                   std::optional<VocabularyRescorer::Config> config = {},
                                   float minSimilarity = 0) {
        CustomVocabularyContext vocabulary;
        vocabulary.terms = std::move(terms);
        vocabulary.minTermLength = 3;
        vocabulary.minSimilarity = minSimilarity;
        auto session = VocabularyBoostingSession::make(vocabulary, models_, config);
        EXPECT_TRUE(session) << session.error().message;
        return std::move(session).value();
    }

    // 3 s in which window frame f says token said[f] (38 frames of 0.079 s).
    static std::vector<float> audioSaying(const std::map<std::size_t, std::int64_t>& said) {
        std::vector<std::int64_t> tokens(testing::kTinyCtcFrames, -1);
        for (const auto& [frame, token] : said)
            tokens[frame] = token;
        return testing::tinyCtcAudio(tokens, 48000);
    }

    testing::SimSpeechEnvironment environment_;
    fs::path folder_;
    CtcModels models_;
};

TEST_F(VocabularyBoostingSessionTest, AMisheardTermIsRescoredFromTheAudio) {
    const auto session = make({CustomVocabularyTerm::make("Kubernetes")});
    // Tokenized on the way in, the blank after the 1024 pieces.
    ASSERT_EQ(session.vocabulary.terms.size(), 1u);
    EXPECT_EQ(session.vocabulary.terms[0].ctcTokenIds, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(session.spotter.blankId, 1024);
    EXPECT_EQ(session.rescorer.config, VocabularyRescorer::Config::defaultConfig());

    // "Kubernetes" is said in frame 10, 0.79 s in, where "cuber netties" was recognised.
    const auto tokens = boostingTokens(
        {{"deploy", 0.0, 0.4}, {"cuber", 0.6, 0.75}, {"netties", 0.75, 1.0}, {"now", 1.2, 1.4}});
    const auto output =
        session.applyRescoring("deploy cuber netties now", tokens, audioSaying({{10, 5}}));
    ASSERT_TRUE(output);
    EXPECT_EQ(output->text, "deploy Kubernetes now");
    EXPECT_TRUE(output->wasModified);
    ASSERT_EQ(output->replacements.size(), 1u);
    EXPECT_EQ(output->replacements[0].originalWord, "cuber netties");
    EXPECT_EQ(output->detectedTerms, std::vector<std::string>{"Kubernetes"});
    EXPECT_EQ(testing::tinyCtcMelCalls(), 1);

    // A term the models cannot say and nothing alike: nothing to report.
    const auto unheard = make({CustomVocabularyTerm::make("Zyzzyva", std::nullopt, std::nullopt,
                                                          std::nullopt,
                                                          std::vector<std::int64_t>{2000})});
    const auto plain = boostingTokens({{"deploy", 0.0, 0.4}, {"now", 1.2, 1.4}});
    EXPECT_FALSE(unheard.applyRescoring("deploy now", plain, audioSaying({{10, 5}})));

    // Empty timings or audio: no model runs.
    testing::clearTinyCtcCalls();
    EXPECT_FALSE(session.applyRescoring("deploy now", {}, audioSaying({{10, 5}})));
    EXPECT_FALSE(session.applyRescoring("deploy now", tokens, {}));
    EXPECT_EQ(testing::tinyCtcMelCalls(), 0);
}

TEST_F(VocabularyBoostingSessionTest, HeardTermsAreReportedWhenNothingIsReplaced) {
    // "coobernettys" is 0.58 alike: enough for the size tier's 0.5, not for the vocabulary's own
    // 0.7, which is the floor then. The rescue is off so that only the floor decides.
    VocabularyRescorer::Config noRescue;
    noRescue.spotterRescueEnabled = false;
    const auto tokens =
        boostingTokens({{"deploy", 0.0, 0.4}, {"coobernettys", 0.6, 1.0}, {"now", 1.2, 1.4}});
    const auto audio = audioSaying({{10, 5}});
    const auto loose = make({CustomVocabularyTerm::make("Kubernetes")}, noRescue);
    EXPECT_EQ(loose.applyRescoring("deploy coobernettys now", tokens, audio)->text,
              "deploy Kubernetes now");
    const auto strict = make({CustomVocabularyTerm::make("Kubernetes")}, noRescue, 0.7f);
    const auto output = strict.applyRescoring("Deploy  coobernettys now", tokens, audio);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->text, "Deploy  coobernettys now");
    EXPECT_FALSE(output->wasModified);
    EXPECT_EQ(output->detectedTerms, std::vector<std::string>{"Kubernetes"});

}

TEST(VocabularyBoostingDetectedTermsTest, EachTermOnceAsHeardFirst) {
    const auto heard = [](const char* text, double start) {
        CtcKeywordSpotter::KeywordDetection detection;
        detection.term = CustomVocabularyTerm::make(text);
        detection.startTime = start;
        return detection;
    };
    struct Case {
        const char* name;
        std::vector<CtcKeywordSpotter::KeywordDetection> detections;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {.name = "heard twice", .detections = {heard("Kubernetes", 2.0), heard("Kubernetes", 0.5)},
         .texts = {"Kubernetes"}},
        {.name = "other case heard earlier",
         .detections = {heard("kubernetes", 2.0), heard("KUBERNETES", 0.5)},
         .texts = {"KUBERNETES"}},
        {.name = "at the same time, in the order found",
         .detections = {heard("Helm", 1.0), heard("kubectl", 3.0), heard("HELM", 1.0)},
         .texts = {"Helm", "kubectl"}},
        {.name = "none", .detections = {}, .texts = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VocabularyBoostingSession::detectedTermTexts(c.detections), c.texts);
    }
}

TEST_F(VocabularyBoostingSessionTest, AFailingModelLeavesTheTranscriptToTheCaller) {
    // An encoder without either CTC output.
    namespace ml = platform::ml;
    ml::ModelDescription description;
    description.outputs = {ml::FeatureDescription{}};
    description.outputs[0].name = "embedding";
    description.outputs[0].dataType = ml::MultiArrayDataType::Float32;
    description.outputs[0].shape = {1, 4};
    ml::registerTestModelForTest(
        "tiny_ctc_encoder_without_head", description,
        [](const ml::FeatureProvider&,
           ml::ModelState::Buffers&) -> Result<ml::DictionaryFeatureProvider::Features> {
            auto array = ml::MultiArray::create({1, 4}, ml::MultiArrayDataType::Float32);
            return ml::DictionaryFeatureProvider::Features{
                {"embedding", ml::FeatureValue::fromMultiArray(*array)}};
        });
    const fs::path encoder = folder_.parent_path() / "broken" / "AudioEncoder.mlmodelc";
    platform::testing::writeCompiledModelFolder(
        encoder, platform::testing::metadataFor("tiny_ctc_encoder_without_head"));
    auto loaded = ml::Model::load(encoder);
    ASSERT_TRUE(loaded) << loaded.error().message;
    CtcModels broken = models_;
    broken.encoder = *loaded;
    auto session = VocabularyBoostingSession::make({{CustomVocabularyTerm::make("Kubernetes")}},
                                                   broken);
    ASSERT_TRUE(session) << session.error().message;

    const auto sink = testing::BoostingLogLines::install();
    const auto output = session->applyRescoring(
        "deploy cuber netties now", boostingTokens({{"deploy", 0.0, 0.4}, {"cuber", 0.6, 1.0}}),
        audioSaying({{10, 5}}));
    sink->uninstall();
    ml::unregisterTestModelForTest("tiny_ctc_encoder_without_head");
    EXPECT_FALSE(output);
    const auto lines = sink->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Vocabulary rescoring failed: ");
    }));
}

TEST_F(VocabularyBoostingSessionTest, TheFloorAndBoostFollowTheVocabularySize) {
    struct Case {
        std::size_t terms;
        float minSimilarity;
    };
    const Case cases[] = {{10, 0.50f}, {11, 0.55f}, {100, 0.55f}, {101, 0.60f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms);
        std::vector<CustomVocabularyTerm> terms;
        for (std::size_t i = 0; i < c.terms; ++i)
            terms.push_back(CustomVocabularyTerm::make("term" + std::to_string(i), std::nullopt,
                                                       std::nullopt, std::nullopt,
                                                       std::vector<std::int64_t>{1}));
        const auto session = make(terms);
        EXPECT_FLOAT_EQ(session.vocabSizeConfig.minSimilarity, c.minSimilarity);
        EXPECT_FLOAT_EQ(session.vocabSizeConfig.cbw, 4.5f);
    }
}

TEST_F(VocabularyBoostingSessionTest, MakingFailsClearlyAndLogsTermsPrivately) {
    // A vocab.json of numbers loads as no token vocabulary, so there is no blank to spot with.
    const fs::path numbers = folder_.parent_path() / "numbers";
    testing::writeTinyCtcFolder(numbers, testing::tinyCtcTokenizerJson({}));
    platform::testing::writeBytes(numbers / "vocab.json", R"({"0": 1, "1": 2})");
    auto empty = CtcModels::loadDirect(numbers, CtcModelVariant::ctc110m);
    ASSERT_TRUE(empty) << empty.error().message;
    ASSERT_TRUE(empty->vocabulary.empty());
    auto refused = VocabularyBoostingSession::make({}, *empty);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, "vocabulary-boosting.empty-token-vocabulary");

    const auto sink = testing::BoostingLogLines::install();
    const auto none = make({});
    const auto session = make({CustomVocabularyTerm::make("Kubernetes")});
    const auto rescored = session.applyRescoring(
        "deploy cuber netties now",
        boostingTokens({{"deploy", 0.0, 0.4}, {"cuber", 0.6, 0.75}, {"netties", 0.75, 1.0}}),
        audioSaying({{10, 5}}));
    sink->uninstall();
    ASSERT_TRUE(rescored && rescored->wasModified);
    int noTerms = 0, replacementLines = 0;
    for (const std::string& line : sink->lines()) {
        EXPECT_EQ(line.find("Kubernetes"), std::string::npos) << line;
        EXPECT_EQ(line.find("cuber"), std::string::npos) << line;
        noTerms += line == "Vocabulary boosting configured with no usable terms; rescoring will "
                           "be a no-op";
        replacementLines += line == "  '<private>' → '<private>'";
    }
    EXPECT_EQ(replacementLines, 1);
    EXPECT_EQ(noTerms, 1);
    EXPECT_TRUE(none.vocabulary.terms.empty());

    // Without "tokenizer.json" in the variant's folder there is no session.
    fs::remove(folder_ / "tokenizer.json");
    auto untokenized =
        VocabularyBoostingSession::make({{CustomVocabularyTerm::make("Kubernetes")}}, models_);
    ASSERT_FALSE(untokenized);
    EXPECT_EQ(untokenized.error().code, "ctc-tokenizer.tokenizer-not-found");
}

TEST(VocabularyBoostingConfigTest, TheDefaultConfigurationReadsTheEnvironment) {
    const auto tuned = VocabularyBoostingSession::rescorerConfigFromEnvironment(fixedEnvironment(
        {{"TAMBER_CBW_TAPER_PIVOT", "2"},
         {"TAMBER_CBW_TAPER_EXP", "1.5"},
         {"TAMBER_SPOTTER_RESCUE", "off"}}));
    EXPECT_EQ(tuned.shortTermCbwTaperPivot, 2);
    EXPECT_FLOAT_EQ(tuned.shortTermCbwTaperExponent, 1.5f);
    EXPECT_FALSE(tuned.spotterRescueEnabled);
    EXPECT_FLOAT_EQ(tuned.spotterRescueMinSimilarity, 0.3f);
    EXPECT_FLOAT_EQ(tuned.spotterRescueMultiWordMinSimilarity, 0.5f);
    const auto unparsable = VocabularyBoostingSession::rescorerConfigFromEnvironment(
        fixedEnvironment({{"TAMBER_CBW_TAPER_PIVOT", "two"},
                          {"TAMBER_CBW_TAPER_EXP", "x1"},
                          {"TAMBER_SPOTTER_RESCUE", "maybe"}}));
    EXPECT_EQ(unparsable.shortTermCbwTaperPivot, 1);
    EXPECT_FLOAT_EQ(unparsable.shortTermCbwTaperExponent, 2.0f);
    EXPECT_TRUE(unparsable.spotterRescueEnabled);
    EXPECT_EQ(&VocabularyBoostingSession::defaultRescorerConfig(),
              &VocabularyBoostingSession::defaultRescorerConfig());
}

}  // namespace
}  // namespace korvane::speech
