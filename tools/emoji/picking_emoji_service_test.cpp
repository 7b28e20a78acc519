// The emoji picker over a keyboard capture sim, an in-memory defaults store and a small
// catalogue: the sections with and without a query, the frequently used rows, the keyboard's
// selection, categories and escape steps, using an emoji in each way, and the keyboard
// hand-over.

#include "tools/emoji/picking_emoji_service.h"

#include <gtest/gtest.h>

#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/calculator_keyboard_capturing_sim.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_store.h"

namespace korvane {
namespace {

using platform::CalculatorKeyPress;

const WallTime kPickerNow = WallTime(std::chrono::seconds(1'800'000'000));

CalculatorKeyPress typedText(const std::string& text) {
    return {.characters = text, .charactersIgnoringModifiers = text, .keyCode = 0};
}
CalculatorKeyPress keyWithCode(std::uint16_t code, bool shift = false) {
    return {.keyCode = code, .shift = shift};
}
constexpr std::uint16_t kReturn = 36, kTab = 48, kDelete = 51, kEscape = 53, kRight = 124,
                        kDown = 125;

std::shared_ptr<const EmojiCatalog> smallCatalogue() {
    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    const auto add = [&](std::string character, EmojiCategory category, std::string name,
                         std::optional<std::vector<std::string>> tones = std::nullopt) {
        emoji.push_back({std::move(character), category, std::move(tones)});
        entries.emplace_back(name, std::vector<EmojiWords>{{name, {}}});
    };
    add("😀", EmojiCategory::smileysAndPeople, "grinning face");
    add("👋", EmojiCategory::smileysAndPeople, "waving hand",
        std::vector<std::string>{"👋🏻", "👋🏼", "👋🏽", "👋🏾", "👋🏿"});
    add("😎", EmojiCategory::smileysAndPeople, "smiling face with sunglasses");
    add("🐶", EmojiCategory::animalsAndNature, "dog face");
    add("🐱", EmojiCategory::animalsAndNature, "cat face");
    add("🍎", EmojiCategory::foodAndDrink, "red apple");
    add("❤️", EmojiCategory::symbols, "red heart");
    return std::make_shared<const EmojiCatalog>(std::move(emoji), std::move(entries));
}

class PickingEmojiServiceTest : public ::testing::Test {
protected:
    PickingEmojiServiceTest() { makeService(); }

    void makeService() {
        service.reset();
        service = std::make_unique<PickingEmojiService>(EmojiEnvironment{
            .keyboard = &keyboard,
            .store = &store,
            .keyboardIsTaken = [this] { return keyboardTaken; },
            .canPostKeys = [this] { return mayPostKeys; },
            .type =
                [this](const std::string& text, std::function<void()> typed) {
                    typedTexts.push_back(text);
                    typing = std::move(typed);
                },
            .writeClipboard = [this](const std::string& text) { clipboard = text; },
            .frontApp =
                [] {
                    return CalculatorTarget{"Mousepad", 4242};
                },
            .loadCatalog =
                [this](std::function<void(std::shared_ptr<const EmojiCatalog>)> loaded) {
                    ++loads;
                    pendingLoad = std::move(loaded);
                },
            .now = [this] { return now; },
        });
        service->report = [this](EmojiReport report) { reports.push_back(report); };
    }
    // Prepares the page with the catalogue loaded, `columns` wide, holding the keyboard.
    void openPage(long columns = 2) {
        service->setColumns(columns);
        service->prepare();
        if (pendingLoad)
            std::exchange(pendingLoad, nullptr)(smallCatalogue());
        service->startTyping();
    }
    void type(const std::string& text) {
        for (const char c : text)
            EXPECT_TRUE(keyboard.press(typedText(std::string(1, c))));
    }
    std::vector<std::string> characters(const std::vector<Emoji>& emoji) const {
        std::vector<std::string> out;
        for (const Emoji& e : emoji)
            out.push_back(e.character);
        return out;
    }
    std::vector<std::optional<EmojiCategory>> sectionKinds() const {
        std::vector<std::optional<EmojiCategory>> kinds;
        for (const EmojiSection& section : service->sections.get())
            kinds.push_back(section.kind.category);
        return kinds;
    }

    platform::CalculatorKeyboardCapturingSim keyboard;
    platform::DefaultsStoreSim defaults;
    DefaultsEmojiStore store{defaults.standard()};
    bool keyboardTaken = false;
    bool mayPostKeys = true;
    std::vector<std::string> typedTexts;
    std::function<void()> typing;
    std::optional<std::string> clipboard;
    int loads = 0;
    std::function<void(std::shared_ptr<const EmojiCatalog>)> pendingLoad;
    WallTime now = kPickerNow;
    std::vector<EmojiReport> reports;
    std::unique_ptr<PickingEmojiService> service;
};

TEST_F(PickingEmojiServiceTest, LoadsOnceThenShowsTheCategoriesInRuns) {
    service->prepare();
    service->prepare();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(service->sections.get().empty());
    std::exchange(pendingLoad, nullptr)(smallCatalogue());
    EXPECT_EQ(sectionKinds(), (std::vector<std::optional<EmojiCategory>>{
                                  EmojiCategory::smileysAndPeople, EmojiCategory::animalsAndNature,
                                  EmojiCategory::foodAndDrink, EmojiCategory::symbols}));
    EXPECT_EQ(service->items().size(), 7u);
    EXPECT_FALSE(service->selection.get());
    EXPECT_EQ(service->frontApp.get()->name, "Mousepad");
    // Without a use, the category bar has no "Frequently Used".
    EXPECT_EQ(service->categories().front(), EmojiCategory::smileysAndPeople);

    // A failed load is tried again at the next appearance.
    makeService();
    service->prepare();
    std::exchange(pendingLoad, nullptr)(nullptr);
    EXPECT_TRUE(service->sections.get().empty());
    service->prepare();
    EXPECT_EQ(loads, 3);
}

// Read ahead of the page: one load, which an appearance while it runs waits for rather than asks
// again; once loaded, neither the page nor another ahead load reads it again.
TEST_F(PickingEmojiServiceTest, ReadsTheCatalogAheadOfThePageOnce) {
    service->loadCatalogAhead();
    service->prepare();
    EXPECT_EQ(loads, 1);
    std::exchange(pendingLoad, nullptr)(smallCatalogue());
    EXPECT_EQ(service->items().size(), 7u);
    service->loadCatalogAhead();
    service->prepare();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(service->frontApp.get()->name, "Mousepad");
}

TEST_F(PickingEmojiServiceTest, FrequentlyUsedShowsTwoRowsOfTheMostUsed) {
    const struct {
        long columns;
        std::size_t shown;
    } cases[] = {{0, 2}, {1, 2}, {2, 4}, {8, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        defaults.standard().remove("islandEmojiUsage");
        makeService();
        openPage(c.columns);
        for (const Emoji& emoji : service->items())
            service->use(emoji, EmojiUse::copy);
        service->rebuildSections(true);
        ASSERT_EQ(service->sections.get().front().kind.category, EmojiCategory::frequentlyUsed);
        EXPECT_EQ(service->sections.get().front().emoji.size(), c.shown);
    }
    EXPECT_EQ(service->categories().front(), EmojiCategory::frequentlyUsed);
    service->clearFrequentlyUsed();
    EXPECT_FALSE(defaults.standard().get("islandEmojiUsage"));
    EXPECT_NE(service->sections.get().front().kind.category, EmojiCategory::frequentlyUsed);
}

TEST_F(PickingEmojiServiceTest, TypedKeysSearchAndSelectTheFirstResult) {
    openPage();
    ASSERT_TRUE(keyboard.held());
    type("face");
    EXPECT_EQ(sectionKinds(), std::vector<std::optional<EmojiCategory>>{std::nullopt});
    EXPECT_EQ(characters(service->items()), (std::vector<std::string>{"🐶", "🐱", "😀", "😎"}));
    EXPECT_EQ(service->selection.get(), 0u);
    EXPECT_TRUE(keyboard.press(keyWithCode(kRight)));
    EXPECT_EQ(service->selection.get(), 1u);
    EXPECT_EQ(service->scrollRequest.get()->position, 1u);
    // Another character: the first result again.
    type("s");
    EXPECT_FALSE(service->selection.get());  // "faces" finds nothing
    EXPECT_TRUE(service->items().empty());
    EXPECT_EQ(service->sections.get().size(), 1u);
    EXPECT_TRUE(keyboard.press(keyWithCode(kDelete)));
    EXPECT_EQ(service->query.get(), "face");
    EXPECT_EQ(service->selection.get(), 0u);
    // Setting the same query publishes nothing.
    const int serial = service->scrollRequest.get()->serial;
    service->setQuery("face");
    EXPECT_EQ(service->scrollRequest.get()->serial, serial);
}

TEST_F(PickingEmojiServiceTest, EscapeClearsTheQueryThenTheSelectionThenGivesTheKeyboardBack) {
    openPage();
    type("dog");
    EXPECT_TRUE(keyboard.press(keyWithCode(kEscape)));
    EXPECT_EQ(service->query.get(), "");
    EXPECT_FALSE(service->selection.get());
    EXPECT_TRUE(service->scrollRequest.get()->section);
    EXPECT_TRUE(keyboard.press(keyWithCode(kDown)));
    EXPECT_EQ(service->selection.get(), 0u);
    EXPECT_TRUE(keyboard.press(keyWithCode(kEscape)));
    EXPECT_FALSE(service->selection.get());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(keyboard.press(keyWithCode(kEscape)));
    EXPECT_EQ(reports, std::vector<EmojiReport>{EmojiReport::dismissed});
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_FALSE(keyboard.press(keyWithCode(kEscape)));  // now the front application's
    // Delete on an empty query is taken and does nothing.
    service->startTyping();
    EXPECT_TRUE(keyboard.press(keyWithCode(kDelete)));
    EXPECT_EQ(service->query.get(), "");
}

TEST_F(PickingEmojiServiceTest, TabSelectsTheNextCategoryWithoutWrapping) {
    openPage(2);
    EXPECT_TRUE(keyboard.press(keyWithCode(kTab)));
    // No category was visible: the first category, then the next.
    EXPECT_EQ(service->selection.get(), 0u);
    EXPECT_TRUE(keyboard.press(keyWithCode(kTab)));
    EXPECT_EQ(service->selection.get(), 3u);
    EXPECT_EQ(service->visibleSection.get()->category, EmojiCategory::animalsAndNature);
    EXPECT_TRUE(keyboard.press(keyWithCode(kTab, true)));
    EXPECT_EQ(service->selection.get(), 0u);
    service->showCategory(EmojiCategory::symbols);
    const int serial = service->scrollRequest.get()->serial;
    EXPECT_TRUE(keyboard.press(keyWithCode(kTab)));  // the last category: nothing
    EXPECT_EQ(service->selection.get(), 6u);
    service->showCategory(EmojiCategory::symbols);
    EXPECT_GT(service->scrollRequest.get()->serial, serial);
    // While a query shows results, Tab does nothing.
    type("red");
    const auto selected = service->selection.get();
    EXPECT_TRUE(keyboard.press(keyWithCode(kTab)));
    EXPECT_EQ(service->selection.get(), selected);
}

TEST_F(PickingEmojiServiceTest, UsingAnEmojiInsertsCopiesOrKeepsPicking) {
    openPage();
    service->setSkinTone(EmojiSkinTone::medium);
    EXPECT_EQ(defaults.standard().integerFor("islandEmojiSkinTone"), 3);
    type("wav");
    // Shift-Return types the toned variant and keeps the keyboard, the query and the selection.
    EXPECT_TRUE(keyboard.press(keyWithCode(kReturn, true)));
    EXPECT_EQ(typedTexts, std::vector<std::string>{"👋🏽"});
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(service->isTyping.get());
    EXPECT_EQ(service->query.get(), "wav");
    // The typed keys come back through the capture and pass on to the front application.
    EXPECT_FALSE(keyboard.press(typedText("👋🏽")));
    EXPECT_EQ(service->query.get(), "wav");
    std::exchange(typing, nullptr)();
    // Return inserts: the keyboard goes back first, the query is emptied.
    EXPECT_TRUE(keyboard.press(keyWithCode(kReturn)));
    EXPECT_EQ(typedTexts.back(), "👋🏽");
    EXPECT_EQ(reports, std::vector<EmojiReport>{EmojiReport::inserted});
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_EQ(service->query.get(), "");
    // Usage counts the base character.
    EXPECT_EQ(service->usage().records.count("👋"), 1u);
    EXPECT_NEAR(service->usage().records.at("👋").score, 2.0, 1e-9);

    // The insert rebuilt the sections: the hand leads them as frequently used, and Ctrl+C
    // copies it in its tone.
    service->startTyping();
    EXPECT_TRUE(keyboard.press(keyWithCode(kDown)));
    EXPECT_EQ(service->selectedSectionKind()->category, EmojiCategory::frequentlyUsed);
    EXPECT_TRUE(keyboard.press(
        {.characters = "c", .charactersIgnoringModifiers = "c", .keyCode = 8, .command = true}));
    EXPECT_EQ(clipboard, "👋🏽");
    EXPECT_EQ(reports.back(), EmojiReport::copied);
    // Without the right to post keys an insert copies.
    mayPostKeys = false;
    service->use(service->items().back(), EmojiUse::insert);
    EXPECT_EQ(clipboard, "❤️");
    EXPECT_EQ(reports.back(), EmojiReport::copiedWithoutAccessibility);
    EXPECT_EQ(typedTexts.size(), 2u);

    // The tone and usage come back with the next launch.
    makeService();
    EXPECT_EQ(service->skinTone.get(), EmojiSkinTone::medium);
    EXPECT_EQ(service->usage().records.size(), 2u);
}

TEST_F(PickingEmojiServiceTest, GivesTheKeyboardBackWhenAnotherPartTakesItOrItIsRefused) {
    keyboard.refuses = true;
    openPage();
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_TRUE(service->typingRefused.get());
    keyboard.refuses = false;
    service->startTyping();
    EXPECT_TRUE(service->isTyping.get());
    EXPECT_FALSE(service->typingRefused.get());
    keyboardTaken = true;
    EXPECT_FALSE(keyboard.press(typedText("a")));
    EXPECT_FALSE(service->isTyping.get());
    service->startTyping();
    EXPECT_FALSE(service->isTyping.get());
    keyboardTaken = false;
    service->startTyping();
    type("cat");
    service->reset();
    EXPECT_FALSE(service->isTyping.get());
    EXPECT_EQ(service->query.get(), "");
    EXPECT_FALSE(service->selection.get());
}

TEST_F(PickingEmojiServiceTest, AStoredTableThatCannotBeReadStartsEmpty) {
    const std::string damaged = R"({"records": {"😀": {"score": 1}}})";
    defaults.standard().set("islandEmojiUsage",
                            platform::PlistData(damaged.begin(), damaged.end()));
    defaults.standard().set("islandEmojiSkinTone", std::int64_t{9});
    makeService();
    EXPECT_TRUE(service->usage().records.empty());
    EXPECT_EQ(service->skinTone.get(), EmojiSkinTone::none);
}

}  // namespace
}  // namespace korvane
