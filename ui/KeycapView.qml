// A shortcut as a row of key caps, left to right ("Right Ctrl", "Hold"; "Ctrl", "Alt", "I"), or
// "None" when it has none: the one look of a shortcut wherever the program shows one. Every cap
// of a row has one size, its label whole at a readable size, never shrunk or cut: a place
// without room for the caps makes room for them. `dark` draws the caps for the island and the
// dark windows, `small` for the island's tight rows (19 high, labels at 11), `capHeight` and
// `labelSize` for a sheet of larger caps, `dimmed` while the shortcut's control is off.
// Assistive tools read the row as `spoken`, the shortcut's running text ("Ctrl+Alt+I", "Right
// Ctrl ×2").
// qmllint disable unqualified
import QtQuick

Row {
    id: keycaps

    property var caps: []
    property string spoken
    property bool dark: false
    property bool small: false
    property real capHeight: small ? ThemeMetrics.keycapSmallHeight : ThemeMetrics.keycapHeight
    property int labelSize: small ? ThemeType.keycapSmallFont : ThemeType.keycapFont
    property bool dimmed: false

    readonly property color ink: dark ? ThemeColours.keycapTextOnDark : ThemeColours.keycapText

    spacing: small ? ThemeMetrics.keycapSmallSpacing : ThemeMetrics.keycapSpacing
    opacity: dimmed ? 0.5 : 1
    Accessible.role: Accessible.StaticText
    Accessible.name: keycaps.caps.length === 0 ? qsTr("None") : keycaps.spoken

    Text {
        visible: keycaps.caps.length === 0
        height: keycaps.capHeight
        verticalAlignment: Text.AlignVCenter
        text: qsTr("None")
        textFormat: Text.PlainText
        font.pixelSize: keycaps.small ? ThemeType.keycapSmallFont : ThemeType.fontBody
        color: keycaps.dark ? ThemeColours.islandTextSecondary : ThemeColours.textSecondary
    }
    Repeater {
        model: keycaps.caps

        delegate: Rectangle {
            id: cap

            required property string modelData

            width: Math.max(keycaps.small ? ThemeMetrics.keycapSmallMinWidth
                                          : ThemeMetrics.keycapMinWidth,
                            label.implicitWidth + 2 * (keycaps.small ? ThemeMetrics.keycapSmallPadding
                                                                     : ThemeMetrics.keycapPadding))
            height: keycaps.capHeight
            radius: ThemeMetrics.keycapRadius
            color: keycaps.dark ? ThemeColours.keycapFillOnDark : ThemeColours.keycapFill
            border.color: keycaps.dark ? ThemeColours.keycapEdgeOnDark : ThemeColours.keycapEdge
            border.width: ThemeMetrics.spacingHairline

            Text {
                id: label

                anchors.centerIn: parent
                text: cap.modelData
                textFormat: Text.PlainText
                font.pixelSize: keycaps.labelSize
                font.weight: Font.Medium
                color: keycaps.ink
            }
        }
    }
}
