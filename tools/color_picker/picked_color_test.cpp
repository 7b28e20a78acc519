#include "tools/color_picker/picked_color.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace std::chrono_literals;

const WallTime kFirstPick = WallTime{} + 1000s;
const WallTime kSecondPick = WallTime{} + 2000s;

PickedColor entry(double red, bool pinned = false) {
    return {.id = Uuid::random(), .date = kFirstPick, .isPinned = pinned, .color = {red, 0.5, 0.5}};
}

int unpinnedIn(const ColorHistory& history) {
    int count = 0;
    for (const PickedColor& c : history.colors)
        count += c.isPinned ? 0 : 1;
    return count;
}

TEST(ColorHistoryTest, AColourPickedAgainMovesToTheFrontWithItsIdAndPin) {
    ColorHistory history{{entry(0.1), entry(0.2, true), entry(0.3)}};
    const PickedColor pinned = history.colors[1];
    // Rounds to the same 8-bit colour: the same entry, holding the new exact components.
    const ColorValue again{0.2005, 0.5, 0.5};
    const PickedColor front = history.record(again, Uuid::random(), kSecondPick);
    EXPECT_EQ(front.id, pinned.id);
    EXPECT_TRUE(front.isPinned);
    EXPECT_EQ(front.color, again);
    EXPECT_EQ(front.date, kSecondPick);
    EXPECT_EQ(history.colors.size(), 3u);
    EXPECT_EQ(history.colors.front(), front);
}

TEST(ColorHistoryTest, ANewColourKeepsTwentyFiveUnpinnedAndEveryPinnedOne) {
    ColorHistory history;
    for (int i = 0; i < 25; ++i)
        history.colors.push_back(entry(i / 100.0));
    history.colors.insert(history.colors.begin() + 3, entry(0.9, true));
    history.colors.push_back(entry(0.91, true));
    const Uuid oldestUnpinned = history.colors[history.colors.size() - 2].id;

    const Uuid fresh = Uuid::random();
    EXPECT_EQ(history.record({0.95, 0.1, 0.1}, fresh, kSecondPick).id, fresh);
    EXPECT_EQ(unpinnedIn(history), 25);
    EXPECT_EQ(history.colors.size(), 27u);
    EXPECT_FALSE(pickedColor(oldestUnpinned, history.colors));
    EXPECT_TRUE(history.colors.back().isPinned) << "a pinned entry keeps its place";

    ColorHistory allPinned;
    for (int i = 0; i < 30; ++i)
        allPinned.colors.push_back(entry(i / 100.0, true));
    allPinned.record({0.99, 0.1, 0.1}, Uuid::random(), kSecondPick);
    EXPECT_EQ(allPinned.colors.size(), 31u);
}

TEST(ColorHistoryTest, PinsOrderRemovalAndLookUp) {
    ColorHistory history{{entry(0.1), entry(0.2, true), entry(0.3), entry(0.4, true)}};
    const std::vector<PickedColor> ordered = PickedColor::pinnedFirst(history.colors);
    EXPECT_EQ(ordered[0], history.colors[1]);
    EXPECT_EQ(ordered[1], history.colors[3]);
    EXPECT_EQ(ordered[2], history.colors[0]);
    EXPECT_EQ(ordered[3], history.colors[2]);

    const std::vector<PickedColor> before = history.colors;
    togglePin(before[0].id, history.colors);
    EXPECT_TRUE(history.colors[0].isPinned);
    togglePin(before[0].id, history.colors);
    togglePin(Uuid::random(), history.colors);
    EXPECT_EQ(history.colors, before);

    EXPECT_FALSE(pickedColor(std::nullopt, history.colors));
    EXPECT_EQ(pickedColor(before[2].id, history.colors), before[2]);

    history.remove(before[2].id);
    EXPECT_EQ(history.colors.size(), 3u);
    history.removeUnpinned();
    EXPECT_EQ(history.colors, (std::vector<PickedColor>{before[1], before[3]}));
}

}  // namespace
}  // namespace korvane
