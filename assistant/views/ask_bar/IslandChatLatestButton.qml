// The round button that jumps back to the latest message of the chat: a grey circle with a faint
// edge, lifted off the conversation by its shadow.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    kind: IslandButtonStyle.Rounded
    cornerRadius: ThemeMetrics.islandCardRadius
    Accessible.name: qsTr("Jump to the Latest Message")

    contentItem: Rectangle {
        id: face

        implicitWidth: AssistantAskBarTheme.latestButton
        implicitHeight: AssistantAskBarTheme.latestButton
        radius: width / 2
        color: AssistantAskBarTheme.latestFill
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

        // Under the circle, a little below it.
        SoftShadow {
            objectName: "latestShadow"
            z: -1
            x: -margin
            y: -margin + AssistantAskBarTheme.latestShadowY
            shapeWidth: face.width
            shapeHeight: face.height
            hollow: true
            radius: AssistantAskBarTheme.latestShadowRadius
            color: AssistantAskBarTheme.latestShadow
        }

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "arrow.down"
            size: ThemeType.fontCallout
            weight: Font.Bold
            color: ThemeColours.islandText
        }
    }

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Jump to the Latest Message")
    }
}
