#pragma once

// CalendarSettingsViewModel: the Calendar pane of the settings window. It connects the calendar
// (an explainer first, then the access request), chooses the calendars that count, and binds the
// before-meeting, meeting-end and long-session choices, the learned recurring meetings and the two
// meeting switches. Every control writes its setting at once; the page keeps only whether the
// explainer is open and whether its access request is running, both false when it is made. It
// redraws whenever the settings or the calendar store publish a change; the saved sessions (for
// the learned meetings' titles) are read at each redraw, not watched. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/calendar/calendar_settings_page.h"
#include "core/observable.h"

namespace korvane {

class AppSettings;
class CalendarStore;
struct AssistantSessionRecord;

// One calendar of the page's list: its id, title, source ("" for none) and whether it counts.
struct CalendarChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(bool watched MEMBER watched)

public:
    QString id;
    QString title;
    QString source;
    bool watched = false;

    bool operator==(const CalendarChoiceRow&) const = default;
};

// One learned recurring meeting: its key, title, status line and the row of its mode in
// seriesModeLabels.
struct CalendarSeriesRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(int modeIndex MEMBER modeIndex)

public:
    QString key;
    QString title;
    QString status;
    int modeIndex = -1;

    bool operator==(const CalendarSeriesRow&) const = default;
};

class CalendarSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(korvane::CalendarSettingsViewModel::Access accessRows READ accessRows NOTIFY changed)
    Q_PROPERTY(bool calendarEnabled READ calendarEnabled WRITE setCalendarEnabled NOTIFY changed)
    Q_PROPERTY(bool showingExplainer READ showingExplainer NOTIFY changed)
    Q_PROPERTY(bool isRequesting READ isRequesting NOTIFY changed)
    Q_PROPERTY(QString accessFooter READ accessFooter NOTIFY changed)
    Q_PROPERTY(QString refusedText READ refusedText NOTIFY changed)
    Q_PROPERTY(bool offersLookingAgain READ offersLookingAgain NOTIFY changed)
    Q_PROPERTY(bool showsReadsCalendarLine READ showsReadsCalendarLine NOTIFY changed)
    Q_PROPERTY(bool showsCalendars READ showsCalendars NOTIFY changed)
    Q_PROPERTY(bool showsBeforeMeeting READ showsBeforeMeeting NOTIFY changed)
    Q_PROPERTY(bool showsCountdown READ showsCountdown NOTIFY changed)
    Q_PROPERTY(bool showsMeetingEnd READ showsMeetingEnd NOTIFY changed)
    Q_PROPERTY(bool showsIndividualMeetings READ showsIndividualMeetings NOTIFY changed)
    Q_PROPERTY(bool showsMeetings READ showsMeetings NOTIFY changed)
    Q_PROPERTY(bool showsPrivacy READ showsPrivacy NOTIFY changed)
    // In the store's order; the text that stands in their place while there are none.
    Q_PROPERTY(QList<korvane::CalendarChoiceRow> calendars READ calendars NOTIFY changed)
    Q_PROPERTY(QString noCalendarsText READ noCalendarsText NOTIFY changed)
    // The pickers: their labels, and the index of the stored value (-1: a value not offered).
    Q_PROPERTY(QStringList nudgeModeLabels READ nudgeModeLabels CONSTANT)
    Q_PROPERTY(int nudgeModeIndex READ nudgeModeIndex WRITE setNudgeModeIndex NOTIFY changed)
    Q_PROPERTY(QString beforeMeetingFooter READ beforeMeetingFooter NOTIFY changed)
    Q_PROPERTY(QStringList countdownLabels READ countdownLabels CONSTANT)
    Q_PROPERTY(int countdownIndex READ countdownIndex WRITE setCountdownIndex NOTIFY changed)
    Q_PROPERTY(QStringList stopModeLabels READ stopModeLabels CONSTANT)
    Q_PROPERTY(int stopModeIndex READ stopModeIndex WRITE setStopModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList longSessionLabels READ longSessionLabels CONSTANT)
    Q_PROPERTY(int longSessionIndex READ longSessionIndex WRITE setLongSessionIndex NOTIFY changed)
    Q_PROPERTY(bool attachOnStop READ attachOnStop WRITE setAttachOnStop NOTIFY changed)
    Q_PROPERTY(
        bool sendNamesToRemote READ sendNamesToRemote WRITE setSendNamesToRemote NOTIFY changed)
    // The learned meetings, by key.
    Q_PROPERTY(QList<korvane::CalendarSeriesRow> series READ series NOTIFY changed)
    Q_PROPERTY(QStringList seriesModeLabels READ seriesModeLabels CONSTANT)

public:
    // What the Access section shows, as QML compares it (CalendarSettingsViewModel.ConnectButton,
    // ...): the connect button (not asked yet), the warning (denied or restricted) or the switch
    // (granted).
    enum class Access { ConnectButton, RefusedWarning, ConnectionToggle };
    Q_ENUM(Access)

    // `settings`, `calendar` and `sessions` outlive the view model. The page writes the calendar
    // folder as the other panes write paths, `home` as "~" ("~/.local/share/calendars"); an empty
    // `home` writes it whole.
    CalendarSettingsViewModel(AppSettings& settings, CalendarStore& calendar,
                              const Observable<std::vector<AssistantSessionRecord>>& sessions,
                              std::string home = {}, QObject* parent = nullptr);
    ~CalendarSettingsViewModel() override;

    Access accessRows() const;
    bool calendarEnabled() const;
    void setCalendarEnabled(bool enabled);
    bool showingExplainer() const { return showingExplainer_; }
    bool isRequesting() const { return isRequesting_; }
    QString accessFooter() const;
    QString refusedText() const;
    bool offersLookingAgain() const;
    bool showsReadsCalendarLine() const;
    bool showsCalendars() const;
    bool showsBeforeMeeting() const;
    bool showsCountdown() const;
    bool showsMeetingEnd() const;
    bool showsIndividualMeetings() const;
    bool showsMeetings() const;
    bool showsPrivacy() const;
    QList<CalendarChoiceRow> calendars() const;
    QString noCalendarsText() const;
    QStringList nudgeModeLabels() const;
    int nudgeModeIndex() const;
    void setNudgeModeIndex(int index);
    QString beforeMeetingFooter() const;
    QStringList countdownLabels() const;
    int countdownIndex() const;
    void setCountdownIndex(int index);
    QStringList stopModeLabels() const;
    int stopModeIndex() const;
    void setStopModeIndex(int index);
    QStringList longSessionLabels() const;
    int longSessionIndex() const;
    void setLongSessionIndex(int index);
    bool attachOnStop() const;
    void setAttachOnStop(bool on);
    bool sendNamesToRemote() const;
    void setSendNamesToRemote(bool on);
    QList<CalendarSeriesRow> series() const;
    QStringList seriesModeLabels() const;

    // The page came on screen: the authorization is read again, so a change made outside shows.
    Q_INVOKABLE void pageShown();
    // "Connect My Calendar…": opens the explainer (not while a request runs).
    Q_INVOKABLE void askToConnect();
    // "Not Now", or the explainer dismissed: closes it, nothing else changes.
    Q_INVOKABLE void closeExplainer();
    // "Continue": closes the explainer and asks for access; `isRequesting` holds until the answer.
    Q_INVOKABLE void continueConnecting();
    // "Look Again", beside the warning of a missing calendar folder: asks for access once more
    // (the consent is already given), so a folder made since is found.
    Q_INVOKABLE void lookAgain();
    Q_INVOKABLE void setWatched(const QString& calendarID, bool watched);
    // Stores the picked mode for a learned meeting, clearing its counts.
    Q_INVOKABLE void chooseSeriesMode(const QString& seriesKey, int index);
    // "Forget What I've Taught It": every series entry goes, listed or not.
    Q_INVOKABLE void forgetTaughtSeries();

signals:
    void changed();

private:
    bool connected() const;
    calendar_settings::Visibility visibility() const;
    bool anySeriesTaught() const;
    void requestAccess();
    std::string calendarFolder() const;
    // The folder as the page writes it.
    std::string shownFolder() const;

    AppSettings& settings_;
    CalendarStore& calendar_;
    const Observable<std::vector<AssistantSessionRecord>>& sessions_;
    std::string home_;
    bool showingExplainer_ = false;
    bool isRequesting_ = false;
    // Cleared when the view model goes, so an answer arriving later touches nothing.
    std::shared_ptr<bool> alive_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
