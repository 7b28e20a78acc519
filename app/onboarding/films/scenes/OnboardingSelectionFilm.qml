// The selection films (correct, edit and translate a selection): a window holds a selected
// sentence; the user's shortcut is pressed (for edit, while an instruction is spoken), the island
// works, then the sentence gives way to its corrected or shortened form, or a card with its
// translation appears over the window's corner. Drawn from one beat's frame.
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
        id: window

        x: 34
        y: 12
        width: 320
        height: 146
        dark: film.dark

        Column {
            width: parent.width
            spacing: OnboardingFilmTheme.windowLineSpacing

            OnboardingSkeletonLine {
                width: 96
                height: 6
                tint: film.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
                fade: OnboardingFilmTheme.skeletonOpacity
            }
            Item {
                width: parent.width
                height: sentence.height

                // The selection's (or the result's) background behind the text.
                Rectangle {
                    width: sentence.contentWidth
                    height: sentence.contentHeight
                    color: film.frame.windowTextIsResult
                           ? ThemeColours.withAlpha(ThemeColourRoles.onboardingTint(film.frame.keyTint), 0.22)
                           : film.dark ? OnboardingFilmTheme.selectionDark : OnboardingFilmTheme.selectionLight
                }
                Text {
                    id: sentence

                    width: parent.width
                    text: film.frame.windowText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: OnboardingFilmTheme.windowTextFont
                    color: film.dark ? OnboardingFilmTheme.windowTextDark : OnboardingFilmTheme.windowTextLight
                }
            }
        }
    }
    // The translation, over the window's lower right corner.
    Rectangle {
        x: window.x + window.width - 210 + 58
        y: window.y + window.height + 22 - height
        width: 210
        height: card.implicitHeight + 2 * OnboardingFilmTheme.cardInset
        opacity: film.frame.card !== "" ? 1 : 0
        scale: film.frame.card !== "" ? 1 : 0.9
        visible: opacity > 0
        enabled: film.frame.card !== ""
        transformOrigin: Item.TopLeft
        radius: OnboardingFilmTheme.cardRadius

        // Below the card's own fill.
        SoftShadow {
            z: -1
            x: -margin
            y: -margin + OnboardingFilmTheme.cardShadowY
            shapeWidth: parent.width
            shapeHeight: parent.height
            cornerRadius: OnboardingFilmTheme.cardRadius
            radius: OnboardingFilmTheme.cardShadowRadius
            color: OnboardingFilmTheme.cardShadow
        }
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
        color: OnboardingFilmTheme.cardFill

        Row {
            x: OnboardingFilmTheme.cardInset
            y: OnboardingFilmTheme.cardInset
            spacing: OnboardingFilmTheme.cardSpacing

            SymbolIcon {
                symbol: "character.bubble.fill"
                size: OnboardingFilmTheme.cardFont
                weight: Font.DemiBold
                color: ThemeColourRoles.onboardingTint(OnboardingColourRole.Lavender)
            }
            Text {
                id: card

                width: 210 - 2 * OnboardingFilmTheme.cardInset - OnboardingFilmTheme.cardFont - OnboardingFilmTheme.cardSpacing
                text: film.frame.card
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: OnboardingFilmTheme.cardFont
                font.weight: Font.Medium
                color: OnboardingFilmTheme.islandInk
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
            maxWidth: 190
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
            workingSymbol: film.frame.workingSymbol
            still: film.still
        }
    }
}
