#pragma once

// The rows the island's meeting views hand QML for their chips, tabs and lists, each a gadget QML
// reads by name: a chip (the notes shapes, the write-ups, the rewrites), a kind of write-up in the
// write-up chooser, a tab of the meeting session panel's tab bar, a label of the session header,
// a choice of the Setup tab's pickers, an answer of the Notes tab and a saved recording a missed
// meeting can take.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>

namespace korvane {

// A chip: its title, symbol (empty for none), tooltip (empty for none) and whether it is marked.
struct IslandChipRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString help MEMBER help)
    Q_PROPERTY(bool marked MEMBER marked)

public:
    QString title{};
    QString symbol{};
    QString help{};
    bool marked = false;
};

// A kind of write-up in the write-up chooser: its title, the line under it, its symbol (a checkmark
// while it is marked), whether it is the meeting's, the badge of its passes (empty under two) and
// its tooltip.
struct IslandWriteUpRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool marked MEMBER marked)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString help MEMBER help)

public:
    QString title{};
    QString line{};
    QString symbol{};
    bool marked = false;
    QString badge{};
    QString help{};
};

// A tab of the meeting session panel: its title, whether it is chosen and whether it shows the
// red dot of a capture.
struct IslandMeetingTabRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool showsDot MEMBER showsDot)

public:
    QString title{};
    bool selected = false;
    bool showsDot = false;
};

// A label of the session header: its name and the colour of its dot.
struct IslandLabelChipRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString name{};
    QColor color{};
};

// A choice of a picker: its stored key, title and whether it is the one chosen.
struct IslandSetupChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool marked MEMBER marked)

public:
    QString key{};
    QString title{};
    bool marked = false;
};

// An answer of a thread: its id, text and the symbol and words of the line telling where it came
// from.
struct IslandNotesAnswerRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString originSymbol MEMBER originSymbol)
    Q_PROPERTY(QString originText MEMBER originText)

public:
    QString id{};
    QString text{};
    QString originSymbol{};
    QString originText{};
};

// A saved recording: its title and the line under it.
struct IslandAttachableRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)

public:
    QString title{};
    QString detail{};
};

}  // namespace korvane
