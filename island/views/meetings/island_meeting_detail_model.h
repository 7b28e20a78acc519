#pragma once

// IslandMeetingDetailModel: the Meetings page's detail column as IslandMeetingDetailView.qml
// draws it: which content it shows ("session", "coming", "missed" or "empty") and that
// content's view model: the meeting session panel for a recording (kept across redraws while
// it shows the same recording with the same recordings control, so its tabs and reading state
// stay put), else the coming, missed or empty detail made for this redraw. show() takes the
// choice of each redraw. Without a session panel source the session content is null and the
// column shows "Not available". Main thread; the workspace's objects, and the source's, outlive
// the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "island/meetings/island_meeting_detail_choice.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "island/views/island_meeting_session_inputs.h"
#include "meetings/page/island_meetings_workspace.h"

namespace korvane {

class IslandMeetingSessionPanelModel;
class Scheduler;

namespace platform {
class FileChooser;
}  // namespace platform

// What the session panel needs beyond the workspace: the meetings coordinator with the
// desktop's ports its copy, capture and export actions use.
struct IslandMeetingSessionPanelSource {
    IslandMeetingSessionInputs inputs;
    platform::FileChooser& fileChooser;
    LoadSpeechLanguages loadLanguages{};
};

class IslandMeetingDetailModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Meetings page")
public:
    // What the detail column shows, as QML compares it (IslandMeetingDetailModel.Session, ...).
    enum DetailKind { Empty, Session, Coming, Missed };
    Q_ENUM(DetailKind)

private:
    Q_PROPERTY(DetailKind kind READ kind NOTIFY contentChanged)
    Q_PROPERTY(QObject* content READ content NOTIFY contentChanged)

public:
    // `source`: none shows no session panel.
    IslandMeetingDetailModel(const IslandMeetingsWorkspace& workspace,
                             std::optional<IslandMeetingSessionPanelSource> source,
                             Scheduler& mainQueue, QObject* parent = nullptr);
    ~IslandMeetingDetailModel() override;

    DetailKind kind() const;
    QObject* content() const { return content_.get(); }

    // Shows `choice`, built at `now`.
    void show(const IslandMeetingDetailChoice& choice, WallTime now);

signals:
    void contentChanged();

private:
    bool showsSamePanel(const IslandMeetingDetailChoice& choice) const;
    std::unique_ptr<QObject> makeContent(const IslandMeetingDetailChoice& choice,
                                         WallTime now) const;

    const IslandMeetingsWorkspace& workspace_;
    std::optional<IslandMeetingSessionPanelSource> source_;
    Scheduler& mainQueue_;
    std::optional<IslandMeetingDetailChoice> shown_;
    std::unique_ptr<QObject> content_;
};

}  // namespace korvane
