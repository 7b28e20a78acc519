#include "platform/display/ddc_channel.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace korvane::platform {
namespace {

using std::chrono::milliseconds;

// What the monitor's line saw and will answer: each write and read succeeds in turn unless the
// script says otherwise; replies are handed out in order, the last one repeated.
struct DdcLineScript {
    std::deque<bool> writesTaken;  // empty: every write is taken
    std::deque<bool> readsDone;    // empty: every read fills the buffer
    std::vector<std::vector<std::uint8_t>> replies;
    std::size_t repliesGiven = 0;
    std::vector<std::vector<std::uint8_t>> written;
    int reads = 0;
    std::vector<milliseconds> pauses;
};

class ScriptedDdcWire final : public DdcWire {
public:
    explicit ScriptedDdcWire(DdcLineScript& script) : script_(script) {}

    bool write(std::span<const std::uint8_t> packet) override {
        script_.written.emplace_back(packet.begin(), packet.end());
        return next(script_.writesTaken);
    }
    bool read(std::span<std::uint8_t> reply) override {
        ++script_.reads;
        if (!next(script_.readsDone))
            return false;
        const auto& answer =
            script_.replies[std::min(script_.repliesGiven++, script_.replies.size() - 1)];
        std::copy_n(answer.begin(), std::min(answer.size(), reply.size()), reply.begin());
        return true;
    }

private:
    static bool next(std::deque<bool>& outcomes) {
        if (outcomes.empty())
            return true;
        const bool outcome = outcomes.front();
        outcomes.pop_front();
        return outcome;
    }
    DdcLineScript& script_;
};

const std::vector<std::uint8_t> kChannelFiftyOfHundred{0x6E, 0x88, 0x02, 0x00, 0x10, 0x00,
                                                       0x00, 0x64, 0x00, 0x32, 0xF2};
const std::vector<std::uint8_t> kChannelZeroMaximum{0x6E, 0x88, 0x02, 0x00, 0x10, 0x00,
                                                    0x00, 0x00, 0x00, 0x32, 0x96};

class DdcChannelTest : public ::testing::Test {
protected:
    DdcChannel channel() {
        return DdcChannel(std::make_unique<ScriptedDdcWire>(line),
                          [this](milliseconds wait) { line.pauses.push_back(wait); });
    }
    milliseconds paused() const {
        milliseconds total{0};
        for (const milliseconds wait : line.pauses)
            total += wait;
        return total;
    }

    DdcLineScript line;
};

TEST_F(DdcChannelTest, AReadWritesTheRequestTwiceThenReadsTheReplyAfterItsWaits) {
    line.replies = {kChannelFiftyOfHundred};
    DdcChannel link = channel();
    EXPECT_EQ(link.readBrightness(), (DdcReading{50, 100}));
    const std::vector<std::uint8_t> loose{0x82, 0x01, 0x10, 0xFD};
    EXPECT_EQ(line.written, (std::vector<std::vector<std::uint8_t>>{loose, loose}));
    EXPECT_EQ(line.pauses,
              (std::vector<milliseconds>{milliseconds(10), milliseconds(10), milliseconds(50)}));
    EXPECT_FALSE(link.strictChecksum());
}

TEST_F(DdcChannelTest, AnInvalidReplyIsAskedForAgainUpToFiveTimes) {
    line.replies = {kChannelZeroMaximum, kChannelZeroMaximum, kChannelFiftyOfHundred};
    DdcChannel link = channel();
    EXPECT_EQ(link.readBrightness(), (DdcReading{50, 100}));
    EXPECT_EQ(line.reads, 3);
    EXPECT_EQ(paused(), milliseconds(3 * 70 + 2 * 20));
}

TEST_F(DdcChannelTest, AMonitorThatNeverAnswersValidlyIsTriedLooseThenStrictThenGivesNothing) {
    line.replies = {kChannelZeroMaximum};
    DdcChannel link = channel();
    EXPECT_FALSE(link.readBrightness());
    // Five loose attempts, then five strict ones, each attempt's writes and read waiting 70 ms.
    EXPECT_EQ(line.reads, 10);
    EXPECT_EQ(line.written.size(), 20U);
    EXPECT_EQ(line.written.front().back(), 0xFD);
    EXPECT_EQ(line.written.back().back(), 0xAC);
    EXPECT_GE(paused(), milliseconds(430));
    EXPECT_EQ(paused(), milliseconds(2 * (5 * 70 + 4 * 20)));
    EXPECT_FALSE(link.strictChecksum());
}

TEST_F(DdcChannelTest, AMonitorThatAnswersOnlyTheStrictRequestKeepsItForLaterReads) {
    line.replies = {kChannelZeroMaximum, kChannelZeroMaximum, kChannelZeroMaximum,
                    kChannelZeroMaximum, kChannelZeroMaximum, kChannelFiftyOfHundred};
    DdcChannel link = channel();
    EXPECT_EQ(link.readBrightness(), (DdcReading{50, 100}));
    EXPECT_TRUE(link.strictChecksum());
    line.written.clear();
    EXPECT_EQ(link.readBrightness(), (DdcReading{50, 100}));
    ASSERT_EQ(line.written.size(), 2U);
    EXPECT_EQ(line.written.front().back(), 0xAC);
}

TEST_F(DdcChannelTest, AnAttemptWhoseWritesBothFailOrWhoseReadFailsIsRetried) {
    // Attempt 1: both copies refused, nothing read. Attempt 2: the read fails. Attempt 3 answers.
    line.writesTaken = {false, false, true, false, false, true};
    line.readsDone = {false, true};
    line.replies = {kChannelFiftyOfHundred};
    DdcChannel link = channel();
    EXPECT_EQ(link.readBrightness(), (DdcReading{50, 100}));
    EXPECT_EQ(line.reads, 2);
}

TEST_F(DdcChannelTest, AWriteSendsTheSetPacketTwiceAndSucceedsWhenEitherCopyIsTaken) {
    const struct {
        bool first;
        bool second;
        bool took;
    } cases[] = {
        {true, true, true}, {false, true, true}, {true, false, true}, {false, false, false}};
    for (const auto& testCase : cases) {
        line = {};
        line.writesTaken = {testCase.first, testCase.second};
        DdcChannel link = channel();
        EXPECT_EQ(link.writeBrightness(306), testCase.took);
        const std::vector<std::uint8_t> packet{0x84, 0x03, 0x10, 0x01, 0x32, 0x9B};
        EXPECT_EQ(line.written, (std::vector<std::vector<std::uint8_t>>{packet, packet}));
        EXPECT_EQ(line.pauses, (std::vector<milliseconds>{milliseconds(10), milliseconds(10)}));
    }
}

}  // namespace
}  // namespace korvane::platform
