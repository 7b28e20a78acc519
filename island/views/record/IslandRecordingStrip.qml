// The recording strip: one row `height` tall with 10 points at each side. Counting down: the red
// record symbol and the seconds left; recording: a red dot that dims on odd seconds (lit under
// reduce motion), or the orange pause symbol while paused, and the clock. From an
// IslandRecordingCardViewModel, which draws it again on the countdown's and the clock's schedules.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandRecordingCardViewModel.
    required property var card
    readonly property color tint: card.stripPaused ? ThemeColours.islandOrange : ThemeColours.islandRecordingRed

    implicitHeight: card.stripHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Screen Recording")

    Item {
        id: indicator

        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(9, symbol.implicitWidth)
        height: Math.max(9, symbol.implicitHeight)
        Accessible.ignored: true

        SymbolIcon {
            id: symbol

            anchors.centerIn: parent
            visible: strip.card.stripSymbol !== ""
            symbol: strip.card.stripSymbol
            size: Math.max(1, strip.card.stripSymbolSize)
            weight: strip.card.stripPaused ? Font.Bold : Font.DemiBold
            color: strip.tint
        }
        Rectangle {
            anchors.centerIn: parent
            visible: strip.card.stripSymbol === ""
            width: 9
            height: 9
            radius: ThemeMetrics.islandRecordingDotRadius
            color: ThemeColours.islandRecordingRed
            opacity: strip.card.dotLit ? 1 : 0.35

            Behavior on opacity {
                NumberAnimation {
                    duration: 400
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        horizontalAlignment: Text.AlignRight
        text: strip.card.stripText
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontSubheadline
        font.weight: Font.Bold
        color: strip.tint
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(11 * 0.7)
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
