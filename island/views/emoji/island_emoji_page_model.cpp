#include "island/views/emoji/island_emoji_page_model.h"

#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

#include "core/localized.h"
#include "island/views/emoji/island_emoji_grid_geometry.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/picking_emoji_service.h"
#include "ui/keyed_list_model.h"
#include "ui/text/emoji_rendering.h"

namespace korvane {
namespace {

QString emojiQString(const std::string& text) {
    return QString::fromStdString(text);
}

const char* categorySymbol(EmojiCategory category) {
    switch (category) {
        case EmojiCategory::frequentlyUsed:
            return "clock";
        case EmojiCategory::smileysAndPeople:
            return "face.smiling";
        case EmojiCategory::animalsAndNature:
            return "pawprint";
        case EmojiCategory::foodAndDrink:
            return "fork.knife";
        case EmojiCategory::activity:
            return "soccerball";
        case EmojiCategory::travelAndPlaces:
            return "car";
        case EmojiCategory::objects:
            return "lightbulb";
        case EmojiCategory::symbols:
            return "heart";
        case EmojiCategory::flags:
            return "flag";
    }
    return "heart";
}

// The name as the footer shows it: its first character in upper case.
QString footerNameOf(const std::string& name) {
    QString shown = emojiQString(name);
    if (!shown.isEmpty())
        shown.replace(0, 1, shown.at(0).toUpper());
    return shown;
}

}  // namespace

IslandEmojiPageModel::IslandEmojiPageModel(PickingEmojiService& picker, QObject* parent)
    : QObject(parent),
      picker_(picker),
      rows_(new KeyedListModel(QStringLiteral("key"), this)),
      cellPlaces_(new KeyedListModel(QStringLiteral("place"), this)) {
    const auto follow = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(picker_.query.subscribe(follow));
    watches_.push_back(picker_.isTyping.subscribe(follow));
    watches_.push_back(picker_.typingRefused.subscribe(follow));
    watches_.push_back(picker_.catalog.subscribe(follow));
    watches_.push_back(picker_.skinTone.subscribe([this](const auto&) {
        rebuildRows();
        Q_EMIT rowsChanged();
        Q_EMIT changed();
        Q_EMIT footerChanged();
    }));
    // The cell under the pointer, kept as the rows change in place, tells its new emoji itself.
    watches_.push_back(picker_.sections.subscribe([this](const auto&) {
        rebuildRows();
        if (reflowing_) {
            // The grid keeps its offset, where another section may stand now.
            scrolled(offset_);
            Q_EMIT rowsReflowed();
        } else {
            // New rows start at the top, and the bar follows the section there.
            scrolled(0);
            Q_EMIT rowsChanged();
        }
        Q_EMIT changed();
        Q_EMIT pinnedChanged();
        Q_EMIT footerChanged();
    }));
    watches_.push_back(picker_.selection.subscribe([this](const auto&) {
        Q_EMIT selectionChanged();
        Q_EMIT footerChanged();
    }));
    watches_.push_back(picker_.visibleSection.subscribe([this](const auto&) {
        Q_EMIT changed();
        Q_EMIT pinnedChanged();
    }));
    watches_.push_back(
        picker_.scrollRequest.subscribe([this](const auto&) { followScrollRequest(); }));
    rebuildRows();
    // The island's content makes its page models as the island's view loads: the catalogue is
    // read from then, so that the page's first open finds it.
    picker_.loadCatalogAhead();
}

IslandEmojiPageModel::~IslandEmojiPageModel() = default;

QString IslandEmojiPageModel::query() const {
    return emojiQString(picker_.query.get());
}

bool IslandEmojiPageModel::typing() const {
    return picker_.isTyping.get();
}

bool IslandEmojiPageModel::refused() const {
    return picker_.typingRefused.get() && !typing();
}

QString IslandEmojiPageModel::placeholder() const {
    if (!picker_.query.get().empty())
        return {};
    if (typing())
        return QString::fromStdString(localized("IslandEmojiPage", "Type to Search"));
    return refused() ? QString()
                     : QString::fromStdString(localized("IslandEmojiPage", "Click to Search"));
}

bool IslandEmojiPageModel::showsClear() const {
    return !refused() && !picker_.query.get().empty();
}

QString IslandEmojiPageModel::searchHelp() const {
    if (typing())
        return QString::fromStdString(localized(
            "IslandEmojiPage",
            "The keys you type search for emoji. Esc clears the search, then gives them back."));
    if (refused())
        return QString::fromStdString(localized(
            "IslandEmojiPage", "Another program holds the keyboard. Click to try again."));
    return QString::fromStdString(localized(
        "IslandEmojiPage",
        "Click, then type what you're looking for — in any language you use, or in English"));
}

QVariantList IslandEmojiPageModel::categoryButtons() const {
    QVariantList buttons;
    const auto& visible = picker_.visibleSection.get();
    for (const EmojiCategory category : picker_.categories()) {
        QVariantMap button;
        button["key"] = static_cast<int>(category);
        button["symbol"] = QString::fromLatin1(categorySymbol(category));
        button["title"] = emojiQString(emojiCategoryTitle(category));
        button["selected"] =
            picker_.query.get().empty() && visible && visible->category == category;
        buttons.push_back(button);
    }
    return buttons;
}

QVariantList IslandEmojiPageModel::toneButtons() const {
    QVariantList buttons;
    for (const EmojiSkinTone tone : kEmojiSkinTones) {
        QVariantMap button;
        button["key"] = static_cast<int>(tone);
        button["sample"] = emojiQString(emojiSkinToneSample(tone));
        button["title"] = emojiQString(emojiSkinToneTitle(tone));
        button["selected"] = tone == picker_.skinTone.get();
        buttons.push_back(button);
    }
    return buttons;
}

QString IslandEmojiPageModel::toneSample() const {
    return emojiQString(emojiSkinToneSample(picker_.skinTone.get()));
}

QString IslandEmojiPageModel::toneTitle() const {
    return emojiQString(emojiSkinToneTitle(picker_.skinTone.get()));
}

bool IslandEmojiPageModel::loaded() const {
    return picker_.catalog.get() != nullptr;
}

bool IslandEmojiPageModel::noEmoji() const {
    return loaded() && picker_.items().empty();
}

int IslandEmojiPageModel::selectedIndex() const {
    const auto& selection = picker_.selection.get();
    return selection ? static_cast<int>(*selection) : -1;
}

QString IslandEmojiPageModel::pinnedTitle() const {
    const auto& visible = picker_.visibleSection.get();
    if (!picker_.query.get().empty() || !visible || !visible->category || cut_.empty())
        return {};
    return emojiQString(emojiCategoryTitle(*visible->category));
}

bool IslandEmojiPageModel::pinnedClearable() const {
    const auto& visible = picker_.visibleSection.get();
    return !pinnedTitle().isEmpty() && visible->category == EmojiCategory::frequentlyUsed;
}

QString IslandEmojiPageModel::footerEmoji() const {
    const auto shown = hovered_ ? picker_.emojiAt(*hovered_) : picker_.selectedEmoji();
    if (!shown || !loaded())
        return {};
    return ui::emojiDrawnText(shown->variant(picker_.skinTone.get()));
}

QString IslandEmojiPageModel::footerName() const {
    const auto shown = hovered_ ? picker_.emojiAt(*hovered_) : picker_.selectedEmoji();
    if (!shown || !loaded())
        return {};
    return footerNameOf(picker_.catalog.get()->name(shown->character));
}

QString IslandEmojiPageModel::footerHint() const {
    return typing() ? QString::fromStdString(
                          localized("IslandEmojiPage",
                                    "Enter to insert · Shift+Enter to add more · Ctrl+C to copy"))
                    : QString::fromStdString(localized(
                          "IslandEmojiPage",
                          "Click to insert · Shift+click to add more · Alt+click to copy"));
}

IslandEmojiGridGeometry IslandEmojiPageModel::geometry() const {
    IslandEmojiGridGeometry geometry;
    geometry.columns = picker_.columns();
    for (const EmojiSection& section : picker_.sections.get())
        geometry.sections.push_back({section.emoji.size(), !section.kind.isResults()});
    return geometry;
}

void IslandEmojiPageModel::rebuildRows() {
    const auto columns = static_cast<std::size_t>(std::max(picker_.columns(), 1L));
    std::vector<Row> cut;
    std::size_t first = 0;
    for (const EmojiSection& section : picker_.sections.get()) {
        if (section.kind.category)
            cut.push_back({section.kind.category, first, 0});
        for (std::size_t start = 0; start < section.emoji.size(); start += columns)
            cut.push_back(
                {std::nullopt, first + start, std::min(columns, section.emoji.size() - start)});
        first += section.emoji.size();
    }
    cut_ = std::move(cut);
    // A header is its category's, a row of cells the how-manieth it is: as the rows change, the
    // list's rows of cells stay rows of cells and its headers headers.
    tops_.clear();
    double top = 0;
    QStringList keys;
    int cellRows = 0;
    for (const Row& row : cut_) {
        tops_.push_back(top);
        top += row.header ? IslandEmojiGridGeometry::kHeader : IslandEmojiGridGeometry::kCell;
        keys.push_back(row.header ? QStringLiteral("h%1").arg(static_cast<int>(*row.header))
                                  : QString::number(cellRows++));
    }
    tops_.push_back(top);
    rows_->setKeyedRows(keys, [this](int row) { return rowAt(static_cast<std::size_t>(row)); });
    // Places are only added: a narrower grid leaves the cells past its columns hidden, so that a
    // width moving back and forth makes none anew.
    if (static_cast<std::size_t>(cellPlaces_->rowCount()) < columns) {
        QVariantList places;
        for (std::size_t place = 0; place < columns; ++place)
            places.push_back(QVariantMap{{QStringLiteral("place"), static_cast<int>(place)}});
        cellPlaces_->setRows(places);
    }
}

QVariantMap IslandEmojiPageModel::rowAt(std::size_t index) const {
    QVariantMap made;
    if (index >= cut_.size())
        return made;
    const Row& row = cut_[index];
    made["header"] = row.header.has_value();
    made["title"] = row.header ? emojiQString(emojiCategoryTitle(*row.header)) : QString();
    made["clearable"] = row.header == EmojiCategory::frequentlyUsed;
    made["height"] = row.header ? IslandEmojiGridGeometry::kHeader : IslandEmojiGridGeometry::kCell;
    QVariantList cells;
    const auto& catalog = picker_.catalog.get();
    const EmojiSkinTone tone = picker_.skinTone.get();
    const std::vector<Emoji>& items = picker_.items();
    for (std::size_t i = row.first; i < std::min(row.first + row.count, items.size()); ++i) {
        const Emoji& emoji = items[i];
        QVariantMap cell;
        cell["index"] = static_cast<int>(i);
        cell["text"] = ui::emojiDrawnText(emoji.variant(tone));
        cell["name"] = catalog ? emojiQString(catalog->name(emoji.character)) : QString();
        cells.push_back(cell);
    }
    made["cells"] = cells;
    return made;
}

double IslandEmojiPageModel::rowTop(int row) const {
    if (tops_.empty() || row < 0)
        return 0;
    return tops_[std::min(static_cast<std::size_t>(row), tops_.size() - 1)];
}

void IslandEmojiPageModel::followScrollRequest() {
    const auto& request = picker_.scrollRequest.get();
    if (!request)
        return;
    const IslandEmojiGridGeometry grid = geometry();
    if (request->section) {
        const auto& sections = picker_.sections.get();
        const std::vector<double> tops = grid.sectionTops();
        for (std::size_t i = 0; i < sections.size(); ++i)
            if (sections[i].kind == *request->section) {
                Q_EMIT scrollRequested(tops[i], ToSection);
                return;
            }
        return;
    }
    const double inset = picker_.query.get().empty() ? IslandEmojiGridGeometry::kHeader : 0;
    if (const auto target = grid.scrollToItem(request->position, offset_, inset))
        Q_EMIT scrollRequested(*target, ToSelection);
}

void IslandEmojiPageModel::appeared() {
    pickingTone_ = false;
    offset_ = 0;
    picker_.prepare();
    Q_EMIT changed();
}

void IslandEmojiPageModel::setGridWidth(double width) {
    // A grid not laid out yet (its view being made) has no width to cut rows for: one column
    // would cut the whole catalogue into a row an emoji, and then again at its width.
    if (!(width > 0))
        return;
    reflowing_ = true;
    picker_.setColumns(IslandEmojiGridGeometry::columnsFor(width));
    reflowing_ = false;
}

void IslandEmojiPageModel::scrolled(double offset) {
    offset_ = offset;
    const auto index = geometry().visibleSection(offset);
    const auto& sections = picker_.sections.get();
    std::optional<EmojiSectionKind> kind;
    if (index && *index < sections.size())
        kind = sections[*index].kind;
    picker_.visibleSection.set(kind);
}

void IslandEmojiPageModel::showCategory(int key) {
    picker_.showCategory(static_cast<EmojiCategory>(key));
}

void IslandEmojiPageModel::toggleTones() {
    pickingTone_ = !pickingTone_;
    Q_EMIT changed();
}

void IslandEmojiPageModel::chooseTone(int tone) {
    if (const auto chosen = emojiSkinToneOf(tone))
        picker_.setSkinTone(*chosen);
    pickingTone_ = false;
    Q_EMIT changed();
}

void IslandEmojiPageModel::clearQuery() {
    picker_.setQuery("");
}

void IslandEmojiPageModel::requestTyping() {
    picker_.startTyping();
}

void IslandEmojiPageModel::clearFrequentlyUsed() {
    picker_.clearFrequentlyUsed();
}

void IslandEmojiPageModel::hover(int index) {
    hovered_ = index;
    Q_EMIT footerChanged();
}

void IslandEmojiPageModel::leave(int index) {
    if (hovered_ != index)
        return;
    hovered_.reset();
    Q_EMIT footerChanged();
}

void IslandEmojiPageModel::click(int index) {
    // The desktop's own state of the keys: the island does not hold the keyboard focus.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    use(index, held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::AltModifier));
}

void IslandEmojiPageModel::use(int index, bool shift, bool alt) {
    const auto emoji = picker_.emojiAt(index);
    if (!emoji)
        return;
    picker_.use(*emoji, alt     ? EmojiUse::copy
                        : shift ? EmojiUse::insertKeepingOpen
                                : EmojiUse::insert);
}

}  // namespace korvane

#include "moc_island_emoji_page_model.cpp"
