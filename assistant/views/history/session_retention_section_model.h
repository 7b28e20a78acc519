#pragma once

// SessionRetentionSectionModel: the "Keep Sessions For" picker with its "Delete older sessions
// now?" question (SessionRetentionChoice), which the History settings pane and the AI Assistant
// pane's Session History section show, and the switch that turns the saving of assistant
// sessions on or off. Turning saving off only writes the setting; the sessions already saved
// stay. It redraws whenever either setting changes. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

#include "assistant/history/session_retention_choice.h"
#include "core/observable.h"

namespace korvane {

class SessionRetentionSectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History settings pane")
    Q_PROPERTY(bool historyEnabled READ historyEnabled WRITE setHistoryEnabled NOTIFY changed)
    // "30 Days", "90 Days", "1 Year", "Forever", in the order of the picker.
    Q_PROPERTY(QStringList choices READ choices CONSTANT)
    // The stored retention's position in `choices`; a waiting choice does not move it.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // Whether "Delete older sessions now?" is up.
    Q_PROPERTY(bool asking READ asking NOTIFY changed)

public:
    // `settings`, `store` and `clock` outlive the model.
    SessionRetentionSectionModel(AppSettings& settings, const AssistantSessionStore& store,
                                 std::function<std::set<Uuid>()> sessionIDsInUse,
                                 const Clock& clock, QObject* parent = nullptr);
    ~SessionRetentionSectionModel() override;

    bool historyEnabled() const;
    void setHistoryEnabled(bool enabled);
    QStringList choices() const;
    int currentIndex() const;
    bool asking() const { return choice_.pending().has_value(); }
    const SessionRetentionChoice& choice() const { return choice_; }

    // The user picked the choice at `index`; one outside the list is ignored.
    Q_INVOKABLE void choose(int index);
    // "Delete Sessions".
    Q_INVOKABLE void applyPending();
    // "Cancel", Escape or any other close of the question.
    Q_INVOKABLE void dismiss();

signals:
    void changed();

private:
    AppSettings& settings_;
    SessionRetentionChoice choice_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace korvane
