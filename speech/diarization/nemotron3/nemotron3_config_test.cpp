#include "speech/diarization/nemotron3/nemotron3_config.h"

#include <gtest/gtest.h>

#include "speech/diarization/nemotron3/nemotron3_error.h"

namespace korvane::speech {
namespace {

TEST(Nemotron3ConfigTest, VariantsAreFoundByTheirExactNames) {
    struct Case {
        const char* name;
        bool found;
        const char* file;
        bool split;
    };
    const Case cases[] = {
        {"fast32", true, "Nemotron3Diarizer_fast32.mlmodelc", false},
        {"c128-split-w8a8", true, "Nemotron3Diarizer_c128_split_w8a8.mlmodelc", true},
        {"fast32-int8", true, "Nemotron3Diarizer_fast32_int8.mlmodelc", false},
        {"c128-split-int8", true, "Nemotron3Diarizer_c128_split_int8.mlmodelc", true},
        {"fast32-int8-int8", true, "Nemotron3Diarizer_fast32_int8_int8.mlmodelc", false},
        {"Fast32", false, "", false},
        {" fast32", false, "", false},
        {"-int8", false, "", false},
        {"fast33-int8", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto config = Nemotron3Config::variant(c.name);
        ASSERT_EQ(config.has_value(), c.found);
        if (!config)
            continue;
        EXPECT_EQ(config->modelFileName, c.file);
        EXPECT_EQ(config->splitGraph, c.split);
        EXPECT_EQ(config->modelSubdirectory(), c.split ? "split" : "monolithic/v2");
        EXPECT_TRUE(config->validate());
    }
}

TEST(Nemotron3ConfigTest, DerivedSizesFollowTheGeometry) {
    const auto fast32 = Nemotron3Config::fast32();
    EXPECT_EQ(fast32.chunkFrames(), 36);
    EXPECT_EQ(fast32.chunkMelFrames(), 288);
    EXPECT_EQ(fast32.sequenceLength(), 340);
    EXPECT_DOUBLE_EQ(fast32.chunkDurationSeconds(), 2.56);
    EXPECT_DOUBLE_EQ(fast32.latencySeconds(), 2.88);
    const auto offline = Nemotron3Config::offline();
    EXPECT_EQ(offline.chunkFrames(), 380);
    EXPECT_EQ(offline.chunkMelFrames(), 3040);
    EXPECT_EQ(offline.sequenceLength(), 684);
    EXPECT_FLOAT_EQ(Nemotron3Config::ultra().frameDurationSeconds(), 0.01f);
    EXPECT_EQ(Nemotron3Config::low().fifoLen, 264);
}

TEST(Nemotron3ConfigTest, RanksPastTheSentinelAndErrorsReadAsTheirPrefixes) {
    auto huge = Nemotron3Config::fast32();
    huge.spkcacheLen = 20000;
    const auto refused = huge.validate();
    ASSERT_FALSE(refused);
    EXPECT_TRUE(Nemotron3Error::matches(refused.error(), Nemotron3Error::Kind::invalidState));
    EXPECT_EQ(Nemotron3Error::modelLoadFailed("x").description(),
              "Failed to load Nemotron 3 diarization model: x");
    EXPECT_EQ(Nemotron3Error::inferenceFailed("y").description(),
              "Nemotron 3 diarization inference failed: y");
}

}  // namespace
}  // namespace korvane::speech
