#include "dictation/vocabulary/voice_commands.h"

#include <gtest/gtest.h>

#include <random>

#include "core/text/text_characters.h"
#include "core/text/text_replacement_chain.h"

namespace korvane {
namespace {

TEST(VoiceCommandsTest, CarriesOutSpokenFormattingCommands) {
    struct Case {
        const char* spoken;
        const char* written;
    };
    const Case cases[] = {
        {"Hello comma world", "Hello, world"},
        {"Is it ready question mark", "Is it ready?"},
        {"Hello, comma, world", "Hello, world"},
        {"Great exclamation point", "Great!"},
        {"Great exclamation mark", "Great!"},
        {"The end full stop", "The end."},
        {"Dear Sir colon the plan semicolon", "Dear Sir: the plan;"},
        {"First line new line second line", "First line\nsecond line"},
        {"Hello. New paragraph. World", "Hello\n\nWorld"},
        {"Dear team, new paragraph, thanks", "Dear team\n\nthanks"},
        {"Hello new line", "Hello"},
        {"NEW LINE first", "first"},
        // Command words are replaced wherever they stand, as whole words only.
        {"the trial period ended", "the trial. ended"},
        {"semicolons and colonies", "semicolons and colonies"},
        {"a semicolon b", "a; b"},
        // A mark followed directly by a letter gets one space, anywhere in the text.
        {"Hello,world", "Hello, world"},
        {"e.g. this", "e. g. this"},
        {"3.5 km", "3.5 km"},
        {"a   b", "a b"},
        {"a\t\tb", "a b"},
        {"line one\n\n\nline two", "line one\n\n\nline two"},
        {"  padded \n", "padded"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoiceCommands::apply(c.spoken), c.written) << c.spoken;
}

// The passes find each command word with a regex and take the blanks and marks around it by
// hand. They must replace exactly what the commands' full patterns match: compare with those
// patterns on many texts made of command words, blanks, marks and line breaks.
TEST(VoiceCommandsTest, TakesTheSameStretchesAsTheFullCommandPatterns) {
    std::vector<ReplacementStep> steps{
        {"(?i)[ \\t]*[,.]?[ \\t]*\\bnew paragraph\\b[,.]?[ \\t]*", "\n\n"},
        {"(?i)[ \\t]*[,.]?[ \\t]*\\bnew line\\b[,.]?[ \\t]*", "\n"},
    };
    const std::pair<const char*, const char*> names[] = {
        {"question mark", "?"}, {"exclamation mark", "!"}, {"exclamation point", "!"},
        {"full stop", "."},     {"period", "."},           {"semicolon", ";"},
        {"comma", ","},         {"colon", ":"}};
    for (const auto& [name, mark] : names)
        steps.push_back({std::string("(?i)[ \\t]*,?[ \\t]*\\b") + name + "\\b[.,]?", mark});
    steps.push_back({"([,.;:?!])(\\p{L})", "$1 $2"});
    steps.push_back({"[ \\t]{2,}", " "});
    const auto reference = TextReplacementChain::compile(steps);
    ASSERT_TRUE(reference.skipped().empty());

    const char* pieces[] = {"comma", "Colon", "semicolon", "new", "line", "NEW LINE", "paragraph",
                            "period", "full", "stop", "question mark", "point", "exclamation",
                            "x", "a1", "\xC3\xA9", " ", " ", "  ", "\t", ",", ".", ";", "\n", "_"};
    std::mt19937 random(20260101);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 14);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        const std::string expected =
            trimmed(reference.apply(text), CharacterClass::SpacesAndLineBreaks);
        ASSERT_EQ(VoiceCommands::apply(text), expected) << "\"" << text << "\"";
    }
}

TEST(VoiceCommandsTest, RecognisesOnlyAWholeTranscriptOfTheDiscardPhrase) {
    struct Case {
        const char* transcript;
        bool discards;
    };
    const Case cases[] = {
        {"Scratch that.", true},
        {"  DELETE THAT!  ", true},
        {"\xE2\x80\xA6scratch that\xE2\x80\xA6", true},
        {"\nscratch that\n", true},
        {"scratch that please", false},
        {"Scratch, that", false},
        // The blank before the point survives the trim of white space, which comes first.
        {"scratch that .", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoiceCommands::isDiscardCommand(c.transcript), c.discards) << c.transcript;
}

TEST(VoiceCommandsTest, TheDisplayTableListsNineCommandsInOrder) {
    const auto commands = VoiceCommands::all();
    ASSERT_EQ(commands.size(), 9u);
    EXPECT_EQ(commands.front(), (VoiceCommands::Command{"new line", "\u23CE"}));
    EXPECT_EQ(commands[3].phrase, "period / full stop");
    EXPECT_EQ(commands.back(), (VoiceCommands::Command{"scratch that", "discards the dictation"}));
}

}  // namespace
}  // namespace korvane
