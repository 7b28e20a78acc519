// A detail of the Meetings page in its column's card on the island's black, for the pictures of
// the views: the coming, missed or empty detail, by its view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    required property QtObject viewModel

    implicitWidth: 540
    implicitHeight: 400
    color: ThemeColours.islandFill

    IslandCardBackground {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        cornerRadius: IslandChromeLook.cardCornerRadius

        Loader {
            anchors.fill: parent
            anchors.margins: ThemeMetrics.spacingXl
            sourceComponent: preview.viewModel instanceof IslandMeetingComingDetailModel ? coming
                           : preview.viewModel instanceof IslandMeetingMissedDetailModel ? missed
                                                                                          : empty
        }
    }

    Component {
        id: coming

        IslandMeetingComingDetail {
            viewModel: preview.viewModel
        }
    }
    Component {
        id: missed

        IslandMeetingMissedDetail {
            viewModel: preview.viewModel
        }
    }
    Component {
        id: empty

        IslandMeetingsEmptyDetail {
            viewModel: preview.viewModel
        }
    }
}
