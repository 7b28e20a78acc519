// The dictation film (and its translation): a text window waits with its caret; the user's
// shortcut is pressed, the words spoken show in a bubble while the island listens, the island
// works, then the sentence lands in the window. Drawn from one beat's frame.
import QtQuick
import Korvane.App
import Korvane.Ui

OnboardingScreen {
    id: film

    property var frame
    property bool still: false

    clock: film.frame.clock

    onFrameChanged: {
        if (film.frame.speech !== "")
            bubble.kept = film.frame.speech
    }

    OnboardingFilmWindow {
        x: 34
        y: 12
        width: 300
        height: 146
        dark: film.dark

        Column {
            width: parent.width
            spacing: OnboardingFilmTheme.windowLineSpacing

            OnboardingSkeletonLine {
                width: 110
                height: 6
                tint: film.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
                fade: OnboardingFilmTheme.skeletonOpacity
            }
            Row {
                width: parent.width
                spacing: OnboardingFilmTheme.caretGap

            Text {
                id: typed

                width: Math.min(implicitWidth, parent.width - 3)
                anchors.bottom: parent.bottom
                visible: film.frame.windowText !== ""
                text: film.frame.windowText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: OnboardingFilmTheme.windowTextFont
                color: film.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
                opacity: visible ? 1 : 0
                transform: Translate {
                    y: typed.visible ? 0 : 4

                    Behavior on y {
                        enabled: !film.still
                        NumberAnimation {
                            duration: ThemeMotion.filmBeatSpring.duration
                            easing: ThemeMotion.filmBeatSpring.easing
                        }
                    }
                }

                Behavior on opacity {
                    enabled: !film.still
                    NumberAnimation { duration: ThemeMotion.filmBeatSpring.duration }
                }
            }
            OnboardingCaret {
                anchors.bottom: parent.bottom
                still: film.still
            }
            }
        }
    }
    Column {
        anchors.right: parent.right
        anchors.rightMargin: OnboardingFilmTheme.deskSide
        y: 12 + 146 - height
        spacing: OnboardingFilmTheme.bubbleKeysSpacing

        OnboardingSpeech {
            id: bubble

            // The words stay while the bubble fades out.
            property string kept

            anchors.right: parent.right
            words: bubble.kept
            tint: ThemeColourRoles.onboardingTint(film.frame.speechTint)
            dark: film.dark
            opacity: film.frame.speech !== "" ? 1 : 0
            scale: film.frame.speech !== "" ? 1 : 0.85
            visible: opacity > 0
            enabled: film.frame.speech !== ""
            transformOrigin: Item.BottomRight
            Component.onCompleted: bubble.kept = film.frame.speech

            Behavior on opacity {
                enabled: !film.still
                NumberAnimation { duration: ThemeMotion.filmBeatSpring.duration }
            }
            Behavior on scale {
                enabled: !film.still
                NumberAnimation {
                    duration: ThemeMotion.filmBeatSpring.duration
                    easing: ThemeMotion.filmBeatSpring.easing
                }
            }
        }
        OnboardingKeys {
            anchors.right: parent.right
            shortcutKeys: film.frame.keys
            tint: ThemeColourRoles.onboardingTint(film.frame.keyTint)
            size: 26
            dark: film.dark
            still: film.still
        }
    }

    island: OnboardingFilmIsland {
        islandWidth: film.frame.islandWidth
        islandHeight: film.frame.islandHeight
        still: film.still

        OnboardingDictationStrip {
            width: parent.width
            visible: film.frame.strip !== OnboardingFilmPhase.NoStrip
            phase: film.frame.strip
            tint: ThemeColourRoles.onboardingTint(film.frame.stripTint)
            badge: film.frame.stripBadge
            still: film.still
        }
    }
}
