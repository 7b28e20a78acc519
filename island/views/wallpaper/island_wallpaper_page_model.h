#pragma once

// IslandWallpaperPageModel: what the island's Wallpaper page (IslandWallpaperPage) shows of the
// wallpaper service and the settings, and what its clicks do. It rebuilds everything from scratch
// at every published change: the toolbar's collections (the stored one selected while it is
// listed, else the system's pictures), the placement in force, the displays column (one large
// card, or "All Displays" over a list of compact cards), the picture area (a folder's note, the
// grid, a message, or nothing while the system's pictures load), and the footer (the hovered
// picture's name or what a click does, and Undo while the last change can be put back).
//
// It keeps the page's view state: the display aimed at (resolved against the connected displays
// at every rebuild: an unplugged one, or fewer than two displays, means all of them), the picture
// under the pointer and whether the placement menu is open. While a page holds it (`hold()` as
// it appears, `release()` as it goes) the service watches the displays; once the last holder
// goes the view state is forgotten and nothing watches. Every action but the placement button
// first closes the menu. Main thread; the service and the settings outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/wallpaper/island_wallpaper_actions.h"
#include "island/wallpaper/island_wallpaper_page_inputs.h"
#include "tools/wallpaper/desktop/wallpaper_display.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"

namespace korvane {

class IslandActionsObject;
class IslandWallpaperPictures;
class IslandWallpaperTilesModel;
class WallpaperService;
struct ToolSettings;

// The callbacks over the island's wallpaper commands and settings links. No desktop here has a
// page for which programs may read which folders, so that one is left empty.
IslandWallpaperActions islandWallpaperActions(IslandActionsObject& actions);

class IslandWallpaperPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    Q_PROPERTY(korvane::IslandWallpaperPictures* pictures READ pictures CONSTANT)
    Q_PROPERTY(korvane::IslandWallpaperTilesModel* tiles READ tiles CONSTANT)
    Q_MOC_INCLUDE("island/views/wallpaper/island_wallpaper_pictures.h")
    Q_MOC_INCLUDE("island/views/wallpaper/island_wallpaper_tiles_model.h")
    Q_PROPERTY(bool scrolls READ scrolls CONSTANT)
    // Each {id, title, count, showsCount, icon, warning, selected, accessibilityValue}.
    Q_PROPERTY(QVariantList collections READ collections NOTIFY changed)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY changed)
    Q_PROPERTY(QString placementTitle READ placementTitle NOTIFY changed)
    Q_PROPERTY(QString placementSymbol READ placementSymbol NOTIFY changed)
    Q_PROPERTY(bool canShuffle READ canShuffle NOTIFY changed)
    // Whether the toolbar offers the desktop's wallpaper settings.
    Q_PROPERTY(bool hasSystemSettings READ hasSystemSettings NOTIFY changed)
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    // Each {symbol, title, checked}, in the placements' order.
    Q_PROPERTY(QVariantList menuRows READ menuRows NOTIFY changed)
    // "none", "one" (a large card) or "list" ("All Displays" over compact cards).
    Q_PROPERTY(QString displaysForm READ displaysForm NOTIFY changed)
    Q_PROPERTY(bool allTargeted READ allTargeted NOTIFY changed)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(bool listScrolls READ listScrolls NOTIFY changed)
    // Each {id, name, isTarget, tall, thumbnailWidth, thumbnailHeight, budgetWidth, pictureName,
    // secondLine, accessibilityValue, base (a colour), placement, current}.
    Q_PROPERTY(QVariantList displays READ displays NOTIFY changed)
    // "note", "grid", "message" or "none".
    Q_PROPERTY(QString area READ area NOTIFY changed)
    Q_PROPERTY(QString gridKey READ gridKey NOTIFY gridKeyChanged)
    Q_PROPERTY(QString noteText READ noteText NOTIFY changed)
    // Empty where the note's action has no place on this desktop: no button.
    Q_PROPERTY(QString noteButton READ noteButton NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerChanged)
    Q_PROPERTY(bool footerShowsName READ footerShowsName NOTIFY footerChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)

public:
    IslandWallpaperPageModel(WallpaperService& service, ToolSettings& settings,
                             IslandWallpaperActions actions, bool scrolls,
                             QObject* parent = nullptr);
    ~IslandWallpaperPageModel() override;

    IslandWallpaperPictures* pictures() const { return pictures_.get(); }
    IslandWallpaperTilesModel* tiles() const { return tiles_.get(); }
    bool scrolls() const { return scrolls_; }
    QVariantList collections() const { return collections_; }
    QString selectedId() const;
    QString placementTitle() const;
    QString placementSymbol() const;
    bool canShuffle() const;
    bool hasSystemSettings() const;
    bool menuOpen() const { return menuOpen_; }
    QVariantList menuRows() const { return menuRows_; }
    QString displaysForm() const;
    bool allTargeted() const;
    double cardHeight() const;
    bool listScrolls() const { return displays_.size() >= 4; }
    QVariantList displays() const { return displayCards_; }
    QString area() const { return area_; }
    QString gridKey() const { return selectedId(); }
    QString noteText() const { return noteText_; }
    QString noteButton() const { return noteButton_; }
    QString message() const { return message_; }
    QString footerText() const;
    bool footerShowsName() const { return hovered_.has_value(); }
    bool canUndo() const { return canUndo_; }

    // What every action and the footer aim at.
    WallpaperTarget resolvedTarget() const;
    WallpaperCollection selected() const { return selected_; }
    const std::optional<IslandWallpaperFolderNote>& note() const { return note_; }

    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void shuffle();
    Q_INVOKABLE void add();
    Q_INVOKABLE void openSystemSettings();
    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void closeMenu();
    Q_INVOKABLE void choosePlacement(int row);
    Q_INVOKABLE void pickAll();
    // A list card's click: its display, or all of them when it is the one aimed at.
    Q_INVOKABLE void pickDisplay(int row);
    Q_INVOKABLE void use(int tile);
    // The pointer entered (or left) a tile.
    Q_INVOKABLE void hoverTile(int tile, bool entered);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void noteAction();
    // The grid's {count, width} for its width.
    Q_INVOKABLE QVariantMap columns(double width) const;
    // The placement menu's top-left corner below a button whose right and bottom edges are given.
    Q_INVOKABLE QPointF menuOrigin(double buttonMaxX, double buttonMaxY, double areaWidth) const;

signals:
    void changed();
    void menuChanged();
    void footerChanged();
    // Another collection is shown.
    void gridKeyChanged();

private:
    void rebuild();
    void buildDisplays();
    void buildArea();
    void showFooter();

    WallpaperService& service_;
    ToolSettings& settings_;
    IslandWallpaperActions actions_;
    bool scrolls_;
    std::unique_ptr<IslandWallpaperPictures> pictures_;
    std::unique_ptr<IslandWallpaperTilesModel> tiles_;
    std::vector<Subscription> watches_;
    Subscription watching_;
    int holders_ = 0;

    std::optional<WallpaperTarget> target_;
    std::optional<WallpaperItem> hovered_;
    bool menuOpen_ = false;

    std::vector<WallpaperDisplay> displays_;
    std::vector<IslandWallpaperCollectionInfo> infos_;
    WallpaperCollection selected_;
    std::optional<IslandWallpaperFolderNote> note_;
    bool canUndo_ = false;
    QVariantList collections_;
    QVariantList menuRows_;
    QVariantList displayCards_;
    QString area_ = QStringLiteral("none");
    QString noteText_;
    QString noteButton_;
    QString message_;
};

}  // namespace korvane
