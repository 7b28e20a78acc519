#include "assistant/coordinator/transcript_lines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/testing/icu_defaults.h"

namespace korvane {
namespace {

using namespace std::chrono;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;

// Prompt times follow the system's time zone and never the locale's clock style; the tests pin
// Berlin (UTC+1 in December) and a locale with a 12-hour clock.
class TranscriptLinesTest : public ::testing::Test {
protected:
    static void useLocale(const char* locale) { testing::ScopedIcuDefaults::useLocale(locale); }
    // 15 December 2026 at `hour`:`minute` in Berlin.
    static WallTime berlin(int hour, int minute) {
        return sys_days(2026y / 12 / 15) + hours(hour - 1) + minutes(minute);
    }

private:
    testing::ScopedIcuDefaults defaults_{"en_US", "Europe/Berlin"};
};

TEST_F(TranscriptLinesTest, PromptLinesCarryTwentyFourHourTimesAndUntranslatedLabels) {
    const TranscriptEntry morning{AssistantUtteranceSpeaker::them, "Shall we start?", berlin(9, 5)};
    const TranscriptEntry evening{AssistantUtteranceSpeaker::you, "Yes.", berlin(21, 40)};
    const TranscriptEntry picture{AssistantUtteranceSpeaker::you, "a caption", berlin(21, 41),
                                  true};
    EXPECT_EQ(promptLine(morning, true), "[09:05] Them: Shall we start?");
    EXPECT_EQ(promptLine(evening, true), "[21:40] You: Yes.");
    EXPECT_EQ(promptLine(evening, false), "You: Yes.");
    EXPECT_EQ(promptLine(picture, true), "[21:41] You: [screenshot attached]");
    EXPECT_EQ(promptLine(picture, false), "You: [screenshot attached]");
}

TEST_F(TranscriptLinesTest, PromptTimesFollowTheTimeZoneCurrentAtEachLine) {
    const TranscriptEntry line{AssistantUtteranceSpeaker::them, "Ready?", berlin(9, 5)};
    EXPECT_EQ(promptLine(line, true), "[09:05] Them: Ready?");
    {
        const testing::ScopedIcuDefaults tokyo{"en_US", "Asia/Tokyo"};
        EXPECT_EQ(promptLine(line, true), "[17:05] Them: Ready?");
    }
    EXPECT_EQ(promptLine(line, true), "[09:05] Them: Ready?");
}

TEST_F(TranscriptLinesTest, LinesWithoutTextAreRecognised) {
    EXPECT_FALSE(
        promptLineHasText(promptLine({AssistantUtteranceSpeaker::them, "", berlin(9, 5)}, true)));
    EXPECT_FALSE(promptLineHasText(
        promptLine({AssistantUtteranceSpeaker::you, "He said: ", berlin(9, 5)}, false)));
    EXPECT_TRUE(promptLineHasText(
        promptLine({AssistantUtteranceSpeaker::you, "Right:", berlin(9, 5)}, false)));
}

TEST_F(TranscriptLinesTest, DocumentLinesFollowTheLocaleAndLocalizeTheScreenshot) {
    useLocale("de_DE");
    EXPECT_EQ(
        transcriptDocumentLine({AssistantUtteranceSpeaker::them, "Guten Morgen", berlin(9, 5)}),
        "09:05  Them: Guten Morgen");
    EXPECT_EQ(
        transcriptDocumentLine({AssistantUtteranceSpeaker::you, "a caption", berlin(21, 40), true}),
        "21:40  You: [Screenshot]");
}

// Lines of "You: xxxxxxxxxxx" cost 4 tokens each plus 1 for the line break.
std::vector<TranscriptEntry> entriesOfFiveTokenLines(const std::vector<std::string>& texts) {
    std::vector<TranscriptEntry> entries;
    for (const std::string& text : texts)
        entries.push_back({AssistantUtteranceSpeaker::you, text, WallTime{}});
    return entries;
}

TEST_F(TranscriptLinesTest, ClassificationExcerptKeepsHeadAndTailWithinTheirBudgets) {
    const std::vector<std::string> texts = {"line 1 text", "line 2 text", "",
                                            "line 3 text", "line 4 text", "line 5 text"};
    const auto entries = entriesOfFiveTokenLines(texts);

    struct Case {
        const char* name;
        std::int64_t head;
        std::int64_t tail;
        std::string excerpt;
    };
    const std::vector<Case> cases = {
        {"all lines within the head, the empty one not counted", 25, 0,
         "You: line 1 text\nYou: line 2 text\nYou: line 3 text\nYou: line 4 text\n"
         "You: line 5 text"},
        {"head of two, tail of two", 10, 10,
         "You: line 1 text\nYou: line 2 text\n[…]\nYou: line 4 text\nYou: line 5 text"},
        {"first and last line taken over any budget", 1, 1,
         "You: line 1 text\n[…]\nYou: line 5 text"},
        {"one line more than the head takes", 20, 100,
         "You: line 1 text\nYou: line 2 text\nYou: line 3 text\nYou: line 4 text\n[…]\n"
         "You: line 5 text"},
        {"the tail never reaches into the head", 15, 100,
         "You: line 1 text\nYou: line 2 text\nYou: line 3 text\n[…]\nYou: line 4 text\n"
         "You: line 5 text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classificationExcerpt(entries, c.head, c.tail), c.excerpt) << c.name;

    EXPECT_EQ(classificationExcerpt(entriesOfFiveTokenLines({"", ""}), 700, 300), "");
    EXPECT_EQ(classificationExcerpt({}, 700, 300), "");
}

TEST_F(TranscriptLinesTest, PicturesEnterTheExcerptAsAttachedScreenshots) {
    const std::vector<TranscriptEntry> entries = {
        {AssistantUtteranceSpeaker::them, "Look at this", WallTime{}},
        {AssistantUtteranceSpeaker::you, "", WallTime{}, true},
    };
    EXPECT_EQ(classificationExcerpt(entries, 700, 300),
              "Them: Look at this\nYou: [screenshot attached]");
}

TEST(TermMatchCounts, CountsTextsContainingTheTermCaseSensitively) {
    const std::vector<std::string> texts = {"budget review", "the budget, the budget", "Budget",
                                            "roadmap"};
    EXPECT_EQ(termMatchCounts("budget", texts), (TermMatchCount{"budget", 2}));
    EXPECT_EQ(termMatchCounts("hiring", texts), (TermMatchCount{"hiring", 0}));
}

}  // namespace
}  // namespace korvane
