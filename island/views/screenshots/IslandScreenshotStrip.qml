// The screenshot countdown strip: one row `height` tall with 10 points at each side, the accent
// camera symbol (the smaller of height - 15 and 13 points) and, in a 28-point frame at the
// trailing end, the seconds left in accent bold digits, each new number sliding in. From an
// IslandScreenshotCardViewModel, which draws it again four times a second.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandScreenshotCardViewModel.
    required property var card

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Screenshot")

    SymbolIcon {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        symbol: "camera.viewfinder"
        size: Math.max(1, strip.card.stripSymbolSize(strip.height))
        weight: Font.DemiBold
        color: IslandScreenshotsTheme.accent
        Accessible.ignored: true
    }

    Text {
        id: seconds

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: ThemeMetrics.islandToolButtonSize
        horizontalAlignment: Text.AlignRight
        text: strip.card.stripText
        textFormat: Text.PlainText
        font.pixelSize: IslandScreenshotsTheme.secondsFont
        font.weight: Font.Bold
        color: IslandScreenshotsTheme.accent
        Accessible.ignored: true

        Behavior on text {
            enabled: !IslandAccessibility.reduceMotion

            SequentialAnimation {
                PropertyAction {
                    target: seconds
                    property: "anchors.verticalCenterOffset"
                    value: -4
                }
                PropertyAction {}
                NumberAnimation {
                    target: seconds
                    property: "anchors.verticalCenterOffset"
                    to: 0
                    duration: 150
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
