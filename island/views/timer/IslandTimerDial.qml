// The timer's dial: the hours, minutes and seconds wheels side by side, a colon between them
// level with the numbers.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: dial

    // An IslandTimerPageModel.
    required property var page

    Repeater {
        model: dial.page.wheels

        Row {
            required property var modelData
            required property int index

            Text {
                visible: index > 0
                width: IslandTimerTheme.separatorWidth
                height: IslandTimerTheme.wheelValueHeight + IslandTimerTheme.wheelChevronHeight
                topPadding: IslandTimerTheme.wheelChevronHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: ":"
                textFormat: Text.PlainText
                font.pixelSize: IslandTimerTheme.separatorFont
                font.weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                Accessible.ignored: true
            }
            IslandTimerWheel {
                page: dial.page
                wheelData: modelData
            }
        }
    }
}
