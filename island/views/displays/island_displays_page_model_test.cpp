#include "island/views/displays/island_displays_page_model.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "island/views/island_actions_object.h"
#include "tools/displays/testing/displays_service_sim.h"

namespace korvane {
namespace {

class RecordedDisplayRequests final : public IslandDisplayRequests {
public:
    void setBrightness(std::uint32_t id, double level) override { levels.emplace_back(id, level); }
    void turnOff(std::uint32_t) override {}
    void turnOn(std::uint32_t) override {}
    void keepOff(std::uint32_t) override {}
    void sleepDisplays() override {}
    void setNightShift(bool) override {}
    void setTrueTone(bool) override {}
    std::vector<std::pair<std::uint32_t, double>> levels;
};

DisplayEntry shownDisplay(std::uint32_t id, std::string name, std::optional<double> brightness) {
    DisplayEntry display;
    display.id = id;
    display.name = std::move(name);
    display.frame = {0, 0, 2560, 1440};
    display.isMain = id == 1;
    if (brightness)
        display.control = DisplayBrightnessControl::dimming;
    display.brightness = brightness;
    return display;
}

class IslandDisplaysPageModelTest : public ::testing::Test {
protected:
    QVariantMap row(int index) const { return page.rows().at(index).toMap(); }

    korvane::testing::DisplaysServiceSim displays;
    RecordedDisplayRequests requests;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{IslandActions{.handlers = {.displays = &requests}, .alive = alive}};
    IslandDisplaysPageModel page{displays, actions, [] { return std::string("en_US"); }};
};

TEST_F(IslandDisplaysPageModelTest, RowsFollowTheServicesDisplays) {
    EXPECT_TRUE(page.empty());
    displays.displays.set(
        {shownDisplay(1, "DELL U2720Q", 0.5), shownDisplay(2, "HDMI-1", std::nullopt)});
    ASSERT_EQ(page.rows().size(), 2);
    EXPECT_EQ(row(0).value("name").toString(), "DELL U2720Q");
    EXPECT_EQ(row(0).value("detail").toString(), "Main display \u00B7 2560 \u00D7 1440");
    EXPECT_TRUE(row(0).value("adjustable").toBool());
    EXPECT_DOUBLE_EQ(row(0).value("level").toDouble(), 0.5);
    EXPECT_EQ(row(0).value("percent").toString(), "50%");
    EXPECT_EQ(row(0).value("sliderName").toString(), "Brightness of DELL U2720Q");
    // A display without a control (a mirror) shows no bar.
    EXPECT_FALSE(row(1).value("adjustable").toBool());
    EXPECT_EQ(row(1).value("percent").toString(), "");
}

TEST_F(IslandDisplaysPageModelTest, MovingABarAsksForThatDisplaysLevel) {
    displays.displays.set({shownDisplay(7, "A", 1.0), shownDisplay(9, "B", std::nullopt)});
    page.setLevel(0, 0.25);
    page.setLevel(1, 0.25);  // no control
    page.setLevel(5, 0.25);  // no such row
    page.setLevel(-1, 0.25);
    EXPECT_EQ(requests.levels, (std::vector<std::pair<std::uint32_t, double>>{{7, 0.25}}));
    alive.reset();
    page.setLevel(0, 0.75);
    EXPECT_EQ(requests.levels.size(), 1u);
}

}  // namespace
}  // namespace korvane
