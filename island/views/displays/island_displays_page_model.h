#pragma once

// IslandDisplaysPageModel: what the island's Displays page (IslandDisplaysPage) shows of the
// display service: one card per display in the service's order, with its name, the texts under
// it, its symbol, whether it is on, its brightness (the level, its percentage, whether it can be
// set and whether it is dimmed by a shade), why it may not be turned off, and the keep-off
// question when it is about this display. The cards' controls ask the island's display actions;
// the side column's sleep and settings link too. Main thread; the service and the actions object
// outlive the model.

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

public:
    // `locale` gives the locale percentages are written in ("de_CH").
    IslandDisplaysPageModel(DisplaysService& displays, IslandActionsObject& actions,
                            std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandDisplaysPageModel() override;

    QVariantList rows() const { return rows_; }
    bool empty() const { return rows_.isEmpty(); }
    int count() const { return static_cast<int>(rows_.size()); }
    QString emptyTitle() const;
    QString emptyMessage() const;
    bool hasDisplaySettings() const;

    // Sets the brightness of the display of row `row` to `level`; nothing for a row without a
    // control.
    Q_INVOKABLE void setLevel(int row, double level);
    // Turns the display of the row off or on, or answers its keep-off question with "keep off".
    Q_INVOKABLE void turnOff(int row);
    Q_INVOKABLE void turnOn(int row);
    Q_INVOKABLE void keepOff(int row);
    // The side column: every display to sleep; the desktop's display settings.
    Q_INVOKABLE void sleepDisplays();
    Q_INVOKABLE void openDisplaySettings();
    // Reads the displays again (once a second while the page shows).
    Q_INVOKABLE void refresh();
    // The page starts showing: the displays are read again, and the monitors' own levels too.
    Q_INVOKABLE void startWatching();

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    std::optional<std::uint32_t> idOf(int row) const;

    DisplaysService& displays_;
    IslandActionsObject& actions_;
    std::function<std::string()> locale_;
    std::vector<std::uint32_t> ids_;
    std::vector<bool> adjustable_;
    QVariantList rows_;
    Subscription watch_;
    Subscription question_;
};

}  // namespace korvane
