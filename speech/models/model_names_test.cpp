#include "speech/models/model_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace korvane::speech {
namespace {

using ::testing::Contains;
using ::testing::Not;

const Environment noEnvironment = fixedEnvironment({});

struct RequiredCase {
    Repo repo;
    std::optional<std::string_view> variant;
    std::vector<std::string> expected;
};

// The variant rules of each repository: what a variant selects and what an unknown one falls
// back to.
const std::vector<RequiredCase> requiredCases = {
    {Repo::parakeetV3,
     std::nullopt,
     {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc"}},
    {Repo::parakeetV3,
     "int8-v2",
     {"Preprocessor.mlmodelc", "Encoder_v2.mlmodelc", "Decoder.mlmodelc",
      "JointDecisionv3.mlmodelc"}},
    {Repo::parakeetV3,
     "int4",
     {"Preprocessor.mlmodelc", "EncoderInt4.mlmodelc", "Decoder.mlmodelc",
      "JointDecisionv3.mlmodelc"}},
    {Repo::parakeetV3,
     "INT4",
     {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc"}},
    {Repo::parakeetUltra,
     "int4",
     {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecisionv3.mlmodelc"}},
    {Repo::parakeetV2,
     std::nullopt,
     {"Preprocessor.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc", "JointDecision.mlmodelc"}},
    {Repo::parakeetTdtCtc110m,
     std::nullopt,
     {"Preprocessor.mlmodelc", "Decoder.mlmodelc", "JointDecision.mlmodelc"}},
    {Repo::senseVoiceSmall,
     "int8",
     {"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall_int8.mlmodelc"}},
    {Repo::senseVoiceSmall,
     "fp32",
     {"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall_fp32.mlmodelc"}},
    {Repo::senseVoiceSmall,
     "fp16",
     {"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall.mlmodelc"}},
    {Repo::parakeetUnified,
     "offline-fp16",
     {"parakeet_unified_decoder.mlmodelc", "parakeet_unified_joint_decision_single_step.mlmodelc",
      "vocab.json", "metadata.json", "parakeet_unified_encoder.mlmodelc"}},
    {Repo::parakeetUnified,
     "offline",
     {"parakeet_unified_decoder.mlmodelc", "parakeet_unified_joint_decision_single_step.mlmodelc",
      "vocab.json", "metadata.json", "parakeet_unified_encoder_int8.mlmodelc"}},
    {Repo::parakeetUnified,
     "offline-fp16-x",
     {"parakeet_unified_decoder.mlmodelc", "parakeet_unified_joint_decision_single_step.mlmodelc",
      "vocab.json", "metadata.json", "parakeet_unified_encoder_int8.mlmodelc"}},
    {Repo::parakeetUnified,
     "streaming-fp16",
     {"parakeet_unified_decoder.mlmodelc", "parakeet_unified_joint_decision_single_step.mlmodelc",
      "vocab.json", "metadata.json"}},
    {Repo::diarizer,
     "offline",
     {"Segmentation.mlmodelc", "FBank.mlmodelc", "Embedding.mlmodelc", "PldaRho.mlmodelc",
      "plda-parameters.json"}},
    {Repo::diarizer, "Offline", {"pyannote_segmentation.mlmodelc", "wespeaker_v2.mlmodelc"}},
    {Repo::diarizer, std::nullopt, {"pyannote_segmentation.mlmodelc", "wespeaker_v2.mlmodelc"}},
    {Repo::sortformer, "anything/at all", {"anything/at all"}},
    {Repo::nemotron3Diarization, std::nullopt, {"learnable_sil_emb.bin", "pre_encode_proj_t.bin"}},
    {Repo::nemotron3Diarization, "custom.bin", {"custom.bin"}},
    {Repo::lseendCallHome, "200ms/ls_eend_ch_200ms", {"200ms/ls_eend_ch_200ms.mlmodelc"}},
    {Repo::canary1bV2,
     std::nullopt,
     {"Preprocessor.mlmodelc", "Projection.mlmodelc", "EncoderInt4.mlmodelc",
      "DecoderInt4.mlmodelc", "vocab.json"}},
    {Repo::canary1bV2,
     "fp16",
     {"Preprocessor.mlmodelc", "Projection.mlmodelc", "Encoder.mlmodelc", "Decoder.mlmodelc",
      "vocab.json"}},
    {Repo::canary1bV2,
     "INT8",
     {"Preprocessor.mlmodelc", "Projection.mlmodelc", "EncoderInt4.mlmodelc",
      "DecoderInt4.mlmodelc", "vocab.json"}},
    {Repo::styletts2,
     "t128",
     {"bert_fp16_t128.mlmodelc", "fused_diffusion_sampler_fp16_t128.mlmodelc"}},
    {Repo::supertonic3,
     "dyn-",
     {"TextEncoder.mlmodelc", "DurationPredictor.mlmodelc", "Vocoder.mlmodelc", "tts.json",
      "unicode_indexer.json", "VectorEstimatorVariants/VectorEstimator_.mlmodelc"}},
    {Repo::supertonic3,
     "dyn-q8",
     {"TextEncoder.mlmodelc", "DurationPredictor.mlmodelc", "Vocoder.mlmodelc", "tts.json",
      "unicode_indexer.json", "VectorEstimatorVariants/VectorEstimator_q8.mlmodelc"}},
    {Repo::supertonic3,
     "ane-fp16",
     {"TextEncoder.mlmodelc", "DurationPredictor.mlmodelc", "Vocoder.mlmodelc", "tts.json",
      "unicode_indexer.json", "VectorEstimatorVariants/VectorEstimator_L128_fp16.mlmodelc",
      "VectorEstimatorVariants/VectorEstimator_L256_fp16.mlmodelc",
      "VectorEstimatorVariants/VectorEstimator_L512_fp16.mlmodelc"}},
    {Repo::supertonic3,
     "gpu",
     {"TextEncoder.mlmodelc", "DurationPredictor.mlmodelc", "Vocoder.mlmodelc", "tts.json",
      "unicode_indexer.json", "VectorEstimator.mlmodelc"}},
    {Repo::luxtts,
     "custom",
     {"custom/TextEncoder.mlmodelc", "custom/FmDecoder.mlmodelc", "vocoder/Vocoder282.mlmodelc",
      "vocoder/Vocoder555.mlmodelc", "tokens.txt", "config.json"}},
    {Repo::kokoroAneZh,
     std::nullopt,
     {"KokoroAlbert.mlmodelc", "KokoroPostAlbert.mlmodelc", "KokoroAlignment.mlmodelc",
      "KokoroProsody.mlmodelc", "KokoroNoise_v2.mlmodelc", "KokoroVocoder.mlmodelc",
      "KokoroTail_v2.mlmodelc", "vocab.json", "voices/zf_001.bin", "g2pw/g2pw.mlmodelc"}},
    {Repo::chatterboxNano,
     "extended",
     {"T3Nano-Prefill-T512-M1536-fp16.mlmodelc", "T3Nano-Decode-M1536-fp16-stateful.mlmodelc",
      "FlowMean-N1000-fp16.mlmodelc", "HiFT-T2000-fp16.mlmodelc"}},
    {Repo::chatterboxNano,
     "standard",
     {"T3Nano-Prefill-T512-M1536-fp16.mlmodelc", "T3Nano-Decode-M1536-fp16-stateful.mlmodelc",
      "FlowMean-N500-fp16.mlmodelc", "HiFT-T1000-fp16.mlmodelc"}},
    {Repo::cohereTranscribeCoreml,
     "anything",
     {"cohere_encoder.mlmodelc", "cohere_decoder_cache_external_v2.mlmodelc", "vocab.json"}},
    {Repo::quorrel, std::nullopt, {"quorrel_fp16_options32.mlmodelc"}},
};

TEST(ModelNamesTest, VariantsSelectTheirFileSets) {
    for (const auto& c : requiredCases) {
        SCOPED_TRACE(rawValue(c.repo) + " / " + std::string(c.variant.value_or("<none>")));
        const ModelFileSet expected(c.expected.begin(), c.expected.end());
        EXPECT_EQ(ModelNames::requiredModels(c.repo, c.variant, noEnvironment), expected);
    }
}

TEST(ModelNamesTest, EveryRepositoryNeedsSomeFilesWithoutAVariant) {
    for (Repo repo : allRepos()) {
        EXPECT_FALSE(ModelNames::requiredModels(repo, std::nullopt, noEnvironment).empty())
            << rawValue(repo);
    }
}

TEST(ModelNamesTest, StyleTts2FallsBackToTheBaseSetForUnknownBuckets) {
    const auto base = ModelNames::requiredModels(Repo::styletts2, std::nullopt, noEnvironment);
    EXPECT_EQ(base.size(), 8u);
    EXPECT_EQ(ModelNames::requiredModels(Repo::styletts2, "t512", noEnvironment), base);
    const auto all = ModelNames::requiredModels(Repo::styletts2, "all", noEnvironment);
    EXPECT_EQ(all.size(), 14u);
    EXPECT_TRUE(std::includes(all.begin(), all.end(), base.begin(), base.end()));
    EXPECT_TRUE(ModelNames::StyleTTS2::bucketModels(100).empty());
}

TEST(ModelNamesTest, LseendWithoutVariantNeedsEveryVariantAndStep) {
    const auto files = ModelNames::requiredModels(Repo::lseendAmi, std::nullopt, noEnvironment);
    EXPECT_EQ(files.size(), 20u);
    EXPECT_THAT(files, Contains("300ms/ls_eend_ch_300ms.mlmodelc"));
    EXPECT_THAT(files, Contains("500ms/ls_eend_dih3_500ms.mlmodelc"));
    EXPECT_EQ(ModelNames::LSEEND::modelName(ModelNames::LSEEND::Variant::callhome,
                                            ModelNames::LSEEND::StepSize::step300ms),
              "ls_eend_ch_300ms");
    EXPECT_EQ(ModelNames::LSEEND::modelFile(ModelNames::LSEEND::defaultVariant,
                                            ModelNames::LSEEND::defaultStepSize),
              "100ms/ls_eend_dih3_100ms.mlmodelc");
    EXPECT_EQ(ModelNames::LSEEND::stepSizeFromRawValue(0), std::nullopt);
    EXPECT_EQ(ModelNames::LSEEND::stepSizeFromRawValue(6), std::nullopt);
    EXPECT_EQ(ModelNames::LSEEND::stepSizeFromRawValue(5), ModelNames::LSEEND::StepSize::step500ms);
    EXPECT_EQ(ModelNames::LSEEND::repo(ModelNames::LSEEND::Variant::dihard2), Repo::lseendDihard2);
}

TEST(ModelNamesTest, SortformerFilesLiveInThePrecisionFolder) {
    using namespace ModelNames::Sortformer;
    EXPECT_EQ(modelFile(defaultVariant), "v3/fp16/Sortformer_v2.1.mlmodelc");
    EXPECT_EQ(modelFile(Variant::highContextV2, ModelPrecision::palettized),
              "v3/palettized/SortformerNvidiaHigh_v2.mlmodelc");
    EXPECT_EQ(offlineModelFile(ModelPrecision::palettized),
              "v3/palettized/SortformerOffline_v2.1.mlmodelc");
    EXPECT_EQ(ModelNames::requiredModels(Repo::sortformer, std::nullopt, noEnvironment).size(), 7u);
    EXPECT_THAT(requiredModels(), Contains("v3/fp16/SortformerEfficient_v2.1.mlmodelc"));
    EXPECT_EQ(modelPrecisionFromRawValue("palettized"), ModelPrecision::palettized);
    EXPECT_EQ(modelPrecisionFromRawValue("FP16"), std::nullopt);
}

TEST(ModelNamesTest, LuxTtsVariantComesFromTheEnvironment) {
    struct EnvCase {
        std::optional<std::string> value;
        std::string expectedVariant;
    };
    const EnvCase cases[] = {
        {std::nullopt, "gpu"}, {" ane \n", "ane"}, {"ANE", "ane"},
        {"GPU", "gpu"},        {"neural", "gpu"},  {"", "gpu"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string, std::less<>> variables;
        if (c.value)
            variables.emplace("TAMBERLUNE_LUXTTS_VARIANT", *c.value);
        const auto environment = fixedEnvironment(variables);
        SCOPED_TRACE(c.value.value_or("<unset>"));
        EXPECT_EQ(ModelNames::LuxTts::defaultVariant(environment), c.expectedVariant);
        const auto files = ModelNames::requiredModels(Repo::luxtts, std::nullopt, environment);
        EXPECT_THAT(files, Contains(c.expectedVariant + "/TextEncoder.mlmodelc"));
        EXPECT_EQ(files.size(), 6u);
    }
    // A given variant is taken verbatim, whatever the environment says.
    const auto environment = fixedEnvironment({{"TAMBERLUNE_LUXTTS_VARIANT", "ane"}});
    EXPECT_THAT(ModelNames::requiredModels(Repo::luxtts, "GPU", environment),
                Contains("GPU/FmDecoder.mlmodelc"));
}

TEST(ModelNamesTest, PocketTtsPlacementChoosesTheModels) {
    using ModelNames::PocketTTS::requiredModels;
    EXPECT_THAT(requiredModels(true), Contains("flowlm_stepv2.mlmodelc"));
    EXPECT_THAT(requiredModels(false), Contains("flowlm_step.mlmodelc"));
    EXPECT_EQ(requiredModels(true, PocketTtsModelPlacement::ane),
              requiredModels(false, PocketTtsModelPlacement::ane));
    EXPECT_THAT(requiredModels(true, PocketTtsModelPlacement::ane),
                Not(Contains("flowlm_stepv2.mlmodelc")));
    EXPECT_EQ(
        requiredModels(false, PocketTtsModelPlacement::aneState),
        makeModelFileSet({"pocket_state.mlmodelc", "mimi_decoder.mlmodelc", "constants_bin"}));
    EXPECT_EQ(ModelNames::requiredModels(Repo::pocketTts, std::nullopt, noEnvironment),
              requiredModels(false));
}

TEST(ModelNamesTest, DerivedFileNames) {
    using namespace ModelNames;
    EXPECT_EQ(Supertonic3::vectorEstimatorFile(std::nullopt, std::nullopt),
              "VectorEstimator.mlmodelc");
    EXPECT_EQ(Supertonic3::vectorEstimatorFile(256, std::nullopt),
              "VectorEstimatorVariants/VectorEstimator_L256.mlmodelc");
    EXPECT_EQ(Supertonic3::vectorEstimatorName(std::nullopt, "q4"), "VectorEstimator_q4");
    EXPECT_EQ(ParakeetUnified::streamingEncoderFile(UnifiedEncoderPrecision::int8, "70_13_13"),
              "parakeet_unified_encoder_streaming_70_13_13_int8.mlmodelc");
    EXPECT_EQ(ParakeetUnified::streamingEncoderFile(UnifiedEncoderPrecision::fp16, "70_13_13"),
              "parakeet_unified_encoder_streaming_70_13_13.mlmodelc");
    EXPECT_EQ(Velmora::synthesizerFile(2048), "synthesizer_f2048.mlmodelc");
    EXPECT_EQ(Velmora::requiredModels().size(), 9u);
    EXPECT_EQ(Canary::encoderFile(CanaryPrecision::int8), "EncoderInt8.mlmodelc");
}

}  // namespace
}  // namespace korvane::speech
