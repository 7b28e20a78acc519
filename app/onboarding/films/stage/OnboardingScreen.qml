// The mock screen every film plays on, 632 × 268 points: the wallpaper, the desk (the film's
// windows and scenery, below the menu bar), the menu bar and, at the top centre over it, the
// island. Films put their pieces into `desk` and `island`.
import QtQuick
import Korvane.Ui

Item {
    id: screen

    property bool dark: false
    default property alias desk: deskArea.data
    property alias island: islandArea.data

    width: 632
    height: 268
    clip: true
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        source: screen.dark ? "image://onboardingwallpaper/dark" : "image://onboardingwallpaper/light"
    }
    Item {
        id: deskArea

        x: 0
        y: OnboardingFilmTheme.menuBarHeight
        width: screen.width
        height: screen.height - OnboardingFilmTheme.menuBarHeight
    }
    OnboardingMenuBar {
        width: screen.width
        dark: screen.dark
    }
    Item {
        id: islandArea

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: childrenRect.width
        height: childrenRect.height
    }
    // The screen's rounded edge: a frame in the window's colour hides the corners, then a faint
    // line outlines the screen.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -OnboardingFilmTheme.screenRadius
        color: "transparent"
        radius: OnboardingFilmTheme.screenFrameRadius
        border.width: OnboardingFilmTheme.screenRadius
        border.color: ThemeColours.windowBackground
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: OnboardingFilmTheme.screenRadius
        border.width: 1
        border.color: OnboardingFilmTheme.screenEdge
    }
}
