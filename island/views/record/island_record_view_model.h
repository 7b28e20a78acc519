#pragma once

// IslandRecordViewModel: the island's record button and record menu as QML sees them, over the
// recording service's status, the island model and the capture settings. The button: its symbol,
// text, capsule, help, accessibility value and pulse for the status (island_record_button.h),
// drawn again four times a second while counting down and once per elapsed second while recording;
// a click presses the screen recording tool, and only the idle button opens its menu, by a hold
// or "More Options" (the hold, bounds and menu of every island button with a menu,
// IslandMenuToolModel). The menu: the mode tiles that start a recording and the three toggles
// that flip the recording settings at once, each closing the menus first where it acts; the
// recording card pops out of the button as the menu does. Requests go through the island's
// actions; without a handler they do nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/layout/buttons/island_record_button.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/system_tools/island_menu_tool_model.h"

namespace korvane {

struct CaptureSettings;

class IslandRecordViewModel : public IslandMenuToolModel {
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
    // The recording card's width; the menu's tiles (IslandTileRows), its toggles
    // (IslandToggleRows) and the settings entry.
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(QList<korvane::IslandTileRow> modeTiles READ modeTiles CONSTANT)
    Q_PROPERTY(QList<korvane::IslandToggleRow> toggles READ toggles NOTIFY togglesChanged)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    // The settings link is offered only where the settings window has its place.
    Q_PROPERTY(bool settingsShown READ settingsShown NOTIFY lookChanged)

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
    double cardWidth() const;
    QList<IslandTileRow> modeTiles() const;
    QList<IslandToggleRow> toggles() const;
    QString settingsTitle() const;
    bool settingsShown() const;

    // The recording card, placed as the menu is (placeMenu): its top-left at (originX, originY)
    // in the window, over an area `width` x `height`.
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
    void togglesChanged();

protected:
    Size menuSize() const override;
    // Only the idle button opens its menu.
    bool canOpenMenu() const override { return idle(); }

private:
    void follow();
    void redraw();
    void scheduleClock();
    ScreenRecordingService::Status status() const;

    ScreenRecordingService* recorder_;
    CaptureSettings* settings_;
    IslandRecordButtonLook look_;
    // The status kind the redraw schedule was made for.
    std::optional<ScreenRecordingService::Status::Kind> scheduledFor_;
    Subscription redrawTimer_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
