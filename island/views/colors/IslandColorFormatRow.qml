// One colour code in a list of formats: the format's name in a column `labelWidth` wide, the code
// (cut at its tail, or first shrinking to `valueShrink` of its size), and the mark that shows the
// copy: a green check once it is copied, else the copy symbol, clear at rest and brightening to
// 60 % white as the pointer comes onto the row. A click copies the code; the tip says so.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: row

    property string title
    property string value
    property bool copied: false
    property real labelWidth: 0
    property real rowHeight: IslandColorsTheme.rowHeight
    property real valueShrink: 1

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandColorsTheme.rowRadius
    Accessible.name: title
    Accessible.description: value
    Accessible.checked: copied
    HoverToolTip {
        control: row
        hovering: row.hovered
        text: qsTr("Copy %1").arg(row.value)
        delay: 0
    }

    contentItem: Item {
        implicitHeight: row.rowHeight

        Text {
            id: formatName

            anchors.left: parent.left
            anchors.leftMargin: ThemeMetrics.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: row.labelWidth
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: IslandColorsTheme.rowTitleFont
            font.weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            maximumLineCount: 1
        }
        Text {
            anchors.left: formatName.right
            anchors.leftMargin: ThemeMetrics.spacingS
            anchors.right: mark.left
            anchors.rightMargin: ThemeMetrics.spacingS
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            textFormat: Text.PlainText
            font.family: ThemeType.monospaceFamily
            font.pixelSize: IslandColorsTheme.rowValueFont
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.92)
            fontSizeMode: row.valueShrink < 1 ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Math.ceil(IslandColorsTheme.rowValueFont * row.valueShrink)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        IslandSymbol {
            id: mark

            anchors.right: parent.right
            anchors.rightMargin: ThemeMetrics.spacingM
            anchors.verticalCenter: parent.verticalCenter
            width: IslandColorsTheme.rowMark
            symbol: row.copied ? "checkmark" : "doc.on.doc"
            size: ThemeType.fontCaption
            weight: Font.Bold
            color: row.copied ? IslandColorsTheme.green : copyInk.color

            IslandHoverColor {
                id: copyInk

                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0)
                hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
            }
        }
    }
}
