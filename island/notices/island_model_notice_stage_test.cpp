#include "island/notices/island_model_notice_stage.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"

namespace korvane {
namespace {

// The model half under test; the presentation half does nothing here.
class ModelOnlyStage final : public IslandModelNoticeStage {
public:
    using IslandModelNoticeStage::IslandModelNoticeStage;
    bool started() const override { return true; }
    IslandPresentation presentation() const override { return IslandPresentation::notice; }
    std::optional<IslandDisplay> activeDisplay() const override { return std::nullopt; }
    std::optional<IslandDisplay> activeScreenDisplay() const override { return std::nullopt; }
    bool isFullScreen(const IslandDisplay&) const override { return false; }
    void showNoticePresentation(const IslandDisplay&) override {}
    void fold() override {}
    void evaluateCompactHoverAfter(double) override {}
    void hideFromCapture() override {}
    Point pointerLocation() const override { return {}; }
    Subscription watchEscapeKey(std::function<bool()>) override { return {}; }
};

IslandNotice reminders(int count) {
    return {Uuid::random(), IslandNotice::Reminders{count}};
}

TEST(IslandModelNoticeStageTest, TheNoticeOnShowChangesInSpringAOrWithoutAnimation) {
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    ModelOnlyStage stage{model};
    std::vector<IslandAnimation> seen;
    auto watch = model.notice.subscribe([&](const auto&) { seen.push_back(model.animation()); });

    const auto first = reminders(1);
    stage.setNotice(first, true);
    // Not animated even when the caller runs in an animation of its own.
    model.animate(kIslandSpringB, [&] { stage.setNotice(reminders(3), false); });

    EXPECT_EQ(seen, (std::vector<IslandAnimation>{kIslandSpringA, std::nullopt}));
    ASSERT_TRUE(stage.notice());
    EXPECT_EQ(stage.notice()->content, reminders(3).content);
}

TEST(IslandModelNoticeStageTest, InlineRowAndMeetingPromptAreTheModels) {
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
    ModelOnlyStage stage{model};
    const auto receipt = reminders(2);
    stage.showInlineNotice(receipt);
    EXPECT_EQ(model.inlineNotice.get(), receipt);
    EXPECT_FALSE(stage.meetingPromptActive());
    model.meetingPromptActive.set(true);
    EXPECT_TRUE(stage.meetingPromptActive());
}

}  // namespace
}  // namespace korvane
