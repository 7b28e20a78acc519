// The island film: the pointer crosses the desk up to the closed island, which opens on its home
// view (music, weather and up-next cards over its tools) and tours pages and tools one beat each,
// lighting each and naming it under the island; then it folds and the pointer moves away.
import QtQuick
import Korvane.App
import Korvane.Ui

OnboardingScreen {
    id: film

    property var frame
    property bool still: false
    readonly property color indigo: ThemeColourRoles.onboardingTint(OnboardingColourRole.Indigo)

    clock: film.frame.clock

    component HomeCard: Rectangle {
        property bool lit

        height: 58
        radius: OnboardingFilmTheme.homeCardRadius
        color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, lit ? 0.16 : 0.06)
        border.width: lit ? 1.5 : 1
        border.color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, lit ? 0.5 : 0.06)
    }

    // The pointer, white-edged, on the desk.
    Item {
        x: film.frame.pointerX
        y: film.frame.pointerY
        opacity: film.frame.pointerShown ? 1 : 0

        Behavior on x {
            enabled: !film.still
            NumberAnimation {
                duration: ThemeMotion.filmBeatSpring.duration
                easing: ThemeMotion.filmBeatSpring.easing
            }
        }
        Behavior on y {
            enabled: !film.still
            NumberAnimation {
                duration: ThemeMotion.filmBeatSpring.duration
                easing: ThemeMotion.filmBeatSpring.easing
            }
        }
        Behavior on opacity {
            enabled: !film.still
            NumberAnimation { duration: ThemeMotion.filmBeatSpring.duration }
        }

        SymbolIcon {
            anchors.centerIn: pointer
            symbol: "cursorarrow"
            size: OnboardingFilmTheme.pointerOutlineFont
            color: OnboardingFilmTheme.islandInk
        }
        SymbolIcon {
            id: pointer

            symbol: "cursorarrow"
            size: OnboardingFilmTheme.pointerFont
            color: OnboardingFilmTheme.islandFill
        }
    }

    island: Column {
        spacing: OnboardingFilmTheme.captionGap

        OnboardingFilmIsland {
            anchors.horizontalCenter: parent.horizontalCenter
            islandWidth: film.frame.islandWidth
            islandHeight: film.frame.islandHeight
            still: film.still

            Column {
                x: OnboardingFilmTheme.islandContentSide
                y: OnboardingFilmTheme.islandContentTop
                width: parent.width - 2 * OnboardingFilmTheme.islandContentSide
                visible: film.frame.open
                spacing: OnboardingFilmTheme.homeSpacing

                OnboardingIslandBand {
                    width: parent.width
                    leftIcons: film.frame.bandLeft
                    rightIcons: film.frame.bandRight
                }
                Row {
                    id: cards

                    readonly property int count: film.frame.weather ? 3 : 2
                    readonly property real cardWidth: (width - (count - 1) * spacing) / count

                    width: parent.width
                    spacing: OnboardingFilmTheme.homeCardSpacing

                    HomeCard {
                        width: cards.cardWidth
                        lit: film.frame.musicLit

                        Row {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: OnboardingFilmTheme.homeCardSpacing

                            Rectangle {
                                width: 34
                                height: 34
                                radius: OnboardingFilmTheme.coverRadius
                                gradient: Gradient {
                                    GradientStop { position: 0; color: OnboardingFilmTheme.coverTop }
                                    GradientStop { position: 1; color: OnboardingFilmTheme.coverBottom }
                                }
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: OnboardingFilmTheme.lineGap

                                OnboardingSkeletonLine { width: 70; height: 5; fade: 0.6 }
                                OnboardingSkeletonLine { width: 46; height: 5; fade: 0.3 }
                                Row {
                                    spacing: OnboardingFilmTheme.homeSpacing

                                    Repeater {
                                        model: ["backward.fill", "pause.fill", "forward.fill"]

                                        SymbolIcon {
                                            required property string modelData

                                            symbol: modelData
                                            size: 8
                                            color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.8)
                                        }
                                    }
                                }
                            }
                        }
                    }
                    HomeCard {
                        width: cards.cardWidth
                        visible: film.frame.weather
                        lit: film.frame.weatherLit

                        Row {
                            anchors.centerIn: parent
                            spacing: OnboardingFilmTheme.weatherSpacing

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "cloud.sun.fill"
                                size: 20
                                color: OnboardingFilmTheme.islandInk
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "22°"
                                font.pixelSize: OnboardingFilmTheme.weatherFont
                                font.weight: Font.DemiBold
                                color: OnboardingFilmTheme.islandInk
                            }
                        }
                    }
                    HomeCard {
                        width: cards.cardWidth
                        lit: false

                        Column {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: OnboardingFilmTheme.lineGap

                            Text {
                                text: "10:00"
                                font.pixelSize: OnboardingFilmTheme.upNextFont
                                font.bold: true
                                color: film.indigo
                            }
                            OnboardingSkeletonLine { width: 74; height: 5; fade: 0.55 }
                            OnboardingSkeletonLine { width: 50; height: 5; fade: 0.3 }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 30

                    Repeater {
                        model: film.frame.tools

                        Item {
                            id: tool

                            required property var modelData

                            width: 24 + (modelData.startsGroup ? OnboardingFilmTheme.toolGroupSpacing : OnboardingFilmTheme.toolSpacing)
                            height: 30

                            Rectangle {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 24
                                height: 24
                                radius: width / 2
                                scale: tool.modelData.lit ? 1.12 : 1
                                color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, tool.modelData.lit ? 0.95 : 0.1)

                                SymbolIcon {
                                    anchors.centerIn: parent
                                    symbol: tool.modelData.symbol
                                    size: OnboardingFilmTheme.toolSymbolFont
                                    weight: Font.DemiBold
                                    color: tool.modelData.lit
                                           ? OnboardingFilmTheme.islandFill
                                           : ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.85)
                                }
                            }
                        }
                    }
                }
            }
        }
        OnboardingIslandCaption {
            anchors.horizontalCenter: parent.horizontalCenter
            frame: film.frame
            still: film.still
        }
    }
}
