// A pill button of the timer's page and alert: an optional symbol (10, bold) and the title (12,
// semibold) on one line, black on the timer's accent when `prominent`, else white on white at
// 16 %; 28 high, padded 12, at 40 % when disabled. It keeps its ideal width.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: capsule

    property string title
    property string symbol
    property bool prominent: false
    readonly property color ink: prominent ? ThemeColours.islandOnAccent : ThemeColours.islandText

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * IslandTimerTheme.capsulePadding
        implicitHeight: IslandTimerTheme.capsuleHeight
        radius: height / 2
        opacity: capsule.enabled ? 1 : 0.4
        color: capsule.prominent ? IslandTimerTheme.accent : ThemeColours.withAlpha(ThemeColours.islandText, 0.16)

        Row {
            id: face

            anchors.centerIn: parent
            spacing: IslandTimerTheme.labelGap

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: capsule.symbol !== ""
                symbol: capsule.symbol
                size: IslandTimerTheme.capsuleSymbolFont
                weight: Font.Bold
                color: capsule.ink
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: IslandTimerTheme.capsuleTitleFont
                font.weight: Font.DemiBold
                color: capsule.ink
                maximumLineCount: 1
            }
        }
    }
}
