// The chat's icon: a speech bubble in black on a rounded square of the assistant's accent.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitWidth: 22
    implicitHeight: 22
    radius: ThemeMetrics.radiusSmall
    color: ThemeColours.assistantAccent
    Accessible.ignored: true

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "text.bubble.fill"
        size: ThemeType.fontSubheadline
        weight: Font.DemiBold
        color: ThemeColours.islandFill
    }
}
