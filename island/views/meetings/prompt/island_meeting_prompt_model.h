#pragma once

// IslandMeetingPromptModel: what the island's meeting prompt shows of the countdown state, in its
// peek under the island and its row in the open island alike (IslandMeetingPromptPeek,
// IslandMeetingPromptRow): the icon (the countdown ring with its clock, or a symbol) and its
// colour, the two lines of words, the answer buttons and the round Join button, and the row's
// border colour (island/meetings/prompt/island_meeting_prompt_look.h). It follows every state the
// countdown publishes at once; the views have no timer. A tick of a running countdown that leaves
// the shown second unchanged only moves the ring, and a new second rewrites the clock and the
// detail in place, so a tick allocates nothing.
//
// The buttons send their IslandMeetingActions (an answer, or join with the countdown's link) to
// the island's meeting requests; the pointer entering and leaving goes to the countdown, which
// holds a due hide while the pointer rests on the prompt. Colours are named by role
// (IslandMeetingColourRole), which ThemeColours turns into colours. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "island/meetings/prompt/island_meeting_prompt_look.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "meetings/countdown/meeting_countdown_view.h"
#include "ui/theme_colour_roles.h"

namespace korvane {

class IslandMeetingRequests;
class MeetingCountdownController;

class IslandMeetingPromptModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model and the pictures of the views")

    Q_PROPERTY(bool ring READ ring NOTIFY lookChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY lookChanged)
    Q_PROPERTY(korvane::IslandMeetingColourRole::Role iconColour READ iconColour NOTIFY lookChanged)
    Q_PROPERTY(
        korvane::IslandMeetingColourRole::Role borderColour READ borderColour NOTIFY lookChanged)
    // One IslandLabelButtonRow per answer button, in order.
    Q_PROPERTY(QList<korvane::IslandLabelButtonRow> buttons READ buttons NOTIFY lookChanged)
    Q_PROPERTY(bool joinShown READ joinShown NOTIFY lookChanged)
    Q_PROPERTY(QString joinSymbol READ joinSymbol CONSTANT)
    Q_PROPERTY(QString joinHelp READ joinHelp CONSTANT)
    Q_PROPERTY(QString headline READ headline NOTIFY wordsChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY wordsChanged)
    Q_PROPERTY(QString clock READ clock NOTIFY wordsChanged)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY ringFractionChanged)

public:
    // `meetings` finds the island's meeting requests at each press (none: the press does
    // nothing); `countdown` gives the join link and takes the pointer's hover (none: no link).
    IslandMeetingPromptModel(Observable<MeetingCountdownView::State>& state,
                             MeetingCountdownController* countdown,
                             std::function<IslandMeetingRequests*()> meetings,
                             QObject* parent = nullptr);

    bool ring() const { return look_.ring; }
    QString symbol() const;
    IslandMeetingColourRole::Role iconColour() const;
    IslandMeetingColourRole::Role borderColour() const;
    QList<IslandLabelButtonRow> buttons() const { return buttons_; }
    bool joinShown() const { return look_.join; }
    QString joinSymbol() const;
    QString joinHelp() const;
    QString headline() const { return headline_; }
    QString detail() const { return detail_; }
    QString clock() const { return clock_; }
    double ringFraction() const { return ringFraction_; }
    const IslandMeetingPromptLook& look() const { return look_; }

    // The answer button at `index` of `buttons` was pressed.
    Q_INVOKABLE void press(int index);
    // Joins the meeting by the countdown's link; nothing without one.
    Q_INVOKABLE void join();
    Q_INVOKABLE void hover(bool inside);

signals:
    void lookChanged();
    void wordsChanged();
    void ringFractionChanged();

private:
    void follow(const MeetingCountdownView::State& state);
    // The case, title or flags differ from the state shown: everything but the time left.
    bool differsBeyondTime(const MeetingCountdownView::State& state) const;
    void rewriteClockAndDetail();
    // The countdown has a web link (http or https with a host) for the meeting.
    bool hasJoinLink();

    MeetingCountdownController* countdown_;
    std::function<IslandMeetingRequests*()> meetings_;
    MeetingCountdownView::State shown_;
    IslandMeetingPromptLook look_;
    QList<IslandLabelButtonRow> buttons_;
    QString headline_;
    QString detail_;
    QString clock_;
    // The detail's words before and after the clock ("{}" in its template).
    QString detailBefore_;
    QString detailAfter_;
    bool detailHasClock_ = false;
    std::int64_t clockSeconds_ = -1;
    double ringFraction_ = 0;
    std::optional<std::string> checkedLink_;
    bool checkedLinkIsWeb_ = false;
    bool lookHadLink_ = false;
    Subscription subscription_;
};

}  // namespace korvane
