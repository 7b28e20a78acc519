// The Meetings page's detail column: on its card, the meeting session panel for a recording, or
// the coming, missed or empty detail (inset from the card's edge) for the chosen row.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: column

    required property IslandMeetingDetailModel viewModel
    readonly property string kind: viewModel.kind
    readonly property QtObject content: viewModel.content

    cornerRadius: IslandChromeLook.cardCornerRadius
    clip: true

    Loader {
        anchors.fill: parent
        anchors.margins: column.kind === "session" ? 0 : Theme.spacingXl
        sourceComponent: column.content === null ? unavailable
                       : column.kind === "session" ? session
                       : column.kind === "coming" ? coming
                       : column.kind === "missed" ? missed
                                                  : empty
    }

    Component {
        id: session

        IslandMeetingSessionView {
            viewModel: column.content
        }
    }
    Component {
        id: coming

        IslandMeetingComingDetail {
            viewModel: column.content
        }
    }
    Component {
        id: missed

        IslandMeetingMissedDetail {
            viewModel: column.content
        }
    }
    Component {
        id: empty

        IslandMeetingsEmptyDetail {
            viewModel: column.content
        }
    }
    Component {
        id: unavailable

        Text {
            text: qsTr("Not available")
            color: Theme.islandTextSecondary
            font.pixelSize: Theme.fontCallout
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
