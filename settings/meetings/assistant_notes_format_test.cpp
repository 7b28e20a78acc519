#include "settings/meetings/assistant_notes_format.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Format = AssistantNotesFormat;

TEST(AssistantNotesFormatReply, ReadsTheFormatLineInTheFormsModelsWriteIt) {
    struct Case {
        std::string_view reply;
        Format format;
        std::string_view rest;
    };
    const Case cases[] = {
        {"**Format: Sales call**\n\nThe call went well.\nNext steps follow.", Format::salesCall,
         "The call went well.\nNext steps follow."},
        {"format: lecture.", Format::lecture, ""},
        {"Format: \u201COne-on-one\u201D", Format::oneOnOne, ""},
        {"## Format: Interview", Format::interview, ""},
        {"Format:Meeting", Format::meeting, ""},
        {"FORMAT: `sales CALL`", Format::salesCall, ""},
        {"  _Format: 'Lecture'_  \n  \n  Notes  \n", Format::lecture, "Notes"},
        // No name is equal: the containment walk finds "Meeting" before "Sales call".
        {"Format: Sales meeting", Format::meeting, ""},
        {"Format: A sales call", Format::salesCall, ""},
        // Unicode white space counts as white space around the line and the name.
        {"\u00A0Format:\u2003Interview\u3000", Format::interview, ""},
    };
    for (const auto& c : cases) {
        const auto read = parseAssistantNotesFormatReply(c.reply);
        EXPECT_EQ(read.format, c.format) << c.reply;
        EXPECT_EQ(read.rest, c.rest) << c.reply;
    }
}

TEST(AssistantNotesFormatReply, AReplyNamingNoFormatComesBackWhole) {
    const std::string_view replies[] = {
        "Format: Auto", "Format: Workshop", "The format: Meeting", "\nFormat: Meeting", "",
        "Format:",      "Meeting",          "Formats: Meeting",
    };
    for (const auto reply : replies) {
        const auto read = parseAssistantNotesFormatReply(reply);
        EXPECT_EQ(read.format, std::nullopt) << reply;
        EXPECT_EQ(read.rest, reply);
    }
}

TEST(AssistantNotesFormatReply, CarriageReturnLineFeedIsNoSplitPoint) {
    // A CR LF pair stays inside its line: the whole reply is the first line, the name after
    // "Format:" runs to the end and is found by containment, and no text follows the line.
    const auto read = parseAssistantNotesFormatReply("Format: Lecture\r\nThe talk covered X.");
    EXPECT_EQ(read.format, Format::lecture);
    EXPECT_EQ(read.rest, "");

    // A lone line feed after a CR LF still splits.
    const auto mixed = parseAssistantNotesFormatReply("Format: Meeting\r\n\nSummary");
    EXPECT_EQ(mixed.format, Format::meeting);
    EXPECT_EQ(mixed.rest, "Summary");
}

TEST(AssistantNotesFormat, ConcreteFormatsAndNames) {
    EXPECT_EQ(
        std::vector(kConcreteAssistantNotesFormats.begin(), kConcreteAssistantNotesFormats.end()),
        (std::vector{Format::meeting, Format::lecture, Format::oneOnOne, Format::interview,
                     Format::salesCall}));
    struct Case {
        Format format;
        std::string_view raw;
        std::string_view title;
        std::string_view promptName;
    };
    const Case cases[] = {
        {Format::automatic, "auto", "Detect Automatically", "Auto"},
        {Format::meeting, "meeting", "Meeting", "Meeting"},
        {Format::lecture, "lecture", "Lecture or Talk", "Lecture"},
        {Format::oneOnOne, "oneOnOne", "One-on-One", "One-on-one"},
        {Format::interview, "interview", "Interview", "Interview"},
        {Format::salesCall, "salesCall", "Sales or Customer Call", "Sales call"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rawValue(c.format), c.raw);
        EXPECT_EQ(title(c.format), c.title);
        EXPECT_EQ(promptName(c.format), c.promptName);
    }
}

}  // namespace
}  // namespace korvane
