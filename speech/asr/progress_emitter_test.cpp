#include "speech/asr/progress_emitter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace korvane::speech {
namespace {

std::vector<double> drain(FractionStream& stream) {
    std::vector<double> values;
    while (auto value = stream.tryNext())
        values.push_back(*value);
    return values;
}

TEST(ProgressEmitterTest, StreamStartsAtZeroClampsReportsAndEndsAtOne) {
    ProgressEmitter emitter;
    auto stream = emitter.makeStream();
    EXPECT_EQ(emitter.makeStream(), stream);  // the same stream, 0.0 only once
    emitter.report(-0.5);
    emitter.report(0.4);
    emitter.report(1.7);
    emitter.finish();
    EXPECT_EQ(drain(*stream), (std::vector<double>{0.0, 0.0, 0.4, 1.0, 1.0}));
    EXPECT_TRUE(stream->ended());
    EXPECT_FALSE(stream->failure());
    EXPECT_FALSE(emitter.isActive());
}

TEST(ProgressEmitterTest, IdleEmitterIgnoresReportsAndFinish) {
    ProgressEmitter emitter;
    emitter.report(0.5);
    emitter.finish();
    auto stream = emitter.makeStream();
    EXPECT_EQ(drain(*stream), (std::vector<double>{0.0}));
}

TEST(ProgressEmitterTest, FailEndsTheStreamWithTheErrorAndALaterStreamStartsAfresh) {
    ProgressEmitter emitter;
    auto first = emitter.makeStream();
    std::thread consumer([&] {
        while (first->next()) {
        }
    });
    emitter.fail(Error{"boom", "Boom"});
    consumer.join();
    EXPECT_EQ(first->failure(), (Error{"boom", "Boom"}));
    auto second = emitter.makeStream();
    EXPECT_NE(second, first);
    EXPECT_EQ(drain(*second), (std::vector<double>{0.0}));
}

}  // namespace
}  // namespace korvane::speech
