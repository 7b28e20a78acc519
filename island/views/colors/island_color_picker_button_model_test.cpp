#include "island/views/colors/island_color_picker_button_model.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

IslandMetrics pickerButtonMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

TEST(IslandColorPickerButtonModelTest, AClickPicksAHoldOpensTheColoursPageAndTheDotIsTheNewest) {
    ManualScheduler scheduler;
    IslandModel model{pickerButtonMetrics(), scheduler};
    ColorPickerService picker;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandColorPickerButtonModel button(model, picker, actions);
    EXPECT_FALSE(button.hasDot());
    EXPECT_EQ(button.accessibilityValue(), "");

    button.pressed(5, 5);
    scheduler.advanceBy(400ms);
    button.released();
    button.clicked();
    EXPECT_EQ(requests.calls, std::vector<std::string>{"showColorsPage"})
        << "the click that ends the hold is swallowed";
    button.pressed(5, 5);
    scheduler.advanceBy(100ms);
    button.released();
    button.clicked();
    EXPECT_EQ(requests.calls.back(), "press colorPicker");

    picker.history.set(
        ColorHistory{{PickedColor{.color = {0.2, 0.4, 0.6}}, PickedColor{.color = {1, 0, 0}}}});
    EXPECT_TRUE(button.hasDot());
    EXPECT_EQ(button.dot(), QColor(51, 102, 153));
    EXPECT_EQ(button.accessibilityValue(), "#336699");
    EXPECT_FALSE(button.selected());
    model.tab.set(IslandTab::colors);
    EXPECT_TRUE(button.selected());
}

}  // namespace
}  // namespace korvane
