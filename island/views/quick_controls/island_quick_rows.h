#pragma once

// The rows the Quick Controls page hands QML, each a gadget QML reads by name: a tile, a segment
// of a tile's chip, a setting button of the row under the tiles, and an entry of an open chooser.
// Every text is in the interface language; colours are the controls' and pickers' own.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace korvane {

// A segment of a tile's chip: its text and the picker it opens (-1: none, the text only shows),
// with that picker's title for its tooltip.
struct IslandQuickChipSegmentRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(int picker MEMBER picker)
    Q_PROPERTY(QString pickerTitle MEMBER pickerTitle)

public:
    QString text{};
    int picker = -1;
    QString pickerTitle{};

    bool operator==(const IslandQuickChipSegmentRow&) const = default;
};

// A tile: its control (a QuickControl as a number), title, symbol and colour; lit (on and able to
// run), available, the badge in its corner ("lock", "warning" or empty), the tooltip and the
// accessible value; whether a click presses it; its chip (tinted while lit and any segment opens
// a picker; single: one segment that opens one); its key cap (none: "Auto" stands instead), the
// caps shown, the hold symbol and dimming.
struct IslandQuickTileRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int control MEMBER control)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(bool lit MEMBER lit)
    Q_PROPERTY(bool available MEMBER available)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString accessibleValue MEMBER accessibleValue)
    Q_PROPERTY(bool pressable MEMBER pressable)
    Q_PROPERTY(QList<korvane::IslandQuickChipSegmentRow> chip MEMBER chip)
    Q_PROPERTY(bool chipTinted MEMBER chipTinted)
    Q_PROPERTY(bool chipSingle MEMBER chipSingle)
    Q_PROPERTY(bool hasKey MEMBER hasKey)
    Q_PROPERTY(QStringList keyCaps MEMBER keyCaps)
    Q_PROPERTY(QString keySpoken MEMBER keySpoken)
    Q_PROPERTY(bool keyDimmed MEMBER keyDimmed)

public:
    int control = 0;
    QString title{};
    QString symbol{};
    QColor tint{};
    bool lit = false;
    bool available = true;
    QString badge{};
    QString help{};
    QString accessibleValue{};
    bool pressable = true;
    QList<IslandQuickChipSegmentRow> chip{};
    bool chipTinted = false;
    bool chipSingle = false;
    bool hasKey = false;
    QStringList keyCaps{};
    QString keySpoken{};
    bool keyDimmed = false;

    bool operator==(const IslandQuickTileRow&) const = default;
};

// A setting button under the tiles: the picker it opens, its title, symbol, the value it shows
// and its tooltip.
struct IslandQuickSettingRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int picker MEMBER picker)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString help MEMBER help)

public:
    int picker = 0;
    QString title{};
    QString symbol{};
    QString value{};
    QString help{};

    bool operator==(const IslandQuickSettingRow&) const = default;
};

// An entry of an open chooser: its id, title, detail (empty: none), whether it is chosen, whether
// it has a pin and is pinned, and its tooltip.
struct IslandQuickChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool pinnable MEMBER pinnable)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString id{};
    QString title{};
    QString detail{};
    bool selected = false;
    bool pinnable = false;
    bool pinned = false;
    QString help{};

    bool operator==(const IslandQuickChoiceRow&) const = default;
};

}  // namespace korvane
