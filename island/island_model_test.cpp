#include "island/island_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {
namespace {

// Records each published value of an observable with the animation it came with.
template <class T>
struct Changes {
    struct Change {
        T value;
        IslandAnimation animation;
        bool operator==(const Change&) const = default;
    };
    Changes(IslandModel& model, Observable<T>& observable)
        : subscription(observable.subscribe(
              [this, &model](const T& value) { seen.push_back({value, model.animation()}); })) {}
    std::vector<Change> seen;
    Subscription subscription;
};

IslandNotice message(std::string text) {
    return {Uuid::random(), IslandNotice::Message{std::move(text)}};
}

IslandNotice capsLock(bool on) {
    return {Uuid::random(), IslandNotice::CapsLock{on}};
}

class IslandModelTest : public ::testing::Test {
protected:
    ManualScheduler scheduler;
    IslandModel model{IslandMetrics{}, scheduler};
};

TEST_F(IslandModelTest, StartsAtTheInitialValues) {
    EXPECT_EQ(model.presentation.get(), IslandPresentation::hidden);
    EXPECT_EQ(model.tab.get(), IslandTab::home);
    EXPECT_EQ(model.features.get(), (IslandFeatures{true, false}))
        << "no song recognition until a service offers it";
    EXPECT_FALSE(model.anyMenuOpen());
    EXPECT_FALSE(model.notice.get() || model.inlineNotice.get() || model.toast.get());
    EXPECT_FALSE(model.isPinned.get() || model.isEditingHome.get() || model.meetingPromptActive.get());
    EXPECT_EQ(model.toastGeneration(), 0);
    EXPECT_EQ(model.inlineNoticeGeneration(), 0);
}

TEST_F(IslandModelTest, ANewerToastLivesItsOwnFullTimeAndTheOlderStepLeavesIt) {
    Changes<std::optional<std::string>> toasts(model, model.toast);
    model.showToast("Copied");
    scheduler.advanceBy(seconds(1));
    model.showToast("Saved");
    // 1.8 s after the first toast: the second stays.
    scheduler.advanceBy(seconds(0.8));
    EXPECT_EQ(model.toast.get(), "Saved");
    scheduler.advanceBy(seconds(0.999));
    EXPECT_EQ(model.toast.get(), "Saved");
    scheduler.advanceBy(seconds(0.001));
    EXPECT_EQ(model.toast.get(), std::nullopt);
    using Change = Changes<std::optional<std::string>>::Change;
    EXPECT_EQ(toasts.seen, (std::vector<Change>{{"Copied", kIslandAppearSpring},
                                                {"Saved", kIslandAppearSpring},
                                                {std::nullopt, kIslandDisappearSpring}}));
    EXPECT_EQ(model.toastGeneration(), 2);
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandModelTest, ShowingAPageClosesMenusPanelsAndEndsHomeEditingElsewhere) {
    for (IslandTab page : {IslandTab::home, IslandTab::music, IslandTab::chat}) {
        model.show(IslandTab::music);
        model.isEditingHome.set(true);
        model.isFocusMenuOpen.set(true);
        model.isAssistantMenuOpen.set(true);
        model.musicPanel.set(IslandMusicPanel::mixer);
        model.quickList.set(IslandQuickList{QuickPicker::speechModel, {"en"}});

        model.show(page);
        EXPECT_EQ(model.tab.get(), page);
        EXPECT_EQ(model.isEditingHome.get(), page == IslandTab::home) << islandTabTitle(page);
        EXPECT_FALSE(model.anyMenuOpen());
        EXPECT_EQ(model.musicPanel.get(), std::nullopt);
        EXPECT_EQ(model.quickList.get(), std::nullopt);
    }
}

TEST_F(IslandModelTest, EachMenuFlagCountsAsAnOpenMenu) {
    Observable<bool>* flags[] = {&model.isKeepAwakeMenuOpen, &model.isKeyboardLockMenuOpen,
                                 &model.isFocusMenuOpen, &model.isRecordMenuOpen,
                                 &model.isAssistantMenuOpen};
    for (Observable<bool>* flag : flags) {
        flag->set(true);
        EXPECT_TRUE(model.anyMenuOpen());
        model.closeMenus();
        EXPECT_FALSE(flag->get());
        EXPECT_FALSE(model.anyMenuOpen());
    }
}

TEST_F(IslandModelTest, TogglingTheMusicPanelShowsHidesOrSwitches) {
    using Panel = IslandMusicPanel;
    struct Case {
        std::vector<Panel> toggles;
        std::optional<Panel> expected;
    };
    const Case cases[] = {
        {{Panel::mixer}, Panel::mixer},
        {{Panel::mixer, Panel::mixer}, std::nullopt},
        {{Panel::mixer, Panel::playlists}, Panel::playlists},
        {{Panel::playlists, Panel::playlists, Panel::playlists}, Panel::playlists},
    };
    for (const Case& item : cases) {
        model.musicPanel.set(std::nullopt);
        for (Panel panel : item.toggles) model.toggleMusicPanel(panel);
        EXPECT_EQ(model.musicPanel.get(), item.expected) << item.toggles.size() << " toggles";
    }
}

TEST_F(IslandModelTest, AnInlineNoticeOfTheSameKindReplacesWithoutAnimationAndRestartsItsTime) {
    Changes<std::optional<IslandNotice>> notices(model, model.inlineNotice);
    const IslandNotice first = capsLock(true);   // 1.3 s on show
    const IslandNotice second = capsLock(false);
    const IslandNotice other = message("Hi");  // 3.2 s on show

    model.showInlineNotice(first);
    scheduler.advanceBy(seconds(1));
    model.showInlineNotice(second);
    scheduler.advanceBy(seconds(1.299));
    EXPECT_EQ(model.inlineNotice.get(), second);
    scheduler.advanceBy(seconds(0.001));
    EXPECT_EQ(model.inlineNotice.get(), std::nullopt);

    model.showInlineNotice(first);
    model.showInlineNotice(other);
    scheduler.advanceBy(seconds(3.2));
    EXPECT_EQ(model.inlineNotice.get(), std::nullopt);

    using Change = Changes<std::optional<IslandNotice>>::Change;
    EXPECT_EQ(notices.seen, (std::vector<Change>{{first, kIslandAppearSpring},
                                                 {second, std::nullopt},
                                                 {std::nullopt, kIslandDisappearSpring},
                                                 {first, kIslandAppearSpring},
                                                 {other, kIslandAppearSpring},
                                                 {std::nullopt, kIslandDisappearSpring}}));
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandModelTest, ASameKindReplacementRunsWithoutAnimationEvenInsideOne) {
    Changes<std::optional<IslandNotice>> notices(model, model.inlineNotice);
    model.showInlineNotice(capsLock(true));
    model.animate(kIslandSpringC, [&] { model.showInlineNotice(capsLock(false)); });
    ASSERT_EQ(notices.seen.size(), 2u);
    EXPECT_EQ(notices.seen[1].animation, std::nullopt);
    EXPECT_EQ(model.animation(), std::nullopt);
}

TEST_F(IslandModelTest, AnInlineNoticeThatStaysUntilDismissedLeavesNoTimer) {
    model.showInlineNotice({Uuid::random(), IslandNotice::Reminders{2}});
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
    scheduler.advanceBy(seconds(3600));
    EXPECT_TRUE(model.inlineNotice.get().has_value());
}

TEST(IslandModelLifetimeTest, ClearingStepsOfAModelThatIsGoneDoNothing) {
    ManualScheduler scheduler;
    {
        IslandModel model{IslandMetrics{}, scheduler};
        model.showToast("Copied");
        model.showInlineNotice(message("Hi"));
    }
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
    scheduler.advanceBy(seconds(10));
}

TEST_F(IslandModelTest, ChangesCarryTheAnimationTheyRanInAndNestedScopesRestoreIt) {
    Changes<IslandTab> tabs(model, model.tab);
    model.animate(kIslandSpringC, [&] {
        model.show(IslandTab::chat);
        model.animate(std::nullopt, [&] { model.show(IslandTab::music); });
        model.show(IslandTab::timer);
    });
    model.show(IslandTab::home);
    using Change = Changes<IslandTab>::Change;
    EXPECT_EQ(tabs.seen, (std::vector<Change>{{IslandTab::chat, kIslandSpringC},
                                              {IslandTab::music, std::nullopt},
                                              {IslandTab::timer, kIslandSpringC},
                                              {IslandTab::home, std::nullopt}}));
}

}  // namespace
}  // namespace korvane
