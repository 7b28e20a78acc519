#pragma once

// IslandDisplaysPageModel: what the island's Displays page (IslandDisplaysPage) shows of the
// display service: one card per display in the service's order, with its name, the texts under
// it, its symbol, whether it is on, its brightness (the level, its percentage, whether it can be
// set and whether it is dimmed by a shade), why it may not be turned off, and the keep-off
// question when it is about this display. The side column's Night Shift row shows where the
// desktop has a night light: on or off, with its caption ("On Until Sunrise"), read again with the
// clock's minute each time the page refreshes. The cards' controls ask the island's display
// actions; the side column's rows and settings link too. Main thread; the service, the actions
// object and the clock outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class Clock;
class DisplaysService;
class IslandActionsObject;
struct DisplayEntry;

class IslandDisplaysPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    // Each {name, detail (the first text under the name), subtitles, symbol, isOn, adjustable,
    // hasLevel, level (0 to 1), percent ("—" when unknown), dimmed, settable, refused,
    // turnOffHelp, askedUntil (the keep-off question's deadline in ms of the epoch; 0: none),
    // sliderName, turnOffName, turnOnName}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // What the page says in place of the cards while the desktop lists no display; empty while
    // it lists one.
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    // Whether the desktop's display settings can be opened, so that the link to them shows.
    Q_PROPERTY(bool hasDisplaySettings READ hasDisplaySettings NOTIFY changed)
    // The Night Shift row: whether it shows, its switch and its caption.
    Q_PROPERTY(bool nightShiftShown READ nightShiftShown NOTIFY nightShiftChanged)
    Q_PROPERTY(bool nightShiftOn READ nightShiftOn NOTIFY nightShiftChanged)
    Q_PROPERTY(QString nightShiftCaption READ nightShiftCaption NOTIFY nightShiftChanged)

public:
    // `locale` gives the locale percentages are written in ("de_CH"); `clock` the moment the
    // Night Shift caption is read at (the process's clock when none).
    IslandDisplaysPageModel(DisplaysService& displays, IslandActionsObject& actions,
                            std::function<std::string()> locale, const Clock* clock = nullptr,
                            QObject* parent = nullptr);
    ~IslandDisplaysPageModel() override;

    QVariantList rows() const { return rows_; }
    bool empty() const { return rows_.isEmpty(); }
    int count() const { return static_cast<int>(rows_.size()); }
    QString emptyTitle() const;
    QString emptyMessage() const;
    bool hasDisplaySettings() const;
    bool nightShiftShown() const;
    bool nightShiftOn() const;
    QString nightShiftCaption() const { return nightShiftCaption_; }

    // Sets the brightness of the display of row `row` to `level`; nothing for a row without a
    // control.
    Q_INVOKABLE void setLevel(int row, double level);
    // Turns the display of the row off or on, or answers its keep-off question with "keep off".
    Q_INVOKABLE void turnOff(int row);
    Q_INVOKABLE void turnOn(int row);
    Q_INVOKABLE void keepOff(int row);
    // The side column: Night Shift switched to the other state; every display to sleep; the
    // desktop's display settings.
    Q_INVOKABLE void toggleNightShift();
    Q_INVOKABLE void sleepDisplays();
    Q_INVOKABLE void openDisplaySettings();
    // Reads the displays again (once a second while the page shows).
    Q_INVOKABLE void refresh();
    // The page starts showing: the displays are read again, and the monitors' own levels too.
    Q_INVOKABLE void startWatching();

Q_SIGNALS:
    void changed();
    void nightShiftChanged();

private:
    void rebuild();
    void readNightShift();
    std::optional<std::uint32_t> idOf(int row) const;

    DisplaysService& displays_;
    IslandActionsObject& actions_;
    std::function<std::string()> locale_;
    const Clock& clock_;
    QString nightShiftCaption_;
    Subscription nightShiftWatch_;
    std::vector<std::uint32_t> ids_;
    std::vector<bool> adjustable_;
    QVariantList rows_;
    Subscription watch_;
    Subscription question_;
};

}  // namespace korvane
