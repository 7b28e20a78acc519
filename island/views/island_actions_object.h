#pragma once

// IslandActionsObject: the island's actions record (IslandActions) as QML sees it. Island views
// call its methods from their event handlers; each method calls the record's handler for it (the
// settings links, the tools, the strip, the assistant actions) and returns at once, the effect
// arriving later through the model or a service. Stored names (IslandTab, IslandTool raw values)
// stand for the island's enumerations; an unknown name, or a handler the record does not have,
// does nothing. The record holds the controller weakly, so a call after the controller is gone
// does nothing either. C++ view models hand the record on through record(). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

#include "island/actions/island_actions.h"

namespace korvane {

class IslandActionsObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed out by the island's view models")

public:
    explicit IslandActionsObject(IslandActions actions = {}, QObject* parent = nullptr);

    const IslandActions& record() const { return actions_; }
    // A replaced panel gets a new record; the views keep this object. Tells recordChanged.
    void setRecord(IslandActions actions);

    // While set, an object given a record without a live controller (the previewed views') takes
    // this one instead: the views check hands the previews a record that counts their requests.
    static void useRecordForTest(std::optional<IslandActions> record);

    Q_INVOKABLE void openSettings() const;
    // The settings place that belongs to the page `tab`, as the band's gear opens it.
    Q_INVOKABLE void openSettingsForPage(const QString& tab) const;
    Q_INVOKABLE void press(const QString& tool) const;
    Q_INVOKABLE void stayActive(bool on) const;
    Q_INVOKABLE void cleanScreen() const;
    Q_INVOKABLE void resetStopwatch() const;
    Q_INVOKABLE void startTimer(double seconds) const;
    Q_INVOKABLE void stripClicked() const;
    Q_INVOKABLE void stripHovered() const;
    Q_INVOKABLE void expandIsland() const;
    // "toggle", "stop", "cancel" or "quickControls".
    Q_INVOKABLE void dictation(const QString& action) const;
    // "toggleMute", "showPage", or "select" with the UID of the input dictation records from
    // (empty: the system's default).
    Q_INVOKABLE void microphone(const QString& action, const QString& deviceID = {}) const;
    Q_INVOKABLE void appsDragging(bool dragging) const;
    Q_INVOKABLE void moveIsland() const;

signals:
    void recordChanged();

private:
    IslandActions actions_;
};

}  // namespace korvane
