// The island's one-line text for song titles, artists and other short labels in narrow places.
// A text that fits stands still at the leading edge, cut off where it sticks out; a wider one
// scrolls left in an endless loop of two copies (IslandMarquee says how), starting afresh with
// every new text and each time it shows again (hidden, it stands still and draws nothing), its
// ends fading into `fadeColor` (the surface behind it; transparent: no fade). With reduced motion
// it stands still. The pair moves a whole pixel at a time (IslandMarquee.shownOffset), so the
// window draws only when the text has moved. It takes the width it is given and the height of one line of its font, lets
// clicks through, and reads as its text to assistive tools.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: marquee

    property string text
    property real size: ThemeType.fontBody
    property int weight: Font.Normal
    property color color: ThemeColours.islandText
    property color fadeColor: "transparent"
    // The pair's shift as the pass animates it, in points.
    property real offset: 0

    readonly property real textWidth: Math.ceil(measure.advanceWidth)
    readonly property bool scrolling: IslandMarquee.scrolls(textWidth, width,
                                                            IslandAccessibility.reduceMotion)

    implicitHeight: Math.ceil(metrics.height)
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    onTextChanged: restartPass()
    onScrollingChanged: restartPass()
    onVisibleChanged: restartPass()

    function restartPass() {
        passes.stop()
        offset = 0
        if (scrolling && visible)
            passes.start()
    }

    FontMetrics {
        id: metrics

        font: first.font
    }
    TextMetrics {
        id: measure

        font: first.font
        text: marquee.text
    }

    Row {
        id: copies

        x: IslandMarquee.shownOffset(marquee.offset, Screen.devicePixelRatio)
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandMarquee.gap

        Text {
            id: first

            text: marquee.text
            textFormat: Text.PlainText
            color: marquee.color
            font.pixelSize: marquee.size
            font.weight: marquee.weight
            Accessible.ignored: true
        }
        Text {
            visible: marquee.scrolling
            text: marquee.text
            textFormat: Text.PlainText
            color: marquee.color
            font: first.font
            Accessible.ignored: true
        }
    }

    SequentialAnimation {
        id: passes

        loops: Animation.Infinite

        PauseAnimation {
            duration: IslandMarquee.restMilliseconds
        }
        NumberAnimation {
            target: marquee
            property: "offset"
            from: 0
            to: -(marquee.textWidth + IslandMarquee.gap)
            duration: IslandMarquee.passMilliseconds(marquee.textWidth)
        }
    }

    Rectangle {
        width: marquee.width * IslandMarquee.fade
        height: marquee.height
        visible: marquee.scrolling
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: marquee.fadeColor }
            GradientStop { position: 1; color: ThemeColours.withAlpha(marquee.fadeColor, 0) }
        }
    }
    Rectangle {
        x: marquee.width - width
        width: marquee.width * IslandMarquee.fade
        height: marquee.height
        visible: marquee.scrolling
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ThemeColours.withAlpha(marquee.fadeColor, 0) }
            GradientStop { position: 1; color: marquee.fadeColor }
        }
    }
}
