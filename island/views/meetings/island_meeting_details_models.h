#pragma once

// The Meetings page's details for a row with no recording to open, as their QML draws them:
// IslandMeetingComingDetailModel (a meeting on now or still to come: join it, record it, who is
// invited, what happens when it starts), IslandMeetingMissedDetailModel (a meeting that ended
// unrecorded, with the saved recordings from around it to attach) and
// IslandMeetingsEmptyDetailModel (no row chosen: an invitation to record). Each is made for one
// redraw of the detail column from the row and the page's facts; every button hands its
// IslandMeetingAction to the workspace's `actions.meeting` and does nothing else. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QList>
#include <QObject>

#include "island/meetings/island_meeting_details.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "meetings/page/island_meetings_workspace.h"

namespace korvane {

// The colours that carry meaning in the details.
struct IslandMeetingDetailTints {
    static QColor meetingBlue() { return QColor::fromRgbF(0.45f, 0.66f, 1.0f); }
    static QColor missedOrange() { return QColor::fromRgbF(1.0f, 0.58f, 0.0f, 0.9f); }
    static QColor accentCyan() { return QColor::fromRgbF(0.30f, 0.82f, 0.96f); }
};

class IslandMeetingComingDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings page's detail")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QColor tint READ tint CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(bool showsJoin READ showsJoin CONSTANT)
    Q_PROPERTY(bool showsRecord READ showsRecord CONSTANT)
    Q_PROPERTY(QString attendees READ attendees CONSTANT)
    Q_PROPERTY(QString plan READ plan CONSTANT)

public:
    IslandMeetingComingDetailModel(IslandMeetingRow row, WallTime now,
                                   IslandMeetingAgenda::Plan plan, bool canRecord,
                                   IslandMeetingsActions actions, QObject* parent = nullptr);

    QString symbol() const { return QString::fromStdString(content_.header.symbol); }
    QColor tint() const { return IslandMeetingDetailTints::meetingBlue(); }
    QString title() const { return QString::fromStdString(content_.header.title); }
    QString detail() const { return QString::fromStdString(content_.header.detail); }
    bool showsJoin() const { return content_.showsJoin; }
    bool showsRecord() const { return content_.showsRecord; }
    QString attendees() const { return QString::fromStdString(content_.attendees); }
    QString plan() const { return QString::fromStdString(content_.plan); }

    // "Join": the meeting's link; "Record": a capture tied to the meeting.
    Q_INVOKABLE void join();
    Q_INVOKABLE void record();

private:
    IslandMeetingRow row_;
    IslandMeetingComingDetailContent content_;
    IslandMeetingsActions actions_;
};

class IslandMeetingMissedDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings page's detail")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QColor tint READ tint CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    // One {title, detail} entry per recording offered.
    Q_PROPERTY(QList<korvane::IslandAttachableRow> recordings READ recordings CONSTANT)

public:
    IslandMeetingMissedDetailModel(IslandMeetingRow row, const std::vector<Uuid>& attachable,
                                   const IslandMeetingSessionLookup& record,
                                   IslandMeetingsActions actions, QObject* parent = nullptr);

    QString symbol() const { return QString::fromStdString(content_.header.symbol); }
    QColor tint() const { return IslandMeetingDetailTints::missedOrange(); }
    QString title() const { return QString::fromStdString(content_.header.title); }
    QString detail() const { return QString::fromStdString(content_.header.detail); }
    QString message() const { return QString::fromStdString(content_.message); }
    QList<IslandAttachableRow> recordings() const;
    const IslandMeetingMissedDetailContent& content() const { return content_; }

    // "Attach" on the recording at `index`: files it under the meeting.
    Q_INVOKABLE void attach(int index);

private:
    IslandMeetingRow row_;
    IslandMeetingMissedDetailContent content_;
    IslandMeetingsActions actions_;
};

class IslandMeetingsEmptyDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings page's detail")
    Q_PROPERTY(bool canRecord READ canRecord CONSTANT)
    Q_PROPERTY(QColor tint READ tint CONSTANT)

public:
    IslandMeetingsEmptyDetailModel(bool canRecord, IslandMeetingsActions actions,
                                   QObject* parent = nullptr);

    bool canRecord() const { return canRecord_; }
    QColor tint() const { return IslandMeetingDetailTints::accentCyan(); }

    // "Record a Meeting": a capture without a meeting.
    Q_INVOKABLE void recordMeeting();

private:
    bool canRecord_;
    IslandMeetingsActions actions_;
};

}  // namespace korvane
