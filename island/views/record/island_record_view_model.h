#pragma once

// IslandRecordViewModel: the island's record button and record menu as QML sees them, over the
// recording service's status, the island model and the capture settings. The button: its symbol,
// text, capsule, help, accessibility value and pulse for the status (island_record_button.h),
// drawn again four times a second while counting down and once per elapsed second while recording;
// a click presses the screen recording tool, a hold of the idle button (0.4 s, moving at most 10
// points) opens the menu and swallows the click that ends it. The menu: open, the button's bounds
// (its anchor), its place beside the button, the mode tiles that start a recording and the three
// toggles that flip the recording settings at once, each closing the menus first where it
// acts. Requests go through the island's actions; without a handler they do nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/layout/island_record_button.h"
#include "island/views/controls/island_button_rows.h"
#include "island/views/island_pop_out_place.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandModel;
struct CaptureSettings;

class IslandRecordViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // The button's capsule, as QML compares it (IslandRecordViewModel.Orange, ...).
    enum Capsule { NoCapsule, RecordingRed, Orange };
    Q_ENUM(Capsule)

private:
    // The button: its symbol, its text (empty: none), its capsule, help tag, accessibility value,
    // the symbol's opacity and whether it pulses.
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY lookChanged)
    Q_PROPERTY(Capsule capsule READ capsule NOTIFY lookChanged)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY lookChanged)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY lookChanged)
    Q_PROPERTY(double symbolOpacity READ symbolOpacity NOTIFY lookChanged)
    Q_PROPERTY(bool pulses READ pulses NOTIFY lookChanged)
    // Only the idle button opens the menu on a hold or "More Options".
    Q_PROPERTY(bool idle READ idle NOTIFY lookChanged)
    Q_PROPERTY(int pulseDuration READ pulseDuration CONSTANT)
    // The menu: open, the button's bounds published (bumping the revision), its size, its tiles
    // (IslandTileRows), its toggles (IslandToggleRows), the settings entry.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY menuChanged)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY menuChanged)
    Q_PROPERTY(double menuWidth READ menuWidth CONSTANT)
    Q_PROPERTY(double menuHeight READ menuHeight CONSTANT)
    // The recording card's width.
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(QList<korvane::IslandTileRow> modeTiles READ modeTiles CONSTANT)
    Q_PROPERTY(QList<korvane::IslandToggleRow> toggles READ toggles NOTIFY togglesChanged)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(int menuFadeDuration READ menuFadeDuration CONSTANT)
    Q_PROPERTY(QEasingCurve menuFadeEasing READ menuFadeEasing CONSTANT)

public:
    // The model, the actions and (when given) the service and the settings outlive the view
    // model. Without a service the button stays idle; without settings every toggle is off and
    // flips nothing.
    IslandRecordViewModel(IslandModel& model, ScreenRecordingService* recorder,
                          CaptureSettings* settings, IslandActionsObject& actions,
                          QObject* parent = nullptr);
    ~IslandRecordViewModel() override;

    const IslandRecordButtonLook& look() const { return look_; }
    QString buttonSymbol() const;
    QString buttonText() const;
    Capsule capsule() const;
    QString buttonHelp() const;
    QString buttonValue() const;
    double symbolOpacity() const { return look_.symbolOpacity; }
    bool pulses() const { return look_.pulses; }
    bool idle() const;
    int pulseDuration() const;
    bool menuOpen() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    double menuWidth() const;
    double menuHeight() const;
    double cardWidth() const;
    QList<IslandTileRow> modeTiles() const;
    QList<IslandToggleRow> toggles() const;
    QString settingsTitle() const;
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
    // "More Options" of the idle button: opens the menu in its spring.
    Q_INVOKABLE void openMenu();
    // Closes every tool menu of the island at once (the backdrop).
    Q_INVOKABLE void closeMenus();
    // The card of a menu whose top-left stands at (originX, originY) in the window, over an area
    // `width` x `height`; at (0, 0) without an anchor.
    Q_INVOKABLE korvane::IslandPopOutPlace placeMenu(double originX, double originY, double width,
                                                     double height) const;
    // The same for the recording card, which pops out of the button as the menu does.
    Q_INVOKABLE korvane::IslandPopOutPlace placeCard(double originX, double originY, double width,
                                                     double height) const;
    // The mode tile at `index` of modeTiles: closes the menus, then starts that recording.
    Q_INVOKABLE void chooseMode(int index);
    // The toggle at `index` of toggles: flips its setting (stored at once).
    Q_INVOKABLE void flipToggle(int index);
    // The settings entry: closes the menus, then opens the screen recording settings.
    Q_INVOKABLE void openRecordingSettings();

signals:
    void lookChanged();
    void menuChanged();
    void togglesChanged();
    void anchorRequested();

private:
    void follow();
    void redraw();
    void scheduleClock();
    void openMenuFromHold();
    void pressTool() const;
    IslandPopOutPlace placePopOut(double originX, double originY, double width, double height,
                                  Size popOut) const;
    ScreenRecordingService::Status status() const;

    IslandModel& model_;
    ScreenRecordingService* recorder_;
    CaptureSettings* settings_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    IslandRecordButtonLook look_;
    // The status kind the redraw schedule was made for.
    std::optional<ScreenRecordingService::Status::Kind> scheduledFor_;
    Subscription redrawTimer_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
