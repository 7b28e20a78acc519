#include "island/views/island_meeting_session_panel_model.h"

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "island/views/island_meeting_capture_control_model.h"
#include "island/views/island_meeting_tab_bar_model.h"
#include "island/views/island_meeting_transcript_tab_model.h"
#include "meetings/island_meetings_navigation.h"

namespace korvane {

IslandMeetingSessionPanelModel::IslandMeetingSessionPanelModel(
    const IslandMeetingSessionInputs& inputs, IslandMeetingsNavigation& navigation, QObject* parent)
    : QObject(parent), inputs_(inputs), navigation_(navigation) {
    captureControl_ = new IslandMeetingCaptureControlModel(inputs_.coordinator, this);
    tabBar_ =
        new IslandMeetingTabBarModel(inputs_.coordinator, inputs_.settings, navigation_, this);
    transcript_ = new IslandMeetingTranscriptTabModel(inputs_, this);
}

IslandMeetingSessionPanelModel::~IslandMeetingSessionPanelModel() = default;

}  // namespace korvane
