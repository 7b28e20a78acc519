// The detail column with no row chosen: the page's symbol, where notes show up, and "Record a
// Meeting" while no capture runs.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

ColumnLayout {
    id: detail

    required property IslandMeetingsEmptyDetailModel viewModel

    spacing: ThemeMetrics.spacingL

    Item {
        Layout.fillHeight: true
    }
    IslandSymbol {
        Layout.alignment: Qt.AlignHCenter
        symbol: "list.clipboard"
        size: 26
        color: ThemeColours.islandTextSecondary
    }
    Text {
        Layout.fillWidth: true
        text: qsTr("Meeting notes you record show up here.")
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCallout
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    IslandProminentCapsule {
        Layout.alignment: Qt.AlignHCenter
        visible: detail.viewModel.canRecord
        title: qsTr("Record a Meeting")
        symbol: "record.circle"
        tint: detail.viewModel.tint
        onClicked: detail.viewModel.recordMeeting()
    }
    Item {
        Layout.fillHeight: true
    }
}
