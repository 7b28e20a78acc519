#include "island/actions/clipboard/island_clip_actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/testing/island_action_stage_fake.h"
#include "tools/clipboard/testing/clipboard_service_sim.h"

namespace korvane {
namespace {

class IslandClipActionsTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    testing::IslandActionStageFake stage;
    testing::ClipboardServiceSim clipboard;
    IslandClipActions actions{model, stage, clipboard};
    const Uuid clip = Uuid::random();
};

TEST_F(IslandClipActionsTest, UsingAClipFoldsOnlyAfterAPasteAndOtherwiseSaysWhatHappened) {
    struct Case {
        ClipUse how;
        ClipUseOutcome outcome;
        bool pinned;
        bool folds;
        std::optional<std::string> toast;
    } cases[] = {
        {ClipUse::paste, ClipUseOutcome::pasted, false, true, std::nullopt},
        {ClipUse::pastePlainText, ClipUseOutcome::pasted, true, false, std::nullopt},
        {ClipUse::copy, ClipUseOutcome::copied, false, false, "Copied"},
        {ClipUse::paste, ClipUseOutcome::copiedNotPasted, false, false,
         "Copied — this desktop doesn't let Korvane type the paste"},
        {ClipUse::paste, ClipUseOutcome::unavailable, false, false,
         "This clip can't be used any more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        model.toast.set(std::nullopt);
        model.isPinned.set(c.pinned);
        stage.steps.clear();
        clipboard.useOutcome = c.outcome;
        actions.use(clip, c.how);
        EXPECT_EQ(stage.steps.size(), c.folds ? 1u : 0u);
        EXPECT_EQ(model.toast.get(), c.toast);
    }
}

TEST_F(IslandClipActionsTest, CopyTextReportsTheRecognisedTextAndStartsNoSecondReading) {
    clipboard.recognisedText = "Invoice 42";
    actions.copyText(clip);
    EXPECT_EQ(model.toast.get(), "Text copied");

    // A clipboard that refuses the text: kept as a clip, but no copy.
    clipboard.textCopies = false;
    actions.copyText(clip);
    EXPECT_EQ(model.toast.get(), "Couldn't copy the text");
    clipboard.recognisedText.reset();
    actions.copyText(clip);
    EXPECT_EQ(model.toast.get(), "No text found in this picture");

    clipboard.readingText.set({clip});
    actions.copyText(clip);
    EXPECT_EQ(clipboard.calls, std::vector<std::string>(3, "copyText " + clip.toString()));
}

TEST_F(IslandClipActionsTest, OpeningFoldsUnlessPinnedAndAGoneClipCannotBeDragged) {
    actions.open(clip);
    model.isPinned.set(true);
    actions.open(clip);
    EXPECT_EQ(clipboard.calls,
              (std::vector<std::string>{"open " + clip.toString(), "open " + clip.toString()}));
    EXPECT_EQ(stage.steps, std::vector<std::string>{"fold"});

    actions.dragUnavailable();
    EXPECT_EQ(model.toast.get(), "This clip can't be used any more");
}

}  // namespace
}  // namespace korvane
