// The recording content asking whether to discard the recording, for the pictures of the views.
import QtQuick
import Korvane.Island

IslandRecordingContentPreview {
    confirmingDiscard: true
}
