// The Meetings page's detail column: on its card, the meeting session panel for a recording (with
// its Notes tab, which draws the assistant's answers), or the coming, missed or empty detail
// (inset from the card's edge) for the chosen row.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: column

    required property IslandMeetingDetailModel viewModel
    // Kind and content change together: the shown view is dropped before the next one is made,
    // so no view ever sees the other kind's model.
    property int kind: IslandMeetingDetailModel.Empty
    property QtObject content: null

    function showContent() {
        loader.sourceComponent = undefined
        kind = viewModel.kind
        content = viewModel.content
        loader.sourceComponent = content === null ? unavailable
                               : kind === IslandMeetingDetailModel.Session ? session
                               : kind === IslandMeetingDetailModel.Coming ? coming
                               : kind === IslandMeetingDetailModel.Missed ? missed
                                                   : empty
    }

    cornerRadius: IslandChromeLook.cardCornerRadius
    clip: true
    Component.onCompleted: showContent()

    Connections {
        target: column.viewModel

        function onContentChanged() {
            column.showContent()
        }
    }

    Loader {
        id: loader

        anchors.fill: parent
        anchors.margins: column.kind === IslandMeetingDetailModel.Session ? 0 : ThemeMetrics.spacingXl
    }

    Component {
        id: session

        IslandMeetingSessionPanel {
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
            color: ThemeColours.islandTextSecondary
            font.pixelSize: ThemeType.fontCallout
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
