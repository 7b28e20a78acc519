#pragma once

// IslandMeetingsListColumnModel: the left column of the Meetings page as QML draws it: the header
// (the day's title that returns to today, the previous and next day, "Record a Meeting" unless a
// capture runs, the history toggle) over the day's rows with their times, titles, status lines
// and marks, or, in history mode, the saved meeting sessions' sidebar. It keeps no page state of
// its own: the day, the choice, the history mode, the label filter, the multi-selection and the
// label picker are the navigation's; the rows, the chosen row, the present moment and the facts
// come from the workspace at each redraw (setContent). Actions go to the host's meeting action.
// Everything given outlives the model. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"
#include "island/meetings/island_meeting_list_row_look.h"
#include "meetings/page/island_meeting_row.h"
#include "meetings/page/island_meetings_facts.h"
#include "meetings/page/island_meetings_workspace.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantSessionSidebarModel;
class AssistantSessionStore;
class IslandMeetingsNavigation;
struct IslandMeetingsListRow;

class IslandMeetingsListColumnModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings workspace and the pictures of the views")
    Q_MOC_INCLUDE("assistant/views/sidebar/assistant_session_sidebar_model.h")

public:
    // A row's status words' tone and its trailing mark, as QML compares them
    // (IslandMeetingsListColumnModel.Live, IslandMeetingsListColumnModel.Checkmark, ...).
    enum Tone { Quiet, Live, Ready, Missed };
    Q_ENUM(Tone)
    enum Mark { NoMark, RecordingDot, LiveDot, Checkmark };
    Q_ENUM(Mark)

private:
    Q_PROPERTY(bool showsHistory READ showsHistory NOTIFY headerChanged)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY headerChanged)
    Q_PROPERTY(bool showsRecordButton READ showsRecordButton NOTIFY headerChanged)
    Q_PROPERTY(bool isCalendarConnected READ isCalendarConnected NOTIFY rowsChanged)
    // Why a connection was refused and what to do about it; empty while none was.
    Q_PROPERTY(QString connectNote READ connectNote NOTIFY rowsChanged)
    // One IslandMeetingsListRow per row, in display order.
    Q_PROPERTY(QList<korvane::IslandMeetingsListRow> rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString selectedRowID READ selectedRowID NOTIFY rowsChanged)
    // The time column's width, measured once per run.
    Q_PROPERTY(double timeWidth READ timeWidth CONSTANT)
    Q_PROPERTY(korvane::AssistantSessionSidebarModel* sidebar READ sidebar CONSTANT)
    // The sidebar takes its keyboard shortcuts while no label picker is open.
    Q_PROPERTY(bool sidebarAcceptsShortcuts READ sidebarAcceptsShortcuts NOTIFY headerChanged)

public:
    struct Inputs {
        IslandMeetingsNavigation& navigation;
        AssistantCoordinator& coordinator;
        AppSettings& settings;
        AssistantSessionStore& sessions;
        IslandMeetingsActions actions;
        // The moment the history's day headings count from; none: the computer's clock.
        std::function<WallTime()> now{};
    };

    explicit IslandMeetingsListColumnModel(Inputs inputs, QObject* parent = nullptr);
    ~IslandMeetingsListColumnModel() override;

    // What the workspace computed for this redraw. rowsChanged follows only when a row, the chosen
    // row or the calendar's connection (or its note) reads otherwise than before; headerChanged
    // when the present moment or the capture moved.
    void setContent(std::vector<IslandMeetingRow> rows, std::optional<std::string> selected,
                    WallTime now, IslandMeetingsFacts facts, std::string connectNote = {});

    bool showsHistory() const;
    QString dayTitle() const;
    bool showsRecordButton() const { return !facts_.isRecording; }
    bool isCalendarConnected() const { return facts_.isCalendarConnected; }
    QString connectNote() const { return QString::fromStdString(connectNote_); }
    QList<IslandMeetingsListRow> rows() const { return listRows_; }
    QString selectedRowID() const;
    static double timeWidth();
    AssistantSessionSidebarModel* sidebar() const { return sidebar_; }
    bool sidebarAcceptsShortcuts() const;

    Q_INVOKABLE void showToday();
    Q_INVOKABLE void moveDay(int days);
    Q_INVOKABLE void recordMeeting();
    Q_INVOKABLE void connectCalendar();
    Q_INVOKABLE void selectRow(const QString& id);
    // Leaves or enters the history, starting from an empty multi-selection either way.
    Q_INVOKABLE void toggleHistory();

signals:
    void headerChanged();
    void rowsChanged();

private:
    // The rows as QML reads them, from the content last set.
    QList<IslandMeetingsListRow> listRows() const;

    Inputs inputs_;
    std::vector<IslandMeetingRow> rows_;
    std::optional<std::string> selected_;
    WallTime now_{};
    IslandMeetingsFacts facts_{};
    std::string connectNote_;
    QList<IslandMeetingsListRow> listRows_;
    AssistantSessionSidebarModel* sidebar_ = nullptr;
    std::vector<Subscription> watches_;
};

// One row of the day's list as QML draws it: its id, time and title with their opacities, the
// status line and its tone, whether it records and since when (ms since the epoch), the trailing
// mark and whether it is the chosen row.
struct IslandMeetingsListRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(double timeOpacity MEMBER timeOpacity)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(double titleOpacity MEMBER titleOpacity)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(korvane::IslandMeetingsListColumnModel::Tone tone MEMBER tone)
    Q_PROPERTY(bool recording MEMBER recording)
    Q_PROPERTY(qint64 recordingSince MEMBER recordingSince)
    Q_PROPERTY(korvane::IslandMeetingsListColumnModel::Mark mark MEMBER mark)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString time;
    double timeOpacity = 0;
    QString title;
    double titleOpacity = 0;
    QString statusText;
    IslandMeetingsListColumnModel::Tone tone = IslandMeetingsListColumnModel::Quiet;
    bool recording = false;
    qint64 recordingSince = 0;
    IslandMeetingsListColumnModel::Mark mark = IslandMeetingsListColumnModel::NoMark;
    bool selected = false;

    // A redraw whose rows compare equal tells nobody.
    bool operator==(const IslandMeetingsListRow&) const = default;
};

}  // namespace korvane
