#include "island/views/apps/island_apps_page_model.h"

#include <QUrl>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/views/apps/island_app_menu_placement.h"
#include "island/views/controls/input/island_grid_input_model.h"
#include "island/views/island_actions_object.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "ui/keyed_list_model.h"

namespace korvane {
namespace {

constexpr const char* kAddTile = "+";
// While a tile is dragged with the pointer this near the grid's visible top or bottom, the grid
// scrolls by up to a row that way at each tick.
constexpr double kAutoscrollEdge = 16;
constexpr auto kAutoscrollTick = std::chrono::milliseconds(350);

QString appsText(const char* text) {
    return QString::fromStdString(localized("IslandApps", text));
}

QString iconUrl(const std::string& file) {
    return file.empty() ? QString() : QUrl::fromLocalFile(QString::fromStdString(file)).toString();
}

}  // namespace

IslandAppsPageModel::IslandAppsPageModel(PinnedAppLauncherService& launcher,
                                         IslandActionsObject* actions, Scheduler& mainQueue,
                                         QObject* parent)
    : QObject(parent),
      launcher_(launcher),
      actions_(actions),
      mainQueue_(mainQueue),
      input_(new IslandGridInputModel(
          mainQueue,
          {.handle = [this](const IslandGridEvent& event) { handle(event); },
           .canDrag = [this](Point at) { return canDrag(at.x, at.y); },
           .holdOpensMenu = true},
          this)),
      tileModel_(
          new KeyedListModel(QStringLiteral("key"), KeyedListModel::LeavingRows::kept, this)),
      sectionModel_(new KeyedListModel(QStringLiteral("kind"), this)) {
    // A tile that leaves stays in its place's list until it has faded out on the spring of the
    // change that took it away.
    connect(this, &IslandAppsPageModel::changed, this, [this] {
        tileModel_->setRows(tiles(), {{QStringLiteral("response"), motion_}});
        showSections();
        menuShare_.publish(menuKey_.has_value());
    });
    const auto follow = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(launcher_.apps.subscribe([this](const auto&) {
        // Any change of the pinned keys or their order closes the menu.
        menuKey_.reset();
        Q_EMIT changed();
    }));
    watches_.push_back(launcher_.isPicking.subscribe([this](const auto&) {
        menuKey_.reset();
        hovered_.reset();
        Q_EMIT changed();
    }));
    watches_.push_back(launcher_.resolved.subscribe(follow));
    watches_.push_back(launcher_.running.subscribe(follow));
    watches_.push_back(launcher_.dockSuggestions.subscribe(follow));
    watches_.push_back(launcher_.installed.subscribe(follow));
    watches_.push_back(launcher_.query.subscribe(follow));
    watches_.push_back(launcher_.sections.subscribe(follow));
    watches_.push_back(launcher_.selection.subscribe(follow));
    watches_.push_back(launcher_.isTyping.subscribe(follow));
    watches_.push_back(launcher_.typingRefused.subscribe(follow));
    // A request for a position past the last app leaves the picker where it is.
    watches_.push_back(launcher_.scrollRequest.subscribe([this](const auto& request) {
        if (request && launcher_.item(request->position))
            Q_EMIT scrollRequested();
    }));
    tileModel_->setRows(tiles());
}

IslandAppsPageModel::~IslandAppsPageModel() {
    // A page closed mid-drag ends the drag, so the island does not go on waiting for its drop.
    if (drag_ && actions_)
        actions_->appsDragging(false);
}

bool IslandAppsPageModel::picking() const {
    return launcher_.isPicking.get();
}

bool IslandAppsPageModel::hasApps() const {
    return !launcher_.apps.get().empty();
}

bool IslandAppsPageModel::showsDockButton() const {
    return !launcher_.dockSuggestions.get().empty();
}

QVariantList IslandAppsPageModel::tiles() const {
    QVariantList tiles;
    const auto& apps = launcher_.apps.get();
    const int count = static_cast<int>(apps.size());
    for (int i = 0; i < count; ++i) {
        const LauncherApp& app = apps[static_cast<std::size_t>(i)];
        const std::string key = app.key();
        const std::optional<std::string> where = launcher_.url(app);
        const bool running = launcher_.running.get().count(key) > 0;
        const bool lifted = drag_ && drag_->key == key;
        QVariantMap tile;
        tile["key"] = QString::fromStdString(key);
        tile["name"] = QString::fromStdString(launcher_.name(app));
        tile["icon"] = where ? iconUrl(launcher_.icon(*where)) : QString();
        tile["running"] = running;
        tile["missing"] = !where.has_value();
        tile["x"] = lifted ? drag_->pointerX - drag_->grabX : geometry_.slotX(i);
        tile["y"] = lifted ? drag_->pointerY - drag_->grabY : geometry_.slotY(i);
        tile["width"] = geometry_.tileWidth;
        tile["height"] = IslandAppsGridGeometry::kTileHeight;
        tile["response"] = motion_;
        tile["lit"] = !drag_ && hovered_ == key;
        tile["pressed"] = !drag_ && pressed_ == i;
        tile["lifted"] = lifted;
        tile["marked"] = menuKey_ == key;
        tile["accessibleValue"] =
            !where    ? QString::fromStdString(localized("IslandApps", "Not on this computer"))
            : running ? QString::fromStdString(localized("IslandApps", "Open Now"))
                      : QString();
        tile["canReveal"] = where.has_value();
        tile["canQuit"] = where && running;
        tile["canMoveLeft"] = i >= 1;
        tile["canMoveRight"] = i < count - 1;
        tiles.push_back(tile);
    }
    return tiles;
}

double IslandAppsPageModel::contentHeight() const {
    return geometry_.contentHeight(static_cast<int>(launcher_.apps.get().size()) + 1);
}

QVariantMap IslandAppsPageModel::addFrame() const {
    return {{"x", addX()},
            {"y", addY()},
            {"width", geometry_.tileWidth},
            {"height", IslandAppsGridGeometry::kTileHeight},
            {"response", motion_}};
}

double IslandAppsPageModel::addX() const {
    return geometry_.slotX(static_cast<int>(launcher_.apps.get().size()));
}

double IslandAppsPageModel::addY() const {
    return geometry_.slotY(static_cast<int>(launcher_.apps.get().size()));
}

bool IslandAppsPageModel::addLit() const {
    return !drag_ && hovered_ == kAddTile;
}

bool IslandAppsPageModel::addPressed() const {
    return pressed_ == static_cast<int>(launcher_.apps.get().size());
}

QString IslandAppsPageModel::footerName() const {
    const int index = hovered_ ? indexOf(*hovered_) : -1;
    return index < 0 ? QString()
                     : QString::fromStdString(
                           launcher_.name(launcher_.apps.get()[static_cast<std::size_t>(index)]));
}

QString IslandAppsPageModel::footerDetail() const {
    const int index = hovered_ ? indexOf(*hovered_) : -1;
    if (index < 0)
        return {};
    const LauncherApp& app = launcher_.apps.get()[static_cast<std::size_t>(index)];
    if (!launcher_.url(app))
        return QString::fromStdString(localized("IslandApps", "Not on this computer"));
    return launcher_.running.get().count(app.key())
               ? QString::fromStdString(localized("IslandApps", "Open Now"))
               : QString();
}

QString IslandAppsPageModel::footerHint() const {
    return QString::fromStdString(
        localized("IslandApps", "Click to open · Drag to reorder · Right-click for more"));
}

double IslandAppsPageModel::menuX() const {
    const int index = menuKey_ ? indexOf(*menuKey_) : -1;
    return index < 0 ? 0 : geometry_.slotX(index);
}

double IslandAppsPageModel::menuY() const {
    const int index = menuKey_ ? indexOf(*menuKey_) : -1;
    return index < 0 ? 0 : geometry_.slotY(index);
}

QVariantList IslandAppsPageModel::menuRows() const {
    const int index = menuKey_ ? indexOf(*menuKey_) : -1;
    if (index < 0)
        return {};
    const LauncherApp& app = launcher_.apps.get()[static_cast<std::size_t>(index)];
    const bool located = launcher_.url(app).has_value();
    const bool running = launcher_.running.get().count(app.key()) > 0;
    QVariantList rows;
    const auto row = [&](const char* kind, const char* title, const char* symbol,
                         bool destructive) {
        rows.push_back(QVariantMap{{"kind", kind},
                                   {"title", appsText(title)},
                                   {"symbol", symbol},
                                   {"destructive", destructive}});
    };
    // An app that cannot be found offers only its removal, even while a window of its runs.
    if (located) {
        row("open", localizable("IslandApps", "Open"), "arrow.up.forward.app", false);
        row("showInFinder", localizable("IslandApps", "Show in File Manager"), "folder", false);
        if (running)
            row("quit", localizable("IslandApps", "Quit"), "xmark.circle", false);
    }
    row("remove", localizable("IslandApps", "Remove from Island"), "minus.circle", true);
    return rows;
}

QString IslandAppsPageModel::query() const {
    return QString::fromStdString(launcher_.query.get());
}

bool IslandAppsPageModel::typing() const {
    return launcher_.isTyping.get();
}

bool IslandAppsPageModel::typingRefused() const {
    return !launcher_.isTyping.get() && launcher_.typingRefused.get();
}

QString IslandAppsPageModel::searchPlaceholder() const {
    if (typing())
        return QString::fromStdString(localized("IslandApps", "Type to Search"));
    return typingRefused() ? QString()
                           : QString::fromStdString(localized("IslandApps", "Click to Search"));
}

QString IslandAppsPageModel::searchHelp() const {
    if (typing())
        return QString::fromStdString(localized(
            "IslandApps",
            "The keys you type search for apps. Esc clears the search, then goes back to your "
            "apps."));
    if (typingRefused())
        return QString::fromStdString(
            localized("IslandApps", "Another program holds the keyboard. Click to try again."));
    return QString::fromStdString(localized(
        "IslandApps", "Click, then type an app's name — in your language, or in English"));
}

QString IslandAppsPageModel::pickerHint() const {
    return typing()
               ? QString::fromStdString(
                     localized("IslandApps", "Enter to add or remove · Esc to go back"))
               : QString::fromStdString(localized("IslandApps", "Click to add or remove an app"));
}

bool IslandAppsPageModel::looking() const {
    return !launcher_.installed.get().has_value();
}

bool IslandAppsPageModel::noAppsFound() const {
    return launcher_.installed.get().has_value() && launcher_.items().empty();
}

QVariantList IslandAppsPageModel::sections() const {
    QVariantList sections;
    const std::optional<std::size_t> selection = launcher_.selection.get();
    std::size_t index = 0;
    for (const AppPickerSection& section : launcher_.sections.get()) {
        QVariantList items;
        for (const InstalledApp& app : section.apps) {
            const std::string key = app.key();
            items.push_back(QVariantMap{
                {"id", QString::fromStdString(std::string(AppPickerSection::name(section.kind)) +
                                              "/" + key)},
                {"key", QString::fromStdString(key)},
                {"name", QString::fromStdString(app.name)},
                {"icon", iconUrl(launcher_.icon(app.url))},
                {"added", launcher_.isPinned(key)},
                {"selected", selection == index},
                {"index", static_cast<int>(index)}});
            ++index;
        }
        const auto title = AppPickerSection::title(section.kind);
        sections.push_back(
            QVariantMap{{"kind", QString::fromUtf8(AppPickerSection::name(section.kind))},
                        {"title", QString::fromStdString(title.value_or(""))},
                        {"items", items}});
    }
    return sections;
}

void IslandAppsPageModel::showSections() {
    QVariantList shown;
    for (const QVariant& entry : sections()) {
        QVariantMap section = entry.toMap();
        const QString kind = section.value("kind").toString();
        KeyedListModel*& items = sectionItems_[kind];
        if (!items)
            items = new KeyedListModel(QStringLiteral("id"), this);
        items->setRows(section.value("items").toList());
        section.remove("items");
        section.insert("itemModel", QVariant::fromValue<QObject*>(items));
        shown.push_back(section);
    }
    sectionModel_->setRows(shown);
}

QString IslandAppsPageModel::selectedName() const {
    const auto selection = launcher_.selection.get();
    const auto app = selection ? launcher_.item(*selection) : std::nullopt;
    return app ? QString::fromStdString(app->name) : QString();
}

int IslandAppsPageModel::scrollPosition() const {
    const auto request = launcher_.scrollRequest.get();
    return request ? static_cast<int>(request->position) : 0;
}

void IslandAppsPageModel::setShown(bool shown) {
    if (!shown) {
        watchingRunning_.reset();
        return;
    }
    launcher_.resolveApps();
    launcher_.refreshRunning();
    launcher_.refreshDockSuggestions();
    watchingRunning_ = launcher_.watchRunning();
}

void IslandAppsPageModel::setGridWidth(double width) {
    const IslandAppsGridGeometry next = IslandAppsGridGeometry::forWidth(width);
    if (next.columns == geometry_.columns && next.tileWidth == geometry_.tileWidth)
        return;
    geometry_ = next;
    Q_EMIT changed();
}

void IslandAppsPageModel::setScroll(double offset, double viewport, double overflow) {
    const ScrollMetrics next{offset, viewport, std::max(overflow, 0.0)};
    if (next == metrics_)
        return;
    const bool scrolled = std::abs(next.offset - metrics_.offset) > 1;
    metrics_ = next;
    if (scrolled)
        closeMenu();
}

QVariantMap IslandAppsPageModel::menuCard(double width, double height, double tileX, double tileY,
                                          double cardHeight) const {
    const IslandAppMenuPlacement card = IslandAppMenuPlacement::place(
        width, height, Rect{tileX, tileY, geometry_.tileWidth, IslandAppsGridGeometry::kTileHeight},
        cardHeight);
    return {{"x", card.x}, {"y", card.y}, {"width", IslandAppMenuPlacement::kWidth}};
}

void IslandAppsPageModel::handle(const IslandGridEvent& event) {
    using Kind = IslandGridEvent::Kind;
    const std::optional<Point>& at = event.point;
    switch (event.kind) {
        case Kind::hover:
            if (at)
                hover(at->x, at->y);
            else
                setHovered(std::nullopt);
            return;
        case Kind::press:
            if (at) {
                press(at->x, at->y);
            } else if (pressed_) {
                pressed_.reset();
                Q_EMIT changed();
            }
            return;
        case Kind::click:
            click(at->x, at->y, event.keys.command, event.keys.shift);
            return;
        case Kind::menu:
            menuAt(at->x, at->y);
            return;
        case Kind::dragBegan:
            beginDrag(at->x, at->y);
            return;
        case Kind::dragMoved:
            dragTo(at->x, at->y);
            return;
        case Kind::dragEnded:
            endDrag();
            return;
    }
}

void IslandAppsPageModel::autoscroll() {
    if (!drag_ || metrics_.overflow <= 0)
        return;
    const double fromTop = drag_->pointerY - metrics_.offset;
    double step = 0;
    if (fromTop < kAutoscrollEdge)
        step = metrics_.offset < IslandAppsGridGeometry::kRowPitch
                   ? -metrics_.offset
                   : -IslandAppsGridGeometry::kRowPitch;
    else if (fromTop > metrics_.viewport - kAutoscrollEdge)
        step = std::min(metrics_.overflow - metrics_.offset, IslandAppsGridGeometry::kRowPitch);
    if (std::abs(step) <= 0.5)
        return;
    // The grid glides there; until its frames report the way, the next tick starts from there.
    metrics_.offset += step;
    gridScrollTarget_ = metrics_.offset;
    Q_EMIT gridScrollRequested();
    // The content moved under a pointer that stood still.
    dragTo(drag_->pointerX, drag_->pointerY + step);
}

std::optional<std::string> IslandAppsPageModel::keyAt(double x, double y) const {
    const int count = static_cast<int>(launcher_.apps.get().size());
    const std::optional<int> slot = geometry_.slot(x, y, count);
    if (!slot)
        return std::nullopt;
    if (*slot == count)
        return std::string(kAddTile);
    return launcher_.apps.get()[static_cast<std::size_t>(*slot)].key();
}

int IslandAppsPageModel::indexOf(const std::string& key) const {
    const auto& apps = launcher_.apps.get();
    for (std::size_t i = 0; i < apps.size(); ++i)
        if (apps[i].key() == key)
            return static_cast<int>(i);
    return -1;
}

void IslandAppsPageModel::setHovered(std::optional<std::string> hovered) {
    if (hovered == hovered_)
        return;
    hovered_ = std::move(hovered);
    Q_EMIT changed();
}

void IslandAppsPageModel::hover(double x, double y) {
    setHovered(keyAt(x, y));
}

void IslandAppsPageModel::press(double x, double y) {
    const std::optional<int> slot =
        geometry_.slot(x, y, static_cast<int>(launcher_.apps.get().size()));
    if (slot == pressed_)
        return;
    pressed_ = slot;
    Q_EMIT changed();
}

void IslandAppsPageModel::click(double x, double y, bool command, bool shift) {
    if (pressed_) {
        pressed_.reset();
        Q_EMIT changed();
    }
    if (menuKey_) {
        closeMenu();
        return;
    }
    const std::optional<std::string> key = keyAt(x, y);
    if (!key)
        return;
    if (*key == kAddTile) {
        launcher_.openPicker();
        return;
    }
    launcher_.open(*key, appLaunchIntentOf(command, shift));
}

void IslandAppsPageModel::shareMenuWith(Observable<bool>& open) {
    menuShare_.share(open, menuKey_.has_value(), [this] { closeMenu(); });
}

void IslandAppsPageModel::menuAt(double x, double y) {
    const std::optional<std::string> key = keyAt(x, y);
    if (pressed_) {
        pressed_.reset();
        Q_EMIT changed();
    }
    if (!key || *key == kAddTile)
        return;
    menuKey_ = menuKey_ == key ? std::nullopt : key;
    Q_EMIT changed();
}

bool IslandAppsPageModel::canDrag(double x, double y) const {
    const std::optional<std::string> key = keyAt(x, y);
    return key && *key != kAddTile;
}

void IslandAppsPageModel::beginDrag(double x, double y) {
    const int count = static_cast<int>(launcher_.apps.get().size());
    const std::optional<int> slot = geometry_.slot(x, y, count);
    if (!slot || *slot == count)
        return;
    menuKey_.reset();
    pressed_.reset();
    drag_ = Drag{launcher_.apps.get()[static_cast<std::size_t>(*slot)].key(),
                 x - geometry_.slotX(*slot), y - geometry_.slotY(*slot), x, y};
    if (actions_)
        actions_->appsDragging(true);
    autoscrollTicks_ = mainQueue_.every(kAutoscrollTick, [this] { autoscroll(); });
    Q_EMIT changed();
}

void IslandAppsPageModel::dragTo(double x, double y) {
    if (!drag_)
        return;
    drag_->pointerX = x;
    drag_->pointerY = y;
    const int index = indexOf(drag_->key);
    if (index >= 0) {
        const int count = static_cast<int>(launcher_.apps.get().size());
        const int target = geometry_.dropIndex(x - drag_->grabX, y - drag_->grabY, count);
        if (target != index) {
            motion_ = kReorderSpring;
            launcher_.setApps(movingLauncherApp(drag_->key, target, launcher_.apps.get()));
            return;  // the list's change redraws
        }
    }
    Q_EMIT changed();
}

void IslandAppsPageModel::endDrag() {
    if (!drag_)
        return;
    drag_.reset();
    autoscrollTicks_.reset();
    // The tile settles into the slot it now has.
    motion_ = kReorderSpring;
    if (actions_)
        actions_->appsDragging(false);
    Q_EMIT changed();
}

void IslandAppsPageModel::closeMenu() {
    if (!menuKey_)
        return;
    menuKey_.reset();
    Q_EMIT changed();
}

void IslandAppsPageModel::chooseMenu(const QString& kind) {
    if (!menuKey_)
        return;
    const QString key = QString::fromStdString(*menuKey_);
    closeMenu();
    if (kind == "open")
        openApp(key);
    else if (kind == "showInFinder")
        revealApp(key);
    else if (kind == "quit")
        quitApp(key);
    else if (kind == "remove")
        removeApp(key);
}

void IslandAppsPageModel::openApp(const QString& key) {
    launcher_.open(key.toStdString(), AppLaunchIntent::plain);
}

void IslandAppsPageModel::revealApp(const QString& key) {
    launcher_.open(key.toStdString(), AppLaunchIntent::reveal);
}

void IslandAppsPageModel::quitApp(const QString& key) {
    if (launcher_.environment().quit)
        (void)launcher_.environment().quit(key.toStdString());
}

void IslandAppsPageModel::moveApp(const QString& key, int by) {
    const int index = indexOf(key.toStdString());
    if (index < 0)
        return;
    motion_ = kReorderSpring;
    launcher_.setApps(movingLauncherApp(key.toStdString(), index + by, launcher_.apps.get()));
}

void IslandAppsPageModel::removeApp(const QString& key) {
    motion_ = kRemovalSpring;
    launcher_.setApps(removingLauncherApp(key.toStdString(), launcher_.apps.get()));
}

void IslandAppsPageModel::openPicker() {
    launcher_.openPicker();
}

void IslandAppsPageModel::closePicker() {
    launcher_.closePicker();
}

void IslandAppsPageModel::addDockSuggestions() {
    launcher_.addDockSuggestions();
}

void IslandAppsPageModel::toggleItem(int index) {
    if (index < 0)
        return;
    if (auto app = launcher_.item(static_cast<std::size_t>(index)))
        launcher_.toggle(*app);
}

void IslandAppsPageModel::requestTyping() {
    launcher_.startTyping();
}

void IslandAppsPageModel::clearQuery() {
    launcher_.setQuery({});
}

void IslandAppsPageModel::setPickerColumns(int columns) {
    launcher_.setColumns(columns);
}

}  // namespace korvane

#include "moc_island_apps_page_model.cpp"
