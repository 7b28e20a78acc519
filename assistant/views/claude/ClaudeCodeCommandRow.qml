// One command the user can copy into a terminal: its label, the command in the monospaced caption
// font (selectable, one line, shortened in the middle) and a copy button that shows a checkmark
// for 2 seconds after each copy.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

Item {
    id: row

    property string label
    property string command
    property bool copied: false

    signal copyRequested(string command)

    implicitHeight: line.implicitHeight + 2 * SettingsWindowTheme.commandRowInset
    implicitWidth: line.implicitWidth + 2 * ThemeMetrics.spacingM

    Rectangle {
        objectName: "commandRowFill"
        anchors.fill: parent
        radius: SettingsWindowTheme.commandRowRadius
        color: ThemeColours.textQuaternary
        opacity: 0.3
    }
    RowLayout {
        id: line

        objectName: "commandLine"
        anchors.fill: parent
        anchors.leftMargin: ThemeMetrics.spacingM
        anchors.rightMargin: ThemeMetrics.spacingM
        spacing: ThemeMetrics.spacingM

        Text {
            Layout.preferredWidth: ThemeMetrics.spacingXxxl * 3 + ThemeMetrics.spacingXs
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCaption
            font.weight: Font.Medium
            color: ThemeColours.textSecondary
        }
        TextEdit {
            id: commandText

            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: metrics.elidedText
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            font.family: ThemeType.monospaceFamily
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textPrimary
            clip: true

            TextMetrics {
                id: metrics

                font.family: ThemeType.monospaceFamily
                font.pixelSize: ThemeType.fontCaption
                text: row.command
                elide: Text.ElideMiddle
                elideWidth: Math.max(0, commandText.width - ThemeMetrics.spacingXs)
            }
        }
        SymbolToolButton {
            id: copyButton

            Accessible.name: qsTr("Copy Command")
            Accessible.onPressAction: copyButton.clicked()
            contentItem: SymbolIcon {
                symbol: row.copied ? "checkmark" : "doc.on.doc"
                size: ThemeType.fontBody
                color: ThemeColours.textSecondary
            }
            onClicked: {
                row.copyRequested(row.command)
                row.copied = true
                reset.restart()
            }

            HoverToolTip {
                control: copyButton
                hovering: copyButton.hovered
                text: qsTr("Copy")
            }
        }
    }
    Timer {
        id: reset

        interval: 2000
        onTriggered: row.copied = false
    }
}
