// A titled meter of a Home widget: the title and, right of it, the figure ("—" without a
// reading), over a thin capsule bar filled to its share. One element for assistive tools, named
// and valued by the widget.
import QtQuick
import Korvane.Ui

Item {
    id: meter

    property string title
    property string value
    // 0...1, already capped.
    property real fill: 0
    property color color: Theme.islandText
    property string accessibleValue

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Indicator
    Accessible.name: title
    Accessible.description: accessibleValue

    Column {
        id: column

        width: parent.width
        spacing: Theme.islandMeterGap

        Item {
            width: parent.width
            height: figure.implicitHeight

            Text {
                anchors.left: parent.left
                anchors.right: figure.left
                anchors.rightMargin: Theme.spacingXxs
                anchors.baseline: figure.baseline
                text: meter.title
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandHomeWidgetCaption
                font.weight: Font.Medium
                color: Theme.islandHomeWidgetCaptionColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.islandHomeWidgetCaption * 0.8
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Text {
                id: figure

                anchors.right: parent.right
                text: meter.value
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandMeterValue
                font.weight: Font.DemiBold
                color: Theme.islandText
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
        Item {
            width: parent.width
            height: Theme.islandMeterBar

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.islandMeterTrack
            }
            Rectangle {
                width: parent.width * meter.fill
                height: parent.height
                radius: height / 2
                color: meter.color
                visible: meter.fill > 0
            }
        }
    }
}
