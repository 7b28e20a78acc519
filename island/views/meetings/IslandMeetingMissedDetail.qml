// The detail of a meeting that ended unrecorded: its header, then the saved recordings from
// around that time with "Attach" each, or that nothing was recorded.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

ColumnLayout {
    id: detail

    required property IslandMeetingMissedDetailModel viewModel

    spacing: ThemeMetrics.spacingL

    IslandMeetingEventHeader {
        Layout.fillWidth: true
        symbol: detail.viewModel.symbol
        tint: detail.viewModel.tint
        title: detail.viewModel.title
        detail: detail.viewModel.detail
    }
    Text {
        Layout.fillWidth: true
        text: detail.viewModel.message
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCallout
        wrapMode: Text.Wrap
    }
    Repeater {
        model: detail.viewModel.recordings

        RowLayout {
            id: recording

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            IslandSymbol {
                symbol: "waveform"
                size: ThemeType.fontCallout
                color: ThemeColours.islandText
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingHairline

                Text {
                    Layout.fillWidth: true
                    text: recording.modelData.title
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: ThemeType.fontCallout
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: recording.modelData.detail
                    textFormat: Text.PlainText
                    color: ThemeColours.islandTextSecondary
                    font.pixelSize: ThemeType.fontCaption
                }
            }
            IslandCapsuleButton {
                title: qsTr("Attach")
                onClicked: detail.viewModel.attach(index)
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
