// A volume or brightness level: the output's symbol, a bar of 16 segments and the level from 0 to
// 100, fainter while muted. Assistive tools hear "Volume" or "Brightness" and the percentage.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: level

    required property IslandNoticeViewModel notice

    Accessible.ignored: true

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: IslandNoticeViewLook.levelSpacing

        Item {
            width: IslandNoticeViewLook.levelSymbolWidth
            height: levelSymbol.height
            anchors.verticalCenter: parent.verticalCenter

            SymbolIcon {
                id: levelSymbol

                anchors.centerIn: parent
                symbol: level.notice.symbol
                size: IslandNoticeViewLook.rowFontSize
                weight: Font.DemiBold
                color: ThemeColours.islandText
            }
        }
        IslandSegmentedBar {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - IslandNoticeViewLook.levelSymbolWidth
                   - IslandNoticeViewLook.levelNumberWidth - 2 * IslandNoticeViewLook.levelSpacing
            count: level.notice.segmentCount
            lit: level.notice.litSegments
            value: level.notice.level
            dimmed: level.notice.dimmed
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandNoticeViewLook.levelNumberWidth
            horizontalAlignment: Text.AlignRight
            text: level.notice.levelNumber
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText,
                                   level.notice.dimmed ? IslandNoticeViewLook.levelNumberMutedOpacity
                                                       : IslandNoticeViewLook.levelNumberOpacity)
            font.pixelSize: IslandNoticeViewLook.levelNumberFontSize
            font.weight: Font.Bold
        }
    }
}
