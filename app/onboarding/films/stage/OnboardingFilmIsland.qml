// The mock island at the top of a film's screen: black, hanging from the top edge with square
// top corners, its bottom corners rounded (20 points once taller than 40, else at most 9), its
// content clipped to it. Its size moves with the films' island spring.
import QtQuick
import Korvane.Ui

Item {
    id: island

    property real islandWidth: 96
    property real islandHeight: 20
    property bool still: false
    default property alias content: inside.data

    readonly property real bottomRadius: island.height > 40 ? OnboardingFilmTheme.islandLargeRadius
                                                           : Math.min(island.height / 2, OnboardingFilmTheme.islandSmallRadius)

    width: islandWidth
    height: islandHeight

    Behavior on width {
        enabled: !island.still
        NumberAnimation {
            duration: ThemeMotion.filmIslandSpring.duration
            easing: ThemeMotion.filmIslandSpring.easing
        }
    }
    Behavior on height {
        enabled: !island.still
        NumberAnimation {
            duration: ThemeMotion.filmIslandSpring.duration
            easing: ThemeMotion.filmIslandSpring.easing
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: island.bottomRadius
        color: OnboardingFilmTheme.islandFill
    }
    // Squares the top corners: the island hangs from the screen's edge.
    Rectangle {
        width: parent.width
        height: Math.min(parent.height / 2, island.bottomRadius)
        color: OnboardingFilmTheme.islandFill
    }
    Item {
        id: inside

        anchors.fill: parent
        clip: true
    }
}
