#pragma once

// The areas of the island's root view as QML reads them, each a part of the root's view model
// (IslandViewModel) over its layout and model: the compact strip, the peek, the meeting prompt
// row beside the open island, the dropped notice, and how a change moves. The root tells each
// when its layout or motion changed (`changed`); the strip's and the peek's views read the
// strip's numbers too. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>
#include <QString>
#include <QUrl>

#include "island/layout/arrangement/island_root_layout.h"
#include "island/presentation/island_spring.h"
#include "island/views/shell/island_root_slots.h"

namespace korvane {

class IslandModel;

// The compact strip: shown in the compact presentation while there is strip content.
class IslandRootStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // The strip content's name ("stopwatch", ...), empty without one.
    Q_PROPERTY(QString content READ content NOTIFY changed)
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(double width READ width NOTIFY changed)
    Q_PROPERTY(double height READ height NOTIFY changed)
    Q_PROPERTY(bool showsMiddle READ showsMiddle NOTIFY changed)
    // The wide strip's badge row below the strip's own row (0: none).
    Q_PROPERTY(double badgeRow READ badgeRow NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)

public:
    IslandRootStrip(const IslandModel& model, const IslandRootLayout& layout);

    bool shown() const;
    QString content() const;
    QUrl source() const;
    QString symbol() const;
    double width() const { return layout_.stripSize.width; }
    double height() const { return layout_.stripSize.height; }
    bool showsMiddle() const { return layout_.stripShowsMiddle; }
    double badgeRow() const { return layout_.badgeRow; }
    bool wide() const { return layout_.wideStrip; }

signals:
    void changed();

private:
    const IslandModel& model_;
    const IslandRootLayout& layout_;
};

// The peek: its kind, its view (empty where it is not built), its stand-in's symbol and its
// card's height; and a slot for every kind.
class IslandRootPeek : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(Kind kind READ kind NOTIFY changed)
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(korvane::IslandRootSlots* kinds READ kinds CONSTANT)

public:
    // The cases of IslandPeek in their order.
    enum Kind {
        MeetingPrompt,
        TimerAlert,
        Dictation,
        Recording,
        Screenshot,
        Color,
        Assistant,
        Microphone,
        MeetingSoon,
        Song
    };
    Q_ENUM(Kind)

    explicit IslandRootPeek(const IslandRootLayout& layout);

    Kind kind() const;
    QUrl source() const;
    QString symbol() const;
    double cardHeight() const { return layout_.peekCardHeight; }
    IslandRootSlots* kinds() { return &kinds_; }

signals:
    void changed();

private:
    const IslandRootLayout& layout_;
    IslandRootSlots kinds_;
};

// The meeting prompt row beside the open island's content, on the side away from the edge: its
// slot (in the body's coordinates) and the row's insets in it.
class IslandRootMeetingRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(double y READ y NOTIFY changed)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(double sideInset READ sideInset CONSTANT)
    Q_PROPERTY(double outerInset READ outerInset CONSTANT)

public:
    explicit IslandRootMeetingRow(const IslandRootLayout& layout);

    bool shown() const { return layout_.meetingRowSlot.has_value(); }
    double y() const;
    QUrl source() const;
    QString symbol() const;
    double height() const { return IslandRootLayout::kMeetingRowHeight; }
    double sideInset() const { return IslandRootLayout::kMeetingRowSideInset; }
    double outerInset() const { return IslandRootLayout::kMeetingRowOuterInset; }

signals:
    void changed();

private:
    const IslandRootLayout& layout_;
};

// The dropped notice: shown in the notice presentation while the model has one, in the slot of
// its layout (the root's `notice` shows its symbol and line).
class IslandRootNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(Layout layout READ layout NOTIFY changed)
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(korvane::IslandRootSlots* layouts READ layouts CONSTANT)

public:
    // The kinds of IslandNoticeSize in their order.
    enum Layout { Card, Notification, Reminder, Row, Banner, Message };
    Q_ENUM(Layout)

    IslandRootNotice(const IslandModel& model, const IslandRootLayout& layout);

    bool shown() const;
    Layout layout() const;
    QUrl source() const;
    IslandRootSlots* layouts() { return &layouts_; }

signals:
    void changed();

private:
    const IslandModel& model_;
    const IslandRootLayout& layout_;
    IslandRootSlots layouts_;
};

// How the frame and outline move to the values of a change: the model change's spring (0 ms
// without animation), told before the layout changes; the island spring, for a change of the
// wide strip alone; and the spring a peek, the expanded content or a notice comes in on.
class IslandRootMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
    Q_PROPERTY(int frameDuration READ frameDuration NOTIFY changed)
    Q_PROPERTY(QEasingCurve frameEasing READ frameEasing NOTIFY changed)
    Q_PROPERTY(int springDuration READ springDuration CONSTANT)
    Q_PROPERTY(QEasingCurve springEasing READ springEasing CONSTANT)
    Q_PROPERTY(int insertionDuration READ insertionDuration CONSTANT)
    Q_PROPERTY(QEasingCurve insertionEasing READ insertionEasing CONSTANT)

public:
    // The frame's motion for the change to come: `animation` (none: at once).
    void setFrame(const IslandAnimation& animation);

    int frameDuration() const { return frameDuration_; }
    QEasingCurve frameEasing() const { return frameEasing_; }
    int springDuration() const;
    QEasingCurve springEasing() const;
    int insertionDuration() const;
    QEasingCurve insertionEasing() const;

signals:
    void changed();

private:
    int frameDuration_ = 0;
    QEasingCurve frameEasing_;
};

}  // namespace korvane
