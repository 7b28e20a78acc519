#include "assistant/ask_bar/ask_bar_controller.h"

#include <gtest/gtest.h>

#include "assistant/testing/ask_bar_controller_sim.h"
#include "assistant/testing/assistant_panel_controller_sim.h"

namespace korvane {
namespace {

TEST(AskBarControllerTest, SimPresentsClosesAndReportsItsOwnEnd) {
    testing::AskBarControllerSim bar;
    std::vector<AskFinish> finishes;
    bar.onFinish = [&](AskFinish how) { finishes.push_back(how); };

    bar.present(Rect{100, 700, 400, 40}, true, 0.24);
    EXPECT_TRUE(bar.isPresented());
    EXPECT_TRUE(bar.isKey());
    EXPECT_EQ(bar.presentedAt, (Rect{100, 700, 400, 40}));
    bar.close();
    EXPECT_FALSE(bar.isPresented());
    EXPECT_TRUE(finishes.empty()) << "closing by the island reports nothing";

    bar.present(Rect{100, 700, 400, 40}, false, std::nullopt);
    EXPECT_FALSE(bar.isKey());
    bar.finish(AskFinish::focusLost);
    EXPECT_FALSE(bar.isPresented());
    EXPECT_EQ(finishes, std::vector{AskFinish::focusLost});
    EXPECT_EQ(bar.calls, (std::vector<std::string>{"present focus delay 0.240000", "close",
                                                  "present"}));
}

TEST(AssistantPanelControllerTest, SimTogglesAsShownAndHidden) {
    testing::AssistantPanelControllerSim panel;
    panel.show();
    EXPECT_TRUE(panel.isShown());
    panel.hide();
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(panel.shows, 1);
    EXPECT_EQ(panel.hides, 1);
}

}  // namespace
}  // namespace korvane
