// A mock application window in a film: a title bar with its three buttons over the content, which
// fills the rest from the top left, over a soft shadow.
import QtQuick
import Korvane.Ui

Item {
    id: window

    property bool dark: false
    default property alias content: area.data

    SoftShadow {
        x: -margin
        y: -margin + OnboardingFilmTheme.windowShadowY
        shapeWidth: window.width
        shapeHeight: window.height
        cornerRadius: OnboardingFilmTheme.windowRadius
        radius: OnboardingFilmTheme.windowShadowRadius
        color: OnboardingFilmTheme.windowShadow
    }
    Rectangle {
        anchors.fill: parent
        radius: OnboardingFilmTheme.windowRadius
        color: window.dark ? OnboardingFilmTheme.windowFillDark : OnboardingFilmTheme.windowFillLight
        border.width: 0.5
        border.color: window.dark ? OnboardingFilmTheme.windowEdgeDark : OnboardingFilmTheme.windowEdgeLight
    }

    Row {
        x: OnboardingFilmTheme.titleBarSide
        height: 22
        spacing: OnboardingFilmTheme.titleBarSpacing

        Repeater {
            model: [OnboardingFilmTheme.closeDot, OnboardingFilmTheme.minimiseDot, OnboardingFilmTheme.zoomDot]

            Rectangle {
                required property color modelData

                anchors.verticalCenter: parent.verticalCenter
                width: 7
                height: 7
                radius: width / 2
                color: modelData
            }
        }
    }
    Item {
        id: area

        x: OnboardingFilmTheme.windowSide
        y: 22
        width: window.width - 2 * OnboardingFilmTheme.windowSide
        height: window.height - 22 - OnboardingFilmTheme.windowBottom
    }
}
