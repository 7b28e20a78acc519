#include "tools/color_picker/color_picker_service.h"

#include <gtest/gtest.h>

#include "platform/sim/display/color_sampler_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "tools/color_picker/defaults_color_history_store.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

struct PickEnds final : ColorPickObserver {
    void didPick() override { ++picks; }
    void didCancel() override { ++cancels; }
    int picks = 0;
    int cancels = 0;
};

class ColorPickerServiceTest : public ::testing::Test {
protected:
    ColorPickerServiceTest() { service.pickObserver = &ends; }

    // A pick in which the user clicks a pixel of `color`.
    PickedColor pickColor(platform::SampledColor color) {
        service.pick();
        sampler.answer(color);
        return *service.preview.get();
    }

    platform::ColorSamplerSim sampler;
    platform::DefaultsDomainSim defaults{"app.korvane.Korvane"};
    DefaultsColorHistoryStore store{defaults};
    platform::PasteboardSim pasteboard;
    ColorPickerPreferences prefs;
    WallTime now = WallTime{} + 1000s;
    ColorPickerService service{ColorPickerEnvironment{
        .sampler = &sampler,
        .store = &store,
        .pasteboard = &pasteboard,
        .preferences = [this] { return prefs; },
        .now = [this] { return now; },
    }};
    PickEnds ends;
};

TEST_F(ColorPickerServiceTest, APickRecordsSavesSelectsCopiesAndPreviewsTheColour) {
    service.pick();
    EXPECT_TRUE(service.isPicking.get());
    service.pick();
    EXPECT_EQ(sampler.samples, 1) << "a pick already running is left alone";

    sampler.answer({0.2, 0.4, 0.6});
    EXPECT_FALSE(service.isPicking.get());
    ASSERT_EQ(service.history.get().colors.size(), 1u);
    const PickedColor picked = service.history.get().colors.front();
    EXPECT_EQ(picked.color, (ColorValue{0.2, 0.4, 0.6}));
    EXPECT_EQ(picked.date, now);
    EXPECT_EQ(store.load(), service.history.get().colors);
    EXPECT_EQ(service.selectedID.get(), picked.id);
    EXPECT_EQ(service.preview.get(), picked);
    EXPECT_EQ(pasteboard.text(), "#336699");
    EXPECT_TRUE(service.isCopied(picked.id, ColorFormat::hex));
    EXPECT_FALSE(service.isCopied(picked.id, ColorFormat::rgb));
    EXPECT_EQ(ends.picks, 1);

    pasteboard.writeFromOtherApp({{"text/plain", "something else"}});
    EXPECT_FALSE(service.isCopied(picked.id, ColorFormat::hex)) << "the clipboard changed since";
}

TEST_F(ColorPickerServiceTest, PreferencesDecideWhetherAndHowAPickIsCopied) {
    prefs = {.format = ColorFormat::hex, .copiesOnPick = true, .lowercaseHex = true};
    pickColor({1, 0, 0.3});
    EXPECT_EQ(pasteboard.text(), "#ff004d");

    prefs = {.format = ColorFormat::rgb, .copiesOnPick = false, .lowercaseHex = false};
    const auto countBefore = pasteboard.changeCount();
    const auto copiedBefore = service.copied.get();
    pickColor({0, 1, 0});
    EXPECT_EQ(pasteboard.changeCount(), countBefore);
    EXPECT_EQ(service.copied.get(), copiedBefore);

    prefs.copiesOnPick = true;
    pickColor({0, 0, 1});
    EXPECT_EQ(pasteboard.text(), "rgb(0 0 255)");
}

TEST_F(ColorPickerServiceTest, APickedAgainColourMovesUpWithoutGrowingTheHistory) {
    const PickedColor first = pickColor({0.2, 0.4, 0.6});
    service.togglePin(first.id);
    pickColor({1, 0, 0});
    now += 60s;
    const PickedColor again = pickColor({0.2005, 0.4, 0.6});
    EXPECT_EQ(again.id, first.id);
    EXPECT_TRUE(again.isPinned);
    EXPECT_EQ(service.history.get().colors.size(), 2u);
    EXPECT_EQ(service.history.get().colors.front().id, first.id);
    EXPECT_EQ(service.selectedID.get(), first.id);
}

TEST_F(ColorPickerServiceTest, DismissedAndCancelledPicksRecordNothing) {
    service.pick();
    sampler.dismiss();
    EXPECT_EQ(ends.cancels, 1);
    EXPECT_TRUE(service.history.get().colors.empty());

    EXPECT_FALSE(service.cancelPick()) << "no pick runs";
    service.pick();
    EXPECT_TRUE(service.cancelPick());
    EXPECT_FALSE(service.isPicking.get());
    EXPECT_EQ(ends.cancels, 2);
    EXPECT_EQ(ends.picks, 0);
    EXPECT_TRUE(service.history.get().colors.empty());
    EXPECT_FALSE(service.preview.get());

    // The next pick is not taken for a cancelled one.
    pickColor({1, 1, 1});
    EXPECT_EQ(ends.picks, 1);
}

TEST_F(ColorPickerServiceTest, RemovingMovesTheSelectionInPinnedFirstOrder) {
    const PickedColor a = pickColor({0.1, 0, 0});
    const PickedColor b = pickColor({0.2, 0, 0});
    const PickedColor c = pickColor({0.3, 0, 0});
    service.togglePin(a.id);  // pinned-first order: a, c, b

    service.select(c.id);
    service.remove(c.id);
    EXPECT_EQ(service.selectedID.get(), b.id);
    EXPECT_FALSE(service.preview.get()) << "the preview of the removed colour goes";
    service.remove(b.id);  // the last in pinned-first order: the one before it
    EXPECT_EQ(service.selectedID.get(), a.id);
    service.select(Uuid::random());
    EXPECT_EQ(service.selectedID.get(), a.id);
    service.remove(a.id);
    EXPECT_EQ(service.selectedID.get(), std::nullopt);
    EXPECT_FALSE(defaults.get(DefaultsColorHistoryStore::kKey));
}

TEST_F(ColorPickerServiceTest, ClearingKeepsPinnedColoursAndTheirSelection) {
    const PickedColor a = pickColor({0.1, 0, 0});
    const PickedColor b = pickColor({0.2, 0, 0});
    service.togglePin(a.id);
    service.select(a.id);
    service.clearHistory();
    EXPECT_EQ(service.history.get().colors.size(), 1u);
    EXPECT_EQ(service.selectedID.get(), a.id);
    EXPECT_FALSE(service.preview.get()) << "the preview was the unpinned colour";
    EXPECT_EQ(store.load(), service.history.get().colors);
    EXPECT_FALSE(pickedColor(b.id, service.history.get().colors));
}

TEST_F(ColorPickerServiceTest, CopiesAnyEntryInAnyFormatAndTheHistoryIsReadOnce) {
    const PickedColor red = pickColor({1, 0, 0});
    service.copy(red.id, ColorFormat::swiftUI);
    EXPECT_EQ(pasteboard.text(), "Color(red: 1, green: 0, blue: 0)");
    EXPECT_TRUE(service.isCopied(red.id, ColorFormat::swiftUI));
    const auto count = pasteboard.changeCount();
    service.copy(Uuid::random(), ColorFormat::hex);
    EXPECT_EQ(pasteboard.changeCount(), count) << "an unknown colour copies nothing";

    // A write the clipboard refuses is not recorded as a copy.
    pasteboard.refusesWrites = true;
    service.copy(red.id, ColorFormat::hex);
    EXPECT_FALSE(service.isCopied(red.id, ColorFormat::hex));
    EXPECT_EQ(service.copied.get()->format, ColorFormat::swiftUI);
    pasteboard.refusesWrites = false;

    // A second service over the same store reads what the first saved, once.
    ColorPickerService next{ColorPickerEnvironment{.store = &store}};
    EXPECT_FALSE(next.isAvailable());
    next.loadIfNeeded();
    EXPECT_EQ(next.history.get(), service.history.get());
    store.save({});
    next.loadIfNeeded();
    EXPECT_EQ(next.history.get().colors.size(), 1u);
    EXPECT_EQ(next.selectedColor(), next.history.get().colors.front());
}

}  // namespace
}  // namespace korvane
