#include "settings/meetings/attendee_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvane {
namespace {

using Names = std::vector<std::string>;

TEST(AttendeeDraft, SplitsAtEverySeparatorAndKeepsTheLastPieceAsTheDraft) {
    struct Case {
        const char* name;
        std::string_view text;
        AttendeeDraft expected;
    };
    const Case cases[] = {
        {"no separator: all draft, spaces kept", "  Ann Lee ", {{}, "  Ann Lee "}},
        {"empty", "", {{}, ""}},
        {"a trailing comma finishes every name", "Ann, Bob,", {{"Ann", "Bob"}, ""}},
        {"comma, semicolon and line break", "Ann,Bob;Chen\nDee", {{"Ann", "Bob", "Chen"}, "Dee"}},
        {"empty and blank pieces are dropped, the draft is not trimmed",
         "Ann,,  ,Bob, Ce",
         {{"Ann", "Bob"}, " Ce"}},
        {"CR LF is one separator", "Ann\r\nBob", {{"Ann"}, "Bob"}},
        {"a lone CR, a vertical tab and a form feed", "A\rB\vC\fD", {{"A", "B", "C"}, "D"}},
        {"next line, line and paragraph separators",
         "A\u0085B\u2028C\u2029D",
         {{"A", "B", "C"}, "D"}},
        {"a comma with an accent on it is no separator", "Ann,\u0301Bob", {{}, "Ann,\u0301Bob"}},
        {"tabs and spaces do not separate", "Ann\tLee ;\tBob", {{"Ann\tLee"}, "\tBob"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(splitAttendeeDraft(test.text), test.expected) << test.name;
}

TEST(AttendeeDraft, NamesFromADraftIncludeTheUnfinishedOne) {
    EXPECT_EQ(attendeeNamesFromDraft("  Ann Lee "), (Names{"Ann Lee"}));
    EXPECT_EQ(attendeeNamesFromDraft(" \t "), Names{});
    EXPECT_EQ(attendeeNamesFromDraft("Ann; Bob "), (Names{"Ann", "Bob"}));
    EXPECT_EQ(attendeeNamesFromDraft("Ann,\n  "), (Names{"Ann"}));
}

TEST(AttendeeMerge, AddsOnlyNamesNotThereByCaseAccentsOrSpaces) {
    struct Case {
        const char* name;
        Names newNames;
        Names existing;
        Names expected;
    };
    const Case cases[] = {
        {"case, accents and spaces do not make a new name",
         {"zoe", "ANN", "  Bob ", "bob", "", "  "},
         {" Zo\u00EB ", "Ann"},
         {" Zo\u00EB ", "Ann", "Bob"}},
        {"composed and decomposed accents are one name",
         {"JOS\u00C9", "Jose\u0301"},
         {"Jose\u0301"},
         {"Jose\u0301"}},
        {"the same new name twice is added once, as trimmed",
         {" Ren\u00E9e", "renee "},
         {},
         {"Ren\u00E9e"}},
        {"full case folding", {"STRASSE"}, {"Stra\u00DFe"}, {"Stra\u00DFe"}},
        {"different names are appended in order",
         {"Chen", "Dee"},
         {"Bob", "Ann"},
         {"Bob", "Ann", "Chen", "Dee"}},
        {"existing duplicates stay", {}, {"Ann", "ann"}, {"Ann", "ann"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(mergeAttendeeNames(test.newNames, test.existing), test.expected) << test.name;
}

int attendeeMergeFolds = 0;
std::string countedAttendeeKey(std::string_view name) {
    ++attendeeMergeFolds;
    return attendeeNameKey(name);
}

TEST(AttendeeMerge, FoldsEveryNameOnce) {
    attendeeMergeFolds = 0;
    const Names merged = mergeAttendeeNames({"Chen", " ", "ann", "Dee", "Chen"},
                                            {"Ann", "Bob", "Zoe"}, countedAttendeeKey);
    EXPECT_EQ(merged, (Names{"Ann", "Bob", "Zoe", "Chen", "Dee"}));
    EXPECT_EQ(attendeeMergeFolds, 3 + 4)
        << "three entries and the four new names that are not blank";
}

}  // namespace
}  // namespace korvane
