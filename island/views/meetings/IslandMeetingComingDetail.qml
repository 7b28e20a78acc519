// The detail of a meeting on now or still to come: its header, "Join" and "Record" while they
// apply, who is invited and what Korvane will do when it starts.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

ColumnLayout {
    id: detail

    required property IslandMeetingComingDetailModel viewModel

    spacing: ThemeMetrics.spacingXl

    IslandMeetingEventHeader {
        Layout.fillWidth: true
        symbol: detail.viewModel.symbol
        tint: detail.viewModel.tint
        title: detail.viewModel.title
        detail: detail.viewModel.detail
    }
    RowLayout {
        visible: detail.viewModel.showsJoin || detail.viewModel.showsRecord
        Layout.preferredHeight: 28
        spacing: ThemeMetrics.spacingM

        IslandProminentCapsule {
            visible: detail.viewModel.showsJoin
            title: qsTr("Join")
            symbol: "video.fill"
            tint: detail.viewModel.tint
            onClicked: detail.viewModel.join()
        }
        IslandCapsuleButton {
            visible: detail.viewModel.showsRecord
            title: qsTr("Record")
            symbol: "record.circle"
            onClicked: detail.viewModel.record()
        }
    }
    RowLayout {
        visible: detail.viewModel.attendees !== ""
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        IslandSymbol {
            Layout.alignment: Qt.AlignTop
            symbol: "person.2.fill"
            size: ThemeType.fontSubheadline
            color: ThemeColours.islandTextSecondary
        }
        Text {
            Layout.fillWidth: true
            text: detail.viewModel.attendees
            textFormat: Text.PlainText
            color: ThemeColours.islandTextSecondary
            font.pixelSize: ThemeType.fontCallout
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
    RowLayout {
        visible: detail.viewModel.plan !== ""
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        IslandSymbol {
            Layout.alignment: Qt.AlignTop
            symbol: "record.circle"
            size: ThemeType.fontSubheadline
            color: ThemeColours.islandTextSecondary
        }
        Text {
            Layout.fillWidth: true
            text: detail.viewModel.plan
            color: ThemeColours.islandTextSecondary
            font.pixelSize: ThemeType.fontCallout
            wrapMode: Text.Wrap
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
