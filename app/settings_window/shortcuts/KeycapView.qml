// A shortcut as a row of key caps, left to right; "None" when it has none. Assistive tools read it
// as `spoken`, the shortcut's running text ("Ctrl+Alt+I", "Right Ctrl ×2").
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Row {
    id: keycaps

    property var caps: []
    property string spoken

    spacing: SettingsWindowTheme.keycapSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: keycaps.caps.length === 0 ? qsTr("None") : keycaps.spoken

    Text {
        visible: keycaps.caps.length === 0
        text: qsTr("None")
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textSecondary
    }
    Repeater {
        model: keycaps.caps

        delegate: Rectangle {
            id: cap

            required property string modelData

            width: Math.max(SettingsWindowTheme.keycapMinWidth,
                            label.implicitWidth + 2 * SettingsWindowTheme.keycapPadding)
            height: SettingsWindowTheme.keycapHeight
            radius: SettingsWindowTheme.keycapRadius
            color: SettingsWindowTheme.keycapFill
            border.color: SettingsWindowTheme.keycapEdge
            border.width: 1

            Text {
                id: label

                anchors.centerIn: parent
                text: cap.modelData
                textFormat: Text.PlainText
                font.pixelSize: SettingsWindowTheme.keycapFont
                font.weight: Font.Medium
                color: ThemeColours.textPrimary
            }
        }
    }
}
