// Choosing an option: the byte encoding, input errors found before the model runs, the checks on
// the model's scores and the softmax, read through float32 arrays of any strides.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/asr/quorrel/quorrel_manager.h"
#include "speech/asr/quorrel/testing/tiny_quorrel_model.h"

namespace korvane::speech {
namespace {

namespace ml = platform::ml;

std::vector<std::int32_t> quorrelIdsOf(std::string_view text, std::size_t length) {
    std::vector<std::int32_t> ids(length, 0);
    for (std::size_t i = 0; i < text.size() && i < length; ++i)
        ids[i] = static_cast<unsigned char>(text[i]) + 1;
    return ids;
}

class QuorrelClassificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyQuorrelProgram();
        testing::setTinyQuorrelOutputs({});
        testing::writeTinyQuorrelFolder(folder_.path() / "Quorrel.mlmodelc");
        auto loaded = QuorrelManager::load((folder_.path() / "Quorrel.mlmodelc").string(),
                                           ml::ComputeUnits::cpuOnly);
        ASSERT_TRUE(loaded) << loaded.error().message;
        manager_ = *loaded;
        testing::clearTinyQuorrelCalls();
    }
    void TearDown() override {
        testing::setTinyQuorrelOutputs({});
        ml::unregisterTestModelForTest(testing::kTinyQuorrelProgram);
    }

    // Makes the model answer these scores (padded with zeros to 32 slots).
    void answer(std::vector<float> logits, std::vector<float> probabilities) {
        testing::setTinyQuorrelOutputs([=](const testing::TinyQuorrelInputs&) {
            return ml::DictionaryFeatureProvider::Features{
                {"logits", ml::FeatureValue::fromMultiArray(testing::tinyQuorrelScores(logits))},
                {"probabilities",
                 ml::FeatureValue::fromMultiArray(testing::tinyQuorrelScores(probabilities))}};
        });
    }

    platform::testing::TempFolder folder_;
    std::shared_ptr<QuorrelManager> manager_;
};

TEST_F(QuorrelClassificationTest, TextsBecomeByteIds) {
    auto encoded = QuorrelManager::encode("abc", {"yes", "no"});
    ASSERT_TRUE(encoded) << encoded.error().message;
    EXPECT_EQ(encoded->contextIds, quorrelIdsOf("abc", 224));
    EXPECT_EQ(encoded->contextIds[0], 98);
    std::vector<std::int32_t> options(32 * 96, 0);
    options[0] = 122;
    options[1] = 102;
    options[2] = 116;
    options[96] = 111;
    options[97] = 112;
    EXPECT_EQ(encoded->optionIds, options);
    std::vector<std::int32_t> mask(32, 0);
    mask[0] = mask[1] = 1;
    EXPECT_EQ(encoded->optionMask, mask);
    EXPECT_FALSE(encoded->contextWasTruncated);
    EXPECT_TRUE(encoded->truncatedOptionIndices.empty());
}

TEST_F(QuorrelClassificationTest, LongTextsAreCutAtTheirByteLimits) {
    struct Case {
        std::string context;
        std::vector<std::string> options;
        bool contextTruncated;
        std::vector<std::int64_t> truncatedOptions;
    };
    const std::string twoByte = "\xC3\xA9";  // é
    const Case cases[] = {
        {std::string(224, 'x'), {"a", "b"}, false, {}},
        {std::string(225, 'x'), {"a", "b"}, true, {}},
        // The 224th byte is the lead byte of a two-byte character: the model sees it alone.
        {std::string(223, 'x') + twoByte, {"a", std::string(96, 'o')}, true, {}},
        {"c", {std::string(97, 'o'), "b", std::string(200, 'p')}, false, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context.size());
        auto encoded = QuorrelManager::encode(c.context, c.options);
        ASSERT_TRUE(encoded) << encoded.error().message;
        EXPECT_EQ(encoded->contextWasTruncated, c.contextTruncated);
        EXPECT_EQ(encoded->truncatedOptionIndices, c.truncatedOptions);
        EXPECT_EQ(encoded->contextIds, quorrelIdsOf(c.context, 224));
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            const std::vector<std::int32_t> slot(encoded->optionIds.begin() + i * 96,
                                                 encoded->optionIds.begin() + (i + 1) * 96);
            EXPECT_EQ(slot, quorrelIdsOf(c.options[i], 96)) << i;
        }
    }
    auto cut = QuorrelManager::encode(std::string(223, 'x') + twoByte, {"a", "b"});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->contextIds[223], 0xC3 + 1);

    // A cut option still classifies.
    auto result = manager_->classify("ooo", {std::string(97, 'o'), "b"});
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->truncatedOptionIndices, std::vector<std::int64_t>{0});
    EXPECT_EQ(result->selectedIndex, 0);
}

TEST_F(QuorrelClassificationTest, BadInputFailsBeforeTheModelRuns) {
    struct Case {
        std::string context;
        std::vector<std::string> options;
        QuorrelError error;
        std::string description;
    };
    const Case cases[] = {
        {"ctx",
         {},
         QuorrelError::invalidOptionCount(0),
         "QUORREL requires 2\u201332 options; received 0."},
        {"ctx",
         {"one"},
         QuorrelError::invalidOptionCount(1),
         "QUORREL requires 2\u201332 options; received 1."},
        {"ctx", std::vector<std::string>(33, "o"), QuorrelError::invalidOptionCount(33),
         "QUORREL requires 2\u201332 options; received 33."},
        {"ctx", {"a", ""}, QuorrelError::emptyOption(1), "QUORREL option 1 is empty."},
        {"ctx", {"a", "", ""}, QuorrelError::emptyOption(1), "QUORREL option 1 is empty."},
        {"", {"one"}, QuorrelError::emptyContext(), "QUORREL requires a nonempty context."},
        {"", {"a", ""}, QuorrelError::emptyContext(), "QUORREL requires a nonempty context."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        auto result = manager_->classify(c.context, c.options);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.error.toError());
        EXPECT_EQ(result.error().message, c.description);
        EXPECT_EQ(c.error.description(), c.description);
    }
    // Spaces are a context; 32 options are allowed.
    EXPECT_TRUE(manager_->classify("   ", std::vector<std::string>(32, "o")));
    EXPECT_EQ(testing::tinyQuorrelCalls().size(), 1u);

    CancellationSource cancel;
    cancel.cancel();
    auto cancelled = manager_->classify("ctx", {"a", "b"}, cancel.token());
    ASSERT_FALSE(cancelled);
    EXPECT_EQ(cancelled.error().code, "cancelled");
    EXPECT_EQ(testing::tinyQuorrelCalls().size(), 1u);
}

TEST_F(QuorrelClassificationTest, TheBestFittingOptionIsChosenWithItsScores) {
    const std::vector<std::string> options{"no", "yes", "yesterday", "maybe"};
    auto result = manager_->classify("yes please", options);
    ASSERT_TRUE(result) << result.error().message;
    // The rule scores how much of each option the context starts with: 0, 3, 3, 0; the tie
    // between "yes" and "yesterday" goes to the lower index.
    EXPECT_EQ(result->selectedIndex, 1);
    EXPECT_EQ(result->selectedOption, "yes");
    EXPECT_EQ(result->logits, (std::vector<float>{0, 3, 3, 0}));
    const double sum = 2 + 2 * std::exp(3.0);
    const std::vector<double> expected{1 / sum, std::exp(3.0) / sum, std::exp(3.0) / sum, 1 / sum};
    ASSERT_EQ(result->probabilities.size(), 4u);
    ASSERT_EQ(result->rawProbabilities.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(result->probabilities[i], expected[i], 1e-6) << i;
        EXPECT_NEAR(result->rawProbabilities[i], expected[i], 1e-6) << i;
    }
    EXPECT_FALSE(result->contextWasTruncated);

    // The model saw exactly the encoded input.
    const auto calls = testing::tinyQuorrelCalls();
    ASSERT_EQ(calls.size(), 1u);
    auto encoded = QuorrelManager::encode("yes please", options);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(calls[0].contextIds, encoded->contextIds);
    EXPECT_EQ(calls[0].optionIds, encoded->optionIds);
    EXPECT_EQ(calls[0].optionMask, encoded->optionMask);

    // The probabilities are the softmax of the logits, not the model's own.
    answer({1, 2, 0.5f}, {0.2f, 0.3f, 0.5f});
    auto own = manager_->classify("ctx", {"a", "b", "c"});
    ASSERT_TRUE(own) << own.error().message;
    EXPECT_EQ(own->selectedIndex, 1);
    EXPECT_EQ(own->rawProbabilities, (std::vector<float>{0.2f, 0.3f, 0.5f}));
    const double total = std::exp(1.0) + std::exp(2.0) + std::exp(0.5);
    EXPECT_NEAR(own->probabilities[1], std::exp(2.0) / total, 1e-6);
}

TEST_F(QuorrelClassificationTest, ScoresTheModelCannotHaveMeantFail) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> padded{0.5f, 0.25f, 0.249f, 0, 0, 0.001f};
    struct Case {
        const char* name;
        std::vector<float> logits;
        std::vector<float> probabilities;
        const char* failure;
    };
    const Case cases[] = {
        {"padded mass", {1, 2, 3}, padded, "Padded options received probability mass"},
        {"nan logit", {1, nan, 3}, {0.2f, 0.3f, 0.5f}, "Model outputs contain a nonfinite value"},
        {"infinite padded logit",
         {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -inf},
         {0.2f, 0.3f, 0.5f},
         "Model outputs contain a nonfinite value"},
        {"nan probability",
         {1, 2, 3},
         {0.2f, nan, 0.5f},
         "Model outputs contain a nonfinite value"},
        {"negative probability",
         {1, 2, 3},
         {-0.1f, 0.6f, 0.5f},
         "Probabilities must be between zero and one"},
        {"probability above one",
         {1, 2, 3},
         {1.5f, 0, 0},
         "Probabilities must be between zero and one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.logits, c.probabilities);
        auto result = manager_->classify("ctx", {"a", "b", "c"});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), QuorrelError::invalidOutput(c.failure).toError());
    }
    const std::vector<float> slots(32, 0.0f);
    const std::vector<float> short31(31, 0.0f);
    struct SizeCase {
        std::vector<float> logits;
        std::vector<float> probabilities;
        std::int64_t options;
    };
    const SizeCase sizes[] = {
        {slots, slots, 1}, {slots, slots, 33}, {short31, slots, 2}, {slots, short31, 2}};
    for (const SizeCase& c : sizes) {
        auto selection = QuorrelManager::selectOption(c.logits, c.probabilities, c.options);
        ASSERT_FALSE(selection);
        EXPECT_EQ(selection.error(),
                  QuorrelError::invalidOutput("Unexpected output size").toError());
    }
}

TEST_F(QuorrelClassificationTest, OutputsAreReadByTheirTypeShapeAndStrides) {
    auto halfLogits = ml::MultiArray::create({1, 32}, ml::MultiArrayDataType::Float16);
    auto shortLogits = ml::MultiArray::create({1, 16}, ml::MultiArrayDataType::Float32);
    struct Case {
        const char* name;
        ml::DictionaryFeatureProvider::Features logits;
        const char* failure;
    };
    const Case cases[] = {
        {"float16",
         {{"logits", ml::FeatureValue::fromMultiArray(*halfLogits)}},
         "logits must be float32 [1, 32]"},
        {"sixteen slots",
         {{"logits", ml::FeatureValue::fromMultiArray(*shortLogits)}},
         "logits must be float32 [1, 32]"},
        {"not an array",
         {{"logits", ml::FeatureValue::fromDouble(1)}},
         "logits must be float32 [1, 32]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::setTinyQuorrelOutputs([&](const testing::TinyQuorrelInputs& inputs) {
            auto outputs = testing::tinyQuorrelRuleOutputs(inputs);
            outputs.erase("logits");
            for (const auto& [name, value] : c.logits)
                outputs.insert_or_assign(name, value);
            return outputs;
        });
        auto result = manager_->classify("ctx", {"a", "b"});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), QuorrelError::invalidOutput(c.failure).toError());
    }
    // Probabilities are read after the logits and named in their own failure.
    testing::setTinyQuorrelOutputs([&](const testing::TinyQuorrelInputs& inputs) {
        auto outputs = testing::tinyQuorrelRuleOutputs(inputs);
        outputs.insert_or_assign("probabilities", ml::FeatureValue::fromMultiArray(*halfLogits));
        return outputs;
    });
    auto halfProbabilities = manager_->classify("ctx", {"a", "b"});
    ASSERT_FALSE(halfProbabilities);
    EXPECT_EQ(halfProbabilities.error(),
              QuorrelError::invalidOutput("probabilities must be float32 [1, 32]").toError());
    // A declared output the model does not give is the model layer's failure, passed on.
    testing::setTinyQuorrelOutputs([](const testing::TinyQuorrelInputs& inputs) {
        auto outputs = testing::tinyQuorrelRuleOutputs(inputs);
        outputs.erase("logits");
        return outputs;
    });
    auto missing = manager_->classify("ctx", {"a", "b"});
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().code.starts_with("ml.model.")) << missing.error().code;

    // Outputs with padded strides are read element by element, not as a dense block.
    testing::setTinyQuorrelOutputs([](const testing::TinyQuorrelInputs&) {
        return ml::DictionaryFeatureProvider::Features{
            {"logits", ml::FeatureValue::fromMultiArray(testing::tinyQuorrelScores({0, 4, 1}, 3))},
            {"probabilities",
             ml::FeatureValue::fromMultiArray(testing::tinyQuorrelScores({0.1f, 0.6f, 0.3f}, 2))}};
    });
    auto strided = manager_->classify("ctx", {"a", "b", "c"});
    ASSERT_TRUE(strided) << strided.error().message;
    EXPECT_EQ(strided->selectedIndex, 1);
    EXPECT_EQ(strided->logits, (std::vector<float>{0, 4, 1}));
    EXPECT_EQ(strided->rawProbabilities, (std::vector<float>{0.1f, 0.6f, 0.3f}));
}

TEST_F(QuorrelClassificationTest, CallsFromManyThreadsEachGetTheirOwnAnswer) {
    const std::vector<std::string> options{"alpha", "beta", "gamma"};
    std::vector<std::thread> threads;
    std::vector<std::int64_t> chosen(12, -1);
    for (std::size_t t = 0; t < chosen.size(); ++t) {
        threads.emplace_back([&, t] {
            auto result = manager_->classify(options[t % 3] + " first", options);
            chosen[t] = result ? result->selectedIndex : -2;
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < chosen.size(); ++t)
        EXPECT_EQ(chosen[t], static_cast<std::int64_t>(t % 3)) << t;
}

}  // namespace
}  // namespace korvane::speech
