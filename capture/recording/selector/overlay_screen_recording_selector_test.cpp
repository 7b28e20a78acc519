#include "capture/recording/selector/overlay_screen_recording_selector.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "capture/recording/testing/screen_recording_selector_panels_sim.h"

namespace korvane {
namespace {

using Target = ScreenRecordingTarget;

class OverlaySelectorTest : public ::testing::Test {
public:
    OverlaySelectorTest() {
        sim.displayList = {{10, {0, 0, 1440, 900}}, {20, {1440, 0, 1920, 1080}}};
        sim.windows = {{77, {100, 100, 600, 400}}};
        sim.pointer = Point{2000, 500};
    }

    // Opens in `mode`, keeping every answer.
    void open(ScreenRecordingMode mode) {
        selector.begin(mode, [this](std::optional<Target> target) { answers.push_back(target); });
    }
    ScreenRecordingSelectorInput& input(std::size_t panel = 0) {
        return *sim.shown().at(panel)->input;
    }

    testing::ScreenRecordingSelectorPanelsSim sim;
    OverlayScreenRecordingSelector selector{sim};
    std::vector<std::optional<Target>> answers;
};

TEST_F(OverlaySelectorTest, OpensOnePanelPerDisplayAndKeysTheOneUnderThePointer) {
    open(ScreenRecordingMode::area);
    ASSERT_TRUE(selector.isSelecting());
    ASSERT_EQ(sim.shown().size(), 2u);
    EXPECT_EQ(sim.shown()[0]->display.id, 10u);
    EXPECT_EQ(sim.shown()[1]->display.id, 20u);
    EXPECT_EQ(sim.shown()[0]->madeKey, 0);
    EXPECT_EQ(sim.shown()[1]->madeKey, 1);
    EXPECT_FALSE(selector.selection()->picksWindows());
    EXPECT_EQ(sim.focusTaken, 1);

    sim.pointer.reset();
    open(ScreenRecordingMode::window);
    EXPECT_EQ(sim.shown()[0]->madeKey, 1);
    EXPECT_TRUE(selector.selection()->picksWindows());
}

TEST_F(OverlaySelectorTest, EveryWayOfEndingCallsTheCompletionOnceAndGivesTheFocusBack) {
    struct Case {
        const char* name;
        ScreenRecordingMode mode;
        void (*act)(OverlaySelectorTest&);
        std::optional<Target> answer;
    };
    const Case cases[] = {
        {"area drawn then Return", ScreenRecordingMode::area,
         [](OverlaySelectorTest& t) {
             t.input(1).pointerPressed(t.sim.displayList[1], {100, 200});
             t.input(1).pointerDragged(t.sim.displayList[1], {500, 500}, false);
             t.input(1).pointerReleased();
             EXPECT_TRUE(t.input(1).keyPressed(SelectorKey::returnKey));
         },
         Target{Target::Area{20, {100, 200, 400, 300}}}},
        {"window clicked then keypad Enter", ScreenRecordingMode::window,
         [](OverlaySelectorTest& t) {
             t.input(0).pointerPressed(t.sim.displayList[0], {300, 300});
             EXPECT_TRUE(t.input(0).keyPressed(SelectorKey::keypadEnter));
         },
         Target{Target::Window{77}}},
        {"window picked with the record button", ScreenRecordingMode::window,
         [](OverlaySelectorTest& t) {
             t.input(0).pointerPressed(t.sim.displayList[0], {300, 300});
             t.input(1).recordPressed();
         },
         Target{Target::Window{77}}},
        {"whole screen of the second bar", ScreenRecordingMode::area,
         [](OverlaySelectorTest& t) { t.input(1).wholeScreenPressed(t.sim.displayList[1]); },
         Target{Target::Screen{20}}},
        {"Escape", ScreenRecordingMode::area,
         [](OverlaySelectorTest& t) { EXPECT_TRUE(t.input(0).keyPressed(SelectorKey::escape)); },
         std::nullopt},
        {"right-click", ScreenRecordingMode::window,
         [](OverlaySelectorTest& t) { t.input(0).secondaryPressed(); }, std::nullopt},
        {"cancel button", ScreenRecordingMode::area,
         [](OverlaySelectorTest& t) { t.input(1).cancelPressed(); }, std::nullopt},
        {"closed by the island", ScreenRecordingMode::area,
         [](OverlaySelectorTest& t) { t.selector.close(); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        sim.focusReturned = 0;
        open(c.mode);
        c.act(*this);
        EXPECT_FALSE(selector.isSelecting());
        EXPECT_TRUE(sim.shown().empty());
        EXPECT_EQ(selector.selection(), nullptr);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.answer);
        EXPECT_EQ(sim.focusReturned, 1);
        // Anything after the end does no harm and answers nothing more.
        selector.close();
        selector.confirm();
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_EQ(sim.focusReturned, 1);
    }
}

TEST_F(OverlaySelectorTest, ReturnWithoutAChoiceIsSwallowedAndKeepsTheSelectorOpen) {
    open(ScreenRecordingMode::area);
    EXPECT_TRUE(input().keyPressed(SelectorKey::returnKey));
    // A plain click leaves no area either.
    input().pointerPressed(sim.displayList[0], {50, 50});
    input().pointerReleased();
    EXPECT_TRUE(input().keyPressed(SelectorKey::keypadEnter));
    EXPECT_FALSE(input().keyPressed(SelectorKey::other));
    EXPECT_TRUE(selector.isSelecting());
    EXPECT_TRUE(answers.empty());
}

TEST_F(OverlaySelectorTest, SpaceSwitchesModesAndEveryPanelRedrawsOnChanges) {
    open(ScreenRecordingMode::area);
    input().pointerPressed(sim.displayList[0], {100, 100});
    input().pointerDragged(sim.displayList[0], {300, 300}, false);
    const int before = sim.shown()[1]->redraws;
    EXPECT_GT(before, 0);
    EXPECT_TRUE(input().keyPressed(SelectorKey::space));
    EXPECT_TRUE(selector.selection()->picksWindows());
    EXPECT_EQ(selector.selection()->choice(), std::nullopt);
    EXPECT_EQ(sim.shown()[1]->redraws, before + 1);
    EXPECT_EQ(sim.shown()[0]->redraws, before + 1);
}

TEST_F(OverlaySelectorTest, OpeningAgainAnswersTheFirstWithNothingAndStartsAfresh) {
    open(ScreenRecordingMode::area);
    input().pointerPressed(sim.displayList[0], {100, 100});
    input().pointerDragged(sim.displayList[0], {300, 300}, false);
    std::optional<Target> second{Target{Target::Window{1}}};
    selector.begin(ScreenRecordingMode::window,
                   [&](std::optional<Target> target) { second = target; });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_EQ(sim.opened.size(), 4u);
    EXPECT_EQ(sim.shown().size(), 2u);
    EXPECT_TRUE(selector.selection()->picksWindows());
    EXPECT_EQ(selector.selection()->choice(), std::nullopt);
    input(1).wholeScreenPressed(sim.displayList[1]);
    EXPECT_EQ(second, (Target{Target::Screen{20}}));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(OverlaySelectorTest, CompletionMayOpenTheSelectorAgain) {
    int calls = 0;
    selector.begin(ScreenRecordingMode::area, [&](std::optional<Target>) {
        if (++calls == 1)
            open(ScreenRecordingMode::window);
    });
    input().cancelPressed();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(selector.isSelecting());
    EXPECT_TRUE(selector.selection()->picksWindows());
    EXPECT_EQ(sim.shown().size(), 2u);
}

TEST_F(OverlaySelectorTest, AreaOnADisplayThatWentAwayKeepsTheSelectorOpen) {
    open(ScreenRecordingMode::area);
    // A panel reporting a display the selector did not open on.
    const SelectorDisplay gone{99, {0, 0, 800, 600}};
    input().pointerPressed(gone, {10, 10});
    input().pointerDragged(gone, {300, 300}, false);
    input().pointerReleased();
    ASSERT_TRUE(selector.selection()->choice());
    selector.confirm();
    EXPECT_TRUE(selector.isSelecting());
    EXPECT_TRUE(answers.empty());
}

TEST_F(OverlaySelectorTest, WithoutDisplaysTheCompletionAnswersNothingAtOnce) {
    sim.displayList.clear();
    open(ScreenRecordingMode::area);
    EXPECT_FALSE(selector.isSelecting());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::nullopt);
    EXPECT_EQ(sim.focusTaken, 0);
}

}  // namespace
}  // namespace korvane
