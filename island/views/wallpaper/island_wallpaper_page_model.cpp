#include "island/views/wallpaper/island_wallpaper_page_model.h"

#include <QColor>
#include <utility>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/localized.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/actions/wallpaper/island_wallpaper_requests.h"
#include "island/views/island_actions_object.h"
#include "island/views/wallpaper/island_wallpaper_pictures.h"
#include "island/views/wallpaper/island_wallpaper_tiles_model.h"
#include "island/wallpaper/island_wallpaper_geometry.h"
#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/desktop/wallpaper_placement_options.h"
#include "tools/wallpaper/wallpaper_service.h"

namespace korvane {
namespace {

QString wallpaperText(const std::string& value) {
    return QString::fromStdString(value);
}

QString collectionIcon(const IslandWallpaperCollectionInfo& info) {
    if (info.warning)
        return QStringLiteral("exclamationmark.triangle.fill");
    if (info.collection.kind == WallpaperCollection::Kind::added)
        return QStringLiteral("photo.fill");
    if (info.collection.kind == WallpaperCollection::Kind::folder)
        return QStringLiteral("folder.fill");
    return {};
}

}  // namespace

IslandWallpaperActions islandWallpaperActions(IslandActionsObject& actions) {
    const auto wallpaper = [&actions] { return actions.record().wallpaper(); };
    return IslandWallpaperActions{
        .use =
            [wallpaper](const WallpaperItem& item, const WallpaperTarget& target) {
                if (auto* commands = wallpaper())
                    commands->use(item, target);
            },
        .shuffle =
            [wallpaper](const WallpaperCollection& collection, const WallpaperTarget& target) {
                if (auto* commands = wallpaper())
                    commands->shuffle(collection, target);
            },
        .undo =
            [wallpaper] {
                if (auto* commands = wallpaper())
                    commands->undo();
            },
        .setPlacement =
            [wallpaper](WallpaperPlacement placement, const WallpaperTarget& target) {
                if (auto* commands = wallpaper())
                    commands->setPlacement(placement, target);
            },
        .add =
            [wallpaper] {
                if (auto* commands = wallpaper())
                    commands->add();
            },
        .removeFolder =
            [wallpaper](const std::string& url) {
                if (auto* commands = wallpaper())
                    commands->removeFolder(url);
            },
        .openFolder =
            [wallpaper](const std::string& url) {
                if (auto* commands = wallpaper())
                    commands->openFolder(url);
            },
        .openSystemSettings =
            [&actions] {
                if (auto* settings = actions.record().settings())
                    settings->openWallpaperSettings();
            },
        .hasSystemSettings =
            [&actions] {
                auto* settings = actions.record().settings();
                return settings &&
                       settings->hasSystemSettings(platform::SystemSettingsPane::wallpaper);
            },
        .openPrivacySettings = {},
    };
}

IslandWallpaperPageModel::IslandWallpaperPageModel(WallpaperService& service,
                                                   ToolSettings& settings,
                                                   IslandWallpaperActions actions, bool scrolls,
                                                   QObject* parent)
    : QObject(parent),
      service_(service),
      settings_(settings),
      actions_(std::move(actions)),
      scrolls_(scrolls),
      pictures_(std::make_unique<IslandWallpaperPictures>(service)),
      tiles_(std::make_unique<IslandWallpaperTilesModel>()) {
    const auto follow = [this](const auto&) { rebuild(); };
    watches_.push_back(service_.displays.subscribe(follow));
    watches_.push_back(service_.pictures.subscribe(follow));
    watches_.push_back(service_.colors.subscribe(follow));
    watches_.push_back(service_.added.subscribe(follow));
    watches_.push_back(service_.folders.subscribe(follow));
    watches_.push_back(service_.hasLoaded.subscribe(follow));
    watches_.push_back(service_.lastChange.subscribe(follow));
    watches_.push_back(settings_.wallpaperCollection.subscribe(follow));
    watches_.push_back(settings_.wallpaperPlacement.subscribe(follow));
    rebuild();
}

IslandWallpaperPageModel::~IslandWallpaperPageModel() = default;

WallpaperTarget IslandWallpaperPageModel::resolvedTarget() const {
    const WallpaperTarget wanted = target_.value_or(WallpaperTarget::all());
    const auto id = targetDisplayID(wanted, displays_);
    return id ? WallpaperTarget::display(*id) : WallpaperTarget::all();
}

void IslandWallpaperPageModel::rebuild() {
    displays_ = service_.displays.get();
    infos_ = islandWallpaperCollectionInfos(service_);
    const WallpaperCollection before = selected_;
    selected_ = islandWallpaperSelected(service_, settings_.wallpaperCollection.get());
    note_ = islandWallpaperFolderNote(service_, selected_);
    canUndo_ = islandWallpaperCanUndo(service_.lastChange.get());

    const std::string locale = userFormatLocale();
    collections_.clear();
    for (const IslandWallpaperCollectionInfo& info : infos_) {
        const bool selected = info.collection == selected_;
        const QString count = QString::fromStdString(formatInteger(info.count, locale));
        collections_.append(QVariantMap{
            {"id", wallpaperText(info.id())},
            {"title", wallpaperText(info.title)},
            {"count", count},
            {"showsCount", !info.warning},
            {"icon", collectionIcon(info)},
            {"warning", info.warning},
            {"selected", selected},
            {"accessibilityValue",
             info.warning ? wallpaperText(localized("IslandWallpaperToolbar", "Not Allowed"))
                          : count}});
    }

    menuRows_.clear();
    for (const WallpaperPlacement placement : allWallpaperPlacements)
        menuRows_.append(
            QVariantMap{{"symbol", QString::fromLatin1(islandWallpaperPlacementSymbol(placement))},
                        {"title", wallpaperText(wallpaperPlacementTitle(placement))},
                        {"checked", placement == settings_.wallpaperPlacement.get()}});

    const IslandWallpaperCurrentPictures current(resolvedTarget(), displays_);
    tiles_->show(service_.items(selected_), current);
    buildDisplays();
    buildArea();
    emit changed();
    emit footerChanged();
    if (!(before == selected_))
        emit gridKeyChanged();
}

void IslandWallpaperPageModel::buildDisplays() {
    displayCards_.clear();
    const WallpaperTarget target = resolvedTarget();
    const double height = cardHeight();
    for (const WallpaperDisplay& display : displays_) {
        const bool one = displays_.size() == 1;
        const bool isTarget = !one && (!target.displayID || *target.displayID == display.id);
        const auto pictureName = service_.displayName(display.current);
        const auto thumbnail = one ? islandWallpaperLargeThumbnail(display)
                                   : islandWallpaperCompactThumbnail(display, height);
        QColor base = QColor::fromRgbF(0.12F, 0.12F, 0.12F);
        if (display.fill)
            base = QColor::fromRgbF(static_cast<float>(display.fill->red),
                                    static_cast<float>(display.fill->green),
                                    static_cast<float>(display.fill->blue));
        displayCards_.append(QVariantMap{
            {"id", static_cast<qint64>(display.id)},
            {"name", wallpaperText(display.name)},
            {"isTarget", isTarget},
            {"tall", height >= 48},
            {"thumbnailWidth", thumbnail.width},
            {"thumbnailHeight", thumbnail.height},
            {"budgetWidth", islandWallpaperCompactBudgetWidth(height)},
            {"pictureName", wallpaperText(pictureName.value_or(""))},
            {"secondLine",
             wallpaperText(pictureName.value_or(wallpaperPlacementTitle(display.placement)))},
            {"accessibilityValue", wallpaperText(pictureName.value_or(""))},
            {"base", base},
            {"placement", wallpaperText(std::string(rawValue(display.placement)))},
            {"current", wallpaperText(display.current.value_or(""))}});
    }
}

void IslandWallpaperPageModel::buildArea() {
    noteText_.clear();
    noteButton_.clear();
    message_.clear();
    const bool loadsAlways = selected_.kind == WallpaperCollection::Kind::added ||
                             selected_.kind == WallpaperCollection::Kind::folder;
    if (note_) {
        area_ = QStringLiteral("note");
        switch (note_->kind) {
            case IslandWallpaperFolderNote::Kind::missing:
                noteText_ = wallpaperText(
                    localized("IslandWallpaperNote", "This folder isn't there any more."));
                noteButton_ = wallpaperText(localized("IslandWallpaperNote", "Remove Folder"));
                break;
            case IslandWallpaperFolderNote::Kind::denied:
                noteText_ = wallpaperText(
                    localized("IslandWallpaperNote",
                              "Linux isn't letting Korvane see the pictures in this folder."));
                if (actions_.openPrivacySettings)
                    noteButton_ =
                        wallpaperText(localized("IslandWallpaperNote", "Open Privacy Settings…"));
                break;
            case IslandWallpaperFolderNote::Kind::empty:
                noteText_ = wallpaperText(
                    localized("IslandWallpaperNote", "There are no pictures in this folder yet."));
                noteButton_ =
                    wallpaperText(localized("IslandWallpaperNote", "Open in File Manager"));
                break;
        }
    } else if (tiles_->rowCount() > 0) {
        area_ = QStringLiteral("grid");
    } else if (service_.hasLoaded.get() || loadsAlways) {
        area_ = QStringLiteral("message");
        // The desktop's colors are no pictures: an empty Colors collection says it has none.
        message_ = wallpaperText(
            selected_.kind == WallpaperCollection::Kind::colors
                ? localized("IslandWallpaperContent", "There are no colors here.")
                : localized("IslandWallpaperContent", "There are no pictures here."));
    } else {
        area_ = QStringLiteral("none");
    }
}

QString IslandWallpaperPageModel::selectedId() const {
    return wallpaperText(selected_.identifier());
}

QString IslandWallpaperPageModel::placementTitle() const {
    return wallpaperText(wallpaperPlacementTitle(settings_.wallpaperPlacement.get()));
}

QString IslandWallpaperPageModel::placementSymbol() const {
    return QString::fromLatin1(islandWallpaperPlacementSymbol(settings_.wallpaperPlacement.get()));
}

bool IslandWallpaperPageModel::canShuffle() const {
    return tiles_->rowCount() > 0;
}

QString IslandWallpaperPageModel::displaysForm() const {
    if (displays_.empty())
        return QStringLiteral("none");
    return displays_.size() == 1 ? QStringLiteral("one") : QStringLiteral("list");
}

bool IslandWallpaperPageModel::allTargeted() const {
    return !resolvedTarget().displayID.has_value();
}

double IslandWallpaperPageModel::cardHeight() const {
    return islandWallpaperCardHeight(static_cast<int>(displays_.size()));
}

QString IslandWallpaperPageModel::footerText() const {
    if (hovered_)
        return wallpaperText(hovered_->name);
    return wallpaperText(islandWallpaperFooterHint(resolvedTarget(), displays_));
}

void IslandWallpaperPageModel::hold() {
    if (holders_++ == 0)
        watching_ = service_.watch();
}

void IslandWallpaperPageModel::release() {
    if (holders_ == 0 || --holders_ > 0)
        return;
    watching_.reset();
    // The page went with its view state: it comes back aimed at all displays, nothing hovered,
    // the menu closed.
    target_.reset();
    hovered_.reset();
    tiles_->setHovered(std::nullopt);
    closeMenu();
    rebuild();
}

void IslandWallpaperPageModel::select(const QString& id) {
    closeMenu();
    hovered_.reset();
    tiles_->setHovered(std::nullopt);
    emit footerChanged();
    settings_.wallpaperCollection.set(id.toStdString());
}

void IslandWallpaperPageModel::shuffle() {
    closeMenu();
    if (actions_.shuffle)
        actions_.shuffle(selected_, resolvedTarget());
}

void IslandWallpaperPageModel::add() {
    closeMenu();
    if (actions_.add)
        actions_.add();
}

bool IslandWallpaperPageModel::hasSystemSettings() const {
    if (!actions_.openSystemSettings)
        return false;
    return !actions_.hasSystemSettings || actions_.hasSystemSettings();
}

void IslandWallpaperPageModel::openSystemSettings() {
    closeMenu();
    if (actions_.openSystemSettings)
        actions_.openSystemSettings();
}

void IslandWallpaperPageModel::toggleMenu() {
    menuOpen_ = !menuOpen_;
    emit menuChanged();
}

void IslandWallpaperPageModel::closeMenu() {
    if (!menuOpen_)
        return;
    menuOpen_ = false;
    emit menuChanged();
}

void IslandWallpaperPageModel::choosePlacement(int row) {
    closeMenu();
    if (row < 0 || row >= static_cast<int>(allWallpaperPlacements.size()))
        return;
    if (actions_.setPlacement)
        actions_.setPlacement(allWallpaperPlacements[static_cast<std::size_t>(row)],
                              resolvedTarget());
}

void IslandWallpaperPageModel::pickAll() {
    closeMenu();
    target_ = WallpaperTarget::all();
    rebuild();
}

void IslandWallpaperPageModel::pickDisplay(int row) {
    closeMenu();
    if (row < 0 || row >= static_cast<int>(displays_.size()))
        return;
    const std::uint32_t id = displays_[static_cast<std::size_t>(row)].id;
    const WallpaperTarget now = resolvedTarget();
    target_ = now.displayID == id ? WallpaperTarget::all() : WallpaperTarget::display(id);
    rebuild();
}

void IslandWallpaperPageModel::use(int tile) {
    closeMenu();
    const WallpaperItem* item = tiles_->item(tile);
    if (item && actions_.use)
        actions_.use(*item, resolvedTarget());
}

void IslandWallpaperPageModel::hoverTile(int tile, bool entered) {
    const WallpaperItem* item = tiles_->item(tile);
    if (!item)
        return;
    if (entered) {
        hovered_ = *item;
    } else {
        // A neighbour the pointer already entered keeps the hover.
        if (!hovered_ || hovered_->id() != item->id())
            return;
        hovered_.reset();
    }
    tiles_->setHovered(hovered_);
    emit footerChanged();
}

void IslandWallpaperPageModel::undo() {
    closeMenu();
    if (actions_.undo)
        actions_.undo();
}

void IslandWallpaperPageModel::noteAction() {
    closeMenu();
    if (!note_)
        return;
    switch (note_->kind) {
        case IslandWallpaperFolderNote::Kind::missing:
            if (actions_.removeFolder)
                actions_.removeFolder(note_->url);
            break;
        case IslandWallpaperFolderNote::Kind::denied:
            if (actions_.openPrivacySettings)
                actions_.openPrivacySettings();
            break;
        case IslandWallpaperFolderNote::Kind::empty:
            if (actions_.openFolder)
                actions_.openFolder(note_->url);
            break;
    }
}

QVariantMap IslandWallpaperPageModel::columns(double width) const {
    const IslandWallpaperColumns columns = islandWallpaperColumns(width);
    return {{"count", columns.count}, {"width", columns.width}};
}

QPointF IslandWallpaperPageModel::menuOrigin(double buttonMaxX, double buttonMaxY,
                                             double areaWidth) const {
    const IslandWallpaperPoint origin =
        islandWallpaperMenuOrigin(buttonMaxX, buttonMaxY, areaWidth);
    return {origin.x, origin.y};
}

}  // namespace korvane
