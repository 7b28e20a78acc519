// The row of the eight label colours: a circle per colour, a ring around the chosen one. The
// selection lives with the owner: a click reports the colour through `chose`, and the owner's
// binding of `selection` moves the ring. Tab reaches each circle, framed, and Space or Return
// chooses it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Row {
    id: root

    property int selection: 0
    property real size: AssistantLabelLook.swatchSize
    // The row stands on the island's black, as in the label picker; false on a light window.
    property bool darkSurface: true

    signal chose(int index)

    spacing: AssistantLabelLook.swatchSpacing
    topPadding: AssistantLabelLook.swatchPadding
    bottomPadding: AssistantLabelLook.swatchPadding

    Repeater {
        model: AssistantLabelPalette.count

        delegate: Item {
            id: swatch

            required property int index

            width: root.size
            height: root.size
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined

            Accessible.role: Accessible.Button
            Accessible.name: AssistantLabelPalette.name(swatch.index)
            Accessible.selected: root.selection === swatch.index
            Accessible.onPressAction: root.chose(swatch.index)
            activeFocusOnTab: true
            Keys.onSpacePressed: root.chose(swatch.index)
            Keys.onReturnPressed: root.chose(swatch.index)
            Keys.onEnterPressed: root.chose(swatch.index)

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: AssistantLabelPalette.color(swatch.index, true)
            }

            // The ring's outer edge lies outside the swatch, a thin gap within it.
            Rectangle {
                anchors.centerIn: parent
                width: root.size + 2 * AssistantLabelLook.swatchRingOutset
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                opacity: root.selection === swatch.index ? 1 : 0
            }

            FocusFrame {
                cornerRadius: width / 2
                darkSurface: root.darkSurface
            }

            MouseArea {
                anchors.fill: parent
                onClicked: root.chose(swatch.index)
            }
        }
    }
}
