// The compact strip while downloads run: the ring at the leading end and, at the trailing end,
// the combined percentage or the bytes done so far in the accent, in a 28-point column where a
// long amount shrinks before it is cut. Assistive tools read it as one element, "Downloads",
// valued with the amount.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandDownloadActivityModel activity

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Downloads")
    Accessible.description: activity.amountText

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.rightMargin: ThemeMetrics.spacingL

        IslandDownloadRing {
            activity: strip.activity
            diameter: strip.activity.stripRingDiameter(strip.height)
            lineWidth: 2
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            Layout.preferredWidth: 28
            text: strip.activity.amountText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Bold
            color: IslandDownloadsTheme.accent
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.floor(11 * 0.55)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
