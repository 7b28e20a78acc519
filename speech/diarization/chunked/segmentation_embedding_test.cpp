// The segmentation and embedding stages over scripted models: what the models are given (padding,
// repetition, masks) and how their outputs are read.

#include <gtest/gtest.h>

#include <mutex>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/diarization/chunked/embedding_extractor.h"
#include "speech/diarization/chunked/segmentation_processor.h"
#include "speech/diarization/diarizer_error.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;

ml::FeatureDescription scriptedTensor(const char* name, std::vector<std::int64_t> shape) {
    ml::FeatureDescription feature;
    feature.name = name;
    feature.dataType = ml::MultiArrayDataType::Float32;
    feature.shape = std::move(shape);
    return feature;
}

std::vector<float> rowOf(const ml::MultiArray& array, std::int64_t row, std::int64_t length) {
    std::vector<float> values(static_cast<std::size_t>(length));
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t index[] = {row, i};
        values[static_cast<std::size_t>(i)] = static_cast<float>(array.value(index).value());
    }
    return values;
}

// What the scripted programs last saw.
struct Seen {
    std::mutex mutex;
    std::vector<float> audio;
    std::vector<float> waveformRow;
    std::vector<float> maskRow;
    int embeddingCalls = 0;
};
Seen seen;

constexpr std::int64_t kScriptedFrames = 589;

class SegmentationEmbeddingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ml::ModelDescription segmentation;
        segmentation.inputs = {scriptedTensor("audio", {1, 1, 160000})};
        segmentation.outputs = {scriptedTensor("segments", {1, 4, 7})};
        ml::registerTestModelForTest(
            "chunked_scripted_segmentation", segmentation,
            [](const ml::FeatureProvider& input, ml::ModelState::Buffers&)
                -> Result<ml::DictionaryFeatureProvider::Features> {
                const auto& audio = *input.featureValue("audio")->multiArrayValue();
                {
                    std::lock_guard guard(seen.mutex);
                    seen.audio.assign(audio.dataAs<float>(), audio.dataAs<float>() + audio.count());
                }
                // Frame 0: silence; 1: speaker 0; 2: a tie of classes 2 and 4; 3: speakers 0, 2.
                const float scores[4][7] = {{9, 0, 0, 0, 0, 0, 0},
                                            {0, 9, 0, 0, 0, 0, 0},
                                            {0, 0, 5, 0, 5, 0, 0},
                                            {0, 0, 0, 0, 0, 9, 0}};
                auto out = ml::MultiArray::create({1, 4, 7}, ml::MultiArrayDataType::Float32).value();
                std::copy(&scores[0][0], &scores[0][0] + 28, out->dataAs<float>());
                return ml::DictionaryFeatureProvider::Features{
                    {"segments", ml::FeatureValue::fromMultiArray(out)}};
            });
        ml::ModelDescription silent = segmentation;
        silent.outputs = {scriptedTensor("other", {1})};
        ml::registerTestModelForTest(
            "chunked_scripted_silent", silent,
            [](const ml::FeatureProvider&, ml::ModelState::Buffers&)
                -> Result<ml::DictionaryFeatureProvider::Features> {
                auto out = ml::MultiArray::create({1}, ml::MultiArrayDataType::Float32).value();
                return ml::DictionaryFeatureProvider::Features{
                    {"other", ml::FeatureValue::fromMultiArray(out)}};
            });

        ml::ModelDescription embedding;
        embedding.inputs = {scriptedTensor("waveform", {3, 160000}),
                            scriptedTensor("mask", {3, kScriptedFrames})};
        embedding.outputs = {scriptedTensor("embedding", {3, 256})};
        ml::registerTestModelForTest(
            "chunked_scripted_embedding", embedding,
            [](const ml::FeatureProvider& input, ml::ModelState::Buffers&)
                -> Result<ml::DictionaryFeatureProvider::Features> {
                const auto& waveform = *input.featureValue("waveform")->multiArrayValue();
                const auto& mask = *input.featureValue("mask")->multiArrayValue();
                float maskSum = 0;
                std::lock_guard guard(seen.mutex);
                {
                    seen.waveformRow = rowOf(waveform, 0, 160000);
                    seen.maskRow = rowOf(mask, 0, kScriptedFrames);
                    ++seen.embeddingCalls;
                    for (const float v : seen.maskRow)
                        maskSum += v;
                    if (rowOf(mask, 1, kScriptedFrames) != std::vector<float>(kScriptedFrames, 0))
                        return fail("test", "mask row 1 is not zero");
                }
                // A mask that starts with exactly 1 makes the model fail.
                if (seen.maskRow.front() == 1.0f)
                    return fail("test", "the embedding model failed");
                auto out = ml::MultiArray::create({3, 256}, ml::MultiArrayDataType::Float32).value();
                out->dataAs<float>()[0] = maskSum;
                out->dataAs<float>()[256] = 99;  // row 1 is not part of the embedding
                return ml::DictionaryFeatureProvider::Features{
                    {"embedding", ml::FeatureValue::fromMultiArray(out)}};
            });
        for (const char* program : {"chunked_scripted_segmentation", "chunked_scripted_silent",
                                    "chunked_scripted_embedding"}) {
            platform::testing::writeCompiledModelFolder(
                folder_.path() / (std::string(program) + ".mlmodelc"),
                platform::testing::metadataFor(program));
        }
        std::lock_guard guard(seen.mutex);
        seen.embeddingCalls = 0;
    }
    void TearDown() override {
        for (const char* program : {"chunked_scripted_segmentation", "chunked_scripted_silent",
                                    "chunked_scripted_embedding"})
            ml::unregisterTestModelForTest(program);
    }
    std::shared_ptr<ml::Model> model(const char* program) {
        return ml::Model::load(folder_.path() / (std::string(program) + ".mlmodelc")).value();
    }

    platform::testing::TempFolder folder_;
};

TEST_F(SegmentationEmbeddingTest, AShortChunkIsZeroPaddedAndClassesBecomeLocalSpeakers) {
    SegmentationProcessor processor;
    const std::vector<float> audio(100000, 0.25f);
    auto segments = processor.getSegments(audio, *model("chunked_scripted_segmentation"), 160000);
    ASSERT_TRUE(segments) << segments.error().message;
    {
        std::lock_guard guard(seen.mutex);
        ASSERT_EQ(seen.audio.size(), 160000u);
        EXPECT_EQ(seen.audio[99999], 0.25f);
        EXPECT_EQ(seen.audio[100000], 0.0f);
        EXPECT_EQ(seen.audio[159999], 0.0f);
    }
    ASSERT_EQ(segments->size(), 1u);
    const std::vector<std::array<float, 3>> expected = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 1}};
    EXPECT_EQ(segments->front(), expected);

    auto missing = processor.getSegments(audio, *model("chunked_scripted_silent"), 160000);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              DiarizerError::processingFailed("Missing segments output from segmentation model")
                  .toError());
}

TEST_F(SegmentationEmbeddingTest, ShortAudioAndItsMasksRepeatInStep) {
    EmbeddingExtractor extractor(model("chunked_scripted_embedding"));
    std::vector<float> audio(32000);
    for (std::size_t i = 0; i < audio.size(); ++i)
        audio[i] = static_cast<float>(i % 1000) / 1000.0f;
    std::vector<float> mask(kScriptedFrames, 0.0f);
    for (std::size_t f = 0; f < mask.size(); ++f)
        mask[f] = f < 118 ? static_cast<float>(f % 7) / 7.0f + 0.5f : 9.0f;
    auto embeddings = extractor.getEmbeddings(audio, {mask}, 10);
    ASSERT_TRUE(embeddings) << embeddings.error().message;
    std::lock_guard guard(seen.mutex);
    for (std::size_t i = 0; i < 160000; i += 997)
        ASSERT_EQ(seen.waveformRow[i], audio[i % 32000]) << i;
    // (589 x 32000 + 80000) / 160000 = 118 frames of the mask span the real audio.
    for (std::size_t f = 0; f < kScriptedFrames; ++f)
        ASSERT_EQ(seen.maskRow[f], mask[f % 118]) << f;
    ASSERT_EQ(embeddings->size(), 1u);
    ASSERT_EQ(embeddings->front().size(), 256u);
    float repeatedSum = 0;
    for (const float v : seen.maskRow)
        repeatedSum += v;
    EXPECT_FLOAT_EQ(embeddings->front()[0], repeatedSum);
    EXPECT_EQ(embeddings->front()[255], 0.0f);
}

TEST_F(SegmentationEmbeddingTest, QuietMasksSkipTheModelAndAFailureDiscardsTheCall) {
    EmbeddingExtractor extractor(model("chunked_scripted_embedding"));
    const std::vector<float> audio(160000, 0.1f);
    std::vector<float> quiet(kScriptedFrames, 0.0f);
    quiet[0] = 9.9f;
    std::vector<float> justEnough(kScriptedFrames, 0.0f);
    justEnough[0] = 10.0f;
    auto embeddings = extractor.getEmbeddings(audio, {quiet, justEnough}, 10);
    ASSERT_TRUE(embeddings);
    EXPECT_EQ((*embeddings)[0], std::vector<float>(256, 0.0f));
    EXPECT_EQ((*embeddings)[1][0], 10.0f);
    {
        std::lock_guard guard(seen.mutex);
        EXPECT_EQ(seen.embeddingCalls, 1);
    }
    const std::vector<float> loud(kScriptedFrames, 1.0f);
    auto failed = extractor.getEmbeddings(audio, {justEnough, loud}, 10);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "the embedding model failed");
    EXPECT_TRUE(extractor.getEmbeddings(audio, {}, 10)->empty());
}

}  // namespace
}  // namespace korvane::speech
