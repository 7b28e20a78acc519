#pragma once

// IslandAssistantViewModel: the island's assistant surfaces as QML sees them, over the assistant
// glance and the island model: the strip (the leading mode's symbol with the recording dot, the
// time since listening began), the peek card (title, subtitle, microphone capsule, open, Stop, a
// tap on the card), the band button (click or hold, its face, the bounds it publishes) and the
// menu it opens (its place beside the button, the mode buttons, the settings entry). The dot's
// brightness and the elapsed time tick once a second on the model's main queue. Requests go
// through the island's actions; without a handler they do nothing. Main thread.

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
#include "island/actions/island_page_actions.h"
#include "island/views/controls/island_button_rows.h"
#include "island/views/island_pop_out_place.h"

namespace korvane {

class IslandActionsObject;
class IslandAssistantButtonPress;
class IslandAssistantGlance;
class IslandModel;
class IslandRecordingDotBlink;

class IslandAssistantViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    Q_PROPERTY(QString modeSymbol READ modeSymbol NOTIFY changed)
    Q_PROPERTY(bool hasStart READ hasStart NOTIFY changed)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY ticked)
    Q_PROPERTY(bool dotBright READ dotBright NOTIFY ticked)
    Q_PROPERTY(double dotOpacity READ dotOpacity NOTIFY ticked)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString microphoneTitle READ microphoneTitle NOTIFY changed)
    Q_PROPERTY(QString microphoneSymbol READ microphoneSymbol NOTIFY changed)
    Q_PROPERTY(QString openSymbol READ openSymbol NOTIFY changed)
    // The band button: its symbol, help tag, accessibility value and the height of its strip.
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY changed)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY changed)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY changed)
    Q_PROPERTY(double buttonFrameHeight READ buttonFrameHeight NOTIFY menuChanged)
    // The menu: open, the button's bounds published (bumping the revision), its mode buttons
    // (title, symbol, active) and the settings entry.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(bool hasAnchor READ hasAnchor NOTIFY menuChanged)
    Q_PROPERTY(int anchorRevision READ anchorRevision NOTIFY menuChanged)
    // The menu's mode buttons, IslandModeButtonRows.
    Q_PROPERTY(QList<korvane::IslandModeButtonRow> modeButtons READ modeButtons NOTIFY changed)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(int menuFadeDuration READ menuFadeDuration CONSTANT)
    Q_PROPERTY(QEasingCurve menuFadeEasing READ menuFadeEasing CONSTANT)

public:
    // The model, the glance and the actions outlive the view model.
    IslandAssistantViewModel(IslandModel& model, IslandAssistantGlance& glance,
                             IslandActionsObject& actions, bool reduceMotion,
                             QObject* parent = nullptr);
    ~IslandAssistantViewModel() override;

    bool listening() const;
    QString modeSymbol() const;
    bool hasStart() const;
    // The time since listening began as a clock ("4:05"), never negative; empty without a start.
    QString elapsed() const;
    bool dotBright() const;
    double dotOpacity() const;
    QString title() const;
    QString subtitle() const;
    QString microphoneTitle() const;
    QString microphoneSymbol() const;
    QString openSymbol() const;
    QString buttonSymbol() const;
    QString buttonHelp() const;
    QString buttonValue() const;
    double buttonFrameHeight() const;
    bool menuOpen() const;
    bool hasAnchor() const { return anchor_.has_value(); }
    int anchorRevision() const { return anchorRevision_; }
    QList<IslandModeButtonRow> modeButtons() const;
    QString settingsTitle() const;
    int menuFadeDuration() const;
    QEasingCurve menuFadeEasing() const;

    // The strip's symbol size for a strip `height` high.
    Q_INVOKABLE double stripSymbolSize(double height) const;
    Q_INVOKABLE void toggleMicrophone() const;
    Q_INVOKABLE void open() const;
    Q_INVOKABLE void stop() const;
    // A tap on the peek card outside its buttons.
    Q_INVOKABLE void tapCard() const;

    // The band button's face in the window's coordinates.
    Q_INVOKABLE void setAnchor(double x, double y, double width, double height);
    // Asks the band button to publish its face again (the band may have moved it).
    Q_INVOKABLE void requestAnchor() { emit anchorRequested(); }
    // The pointer on the band button: down and moving at a point of the button, up; its click.
    Q_INVOKABLE void pressed(double x, double y);
    Q_INVOKABLE void moved(double x, double y);
    Q_INVOKABLE void released();
    Q_INVOKABLE void clicked();
    // Opens the menu in its spring (the hold, or the accessibility action "Choose a Tab").
    Q_INVOKABLE void openMenu();
    // Closes every tool menu of the island at once.
    Q_INVOKABLE void closeMenus();
    // The card of a menu `width` x `height` whose top-left stands at (originX, originY) in the
    // window; at (0, 0) without the button's bounds.
    Q_INVOKABLE korvane::IslandPopOutPlace placeMenu(double originX, double originY, double width,
                                                     double height) const;
    // The mode button at `index` of modeButtons: closes the menus, then starts or stops.
    Q_INVOKABLE void chooseMode(int index);
    // The settings entry: closes the menus, then opens the assistant's settings.
    Q_INVOKABLE void openAssistantSettings();

signals:
    void changed();
    void ticked();
    void menuChanged();
    void anchorRequested();

private:
    void send(const IslandAssistantAction& action) const;

    IslandModel& model_;
    IslandAssistantGlance& glance_;
    IslandActionsObject& actions_;
    std::unique_ptr<IslandRecordingDotBlink> blink_;
    std::unique_ptr<IslandAssistantButtonPress> press_;
    std::optional<QRectF> anchor_;
    int anchorRevision_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
