#include "island/views/home/widgets/tools/island_emoji_widget_model.h"

#include <QVariantMap>

#include "core/localized.h"
#include "island/home/widgets/tools/island_emoji_widget_picks.h"
#include "tools/emoji/emoji_catalog.h"
#include "tools/emoji/picking_emoji_service.h"
#include "ui/text/emoji_rendering.h"

namespace korvane {

IslandEmojiWidgetModel::IslandEmojiWidgetModel(PickingEmojiService& picker, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::emoji, parent), picker_(picker) {
    const auto follow = [this](const auto&) { redraw(); };
    watches_.push_back(picker_.catalog.subscribe(follow));
    watches_.push_back(picker_.sections.subscribe(follow));
    watches_.push_back(picker_.skinTone.subscribe(follow));
    redraw();
}

IslandEmojiWidgetModel::~IslandEmojiWidgetModel() = default;

void IslandEmojiWidgetModel::redraw() {
    // The tone and the names are read as the list is drawn.
    picks_ = islandEmojiWidgetPicks(picker_.catalog.get().get(), picker_.sections.get());
    emit picksChanged();
}

QVariantList IslandEmojiWidgetModel::emoji() const {
    QVariantList list;
    const EmojiCatalog* catalog = picker_.catalog.get().get();
    for (const Emoji& pick : picks_) {
        const std::string& name = catalog ? catalog->name(pick.character) : pick.character;
        list.append(QVariantMap{
            {"text", ui::emojiDrawnText(pick.variant(picker_.skinTone.get()))},
            {"name", QString::fromStdString(name)},
        });
    }
    return list;
}

QString IslandEmojiWidgetModel::help() const {
    return QString::fromStdString(localized(
        "IslandEmojiWidget", "Click to insert · Shift+click to add more · Alt+click to copy"));
}

QString IslandEmojiWidgetModel::waitingText() const {
    if (picker_.catalog.get())
        return {};
    return QString::fromStdString(localized("IslandEmojiWidget", "Loading emoji\u2026"));
}

void IslandEmojiWidgetModel::prepare() {
    picker_.prepare();
}

void IslandEmojiWidgetModel::use(int index, bool shift, bool alt) {
    if (index < 0 || static_cast<std::size_t>(index) >= picks_.size())
        return;
    // A copy: the use may change the sections, and with them the picks.
    const Emoji pick = picks_[static_cast<std::size_t>(index)];
    picker_.use(pick, islandEmojiWidgetUse(shift, alt));
}

}  // namespace korvane

#include "moc_island_emoji_widget_model.cpp"
