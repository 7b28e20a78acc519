// The Focus tool's looks: the button for each state, the menu's size and rows for its number of
// modes, its header's name and each entry's marks and texts.

#include "island/layout/tool_looks/island_focus_looks.h"

#include <gtest/gtest.h>

namespace korvane {
namespace focus_looks_test {

TEST(IslandFocusLooksTest, TheButtonShowsWhetherAndWhichFocusIsOn) {
    struct Case {
        const char* name;
        FocusStatus state;
        std::string_view symbol;
        IslandFocusButtonFill fill;
        const char* help;
        const char* value;
    };
    const Case cases[] = {
        {"off", FocusStatus::off(), "moon.fill", IslandFocusButtonFill::clear,
         "Do Not Disturb — hold to choose a Focus", "Off"},
        {"unknown", FocusStatus{}, "moon.fill", IslandFocusButtonFill::clear,
         "Do Not Disturb — hold to choose a Focus", "Off"},
        {"reading", FocusStatus::on(FocusMode::reading, "Reading"), "book.closed.fill",
         IslandFocusButtonFill::mode, "Reading is on — click to turn it off", "Reading"},
        {"a mode of its own", FocusStatus::on(std::nullopt, "Deep Work"), "moon.fill",
         IslandFocusButtonFill::white, "Deep Work is on — click to turn it off", "Deep Work"},
    };
    for (const Case& c : cases) {
        const IslandFocusButtonLook look = islandFocusButtonLook(c.state);
        EXPECT_EQ(look.symbol, c.symbol) << c.name;
        EXPECT_EQ(look.fill, c.fill) << c.name;
        EXPECT_EQ(look.help, c.help) << c.name;
        EXPECT_EQ(look.accessibilityValue, c.value) << c.name;
    }
    EXPECT_EQ(islandFocusButtonLook(FocusStatus::on(FocusMode::reduceInterruptions, "R")).modeFill,
              focusModeGradient(FocusMode::reduceInterruptions));
}

TEST(IslandFocusLooksTest, TheMenuGrowsToTwoRowsAboveFiveModes) {
    const struct {
        int modes;
        double width;
        double height;
        int perRow;
        double entryWidth;
    } cases[] = {
        {1, 300, 94, 1, 276},  {2, 300, 94, 2, 135},   {5, 598, 94, 5, 110},
        {6, 366, 146, 3, 110}, {10, 598, 146, 5, 110}, {0, 300, 94, 1, 276},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(islandFocusMenuSize(c.modes), (Size{c.width, c.height})) << c.modes;
        EXPECT_EQ(islandFocusEntriesPerRow(c.modes), c.perRow) << c.modes;
        EXPECT_DOUBLE_EQ(islandFocusEntryWidth(c.modes), c.entryWidth) << c.modes;
    }
}

TEST(IslandFocusLooksTest, TheHeaderNamesTheFocusInItsTintOrWhite) {
    EXPECT_EQ(islandFocusHeaderName(FocusStatus::off()), std::nullopt);
    EXPECT_EQ(islandFocusHeaderName(FocusStatus::on(FocusMode::work, "Work")),
              (IslandFocusHeaderName{"Work", focusModeTint(FocusMode::work)}));
    EXPECT_EQ(islandFocusHeaderName(FocusStatus::on(std::nullopt, "Deep Work")),
              (IslandFocusHeaderName{"Deep Work", {1, 1, 1}}));
}

TEST(IslandFocusLooksTest, EntriesListTheModesTheSystemHasWithTheirMarks) {
    FocusDirectory directory;
    for (FocusMode mode : kAllFocusModes)
        directory.availability[mode] = FocusAvailability::missing;
    directory.availability[FocusMode::doNotDisturb] = FocusAvailability::available;
    directory.availability[FocusMode::work] = FocusAvailability::notSetUp;
    directory.availability[FocusMode::sleep] = FocusAvailability::available;

    const auto entries = islandFocusEntries(FocusStatus::on(FocusMode::work, "Work"), directory);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].mode, FocusMode::doNotDisturb);
    EXPECT_EQ(entries[1].mode, FocusMode::sleep);
    EXPECT_EQ(entries[2].mode, FocusMode::work);

    EXPECT_FALSE(entries[0].current);
    EXPECT_EQ(entries[0].help, "Do Not Disturb");
    EXPECT_EQ(entries[0].accessibilityValue, "Off");
    // Both current and not set up: the set-up texts, the current colours.
    EXPECT_TRUE(entries[2].current);
    EXPECT_TRUE(entries[2].notSetUp);
    EXPECT_EQ(entries[2].help, "Set up Work in system settings");
    EXPECT_EQ(entries[2].accessibilityValue, "Not Set Up");

    const auto on = islandFocusEntries(FocusStatus::on(FocusMode::sleep, "Sleep"), directory);
    EXPECT_EQ(on[1].help, "Turn off Sleep");
    EXPECT_EQ(on[1].accessibilityValue, "On");
    EXPECT_EQ(on[1].symbol, "bed.double.fill");

    // A Focus of no known mode marks no entry current.
    for (const IslandFocusEntry& entry :
         islandFocusEntries(FocusStatus::on(std::nullopt, "Deep Work"), directory))
        EXPECT_FALSE(entry.current) << entry.title;
    // A directory that knows nothing yet lists every mode.
    EXPECT_EQ(islandFocusEntries(FocusStatus::off(), FocusDirectory{}).size(),
              kAllFocusModes.size());
}

}  // namespace focus_looks_test
}  // namespace korvane
