#include <gtest/gtest.h>

#include <mutex>

#include "core/logger.h"
#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/testing/chunk_speech.h"
#include "speech/asr/testing/fake_chunk_recognizer.h"

namespace korvane::speech {
namespace {

using Plan = ChunkProcessor::DualDecodePlan;
using testing::FakeChunkRecognizer;

TEST(DualDecodeDecisionTest, PicksThePlanTheProbeFavours) {
    struct Case {
        const char* name;
        std::size_t nA, nB, nC;
        float confA, confB, confC;
        float agreement;
        Plan expected;
    };
    const Case cases[] = {
        {"no tokens under A", 0, 50, 80, 0, 0.9f, 0.9f, 1, Plan::a},
        {"C finds more, agrees, same confidence", 100, 100, 120, 0.90f, 0.95f, 0.92f, 0.8f,
         Plan::c},
        {"C's confidence too far off: the B rules decide", 100, 100, 120, 0.90f, 0.95f, 0.95f, 0.8f,
         Plan::a},
        {"C agrees too little", 100, 100, 120, 0.90f, 0.95f, 0.90f, 0.7f, Plan::a},
        {"B finds far fewer", 100, 50, 100, 0.90f, 0.99f, 0.90f, 1, Plan::a},
        {"B finds as many", 100, 100, 100, 0.90f, 0.99f, 0.90f, 1, Plan::a},
        {"B a little fewer and more confident", 100, 80, 100, 0.90f, 0.902f, 0.90f, 1, Plan::b},
        {"B a little fewer, barely more confident", 100, 80, 100, 0.90f, 0.9005f, 0.90f, 1,
         Plan::a},
    };
    for (const Case& c : cases) {
        const auto d = ChunkProcessor::decideDualDecodePlan(
            c.nA, c.nB, c.nC, c.confA * static_cast<float>(c.nA),
            c.confB * static_cast<float>(c.nB), c.confC * static_cast<float>(c.nC), c.agreement);
        EXPECT_EQ(d.plan, c.expected) << c.name;
    }
}

TEST(DualDecodeDecisionTest, WithoutTokensUnderAAllMeasuresAreNeutral) {
    const auto d = ChunkProcessor::decideDualDecodePlan(0, 0, 0, 0, 0, 0, 0.2f);
    EXPECT_EQ(d.confidenceA, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(d.confidenceB, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(d.ratioB, 1.0f);
    EXPECT_EQ(d.ratioC, 1.0f);
    EXPECT_EQ(d.agreement, 1.0f);
}

TEST(DualDecodeDecisionTest, AgreementCountsTokensOfAFoundInCWithinTheTolerance) {
    const std::vector<std::vector<TokenRecord>> a{{{1, 10, 1, 1}, {2, 20, 1, 1}},
                                                  {{3, 40, 1, 1}, {4, 50, 1, 1}}};
    const std::vector<std::vector<TokenRecord>> c{{{1, 22, 1, 1}, {2, 33, 1, 1}}};
    // Token 1 is 12 frames off (counts), token 2 13 (does not), the second chunk has no C list.
    EXPECT_FLOAT_EQ(ChunkProcessor::probeAgreement(a, c, 12), 0.25f);
}

class CapturingSink : public LogSink {
public:
    void write(LogLevel, std::string_view, std::string_view category,
               std::string_view message) override {
        std::lock_guard lock(mutex);
        if (category == "ChunkProcessor") {
            lines.emplace_back(message);
        }
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

class DualDecodeRoadTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeChunkRecognizer::Shared> shared =
        std::make_shared<FakeChunkRecognizer::Shared>();
    FakeChunkRecognizer manager{shared};
    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    std::shared_ptr<LogSink> previous;

    void SetUp() override {
        shared->config = ASRConfig(16000, TdtConfig{}, 1024, 4, true, 480000, std::nullopt, true);
        shared->traits = {true, true, true};
        shared->melContext = false;
        shared->vocabulary = testing::wordVocabulary();
        previous = setLogSink(sink);
        setMinimumLogLevel(LogLevel::Debug);
    }
    void TearDown() override { setLogSink(previous); }

    Result<ASRResult> run(const std::vector<float>& samples, std::vector<double>* fractions) {
        ArrayAudioSampleSource source{samples};
        const ChunkProcessor processor{source, source.sampleCount()};
        return processor.process(
            manager, std::chrono::steady_clock::now(),
            [fractions](double f) { fractions->push_back(f); }, std::nullopt);
    }

    std::vector<std::string> probeLines() {
        std::lock_guard lock(sink->mutex);
        std::vector<std::string> out;
        for (const auto& line : sink->lines) {
            if (line.starts_with("[dual-decode probe]")) {
                out.push_back(line);
            }
        }
        return out;
    }
};

TEST_F(DualDecodeRoadTest, SingleEntryPlanDecodesChunkZeroOnly) {
    std::vector<double> fractions;
    const auto result = run(testing::chunkSpeech(150 * 1280), &fractions);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(shared->decodes, 1);
    EXPECT_EQ(fractions, std::vector<double>{1.0});
    EXPECT_EQ(probeLines(),
              std::vector<std::string>{"[dual-decode probe] A=(n=0, conf=-inf) B=(n=0, "
                                       "conf=-inf) C=(n=0, conf=-inf) B/A=1.0 C/A=1.0 "
                                       "C-agree=1.0 -> A"});
    std::vector<std::pair<std::int64_t, std::int64_t>> got;
    for (const TokenTiming& t : *result->tokenTimings) {
        got.emplace_back(t.tokenId, std::lround(t.startTime / 0.08));
    }
    EXPECT_EQ(got, testing::expectedTokens(0, 150));
}

TEST_F(DualDecodeRoadTest, LongRecordingIsProbedThenDecodedOneChunkAtATime) {
    std::vector<double> fractions;
    const auto result = run(testing::chunkSpeech(1600 * 1280), &fractions);
    ASSERT_TRUE(result.ok());
    std::vector<std::pair<std::int64_t, std::int64_t>> got;
    for (const TokenTiming& t : *result->tokenTimings) {
        got.emplace_back(t.tokenId, std::lround(t.startTime / 0.08));
    }
    EXPECT_EQ(got, testing::expectedTokens(0, 1600));
    ASSERT_EQ(probeLines().size(), 1u);
    EXPECT_EQ(shared->overlapsOnOneWorker, 0);
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_LE(fractions.back(), 1.0);
}

TEST_F(DualDecodeRoadTest, CancellationBeforeTheProbeEndsTheCall) {
    CancellationSource source;
    shared->hook = [&source](int, const ChunkWindowRequest&) -> Result<void> {
        source.cancel();
        return {};
    };
    ArrayAudioSampleSource samples{testing::chunkSpeech(1600 * 1280)};
    const ChunkProcessor processor{samples, samples.sampleCount()};
    const auto result = processor.process(manager, std::chrono::steady_clock::now(), {},
                                          std::nullopt, source.token());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "cancelled");
    EXPECT_EQ(shared->decodes, 1);  // chunk 0 only
    EXPECT_TRUE(probeLines().empty());
}

// The window each chunk decode reads: a look-back backfill that keeps the last window near full
// length, the trailing silence left unread, frames counted globally, and the request flags.
TEST(ChunkWindowTest, WindowsReadWhatTheChunkAndItsLookBackCover) {
    struct Case {
        const char* label;
        std::int64_t total, speechEnd, start, warmup;
        // None: no decode at all.
        std::optional<std::int64_t> readStart, readCount;
        bool last = false;
    };
    const Case cases[] = {
        {"backfilled last chunk", 300000, 300000, 207360, 0, 61440, 238560, true},
        {"trailing silence ends the read", 300000, 280000, 207360, 0, 40960, 239360, false},
        {"first chunk never backfills", 300000, 300000, 0, 0, 0, 239360, false},
        {"warm-up prefix", 600000, 600000, 207360, 8960, 198400, 239360, false},
        {"start at the end", 300000, 300000, 300000, 0, std::nullopt, std::nullopt},
        {"start in the trailing silence", 300000, 200000, 207360, 0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<float> samples(static_cast<std::size_t>(c.total));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<float>(i % 1000) / 1000.f;
        ArrayAudioSampleSource source{samples};
        const ChunkProcessor processor{source, source.sampleCount()};
        auto shared = std::make_shared<FakeChunkRecognizer::Shared>();
        FakeChunkRecognizer recognizer{shared};
        auto tokens =
            processor.transcribeChunkWindow(c.start, c.warmup, c.speechEnd, recognizer, 2, {}, {});
        ASSERT_TRUE(tokens.ok()) << c.label;
        if (!c.readStart) {
            EXPECT_TRUE(shared->requests.empty()) << c.label;
            EXPECT_TRUE(tokens->empty()) << c.label;
            continue;
        }
        ASSERT_EQ(shared->requests.size(), 1u) << c.label;
        const ChunkWindowRequest& request = shared->requests[0];
        EXPECT_EQ(request.samples.size(), 240000u) << c.label << ": padded";
        EXPECT_EQ(request.actualLength, *c.readCount) << c.label;
        EXPECT_EQ(request.actualFrameCount, (*c.readCount + 1279) / 1280) << c.label;
        EXPECT_FLOAT_EQ(request.samples[0], samples[static_cast<std::size_t>(*c.readStart)])
            << c.label;
        EXPECT_EQ(request.globalFrameOffset, *c.readStart / 1280) << c.label;
        EXPECT_EQ(request.isLastChunk, c.last) << c.label;
        const bool lookBack = *c.readStart < c.start;
        EXPECT_EQ(request.suppressBeforeFrame,
                  lookBack ? std::optional<std::int64_t>(c.start / 1280) : std::nullopt)
            << c.label;
        EXPECT_EQ(request.startFrameOverride,
                  lookBack ? std::optional<std::int64_t>(0) : std::nullopt)
            << c.label;
        EXPECT_TRUE(request.recoverWhenOnlySetAside) << c.label;
    }
}

}  // namespace
}  // namespace korvane::speech
