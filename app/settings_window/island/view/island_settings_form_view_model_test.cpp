// The island pane's form as its view shows it: a button that asks first opens its question and
// acts only on the destructive answer; Cancel leaves everything as it was.

#include "app/settings_window/island/view/island_settings_form_view_model.h"

#include <gtest/gtest.h>

#include "app/settings_window/island/color_picker/island_color_picker_settings_page.h"
#include "app/settings_window/island/testing/island_settings_rig.h"
#include "tools/color_picker/color_picker_service.h"

namespace korvane {
namespace {

TEST(IslandSettingsFormViewModelTest, AButtonThatAsksActsOnlyOnTheDestructiveAnswer) {
    testing::IslandSettingsRig rig;
    ColorPickerService picker;
    picker.isLoaded = true;
    ColorHistory history;
    history.record({.red = 1, .green = 0, .blue = 0}, Uuid::random(), WallTime{});
    picker.history.set(history);
    rig.services.colorPicker = &picker;
    IslandSettingsFormViewModel view(std::make_unique<IslandColorPickerSettingsPage>(rig.services));

    view.ask(QStringLiteral("clearHistory"));
    EXPECT_EQ(view.confirming(), "clearHistory");
    EXPECT_EQ(picker.history.get().colors.size(), 1u) << "asking removes nothing";
    view.answer(false);
    EXPECT_EQ(view.confirming(), "");
    EXPECT_EQ(picker.history.get().colors.size(), 1u) << "Cancel removes nothing";

    view.ask(QStringLiteral("clearHistory"));
    view.answer(true);
    EXPECT_EQ(view.confirming(), "");
    EXPECT_TRUE(picker.history.get().colors.empty());
    view.answer(true);
    view.ask(QStringLiteral("clearHistory"));
    EXPECT_EQ(view.confirming(), "") << "a greyed button asks nothing";
}

}  // namespace
}  // namespace korvane
