#pragma once

// MeetingCountdownViewModel: what the meeting countdown shows of its state, in its own panel
// (island/views/meetings/prompt/MeetingCountdownView.qml) and in the island's meeting prompt alike
// (MeetingCountdownView, meetings/countdown/meeting_countdown_view.h): the two lines, the progress
// ring with its clock or the symbol, and the answer buttons. A press hands the button's answer to
// `onAnswer`, the pointer entering and leaving hands it to `onHover`. It follows the state, which
// outlives it; state changes are not animated. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/observable.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "meetings/countdown/meeting_countdown_view.h"

namespace korvane {

class MeetingCountdownViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meeting countdown's panel and the island's prompt")

    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool ring READ ring NOTIFY changed)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY changed)
    Q_PROPERTY(QString clock READ clock NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(double symbolSize READ symbolSize NOTIFY changed)
    Q_PROPERTY(Tint tint READ tint NOTIFY changed)
    // One IslandLabelButtonRow per button (without symbols), in order.
    Q_PROPERTY(QList<korvane::IslandLabelButtonRow> buttons READ buttons NOTIFY buttonsChanged)
    // The meeting's web link to offer for joining (http or https only); empty for none.
    Q_PROPERTY(QString joinURL READ joinURL NOTIFY changed)

public:
    // The colour of the ring, the clock and the symbol.
    enum class Tint { Accent, Red, Secondary };
    Q_ENUM(Tint)

    using OnAnswer = std::function<void(MeetingCountdownAnswer)>;
    using OnHover = std::function<void(bool)>;
    // Where the join link comes from (read with each state) and where joining it goes.
    struct JoinLink {
        std::function<std::optional<std::string>()> read;
        std::function<void(const std::string& url)> join;
    };

    MeetingCountdownViewModel(Observable<MeetingCountdownView::State>& state, OnAnswer onAnswer,
                              OnHover onHover, QObject* parent = nullptr);

    QString headline() const { return headline_; }
    QString detail() const { return detail_; }
    bool ring() const { return look_.ring; }
    double ringFraction() const { return look_.ringFraction; }
    QString clock() const { return clock_; }
    QString symbol() const { return QString::fromStdString(look_.symbol); }
    double symbolSize() const { return look_.symbolSize; }
    Tint tint() const;
    QList<IslandLabelButtonRow> buttons() const;
    QString joinURL() const { return joinURL_; }

    // Offers the link `link.read` gives (the island's prompt; the panel offers none).
    void setJoinLink(JoinLink link);

    // The button at `index` of `buttons` was pressed.
    Q_INVOKABLE void press(int index);
    Q_INVOKABLE void hover(bool inside);
    // Joins the offered link; nothing without one.
    Q_INVOKABLE void join();

signals:
    void changed();
    void buttonsChanged();

private:
    void follow(const MeetingCountdownView::State& state);
    QString offeredLink() const;

    OnAnswer onAnswer_;
    OnHover onHover_;
    MeetingCountdownView::Look look_;
    QString headline_;
    QString detail_;
    QString clock_;
    QString joinURL_;
    JoinLink joinLink_;
    Subscription subscription_;
};

}  // namespace korvane
