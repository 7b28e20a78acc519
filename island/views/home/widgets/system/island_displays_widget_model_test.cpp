#include "island/views/home/widgets/system/island_displays_widget_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "island/testing/island_requests_counter.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

DisplayEntry widgetDisplay(std::uint32_t id, bool on, std::optional<double> brightness) {
    DisplayEntry display;
    display.id = id;
    display.name = "Display " + std::to_string(id);
    display.isOn = on;
    if (brightness)
        display.control = DisplayBrightnessControl::dimming;
    display.brightness = brightness;
    return display;
}

class IslandDisplaysWidgetModelTest : public ::testing::Test {
protected:
    QString shownName() const {
        return widget.chosen() < 0 ? QString()
                                   : widget.rows().at(widget.chosen()).toMap().value("name").toString();
    }

    korvane::testing::DisplaysServiceSim displays;
    korvane::testing::IslandRequestsCounter requests;
    IslandActionsObject actions{requests.record()};
    IslandDisplaysWidgetModel widget{displays, actions, [] { return std::string("en_US"); }};
};

TEST_F(IslandDisplaysWidgetModelTest, ListsTheDisplaysOnAndPicksTheOneUnderThePointer) {
    EXPECT_EQ(widget.chosen(), -1) << "no display on: only the header";
    displays.displays.set({widgetDisplay(1, true, 0.5), widgetDisplay(2, false, std::nullopt),
                           widgetDisplay(3, true, std::nullopt)});
    ASSERT_EQ(widget.rows().size(), 2);
    EXPECT_EQ(widget.rows().at(1).toMap().value("percent").toString(), "\u2014");
    EXPECT_FALSE(widget.rows().at(1).toMap().value("adjustable").toBool());
    EXPECT_EQ(shownName(), "Display 1") << "the pointer on no display: the first";

    displays.underPointer = 3;
    widget.refresh();
    EXPECT_EQ(shownName(), "Display 3");
    EXPECT_EQ(displays.refreshes, 1);
    displays.underPointer = 2;  // a display that is off
    widget.refresh();
    EXPECT_EQ(shownName(), "Display 1");
}

TEST_F(IslandDisplaysWidgetModelTest, ASliderSetsItsDisplaysLevelWhereItCan) {
    displays.displays.set({widgetDisplay(1, false, std::nullopt), widgetDisplay(4, true, 0.5),
                           widgetDisplay(5, true, std::nullopt)});
    widget.setLevel(0, 0.25);
    EXPECT_EQ(requests.count(), 1);
    widget.setLevel(1, 0.25);  // no level to set
    widget.setLevel(2, 0.25);  // no such row
    EXPECT_EQ(requests.count(), 1);
}

}  // namespace
}  // namespace korvane
