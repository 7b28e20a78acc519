#pragma once

// IslandMenuToolModel: what the island's buttons with a pop-out menu (keep awake, keyboard lock,
// Focus, the assistant's band button, record) share as QML sees them. A click presses the tool
// through the island's actions (or does what the derived model presses instead); a hold of 0.4 s
// that moves at most 10 points (or the named accessibility action) closes every tool menu and opens
// the button's own in its spring, and the click that ends a hold is swallowed, however long it
// lasted. The menu is open while the button's flag of the island model is set and the button has
// published its bounds; it stands beside the button as every island pop-out does
// (island_pop_out.h), and a click outside it closes the menus without animation. Derived models add
// each button's looks and may hold the menu shut. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>
#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

#include "core/geometry.h"
#include "core/observable.h"
#include "island/tools/island_tool.h"
#include "island/views/island_pop_out_place.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;

class IslandMenuToolModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's root view")

    // The menu: open, the button's bounds published (bumping the revision), its size, its fade.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY menuChanged)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY menuChanged)
    Q_PROPERTY(double menuWidth READ menuWidth NOTIFY menuChanged)
    Q_PROPERTY(double menuHeight READ menuHeight NOTIFY menuChanged)
    Q_PROPERTY(int menuFadeDuration READ menuFadeDuration CONSTANT)
    Q_PROPERTY(QEasingCurve menuFadeEasing READ menuFadeEasing CONSTANT)

public:
    ~IslandMenuToolModel() override;

    bool menuOpen() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    double menuWidth() const { return menuSize().width; }
    double menuHeight() const { return menuSize().height; }
    int menuFadeDuration() const;
    QEasingCurve menuFadeEasing() const;

    // The button's bounds in the window's coordinates.
    Q_INVOKABLE void setAnchor(double x, double y, double width, double height);
    // Asks the button to publish its bounds again (the tools row may have moved it).
    Q_INVOKABLE void requestAnchor() { emit anchorRequested(); }
    // The pointer on the button: down and moving at a point of it, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // The named accessibility action: opens the menu as a hold does, recording no hold.
    Q_INVOKABLE void openMenu();
    // Closes every tool menu of the island at once (the backdrop, a choice).
    Q_INVOKABLE void closeMenus();
    // The card of a menu whose top-left stands at (originX, originY) in the window, over an area
    // `width` x `height`; at (0, 0) without an anchor.
    Q_INVOKABLE korvane::IslandPopOutPlace placeMenu(double originX, double originY, double width,
                                                     double height) const;

signals:
    void menuChanged();
    void anchorRequested();

protected:
    // `menuFlag` is the tool's flag of `model`; the model and the actions outlive the view model.
    IslandMenuToolModel(IslandModel& model, Observable<bool>& menuFlag, IslandTool tool,
                        IslandActionsObject& actions, QObject* parent);

    // The menu's size now.
    virtual Size menuSize() const = 0;
    // A click: presses the tool through the island's actions.
    virtual void pressButton() const;
    // Whether a hold or the accessibility action may open the menu now.
    virtual bool canOpenMenu() const { return true; }
    // Drops a hold under way, so that it opens nothing.
    void cancelHold();
    // A pop-out of `size` placed beside the button as the menu is.
    IslandPopOutPlace placePopOut(double originX, double originY, double width, double height,
                                  Size size) const;

    IslandModel& model() const { return model_; }
    IslandActionsObject& actions() const { return actions_; }
    // Keeps a subscription as long as the view model.
    void keep(Subscription subscription) { watches_.push_back(std::move(subscription)); }

private:
    IslandModel& model_;
    Observable<bool>& menuFlag_;
    IslandTool tool_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
