// The camera mirror's button among the island's tools, from an IslandCameraMirrorButtonModel:
// the camera on a clear capsule, black on the camera mirror's green while the mirror shows. A
// click shows or hides the mirror.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandCameraMirrorButtonModel.
    required property var cameraMirror

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.cameraMirror.help
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Camera Mirror")
    Accessible.description: cameraMirror.accessibilityValue
    Accessible.checkable: true
    Accessible.checked: cameraMirror.showing

    onClicked: cameraMirror.clicked()

    contentItem: Rectangle {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.cameraMirror.showing ? IslandCameraMirrorTheme.green : "transparent"

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.cameraMirror.symbol
            size: ThemeType.fontBody
            weight: Font.Medium
            color: button.cameraMirror.showing ? ThemeColours.islandFill
                                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
        }
    }
}
