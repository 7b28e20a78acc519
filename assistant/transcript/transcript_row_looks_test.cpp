#include "assistant/transcript/transcript_row_looks.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using AssistantPanelColourBase = AssistantPanelColour::Base;
using AssistantUtteranceSpeaker = AssistantUtterance::Speaker;
using AssistantScreenshotSource = AssistantScreenshot::Source;

TEST(TranscriptLineLook, SideColoursAndLiveStateFollowTheSpeakerAndTheText) {
    struct Case {
        AssistantUtteranceSpeaker speaker;
        bool isVolatile;
        bool answerable;
        bool ownSide;
        double spacer;
        AssistantPanelColour text;
        AssistantPanelColour fill;
        double opacity;
        const char* label;
    };
    const Case cases[] = {
        {AssistantUtteranceSpeaker::you,
         false,
         true,
         true,
         38,
         {AssistantPanelColourBase::white, 1},
         {AssistantPanelColourBase::accent, 0.22},
         1,
         "You"},
        {AssistantUtteranceSpeaker::them,
         false,
         true,
         false,
         38,
         {AssistantPanelColourBase::white, 0.92},
         {AssistantPanelColourBase::white, 0.08},
         1,
         "Them"},
        // A live line: italic, faded, no button, still 64 points short of the far side.
        {AssistantUtteranceSpeaker::you,
         true,
         false,
         true,
         64,
         {AssistantPanelColourBase::white, 1},
         {AssistantPanelColourBase::accent, 0.22},
         0.55,
         "You"},
        {AssistantUtteranceSpeaker::them,
         true,
         false,
         false,
         64,
         {AssistantPanelColourBase::white, 0.92},
         {AssistantPanelColourBase::white, 0.08},
         0.55,
         "Them"},
    };
    for (const Case& c : cases) {
        const TranscriptLineLook look =
            transcriptLineLook(c.speaker, c.isVolatile, c.answerable, false);
        SCOPED_TRACE(c.label + std::string(c.isVolatile ? " live" : " final"));
        EXPECT_EQ(look.ownSide, c.ownSide);
        EXPECT_EQ(look.minimumSpacer, c.spacer);
        // With the 20-point button and the 6-point gap the bubble always keeps 64 points free.
        EXPECT_EQ(look.minimumSpacer + (look.answerButton.present ? 26 : 0), 64);
        EXPECT_EQ(look.italic, c.isVolatile);
        EXPECT_EQ(look.textColour, c.text);
        EXPECT_EQ(look.bubbleFill, c.fill);
        EXPECT_EQ(look.bubbleOpacity, c.opacity);
        EXPECT_EQ(look.accessibilityLabel, c.label);
        EXPECT_EQ(look.answerButton.present, c.answerable);
    }
}

TEST(TranscriptAnswerButtonLook, AbsentWithoutActionGreyedAndInertWhileDisabled) {
    EXPECT_EQ(transcriptAnswerButtonLook(false, false, "Answer this question"),
              TranscriptAnswerButtonLook{});
    EXPECT_EQ(transcriptAnswerButtonLook(true, false, "Answer this question"),
              (TranscriptAnswerButtonLook{
                  true, true, {AssistantPanelColourBase::accent, 1}, "Answer this question"}));
    EXPECT_EQ(transcriptAnswerButtonLook(true, true, "Answer this question"),
              (TranscriptAnswerButtonLook{
                  true, false, {AssistantPanelColourBase::white, 0.3}, "Answer this question"}));
    EXPECT_EQ(
        transcriptLineLook(AssistantUtteranceSpeaker::them, false, true, true).answerButton.label,
        "Answer this question");
}

TEST(ScreenshotLineLook, TheSourceNamesTheCaptionItsSymbolAndTheAnswer) {
    const ScreenshotLineLook imported =
        screenshotLineLook(AssistantScreenshotSource::imported, true, false);
    EXPECT_EQ(imported.caption, "Image");
    EXPECT_EQ(imported.captionSymbol, "photo");
    EXPECT_EQ(imported.answerButton.label, "Answer what's in this image");
    EXPECT_EQ(imported.minimumSpacer, 38);

    const ScreenshotLineLook screen =
        screenshotLineLook(AssistantScreenshotSource::screen, false, false);
    EXPECT_EQ(screen.caption, "Screenshot");
    EXPECT_EQ(screen.captionSymbol, "camera.viewfinder");
    EXPECT_FALSE(screen.answerButton.present);
    EXPECT_EQ(screen.minimumSpacer, 64);
    EXPECT_FALSE(
        screenshotLineLook(AssistantScreenshotSource::screen, true, true).answerButton.enabled);
}

TEST(TranscriptRows, KindAndPlaceholderTitleFollowThePictureAndItsLoading) {
    const Uuid stored = Uuid::random();
    AssistantUtterance line =
        AssistantUtterance::spoken(AssistantUtteranceSpeaker::them, "Hello", {});
    AssistantUtterance placeholder = line;
    placeholder.text.clear();
    placeholder.isScreenshotPlaceholder = true;
    placeholder.restoredScreenshotID = stored;
    AssistantUtterance picture = AssistantUtterance::picture(AssistantScreenshot{.id = stored}, {});

    EXPECT_EQ(transcriptRowKind(line), TranscriptRowKind::line);
    EXPECT_EQ(transcriptRowKind(placeholder), TranscriptRowKind::placeholder);
    EXPECT_EQ(transcriptRowKind(picture), TranscriptRowKind::picture);

    EXPECT_FALSE(isLoadingScreenshot(line, {stored}));
    EXPECT_TRUE(isLoadingScreenshot(placeholder, {stored}));
    EXPECT_FALSE(isLoadingScreenshot(placeholder, {}));
    EXPECT_TRUE(isLoadingScreenshot(picture, {stored}));
    EXPECT_EQ(screenshotPlaceholderTitle(true), "Screenshot");
    EXPECT_EQ(screenshotPlaceholderTitle(false), "Screenshot (not saved)");
}

}  // namespace
}  // namespace korvane
