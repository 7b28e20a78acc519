#pragma once

// PickingEmojiService: the island's emoji picker. It holds the catalogue (loaded off the main
// thread the first time the page appears), the search query and the sections the grid shows (the
// frequently used emoji, two rows of them, and the categories; or one section of search results),
// the keyboard selection in that grid, the skin tone, and the usage table the frequently used
// emoji come from. While its page shows it takes the keyboard through its own capture, so the user
// types a query, moves through the grid with the arrow keys and inserts with Return while another
// application keeps the focus. Using an emoji types it into that application (or, where keys may
// not be posted, copies it) and reports what happened. Every outside effect goes through its
// EmojiEnvironment.
//
// Main thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "tools/emoji/emoji.h"
#include "tools/emoji/emoji_environment.h"
#include "tools/emoji/emoji_service.h"
#include "tools/emoji/emoji_usage.h"
#include "tools/picker/emoji_grid.h"
#include "tools/picker/picker_command.h"

namespace korvane {

// A section of the grid: a category's emoji, or (no category) the search results.
struct EmojiSectionKind {
    std::optional<EmojiCategory> category;
    bool isResults() const { return !category; }
    friend bool operator==(const EmojiSectionKind&, const EmojiSectionKind&) = default;
};

struct EmojiSection {
    EmojiSectionKind kind;
    std::vector<Emoji> emoji;
    friend bool operator==(const EmojiSection&, const EmojiSection&) = default;
};

// A request to the grid: bring a section's top, or an item's row, into view. Every request has a
// serial of its own, so the same target asked twice is two requests.
struct EmojiScrollRequest {
    std::optional<EmojiSectionKind> section;  // else `position`
    std::size_t position = 0;
    int serial = 0;
    friend bool operator==(const EmojiScrollRequest&, const EmojiScrollRequest&) = default;
};

enum class EmojiUse { insert, insertKeepingOpen, copy };

class PickingEmojiService final : public EmojiService {
public:
    explicit PickingEmojiService(EmojiEnvironment environment);
    ~PickingEmojiService() override;

    Observable<std::shared_ptr<const EmojiCatalog>> catalog;
    Observable<std::string> query;
    Observable<std::vector<EmojiSection>> sections;
    Observable<std::optional<std::size_t>> selection;
    Observable<std::optional<EmojiScrollRequest>> scrollRequest;
    Observable<EmojiSkinTone> skinTone;
    Observable<bool> isTyping{false};
    Observable<bool> typingRefused{false};
    Observable<std::optional<CalculatorTarget>> frontApp;
    // The section at the top of the grid; the grid writes it while it scrolls.
    Observable<std::optional<EmojiSectionKind>> visibleSection;

    const std::vector<Emoji>& items() const { return items_; }
    const EmojiGrid& grid() const { return grid_; }
    const EmojiUsage& usage() const { return usage_; }
    long columns() const { return columns_; }
    // A different count rebuilds the sections and publishes them, even where they hold what they
    // held (the grid lays them out in rows of the new count), keeping a selection still in range.
    void setColumns(long columns);
    // Stored at once.
    void setSkinTone(EmojiSkinTone tone);

    // The page appeared: notes the front application and loads the catalogue (once) or rebuilds.
    void prepare();
    // Starts the catalogue's load, when none is loaded or loading, before the page first appears:
    // its read and its first pictures take some 200 ms on the worker, which the first open would
    // otherwise wait for.
    void loadCatalogAhead();
    void rebuildSections(bool resetSelection);
    void setQuery(const std::string& text);
    void deleteWord();
    void showCategory(EmojiCategory category);
    void moveCategory(int by);
    void moveSelection(PickerDirection direction);
    std::optional<Emoji> selectedEmoji() const;
    std::optional<Emoji> emojiAt(long index) const;
    std::optional<EmojiSectionKind> selectedSectionKind() const;
    // The category bar: every category, "Frequently Used" only while some emoji was used.
    std::vector<EmojiCategory> categories() const;
    void use(const Emoji& emoji, EmojiUse as);
    void clearFrequentlyUsed();

    // The keyboard capture's handler: true when the key was consumed.
    bool handleKey(const platform::CalculatorKeyPress& press);

    void startObserving() override;
    void startTyping() override;
    void stopTyping() override;
    void reset() override;

private:
    // Publishes the sections when they changed, or with `newColumns` in any case.
    void rebuild(bool resetSelection, bool newColumns);
    void act(const PickerCommand& command, bool& consumed);
    void requestScroll(EmojiScrollRequest request);
    void loadCatalog();

    EmojiEnvironment environment_;
    EmojiUsage usage_;
    std::vector<Emoji> items_;
    EmojiGrid grid_;
    long columns_ = 1;
    bool loading_ = false;
    int scrollSerial_ = 0;
    // While the picker types into the front application and keeps the keyboard, the keys it
    // posts come through its own capture: they pass on to that application untouched.
    int ownTyping_ = 0;
    std::vector<Subscription> observers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
