// The capture buttons' words: each kind has its own help text naming the product, and its own
// accessibility label.

#include "assistant/island_chat/island_chat_composer_texts.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IslandChatComposerTextsTest, EachCaptureButtonSaysWhatItTakesForKorvane) {
    EXPECT_EQ(islandChatCaptureHelp(ScreenshotTargetKind::screen),
              "Capture the screen so Korvane can see what's on it");
    EXPECT_EQ(islandChatCaptureHelp(ScreenshotTargetKind::frontWindow),
              "Capture the window in front so Korvane can see what's in it");
    EXPECT_EQ(islandChatCaptureLabel(ScreenshotTargetKind::screen), "Capture Screen");
    EXPECT_EQ(islandChatCaptureLabel(ScreenshotTargetKind::frontWindow), "Capture Front Window");
}

}  // namespace
}  // namespace korvane
