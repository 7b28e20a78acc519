// A mock application window in a film: a plain title bar with its close button at the right over
// the content, which fills the rest from the top left, over a soft shadow.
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

    // The title bar as this desktop's window managers draw it: a plain band over the content,
    // parted from it by a hairline, with the close button at its right end.
    Rectangle {
        x: 0
        y: OnboardingFilmTheme.titleBarHeight - height
        width: window.width
        height: 0.5
        color: window.dark ? OnboardingFilmTheme.titleBarLineDark : OnboardingFilmTheme.titleBarLineLight
    }
    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: OnboardingFilmTheme.titleBarSide
        y: (OnboardingFilmTheme.titleBarHeight - height) / 2
        width: OnboardingFilmTheme.closeButton
        height: OnboardingFilmTheme.closeButton
        radius: width / 2
        color: window.dark ? OnboardingFilmTheme.closeFillDark : OnboardingFilmTheme.closeFillLight

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "xmark"
            size: OnboardingFilmTheme.closeSymbol
            weight: Font.Bold
            color: window.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
        }
    }
    Item {
        id: area

        x: OnboardingFilmTheme.windowSide
        y: OnboardingFilmTheme.titleBarHeight + OnboardingFilmTheme.windowTop
        width: window.width - 2 * OnboardingFilmTheme.windowSide
        height: window.height - y - OnboardingFilmTheme.windowBottom
    }
}
