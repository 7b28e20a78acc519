// A colour's swatch, the face of the buttons that copy it: the colour edged inside at 14 % white,
// its code at the bottom leading corner in the colour's readable ink on one line (shrinking to
// 70 % before it is cut), and, for a colour outside sRGB, the "P3" badge at the top leading
// corner, whose tip says which formats keep it. `labelSize` sets the code's size and the insets:
// three quarters of it across, six tenths of it from the bottom and round the badge (a code of
// 15 stands 11.25 in and 9 up).
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: swatch

    property string code
    property color ink: ThemeColours.islandText
    property bool outsideSRGB: false
    property string badge
    property real labelSize: IslandColorsTheme.swatchFont

    border.width: IslandColorsTheme.swatchEdge
    border.color: IslandColorsTheme.swatchOutline

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: swatch.labelSize * 0.75
        anchors.rightMargin: swatch.labelSize * 0.75
        anchors.bottomMargin: swatch.labelSize * 0.6
        text: swatch.code
        textFormat: Text.PlainText
        font.family: ThemeType.monospaceFamily
        font.pixelSize: swatch.labelSize
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: swatch.labelSize * 0.7
        elide: Text.ElideRight
        maximumLineCount: 1
        color: swatch.ink
    }
    Rectangle {
        id: gamutBadge

        x: swatch.labelSize * 0.6
        y: swatch.labelSize * 0.6
        visible: swatch.outsideSRGB
        width: badgeText.implicitWidth + 2 * ThemeMetrics.spacingXs + ThemeMetrics.spacingHairline
        height: IslandColorsTheme.badgeHeight
        radius: height / 2
        color: "transparent"
        border.width: IslandColorsTheme.swatchEdge
        border.color: ThemeColours.withAlpha(swatch.ink, 0.6)

        HoverHandler {
            id: badgeHover
        }
        Text {
            id: badgeText

            anchors.centerIn: parent
            text: swatch.badge
            textFormat: Text.PlainText
            font.pixelSize: IslandColorsTheme.badgeFont
            font.weight: Font.Black
            color: swatch.ink
        }

        HoverToolTip {
            control: gamutBadge
            hovering: badgeHover.hovered
            text: qsTr("Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.")
        }
    }
}
