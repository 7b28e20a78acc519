#include "island/views/meetings/session/island_meeting_capture_control_model.h"

#include <chrono>

#include "assistant/coordinator/assistant_coordinator.h"
#include "island/meetings/session/island_meeting_session_capture.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingCaptureControlModel::IslandMeetingCaptureControlModel(
    AssistantCoordinator& coordinator, QObject* parent)
    : QObject(parent), coordinator_(coordinator) {
    const auto moved = [this](const auto&) { emit changed(); };
    watches_.push_back(coordinator_.mode.subscribe(moved));
    watches_.push_back(coordinator_.captureModes.subscribe(moved));
    watches_.push_back(coordinator_.parkedCaptureModes.subscribe(moved));
    watches_.push_back(coordinator_.captureStartedAt.subscribe(moved));
    watches_.push_back(coordinator_.isMicMuted.subscribe(moved));
    // Only the step from no line to some changes the Record capsule's words.
    watches_.push_back(coordinator_.utterances.subscribe(
        [this, hadLines = !coordinator_.utterances.get().empty()](const auto& lines) mutable {
            if (hadLines != lines.empty())
                return;
            hadLines = !lines.empty();
            emit changed();
        }));
}

IslandMeetingCaptureControlModel::~IslandMeetingCaptureControlModel() = default;

IslandMeetingCaptureControlModel::State IslandMeetingCaptureControlModel::state() const {
    switch (meetingCaptureControlState(coordinator_)) {
        case MeetingCaptureControlState::recordingHere:
            return State::RecordingHere;
        case MeetingCaptureControlState::recordingElsewhere:
            return State::RecordingElsewhere;
        case MeetingCaptureControlState::capturingUnderAnotherMode:
            return State::None;
        case MeetingCaptureControlState::idle:
            break;
    }
    return State::Idle;
}

bool IslandMeetingCaptureControlModel::showsElapsed() const {
    return meetingCaptureControlState(coordinator_) == MeetingCaptureControlState::recordingHere &&
           coordinator_.captureStartedAt.get().contains(AssistantMode::meetingNotes);
}

QDateTime IslandMeetingCaptureControlModel::elapsedSince() const {
    const auto& started = coordinator_.captureStartedAt.get();
    const auto found = started.find(AssistantMode::meetingNotes);
    if (found == started.end())
        return {};
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(found->second.time_since_epoch())
            .count());
}

QString IslandMeetingCaptureControlModel::recordTitle() const {
    return ui::qtString(meetingRecordCapsule(!coordinator_.utterances.get().empty()).title);
}

QString IslandMeetingCaptureControlModel::recordHelp() const {
    return ui::qtString(meetingRecordCapsule(!coordinator_.utterances.get().empty()).help);
}

QString IslandMeetingCaptureControlModel::micSymbol() const {
    return ui::qtString(meetingMicrophoneButton(coordinator_.isMicMuted.get()).symbol);
}

bool IslandMeetingCaptureControlModel::micMuted() const {
    return coordinator_.isMicMuted.get();
}

QString IslandMeetingCaptureControlModel::micHelp() const {
    return ui::qtString(meetingMicrophoneButton(coordinator_.isMicMuted.get()).help);
}

QString IslandMeetingCaptureControlModel::micLabel() const {
    return ui::qtString(meetingMicrophoneButton(coordinator_.isMicMuted.get()).accessibilityLabel);
}

void IslandMeetingCaptureControlModel::record() {
    recordMeeting(coordinator_);
}

void IslandMeetingCaptureControlModel::stop() {
    stopMeetingRecording(coordinator_);
}

void IslandMeetingCaptureControlModel::goBack() {
    returnToMeetingRecording(coordinator_);
}

void IslandMeetingCaptureControlModel::toggleMicrophone() {
    toggleMeetingMicrophone(coordinator_);
}

}  // namespace korvane

#include "moc_island_meeting_capture_control_model.cpp"
