#include "core/format/list_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ConjunctionListTest, JoinsItemsWithTheLocalesWordForAnd) {
    struct Case {
        std::vector<std::string> items;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "en", ""},
        {{"Cleanup"}, "en", "Cleanup"},
        {{"Cleanup", "Chat"}, "en", "Cleanup and Chat"},
        {{"Cleanup", "Assist", "Chat"}, "en_GB", "Cleanup, Assist and Chat"},
        {{"Cleanup", "Assist", "Chat"}, "en_US", "Cleanup, Assist, and Chat"},
        {{"Aufräumen", "Chat"}, "de_DE", "Aufräumen und Chat"},
        {{"Amazon Bedrock", "OpenAI"}, "fr", "Amazon Bedrock et OpenAI"},
    };
    for (const auto& item : cases)
        EXPECT_EQ(conjunctionList(item.items, item.locale), item.expected) << item.locale;
}

// The narrow form, for short lists such as the people invited to a meeting.
TEST(ConjunctionListTest, TheNarrowFormJoinsAsBrieflyAsTheLocaleDoes) {
    EXPECT_EQ(conjunctionList({"Ann", "Bob", "Cleo"}, "en_US", ListWidth::narrow),
              "Ann, Bob, Cleo");
    EXPECT_EQ(conjunctionList({"Ann"}, "en_US", ListWidth::narrow), "Ann");
    EXPECT_EQ(conjunctionList({}, "en_US", ListWidth::narrow), "");
}

TEST(ConjunctionListTest, TheOrFormJoinsWithTheLocalesWordForOr) {
    EXPECT_EQ(disjunctionList({"Downloads", "Desktop"}, "en_US"), "Downloads or Desktop");
    EXPECT_EQ(disjunctionList({"Downloads", "Desktop", "Music"}, "en_US"),
              "Downloads, Desktop, or Music");
    EXPECT_EQ(disjunctionList({"Downloads"}, "en_US"), "Downloads");
}

}  // namespace
}  // namespace korvane
