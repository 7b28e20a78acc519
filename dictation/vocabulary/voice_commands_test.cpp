#include "dictation/vocabulary/voice_commands.h"

#include <gtest/gtest.h>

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
    const auto& commands = VoiceCommands::all();
    ASSERT_EQ(commands.size(), 9u);
    EXPECT_EQ(commands.front(), (VoiceCommands::Command{"new line", "\u23CE"}));
    EXPECT_EQ(commands[3].phrase, "period / full stop");
    EXPECT_EQ(commands.back(), (VoiceCommands::Command{"scratch that", "discards the dictation"}));
}

}  // namespace
}  // namespace korvane
