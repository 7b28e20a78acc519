#include "speech/asr/decode/tdt_config.h"

#include <gtest/gtest.h>

#include "speech/asr/asr_config.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech {
namespace {

TEST(TdtConfigTest, DurationBinValueLooksUpTheBinsAndRefusesOtherIndices) {
    const TdtConfig config;
    struct Case {
        std::int64_t index;
        std::optional<int> value;
    };
    const Case cases[] = {{0, 0}, {4, 4}, {5, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) {
        auto value = config.durationBinValue(c.index);
        if (c.value) {
            ASSERT_TRUE(value.ok()) << c.index;
            EXPECT_EQ(*value, *c.value);
        } else {
            ASSERT_FALSE(value.ok()) << c.index;
            EXPECT_TRUE(ASRError::matches(value.error(), ASRError::Kind::processingFailed));
            EXPECT_EQ(value.error().message,
                      "ASR processing failed: Duration bin index out of "
                      "range: " +
                          std::to_string(c.index));
        }
    }
}

TEST(TdtConfigTest, WithV2BlankIdSwitchesBlankAndSeamRepairOnce) {
    TdtConfig v2Decoder;
    v2Decoder.blankId = 1024;
    const ASRConfig alreadyV2(16000, v2Decoder, 1024, 4, true, 480000, std::nullopt, false, false,
                              3.0);
    EXPECT_EQ(alreadyV2.withV2BlankId(), alreadyV2) << "a 1024 blank id is left alone";

    const ASRConfig noRepair(16000, TdtConfig{}, 640, 2, false, 480000, false, true, false, 4.0);
    const ASRConfig adapted = noRepair.withV2BlankId();
    EXPECT_EQ(adapted.tdtConfig().blankId, 1024);
    TdtConfig expectedDecoder;
    expectedDecoder.blankId = 1024;
    EXPECT_EQ(adapted.tdtConfig(), expectedDecoder) << "the other decoder settings are kept";
    EXPECT_TRUE(adapted.seamGapRepair());
    EXPECT_DOUBLE_EQ(adapted.seamGapRepairMinGapSeconds(), 1.5);
    EXPECT_EQ(adapted.parallelChunkConcurrency(), 2);
    EXPECT_EQ(adapted.encoderHiddenSize(), 640);
    EXPECT_FALSE(adapted.streamingEnabled());
    EXPECT_EQ(adapted.melChunkContextOverride(), std::optional<bool>(false));
    EXPECT_TRUE(adapted.dualDecodeArbitration());
}

}  // namespace
}  // namespace korvane::speech
