#pragma once

// IslandMeetingSessionPanelModel: the meeting session panel over the meetings coordinator, the
// settings and the Meetings page's navigation, as the view models of its parts: the capture
// control, the tab bar with its write button, and the Transcript tab with its tools. Made by the
// meetings workspace for the session it shows; the objects it is made over outlive it. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "island/views/island_meeting_session_inputs.h"

namespace korvane {

class IslandMeetingCaptureControlModel;
class IslandMeetingTabBarModel;
class IslandMeetingTranscriptTabModel;
class IslandMeetingsNavigation;

class IslandMeetingSessionPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the meetings workspace")
    Q_MOC_INCLUDE("island/views/island_meeting_capture_control_model.h")
    Q_MOC_INCLUDE("island/views/island_meeting_tab_bar_model.h")
    Q_MOC_INCLUDE("island/views/island_meeting_transcript_tab_model.h")
    Q_PROPERTY(IslandMeetingCaptureControlModel* captureControl READ captureControl CONSTANT)
    Q_PROPERTY(IslandMeetingTabBarModel* tabBar READ tabBar CONSTANT)
    Q_PROPERTY(IslandMeetingTranscriptTabModel* transcript READ transcript CONSTANT)

public:
    IslandMeetingSessionPanelModel(const IslandMeetingSessionInputs& inputs,
                                   IslandMeetingsNavigation& navigation, QObject* parent = nullptr);
    ~IslandMeetingSessionPanelModel() override;

    IslandMeetingCaptureControlModel* captureControl() const { return captureControl_; }
    IslandMeetingTabBarModel* tabBar() const { return tabBar_; }
    IslandMeetingTranscriptTabModel* transcript() const { return transcript_; }

private:
    IslandMeetingSessionInputs inputs_;
    IslandMeetingsNavigation& navigation_;
    IslandMeetingCaptureControlModel* captureControl_ = nullptr;
    IslandMeetingTabBarModel* tabBar_ = nullptr;
    IslandMeetingTranscriptTabModel* transcript_ = nullptr;
};

}  // namespace korvane
