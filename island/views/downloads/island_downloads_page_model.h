#pragma once

// IslandDownloadsPageModel: what the island's Downloads page (IslandDownloadsPage) shows of the
// downloads service and what its controls do. It chooses the screen (the introduction while the
// tool is off, a looking line until every folder answered, a card when no watched folder can be
// read, else the toolbar over the downloads), keeps the folder filter and the list or icon style,
// turns each download into a cell (island_download_cells.h), holds the one open download menu,
// and hands every action on a download to the island's download actions. The dates move once a
// minute while the page shows; the page tells the service when it is on screen.
//
// Main thread. The service, the settings and the actions outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "island/views/controls/input/island_menu_share.h"
#include "island/views/drag/island_drag_offer.h"
#include "tools/downloads/download_item.h"

namespace korvane {

class AppSettings;
class DownloadsService;
class IslandActionsObject;
class IslandDownloadPictures;
class KeyedListModel;
class Scheduler;

class IslandDownloadsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

public:
    enum Screen { IntroScreen, LookingScreen, NotAllowedScreen, DownloadsScreen };
    Q_ENUM(Screen)
    // The main area under the toolbar.
    enum Area { ItemsArea, NotAllowedArea, EmptyArea };
    Q_ENUM(Area)

private:
    Q_PROPERTY(Screen screen READ screen NOTIFY changed)
    Q_PROPERTY(Area area READ area NOTIFY changed)
    // The card of the intro, the not-allowed and the empty states.
    Q_PROPERTY(QString cardSymbol READ cardSymbol NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(QString cardMessage READ cardMessage NOTIFY changed)
    Q_PROPERTY(QString cardButton READ cardButton NOTIFY changed)
    Q_PROPERTY(bool cardButtonProminent READ cardButtonProminent NOTIFY changed)
    Q_PROPERTY(QString lookingText READ lookingText NOTIFY changed)
    // The toolbar: the folder chips (two or more folders) or the one folder's label.
    // Each chip: path, name, count (text), allowed, selected, accessibleValue.
    Q_PROPERTY(QVariantList folderChips READ folderChips NOTIFY changed)
    // The chips by their folder's path, a chip keeping its delegate while the page changes, so
    // that a chosen one lights on its spring.
    Q_PROPERTY(korvane::KeyedListModel* folderChipModel READ folderChipModel CONSTANT)
    Q_PROPERTY(bool showsFolderPicker READ showsFolderPicker NOTIFY changed)
    Q_PROPERTY(QString folderLabel READ folderLabel NOTIFY changed)
    Q_PROPERTY(QString folderCount READ folderCount NOTIFY changed)
    Q_PROPERTY(bool listStyle READ listStyle NOTIFY changed)
    // One map per shown download (island_download_cells.h), in the service's order.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    // The cells by their download's id: a download keeps its cell, with its hover, its buttons
    // and its menu's edge, while the list changes around it.
    Q_PROPERTY(korvane::KeyedListModel* cellModel READ cellModel CONSTANT)
    // The open menu: the download's id and its rows (kind, title, symbol, destructive).
    Q_PROPERTY(QString menuId READ menuId NOTIFY changed)
    Q_PROPERTY(QVariantList menuRows READ menuRows NOTIFY changed)

public:
    IslandDownloadsPageModel(DownloadsService& downloads, AppSettings& settings,
                             IslandActionsObject& actions, Scheduler& timers,
                             QObject* parent = nullptr);
    ~IslandDownloadsPageModel() override;

    Screen screen() const { return screen_; }
    Area area() const { return area_; }
    QString cardSymbol() const { return cardSymbol_; }
    QString cardTitle() const { return cardTitle_; }
    QString cardMessage() const { return cardMessage_; }
    QString cardButton() const { return cardButton_; }
    bool cardButtonProminent() const { return screen_ == IntroScreen; }
    QString lookingText() const { return lookingText_; }
    QVariantList folderChips() const { return folderChips_; }
    KeyedListModel* folderChipModel() const { return folderChipModel_; }
    bool showsFolderPicker() const { return !folderChips_.isEmpty(); }
    QString folderLabel() const { return folderLabel_; }
    QString folderCount() const { return folderCount_; }
    bool listStyle() const;
    QVariantList cells() const { return cells_; }
    KeyedListModel* cellModel() const { return cellModel_; }
    QString menuId() const { return QString::fromStdString(menuId_.value_or("")); }
    QVariantList menuRows() const { return menuRows_; }

    // The card's button: the intro switches the tool on, the others open the page's settings.
    Q_INVOKABLE void pressCardButton();
    Q_INVOKABLE void setListStyle(bool list);
    // "" chooses every folder.
    Q_INVOKABLE void selectFolder(const QString& path);
    // Opens the chosen folder, else the first, in the file manager.
    Q_INVOKABLE void openFolder();
    // A click on a cell with the keys held now (clickWith).
    Q_INVOKABLE void click(const QString& id);
    // A click on a cell: closes an open menu, else opens a finished file (keeping the island
    // open with Shift) and shows anything else, or anything with Ctrl, in the file manager.
    void clickWith(const QString& id, bool shift, bool ctrl);
    // What dragging a cell at (x, y) takes out: a finished file that is still there, else
    // nothing (and the drag's refusal says the file is still on its way).
    Q_INVOKABLE korvane::IslandDragOffer dragOffer(const QString& id, double x, double y) const;
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(bool dropped);
    Q_INVOKABLE void dragRefused();
    // A cell button (IslandDownloadButtonKind as an int).
    Q_INVOKABLE void pressButton(const QString& id, int kind);
    Q_INVOKABLE void toggleMenu(const QString& id);
    Q_INVOKABLE void closeMenu();
    // Tells the island whether the menu shows (so that Escape closes it and the menu keys walk
    // it) and closes the menu when the island turns it off; `open` outlives the page.
    void shareMenuWith(Observable<bool>& open);
    // A cell's "Show in File Manager" for assistive tools: shows the file in the file manager and
    // leaves an open menu as it is.
    Q_INVOKABLE void reveal(const QString& id);
    // A menu row (IslandDownloadMenuItem as an int), for the download whose menu is open.
    Q_INVOKABLE void choose(int item);
    // Where the open menu stands beside a cell at `cell`, in an area `width` by `height`, its
    // rows needing `need` across.
    Q_INVOKABLE QRectF menuFrame(const QRectF& cell, double width, double height,
                                 double need) const;
    Q_INVOKABLE void setShown(bool shown);
    // A finished file's name on a tile `width` wide, in the tile's font: one line or two.
    Q_INVOKABLE QStringList nameLines(const QString& name, double width) const;

    // The filter as the toolbar shows it: none for every folder.
    std::optional<std::string> effectiveFilter() const;

signals:
    void changed();

private:
    void refresh();
    const DownloadItem* find(const std::string& id) const;
    void perform(int item, const DownloadItem& download);

    DownloadsService& downloads_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& timers_;
    std::optional<std::string> filter_;
    std::optional<std::string> menuId_;
    IslandMenuShare menuShare_;
    bool shown_ = false;
    Screen screen_ = IntroScreen;
    Area area_ = ItemsArea;
    QString cardSymbol_, cardTitle_, cardMessage_, cardButton_, lookingText_;
    QVariantList folderChips_;
    KeyedListModel* folderChipModel_;
    QString folderLabel_, folderCount_;
    QVariantList cells_;
    KeyedListModel* cellModel_;
    QVariantList menuRows_;
    std::unique_ptr<IslandDownloadPictures> pictures_;
    std::vector<Subscription> watches_;
    Subscription minuteClock_;
};

}  // namespace korvane
