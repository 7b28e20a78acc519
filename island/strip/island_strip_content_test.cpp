#include "island/strip/island_strip_content.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using C = IslandStripContent;

TEST(IslandStripContentTest, OnlyALabelledEditingOrReminderDictationNeedsTheWideStrip) {
    HUDStyle plain;
    HUDStyle labelled;
    labelled.label = "English";
    EXPECT_FALSE(needsWideStrip(C::dictation, plain));
    EXPECT_TRUE(needsWideStrip(C::dictation, labelled));
    EXPECT_TRUE(needsWideStrip(C::dictation, HUDStyle::editingStyle()));
    EXPECT_TRUE(needsWideStrip(C::dictation, HUDStyle::remindingStyle()));
    EXPECT_FALSE(needsWideStrip(C::recording, labelled));
    EXPECT_FALSE(needsWideStrip(std::nullopt, HUDStyle::editingStyle()));
}

}  // namespace
}  // namespace korvane
