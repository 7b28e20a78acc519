// The island's own page for its Chat tab, under the ask bar's panel: a still look-alike of the
// chat page's header and ask field, one element named "Chat" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    // The island content's view model, handed to every page; this one shows nothing of it.
    property var viewModel

    implicitWidth: 520
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Chat")

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: ThemeMetrics.spacingM

        RowLayout {
            Layout.preferredHeight: 26
            spacing: ThemeMetrics.spacingM

            IslandChatIcon {}
            Text {
                text: qsTr("Chat")
                color: ThemeColours.islandText
                font.pixelSize: ThemeType.chatTitleFont
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
        }

        IslandCardBackground {
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            cornerRadius: ThemeMetrics.islandCardRadius

            Text {
                anchors.left: parent.left
                anchors.leftMargin: ThemeMetrics.spacingXl
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Ask Korvane\u2026")
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                font.pixelSize: ThemeType.chatTitleFont
            }
        }

        Item {
            Layout.preferredHeight: 18
        }
    }
}
