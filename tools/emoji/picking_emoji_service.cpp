#include "tools/emoji/picking_emoji_service.h"

#include <algorithm>

#include "core/overloaded.h"
#include "core/text/text_characters.h"
#include "platform/input/calculator_keyboard_capturing.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/emoji_search.h"
#include "tools/emoji/emoji_store.h"

namespace korvane {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The query without its last user-perceived character.
std::string withoutLastCharacter(const std::string& text) {
    const std::vector<std::size_t> boundaries = characterBoundaries(text);
    return boundaries.size() < 2 ? std::string()
                                 : text.substr(0, boundaries[boundaries.size() - 2]);
}

}  // namespace

PickingEmojiService::PickingEmojiService(EmojiEnvironment environment)
    : skinTone(environment.store->loadSkinTone()),
      environment_(std::move(environment)),
      usage_(environment_.store->loadUsage()),
      grid_({}, 1) {}

PickingEmojiService::~PickingEmojiService() {
    stopTyping();
}

void PickingEmojiService::setColumns(long columns) {
    if (columns == columns_)
        return;
    columns_ = columns;
    // The same sections fall into other rows: they are published even where none changed.
    rebuild(false, true);
}

void PickingEmojiService::setSkinTone(EmojiSkinTone tone) {
    skinTone.set(tone);
    environment_.store->saveSkinTone(tone);
}

void PickingEmojiService::prepare() {
    frontApp.set(environment_.frontApp());
    if (catalog.get()) {
        rebuildSections(true);
        return;
    }
    loadCatalog();
}

void PickingEmojiService::loadCatalogAhead() {
    if (!catalog.get())
        loadCatalog();
}

void PickingEmojiService::loadCatalog() {
    if (loading_)
        return;
    loading_ = true;
    std::weak_ptr<bool> alive = alive_;
    environment_.loadCatalog([this, alive](std::shared_ptr<const EmojiCatalog> loaded) {
        if (alive.expired())
            return;
        loading_ = false;
        catalog.set(std::move(loaded));
        rebuildSections(true);
    });
}

void PickingEmojiService::rebuildSections(bool resetSelection) {
    rebuild(resetSelection, false);
}

void PickingEmojiService::rebuild(bool resetSelection, bool newColumns) {
    const std::shared_ptr<const EmojiCatalog>& loaded = catalog.get();
    if (!loaded) {
        items_.clear();
        grid_ = EmojiGrid({}, columns_);
        sections.set({});
        selection.set(std::nullopt);
        return;
    }
    const WallTime now = environment_.now();
    std::vector<EmojiSection> built;
    if (EmojiSearch::queryWords(query.get())) {
        built.push_back(
            {EmojiSectionKind{}, EmojiSearch::results(query.get(), loaded->emoji, loaded->entries,
                                                      usage_.decayedScores(now))});
    } else {
        std::vector<Emoji> frequent;
        const auto limit = static_cast<std::size_t>(2 * std::max(columns_, 1L));
        for (const std::string& character : usage_.frequent(now, limit))
            if (const Emoji* found = loaded->find(character))
                frequent.push_back(*found);
        if (!frequent.empty())
            built.push_back({EmojiSectionKind{EmojiCategory::frequentlyUsed}, std::move(frequent)});
        for (const Emoji& emoji : loaded->emoji) {
            if (built.empty() || built.back().kind.category != emoji.category)
                built.push_back({EmojiSectionKind{emoji.category}, {}});
            built.back().emoji.push_back(emoji);
        }
    }
    items_.clear();
    std::vector<std::size_t> counts;
    for (const EmojiSection& section : built) {
        counts.push_back(section.emoji.size());
        items_.insert(items_.end(), section.emoji.begin(), section.emoji.end());
    }
    grid_ = EmojiGrid(counts, columns_);
    if (newColumns)
        sections.assign(std::move(built));
    else
        sections.set(std::move(built));
    if (resetSelection || !selection.get() || *selection.get() >= items_.size())
        selection.set(query.get().empty() || items_.empty() ? std::nullopt
                                                            : std::optional<std::size_t>(0));
}

void PickingEmojiService::requestScroll(EmojiScrollRequest request) {
    request.serial = ++scrollSerial_;
    scrollRequest.set(request);
}

void PickingEmojiService::setQuery(const std::string& text) {
    if (text == query.get())
        return;
    query.set(text);
    rebuildSections(true);
    const auto& shown = sections.get();
    requestScroll({shown.empty() ? EmojiSectionKind{} : shown.front().kind, 0, 0});
}

void PickingEmojiService::deleteWord() {
    std::string text = query.get();
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    while (!text.empty() && !isSpace(text.back()))
        text.pop_back();
    setQuery(text);
}

void PickingEmojiService::showCategory(EmojiCategory category) {
    if (!query.get().empty())
        setQuery("");
    std::size_t start = 0;
    const EmojiSection* found = nullptr;
    for (const EmojiSection& section : sections.get()) {
        if (section.kind.category == category) {
            found = &section;
            break;
        }
        start += section.emoji.size();
    }
    if (!found)
        return;
    if (selection.get())
        selection.set(start);
    visibleSection.set(found->kind);
    requestScroll({found->kind, 0, 0});
}

void PickingEmojiService::moveCategory(int by) {
    std::vector<EmojiCategory> kinds;
    for (const EmojiSection& section : sections.get())
        if (section.kind.category)
            kinds.push_back(*section.kind.category);
    if (kinds.empty())
        return;
    std::optional<EmojiSectionKind> current = selectedSectionKind();
    if (!current || current->isResults())
        current = visibleSection.get();
    std::size_t target = 0;
    const auto at = current && current->category
                        ? std::find(kinds.begin(), kinds.end(), *current->category)
                        : kinds.end();
    if (at != kinds.end()) {
        const long moved = (at - kinds.begin()) + by;
        if (moved < 0 || moved >= static_cast<long>(kinds.size()))
            return;
        target = static_cast<std::size_t>(moved);
    }
    if (!selection.get())
        selection.set(0);
    showCategory(kinds[target]);
}

void PickingEmojiService::moveSelection(PickerDirection direction) {
    const auto next = grid_.item(selection.get(), direction);
    if (!next)
        return;
    selection.set(*next);
    requestScroll({std::nullopt, *next, 0});
}

std::optional<Emoji> PickingEmojiService::emojiAt(long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size())
        return std::nullopt;
    return items_[static_cast<std::size_t>(index)];
}

std::optional<Emoji> PickingEmojiService::selectedEmoji() const {
    return selection.get() ? emojiAt(static_cast<long>(*selection.get())) : std::nullopt;
}

std::optional<EmojiSectionKind> PickingEmojiService::selectedSectionKind() const {
    if (!selection.get())
        return std::nullopt;
    std::size_t remaining = *selection.get();
    for (const EmojiSection& section : sections.get()) {
        if (section.emoji.size() > remaining)
            return section.kind;
        remaining -= section.emoji.size();
    }
    return std::nullopt;
}

std::vector<EmojiCategory> PickingEmojiService::categories() const {
    std::vector<EmojiCategory> shown;
    for (const EmojiCategory category : kEmojiCategories)
        if (category != EmojiCategory::frequentlyUsed || !usage_.records.empty())
            shown.push_back(category);
    return shown;
}

void PickingEmojiService::use(const Emoji& emoji, EmojiUse as) {
    const std::string text = emoji.variant(skinTone.get());
    usage_.record(emoji.character, environment_.now());
    environment_.store->saveUsage(usage_);
    std::optional<EmojiReport> outcome;
    if (as == EmojiUse::copy) {
        environment_.writeClipboard(text);
        outcome = EmojiReport::copied;
    } else if (!environment_.canPostKeys()) {
        environment_.writeClipboard(text);
        outcome = EmojiReport::copiedWithoutAccessibility;
    } else if (as == EmojiUse::insertKeepingOpen) {
        ++ownTyping_;
        std::weak_ptr<bool> alive = alive_;
        environment_.type(text, [this, alive] {
            if (!alive.expired())
                --ownTyping_;
        });
    } else {
        stopTyping();
        selection.set(std::nullopt);
        if (!query.get().empty()) {
            query.set("");
            rebuildSections(true);
        }
        environment_.type(text, [] {});
        outcome = EmojiReport::inserted;
    }
    if (outcome && report)
        report(*outcome);
}

void PickingEmojiService::clearFrequentlyUsed() {
    usage_ = {};
    environment_.store->saveUsage(usage_);
    rebuildSections(true);
}

bool PickingEmojiService::handleKey(const platform::CalculatorKeyPress& press) {
    if (ownTyping_ > 0)
        return false;
    if (environment_.keyboardIsTaken()) {
        stopTyping();
        return false;
    }
    const PickerCommand command = pickerCommand(press);
    bool consumed = true;
    std::visit(Overloaded{
                   [&](const PickerCommand::Text& text) { setQuery(query.get() + text.text); },
                   [&](const PickerCommand::Move& move) { moveSelection(move.direction); },
                   [&](const PickerCommand::Choose& choose) {
                       if (const auto selected = selectedEmoji())
                           use(*selected,
                               choose.shift ? EmojiUse::insertKeepingOpen : EmojiUse::insert);
                   },
                   [&](PickerCommand::Plain) { act(command, consumed); },
               },
               command.value);
    return consumed;
}

void PickingEmojiService::act(const PickerCommand& command, bool& consumed) {
    using Plain = PickerCommand::Plain;
    switch (std::get<Plain>(command.value)) {
        case Plain::deleteBackward:
            if (!query.get().empty())
                setQuery(withoutLastCharacter(query.get()));
            break;
        case Plain::deleteWord:
            deleteWord();
            break;
        case Plain::clear:
            setQuery("");
            break;
        case Plain::copy:
            if (const auto selected = selectedEmoji())
                use(*selected, EmojiUse::copy);
            break;
        case Plain::nextSection:
            moveCategory(1);
            break;
        case Plain::previousSection:
            moveCategory(-1);
            break;
        case Plain::escape:
            if (!query.get().empty()) {
                setQuery("");
            } else if (selection.get()) {
                selection.set(std::nullopt);
            } else {
                stopTyping();
                if (report)
                    report(EmojiReport::dismissed);
            }
            break;
        case Plain::consume:
            break;
        case Plain::pass:
            stopTyping();
            consumed = false;
            break;
    }
}

void PickingEmojiService::startObserving() {
    if (!observers_.empty())
        return;
    if (environment_.observeApplicationActivated)
        observers_.push_back(environment_.observeApplicationActivated([this] {
            stopTyping();
            frontApp.set(environment_.frontApp());
        }));
    if (environment_.observeSleepAndSessionAway)
        observers_.push_back(environment_.observeSleepAndSessionAway([this] { stopTyping(); }));
}

void PickingEmojiService::startTyping() {
    if (isTyping.get() || environment_.keyboardIsTaken())
        return;
    std::weak_ptr<bool> alive = alive_;
    const bool taken =
        environment_.keyboard->take([this, alive](const platform::CalculatorKeyPress& key) {
            return !alive.expired() && handleKey(key);
        });
    isTyping.set(taken);
    typingRefused.set(!taken);
}

void PickingEmojiService::stopTyping() {
    if (!isTyping.get())
        return;
    environment_.keyboard->release();
    isTyping.set(false);
}

void PickingEmojiService::reset() {
    stopTyping();
    if (query.get().empty() && !selection.get())
        return;
    query.set("");
    rebuildSections(true);
}

}  // namespace korvane
