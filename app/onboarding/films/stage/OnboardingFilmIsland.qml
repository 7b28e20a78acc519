// The mock island at the top of a film's screen: black, hanging from the top edge, its top
// corners flaring out into the edge (ears of 5 points, at most a quarter of its width and half
// its height), its bottom corners rounded (20 points once taller than 40, else at most 9), its
// content clipped to its body. Its size moves with the films' island spring.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: island

    property real islandWidth: 96
    property real islandHeight: 20
    property bool still: false
    default property alias content: inside.data

    readonly property real ear: Math.min(OnboardingFilmTheme.islandEar, island.width / 4, island.height / 2)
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

    IslandShape {
        ear: island.ear
        bodyWidth: Math.max(0, island.width - 2 * island.ear)
        bodyHeight: island.height
        bottomRadius: island.bottomRadius
    }
    Item {
        id: inside

        x: island.ear
        width: island.width - 2 * island.ear
        height: island.height
        clip: true
    }
}
