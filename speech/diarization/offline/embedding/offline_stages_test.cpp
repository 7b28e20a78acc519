// The model stages of the offline pipeline on their own: the PLDA transform's batches and checks,
// the segmentation over the tiny model, the embedding stage's refusal of ragged masks, and model
// outputs that cannot be read as they claim.

#include <gtest/gtest.h>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/diarization/offline/embedding/offline_embedding_extractor.h"
#include "speech/diarization/offline/embedding/plda_transform.h"
#include "speech/diarization/offline/offline_diarization_error.h"
#include "speech/diarization/offline/segmentation/offline_segmentation_processor.h"
#include "speech/diarization/offline/testing/tiny_offline_pipeline_models.h"
#include "speech/diarization/testing/mil_runtime_scope.h"
#include "speech/diarization/testing/two_voice_conversation.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;
namespace fs = std::filesystem;

// Profiling lines go nowhere.
StandardErrorWriter offlineQuietStandardError() {
    return [](std::string_view) -> Result<void> { return {}; };
}

class OfflineStagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new platform::testing::TempFolder;
        testing::writeTinyOfflinePipelineModels(folder_->path());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    std::shared_ptr<const ml::Model> model(const std::string& name) {
        auto loaded = ml::Model::load(folder_->path() / name, ml::ModelConfiguration{});
        EXPECT_TRUE(loaded) << loaded.error().message;
        return std::move(loaded).value();
    }
    // A scripted model whose output `name` holds `values` floats (or 16-bit ones).
    std::shared_ptr<const ml::Model> scripted(const std::string& program, const std::string& name,
                                              std::int64_t values, ml::MultiArrayDataType type) {
        ml::registerTestModelForTest(
            program, ml::ModelDescription{},
            [name, values, type](const ml::FeatureProvider&, ml::ModelState::Buffers&)
                -> Result<ml::DictionaryFeatureProvider::Features> {
                auto array = ml::MultiArray::create({values}, type).value();
                return ml::DictionaryFeatureProvider::Features{{name, ml::FeatureValue::fromMultiArray(array)}};
            });
        programs_.push_back(program);
        const fs::path folder = folder_->path() / (program + ".mlmodelc");
        platform::testing::writeCompiledModelFolder(folder, platform::testing::metadataFor(program));
        return model(program + ".mlmodelc");
    }
    void TearDown() override {
        for (const auto& program : programs_)
            ml::unregisterTestModelForTest(program);
    }

    static platform::testing::TempFolder* folder_;
    testing::MilRuntimeScope runtime_;
    std::vector<std::string> programs_;
};

platform::testing::TempFolder* OfflineStagesTest::folder_ = nullptr;

TEST_F(OfflineStagesTest, PldaProjectsInBatchesOfAtMost32AndChecksLengths) {
    const PLDATransform plda(model("PldaRho.mlmodelc"), std::vector<double>(128, 1.0));
    EXPECT_TRUE(plda.transform(std::vector<std::vector<float>>{})->empty());
    std::vector<std::vector<float>> embeddings(33, std::vector<float>(256, 0.0f));
    for (std::size_t i = 0; i < embeddings.size(); ++i)
        embeddings[i][0] = static_cast<float>(i);
    auto rho = plda.transform(embeddings);
    ASSERT_TRUE(rho) << rho.error().message;
    ASSERT_EQ(rho->size(), 33u);
    EXPECT_EQ((*rho)[32].size(), 128u);
    EXPECT_DOUBLE_EQ((*rho)[32][0], 8.0 * 32);

    embeddings[5].resize(255);
    auto refused = plda.transform(embeddings);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "Invalid configuration: Expected 256-dim embeddings, got 255");
    const std::vector<double> zeros(128, 0.0), ones(128, 1.0), short127(127, 1.0);
    EXPECT_EQ(plda.cosineSimilarity(zeros, ones), 0.0);
    EXPECT_EQ(plda.cosineSimilarity(short127, short127), 0.0);
}

TEST_F(OfflineStagesTest, OutputsOfTooFewValuesOrAnotherTypeAreRefused) {
    const PLDATransform shortRho(scripted("offline_short_rho", "rho", 100, ml::MultiArrayDataType::Float32),
                                 std::vector<double>(128, 1.0));
    auto rho = shortRho.transform(std::vector<std::vector<float>>(2, std::vector<float>(256, 0.0f)));
    ASSERT_FALSE(rho);
    EXPECT_EQ(rho.error().message, "Processing failed: PldaRho rho output holds 100 values where 256 are needed");

    const auto halfSegments = scripted("offline_half_segments", "segments", 100 * 7, ml::MultiArrayDataType::Float16);
    const ArrayAudioSampleSource audio(std::vector<float>(16000 * 12, 0.0f));
    auto segmented = OfflineSegmentationProcessor(offlineQuietStandardError())
                         .process(audio, *halfSegments, OfflineDiarizerConfig::defaults());
    ASSERT_FALSE(segmented);
    EXPECT_TRUE(OfflineDiarizationError::matches(segmented.error(), OfflineDiarizationError::Kind::processingFailed));
}

TEST_F(OfflineStagesTest, SegmentationPutsEachVoiceInItsOwnLocalSlot) {
    const auto& conversation = testing::twoVoiceConversation();
    const ArrayAudioSampleSource audio(conversation.samples);
    std::vector<std::int64_t> handed;
    auto output = OfflineSegmentationProcessor(offlineQuietStandardError())
                      .process(audio, *model("Segmentation.mlmodelc"), OfflineDiarizerConfig::defaults(),
                               [&](const SegmentationChunk& chunk) {
                                   handed.push_back(chunk.chunkIndex);
                                   return false;
                               });
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(output->numFrames, 100);
    EXPECT_EQ(output->numSpeakers, 3);
    EXPECT_DOUBLE_EQ(output->frameDuration, 0.1);
    ASSERT_EQ(static_cast<std::int64_t>(handed.size()), output->numChunks);
    // In the first window, the middle of the first turn (voice A) is slot 0 and of the second
    // (voice B) slot 1.
    const auto frameAt = [&](double seconds) {
        return output->speakerWeights[0][static_cast<std::size_t>(seconds / 0.1)];
    };
    const auto& turns = conversation.turns;
    EXPECT_EQ(frameAt((turns[0].start + turns[0].end) / 2), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(frameAt((turns[1].start + turns[1].end) / 2), (std::vector<float>{0, 1, 0}));
}

TEST_F(OfflineStagesTest, AChunkOfRaggedMaskRowsIsRefused) {
    auto extractor = OfflineEmbeddingExtractor::make(model("FBank.mlmodelc"), model("Embedding.mlmodelc"),
                                                     PLDATransform(model("PldaRho.mlmodelc"), std::vector<double>(128, 1.0)),
                                                     OfflineDiarizerConfig::defaults(), offlineQuietStandardError());
    ASSERT_TRUE(extractor) << extractor.error().message;
    SegmentationOutput segmentation;
    segmentation.numChunks = 1;
    segmentation.numFrames = 3;
    segmentation.numSpeakers = 2;
    segmentation.chunkOffsets = {0};
    segmentation.frameDuration = 0.1;
    segmentation.logProbs = {{{0}, {0}, {0}}};
    segmentation.speakerWeights = {{{1, 0}, {1}, {1, 0}}};
    auto embeddings = extractor->extractEmbeddings(std::vector<float>(160000, 0.0f), segmentation);
    ASSERT_FALSE(embeddings);
    EXPECT_EQ(embeddings.error().message,
              "Processing failed: Chunk 0 has speakerWeights rows of unequal length (frame 1 has 1 values, frame 0 has 2)");
}

TEST_F(OfflineStagesTest, AMaskThatBarelyChangedReusesTheSpeakersEmbedding) {
    // Two chunks over different audio (3 s of voice A, then of voice B) with the same mask for
    // slot 0: with reuse the second embedding is the first one's, without it the audio decides.
    const auto& conversation = testing::twoVoiceConversation();
    const auto& turns = conversation.turns;
    std::vector<float> audio(conversation.samples.begin() + static_cast<std::ptrdiff_t>(turns[0].start * 16000),
                             conversation.samples.begin() + static_cast<std::ptrdiff_t>(turns[0].start * 16000) + 48000);
    audio.insert(audio.end(), conversation.samples.begin() + static_cast<std::ptrdiff_t>(turns[1].start * 16000),
                 conversation.samples.begin() + static_cast<std::ptrdiff_t>(turns[1].start * 16000) + 48000);
    audio.resize(16000 * 14, 0.0f);
    SegmentationOutput segmentation;
    segmentation.numChunks = 2;
    segmentation.numFrames = 100;
    segmentation.numSpeakers = 1;
    segmentation.chunkOffsets = {0, 3};
    segmentation.frameDuration = 0.1;
    std::vector<std::vector<float>> mask(100, {0.0f});
    for (std::size_t f = 0; f < 30; ++f)
        mask[f] = {1.0f};
    segmentation.speakerWeights = {mask, mask};
    segmentation.logProbs = {std::vector<std::vector<float>>(100, {0.0f}), std::vector<std::vector<float>>(100, {0.0f})};
    const auto embeddingsWith = [&](OfflineDiarizerConfig::EmbeddingSkipStrategy strategy) {
        auto config = OfflineDiarizerConfig::defaults();
        config.embedding.skipStrategy = strategy;
        config.embedding.minSegmentDurationSeconds = 0.5;
        auto extractor = OfflineEmbeddingExtractor::make(
            model("FBank.mlmodelc"), model("Embedding.mlmodelc"),
            PLDATransform(model("PldaRho.mlmodelc"), std::vector<double>(128, 1.0)), config, offlineQuietStandardError());
        EXPECT_TRUE(extractor);
        auto embeddings = extractor->extractEmbeddings(audio, segmentation);
        EXPECT_TRUE(embeddings) << embeddings.error().message;
        return std::move(embeddings).value();
    };
    const auto fresh = embeddingsWith(OfflineDiarizerConfig::EmbeddingSkipStrategy::none());
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_GT(fresh[0].embedding256[0], 0.5f);
    EXPECT_LT(fresh[1].embedding256[0], 0.5f);
    const auto reused = embeddingsWith(OfflineDiarizerConfig::EmbeddingSkipStrategy::maskSimilarity(0.95f));
    ASSERT_EQ(reused.size(), 2u);
    EXPECT_EQ(reused[1].embedding256, reused[0].embedding256);
    EXPECT_EQ(reused[1].chunkIndex, 1);
    EXPECT_DOUBLE_EQ(reused[1].startTime, 3.0);
}

}  // namespace
}  // namespace korvane::speech
