// The words the user speaks in a film, in a bubble: a waveform in the tint, then the words in
// italics as given, wrapping onto as many lines as they need.
import QtQuick
import Korvane.Ui

Rectangle {
    id: bubble

    property string words
    property color tint
    property bool dark: false
    property real maxWidth: 214

    implicitWidth: Math.min(maxWidth, row.implicitWidth + 2 * OnboardingFilmTheme.bubbleSide)
    implicitHeight: spoken.implicitHeight + 2 * OnboardingFilmTheme.bubbleVertical
    radius: OnboardingFilmTheme.bubbleRadius
    color: bubble.dark ? OnboardingFilmTheme.bubbleDark : OnboardingFilmTheme.bubbleLight
    Accessible.ignored: true

    // Below the bubble's own fill.
    SoftShadow {
        z: -1
        x: -margin
        y: -margin + OnboardingFilmTheme.bubbleShadowY
        shapeWidth: bubble.width
        shapeHeight: bubble.height
        cornerRadius: OnboardingFilmTheme.bubbleRadius
        radius: OnboardingFilmTheme.bubbleShadowRadius
        color: OnboardingFilmTheme.bubbleShadow
    }
    Row {
        id: row

        x: OnboardingFilmTheme.bubbleSide
        y: OnboardingFilmTheme.bubbleVertical
        spacing: OnboardingFilmTheme.bubbleSpacing

        SymbolIcon {
            symbol: "waveform"
            size: OnboardingFilmTheme.bubbleFont
            color: bubble.tint
        }
        Text {
            id: spoken

            width: Math.min(implicitWidth, bubble.maxWidth - 2 * OnboardingFilmTheme.bubbleSide
                            - OnboardingFilmTheme.bubbleFont - OnboardingFilmTheme.bubbleSpacing)
            text: bubble.words
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.italic: true
            font.weight: Font.Medium
            font.pixelSize: OnboardingFilmTheme.bubbleFont
            color: bubble.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
        }
    }
}
