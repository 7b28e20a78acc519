// The assist film: a video call with two people; the user taps the assistant's key, the island
// listens, a dark Assist panel slides in beside the call and then offers a suggested answer.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

OnboardingScreen {
    id: film

    property var frame
    property bool still: false
    readonly property color cyan: ThemeColourRoles.onboardingTint(OnboardingColourRole.Cyan)

    clock: film.frame.clock

    component Participant: Rectangle {
        property bool speaking
        property color topColour
        property color bottomColour

        width: (300 - 28 - 8) / 2
        height: 94
        radius: OnboardingFilmTheme.tileRadius
        gradient: Gradient {
            GradientStop { position: 0; color: topColour }
            GradientStop { position: 1; color: bottomColour }
        }
        border.width: speaking ? 2 : 0
        border.color: OnboardingFilmTheme.speakingRing

        SymbolIcon {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 8
            symbol: "person.fill"
            size: 30
            color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.85)
        }
    }

    Column {
        x: 34
        y: 10
        spacing: OnboardingFilmTheme.callSpacing

        OnboardingFilmWindow {
            width: 300
            height: 150
            dark: film.dark

            Row {
                y: 2
                spacing: OnboardingFilmTheme.cardSpacing

                Participant {
                    speaking: true
                    topColour: OnboardingFilmTheme.blueCallerTop
                    bottomColour: OnboardingFilmTheme.blueCallerBottom
                }
                Participant {
                    speaking: false
                    topColour: OnboardingFilmTheme.orangeCallerTop
                    bottomColour: OnboardingFilmTheme.orangeCallerBottom
                }
            }
        }
        OnboardingKeys {
            x: 4
            shortcutKeys: film.frame.keys
            tint: film.cyan
            size: 24
            dark: film.dark
            still: film.still
        }
    }
    Rectangle {
        id: panel

        x: film.frame.panel ? parent.width - 16 - width : parent.width
        y: 10
        width: 200
        height: 206
        opacity: film.frame.panel ? 1 : 0
        radius: OnboardingFilmTheme.panelRadius
        color: OnboardingFilmTheme.panelFill

        // Below the panel's own fill.
        SoftShadow {
            z: -1
            x: -margin
            y: -margin + OnboardingFilmTheme.panelShadowY
            shapeWidth: panel.width
            shapeHeight: panel.height
            cornerRadius: OnboardingFilmTheme.panelRadius
            radius: OnboardingFilmTheme.panelShadowRadius
            color: OnboardingFilmTheme.panelShadow
        }

        Behavior on x {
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

        Column {
            x: OnboardingFilmTheme.panelInset
            y: OnboardingFilmTheme.panelInset
            width: parent.width - 2 * OnboardingFilmTheme.panelInset
            spacing: OnboardingFilmTheme.panelSpacing

            Row {
                width: parent.width
                spacing: OnboardingFilmTheme.meetingSpacing

                SymbolIcon {
                    symbol: "wand.and.stars"
                    size: OnboardingFilmTheme.panelFont
                    weight: Font.DemiBold
                    color: film.cyan
                }
                Text {
                    width: parent.width - 2 * OnboardingFilmTheme.panelFont - 20 - 2 * parent.spacing
                    text: qsTr("Assist")
                    font.pixelSize: OnboardingFilmTheme.panelFont
                    font.weight: Font.DemiBold
                    color: OnboardingFilmTheme.islandInk
                }
                OnboardingVoiceBars {
                    tint: film.cyan
                    count: 4
                    tallest: 9
                    still: film.still
                }
            }
            Column {
                spacing: OnboardingFilmTheme.lineGap

                OnboardingSkeletonLine { width: 150; height: 5; fade: 0.28 }
                OnboardingSkeletonLine { width: 118; height: 5; fade: 0.28 }
            }
            Rectangle {
                width: parent.width
                height: suggestion.implicitHeight + 2 * OnboardingFilmTheme.suggestionInset
                visible: film.frame.suggestion
                radius: OnboardingFilmTheme.suggestionRadius
                color: ThemeColours.withAlpha(film.cyan, 0.14)
                border.width: 1
                border.color: ThemeColours.withAlpha(film.cyan, 0.45)

                Column {
                    id: suggestion

                    x: OnboardingFilmTheme.suggestionInset
                    y: OnboardingFilmTheme.suggestionInset
                    spacing: OnboardingFilmTheme.notesSpacing

                    Row {
                        spacing: OnboardingFilmTheme.badgeSpacing

                        SymbolIcon {
                            symbol: "sparkles"
                            size: OnboardingFilmTheme.suggestionFont
                            weight: Font.DemiBold
                            color: film.cyan
                        }
                        Text {
                            text: qsTr("Suggested Answer")
                            maximumLineCount: 1
                            font.pixelSize: OnboardingFilmTheme.suggestionFont
                            font.weight: Font.DemiBold
                            color: film.cyan
                        }
                    }
                    OnboardingAnswerLines {
                        widths: [150, 132, 144, 90]
                    }
                }
            }
        }
    }

    island: OnboardingFilmIsland {
        islandWidth: film.frame.islandWidth
        islandHeight: film.frame.islandHeight
        still: film.still

        Item {
            anchors.fill: parent
            visible: film.frame.open

            OnboardingVoiceBars {
                x: 13
                anchors.verticalCenter: parent.verticalCenter
                tint: film.cyan
                count: 4
                tallest: 10
                still: film.still
            }
            Text {
                anchors.right: parent.right
                anchors.rightMargin: OnboardingFilmTheme.assistStripSide
                anchors.verticalCenter: parent.verticalCenter
                text: "12:04"
                font.pixelSize: OnboardingFilmTheme.badgeFont
                font.bold: true
                color: film.cyan
            }
        }
    }
}
