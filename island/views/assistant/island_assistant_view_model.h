#pragma once

// IslandAssistantViewModel: the island's assistant surfaces as QML sees them, over the assistant
// glance and the island model: the strip (the leading mode's symbol with the recording dot, the
// time since listening began), the peek card (title, subtitle, microphone capsule, open, Stop, a
// tap on the card), the band button (a click toggles the panel; its hold, bounds and menu are
// those of every island button with a menu, IslandMenuToolModel) and the menu's mode buttons and
// settings entry. The dot's brightness and the elapsed time tick once a second on the model's
// main queue. Requests go through the island's actions; without a handler they do nothing. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/actions/island_page_actions.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/system_tools/island_menu_tool_model.h"

namespace korvane {

class IslandAssistantGlance;
class IslandRecordingDotBlink;

class IslandAssistantViewModel : public IslandMenuToolModel {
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
    // The menu's mode buttons (IslandModeButtonRows: title, symbol, active) and settings entry.
    Q_PROPERTY(QList<korvane::IslandModeButtonRow> modeButtons READ modeButtons NOTIFY changed)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)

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
    QList<IslandModeButtonRow> modeButtons() const;
    QString settingsTitle() const;

    // The strip's symbol size for a strip `height` high.
    Q_INVOKABLE double stripSymbolSize(double height) const;
    Q_INVOKABLE void toggleMicrophone() const;
    Q_INVOKABLE void open() const;
    Q_INVOKABLE void stop() const;
    // A tap on the peek card outside its buttons.
    Q_INVOKABLE void tapCard() const;

    // The mode button at `index` of modeButtons: closes the menus, then starts or stops.
    Q_INVOKABLE void chooseMode(int index);
    // The settings entry: closes the menus, then opens the assistant's settings.
    Q_INVOKABLE void openAssistantSettings();

signals:
    void changed();
    void ticked();

protected:
    Size menuSize() const override;
    // A click toggles the assistant's panel.
    void pressButton() const override;

private:
    void send(const IslandAssistantAction& action) const;

    IslandAssistantGlance& glance_;
    std::unique_ptr<IslandRecordingDotBlink> blink_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
