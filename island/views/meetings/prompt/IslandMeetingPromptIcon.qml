// The meeting prompt's icon in a 40-point square: while a countdown runs, a ring of white at 15%
// with the time left as an arc from twelve o'clock, clockwise, in the state's colour (moving
// linearly over a quarter second to each new value) and the clock in it; otherwise the state's
// symbol. Everything comes from the prompt's model.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: icon

    required property IslandMeetingPromptModel prompt

    implicitWidth: IslandMeetingsTheme.iconFrame
    implicitHeight: IslandMeetingsTheme.iconFrame

    Canvas {
        id: ring

        property real fraction: icon.prompt.ringFraction
        readonly property color arc: ThemeColourRoles.islandMeetingColour(icon.prompt.iconColour)

        anchors.fill: parent
        visible: icon.prompt.ring
        onFractionChanged: requestPaint()
        onArcChanged: requestPaint()
        onVisibleChanged: requestPaint()

        Behavior on fraction {
            NumberAnimation { duration: IslandMeetingsTheme.ringAnimation; easing.type: Easing.Linear }
        }

        onPaint: {
            const context = getContext("2d")
            const line = IslandMeetingsTheme.ringWidth
            const radius = (Math.min(width, height) - line) / 2
            context.reset()
            context.lineWidth = line
            context.lineCap = "butt"
            context.strokeStyle = IslandMeetingsTheme.meetingPromptRingTrack
            context.beginPath()
            context.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            context.stroke()
            if (fraction <= 0)
                return
            context.strokeStyle = arc
            context.lineCap = "round"
            context.beginPath()
            context.arc(width / 2, height / 2, radius, -Math.PI / 2,
                        -Math.PI / 2 + 2 * Math.PI * fraction)
            context.stroke()
        }
    }

    Text {
        anchors.centerIn: parent
        visible: icon.prompt.ring
        text: icon.prompt.clock
        textFormat: Text.PlainText
        color: ThemeColours.islandText
        font.family: ThemeType.monospaceFamily
        font.pixelSize: IslandMeetingsTheme.clockFont
        font.weight: Font.DemiBold
    }

    SymbolIcon {
        anchors.centerIn: parent
        visible: !icon.prompt.ring
        symbol: icon.prompt.symbol
        size: IslandMeetingsTheme.symbol
        color: ThemeColourRoles.islandMeetingColour(icon.prompt.iconColour)
    }
}
