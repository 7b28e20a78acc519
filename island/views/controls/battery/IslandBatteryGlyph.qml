// The drawn battery of the computer: its body with a thin outline and a fill bar as long as the
// charge, an optional badge over the body, and the nub at its end. Every measure follows from the
// body's width (IslandBatteryGlyphMeasures); the fill bar keeps a sliver even when empty.
// Decorative: hidden from assistive tools, which read the charge from the view around it.
import QtQuick
import Korvane.Island

Row {
    id: glyph

    // The charge in per cent, the BatteryTint of the fill bar and the badge's symbol ("" none).
    property real percent: 0
    property int tint: 0
    property string badge: ""
    property real bodyWidth: 23

    spacing: measures.stroke
    Accessible.ignored: true

    IslandBatteryGlyphMeasures {
        id: measures

        bodyWidth: glyph.bodyWidth
        percent: glyph.percent
        tint: glyph.tint
    }

    Item {
        id: body

        anchors.verticalCenter: parent.verticalCenter
        width: measures.bodyWidth
        height: measures.bodyHeight

        Rectangle {
            anchors.fill: parent
            radius: measures.outlineRadius
            color: "transparent"
            border.width: measures.stroke
            border.color: IslandBatteryLook.outline
        }
        Rectangle {
            x: measures.inset
            anchors.verticalCenter: parent.verticalCenter
            width: measures.fillWidth
            height: measures.fillHeight
            radius: measures.fillRadius
            color: measures.fillColor
        }
        IslandBatteryBadge {
            anchors.centerIn: parent
            visible: glyph.badge !== ""
            symbol: glyph.badge
            size: measures.badgeSize
        }
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: measures.nubWidth
        height: measures.nubHeight
        radius: measures.stroke
        color: IslandBatteryLook.outline
    }
}
