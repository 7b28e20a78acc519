#pragma once

// The rows the island's menus, cards and prompts hand QML for their buttons, each a gadget QML
// reads by name: a tile of a menu (a recording or screenshot mode, a screenshot delay), an option
// toggle, a round button of a card, a mode button of the assistant's menu and a labelled button
// of a prompt.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace korvane {

// A tile: its title, symbol (empty for none) and tooltip.
struct IslandTileRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString title;
    QString symbol;
    QString help;
};

// An option toggle: its title, the symbol of its state, whether it is on, its tooltip and the
// value assistive tools read.
struct IslandToggleRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool isOn MEMBER isOn)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString symbol;
    bool isOn = false;
    QString help;
    QString value;
};

// A round button: its symbol and tooltip.
struct IslandRoundButtonRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString symbol;
    QString help;
};

// A mode button: its title, symbol and whether its mode is on.
struct IslandModeButtonRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool active MEMBER active)

public:
    QString title;
    QString symbol;
    bool active = false;
};

// A labelled button: its label, symbol (empty for none) and whether it is the prominent one.
struct IslandLabelButtonRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool prominent MEMBER prominent)

public:
    QString label;
    QString symbol;
    bool prominent = false;
};

}  // namespace korvane
