// A titled meter of a Home widget: the title and, right of it, the figure ("—" without a
// reading), over a thin capsule bar filled to its share. One element for assistive tools, named
// and valued by the widget.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: meter

    property string title
    property string value
    // 0...1, already capped.
    property real fill: 0
    property color color: ThemeColours.islandText
    property string accessibleValue
    // The width that shows the title whole beside a figure of two digits (the digits are all as
    // wide), so that a column of meters can leave the rest of a row to what stands beside it; a
    // figure of three ("100%") shrinks the title a little. The narrowest shows the title whole at
    // the smallest size it is set at.
    readonly property real naturalWidth: Math.ceil(titleAtFullSize.advanceWidth) + ThemeMetrics.spacingXxs
                                         + Math.ceil(widestFigure.advanceWidth)
    readonly property real narrowestWidth: Math.ceil(titleAtFullSize.advanceWidth * IslandHomeTheme.monitorTextShrink)
                                           + ThemeMetrics.spacingXxs + Math.ceil(widestFigure.advanceWidth)

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Indicator
    Accessible.name: title
    Accessible.description: accessibleValue

    TextMetrics {
        id: titleAtFullSize

        text: meter.title
        font.pixelSize: IslandHomeTheme.widgetCaption
        font.weight: Font.Medium
    }
    // Two digits in the figure's own form: the language's percent ("00 %" in German and French).
    TextMetrics {
        id: widestFigure

        text: /\d/.test(meter.value) ? meter.value.replace(/\d+/g, "00") : "00%"
        font: figure.font
    }

    Column {
        id: column

        width: parent.width
        spacing: IslandHomeTheme.meterGap

        Item {
            width: parent.width
            height: figure.implicitHeight

            Text {
                anchors.left: parent.left
                anchors.right: figure.left
                anchors.rightMargin: ThemeMetrics.spacingXxs
                anchors.baseline: figure.baseline
                text: meter.title
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.widgetCaption
                font.weight: Font.Medium
                color: IslandHomeTheme.widgetCaptionColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandHomeTheme.widgetCaption * IslandHomeTheme.monitorTextShrink
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Text {
                id: figure

                anchors.right: parent.right
                text: meter.value
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.meterValue
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
        Item {
            width: parent.width
            height: IslandHomeTheme.meterBar

            IslandRoundedRect {
                anchors.fill: parent
                radius: height / 2
                color: IslandHomeTheme.meterTrack
            }
            IslandRoundedRect {
                width: parent.width * meter.fill
                height: parent.height
                radius: height / 2
                color: meter.color
                visible: meter.fill > 0
            }
        }
    }
}
