// The grey capsule of toasts and inline notices: its row of content with room at either end, a
// fixed height, a faint white border, a soft shadow below (blurred in C++), and its outline
// reported to the island's floating layer, so that the layer knows the shape beside the island.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: capsule

    default property alias content: row.data
    property alias spacing: row.spacing

    implicitWidth: row.implicitWidth + 2 * IslandChromeLook.capsulePadding
    implicitHeight: IslandChromeLook.capsuleHeight

    SoftShadow {
        x: -margin
        y: -margin + IslandChromeLook.capsuleShadowY
        shapeWidth: capsule.width
        shapeHeight: capsule.height
        cornerRadius: -1
        radius: IslandChromeLook.capsuleShadowRadius
        color: IslandChromeLook.capsuleShadow
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: IslandChromeLook.capsuleFill
        border.color: IslandChromeLook.capsuleBorder
        border.width: 1
    }

    Row {
        id: row

        x: IslandChromeLook.capsulePadding
        anchors.verticalCenter: parent.verticalCenter
    }

    IslandFloatingOutline {
        anchors.fill: parent
        capsule: true
    }
}
