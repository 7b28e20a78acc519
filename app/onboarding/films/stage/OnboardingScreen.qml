// The mock screen every film plays on, 632 × 268 points: the wallpaper, the desk (the film's
// windows and scenery, below the top panel), the top panel and, at the top centre over it, the
// island, over a soft shadow. Films put their pieces into `desk` and `island`.
// The software renderer clips to rectangles only: the wallpaper and the top panel are drawn with
// the screen's round corners, and the films keep their pieces off the corners.
import QtQuick
import Korvane.Ui

Item {
    id: screen

    property bool dark: false
    // The top panel's clock (OnboardingFilmFrame.clock).
    property string clock: ""
    default property alias desk: deskArea.data
    property alias island: islandArea.data

    width: 632
    height: 268
    Accessible.ignored: true

    SoftShadow {
        x: -margin
        y: -margin + OnboardingFilmTheme.screenShadowY
        shapeWidth: screen.width
        shapeHeight: screen.height
        cornerRadius: OnboardingFilmTheme.screenRadius
        radius: OnboardingFilmTheme.screenShadowRadius
        color: OnboardingFilmTheme.screenShadow
    }
    Item {
        anchors.fill: parent
        clip: true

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
        OnboardingTopPanel {
            width: screen.width
            dark: screen.dark
            clock: screen.clock
        }
        Item {
            id: islandArea

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: childrenRect.width
            height: childrenRect.height
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: OnboardingFilmTheme.screenRadius
        border.width: 1
        border.color: OnboardingFilmTheme.screenEdge
    }
}
