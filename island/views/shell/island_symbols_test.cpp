// Every symbol the island's band, tool rows, page placeholder and the root view's stand-ins draw
// is mapped to an installed icon.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "island/home/widgets/system/island_battery_widget_face.h"
#include "island/island_tab.h"
#include "island/layout/arrangement/island_root_views.h"
#include "island/layout/buttons/island_record_button.h"
#include "island/layout/buttons/island_record_menu.h"
#include "island/meetings/prompt/island_meeting_prompt_look.h"
#include "island/strip/island_strip_content.h"
#include "island/tools/battery/battery_card_content.h"
#include "island/tools/battery/battery_glyph.h"
#include "island/tools/island_tool.h"
#include "ui/pictures/symbol_map.h"
#include "ui/testing/symbol_icon_file.h"

namespace korvane {
namespace {

TEST(IslandSymbolsTest, EveryPageAndToolSymbolHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;

    std::vector<std::string> used;
    for (IslandTab tab : kAllIslandTabs)
        used.emplace_back(islandTabSymbol(tab));
    for (IslandTool tool : kAllIslandTools)
        used.emplace_back(islandToolSymbol(tool));
    for (IslandPeek peek : kAllIslandPeeks)
        used.emplace_back(islandPeekView(peek).symbol);
    for (int content = 0; content <= static_cast<int>(IslandStripContent::download); ++content)
        used.emplace_back(islandStripView(static_cast<IslandStripContent>(content)).symbol);
    used.emplace_back(kIslandMeetingPromptRowSymbol);
    // Every symbol the meeting prompt shows in any state, and its Join button's.
    using PromptState = MeetingCountdownView::State;
    for (const PromptState& state :
         {PromptState::counting("", 1, 1), PromptState::recording("", true),
          PromptState::stopping("", 1, 1, MeetingStopPolicy::Reason::meetingEnded),
          PromptState::skipped(""), PromptState::unanswered(""), PromptState::kept(""),
          PromptState::stopped("", false), PromptState{}}) {
        const IslandMeetingPromptLook look = islandMeetingPromptLook(state, true);
        if (!look.symbol.empty())
            used.emplace_back(look.symbol);
        for (const IslandMeetingPromptButton& button : look.buttons) {
            if (!button.symbol.empty())
                used.emplace_back(button.symbol);
        }
    }
    used.emplace_back(kIslandMeetingJoinSymbol);
    // The record button in each status, the record menu's tiles and toggles.
    using RecordStatus = ScreenRecordingService::Status;
    for (RecordStatus::Kind kind : {RecordStatus::Kind::idle, RecordStatus::Kind::countingDown,
                                    RecordStatus::Kind::recording, RecordStatus::Kind::finishing}) {
        RecordStatus status;
        status.kind = kind;
        used.emplace_back(islandRecordButtonLook(status, WallTime{}, "en_US").symbol);
        status.clock.runningSince = WallTime{};
        used.emplace_back(islandRecordButtonLook(status, WallTime{}, "en_US").symbol);
    }
    for (const IslandRecordModeTile& tile : islandRecordModeTiles())
        used.emplace_back(tile.symbol);
    for (const IslandRecordingToggleLook& toggle : islandRecordingToggles()) {
        used.emplace_back(toggle.on);
        used.emplace_back(toggle.off);
    }
    for (const auto& symbol : used) {
        const auto path = ui::testing::symbolIconFile(*map, symbol, KORVANE_SOURCE_DIR);
        ASSERT_TRUE(path) << symbol << " is not in the symbol map";
        EXPECT_TRUE(std::filesystem::exists(*path)) << symbol << ": " << *path;
    }
}

// Every symbol the battery views draw: each kind and family of accessory with its parts, the
// glyph's badges, the card's tag, the widget's battery symbols and the views' own.
TEST(IslandSymbolsTest, EveryBatterySymbolHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;

    using Accessory = BatteryAccessory;
    std::vector<std::string> used = {"minus.plus.batteryblock", "minus.plus.batteryblock.fill",
                                     "bolt.fill", "battery.100percent"};
    std::vector<std::optional<Accessory::Family>> families = {std::nullopt};
    for (auto family :
         {Accessory::Family::airpods, Accessory::Family::airpods3, Accessory::Family::airpods4,
          Accessory::Family::airpodsPro, Accessory::Family::airpodsMax})
        families.emplace_back(family);
    for (int kind = 0; kind <= static_cast<int>(Accessory::Kind::other); ++kind) {
        for (const auto& family : families) {
            for (std::int64_t vendor : {0, 76}) {
                Accessory accessory{.kind = static_cast<Accessory::Kind>(kind),
                                    .family = family,
                                    .vendorID = vendor};
                used.push_back(accessory.symbolName());
                for (auto part : {Accessory::Part::buds, Accessory::Part::left,
                                  Accessory::Part::right, Accessory::Part::chargingCase})
                    used.push_back(*accessory.partSymbolName(part));
            }
        }
    }
    for (auto state : {BatteryChargeState::discharging, BatteryChargeState::charging,
                       BatteryChargeState::charged, BatteryChargeState::notCharging}) {
        for (int percent : {5, 30, 50, 70, 100}) {
            ComputerBattery battery{.percent = percent, .state = state};
            battery.health.needsService = true;
            if (const auto badge = batteryGlyphState(battery).badge)
                used.push_back(*badge);
            used.push_back(islandBatteryWidgetSymbol(battery));
            used.push_back(*batteryCardTag(battery)->symbol);
        }
    }
    for (const auto& symbol : used) {
        const auto path = ui::testing::symbolIconFile(*map, symbol, KORVANE_SOURCE_DIR);
        ASSERT_TRUE(path) << symbol << " is not in the symbol map";
        EXPECT_TRUE(std::filesystem::exists(*path)) << symbol << ": " << *path;
    }
}

}  // namespace
}  // namespace korvane
