#pragma once

// IslandAppsPageModel: what the island's Apps page (IslandAppsPage) shows of the app launcher and
// what its controls do. It chooses between the picker, the empty card and the grid of pinned
// apps; lays the tiles out (island_apps_grid_geometry.h) and turns the pointer over the grid into
// hover, clicks, menus and drags that reorder the apps; names the hovered app in the footer;
// holds the one open tile menu; and shows the picker's search field, sections and selection. The
// page tells the model when it shows, which keeps the running apps followed meanwhile. The grid's
// pointer comes in through its input layer (IslandGridInputModel); while a tile is dragged with the
// pointer within 16 points of the grid's visible top or bottom, the grid scrolls a row that way
// every 0.35 s.
//
// Main thread. The launcher, the actions and the main queue outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/views/apps/island_apps_grid_geometry.h"
#include "island/views/controls/input/island_menu_share.h"

namespace korvane {

class IslandActionsObject;
class IslandGridInputModel;
class KeyedListModel;
class PinnedAppLauncherService;
class Scheduler;
struct IslandGridEvent;

class IslandAppsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(bool hasApps READ hasApps NOTIFY changed)
    Q_PROPERTY(bool showsDockButton READ showsDockButton NOTIFY changed)
    // The grid: one map per pinned app (key, name, icon, running, missing, x, y, width, height,
    // response, lit, pressed, lifted, marked, accessibleValue, canReveal, canQuit, canMoveLeft,
    // canMoveRight), `response` being that of the spring that carries the tile to its place after
    // the change that moved it. The same tiles keyed by the app, so that a tile keeps its
    // delegate while it moves; a tile that leaves stays there, `leaving`, until its view lets it
    // go. The Add Apps tile's place: x, y, width, height and response.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* tileModel READ tileModel CONSTANT)
    Q_PROPERTY(QVariantMap addFrame READ addFrame NOTIFY changed)
    Q_PROPERTY(double tileWidth READ tileWidth NOTIFY changed)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed)
    Q_PROPERTY(double addX READ addX NOTIFY changed)
    Q_PROPERTY(double addY READ addY NOTIFY changed)
    Q_PROPERTY(bool addLit READ addLit NOTIFY changed)
    Q_PROPERTY(bool addPressed READ addPressed NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    // The grid's input layer, and where the grid should scroll to while a drag rests near its
    // top or bottom.
    Q_MOC_INCLUDE("island/views/controls/input/island_grid_input_model.h")
    Q_PROPERTY(korvane::IslandGridInputModel* input READ input CONSTANT)
    Q_PROPERTY(double gridScrollTarget READ gridScrollTarget NOTIFY gridScrollRequested)
    Q_PROPERTY(QString footerName READ footerName NOTIFY changed)
    Q_PROPERTY(QString footerDetail READ footerDetail NOTIFY changed)
    Q_PROPERTY(QString footerHint READ footerHint CONSTANT)
    // The open tile menu: the app's key, its place and its rows (kind, title, symbol,
    // destructive).
    Q_PROPERTY(QString menuKey READ menuKey NOTIFY changed)
    Q_PROPERTY(double menuX READ menuX NOTIFY changed)
    Q_PROPERTY(double menuY READ menuY NOTIFY changed)
    Q_PROPERTY(QVariantList menuRows READ menuRows NOTIFY changed)
    // The picker.
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(bool typing READ typing NOTIFY changed)
    Q_PROPERTY(bool typingRefused READ typingRefused NOTIFY changed)
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder NOTIFY changed)
    // Clear stands at the search's end while it holds text, unless Allow Typing stands there.
    Q_PROPERTY(bool searchShowsClear READ searchShowsClear NOTIFY changed)
    Q_PROPERTY(QString searchHelp READ searchHelp NOTIFY changed)
    Q_PROPERTY(QString pickerHint READ pickerHint NOTIFY changed)
    Q_PROPERTY(bool looking READ looking NOTIFY changed)
    Q_PROPERTY(bool noAppsFound READ noAppsFound NOTIFY changed)
    // One map per section (title, items); each item: id, key, name, icon, added, selected,
    // index.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    // The same sections by their kind, each with its tiles as `itemModel` (by their id), so that
    // a tile keeps its delegate while the picker changes and a pin shows on its spring.
    Q_PROPERTY(korvane::KeyedListModel* sectionModel READ sectionModel CONSTANT)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
    Q_PROPERTY(int scrollPosition READ scrollPosition NOTIFY scrollRequested)

public:
    IslandAppsPageModel(PinnedAppLauncherService& launcher, IslandActionsObject* actions,
                        Scheduler& mainQueue, QObject* parent = nullptr);
    ~IslandAppsPageModel() override;

    // Tells the island whether the tile menu shows (so that Escape closes it and the menu keys
    // walk it) and closes the menu when the island turns it off; `open` outlives the page.
    void shareMenuWith(Observable<bool>& open);

    bool picking() const;
    bool hasApps() const;
    bool showsDockButton() const;
    QVariantList tiles() const;
    KeyedListModel* tileModel() const { return tileModel_; }
    KeyedListModel* sectionModel() const { return sectionModel_; }
    QVariantMap addFrame() const;
    double tileWidth() const { return geometry_.tileWidth; }
    double contentHeight() const;
    double addX() const;
    double addY() const;
    bool addLit() const;
    bool addPressed() const;
    bool dragging() const { return drag_.has_value(); }
    IslandGridInputModel* input() const { return input_; }
    double gridScrollTarget() const { return gridScrollTarget_; }
    QString footerName() const;
    QString footerDetail() const;
    QString footerHint() const;
    QString menuKey() const { return QString::fromStdString(menuKey_.value_or("")); }
    double menuX() const;
    double menuY() const;
    QVariantList menuRows() const;
    QString query() const;
    bool typing() const;
    bool typingRefused() const;
    QString searchPlaceholder() const;
    bool searchShowsClear() const { return !typingRefused() && !query().isEmpty(); }
    QString searchHelp() const;
    QString pickerHint() const;
    bool looking() const;
    bool noAppsFound() const;
    QVariantList sections() const;
    QString selectedName() const;
    int scrollPosition() const;

    // While the page shows, the launcher follows the running apps.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void setGridWidth(double width);
    // The grid's scroll offset, visible height and how far it can scroll. A scroll of more than
    // a point closes the tile menu.
    Q_INVOKABLE void setScroll(double offset, double viewport, double overflow);
    // Where the open menu's card of `cardHeight` stands in the page (`width` x `height`, the grid
    // at its top) beside its tile, whose top-left corner is at (tileX, tileY) there: x, y and
    // width.
    Q_INVOKABLE QVariantMap menuCard(double width, double height, double tileX, double tileY,
                                     double cardHeight) const;
    // What the grid's input layer reports, in the grid's content coordinates.
    void hover(double x, double y);
    void press(double x, double y);
    // A click: with Ctrl the app is shown in the file manager, with Shift the island stays.
    void click(double x, double y, bool command, bool shift);
    // A right-click or a held press: the tile's menu opens, or closes when it is open.
    void menuAt(double x, double y);
    // Whether a drag may start at (x, y): on an app's tile.
    bool canDrag(double x, double y) const;
    void beginDrag(double x, double y);
    void dragTo(double x, double y);
    void endDrag();
    Q_INVOKABLE void closeMenu();
    Q_INVOKABLE void chooseMenu(const QString& kind);
    // The tiles' accessible actions.
    Q_INVOKABLE void openApp(const QString& key);
    Q_INVOKABLE void revealApp(const QString& key);
    Q_INVOKABLE void quitApp(const QString& key);
    Q_INVOKABLE void moveApp(const QString& key, int by);
    Q_INVOKABLE void removeApp(const QString& key);
    // The empty card and the picker.
    Q_INVOKABLE void openPicker();
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void addDockSuggestions();
    Q_INVOKABLE void toggleItem(int index);
    Q_INVOKABLE void requestTyping();
    Q_INVOKABLE void clearQuery();
    Q_INVOKABLE void setPickerColumns(int columns);

    // The hovered app's key or "+" for the Add Apps tile; empty for none.
    std::string hoveredForTest() const { return hovered_.value_or(""); }

signals:
    void changed();
    // The picker is asked to bring the app at scrollPosition into view; never for a position
    // past the last app.
    void scrollRequested();
    void gridScrollRequested();

private:
    // Brings the sections' keyed models to the sections now.
    void showSections();
    struct Drag {
        std::string key;
        double grabX = 0;
        double grabY = 0;
        double pointerX = 0;
        double pointerY = 0;
    };
    void handle(const IslandGridEvent& event);
    // One step of the edge scroll while a tile is dragged.
    void autoscroll();
    std::optional<std::string> keyAt(double x, double y) const;
    int indexOf(const std::string& key) const;
    void setHovered(std::optional<std::string> hovered);

    // The springs (response in seconds) that carry the tiles after each kind of change.
    static constexpr double kReorderSpring = 0.22;  // a move, and a drag's reorder and end
    static constexpr double kRemovalSpring = 0.25;

    struct ScrollMetrics {
        double offset = 0;
        double viewport = 0;
        double overflow = 0;

        bool operator==(const ScrollMetrics&) const = default;
    };

    PinnedAppLauncherService& launcher_;
    IslandActionsObject* actions_;
    Scheduler& mainQueue_;
    IslandGridInputModel* input_;
    KeyedListModel* tileModel_;
    KeyedListModel* sectionModel_;
    // The tiles of each section kind the picker has shown.
    std::map<QString, KeyedListModel*> sectionItems_;
    // The response of the spring that carries the tiles to the places of the latest change.
    double motion_ = kReorderSpring;
    ScrollMetrics metrics_;
    double gridScrollTarget_ = 0;
    Subscription autoscrollTicks_;
    IslandAppsGridGeometry geometry_ = IslandAppsGridGeometry::forWidth(0);
    std::optional<std::string> hovered_;
    std::optional<int> pressed_;
    std::optional<Drag> drag_;
    std::optional<std::string> menuKey_;
    // A page that goes takes its menu with it.
    IslandMenuShare menuShare_;
    Subscription watchingRunning_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
