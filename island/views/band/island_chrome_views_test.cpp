#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/notices/island_inline_notice_view_model.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "ui/pictures/symbol_map.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/symbol_icon_file.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

IslandMetrics metrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663.5, 950, 185, 32};
    display.menuBarHeight = 37;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

class IslandChromeViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler scheduler;
    IslandModel model{metrics(), scheduler};
};

TEST_F(IslandChromeViewsTest, ATabFollowsThePageAndClickingItShowsItInTheContentSpring) {
    model.show(IslandTab::home);
    auto music = IslandChromeButtonModel::bandTab(model, IslandTab::music);
    EXPECT_FALSE(music->selected());
    EXPECT_EQ(music->shownTip().toStdString(), "Music");
    EXPECT_EQ(music->stripHeight(), model.metrics.get().edgeInset - model.metrics.get().bandInset);

    std::vector<IslandAnimation> animations;
    auto watch = model.tab.subscribe([&](IslandTab) { animations.push_back(model.animation()); });
    music->click();
    EXPECT_EQ(model.tab.get(), IslandTab::music);
    EXPECT_TRUE(music->selected());
    EXPECT_EQ(music->circleColor(), QColor::fromRgbF(1, 1, 1, 0.2f));
    // Its page names it just under the band, where its tip would stand.
    EXPECT_EQ(music->shownTip().toStdString(), "");
    EXPECT_EQ(music->accessibleName().toStdString(), "Music") << "the tab keeps its name";
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0], IslandAnimation(kIslandSpringC));

    // Clicking the page already shown shows it again: the tool menus close.
    model.isFocusMenuOpen.set(true);
    music->click();
    EXPECT_EQ(model.tab.get(), IslandTab::music);
    EXPECT_FALSE(model.isFocusMenuOpen.get());
}

TEST_F(IslandChromeViewsTest, ThePinPressesThePinToolAndFollowsThePin) {
    // The pin tool turns the model's pin over, as the tool actions do.
    struct PinTool : testing::IslandToolRequestsFake {
        PinTool(std::vector<std::string>& calls, IslandModel& model)
            : IslandToolRequestsFake(calls), model(model) {}
        void press(IslandTool tool) override {
            IslandToolRequestsFake::press(tool);
            model.isPinned.set(!model.isPinned.get());
        }
        IslandModel& model;
    };
    std::vector<std::string> pressed;
    PinTool tools(pressed, model);
    auto pin = IslandChromeButtonModel::pin(model, [&tools] { return &tools; });
    EXPECT_EQ(pin->symbol(), "pin");
    pin->click();
    EXPECT_EQ(pressed, std::vector<std::string>{"press pin"});
    EXPECT_EQ(pin->symbol(), "pin.fill");
    EXPECT_EQ(pin->tooltip(), "Unpin");
    EXPECT_EQ(pin->restingColor(), QColor(Qt::black));

    // Without tools (their controller gone) the click does nothing.
    auto orphan = IslandChromeButtonModel::pin(model, [] { return nullptr; });
    orphan->click();
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(IslandChromeViewsTest, TheEyeTurnsTheSettingOverAndReadsOnExactlyWhileStruckThrough) {
    platform::DefaultsStoreSim store;
    Setting<bool> hide(store.standard(), "hideFromScreenSharing", false);
    auto eye = IslandChromeButtonModel::screenSharing(hide, 40);
    EXPECT_EQ(eye->stripHeight(), 40);
    const auto check = [&](bool hidden) {
        EXPECT_EQ(hide.get(), hidden);
        EXPECT_EQ(eye->symbol(), hidden ? "eye.slash" : "eye");
        EXPECT_EQ(eye->accessibleValue(), hidden ? "On" : "Off");
        EXPECT_EQ(eye->accessibleName(), "Hide from screen sharing");
    };
    check(false);
    eye->click();
    check(true);
    EXPECT_EQ(store.standard().get("hideFromScreenSharing"), platform::PlistValue(true));
    eye->click();
    check(false);
    // A change made elsewhere shows too.
    hide.set(true);
    check(true);
}

TEST_F(IslandChromeViewsTest, TheGearOpensItsLinksDestination) {
    const auto link = IslandSettingsLink::forPage(IslandTab::music);
    std::vector<SettingsDestination> opened;
    auto gear = IslandChromeButtonModel::settings(
        link, 40, [&](const SettingsDestination& destination) { opened.push_back(destination); });
    EXPECT_FALSE(gear->hasCircle());
    EXPECT_EQ(gear->tooltip().toStdString(), link.title);
    gear->click();
    EXPECT_EQ(opened, std::vector<SettingsDestination>{link.destination});
}

// The band's gear leads only to a place the settings window has: on a page whose place is still
// to come it is left out, where before it opened a window saying so.
TEST_F(IslandChromeViewsTest, TheBandsGearShowsOnlyWhereTheSettingsWindowHasThePlace) {
    bool windowHasAssistant = true;
    std::vector<SettingsDestination> opened;
    auto gear = IslandChromeButtonModel::settingsOfPage(
        model, [&](const SettingsDestination& destination) { opened.push_back(destination); },
        [&](const SettingsDestination& destination) {
            return windowHasAssistant && destination.pane == SettingsPane::assistant;
        });
    model.show(IslandTab::music);
    EXPECT_FALSE(gear->shown());
    model.show(IslandTab::chat);
    EXPECT_TRUE(gear->shown());
    gear->click();
    EXPECT_EQ(opened, (std::vector<SettingsDestination>{{SettingsPane::assistant, std::nullopt}}));
    windowHasAssistant = false;
    gear->recheck();
    EXPECT_FALSE(gear->shown()) << "asked again once the island's links change";
}

TEST_F(IslandChromeViewsTest, TheInlineNoticeFollowsTheModel) {
    const IslandNoticeTextContext context{WallTime{}, "en_US", "UTC"};
    IslandInlineNoticeViewModel notice(model, [&] { return context; });
    EXPECT_FALSE(notice.shown());

    model.showInlineNotice(
        {Uuid::random(),
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.97, true}});
    EXPECT_TRUE(notice.shown());
    EXPECT_TRUE(notice.isLevel());
    EXPECT_EQ(notice.litSegments(), 16);
    EXPECT_EQ(notice.segmentCount(), 16);
    EXPECT_TRUE(notice.dimmed());
    EXPECT_EQ(notice.symbol(), "speaker.slash.fill");
    EXPECT_TRUE(notice.text().isEmpty());

    model.showInlineNotice({Uuid::random(), IslandNotice::Message{"<i>Saved</i>", {}}});
    EXPECT_FALSE(notice.isLevel());
    EXPECT_EQ(notice.litSegments(), 0);
    EXPECT_EQ(notice.text(), "<i>Saved</i>");

    model.inlineNotice.set(std::nullopt);
    EXPECT_FALSE(notice.shown());
}

TEST_F(IslandChromeViewsTest, ANonFiniteLevelLightsNoSegment) {
    IslandInlineNoticeViewModel notice(
        IslandNotice{Uuid::random(), IslandLevel{IslandLevel::Kind::brightness(),
                                                 std::numeric_limits<double>::quiet_NaN(), false}},
        [] { return IslandNoticeTextContext{}; });
    EXPECT_TRUE(notice.isLevel());
    EXPECT_EQ(notice.litSegments(), 0);
}

TEST(IslandCardViewTest, ACardFillsAContainerOfFixedSizeWithItsBorderInside) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(R"(
        import QtQuick
        import Korvane.Island
        Item {
            property Item card: card
            width: 240; height: 130
            IslandCard {
                id: card
                anchors.fill: parent
                Text { text: "Up next" }
            }
        }
    )",
                                    {240, 130});
    ASSERT_EQ(problem, "");
    auto* card = scene.item<QQuickItem>("card");
    EXPECT_EQ(card->width(), 240);
    EXPECT_EQ(card->height(), 130);
    auto* background = card->childItems().at(0);
    EXPECT_EQ(background->width(), 240);
    EXPECT_EQ(background->height(), 130);
    EXPECT_EQ(background->property("radius").toDouble(), 18);
}

// Every symbol the inline notices and the chrome buttons can draw is mapped to an installed icon.
TEST(IslandChromeSymbolsTest, EverySymbolHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;
    std::vector<std::string> used = {"capslock.fill",
                                     "capslock",
                                     "mic.slash.fill",
                                     "mic.fill",
                                     "battery.25percent",
                                     "bolt.fill",
                                     "externaldrive.fill",
                                     "arrow.down.circle.fill",
                                     "info.circle.fill",
                                     "list.clipboard",
                                     "doc.text",
                                     "text.quote",
                                     "list.bullet.indent",
                                     "stop.fill",
                                     "globe",
                                     "app.badge.fill",
                                     "laptopcomputer",
                                     "display",
                                     "bell.fill",
                                     "checklist",
                                     "checkmark.circle.fill",
                                     "clock.arrow.circlepath",
                                     "pin.fill",
                                     "pin",
                                     "eye.slash",
                                     "eye",
                                     "gearshape.fill",
                                     "tv",
                                     "speaker.wave.2.fill"};
    for (IslandOutput output :
         {IslandOutput::speakers, IslandOutput::headphones, IslandOutput::airpods,
          IslandOutput::airpodsPro, IslandOutput::airpodsMax, IslandOutput::beats}) {
        for (double value : {0.0, 0.2, 0.5, 0.9}) {
            used.push_back(levelSymbol(IslandLevel::Kind::volume(output), false, value));
            used.push_back(levelSymbol(IslandLevel::Kind::volume(output), true, value));
        }
    }
    used.push_back(levelSymbol(IslandLevel::Kind::brightness(), false, 0.2));
    used.push_back(levelSymbol(IslandLevel::Kind::brightness(), false, 0.9));
    for (const auto& symbol : used) {
        const auto path = ui::testing::symbolIconFile(*map, symbol, KORVANE_SOURCE_DIR);
        ASSERT_TRUE(path) << symbol << " is not in the symbol map";
        EXPECT_TRUE(std::filesystem::exists(*path)) << symbol;
    }
}

}  // namespace
}  // namespace korvane
