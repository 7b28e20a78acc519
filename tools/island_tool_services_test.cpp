#include <gtest/gtest.h>

#include "tools/calculator/testing/calculator_service_sim.h"
#include "tools/clipboard/testing/clipboard_service_sim.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"
#include "tools/emoji/testing/emoji_service_sim.h"

namespace korvane {
namespace {

TEST(ClipboardServiceTest, SimRecordsUsesAndAnswersAsSet) {
    testing::ClipboardServiceSim clipboard;
    const Uuid clip = Uuid::random();
    clipboard.useOutcome = ClipUseOutcome::copiedNotPasted;
    clipboard.recognisedText = "invoice 42";
    std::vector<ClipUseOutcome> outcomes;
    std::optional<ClipTextCopy> text;

    clipboard.start();
    clipboard.use(clip, ClipUse::pastePlainText, [&](ClipUseOutcome o) { outcomes.push_back(o); });
    clipboard.copyText(clip, [&](ClipTextCopy copy) { text = std::move(copy); });
    clipboard.open(clip);

    const std::string id = clip.toString();
    EXPECT_EQ(clipboard.calls, (std::vector<std::string>{"start", "use " + id + " pastePlainText",
                                                         "copyText " + id, "open " + id}));
    EXPECT_EQ(outcomes, std::vector{ClipUseOutcome::copiedNotPasted});
    EXPECT_EQ(text, (ClipTextCopy{"invoice 42", true}));
}

TEST(KeyboardToolServicesTest, SimsHoldTheKeyboardBetweenStartAndStopOrReset) {
    testing::CalculatorServiceSim calculator;
    testing::EmojiServiceSim emoji;
    calculator.startTyping();
    emoji.startTyping();
    EXPECT_TRUE(calculator.typing);
    EXPECT_TRUE(emoji.typing);

    calculator.stopTyping();
    emoji.reset();
    EXPECT_FALSE(calculator.typing);
    EXPECT_FALSE(emoji.typing);
    EXPECT_EQ(emoji.calls, (std::vector<std::string>{"startTyping", "reset"}));
}

// Counts the picks the picker tells ended, by how they ended.
struct PickEndCount final : ColorPickObserver {
    void didPick() override { ++picks; }
    void didCancel() override { ++cancels; }

    int picks = 0;
    int cancels = 0;
};

TEST(ColorPickerServiceSimTest, PickStartsOnceClearsTheCardAndEndsThroughTheHooks) {
    testing::ColorPickerServiceSim picker;
    const PickedColor earlier{Uuid::random(), {}, false};
    const PickedColor picked{Uuid::random(), {}, true};
    picker.preview.set(earlier);
    PickEndCount ends;
    picker.pickObserver = &ends;

    picker.pick();
    EXPECT_TRUE(picker.isPicking.get());
    EXPECT_EQ(picker.preview.get(), std::nullopt);
    picker.preview.set(earlier);
    picker.pick();
    EXPECT_EQ(picker.preview.get(), earlier) << "a pick already running is left alone";

    picker.finishPick(picked);
    EXPECT_FALSE(picker.isPicking.get());
    EXPECT_EQ(picker.preview.get(), picked);
    EXPECT_EQ(picker.history.get().colors.front(), picked);
    picker.clearPreview();
    EXPECT_EQ(picker.preview.get(), std::nullopt);

    picker.pick();
    picker.dismissPick();
    EXPECT_EQ(ends.picks, 1);
    EXPECT_EQ(ends.cancels, 1);
}

}  // namespace
}  // namespace korvane
