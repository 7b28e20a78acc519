#include "island/views/home/island_home_page_model.h"

#include <QLocale>
#include <QVariantMap>
#include <algorithm>

#include <fmt/core.h>

#include "core/localized.h"
#include "island/home/island_home_editor_layout.h"
#include "island/home/island_widget_catalogue.h"
#include "island/home/island_widget_opening.h"
#include "island/home/widgets/cards/island_up_next_opening.h"
#include "island/island_model.h"
#include "island/views/home/editor/island_home_editor_model.h"
#include "island/views/home/widgets/cards/island_up_next_widget_model.h"
#include "island/views/home/widgets/cards/island_weather_widget_model.h"
#include "island/views/home/widgets/island_widget_face_model.h"
#include "island/views/home/widgets/island_widget_faces.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "ui/keyed_list_model.h"

namespace korvane {
namespace {

QString homeWidgetName(IslandWidget widget) {
    const auto raw = rawValue(widget);
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

}  // namespace

std::vector<IslandHomeWidgets::Item> islandHomeShownItems(const IslandHomeWidgets& widgets,
                                                          const IslandFeatures& features,
                                                          const AppSettings& settings) {
    auto items = widgets.pageItems(islandWidgetsOfferedBy(features));
    std::erase_if(items, [&](const IslandHomeWidgets::Item& item) {
        return !islandWidgetAvailable(item.widget, settings);
    });
    return items;
}

IslandHomePageModel::IslandHomePageModel(IslandModel& model, IslandWidgetContext context,
                                         IslandActionsObject& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      context_(context),
      actions_(actions),
      tileModel_(new KeyedListModel(QStringLiteral("widget"), this)) {
    context_.model = &model_;
    context_.placement = IslandWidgetPlacement::home;
    if (context_.settings)
        editor_ = std::make_unique<IslandHomeEditorModel>(model_, *context_.settings, actions_);
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(model_.isEditingHome.subscribe(follow));
    watches_.push_back(model_.features.subscribe(follow));
    if (AppSettings* settings = context_.settings) {
        watches_.push_back(settings->islandHomeWidgets.subscribe(follow));
        watches_.push_back(settings->islandWeatherEnabled.subscribe(follow));
        watches_.push_back(settings->islandAppNotificationsEnabled.subscribe(follow));
        watches_.push_back(settings->islandAppNotificationsKeepList.subscribe(follow));
    }
    refresh();
}

IslandHomePageModel::~IslandHomePageModel() = default;

bool IslandHomePageModel::editing() const {
    return model_.isEditingHome.get() && editor_ != nullptr;
}

void IslandHomePageModel::setWidth(double width) {
    if (width == width_)
        return;
    width_ = width;
    layOut();
}

void IslandHomePageModel::refresh() {
    std::vector<IslandHomeWidgets::Item> items;
    if (context_.settings)
        items = islandHomeShownItems(context_.settings->islandHomeWidgets.get(),
                                     model_.features.get(), *context_.settings);
    tiles_.clear();
    for (const auto& item : items) {
        const bool medium = item.size == IslandWidgetSize::medium;
        tiles_.push_back({item.widget, medium, 0, 0, 0, 0, rowOf(item.widget, medium)});
    }
    // The card widgets draw their compact card at the small size.
    for (const Tile& tile : tiles_) {
        if (tile.widget == IslandWidget::upNext) {
            if (auto* upNext = qobject_cast<IslandUpNextWidgetModel*>(faceOf(tile.widget)))
                upNext->setCompact(!tile.medium);
        } else if (tile.widget == IslandWidget::weather) {
            if (auto* weather = qobject_cast<IslandWeatherWidgetModel*>(faceOf(tile.widget)))
                weather->setCompact(!tile.medium);
        }
    }
    placedColumns_ = -1;
    // The delegates of widgets that left go (in layOut) before their faces do.
    layOut();
    // Faces live only while their widget is on the page.
    for (auto face = faces_.begin(); face != faces_.end();) {
        const bool shown = std::any_of(tiles_.begin(), tiles_.end(), [&](const Tile& tile) {
            return tile.widget == face->first;
        });
        face = shown ? std::next(face) : faces_.erase(face);
    }
}

void IslandHomePageModel::layOut() {
    const int columns = IslandHomeGridMeasures::columns(width_);
    cellWidth_ = IslandHomeGridMeasures::cellWidth(width_, columns);
    // Where each tile stands in the grid changes only with the column count: a width that moves
    // within one count only stretches the columns.
    if (columns != placedColumns_) {
        std::vector<IslandWidgetSize> sizes;
        sizes.reserve(tiles_.size() + 1);
        for (const Tile& tile : tiles_)
            sizes.push_back(tile.medium ? IslandWidgetSize::medium : IslandWidgetSize::small);
        sizes.push_back(IslandWidgetSize::small);
        placed_ = IslandHomeLayout::placements(sizes, columns);
        placedColumns_ = columns;
        const int rows = IslandHomeLayout::rowCount(placed_);
        contentHeight_ = rows < 1 ? 0
                                  : rows * IslandHomeGridMeasures::kTileHeight +
                                        (rows - 1) * IslandHomeGridMeasures::kGap;
    }
    const auto place = [this](Tile& tile, const IslandHomeLayout::Placement& p) {
        tile.x = p.column * (cellWidth_ + IslandHomeGridMeasures::kGap);
        tile.y = p.row * IslandHomeGridMeasures::kRowPitch;
        tile.width = p.span * cellWidth_ + (p.span - 1) * IslandHomeGridMeasures::kGap;
        tile.height = IslandHomeGridMeasures::kTileHeight;
    };
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        place(tiles_[i], placed_[i]);
    Tile edit{};
    place(edit, placed_.back());
    editFrame_ = {edit.x, edit.y};
    tileModel_->setRows(tiles());
    emit changed();
}

QVariantMap IslandHomePageModel::rowOf(IslandWidget widget, bool medium) {
    const auto opening = islandWidgetOpening(widget);
    QString openTitle;
    QString openAction;
    if (const auto tab = islandWidgetTab(widget)) {
        openTitle = QString::fromStdString(islandTabTitle(*tab));
        openAction = QString::fromStdString(fmt::format(
            fmt::runtime(localized("IslandHomePage", "Open {}")), islandTabTitle(*tab)));
    }
    return {
        {"widget", homeWidgetName(widget)},
        {"title", QString::fromStdString(islandWidgetTitle(widget))},
        {"medium", medium},
        {"opens", opening.has_value()},
        {"openTitle", openTitle},
        {"openAction", opening ? openAction : QString()},
        {"face", QVariant::fromValue(static_cast<QObject*>(faceOf(widget)))},
    };
}

QVariantList IslandHomePageModel::tiles() const {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(tiles_.size()));
    for (const Tile& tile : tiles_) {
        QVariantMap row = tile.row;
        row.insert(QStringLiteral("x"), tile.x);
        row.insert(QStringLiteral("y"), tile.y);
        row.insert(QStringLiteral("width"), tile.width);
        row.insert(QStringLiteral("height"), tile.height);
        list.append(row);
    }
    return list;
}

IslandWidgetFaceModel* IslandHomePageModel::faceOf(IslandWidget widget) {
    auto& face = faces_[widget];
    if (!face)
        face = makeFace(widget);
    return face.get();
}

std::unique_ptr<IslandWidgetFaceModel> IslandHomePageModel::makeFace(IslandWidget widget) {
    // On Home, work that leaves the island runs at once.
    return makeIslandWidgetFace(widget, context_, model_, actions_,
                                [](const std::function<void()>& action) { action(); });
}

void IslandHomePageModel::open(const QString& name) {
    const auto widget = islandWidgetFromRawValue(name.toStdString());
    if (!widget)
        return;
    const auto opening = islandWidgetOpening(*widget);
    if (!opening)
        return;
    const IslandActions& record = actions_.record();
    switch (opening->kind) {
        case IslandWidgetOpening::Kind::upNextPage:
            openIslandUpNextPage(model_, context_.calendar, context_.upNext,
                                 model_.scheduler().clock().now());
            return;
        case IslandWidgetOpening::Kind::page:
            model_.show(opening->tab);
            return;
        case IslandWidgetOpening::Kind::tool:
            if (auto* tools = record.tools())
                tools->press(opening->tool);
            return;
        case IslandWidgetOpening::Kind::assistantPanel:
            if (auto* assistant = record.assistant())
                assistant->assistant(
                    IslandAssistantAction{IslandAssistantAction::Kind::togglePanel});
            return;
    }
}

void IslandHomePageModel::startEditing() {
    if (editor_)
        model_.isEditingHome.set(true);
}

std::vector<IslandWidget> IslandHomePageModel::shownForTest() const {
    std::vector<IslandWidget> shown;
    for (const Tile& tile : tiles_)
        shown.push_back(tile.widget);
    return shown;
}

}  // namespace korvane

#include "moc_island_home_page_model.cpp"
