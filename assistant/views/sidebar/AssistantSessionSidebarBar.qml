// The sessions sidebar's bottom bar: in select mode the select bar ("Selected: n", All, None,
// Labels…, Delete) or the delete confirmation; otherwise, while the last deletion can be undone,
// the undo bar.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Ui

Item {
    id: bar

    required property AssistantSessionSidebarModel sidebar

    implicitHeight: content.implicitHeight + 2 * AssistantSidebarLook.barVerticalPadding

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: AssistantSidebarLook.barPadding
        anchors.rightMargin: AssistantSidebarLook.barPadding
        anchors.topMargin: AssistantSidebarLook.barVerticalPadding
        anchors.bottomMargin: AssistantSidebarLook.barVerticalPadding
        spacing: AssistantSidebarLook.barSpacing

        // The select bar.
        RowLayout {
            visible: bar.sidebar.bottomBar === 1
            spacing: AssistantSidebarLook.barSpacing

            Text {
                text: bar.sidebar.selectedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                color: bar.sidebar.hasTicks ? ThemeColours.assistantAccent
                                            : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                font.pixelSize: AssistantSidebarLook.barFont
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            AssistantSidebarTextButton {
                text: qsTr("All")
                help: qsTr("Check every session the list is showing")
                onClicked: bar.sidebar.tickAllVisible()
            }
            Text {
                text: "·"
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.25)
                font.pixelSize: AssistantSidebarLook.barFont
            }
            AssistantSidebarTextButton {
                text: qsTr("None")
                help: qsTr("Uncheck every session")
                enabled: bar.sidebar.hasTicks
                onClicked: bar.sidebar.clearTicks()
            }
        }
        RowLayout {
            visible: bar.sidebar.bottomBar === 1
            spacing: AssistantSidebarLook.barSpacing

            AssistantSidebarActionButton {
                Layout.fillWidth: true
                text: qsTr("Labels…")
                symbol: "tag"
                enabled: bar.sidebar.hasTicks
                onClicked: bar.sidebar.editLabelsForSelection()
            }
            AssistantSidebarActionButton {
                Layout.fillWidth: true
                text: qsTr("Delete")
                symbol: "trash"
                tint: ThemeColours.stopRed
                enabled: bar.sidebar.canDeleteSelected
                onClicked: bar.sidebar.askToDeleteSelected()
            }
        }

        // The confirmation.
        Text {
            Layout.fillWidth: true
            visible: bar.sidebar.bottomBar === 2
            text: qsTr("Delete the selected sessions?")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.Wrap
            color: ThemeColours.stopRed
            font.pixelSize: AssistantSidebarLook.barFont
            font.weight: Font.DemiBold
        }
        Text {
            Layout.fillWidth: true
            visible: bar.sidebar.bottomBar === 2 && bar.sidebar.keepsRecording
            text: qsTr("A session that is still recording is kept.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            wrapMode: Text.Wrap
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            font.pixelSize: AssistantSidebarLook.barFont
        }
        RowLayout {
            visible: bar.sidebar.bottomBar === 2
            spacing: AssistantSidebarLook.barSpacing

            // Cancel, then the main action last, at the right, as the desktop's dialogs have it.
            AssistantSidebarActionButton {
                Layout.fillWidth: true
                text: qsTr("Cancel")
                symbol: "xmark"
                onClicked: bar.sidebar.cancelDeleteSelected()
            }
            AssistantSidebarActionButton {
                Layout.fillWidth: true
                text: qsTr("Delete")
                symbol: "trash"
                tint: ThemeColours.stopRed
                onClicked: bar.sidebar.deleteSelected()
            }
        }

        // The undo bar.
        RowLayout {
            visible: bar.sidebar.bottomBar === 3
            spacing: AssistantSidebarLook.barSpacing

            SymbolIcon {
                symbol: "trash"
                size: AssistantSidebarLook.barSymbol
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            }
            Text {
                text: bar.sidebar.deletedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                font.pixelSize: AssistantSidebarLook.barFont
            }
            Item { Layout.fillWidth: true }
            AssistantSidebarTextButton {
                text: qsTr("Undo")
                help: qsTr("Put these sessions back")
                semibold: true
                tint: ThemeColours.assistantAccent
                onClicked: bar.sidebar.undoDeletion()
            }
        }
    }
}
