#include "assistant/views/panel/panel_split_handle.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

struct Heard {
    explicit Heard(PanelSplitHandle& handle) {
        QObject::connect(&handle, &PanelSplitHandle::dragBy,
                         [this](double by) { drags.push_back(by); });
        QObject::connect(&handle, &PanelSplitHandle::doubleClicked, [this] { ++doubleClicks; });
    }
    std::vector<double> drags;
    int doubleClicks = 0;
};

TEST(PanelSplitHandleTest, DragsReportTheMovementSinceTheLastReportAndNeverNone) {
    PanelSplitHandle handle;
    Heard heard(handle);
    handle.press(100);
    handle.drag(103);
    handle.drag(103);
    handle.drag(101);
    EXPECT_EQ(heard.drags, (std::vector<double>{3, -2}));
}

TEST(PanelSplitHandleTest, ADoubleClickIsReportedOnceAndIsNoDrag) {
    PanelSplitHandle handle;
    Heard heard(handle);
    handle.press(100);
    handle.drag(110);
    // The second press of the double click, 30 points on: it moves nothing and stores nothing.
    handle.press(140);
    handle.doubleClick();
    EXPECT_EQ(heard.doubleClicks, 1);
    EXPECT_EQ(heard.drags, std::vector<double>{10});
    // A drag after it is measured from the last stored position.
    handle.drag(145);
    EXPECT_EQ(heard.drags, (std::vector<double>{10, 35}));
}

}  // namespace
}  // namespace korvane
