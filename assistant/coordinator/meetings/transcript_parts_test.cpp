#include "assistant/coordinator/meetings/transcript_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/coordinator/assistant_utterance.h"
#include "assistant/coordinator/transcript_lines.h"

namespace korvane {
namespace {

using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

// Untimed lines "You: l0xxxxxxxxx" of 4 tokens, 5 with their line break.
std::vector<AssistantUtterance> fiveTokenLines(int count) {
    std::vector<AssistantUtterance> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(AssistantUtterance::spoken(
            AssistantUtteranceSpeaker::you, "l" + std::to_string(i) + "xxxxxxxxx", WallTime{}));
    return lines;
}

std::string line(int i) {
    return "You: l" + std::to_string(i) + "xxxxxxxxx";
}

TEST(TranscriptPartsTest, PartsFillFromTheNewestLineAndTheOldestTakesWhatIsLeft) {
    const auto lines = fiveTokenLines(5);
    const TranscriptParts parts = transcriptParts(lines, 10, 12, false);
    EXPECT_EQ(parts.parts, (std::vector<std::string>{line(0), line(1) + "\n" + line(2),
                                                     line(3) + "\n" + line(4)}));
    EXPECT_FALSE(parts.truncated);
}

TEST(TranscriptPartsTest, PartsBeyondTheLimitAreDroppedFromTheStart) {
    const auto lines = fiveTokenLines(5);
    EXPECT_EQ(transcriptParts(lines, 10, 2, false),
              (TranscriptParts{{line(1) + "\n" + line(2), line(3) + "\n" + line(4)}, true}));
    EXPECT_FALSE(transcriptParts(lines, 10, 3, false).truncated);
}

TEST(TranscriptPartsTest, ALongLineStandsAloneAndEmptyLinesCostNothing) {
    auto lines = fiveTokenLines(3);
    lines.insert(lines.begin() + 1, AssistantUtterance::spoken(AssistantUtteranceSpeaker::them,
                                                               std::string(60, 'z'), WallTime{}));
    lines.insert(lines.begin() + 3,
                 AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "", WallTime{}));
    const TranscriptParts parts = transcriptParts(lines, 10, 12, false);
    EXPECT_EQ(parts.parts, (std::vector<std::string>{line(0), "Them: " + std::string(60, 'z'),
                                                     line(1) + "\n" + line(2)}));
}

TEST(TranscriptPartsTest, NothingToCutGivesNoParts) {
    const auto lines = fiveTokenLines(2);
    const TranscriptParts none{};
    EXPECT_EQ(transcriptParts(lines, 0, 12, false), none);
    EXPECT_EQ(transcriptParts(lines, 10, 0, false), none);
    EXPECT_EQ(transcriptParts({}, 10, 12, false), none);
    const std::vector<AssistantUtterance> silent = {
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "", WallTime{})};
    EXPECT_EQ(transcriptParts(silent, 10, 12, false), none);
}

TEST(TranscriptPartsTest, LinesCarryTheirTimesByDefault) {
    const auto lines = fiveTokenLines(1);
    EXPECT_EQ(transcriptParts(lines, 100).parts,
              std::vector<std::string>{promptLine(transcriptEntry(lines[0]), true)});
}

}  // namespace
}  // namespace korvane
